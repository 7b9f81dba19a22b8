#include "patterneditor/main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dotwren"));
    return patterneditor::run(app);
}
