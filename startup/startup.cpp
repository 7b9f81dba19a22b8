#include "startup/startup.h"

#include "cli/commandline.h"
#include "cli/console.h"
#include "editor/main.h"

#include "platform/dialogservice.h"

#include <QApplication>

namespace editor {

std::unique_ptr<Main> openEditor(platform::DialogService &dialogs, const QString &file)
{
    auto window = std::make_unique<Main>(dialogs);
    if (!file.isEmpty())
        window->LoadFile(file);
    return window;
}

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
    const std::unique_ptr<Main> window = openEditor(dialogs, file);
    QObject::connect(
        window.get(), &Main::exitRequested, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    window->show();
    return app.exec();
}

} // namespace editor
