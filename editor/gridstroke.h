#pragma once

#include "platform/numberedcontrols.h"

#include <QObject>
#include <QPoint>

class QWidget;

namespace platform {
class GridButton;
}

namespace editor {

// Turns the left mouse button on a grid of buttons into strokes: a press
// starts one on its cell, and while the button is held every cell the pointer
// passes over is entered. It takes the mouse from the buttons, so they no
// longer click under it; Space on a focused one still clicks it.
class GridStroke : public QObject
{
    Q_OBJECT

public:
    // The cells are children of grid.
    GridStroke(const platform::NumberedControls<platform::GridButton> &cells, QWidget *grid);

signals:
    void started(int cell);
    // A cell other than the one the pointer was on last.
    void entered(int cell);
    void finished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int cellOf(const QObject *object) const;
    void start(int cell, QPoint inCell);
    void moveTo(QPoint inGrid);
    void finish();

    const platform::NumberedControls<platform::GridButton> &m_cells;
    QWidget *m_grid;
    platform::GridButton *m_pressed = nullptr;
    QPoint m_last; // inside the grid
    int m_cell = -1;
};

} // namespace editor
