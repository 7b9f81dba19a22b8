/*
 * Finds the editor's executable and starts it with the given words: on Unix it takes over this
 * process, elsewhere it runs as a child whose status comes back in the EditorRun.
 */
#include "startup/launch/editorlaunch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#else
#include <QProcess>
#endif

namespace startup {

QString editorProgram()
{
    const QDir here(QCoreApplication::applicationDirPath());
    const QString installed =
        QDir::cleanPath(here.filePath(QStringLiteral(PIXELKILN_EDITOR_FROM_BINDIR)));
    if (QFileInfo(installed).isExecutable())
        return installed;
    const QString beside =
        here.filePath(QFileInfo(QStringLiteral(PIXELKILN_EDITOR_FROM_BINDIR)).fileName());
    if (QFileInfo(beside).isExecutable())
        return beside;
    // Neither path is executable; the installed one is then the path that failure() names.
    return installed;
}

QString EditorRun::failure() const
{
    const QString reason = error != 0 ? QString::fromLocal8Bit(std::strerror(error))
                                      : QCoreApplication::translate("startup", "it did not run");
    return QCoreApplication::translate("startup", "Could not start the editor %1: %2")
        .arg(program, reason);
}

EditorRun runEditorProgram(const std::vector<char *> &words)
{
    EditorRun run;
    run.program = editorProgram();
#ifdef Q_OS_UNIX
    ::execv(QFile::encodeName(run.program).constData(), words.data());
    // Reached only where execv failed, as success never returns.
    run.error = errno;
#else
    QStringList arguments;
    // Leaves out the first word, the program's name, and the closing null: of {name, file, null}
    // only file is passed.
    for (std::size_t i = 1; i + 1 < words.size(); ++i)
        arguments << QString::fromLocal8Bit(words[i]);
    run.status = QProcess::execute(run.program, arguments);
    // Negative where the child could not start or crashed.
    run.ran = run.status >= 0;
#endif
    return run;
}

} // namespace startup
