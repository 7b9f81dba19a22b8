#include "startup/editor/editorstart.h"

#include "cli/commandline.h"
#include "cli/console.h"
#include "editor/main.h"
#include "lcdlink/port/portnames.h"
#include "platform/files/filewrite.h"
#include "platform/signals/endsignals.h"

#include "platform/dialogservice.h"

#include <QApplication>
#include <QThread>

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
    // Taken before the font is loaded: a box that a load shows is part of
    // the run too.
    platform::EndSignals ending;
    platform::MessageBoxDialogs dialogs(editor::Main::title());
    std::unique_ptr<Editor> editor = start.restore ? openEditor(dialogs, *start.restore, settings)
                                                   : openEditor(dialogs, start.file, settings);
    return runEditor(app, std::move(editor), ending);
}

int runEditor(QApplication &app, std::unique_ptr<Editor> editor, platform::EndSignals &ending)
{
    document::FontRecovery &recovery = editor->services.recovery;
    // The window says it once in a box; standard error every time.
    QObject::connect(&recovery, &document::FontRecovery::keepFailed, [](const QString &message) {
        std::fprintf(stderr, "pixelkiln: warning: %s\n", qPrintable(message));
    });
    // Kept at once. Where a box is up, or an operation under the busy cursor
    // let the signal in, the program ends right here: the box's loop, left,
    // would answer the box for the user (a download would go on without its
    // pause), and the operation would run on to its end. Otherwise every
    // loop quits, and the program ends below.
    QObject::connect(&ending, &platform::EndSignals::endRequested, &recovery, [&recovery, &ending] {
        recovery.flush();
        if (QThread::currentThread()->loopLevel() > 1 ||
            QGuiApplication::overrideCursor() != nullptr) {
            recovery.end();
            ending.endByReceivedSignal();
        }
    });
    editor::Main *window = &editor->window;
    QObject::connect(
        window, &editor::Main::exitRequested, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    window->show();
    // A signal that came while the load showed a box ended that box's loop,
    // the only one then; the application's would start afresh.
    const int status = ending.received() != 0 ? 0 : app.exec();
    recovery.flush();
    editor.reset();
    ending.endByReceivedSignal();
    return status;
}

} // namespace startup
