/*
 * Keeps a list of light members and paints them all from one child widget laid over the container.
 * Changes to a member only mark its pixel rect for update; paintEvent later calls beginPainting,
 * then paintMember for visible members that touch the dirty rect, then endPainting. An event
 * filter on the container keeps the overlay at its size.
 */
#include "platform/paintedcontrols.h"

#include "platform/twips.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cassert>

namespace platform {

PaintedControls::PaintedControls(const QString &name, QWidget *container) : QWidget(container)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The container shows through wherever no member paints.
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(container->rect());
    container->installEventFilter(this);
}

void PaintedControls::reserve(int count)
{
    m_members.reserve(static_cast<std::size_t>(count));
}

int PaintedControls::addMember(int left, int top, int width, int height, bool visible)
{
    m_members.push_back({left, top, width, height, twipsRect(left, top, width, height), visible});
    const int index = count() - 1;
    repaintMember(index);
    return index;
}

void PaintedControls::addCopyOfFirstMember(int index)
{
    assert(index == count() && !m_members.empty());
    (void)index;
    // Copies member 0 as it is now, including any later move. Being invisible, the copy needs no
    // repaint.
    Member copy = m_members.front();
    copy.visible = false;
    m_members.push_back(copy);
}

void PaintedControls::setMemberPosition(int index, int left, int top)
{
    // Marks the old place so that it is cleared; the call at the end marks the new one.
    repaintMember(index);
    Member &item = member(index);
    item.left = left;
    item.top = top;
    item.rect = twipsRect(left, top, item.width, item.height);
    repaintMember(index);
}

void PaintedControls::setMemberVisible(int index, bool visible)
{
    Member &item = member(index);
    if (item.visible == visible)
        return;
    item.visible = visible;
    // Not repaintMember, which skips invisible members and so would leave a member just hidden on
    // the screen.
    update(item.rect);
}

void PaintedControls::repaintMember(int index)
{
    const Member &item = member(index);
    if (item.visible && isVisible())
        update(item.rect);
}

void PaintedControls::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    beginPainting(painter);
    const QRect dirty = event->rect();
    for (std::size_t i = 0; i < m_members.size(); ++i) {
        const Member &item = m_members[i];
        if (item.visible && item.rect.intersects(dirty))
            paintMember(painter, static_cast<int>(i), item.rect);
    }
    endPainting(painter);
}

bool PaintedControls::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is passed on, so the container still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
