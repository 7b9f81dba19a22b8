#include "lcdlink/port/port.h"

#include "lcdlink/port/portaccess.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <sys/ioctl.h>
#include <termios.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace lcdlink {

namespace {

std::optional<QSerialPort::Parity> parityOf(const QString &letter)
{
    if (letter == u"n")
        return QSerialPort::NoParity;
    if (letter == u"e")
        return QSerialPort::EvenParity;
    if (letter == u"o")
        return QSerialPort::OddParity;
    if (letter == u"m")
        return QSerialPort::MarkParity;
    if (letter == u"s")
        return QSerialPort::SpaceParity;
    return std::nullopt;
}

} // namespace

std::optional<LineSettings> parseSettings(const QString &settings)
{
    const QStringList fields = settings.trimmed().toLower().split(u',');
    if (fields.size() != 4)
        return std::nullopt;
    bool ok = false;
    LineSettings line;
    line.baudRate = fields[0].trimmed().toInt(&ok);
    if (!ok || line.baudRate <= 0)
        return std::nullopt;
    const auto parity = parityOf(fields[1].trimmed());
    if (!parity)
        return std::nullopt;
    line.parity = *parity;
    const int dataBits = fields[2].trimmed().toInt(&ok);
    if (!ok || dataBits < 5 || dataBits > 8)
        return std::nullopt;
    line.dataBits = static_cast<QSerialPort::DataBits>(dataBits);
    const QString stop = fields[3].trimmed();
    if (stop == u"1")
        line.stopBits = QSerialPort::OneStop;
    else if (stop == u"1.5")
        line.stopBits = QSerialPort::OneAndHalfStop;
    else if (stop == u"2")
        line.stopBits = QSerialPort::TwoStop;
    else
        return std::nullopt;
    return line;
}

QString displayLineSettings(int baudRate)
{
    return QStringLiteral("%1,n,8,1").arg(baudRate);
}

int bitsPerCharacter(const LineSettings &line)
{
    const int parityBits = line.parity == QSerialPort::NoParity ? 0 : 1;
    const int stopBits = line.stopBits == QSerialPort::OneStop ? 1 : 2;
    return 1 + static_cast<int>(line.dataBits) + parityBits + stopBits;
}

Port::Port(QObject *parent) : QObject(parent) { }

Port::~Port()
{
    if (m_serial.isOpen())
        close();
}

bool Port::setSettings(const QString &settings)
{
    const auto parsed = parseSettings(settings);
    if (!parsed)
        return false;
    m_settingsText = settings;
    m_settings = *parsed;
    return true;
}

bool Port::setPortOpen(bool open)
{
    if (open == m_serial.isOpen())
        return true;
    return open ? this->open() : close();
}

bool Port::open()
{
    m_failure = Failure::None;
    m_error = QSerialPort::NoError;
    m_errorString.clear();
    m_inUse = false;
    // A file would be opened and then fail as "Inappropriate ioctl for
    // device", a file in the working folder be looked for in /dev.
    if (const QString reason = notAPortReason(m_device.name); !reason.isEmpty())
        return fail(Failure::Open, QSerialPort::DeviceNotFoundError, reason);
    m_serial.setPortName(m_device.name);
    if (!m_serial.open(QIODevice::WriteOnly)) {
        // Qt says "Permission error while locking the device" when another
        // program holds the port's lock file; say who holds it instead.
        const auto holder = m_serial.error() == QSerialPort::PermissionError
            ? lockHolderOf(m_device.name)
            : std::nullopt;
        if (holder) {
            m_inUse = true;
            QString reason;
            if (holder->isThisProgram)
                reason = tr("the port is in use by this program (process %1)").arg(holder->pid);
            else if (holder->program.isEmpty())
                reason = tr("the port is in use by another program (process %1)").arg(holder->pid);
            else
                reason = tr("the port is in use by another program (%1, process %2)")
                             .arg(holder->program, QString::number(holder->pid));
            return fail(Failure::Open, m_serial.error(), reason);
        }
        return fail(Failure::Open, m_serial.error(), m_serial.errorString());
    }
    if (!applySettings()) {
        const auto error = m_serial.error();
        const QString reason = m_serial.errorString();
        m_serial.close();
        return fail(Failure::Open, error, reason);
    }
    m_serial.clearError();
    emit portOpenChanged(true);
    return true;
}

bool Port::applySettings()
{
    return m_serial.setBaudRate(m_settings.baudRate) && m_serial.setParity(m_settings.parity) &&
        m_serial.setDataBits(m_settings.dataBits) && m_serial.setStopBits(m_settings.stopBits) &&
        m_serial.setFlowControl(QSerialPort::NoFlowControl);
}

bool Port::setOutput(const QByteArray &bytes)
{
    if (!m_serial.isOpen())
        return fail(Failure::Write, QSerialPort::NotOpenError, tr("The port is not open"));
    std::optional<Problem> problem;
    if (m_serial.write(bytes) != bytes.size())
        problem = Problem {m_serial.error(), m_serial.errorString()};
    else
        problem = waitUntilWritten();
    if (!problem)
        return true;
    m_serial.close();
    fail(Failure::Write, problem->error, problem->reason);
    emit portOpenChanged(false);
    return false;
}

// QSerialPort keeps written bytes in a buffer of its own and hands them to the
// system from the event loop. Wait here until the system has them all: then
// nothing waits on an event loop, and a device that went away is noticed at
// the write that failed. flush() will not do: it reports a resource error
// whenever the system's buffer is full, which is no fault.
std::optional<Port::Problem> Port::waitUntilWritten()
{
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    qint64 left = m_serial.bytesToWrite();
    while (left > 0) {
        if (!m_serial.waitForBytesWritten(std::min(1000, m_stallMilliseconds))) {
            const auto error = m_serial.error();
            if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError)
                return Problem {error, m_serial.errorString()};
            m_serial.clearError();
        }
        const qint64 now = m_serial.bytesToWrite();
        if (now < left)
            sinceProgress.restart();
        else if (sinceProgress.hasExpired(m_stallMilliseconds))
            return Problem {QSerialPort::TimeoutError, tr("The device takes no more data")};
        left = now;
    }
    return std::nullopt;
}

// Every byte written must reach the line before the port closes: QSerialPort
// restores the old terminal settings and closes at once, and whatever the
// system still holds for the line is lost. So wait for QSerialPort's buffer,
// then for the system's (tcdrain), then close.
bool Port::close()
{
    std::optional<Problem> problem = waitUntilWritten();
    if (!problem) {
        emit closeStepDone(CloseStep::Written);
        problem = drainSystemBuffer();
    }
    m_serial.close();
    if (problem)
        fail(Failure::Close, problem->error, problem->reason);
    emit closeStepDone(CloseStep::Closed);
    emit portOpenChanged(false);
    return !problem;
}

std::optional<Port::Problem> Port::drainSystemBuffer()
{
#ifdef Q_OS_UNIX
    const int fd = static_cast<int>(m_serial.handle());
#ifdef TIOCOUTQ
    // tcdrain() waits without limit; a line that stopped moving would hang the
    // program. So watch the system's queue first, sleeping about as long as
    // its bytes need at the line speed, and give up when it stops shrinking.
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    int left = -1;
    for (int pending = 0; ::ioctl(fd, TIOCOUTQ, &pending) == 0 && pending > 0;) {
        if (left < 0 || pending < left) {
            left = pending;
            sinceProgress.restart();
        } else if (sinceProgress.hasExpired(m_stallMilliseconds)) {
            ::tcflush(fd, TCOFLUSH);
            return Problem {QSerialPort::TimeoutError, tr("The device takes no more data")};
        }
        const qint64 lineMs = qint64(pending) * bitsPerCharacter(m_settings) * 1000 /
            std::max(1, m_settings.baudRate);
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(lineMs, 1, 100)));
    }
#endif
    int result;
    do {
        result = ::tcdrain(fd);
    } while (result == -1 && errno == EINTR);
    if (result == -1)
        return Problem {QSerialPort::WriteError, QString::fromLocal8Bit(std::strerror(errno))};
#elif defined(Q_OS_WIN)
    if (!::FlushFileBuffers(m_serial.handle()))
        return Problem {QSerialPort::WriteError, tr("The port did not send its last bytes")};
#endif
    // Said from here, once the system reports its queue empty: a closing that
    // skipped the drain would not say it.
    emit closeStepDone(CloseStep::Drained);
    return std::nullopt;
}

bool Port::fail(Failure failure, QSerialPort::SerialPortError error, const QString &reason)
{
    m_failure = failure;
    m_error = error;
    m_errorString = reason;
    return false;
}

} // namespace lcdlink
