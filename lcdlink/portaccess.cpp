/*
 * Finds the process that holds a serial port's lock file, and words the advice for a device the
 * user has no access to. lockFilePathOf and lockHolderOf build the same file name and walk the
 * same folders in order, the first for the path a lock would have, the second for a lock whose
 * process still runs. accessAdvice works only from the owner, group and mode it is given and
 * touches no file.
 */
#include "portaccess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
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
    // 5 is the length of "/dev/"; a name without that prefix is used whole.
    QString name = device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("/LCK..") + name;
}

bool isAlive(qint64 pid)
{
#ifdef Q_OS_UNIX
    // Signal 0 is not delivered; kill only checks that the process could be signalled. EPERM means
    // it exists but belongs to another user, so it counts as alive. Zero and negative ids are kept
    // out because kill takes them as process groups.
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
        // A folder that cannot be written to still counts when the lock file is already in it.
        if (info.isReadable() && (QFileInfo::exists(folder + name) || info.isWritable()))
            return folder + name;
    }
    return {};
}

std::optional<LockHolder> lockHolderOf(const QString &device)
{
    const QString name = lockFileName(device);
    for (const QString &folder : lockFolders()) {
        const QString path = folder + name;
        if (!QFileInfo::exists(path))
            continue;
        // Creating the object takes no lock; getLockInfo only reads the file.
        QLockFile lock(path);
        LockHolder holder;
        QString host;
        // A lock left by a process that has ended is passed over, and the search goes on in the
        // next folder.
        if (lock.getLockInfo(&holder.pid, &host, &holder.program) && isAlive(holder.pid))
            return holder;
    }
    return std::nullopt;
}

bool isSerialAccessGroup(const QString &group)
{
    static const QStringList groups {QStringLiteral("dialout"), QStringLiteral("uucp"),
                                     QStringLiteral("plugdev"), QStringLiteral("serial")};
    return groups.contains(group);
}

QString accessAdvice(const QString &owner, const QString &group, int mode)
{
    constexpr int groupMayWrite = 020;
    // Joining the group helps only if the group may write: "dialout" with mode 0660 gets this
    // advice, with 0600 the one below.
    if (isSerialAccessGroup(group) && (mode & groupMayWrite)) {
        return QCoreApplication::translate(
                   "LcdOperations",
                   "The device belongs to the group \"%1\". Add your user to it "
                   "(sudo usermod -a -G %1 $USER), then log out and in again.")
            .arg(group);
    }
    // The mode is shown as four octal digits, padded with zeros: "0600".
    return QCoreApplication::translate("LcdOperations",
                                       "The device belongs to %1:%2 with mode %3; an "
                                       "administrator must give you access to it.")
        .arg(owner, group, QStringLiteral("%1").arg(mode & 07777, 4, 8, QLatin1Char('0')));
}

} // namespace lcdlink
