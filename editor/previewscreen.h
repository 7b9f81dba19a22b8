#pragma once

#include "display/displaymodel.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

namespace editor {

// The display's screen drawn as the virtual display draws it, lit, at the
// largest whole number of pixels a dot that the widget's size allows. Each
// of its 80 cells has a tooltip, and a click on one says which.
class PreviewScreen : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FirstScale = 4;

    explicit PreviewScreen(QWidget *parent = nullptr);

    // The screen of the model, and a tooltip a cell (none where empty).
    void showScreen(const display::DisplayModel &display, QStringList cellTips);
    int scale() const;
    // The cell (0 to 79) under a point of the widget; -1 off the screen.
    int cellAt(QPoint point) const;
    // Where the screen is drawn in the widget.
    QRect screenRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void cellClicked(int cell);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    display::DisplayModel m_display;
    QStringList m_cellTips;
    QImage m_image; // at m_imageScale; drawn anew when the scale or the screen changes
    int m_imageScale = 0;
};

} // namespace editor
