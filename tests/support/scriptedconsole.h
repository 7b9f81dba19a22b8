#pragma once

#include "cli/console.h"

#include <QBuffer>
#include <QList>

#include <deque>
#include <functional>
#include <memory>

// A terminal of the tests: it keeps what the command writes, answers its
// questions from a script and counts the pauses instead of waiting them.
class ScriptedConsole final : public cli::Console
{
public:
    void out(const QString &text) override { output += text; }
    void err(const QString &text) override { errors += text; }
    bool write(const QByteArray &bytes, QString &reason) override
    {
        if (outputFull) {
            reason = QStringLiteral("No space left on device");
            return false;
        }
        written += bytes;
        return true;
    }
    QIODevice &inputStream() override
    {
        if (!m_input) {
            m_input = std::make_unique<QBuffer>();
            m_input->setData(inputBytes);
            m_input->open(QIODevice::ReadOnly);
        }
        return *m_input;
    }
    std::optional<QString> readLine() override
    {
        ++reads;
        if (whileAsked)
            whileAsked(reads);
        if (input.empty())
            return std::nullopt;
        const QString line = input.front();
        input.pop_front();
        return line;
    }
    bool inputIsTerminal() const override { return inputTerminal; }
    bool errorIsTerminal() const override { return errorTerminal; }
    void pause(int milliseconds) override { pauses << milliseconds; }
    std::optional<QString> outputError() const override { return std::nullopt; }

    QString output;
    QString errors;
    QByteArray written; // the bytes of a file written to standard output
    bool outputFull = false;
    QByteArray inputBytes; // what standard input holds
    std::deque<QString> input;
    bool inputTerminal = true;
    bool errorTerminal = false;
    QList<int> pauses;
    int reads = 0;
    std::function<void(int read)> whileAsked;

private:
    std::unique_ptr<QBuffer> m_input;
};
