#include "patterneditor/main.h"
#include "patterneditor/programarguments.h"
#include "platform/translations.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {

// The window starts, or the arguments end the program with what they say.
std::optional<int> endsHere(const patterneditor::ProgramArguments::Result &result)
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
    if (patterneditor::ProgramArguments::asksForHelpOrVersion(arguments)) {
        // No display needed.
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("dotwren"));
        const platform::Translations translations(QStringLiteral("dotwren"));
        return endsHere(patterneditor::ProgramArguments::read(QCoreApplication::arguments()))
            .value_or(0);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dotwren"));
    // The desktop entry that installs with the program: the window's icon
    // and name in docks and on Wayland come from it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pixelkiln.dotwren"));
    const platform::Translations translations(QStringLiteral("dotwren"));
    if (const auto status =
            endsHere(patterneditor::ProgramArguments::read(QCoreApplication::arguments())))
        return *status;
    return patterneditor::run(app);
}
