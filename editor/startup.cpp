#include "startup.h"

#include "commandline.h"
#include "console.h"
#include "main.h"

#include "platform/dialogservice.h"

#include <QApplication>

namespace editor {

int startEditor(QApplication &app)
{
    QString file;
    {
        StandardConsole console;
        if (const int status =
                CommandLine(console).parseEditorArguments(QCoreApplication::arguments(), file);
            status >= 0)
            return status;
    }
    platform::MessageBoxDialogs dialogs(Main::title());
    Main window(dialogs);
    QObject::connect(
        &window, &Main::exitRequested, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    // A file that cannot be read is said before the editor shows, with the
    // font left blank.
    if (!file.isEmpty())
        window.LoadFile(file);
    window.show();
    return app.exec();
}

} // namespace editor
