#include "patterneditor/main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dotwren"));

    // The close box ends the program too: it closes the last window.
    patterneditor::Main window;
    QObject::connect(
        &window, &patterneditor::Main::exitRequested, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    window.show();
    return app.exec();
}
