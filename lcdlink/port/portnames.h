#pragma once

#include "platform/settings/settingsfile.h"

#include <QList>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

class QSerialPortInfo;

namespace lcdlink {

// The download window lists COM1 to COM4, and they are the ports a user may
// set a device for.
constexpr int ListedPortCount = 4;
// "COM3".
QString commPortName(int commPort);
// 1 to 4 for the names COM1 to COM4 in any case; 0 for any other name, which
// is a device named outright.
int commPortNumber(const QString &name);
// A port as messages name it: "COM1 (/dev/ttyS0)" for a listed port, the
// device alone for one named outright (commPort 0).
QString portLabel(int commPort, const QString &device);

// Where Qt Serial Port opens a device name: one that does not start with
// "/", "./" or "../" is a device under /dev ("ttyUSB0" is /dev/ttyUSB0);
// on Windows, the name itself.
QString deviceLocation(const QString &name);
// Why the device name is no serial port, where what it names plainly is
// something else: a file or a folder where the device would be, or, for a
// name that is a device under /dev, a file or a folder of that name in the
// working folder while there is no such device ("notes.txt", which would be
// looked for as /dev/notes.txt). Empty for anything else: a device, or a
// name that names nothing at all, which the opening reports.
QString notAPortReason(const QString &name);

// A serial device that a port number stands for.
struct PortDevice
{
    QString name; // what is opened and shown: /dev/ttyUSB0, COM3
    // How the system describes it and who made it, where it says: "FT232R USB
    // UART, FTDI"; empty when not listed.
    QString description;
    bool listed = false;
    // Where the user set the device for the port number, when they did: the
    // environment variable or the settings file.
    QString setBy;
    // What is wrong with where the user sets ports, for the port's tooltip:
    // a settings file that cannot be read, a value with a line break.
    QString settingsWarning = {};
};

// A device the user set for COMn, and where they set it.
struct PortOverride
{
    QString device;
    QString setBy; // PIXELKILN_COM1, or the path of the settings file
};
using PortOverrides = QMap<int, PortOverride>;

// The environment variable that sets COMn's device: "PIXELKILN_COM3".
QString portVariableName(int commPort);

// The devices set for COM1 to COM4: the environment variables PIXELKILN_COM1
// to PIXELKILN_COM4, and the [ports] group of the settings file (COM1=...),
// the environment winning. Empty values, and values holding a line break,
// set nothing: an empty variable is as though it were not set, and the
// settings file's device stands.
PortOverrides readPortOverrides(const QProcessEnvironment &environment,
                                const settings::SettingsFile &settings);
// What is wrong with the places readPortOverrides reads, one message each:
// a settings file that is no file or cannot be read or parsed, and a value
// holding a line break, which readPortOverrides refuses (a device name has
// none; a line break would start a new line of the messages).
QStringList portOverrideProblems(const QProcessEnvironment &environment,
                                 const settings::SettingsFile &settings);
// The same in the program's own environment.
QStringList userPortOverrideProblems(const settings::SettingsFile &settings);
// What the user has set now.
PortOverrides userPortOverrides(const settings::SettingsFile &settings);
// The variables of PIXELKILN_COM1 to PIXELKILN_COM4 that are set but empty or
// blank, which readPortOverrides passes over.
QStringList emptyPortVariables(
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The devices that COM1 to COM<count> stand for, from one look at the
// system. Tests replace it.
using DeviceResolver = std::function<QList<PortDevice>(int count)>;

// Device names compared as people read them: numbers inside a name compare
// as numbers, so ttyS2 comes before ttyS10 and COM9 before COM10.
bool naturalLess(const QString &a, const QString &b);

// The platform's usual name for port n where the system lists fewer ports:
// COMn on Windows, /dev/ttyS<n-1> elsewhere.
QString usualDeviceName(int commPort);

// The devices in the order COM1, COM2 ... take them: by name, numbers inside
// a name compared as numbers.
QList<PortDevice> inNaturalOrder(QList<PortDevice> devices);

// The devices of COM1 to COM<count>. COMn is the device the user set for it;
// else the n-th of the listed devices, in natural order of their names; past
// the end of the list, the usual name.
QList<PortDevice> devicesFor(int count, QList<PortDevice> listed,
                             const PortOverrides &overrides = {});

// The serial ports that the system lists now.
QList<PortDevice> listedDevices();
// The listed ports and what the user has set, looked at anew at each call.
DeviceResolver systemResolver(settings::SettingsFile settings);

// One line for a port list's tooltip: "COM1: /dev/ttyUSB0 (FT232R USB UART)",
// "COM2: /dev/pts/5 (set by PIXELKILN_COM2)".
QString describePort(int commPort, const PortDevice &device);

} // namespace lcdlink
