#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace platform {

// Whether a window can open, for the arguments, the program's name first.
// On X11 and Wayland systems only where DISPLAY or WAYLAND_DISPLAY names a
// display, or QT_QPA_PLATFORM or Qt's -platform or -display option picks
// one: without, Qt's platform plugin aborts the program as it makes its
// QApplication. macOS and Windows always have one.
bool hasDisplay(const QStringList &arguments,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// Says on standard error, in one line, that the program cannot open its
// window, and what works without one: windowless (pixelkiln's commands),
// then --help and --version. Returns the status to end with, 1.
int endForLackOfDisplay(const QString &program, const QStringList &windowless = {});

} // namespace platform
