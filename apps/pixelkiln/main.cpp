#include "cli/commandline.h"
#include "cli/console.h"
#include "platform/arguments/displaycheck.h"
#include "platform/catalogues/translations.h"
#include "platform/files/filewrite.h"
#include "startup/launch/editorlaunch.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>
#include <vector>

// pixelkiln runs its commands on Qt Core alone: a script that converts or
// sends a font loads no window library. A window opens in the editor's own
// program, which replaces this one.
int main(int argc, char *argv[])
{
    // As the program was started, before the application takes any word out.
    const std::vector<char *> words(argv, argv + argc + 1);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << files::pathFromBytes(QByteArray(argv[i]));
    const bool command = cli::CommandLine::needsNoWindow(arguments);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pixelkiln"));
    std::optional<startup::EditorRun> editor;
    if (!command && platform::hasDisplay(arguments)) {
        editor = startup::runEditorProgram(words);
        if (editor->ran)
            return editor->status;
    }
    // Qt Serial Port words some of the reasons a port fails.
    const platform::Translations translations(
        QStringLiteral("pixelkiln"), {QStringLiteral("qtbase"), QStringLiteral("qtserialport")});
    if (editor) {
        std::fprintf(stderr, "pixelkiln: %s\n", qPrintable(editor->failure()));
        return 1;
    }
    if (!command)
        return platform::endForLackOfDisplay(QStringLiteral("pixelkiln"),
                                             cli::CommandLine::commandNames());
    cli::StandardConsole console;
    return cli::CommandLine(console, settings::SettingsFile::forUser()).run(arguments);
}
