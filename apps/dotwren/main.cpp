#include "patterneditor/commands/commands.h"
#include "patterneditor/window/main.h"
#include "platform/arguments/displaycheck.h"
#include "platform/arguments/programarguments.h"
#include "platform/catalogues/translations.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

// code and render open no window: code needs no display at all, and render
// draws the Display Preview's panel on Qt's offscreen platform.
int runCommand(int argc, char *argv[], const QStringList &arguments)
{
    const patterneditor::Commands::Console console {
        [] {
            QFile input;
            return input.open(stdin, QIODevice::ReadOnly) ? input.readAll() : QByteArray();
        },
        [](const QByteArray &bytes) {
            std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
        },
        [](const QString &text) { std::fputs(text.toLocal8Bit().constData(), stderr); }};
    if (arguments.value(1) == u"render") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const platform::Translations translations(QStringLiteral("dotwren"));
        return patterneditor::Commands::run(arguments, console);
    }
    QCoreApplication app(argc, argv);
    const platform::Translations translations(QStringLiteral("dotwren"));
    return patterneditor::Commands::run(arguments, console);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (patterneditor::Commands::isCommand(arguments))
        return runCommand(argc, argv, arguments);
    // --help and --version need no display, and without one the window
    // cannot open.
    const bool helpOrVersion = platform::ProgramArguments::asksForHelpOrVersion(arguments);
    if (helpOrVersion || !platform::hasDisplay(arguments)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("dotwren"));
        const platform::Translations translations(QStringLiteral("dotwren"));
        if (!helpOrVersion)
            return platform::endForLackOfDisplay(QStringLiteral("dotwren"));
        return platform::endsHere(patterneditor::programArguments().read(app.arguments()))
            .value_or(0);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dotwren"));
    // The desktop entry that installs with the program: the window's icon
    // and name in docks and on Wayland come from it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pixelkiln.dotwren"));
    const platform::Translations translations(QStringLiteral("dotwren"));
    const platform::ProgramArguments::Result read =
        patterneditor::programArguments().read(app.arguments());
    if (const auto status = platform::endsHere(read))
        return *status;
    return patterneditor::run(app, read.file);
}
