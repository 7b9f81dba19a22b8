// The least a Qt program does: an application object and its end. The
// commands' bench and the fonts' bench measure pixelkiln next to it.

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return 0;
}
