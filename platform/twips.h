#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QColor;
class QWidget;

namespace platform {

// Layouts are given in twips (1/1440 inch). At 96 dpi a logical pixel is 15
// twips; Qt's high-DPI scaling takes it from there.
constexpr int TwipsPerPixel = 15;

// Nearest pixel, halves away from zero.
constexpr int twipsToPixels(int twips)
{
    const int twice = 2 * (twips < 0 ? -twips : twips) + TwipsPerPixel;
    const int pixels = twice / (2 * TwipsPerPixel);
    return twips < 0 ? -pixels : pixels;
}

// Rounds the edges, not the size: controls laid out to overlap their
// neighbours by 12 twips still overlap by a pixel, so grids stay closed.
QRect twipsRect(int left, int top, int width, int height);
QSize twipsSize(int width, int height);
void setTwipsGeometry(QWidget *widget, int left, int top, int width, int height);

// A place in a window's design: left and top inside the container, then
// width and height, all in twips.
struct TwipsRect
{
    int left;
    int top;
    int width;
    int height;
};
void setTwipsGeometry(QWidget *widget, const TwipsRect &place);

// The layouts are drawn for an 8-point font; a larger default font would
// clip the captions of the smaller buttons.
void useLayoutFont(QWidget *window);

// Fills the widget's background with colour.
void setBackground(QWidget *widget, const QColor &colour);

// The font at the largest size, in half points and no larger than it is, at
// which text fits width pixels; never below 6 points.
QFont fontToFit(QFont font, const QString &text, int width);

} // namespace platform
