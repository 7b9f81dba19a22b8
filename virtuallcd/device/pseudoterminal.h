#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QSocketNotifier;

namespace virtuallcd {

// The display's end of a pseudo-terminal pair: a program opens the other
// end, the terminal device, as it would a serial port, and what it writes
// arrives here. The pair holds the terminal end open itself, so the line
// stays up between the sender's connections, and its line settings can be
// read. It starts raw at speed 0, which no sender sets, so any other speed
// was set by the sender.
class PseudoTerminal : public QObject
{
    Q_OBJECT

public:
    explicit PseudoTerminal(QObject *parent = nullptr);
    ~PseudoTerminal() override;

    bool isOpen() const { return m_master >= 0; }
    // Why the pair could not be opened.
    QString error() const { return m_error; }
    // The terminal device for the sender: /dev/pts/5.
    QString devicePath() const { return m_devicePath; }
    // The line settings the sender set, as "9600,n,8,1"; none while they are
    // the pair's own.
    std::optional<QString> senderSettings() const;

    // The most one turn of the event loop reads.
    static constexpr int ReadLimit = 64 * 1024;

signals:
    void received(const QByteArray &bytes);

private:
    void readAvailable();

    int m_master = -1;
    int m_slave = -1;
    QString m_devicePath;
    QString m_error;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace virtuallcd
