#include "labelset.h"

#include <QPainter>

namespace platform {

LabelSet::LabelSet(const QString &name, const LabelLook &look, QWidget *container)
    : PaintedSet(name, container), m_look(look)
{ }

namespace {

QStaticText prepared(const QString &caption, const QFont &font)
{
    QStaticText text(caption);
    text.setTextFormat(Qt::PlainText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    text.prepare(QTransform(), font);
    return text;
}

} // namespace

void LabelSet::addDesignMember(const QString &caption, int left, int top, int width, int height)
{
    m_captions.push_back(prepared(caption, m_look.font));
    addMember(left, top, width, height, true);
}

void LabelSet::create(int index)
{
    m_captions.push_back(m_captions.front());
    createMember(index);
}

void LabelSet::setMemberText(int index, const QString &caption)
{
    m_captions.at(static_cast<std::size_t>(index)) = prepared(caption, m_look.font);
    repaintMember(index);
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
    const QStaticText &text = m_captions[static_cast<std::size_t>(index)];
    const QSizeF size = text.size();
    const Qt::Alignment align = m_look.alignment;
    qreal x = rect.left();
    if (align & Qt::AlignRight)
        x = rect.right() + 1 - size.width();
    else if (align & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - size.width()) / 2;
    qreal y = rect.top();
    if (align & Qt::AlignBottom)
        y = rect.bottom() + 1 - size.height();
    else if (align & Qt::AlignVCenter)
        y = rect.top() + (rect.height() - size.height()) / 2;
    painter.drawStaticText(QPointF(x, y), text);
}

} // namespace platform
