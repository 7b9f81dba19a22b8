#pragma once

#include <QString>

#include <optional>

namespace lcdlink {

// The program that holds a serial port: Qt Serial Port, like the other
// programs that keep the UUCP convention, locks a port while it is open with
// a file LCK..<name> in a lock folder such as /var/lock, which names the
// process.
struct LockHolder
{
    qint64 pid = 0;
    QString program; // empty where the lock file does not say
    bool isThisProgram = false;
};

// The lock file that Qt Serial Port takes for the device: in the first lock
// folder that can be read and where the file exists or can be made.
QString lockFilePathOf(const QString &device);
// The live process that holds the device's lock file, where one does: the
// file Qt Serial Port takes, a regular file, naming a live process that runs
// the program it names.
std::optional<LockHolder> lockHolderOf(const QString &device);

// Groups that exist to give users serial ports: dialout (Debian, Fedora),
// uucp (Arch, openSUSE), plugdev and serial.
bool isSerialAccessGroup(const QString &group);

// The text of a port failure: the port, its device and the reason, then the
// advice, where there is one, on what lets the user in. commPort is 0 for a
// device named outright.
QString portFailureMessage(int commPort, const QString &device, bool opening, const QString &reason,
                           const QString &advice);

// What to tell a user whom a device node shuts out, from its owner, group
// and permission bits (0660): join the group where the group is one for
// serial ports and may write the node; else who owns it and that an
// administrator must give access.
QString accessAdvice(const QString &owner, const QString &group, int mode);
// The same for the device node the name stands for (/dev/ttyUSB0 for
// ttyUSB0); empty where there is none.
QString accessAdviceFor(const QString &device);

} // namespace lcdlink
