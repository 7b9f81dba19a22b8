#pragma once

#include <QByteArray>
#include <QString>

// A pseudo-terminal pair standing in for a serial line: the program opens the
// slave by its path, the test reads what arrives on the master. The pair
// holds a descriptor of the slave open itself, so the line is not hung up
// when the program closes its end, and so the line settings that the program
// makes can be read while its end is open.
class PtyPair
{
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair &) = delete;
    PtyPair &operator=(const PtyPair &) = delete;

    bool isValid() const { return m_master >= 0; }
    QString slavePath() const { return m_slavePath; }

    // Everything that has arrived since the last call.
    QByteArray take();
    // The output speed set on the line, in baud; 0 when unknown.
    int baudRate() const;
    // Whether the line is set up raw: no output processing, 8 data bits, no
    // software flow control.
    bool isRaw() const;
    // Pulls the plug: later writes on the slave fail.
    void closeMaster();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};
