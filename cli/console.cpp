#include "cli/console.h"

#include <QThread>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace cli {

namespace {

bool isTerminal(FILE *stream)
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stream)) != 0;
#else
    return ::isatty(::fileno(stream)) == 1;
#endif
}

// False where the stream did not take all of the text.
bool writeText(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
}

} // namespace

StandardConsole::StandardConsole()
{
#ifdef Q_OS_WIN
    // pixelkiln is a windowed program on Windows, which starts without a
    // console: write to the one of the shell that started the command, where
    // the streams are not redirected already.
    if (_fileno(stdout) < 0 || _get_osfhandle(_fileno(stdout)) < 0) {
        if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
            std::freopen("CONOUT$", "w", stdout);
            std::freopen("CONOUT$", "w", stderr);
            std::freopen("CONIN$", "r", stdin);
        }
    }
#endif
}

void StandardConsole::out(const QString &text)
{
    if (!writeText(stdout, text) && !m_outputError) {
        m_outputError = QString::fromLocal8Bit(std::strerror(errno));
        std::clearerr(stdout);
    }
}

void StandardConsole::err(const QString &text)
{
    writeText(stderr, text);
}

bool StandardConsole::write(const QByteArray &bytes, QString &reason)
{
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0)
        return true;
    reason = QString::fromLocal8Bit(std::strerror(errno));
    std::clearerr(stdout);
    return false;
}

QIODevice &StandardConsole::inputStream()
{
    // Through stdin's own buffer, which the prompts read too.
    if (!m_input.isOpen())
        m_input.open(stdin, QIODevice::ReadOnly);
    return m_input;
}

std::optional<QString> StandardConsole::readLine()
{
    std::string line;
    for (int c = std::fgetc(stdin); c != '\n'; c = std::fgetc(stdin)) {
        if (c == EOF) {
            if (line.empty())
                return std::nullopt;
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
}

bool StandardConsole::inputIsTerminal() const
{
    return isTerminal(stdin);
}

bool StandardConsole::errorIsTerminal() const
{
    return isTerminal(stderr);
}

void StandardConsole::pause(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace cli
