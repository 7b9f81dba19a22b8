/*
 * Pushes a wait cursor onto Qt's stack of override cursors and pops it again, so nested objects
 * pair up.
 */
#include "platform/busycursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace platform {

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // Lets the cursor appear now; user input stays queued, so no click starts other work midway.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace platform
