#include "startup/startup.h"

#include "cli/commandline.h"
#include "cli/console.h"
#include "document/files/filewrite.h"
#include "editor/main.h"
#include "lcdlink/port/portnames.h"

#include "platform/dialogservice.h"

#include <QApplication>

#include <cstdio>

namespace editor {

std::unique_ptr<Editor> openEditor(platform::DialogService &dialogs, const QString &file)
{
    auto editor = std::make_unique<Editor>(dialogs);
    if (!file.isEmpty()) {
        editor->window.LoadFile(file);
        editor->services.document.startHistoryHere();
    }
    return editor;
}

int startEditor(QApplication &app, const QStringList &programArguments)
{
    // The toolkit takes its own options out of its list, and words that are
    // no text come out of it as U+FFFD: those are taken from the program's.
    QStringList arguments = QCoreApplication::arguments();
    for (QString &argument : arguments) {
        if (!argument.contains(QChar::ReplacementCharacter))
            continue;
        for (const QString &given : programArguments) {
            if (QString::fromLocal8Bit(files::pathBytes(given)) == argument) {
                argument = given;
                break;
            }
        }
    }
    QString file;
    {
        cli::StandardConsole console;
        if (const int status = cli::CommandLine(console).parseEditorArguments(arguments, file);
            status >= 0)
            return status;
    }
    // Said once at start; the download window's port list says it too.
    for (const QString &problem : lcdlink::userPortOverrideProblems())
        std::fprintf(stderr, "pixelkiln: warning: %s\n", qPrintable(problem));
    platform::MessageBoxDialogs dialogs(Main::title());
    const std::unique_ptr<Editor> editor = openEditor(dialogs, file);
    Main *window = &editor->window;
    QObject::connect(
        window, &Main::exitRequested, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    window->show();
    return app.exec();
}

} // namespace editor
