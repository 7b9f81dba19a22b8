/*
 * Paints captions character by character from laid-out QStaticText objects that are made on first
 * use and then kept. The captions lie in a vector parallel to the members of the base class, so
 * each new member needs exactly one new caption.
 */
#include "labelset.h"

#include <QPainter>

namespace platform {

LabelSet::LabelSet(const QString &name, const LabelLook &look, QWidget *container)
    : PaintedSet(name, container), m_look(look), m_metrics(look.font)
{ }

void LabelSet::addDesignMember(const QString &caption, int left, int top, int width, int height)
{
    m_captions.push_back(caption);
    addMember(left, top, width, height, true);
}

void LabelSet::create(int index)
{
    // Takes member 0's present caption, so there must already be a member.
    m_captions.push_back(m_captions.front());
    createMember(index);
}

void LabelSet::setMemberText(int index, const QString &caption)
{
    m_captions.at(static_cast<std::size_t>(index)) = caption;
    repaintMember(index);
}

const QStaticText &LabelSet::character(QChar c)
{
    auto found = m_characters.find(c);
    if (found == m_characters.end()) {
        // Plain text keeps a character such as '<' from being taken as markup.
        QStaticText text {QString(c)};
        text.setTextFormat(Qt::PlainText);
        // Laid out for the same font that beginPainting sets, so drawing need not lay it out
        // again.
        text.prepare(QTransform(), m_look.font);
        found = m_characters.insert(c, text);
    }
    return *found;
}

void LabelSet::beginPainting(QPainter &painter)
{
    painter.setFont(m_look.font);
    painter.setPen(m_look.text);
}

void LabelSet::paintMember(QPainter &painter, int index, const QRect &rect)
{
    if (m_look.background)
        painter.fillRect(rect, *m_look.background);
    const QString &caption = m_captions[static_cast<std::size_t>(index)];
    // Summed from the same advances the drawing loop uses, so the alignment matches what is drawn.
    qreal width = 0;
    for (QChar c : caption)
        width += m_metrics.horizontalAdvance(c);
    const qreal height = m_metrics.height();
    const Qt::Alignment align = m_look.alignment;
    qreal x = rect.left();
    // QRect's right() is left + width - 1, hence the 1: a box at 10, 50 wide, with a 20 wide
    // caption gives 59 + 1 - 20 = 40.
    if (align & Qt::AlignRight)
        x = rect.right() + 1 - width;
    else if (align & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - width) / 2;
    qreal y = rect.top();
    if (align & Qt::AlignBottom)
        y = rect.bottom() + 1 - height;
    else if (align & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - height) / 2;
    for (QChar c : caption) {
        if (!c.isSpace())
            painter.drawStaticText(QPointF(x, y), character(c));
        x += m_metrics.horizontalAdvance(c);
    }
}

} // namespace platform
