/*
 * Starts a window on a pseudo-terminal device and prints the device's path for other programs to
 * open. Help, version and a start without a display are settled first, under a QCoreApplication,
 * and return before a QApplication exists. After that the arguments are read, a snapshot path is
 * checked, and the device is made before the window that is handed it. A refused snapshot path
 * ends with status 2 and a device that did not open with 1.
 */
#include "platform/arguments/displaycheck.h"
#include "platform/arguments/programarguments.h"
#include "platform/catalogues/translations.h"
#include "platform/dialogservice.h"
#include "virtuallcd/device/terminationsignals.h"
#include "virtuallcd/device/virtualdisplaydevice.h"
#include "virtuallcd/window/virtualdisplay.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QString program = QStringLiteral("pixelkiln-lcd");
    QStringList arguments;
    // Gathered by hand because app.arguments() needs an application object, and the words decide
    // which kind to create.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // --help and --version need no display, and without one the window
    // cannot open.
    const bool helpOrVersion = platform::ProgramArguments::asksForHelpOrVersion(arguments);
    if (helpOrVersion || !platform::hasDisplay(arguments)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(program);
        const platform::Translations translations(program);
        if (!helpOrVersion)
            return platform::endForLackOfDisplay(program);
        return platform::endsHere(virtuallcd::virtualDisplayArguments().read(app.arguments()))
            .value_or(0);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(program);
    // The desktop entry that installs with the program: the window's icon
    // and name in docks and on Wayland come from it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pixelkiln.lcd"));
    const platform::Translations translations(program);
    const auto given = virtuallcd::virtualDisplayArguments().read(app.arguments());
    if (const auto status = platform::endsHere(given))
        return *status;

    const QString snapshot = given.values.value(QStringLiteral("snapshot"));
    // A missing option reads as an empty string, so both mean no snapshot. The check comes before
    // the device is made, so a refused path ends the program without one.
    if (!snapshot.isEmpty()) {
        using Device = virtuallcd::VirtualDisplayDevice;
        if (const QString refused = Device::refusedSnapshotPath(snapshot); !refused.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(refused));
            return 2;
        }
        // A warning is only printed; the start goes on with the same path.
        if (const QString warning = Device::snapshotPathWarning(snapshot); !warning.isEmpty())
            std::fprintf(stderr, "%s: %s\n", qPrintable(program), qPrintable(warning));
    }
    virtuallcd::VirtualDisplayDevice device(snapshot);
    if (!device.isOpen()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(virtuallcd::VirtualDisplay::tr("%1: no pseudo-terminal: %2")
                                    .arg(program, device.error())));
        return 1;
    }
    platform::MessageBoxDialogs dialogs(program);
    // Declared after dialogs and device, the window is destroyed before both.
    virtuallcd::VirtualDisplay window(dialogs, device);
    // The first line is the device, for scripts; the second says how to use it.
    std::printf("%s\n%s\n", qPrintable(device.devicePath()),
                qPrintable(virtuallcd::VirtualDisplay::tr(
                               "Point pixelkiln's COM1 at it: PIXELKILN_COM1=%1 pixelkiln")
                               .arg(device.devicePath())));
    // Into a pipe, stdout is buffered in full, and exec() below blocks: without the flush a
    // waiting script would not get the path while the window is open.
    std::fflush(stdout);
    virtuallcd::quitOnTerminationSignals();
    window.show();
    return app.exec();
}
