#include "startup/startup.h"

#include "cli/commandline.h"
#include "cli/console.h"
#include "editor/main.h"
#include "lcdlink/port/portnames.h"
#include "platform/files/filewrite.h"

#include "platform/dialogservice.h"

#include <QApplication>

#include <cstdio>

namespace startup {

std::unique_ptr<Editor> openEditor(platform::DialogService &dialogs, const QString &file,
                                   const settings::SettingsFile &settings)
{
    auto editor = std::make_unique<Editor>(dialogs, settings);
    if (!file.isEmpty()) {
        editor->window.LoadFile(file);
        editor->services.document.startHistoryHere();
        // The file is safe where it is; the last run's font stays until
        // the user changes this one.
        editor->services.recovery.forgetPending();
    }
    return editor;
}

std::unique_ptr<Editor> openEditor(platform::DialogService &dialogs,
                                   const recovery::RecoveryEntry &entry,
                                   const settings::SettingsFile &settings)
{
    auto editor = std::make_unique<Editor>(dialogs, settings);
    const fontio::LoadResult restored = editor->services.recovery.restore(entry);
    const QString message =
        restored ? restored.loaded->notes.join(u'\n') : restored.failure.message;
    if (!message.isEmpty())
        dialogs.showMessage(&editor->window, message);
    editor->services.document.startHistoryHere();
    editor->window.LoadLetter(editor->window.selectedCode());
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
    const settings::SettingsFile settings = settings::SettingsFile::forUser();
    cli::EditorStart start;
    {
        cli::StandardConsole console;
        if (const int status =
                cli::CommandLine(console, settings).parseEditorArguments(arguments, start);
            status >= 0)
            return status;
    }
    // Said once at start; the download window's port list says it too.
    for (const QString &problem : lcdlink::userPortOverrideProblems(settings))
        std::fprintf(stderr, "pixelkiln: warning: %s\n", qPrintable(problem));
    platform::MessageBoxDialogs dialogs(editor::Main::title());
    const std::unique_ptr<Editor> editor = start.restore
        ? openEditor(dialogs, *start.restore, settings)
        : openEditor(dialogs, start.file, settings);
    // The window says it once in a box; standard error every time.
    QObject::connect(&editor->services.recovery, &document::FontRecovery::keepFailed,
                     [](const QString &message) {
                         std::fprintf(stderr, "pixelkiln: warning: %s\n", qPrintable(message));
                     });
    editor::Main *window = &editor->window;
    QObject::connect(
        window, &editor::Main::exitRequested, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    window->show();
    const int status = app.exec();
    editor->services.recovery.flush();
    return status;
}

} // namespace startup
