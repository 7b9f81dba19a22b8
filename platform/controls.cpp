/*
 * Sets the window flags of two kinds of window and links widgets into a tab order. Call the two
 * window functions before show(), as setWindowFlags() hides a window already visible.
 */
#include "platform/controls.h"

#include <QWidget>

namespace platform {

void setFixedWindow(QWidget *window, QSize innerSize, CloseBox closeBox)
{
    // CustomizeWindowHint turns off the default title bar hints, so only those named here apply.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
        Qt::MSWindowsFixedSizeDialogHint;
    if (closeBox == CloseBox::Yes)
        flags |= Qt::WindowCloseButtonHint;
    window->setWindowFlags(flags);
    window->setFixedSize(innerSize);
}

void setWindowWithoutControlBox(QWidget *window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void setTabChain(const QList<QWidget *> &chain)
{
    // Links neighbours from front to back; a list of fewer than two widgets changes nothing.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace platform
