#pragma once

#include "portnames.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>

#include <optional>

namespace lcdlink {

// Speed and framing, from a settings string such as "9600,n,8,1": baud rate,
// parity (n, e, o, m, s), data bits (5 to 8), stop bits (1, 1.5, 2).
struct LineSettings
{
    qint32 baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};
std::optional<LineSettings> parseSettings(const QString &settings);

// The serial port of pixelkiln: a raw, transmit-only 8-bit line. The port
// number picks the device through the resolver at each opening; the settings
// apply from the next opening on. No flow control and no translation: every
// byte, 0, 10, 13, 17, 19 and 255 among them, goes out as it is.
class Port : public QObject
{
    Q_OBJECT

public:
    enum class Failure { None, Open, Write, Close };

    explicit Port(DeviceResolver resolver = systemResolver(), QObject *parent = nullptr);
    ~Port() override;

    void setResolver(DeviceResolver resolver) { m_resolver = std::move(resolver); }
    const DeviceResolver &resolver() const { return m_resolver; }

    // The port for the next opening, 1 for COM1. Set while the port is closed.
    void setCommPort(int commPort) { m_commPort = commPort; }
    int CommPort() const { return m_commPort; }

    // False, and the settings unchanged, for a string that is not settings.
    bool setSettings(const QString &settings);
    QString Settings() const { return m_settingsText; }
    LineSettings lineSettings() const { return m_settings; }

    // Opens the device of CommPort with the settings, or closes the port once
    // every byte written has gone out. False when that failed; failure() and
    // errorString() say why. The port is closed after a failure.
    bool setPortOpen(bool open);
    bool PortOpen() const { return m_serial.isOpen(); }

    // Hands the bytes to the system, in order, and returns once it has taken
    // them all; nothing is read back. False when the device refused them.
    bool setOutput(const QByteArray
                       &bytes); // How long a write or the closing may see no byte leave before the
    // device counts as stuck and the operation fails.
    void setStallTimeout(int milliseconds) { m_stallMilliseconds = milliseconds; }

    // The device of the current or last opening.
    const PortDevice &device() const { return m_device; }
    Failure failure() const { return m_failure; }
    QSerialPort::SerialPortError error() const { return m_error; }
    QString errorString() const { return m_errorString; }

signals:
    // After an opening, and after a closing, when every byte is out.
    void portOpenChanged(bool open);

private:
    bool open();
    bool close();
    struct Problem
    {
        QSerialPort::SerialPortError error;
        QString reason;
    };

    bool applySettings();
    std::optional<Problem> waitUntilWritten();
    std::optional<Problem> drainSystemBuffer();
    bool fail(Failure failure, QSerialPort::SerialPortError error, const QString &reason);

    DeviceResolver m_resolver;
    QSerialPort m_serial;
    int m_commPort = 1;
    int m_stallMilliseconds = 10000;
    QString m_settingsText = QStringLiteral("9600,n,8,1");
    LineSettings m_settings;
    PortDevice m_device;
    Failure m_failure = Failure::None;
    QSerialPort::SerialPortError m_error = QSerialPort::NoError;
    QString m_errorString;
};

} // namespace lcdlink
