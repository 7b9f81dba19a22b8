// pixelkiln's editor as startup::startEditor runs it, with a change of its
// own to end by a signal: once the change is made, it says on a line of its
// own "edited", its process id and the safety net's folder. Given "box", it
// says so only once a message box is up over the window, and "box left"
// where the box's call returns. Given "busy", it says so as an operation
// under the busy cursor starts, which runs until a signal has come and then
// says "operation went on".

#include "platform/busycursor.h"
#include "platform/dialogservice.h"
#include "platform/signals/endsignals.h"
#include "recovery/recoverystore.h"
#include "startup/editor/editorstart.h"
#include "tests/startup/signalededit.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <cstdio>

namespace {

void say(const char *text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}

void sayEdited(const QString &storeFolder)
{
    say(qPrintable(
        QStringLiteral("edited %1 %2").arg(QCoreApplication::applicationPid()).arg(storeFolder)));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pixelkiln"));
    const QString during = QCoreApplication::arguments().value(1);

    platform::EndSignals ending;
    platform::MessageBoxDialogs dialogs(editor::Main::title());
    const settings::SettingsFile settings = settings::SettingsFile::forUser();
    std::unique_ptr<startup::Editor> editor = startup::openEditor(dialogs, QString(), settings);
    for (const int pixel : SignaledPixels)
        editor->services.document.toggleDot(SignaledCode, pixel);

    const QString storeFolder = editor->services.recovery.store().folder();
    QWidget *window = &editor->window;
    QTimer::singleShot(0, window, [&dialogs, &ending, window, during, storeFolder] {
        if (during == QLatin1String("box")) {
            QTimer::singleShot(0, window, [storeFolder] {
                if (QApplication::activeModalWidget() != nullptr)
                    sayEdited(storeFolder);
            });
            dialogs.showMessage(window, QStringLiteral("A box that waits for OK."));
            say("box left");
        } else if (during == QLatin1String("busy")) {
            sayEdited(storeFolder);
            // Steps of work, each under the busy cursor, as a download's
            // writes are; the test's own time limit bounds them.
            const QDeadlineTimer deadline(120000);
            while (ending.received() == 0 && !deadline.hasExpired())
                const platform::BusyCursor busy;
            say("operation went on");
        } else {
            sayEdited(storeFolder);
        }
    });
    return startup::runEditor(app, std::move(editor), ending);
}
