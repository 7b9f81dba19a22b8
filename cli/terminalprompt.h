#pragma once

#include "cli/console.h"
#include "lcdlink/operations/operationprompt.h"
#include "lcdlink/port/port.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>

namespace cli {

// The display operations on a terminal. Where the download window asks
// "Press OK.", it asks for Enter, or waits a set time without asking. While
// bytes go out it shows, on a terminal, how many of the total are sent and
// how long the rest takes at the line speed.
class TerminalPrompt final : public lcdlink::OperationPrompt
{
    Q_DECLARE_TR_FUNCTIONS(TerminalPrompt)

public:
    struct Options
    {
        QList<int> pages; // the glyph pages the operation uploads, in order
        qsizetype totalBytes = 0;
        int bitsPerSecond = lcdlink::DefaultBaudRate; // characters of 10 bits
        int bitsPerCharacter = 10;
        bool ask = true; // false: wait delayMilliseconds instead
        int delayMilliseconds = 0;
        bool quiet = false;
    };

    TerminalPrompt(Console &console, Options options);

    bool confirm(const QString &text) override;
    void report(const QString &text) override;
    void sent(qsizetype bytes) override;

    qsizetype sentBytes() const { return m_sent; }
    // The glyph page at which the user gave up, or 0.
    int pageGivenUp() const { return m_givenUp; }
    // Ends the progress line, if one is shown.
    void finish();

private:
    void showProgress();
    int currentPage() const;

    Console &m_console;
    Options m_options;
    bool m_showProgress;
    bool m_progressShown = false;
    QElapsedTimer m_sinceShown;
    qsizetype m_sent = 0;
    qsizetype m_shownSent = 0;
    int m_confirms = 0;
    int m_givenUp = 0;
};

} // namespace cli
