#include "editor/main.h"
#include "platform/dialogservice.h"
#include "platform/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pixelkiln"));
    // Qt Serial Port words some of the reasons a port fails.
    const platform::Translations translations(
        QStringLiteral("pixelkiln"), {QStringLiteral("qtbase"), QStringLiteral("qtserialport")});

    platform::MessageBoxDialogs dialogs(editor::Main::title());
    editor::Main window(dialogs);
    QObject::connect(
        &window, &editor::Main::exitRequested, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    window.show();
    return app.exec();
}
