// Keeps one replaced file in the store, as a save or a convert does: the
// store's folder, the path the content had, and the content. Many of these
// run at once in the store's tests.

#include "recovery/recoverystore.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return 2;
    const recovery::RecoveryStore store(arguments[1]);
    const files::FileWrite kept = store.keepReplaced(arguments[2], arguments[3].toUtf8());
    if (!kept)
        std::fprintf(stderr, "%s\n", qPrintable(kept.reason));
    return kept ? 0 : 1;
}
