#include "dotsquareset.h"

#include "twips.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cassert>

namespace platform {

DotSquareSet::DotSquareSet(const QString &name, const DotSquareLook &look, QWidget *container)
    : QWidget(container), m_look(look)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(container->rect());
    container->installEventFilter(this);
}

void DotSquareSet::addDesignMember(int left, int top, int width, int height)
{
    Member square {left, top, width, height, {}, true, false};
    place(square);
    m_members.push_back(square);
    repaint(square);
}

void DotSquareSet::create(int index)
{
    assert(index == count() && !m_members.empty());
    (void)index;
    Member square = m_members.front();
    square.visible = false;
    square.filled = false;
    m_members.push_back(square);
}

void DotSquareSet::reserve(int count)
{
    m_members.reserve(static_cast<std::size_t>(count));
}

void DotSquareSet::setMemberPosition(int index, int left, int top)
{
    Member &square = member(index);
    repaint(square);
    square.left = left;
    square.top = top;
    place(square);
    repaint(square);
}

void DotSquareSet::setMemberVisible(int index, bool visible)
{
    Member &square = member(index);
    if (square.visible == visible)
        return;
    square.visible = visible;
    update(square.rect);
}

void DotSquareSet::setMemberFilled(int index, bool filled)
{
    Member &square = member(index);
    if (square.filled == filled)
        return;
    square.filled = filled;
    repaint(square);
}

void DotSquareSet::place(Member &square)
{
    square.rect = twipsRect(square.left, square.top, square.width, square.height);
}

void DotSquareSet::repaint(const Member &square)
{
    if (square.visible)
        update(square.rect);
}

void DotSquareSet::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    if (m_look.outline)
        painter.setPen(*m_look.outline);
    painter.setBrush(Qt::NoBrush);
    for (const Member &square : m_members) {
        if (!square.visible || !square.rect.intersects(dirty))
            continue;
        if (square.filled)
            painter.fillRect(square.rect, m_look.fill);
        if (m_look.outline)
            painter.drawRect(square.rect.adjusted(0, 0, -1, -1));
    }
}

bool DotSquareSet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
