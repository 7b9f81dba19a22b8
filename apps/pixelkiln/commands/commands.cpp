#include "cli/commandline.h"
#include "cli/console.h"
#include "platform/catalogues/translations.h"
#include "platform/files/filewrite.h"
#include "startup/launch/programlaunch.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <type_traits>

// pixelkiln's commands, which the launcher loads: Qt Core, the serial port,
// FreeType and fontconfig, and no window library. Where the editor was to
// open and could not start, they say why.
extern "C" Q_DECL_EXPORT int pixelkilnCommands(int argc, char *argv[], const char *editor,
                                               int editorError)
{
    static_assert(std::is_same_v<decltype(&pixelkilnCommands), startup::CommandsEntry>);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << files::pathFromBytes(QByteArray(argv[i]));
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pixelkiln"));
    // Qt Serial Port words some of the reasons a port fails.
    const platform::Translations translations(
        QStringLiteral("pixelkiln"), {QStringLiteral("qtbase"), QStringLiteral("qtserialport")});
    if (editorError != 0) {
        const QString failure =
            QCoreApplication::translate("startup", "Could not start the editor %1: %2")
                .arg(files::pathFromBytes(QByteArray(editor)),
                     QString::fromLocal8Bit(std::strerror(editorError)));
        std::fprintf(stderr, "pixelkiln: %s\n", qPrintable(failure));
        return 1;
    }
    cli::StandardConsole console;
    return cli::CommandLine(console, settings::SettingsFile::forUser()).run(arguments);
}
