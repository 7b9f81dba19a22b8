#include "cli/commandline.h"
#include "platform/arguments/displaycheck.h"
#include "platform/catalogues/translations.h"
#include "platform/files/filewrite.h"
#include "startup/editor/editorstart.h"

#include <QApplication>

// The editor's program, which pixelkiln starts in its own place when a
// window is to open: the words are the user's, pixelkiln's name among them.
int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << files::pathFromBytes(QByteArray(argv[i]));
    // Qt Serial Port words some of the reasons a port fails.
    const QStringList qtCatalogues {QStringLiteral("qtbase"), QStringLiteral("qtserialport")};
    if (!platform::hasDisplay(arguments)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("pixelkiln"));
        const platform::Translations translations(QStringLiteral("pixelkiln"), qtCatalogues);
        return platform::endForLackOfDisplay(QStringLiteral("pixelkiln"),
                                             cli::CommandLine::commandNames());
    }
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pixelkiln"));
    // The desktop entry that installs with the program: the window's icon
    // and name in docks and on Wayland come from it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.pixelkiln.pixelkiln"));
    const platform::Translations translations(QStringLiteral("pixelkiln"), qtCatalogues);
    return startup::startEditor(app, arguments);
}
