/*
 * Tells whether a window could open at all, and words the complaint for when it cannot.
 * hasDisplay() asks the environment first and the arguments second, and tries no connection.
 * endForLackOfDisplay() only prints and returns a status; ending the program is up to its caller.
 */
#include "platform/arguments/displaycheck.h"

#include <QCoreApplication>

#include <cstdio>

namespace platform {

bool hasDisplay(const QStringList &arguments, const QProcessEnvironment &environment)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // One variable with a value is enough; one that is set but empty counts as not set.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (!environment.value(QLatin1StringView(name)).isEmpty())
            return true;
    }
    // Qt reads its options with one dash or two.
    static const QStringList displayOptions {
        QStringLiteral("-platform"), QStringLiteral("--platform"), QStringLiteral("-display"),
        QStringLiteral("--display")};
    // Skips the program's name; the option's presence decides, and its value is not looked at.
    for (const QString &argument : arguments.mid(1)) {
        if (displayOptions.contains(argument))
            return true;
    }
    return false;
#else
    Q_UNUSED(arguments);
    Q_UNUSED(environment);
    return true;
#endif
}

int endForLackOfDisplay(const QString &program, const QStringList &windowless)
{
    const QStringList working =
        windowless + QStringList {QStringLiteral("--help"), QStringLiteral("--version")};
    // A single arg() call fills both places in one pass, so a "%2" within the program's name would
    // not be replaced in turn.
    const QString text =
        QCoreApplication::translate("DisplayCheck",
                                    "%1: cannot open a window: neither DISPLAY nor "
                                    "WAYLAND_DISPLAY names a display. What works without one: %2.")
            .arg(program, working.join(QStringLiteral(", ")));
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return 1;
}

} // namespace platform
