/*
 * Opens a pseudo-terminal pair, keeps both ends and turns what a sender writes into received()
 * signals. The constructor marks the terminal end with speed B0, and senderSettings() relies on
 * that mark to tell a sender's settings from its own. Reading is driven by a notifier on the
 * master end, so it needs a running event loop.
 */
#include "virtuallcd/device/pseudoterminal.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#ifdef __APPLE__
#include <util.h>
#else
#include <pty.h>
#endif
#include <termios.h>
#include <unistd.h>

namespace virtuallcd {

namespace {

// Speeds go through a table because a speed_t constant need not equal its number. An unlisted
// speed gives 0, which senderSettings() shows as "?".
int baudOf(speed_t speed)
{
    switch (speed) {
    case B50:
        return 50;
    case B75:
        return 75;
    case B110:
        return 110;
    case B134:
        return 134;
    case B150:
        return 150;
    case B200:
        return 200;
    case B300:
        return 300;
    case B600:
        return 600;
    case B1200:
        return 1200;
    case B1800:
        return 1800;
    case B2400:
        return 2400;
    case B4800:
        return 4800;
    case B9600:
        return 9600;
    case B19200:
        return 19200;
    case B38400:
        return 38400;
    case B57600:
        return 57600;
    case B115200:
        return 115200;
    case B230400:
        return 230400;
    default:
        return 0;
    }
}

} // namespace

PseudoTerminal::PseudoTerminal(QObject *parent) : QObject(parent)
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        // With both at -1, isOpen() stays false and the destructor closes nothing.
        m_master = m_slave = -1;
        return;
    }
    // The master must not block, as readAvailable() reads on until nothing is left. Close-on-exec
    // keeps both ends out of programs this process starts.
    m_devicePath = QString::fromLocal8Bit(name);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    termios attributes {};
    ::tcgetattr(m_slave, &attributes);
    ::cfmakeraw(&attributes);
    ::cfsetispeed(&attributes, B0);
    ::cfsetospeed(&attributes, B0);
    ::tcsetattr(m_slave, TCSANOW, &attributes);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PseudoTerminal::readAvailable);
}

PseudoTerminal::~PseudoTerminal()
{
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

std::optional<QString> PseudoTerminal::senderSettings() const
{
    termios attributes {};
    if (m_slave < 0 || ::tcgetattr(m_slave, &attributes) != 0)
        return std::nullopt;
    const speed_t speed = ::cfgetospeed(&attributes);
    if (speed == B0)
        return std::nullopt;
    const tcflag_t size = attributes.c_cflag & CSIZE;
    const int dataBits = size == CS5 ? 5 : size == CS6 ? 6 : size == CS7 ? 7 : 8;
    // PARODD counts only while PARENB is set. With B9600, CS8, no parity and no CSTOPB the result
    // is "9600,n,8,1".
    const QChar parity = !(attributes.c_cflag & PARENB) ? u'n'
        : (attributes.c_cflag & PARODD)                 ? u'o'
                                                        : u'e';
    const int stopBits = attributes.c_cflag & CSTOPB ? 2 : 1;
    const int baud = baudOf(speed);
    return QStringLiteral("%1,%2,%3,%4")
        .arg(baud > 0 ? QString::number(baud) : QStringLiteral("?"), QString(parity),
             QString::number(dataBits), QString::number(stopBits));
}

void PseudoTerminal::readAvailable()
{
    // A sender that never stops must not keep the window from drawing or
    // the program from ending on a signal: a bounded amount at a time, all
    // of it handed on at once, then the notifier calls again.
    QByteArray bytes(ReadLimit, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const ssize_t n = ::read(m_master, bytes.data() + filled, size_t(bytes.size() - filled));
        if (n > 0) {
            filled += n;
            continue;
        }
        // A signal that interrupts the read is no end of data, so it is tried again; any other
        // error, or 0, ends the loop with what has been gathered.
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    if (filled == 0)
        return;
    bytes.truncate(filled);
    emit received(bytes);
}

} // namespace virtuallcd
