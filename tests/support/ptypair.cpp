/*
 * Opens a pseudo-terminal pair, gives out the slave's path, and lets a test drain the master and
 * read the settings made on the slave. A failed open leaves both descriptors at -1 and the path
 * empty; the readers then return nothing, 0 or false. The slave's own descriptor stays open until
 * destruction, even after closeMaster().
 */
#include "tests/support/ptypair.h"

#include <cerrno>
#include <fcntl.h>
#ifdef __APPLE__
#include <util.h>
#else
#include <pty.h>
#endif
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair()
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    // Start cooked, as a fresh terminal is, so raw settings are the program's.
    termios attributes {};
    ::tcgetattr(m_slave, &attributes);
    attributes.c_oflag |= OPOST | ONLCR;
    ::tcsetattr(m_slave, TCSANOW, &attributes);
}

PtyPair::~PtyPair()
{
    closeMaster();
    if (m_slave >= 0)
        ::close(m_slave);
}

QByteArray PtyPair::take()
{
    QByteArray arrived;
    if (m_master < 0)
        return arrived;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            arrived.append(buffer, n);
            continue;
        }
        // A signal only interrupts the read, so it is tried again; the non-blocking master ends
        // the loop once nothing is waiting.
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    return arrived;
}

int PtyPair::baudRate() const
{
    termios attributes {};
    if (::tcgetattr(m_slave, &attributes) != 0)
        return 0;
    switch (::cfgetospeed(&attributes)) {
    case B1200:
        return 1200;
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
    default:
        return 0;
    }
}

bool PtyPair::isRaw() const
{
    termios attributes {};
    if (::tcgetattr(m_slave, &attributes) != 0)
        return false;
    // Hardware flow control and parity rule a line out too.
    return !(attributes.c_oflag & OPOST) && (attributes.c_cflag & CSIZE) == CS8 &&
        !(attributes.c_iflag & (IXON | IXOFF)) && !(attributes.c_cflag & CRTSCTS) &&
        !(attributes.c_cflag & PARENB);
}

void PtyPair::closeMaster()
{
    if (m_master >= 0)
        ::close(m_master);
    // The destructor calls this again, and -1 keeps it from closing a number reused since.
    m_master = -1;
}
