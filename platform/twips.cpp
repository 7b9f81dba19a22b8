#include "twips.h"

#include <QFont>
#include <QWidget>

namespace platform {

QRect twipsRect(int left, int top, int width, int height)
{
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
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

void useLayoutFont(QWidget *window)
{
    QFont font = window->font();
    font.setPointSizeF(8);
    window->setFont(font);
}

} // namespace platform
