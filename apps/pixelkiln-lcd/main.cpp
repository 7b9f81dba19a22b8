#include "lcdlink/virtualdisplay.h"
#include "lcdlink/virtualdisplayarguments.h"
#include "platform/dialogservice.h"
#include "platform/translations.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {

const QString Program = QStringLiteral("pixelkiln-lcd");

// The window starts, or the arguments end the program with what they say.
std::optional<int> endsHere(const lcdlink::VirtualDisplayArguments::Result &result)
{
    std::fputs(result.out.toLocal8Bit().constData(), stdout);
    std::fputs(result.err.toLocal8Bit().constData(), stderr);
    if (result.startWindow)
        return std::nullopt;
    return result.status;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (lcdlink::VirtualDisplayArguments::asksForHelpOrVersion(arguments)) {
        // No display needed.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(Program);
        const platform::Translations translations(Program);
        return endsHere(lcdlink::VirtualDisplayArguments::read(QCoreApplication::arguments()))
            .value_or(0);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(Program);
    const platform::Translations translations(Program);
    const auto given = lcdlink::VirtualDisplayArguments::read(QCoreApplication::arguments());
    if (const auto status = endsHere(given))
        return *status;

    platform::MessageBoxDialogs dialogs(Program);
    lcdlink::VirtualDisplay window(dialogs, given.snapshot);
    if (!window.isOpen()) {
        std::fprintf(
            stderr, "%s\n",
            qPrintable(QCoreApplication::translate("VirtualDisplay", "%1: no pseudo-terminal: %2")
                           .arg(Program, window.error())));
        return 1;
    }
    // The first line is the device, for scripts; the second says how to use it.
    std::printf("%s\n%s\n", qPrintable(window.devicePath()),
                qPrintable(QCoreApplication::translate("VirtualDisplay",
                                                       "Point pixelkiln's COM1 at it: "
                                                       "PIXELKILN_COM1=%1 pixelkiln")
                               .arg(window.devicePath())));
    std::fflush(stdout);
    lcdlink::quitOnTerminationSignals();
    window.show();
    return app.exec();
}
