#include "cli/commandline.h"
#include "cli/console.h"
#include "platform/arguments/displaycheck.h"
#include "platform/catalogues/translations.h"
#include "platform/files/filewrite.h"
#include "startup/startup.h"

#include <QApplication>

namespace {

void setUp()
{
    QCoreApplication::setApplicationName(QStringLiteral("pixelkiln"));
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << files::pathFromBytes(QByteArray(argv[i]));
    // Qt Serial Port words some of the reasons a port fails.
    const QStringList qtCatalogues {QStringLiteral("qtbase"), QStringLiteral("qtserialport")};

    // A command needs no display, and without one the editor cannot start.
    const bool command = cli::CommandLine::needsNoWindow(arguments);
    if (command || !platform::hasDisplay(arguments)) {
        QCoreApplication app(argc, argv);
        setUp();
        const platform::Translations translations(QStringLiteral("pixelkiln"), qtCatalogues);
        if (!command)
            return platform::endForLackOfDisplay(QStringLiteral("pixelkiln"),
                                                 cli::CommandLine::commandNames());
        cli::StandardConsole console;
        return cli::CommandLine(console, settings::SettingsFile::forUser()).run(arguments);
    }
    QApplication app(argc, argv);
    setUp();
    // The desktop entry that installs with the program: the window's icon
    // and name in docks and on Wayland come from it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pixelkiln.pixelkiln"));
    const platform::Translations translations(QStringLiteral("pixelkiln"), qtCatalogues);
    return startup::startEditor(app, arguments);
}
