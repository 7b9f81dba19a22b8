#include "patterneditor/main.h"
#include "platform/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dotwren"));
    const platform::Translations translations(QStringLiteral("dotwren"));
    return patterneditor::run(app);
}
