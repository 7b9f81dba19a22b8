/*
 * Turns layout measures in twips into pixel geometry, and sets that geometry, fonts and
 * backgrounds on widgets. The size and both geometry functions go through twipsRect(), so its
 * rounding holds for them too.
 */
#include "platform/twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

namespace platform {

QRect twipsRect(int left, int top, int width, int height)
{
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    // With left 10 and width 10 both edges round to pixel 1, so the width is 0, though 10 twips
    // alone round to 1.
    return QRect(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

QSize twipsSize(int width, int height)
{
    return twipsRect(0, 0, width, height).size();
}

void setTwipsGeometry(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

void setTwipsGeometry(QWidget *widget, const TwipsRect &place)
{
    setTwipsGeometry(widget, place.left, place.top, place.width, place.height);
}

void useLayoutFont(QWidget *window)
{
    QFont font = window->font();
    font.setPointSizeF(8);
    window->setFont(font);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

QFont fontToFit(QFont font, const QString &text, int width)
{
    // A font sized in pixels has a pointSizeF() of -1, so it comes back unchanged.
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    return font;
}

} // namespace platform
