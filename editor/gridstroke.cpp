#include "editor/gridstroke.h"

#include "platform/gridbutton.h"

#include <QMouseEvent>

#include <algorithm>
#include <cstdlib>

namespace editor {

GridStroke::GridStroke(const platform::NumberedControls<platform::GridButton> &cells, QWidget *grid)
    : QObject(grid), m_cells(cells), m_grid(grid)
{
    for (platform::GridButton *cell : m_cells)
        cell->installEventFilter(this);
}

int GridStroke::cellOf(const QObject *object) const
{
    const auto found = std::find(m_cells.begin(), m_cells.end(), object);
    return found == m_cells.end() ? -1 : static_cast<int>(found - m_cells.begin());
}

bool GridStroke::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const int cell = cellOf(watched);
    if (cell < 0)
        return false;

    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (mouse->button() != Qt::LeftButton)
            return false;
        // A release that went elsewhere, to a menu opened meanwhile, ended
        // the last stroke. A double click comes in place of its second
        // press; were both to come, the press has begun the stroke.
        if (m_pressed && type == QEvent::MouseButtonPress)
            finish();
        if (!m_pressed)
            start(cell, mouse->position().toPoint());
        return true;
    case QEvent::MouseMove:
        if (!m_pressed)
            return false;
        if (!(mouse->buttons() & Qt::LeftButton)) {
            finish(); // the release went elsewhere
            return false;
        }
        // The grab sends every move to the pressed cell, wherever the
        // pointer is.
        moveTo(m_cells[cell]->mapTo(m_grid, mouse->position().toPoint()));
        return true;
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::LeftButton || !m_pressed)
            return false;
        finish();
        return true;
    default:
        return false;
    }
}

void GridStroke::start(int cell, QPoint inCell)
{
    m_pressed = m_cells[cell];
    m_pressed->setFocus(Qt::MouseFocusReason);
    m_pressed->setDown(true);
    m_cell = cell;
    m_last = m_pressed->mapTo(m_grid, inCell);
    emit started(cell);
}

void GridStroke::moveTo(QPoint inGrid)
{
    // A quick move reports few points; every cell on the way between them is
    // entered all the same.
    const QPoint way = inGrid - m_last;
    const int steps = std::max(std::abs(way.x()), std::abs(way.y()));
    for (int step = 1; step <= steps; ++step) {
        const QPoint at = m_last + QPoint(way.x() * step / steps, way.y() * step / steps);
        const int cell = cellOf(m_grid->childAt(at));
        if (cell != m_cell) {
            m_cell = cell;
            if (cell >= 0)
                emit entered(cell);
        }
    }
    m_last = inGrid;
}

void GridStroke::finish()
{
    m_pressed->setDown(false);
    m_pressed = nullptr;
    m_cell = -1;
    emit finished();
}

} // namespace editor
