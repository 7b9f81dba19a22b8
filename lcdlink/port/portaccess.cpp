#include "lcdlink/port/portaccess.h"

#include "lcdlink/port/portnames.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#endif

namespace lcdlink {

namespace {

// Qt Serial Port's lock folders, in the order it tries them.
QStringList lockFolders()
{
    return {QStringLiteral("/var/lock"),
            QStringLiteral("/etc/locks"),
            QStringLiteral("/var/spool/locks"),
            QStringLiteral("/var/spool/uucp"),
            QStringLiteral("/tmp"),
            QStringLiteral("/var/tmp"),
            QStringLiteral("/var/lock/lockdev"),
            QStringLiteral("/run/lock"),
            QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
}

// "/dev/ttyUSB0" is locked as "LCK..ttyUSB0", "/dev/pts/3" as "LCK..pts_3".
QString lockFileName(const QString &device)
{
    QString name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("/LCK..") + name;
}

// The name of the running program of a process, where the system tells it.
QString programOf(qint64 pid)
{
#ifdef Q_OS_LINUX
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName();
#else
    Q_UNUSED(pid);
    return {};
#endif
}

bool isAlive(qint64 pid)
{
#ifdef Q_OS_UNIX
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
#else
    return pid > 0;
#endif
}

} // namespace

QString lockFilePathOf(const QString &device)
{
    const QString name = lockFileName(device);
    for (const QString &folder : lockFolders()) {
        const QFileInfo info(folder);
        if (info.isReadable() && (QFileInfo::exists(folder + name) || info.isWritable()))
            return folder + name;
    }
    return {};
}

std::optional<LockHolder> lockHolderOf(const QString &device)
{
    // Only the file Qt itself takes counts, and only a regular one: anyone
    // may leave a file, or a named pipe that would block the reading, in /tmp.
    const QString path = lockFilePathOf(device);
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile() || file.isSymLink())
        return std::nullopt;
    QLockFile lock(path);
    LockHolder holder;
    QString host;
    if (!lock.getLockInfo(&holder.pid, &host, &holder.program) || !isAlive(holder.pid))
        return std::nullopt;
    // A process number used again by another program leaves the lock stale,
    // as Qt judges it: the running program must be the one the file names.
    const QString running = programOf(holder.pid);
    if (!holder.program.isEmpty() && !running.isEmpty() && running != holder.program)
        return std::nullopt;
    holder.isThisProgram = holder.pid == QCoreApplication::applicationPid();
    return holder;
}

bool isSerialAccessGroup(const QString &group)
{
    static const QStringList groups {QStringLiteral("dialout"), QStringLiteral("uucp"),
                                     QStringLiteral("plugdev"), QStringLiteral("serial")};
    return groups.contains(group);
}

QString portFailureMessage(int commPort, const QString &device, bool opening, const QString &reason,
                           const QString &advice)
{
    const QString port = portLabel(commPort, device);
    QString text = opening
        ? QCoreApplication::translate("LcdOperations", "Could not open %1: %2").arg(port, reason)
        : QCoreApplication::translate("LcdOperations", "Could not write to %1: %2")
              .arg(port, reason);
    if (!advice.isEmpty())
        text += QLatin1String("\n\n") + advice;
    return text;
}

QString accessAdvice(const QString &owner, const QString &group, int mode)
{
    constexpr int groupMayWrite = 020;
    if (isSerialAccessGroup(group) && (mode & groupMayWrite)) {
        return QCoreApplication::translate(
                   "LcdOperations",
                   "The device belongs to the group \"%1\". Add your user to it "
                   "(sudo usermod -a -G %1 $USER), then log out and in again.")
            .arg(group);
    }
    return QCoreApplication::translate("LcdOperations",
                                       "The device belongs to %1:%2 with mode %3; an "
                                       "administrator must give you access to it.")
        .arg(owner, group, QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0')));
}

QString accessAdviceFor(const QString &device)
{
#ifdef Q_OS_UNIX
    const QString location = deviceLocation(device);
    struct stat status;
    if (::stat(QFile::encodeName(location).constData(), &status) != 0)
        return {};
    const QFileInfo node(location);
    return accessAdvice(node.owner(), node.group(), static_cast<int>(status.st_mode & 07777));
#else
    Q_UNUSED(device);
    return {};
#endif
}

} // namespace lcdlink
