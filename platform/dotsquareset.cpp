/*
 * Paints many small squares in two batches. beginPainting() empties the batches, paintMember()
 * adds a square's rectangle to those it needs, and endPainting() draws them, so the three must run
 * in that order. m_filled holds one flag per member, at the member's index.
 */
#include "platform/dotsquareset.h"

#include <QPainter>

namespace platform {

DotSquareSet::DotSquareSet(const QString &name, const DotSquareLook &look, QWidget *container)
    : PaintedControls(name, container), m_look(look)
{ }

void DotSquareSet::addSquare(int left, int top, int width, int height)
{
    m_filled.push_back(false);
    addMember(left, top, width, height, true);
}

void DotSquareSet::addCopyOfFirst(int index)
{
    // The flag goes at the end whatever the index, so index must be the next free one for the two
    // to match.
    m_filled.push_back(false);
    addCopyOfFirstMember(index);
}

void DotSquareSet::setMemberFilled(int index, bool filled)
{
    const auto slot = static_cast<std::size_t>(index);
    if (m_filled.at(slot) == filled)
        return;
    m_filled[slot] = filled;
    repaintMember(index);
}

void DotSquareSet::beginPainting(QPainter &)
{
    m_fills.clear();
    m_outlines.clear();
}

void DotSquareSet::paintMember(QPainter &, int index, const QRect &rect)
{
    if (m_filled[static_cast<std::size_t>(index)])
        m_fills.push_back(rect);
    // A one-pixel pen draws past the right and bottom edges: an 8 by 8 square needs a 7 by 7
    // rectangle.
    if (m_look.outline)
        m_outlines.push_back(rect.adjusted(0, 0, -1, -1));
}

void DotSquareSet::endPainting(QPainter &painter)
{
    // Fills first, outlines over them, as each square is drawn on its own.
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_look.fill);
    painter.drawRects(m_fills.data(), static_cast<int>(m_fills.size()));
    if (m_look.outline) {
        painter.setPen(*m_look.outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawRects(m_outlines.data(), static_cast<int>(m_outlines.size()));
    }
}

} // namespace platform
