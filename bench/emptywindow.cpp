// An empty window of the given size as a program of its own, linking Qt
// Widgets and nothing else: what any Qt program pays to start before it does
// any work of its own, to measure pixelkiln's start-up against.

#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QWidget window;
    if (arguments.size() > 2)
        window.setFixedSize(arguments[1].toInt(), arguments[2].toInt());
    window.show();
    return app.exec();
}
