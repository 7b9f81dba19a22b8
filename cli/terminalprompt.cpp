/*
 * Carries an operation's questions, messages and byte counts to the console. The progress line is
 * redrawn in place after a carriage return, so confirm() and report() first close it through
 * finish(). sent() adds up the bytes but holds back redraws that follow too soon, and finish()
 * catches up on a count not yet shown.
 */
#include "cli/terminalprompt.h"

namespace cli {

TerminalPrompt::TerminalPrompt(Console &console, Options options)
    : m_console(console), m_options(std::move(options)),
      m_showProgress(!m_options.quiet && console.errorIsTerminal())
{ }

int TerminalPrompt::currentPage() const
{
    // m_confirms is raised before this is called, so the first question names pages[0]. Past the
    // list's end value() gives 0.
    return m_options.pages.value(m_confirms - 1);
}

bool TerminalPrompt::confirm(const QString &)
{
    ++m_confirms;
    finish();
    if (!m_options.ask) {
        m_console.pause(m_options.delayMilliseconds);
        return true;
    }
    m_console.err(tr("Glyph page %1: the display waits for its data. Press Enter to send it "
                     "(Ctrl+D stops).")
                      .arg(currentPage()) +
                  u'\n');
    if (m_console.readLine())
        return true;
    m_givenUp = currentPage();
    return false;
}

void TerminalPrompt::report(const QString &text)
{
    finish();
    m_console.err(text + u'\n');
}

void TerminalPrompt::sent(qsizetype bytes)
{
    m_sent += bytes;
    if (!m_showProgress)
        return;
    // A line a byte would flood a slow terminal: ten a second are plenty.
    if (m_progressShown && m_sent < m_options.totalBytes && !m_sinceShown.hasExpired(100))
        return;
    showProgress();
}

void TerminalPrompt::showProgress()
{
    const qsizetype left = std::max<qsizetype>(0, m_options.totalBytes - m_sent);
    // 480 bytes left at 10 bits each and 9600 bits a second make 0.5 s. The lower bound of 1 keeps
    // a speed of 0 from dividing by zero.
    const double seconds = static_cast<double>(left) * m_options.bitsPerCharacter /
        std::max(1, m_options.bitsPerSecond);
    // The two blanks at the end cover what a longer line left behind, as when 10.0 s becomes 9.9
    // s.
    m_console.err(u'\r' +
                  tr("%1 of %2 bytes sent, %3 s left")
                      .arg(QString::number(m_sent), QString::number(m_options.totalBytes),
                           QString::number(seconds, 'f', 1)) +
                  QStringLiteral("  "));
    m_progressShown = true;
    m_shownSent = m_sent;
    m_sinceShown.start();
}

void TerminalPrompt::finish()
{
    if (!m_progressShown)
        return;
    if (m_shownSent != m_sent)
        showProgress();
    m_console.err(QStringLiteral("\n"));
    m_progressShown = false;
}

} // namespace cli
