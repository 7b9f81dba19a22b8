#include "dotsquareset.h"

#include <QPainter>

namespace platform {

DotSquareSet::DotSquareSet(const QString &name, const DotSquareLook &look, QWidget *container)
    : PaintedSet(name, container), m_look(look)
{ }

void DotSquareSet::addDesignMember(int left, int top, int width, int height)
{
    m_filled.push_back(false);
    addMember(left, top, width, height, true);
}

void DotSquareSet::create(int index)
{
    m_filled.push_back(false);
    createMember(index);
}

void DotSquareSet::setMemberFilled(int index, bool filled)
{
    const auto slot = static_cast<std::size_t>(index);
    if (m_filled.at(slot) == filled)
        return;
    m_filled[slot] = filled;
    repaintMember(index);
}

void DotSquareSet::beginPainting(QPainter &painter)
{
    if (m_look.outline)
        painter.setPen(*m_look.outline);
    painter.setBrush(Qt::NoBrush);
}

void DotSquareSet::paintMember(QPainter &painter, int index, const QRect &rect)
{
    if (m_filled[static_cast<std::size_t>(index)])
        painter.fillRect(rect, m_look.fill);
    if (m_look.outline)
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

} // namespace platform
