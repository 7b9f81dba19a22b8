#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace cli {

// The terminal a command runs in: its output and error streams, and the
// input a person answers on. Tests replace it.
class Console
{
public:
    virtual ~Console() = default;

    virtual void out(const QString &text) = 0;
    virtual void err(const QString &text) = 0;
    // Bytes to the output as they are, a font or a picture; false, with the
    // reason, where the output did not take them all.
    virtual bool write(const QByteArray &bytes, QString &reason) = 0;
    // The input as a stream of bytes, for a file read from it.
    virtual QIODevice &inputStream() = 0;
    // One line of input without its line end; none at the end of the input.
    virtual std::optional<QString> readLine() = 0;
    virtual bool inputIsTerminal() const = 0;
    virtual bool errorIsTerminal() const = 0;
    // Waits, where a command pauses without asking.
    virtual void pause(int milliseconds) = 0;
    // Why text written with out() did not all reach the output (a full disk,
    // a closed pipe); none while it did.
    virtual std::optional<QString> outputError() const = 0;
};

// The process's own standard streams.
class StandardConsole final : public Console
{
public:
    StandardConsole();

    void out(const QString &text) override;
    void err(const QString &text) override;
    bool write(const QByteArray &bytes, QString &reason) override;
    QIODevice &inputStream() override;
    std::optional<QString> readLine() override;
    bool inputIsTerminal() const override;
    bool errorIsTerminal() const override;
    void pause(int milliseconds) override;
    std::optional<QString> outputError() const override { return m_outputError; }

private:
    QFile m_input;
    std::optional<QString> m_outputError;
};

} // namespace cli
