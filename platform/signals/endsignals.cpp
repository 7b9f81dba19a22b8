#include "platform/signals/endsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_UNIX

namespace {

constexpr std::array<int, 3> TakenSignals {SIGTERM, SIGHUP, SIGINT};

// What the handler sees: the pipe's end to write to, -1 while no EndSignals
// lives. An int, which a handler may read.
volatile std::sig_atomic_t writeEnd = -1;
// The actions the signals had before, put back when the EndSignals goes.
struct sigaction earlierActions[TakenSignals.size()];
bool handled[TakenSignals.size()] = {};

// Only what a handler may do: one write that never blocks. A full pipe
// already holds a signal, which is all the event loop needs to know.
extern "C" void writeSignal(int signal)
{
    const int savedErrno = errno;
    const int end = writeEnd;
    if (end >= 0) {
        const unsigned char number = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t written = ::write(end, &number, 1);
    }
    errno = savedErrno;
}

bool makeNonBlockingPipe(std::array<int, 2> &ends)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    ends = {fds[0], fds[1]};
    for (const int fd : ends) {
        const int status = ::fcntl(fd, F_GETFL);
        if (status < 0 || ::fcntl(fd, F_SETFL, status | O_NONBLOCK) < 0 ||
            ::fcntl(fd, F_SETFD, FD_CLOEXEC) < 0)
            return false;
    }
    return true;
}

void closePipe(std::array<int, 2> &ends)
{
    for (int &fd : ends) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

} // namespace

EndSignals::EndSignals(QObject *parent) : QObject(parent)
{
    if (writeEnd >= 0)
        return;
    if (!makeNonBlockingPipe(m_pipe)) {
        closePipe(m_pipe);
        return;
    }
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndSignals::readPipe);
    writeEnd = m_pipe[1];

    struct sigaction action = {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    // Reads and waits of other code go on after the handler.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < TakenSignals.size(); ++i) {
        struct sigaction &earlier = earlierActions[i];
        handled[i] = false;
        if (::sigaction(TakenSignals[i], nullptr, &earlier) != 0)
            continue;
        // Started with nohup, or in the background of a shell without job
        // control: the one who started the program wants it left alone.
        if (!(earlier.sa_flags & SA_SIGINFO) && earlier.sa_handler == SIG_IGN)
            continue;
        handled[i] = ::sigaction(TakenSignals[i], &action, nullptr) == 0;
    }
}

EndSignals::~EndSignals()
{
    if (!taken())
        return;
    for (std::size_t i = 0; i < TakenSignals.size(); ++i) {
        if (handled[i])
            ::sigaction(TakenSignals[i], &earlierActions[i], nullptr);
        handled[i] = false;
    }
    writeEnd = -1;
    closePipe(m_pipe);
}

int EndSignals::takeFromPipe()
{
    unsigned char numbers[64];
    int first = 0;
    for (;;) {
        const ssize_t count = ::read(m_pipe[0], numbers, sizeof numbers);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return first;
        if (first == 0)
            first = numbers[0];
    }
}

void EndSignals::readPipe()
{
    const int first = takeFromPipe();
    if (first == 0 || m_received != 0)
        return;
    m_received = first;
    Q_EMIT endRequested(first);
    QCoreApplication::exit(128 + first);
}

void EndSignals::endByReceivedSignal()
{
    // One that came while the program wound down, with no loop left to read
    // it, ends it too.
    if (m_received == 0 && taken())
        m_received = takeFromPipe();
    if (m_received == 0)
        return;
    std::fflush(nullptr);
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(m_received, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, m_received);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(m_received);
    // Only a signal whose default is to go on gets here, which these are not.
    std::_Exit(128 + m_received);
}

#else

EndSignals::EndSignals(QObject *parent) : QObject(parent) { }

EndSignals::~EndSignals() = default;

int EndSignals::takeFromPipe()
{
    return 0;
}

void EndSignals::readPipe() { }

void EndSignals::endByReceivedSignal() { }

#endif

} // namespace platform
