#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QSerialPortInfo;

namespace lcdlink {

// A serial device that a port number stands for.
struct PortDevice
{
    QString name; // what is opened and shown: /dev/ttyUSB0, COM3
    // How the system describes it and who made it, where it says: "FT232R USB
    // UART, FTDI"; empty when not listed.
    QString description;
    bool listed = false;
};

// The devices that COM1 to COM<count> stand for, from one look at the
// system. Tests replace it.
using DeviceResolver = std::function<QList<PortDevice>(int count)>;

// Device names compared as people read them: numbers inside a name compare
// as numbers, so ttyS2 comes before ttyS10 and COM9 before COM10.
bool naturalLess(const QString &a, const QString &b);

// The platform's usual name for port n where the system lists fewer ports:
// COMn on Windows, /dev/ttyS<n-1> elsewhere.
QString usualDeviceName(int commPort);

// COMn is the n-th of the listed devices, in natural order of their names;
// past the end of the list, the usual name.
PortDevice deviceFor(int commPort, QList<PortDevice> listed);
QList<PortDevice> devicesFor(int count, QList<PortDevice> listed);

// The serial ports that the system lists now.
QList<PortDevice> listedDevices();
DeviceResolver systemResolver();

// One line for a port list's tooltip: "COM1: /dev/ttyUSB0 (FT232R USB UART)".
QString describePort(int commPort, const PortDevice &device);

} // namespace lcdlink
