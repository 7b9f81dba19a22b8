#pragma once

#include <QObject>

#include <array>

class QSocketNotifier;

namespace platform {

// The signals that end a program from outside: SIGTERM (logout, shutdown,
// kill), SIGHUP (its terminal closed) and SIGINT (Ctrl+C in its terminal).
// While an EndSignals lives, they no longer end the program at once: their
// handler only writes the signal's number to a pipe, and the event loop that
// reads it records the first, says so and quits every loop that runs, as
// QCoreApplication::exit does. Once the program has tidied up,
// endByReceivedSignal() ends it by that signal, so that a shell sees the
// status it would have seen. A signal that was ignored when the program
// started (nohup) stays ignored.
//
// One at a time, in the application's thread, once the application exists.
// Elsewhere than on Unix it takes no signal.
class EndSignals : public QObject
{
    Q_OBJECT

public:
    explicit EndSignals(QObject *parent = nullptr);
    // The signals' earlier actions come back; one still in the pipe is dropped.
    ~EndSignals() override;

    EndSignals(const EndSignals &) = delete;
    EndSignals &operator=(const EndSignals &) = delete;

    // Whether the signals are taken: false where the pipe could not be made,
    // or another EndSignals lives.
    bool taken() const { return m_notifier != nullptr; }
    // The first of the signals that came, or 0.
    int received() const { return m_received; }

    // Where a signal came, even one that no loop has read yet, ends the
    // program by it, with the signal's own action, and does not return;
    // stdio's buffers are written first. Returns only where none came.
    void endByReceivedSignal();

Q_SIGNALS:
    // The first signal came; every event loop is told to quit right after.
    // A slot that finds leaving the loops would do harm may end the program
    // at once with endByReceivedSignal(). Later signals change nothing.
    void endRequested(int signal);

private:
    // The first signal of those the pipe holds, or 0; the pipe is left empty.
    int takeFromPipe();
    void readPipe();

    std::array<int, 2> m_pipe {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    int m_received = 0;
};

} // namespace platform
