/*
 * Gathers the captions of one paint pass and draws them together. For each pass beginPainting
 * empties the lists, paintMember adds a member's box and its positioned glyphs, and endPainting
 * draws the boxes and then the glyphs. Glyph indexes and advances are looked up once per character
 * and kept. Captions are held in a vector parallel to the base class's members, so the two must
 * grow together.
 */
#include "platform/paintedlabels.h"

#include <QGlyphRun>
#include <QPainter>

namespace platform {

PaintedLabels::PaintedLabels(const QString &name, const LabelLook &look, QWidget *container)
    : PaintedControls(name, container), m_look(look), m_rawFont(QRawFont::fromFont(look.font))
{ }

void PaintedLabels::addLabel(const QString &caption, int left, int top, int width, int height)
{
    m_captions.push_back(caption);
    addMember(left, top, width, height, true);
}

void PaintedLabels::addCopyOfFirst(int index)
{
    // Needs a member 0, whose present caption is copied.
    m_captions.push_back(m_captions.front());
    addCopyOfFirstMember(index);
}

void PaintedLabels::setMemberText(int index, const QString &caption)
{
    m_captions.at(static_cast<std::size_t>(index)) = caption;
    repaintMember(index);
}

const PaintedLabels::Glyph &PaintedLabels::glyph(QChar c)
{
    auto found = m_glyphs.find(c);
    if (found == m_glyphs.end()) {
        const QList<quint32> indexes = m_rawFont.glyphIndexesForString(QString(c));
        // Where the font gives no index or advance, value() yields 0 instead of reading past the
        // list.
        const quint32 index = indexes.value(0);
        const QList<QPointF> advances = m_rawFont.advancesForGlyphIndexes({index});
        found = m_glyphs.insert(c, {index, advances.value(0).x()});
    }
    return *found;
}

void PaintedLabels::beginPainting(QPainter &)
{
    // The lists are members, so without this the glyphs and boxes of the last pass would be drawn
    // again.
    m_boxes.clear();
    m_runGlyphs.clear();
    m_runPositions.clear();
}

void PaintedLabels::paintMember(QPainter &, int index, const QRect &rect)
{
    m_boxes.push_back(rect);
    const QString &caption = m_captions[static_cast<std::size_t>(index)];
    qreal width = 0;
    for (QChar c : caption)
        width += glyph(c).advance;
    const qreal height = m_rawFont.ascent() + m_rawFont.descent();
    const Qt::Alignment align = m_look.alignment;
    qreal x = rect.left();
    if (align & Qt::AlignRight)
        x = rect.right() + 1 - width;
    else if (align & Qt::AlignHCenter)
        x = rect.left() + (rect.width() - width) / 2;
    qreal top = rect.top();
    if (align & Qt::AlignBottom)
        top = rect.bottom() + 1 - height;
    else if (align & Qt::AlignVCenter)
        top = rect.top() + (rect.height() - height) / 2;
    // Glyphs are positioned by their baseline, not their top. In a box at 100, 30 high, with
    // ascent 12 and descent 4, centring gives a top of 107 and a baseline of 119.
    const qreal baseline = top + m_rawFont.ascent();
    for (QChar c : caption) {
        const Glyph &drawn = glyph(c);
        // A space adds no glyph but still moves x on by its advance.
        if (!c.isSpace()) {
            m_runGlyphs.append(drawn.index);
            m_runPositions.append(QPointF(x, baseline));
        }
        x += drawn.advance;
    }
}

void PaintedLabels::endPainting(QPainter &painter)
{
    // Every background is filled before any text, so a box never covers the caption of an
    // overlapping neighbour.
    if (m_look.background) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*m_look.background);
        painter.drawRects(m_boxes.data(), static_cast<int>(m_boxes.size()));
    }
    if (m_runGlyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(m_rawFont);
    run.setGlyphIndexes(m_runGlyphs);
    run.setPositions(m_runPositions);
    painter.setPen(m_look.text);
    // The positions are already in widget coordinates, so the run is drawn from the origin.
    painter.drawGlyphRun(QPointF(0, 0), run);
}

} // namespace platform
