/*
 * Shows a display model as a picture centred in the widget and maps points of the widget back to
 * cells. showScreen stores the model and the tips and marks the picture stale; the next paintEvent
 * renders it at the current scale and keeps it for later paints. Painting, clicks and tooltips all
 * go through scale and screenRect, so a cell found under the mouse is the one drawn there.
 */
#include "editor/previewscreen.h"

#include "display/image/screenimage.h"
#include "platform/pictureimage.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace editor {

using display::DisplayModel;

PreviewScreen::PreviewScreen(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
}

void PreviewScreen::showScreen(const display::DisplayModel &display, QStringList cellTips)
{
    m_display = display;
    m_cellTips = std::move(cellTips);
    // scale is never below 1, so 0 matches no scale and makes the next paint render the new model
    // even if the widget has not been resized.
    m_imageScale = 0;
    update();
}

int PreviewScreen::scale() const
{
    // The tighter direction decides: with a screen of 120 x 32, a widget of 500 x 140 gives min(4,
    // 4) = 4. A widget smaller than the screen still gets 1, and the picture is then cut at the
    // edges.
    return std::max(1, std::min(width() / DisplayModel::Width, height() / DisplayModel::Height));
}

QRect PreviewScreen::screenRect() const
{
    const QSize size(DisplayModel::Width * scale(), DisplayModel::Height * scale());
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

int PreviewScreen::cellAt(QPoint point) const
{
    const QRect screen = screenRect();
    // This must come before the divisions: they round towards zero, so a point just left of or
    // above the screen would count as in the first column or line.
    if (!screen.contains(point))
        return -1;
    const int cellSize = DisplayModel::CellWidth * scale();
    const int x = (point.x() - screen.left()) / cellSize;
    const int y = (point.y() - screen.top()) / (DisplayModel::CellHeight * scale());
    return y * DisplayModel::CellsPerLine + x;
}

QSize PreviewScreen::sizeHint() const
{
    return {DisplayModel::Width * FirstScale, DisplayModel::Height * FirstScale};
}

QSize PreviewScreen::minimumSizeHint() const
{
    return {DisplayModel::Width, DisplayModel::Height};
}

void PreviewScreen::paintEvent(QPaintEvent *)
{
    const int now = scale();
    if (m_imageScale != now) {
        m_image = platform::imageOf(display::screenImage(m_display, now, true));
        m_imageScale = now;
    }
    QPainter painter(this);
    painter.drawImage(screenRect().topLeft(), m_image);
}

void PreviewScreen::mousePressEvent(QMouseEvent *event)
{
    const int cell = cellAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell >= 0)
        emit cellClicked(cell);
    QWidget::mousePressEvent(event);
}

bool PreviewScreen::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int cell = cellAt(help->pos());
        // The list is empty until the first showScreen, so the index is checked against its size
        // as well.
        if (cell >= 0 && cell < m_cellTips.size() && !m_cellTips[cell].isEmpty())
            QToolTip::showText(help->globalPos(), m_cellTips[cell], this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace editor
