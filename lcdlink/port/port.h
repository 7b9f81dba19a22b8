#pragma once

#include "lcdlink/port/portnames.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>

#include <optional>

namespace lcdlink {

// The display takes 2400 or 9600 baud, 8 data bits, no parity, one stop bit;
// 9600 unless the user picks 2400.
constexpr int SlowBaudRate = 2400;
constexpr int DefaultBaudRate = 9600;
constexpr bool isDisplayBaudRate(int baudRate)
{
    return baudRate == SlowBaudRate || baudRate == DefaultBaudRate;
}

// Speed and framing, from a settings string such as "9600,n,8,1": baud rate,
// parity (n, e, o, m, s), data bits (5 to 8), stop bits (1, 1.5, 2).
struct LineSettings
{
    qint32 baudRate = DefaultBaudRate;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};
std::optional<LineSettings> parseSettings(const QString &settings);

// The settings string of the display's line at that speed: "9600,n,8,1".
QString displayLineSettings(int baudRate = DefaultBaudRate);

// The bits a character takes on the line: a start bit, the data bits, the
// parity bit if any and the stop bits (rounded up); 10 at "9600,n,8,1".
int bitsPerCharacter(const LineSettings &line);

// The serial port of pixelkiln: a raw, transmit-only 8-bit line on the
// device it was given; the device and the settings apply from the next
// opening on. No flow control and no translation: every byte, 0, 10, 13, 17,
// 19 and 255 among them, goes out as it is.
class Port : public QObject
{
    Q_OBJECT

public:
    enum class Failure { None, Open, Write, Close };
    // What closing does, in order: Qt's buffer is handed to the system, the
    // system's queue drains onto the line, and only then the device closes.
    enum class CloseStep { Written, Drained, Closed };
    Q_ENUM(CloseStep)

    explicit Port(QObject *parent = nullptr);
    ~Port() override;

    // The device for the next opening. Set while the port is closed.
    void setDevice(const PortDevice &device) { m_device = device; }
    // The device of the current or last opening.
    const PortDevice &device() const { return m_device; }

    // False, and the settings unchanged, for a string that is not settings.
    bool setSettings(const QString &settings);
    QString Settings() const { return m_settingsText; }

    // Opens the device with the settings, or closes the port once
    // every byte written has gone out. False when that failed; failure() and
    // errorString() say why. The port is closed after a failure.
    bool setPortOpen(bool open);
    bool PortOpen() const { return m_serial.isOpen(); }

    // Hands the bytes to the system, in order, and returns once it has taken
    // them all; nothing is read back. False when the device refused them.
    bool setOutput(const QByteArray &bytes);
    // How long a write or the closing may see no byte leave before the
    // device counts as stuck and the operation fails.
    void setStallTimeout(int milliseconds) { m_stallMilliseconds = milliseconds; }

    Failure failure() const { return m_failure; }
    // The last opening failed because another program holds the port.
    bool isInUse() const { return m_inUse; }
    QSerialPort::SerialPortError error() const { return m_error; }
    QString errorString() const { return m_errorString; }

signals:
    // After an opening, and after a closing, when every byte is out.
    void portOpenChanged(bool open);
    // Each step of a closing as it ends; the device is still open after
    // Written and Drained.
    void closeStepDone(lcdlink::Port::CloseStep step);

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

    QSerialPort m_serial;
    int m_stallMilliseconds = 10000;
    QString m_settingsText = displayLineSettings();
    LineSettings m_settings;
    PortDevice m_device;
    Failure m_failure = Failure::None;
    bool m_inUse = false;
    QSerialPort::SerialPortError m_error = QSerialPort::NoError;
    QString m_errorString;
};

} // namespace lcdlink
