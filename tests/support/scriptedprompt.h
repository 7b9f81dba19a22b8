#pragma once

#include "lcdlink/operations/operationprompt.h"

#include <QStringList>

#include <functional>

// The display operations' prompt of the tests: it records what it was asked
// and told, answers every confirmation as set, can run a check while a
// confirmation is "up", and notes any question or message that came while
// the port was busy.
class ScriptedPrompt : public lcdlink::OperationPrompt
{
public:
    std::function<void(int confirmation)> whileUp; // counted from 0
    bool answer = true;

    bool confirm(const QString &text) override
    {
        note(text);
        if (whileUp)
            whileUp(m_confirmations);
        ++m_confirmations;
        return answer;
    }
    void report(const QString &text) override { note(text); }
    void busy(bool on) override
    {
        busyChanges << on;
        m_busy = on;
    }

    QStringList texts; // confirmations and reports, in order
    QList<bool> busyChanges;
    QStringList whileBusy; // texts shown while the port was busy: none, ever
    bool isBusy() const { return m_busy; }

private:
    void note(const QString &text)
    {
        texts << text;
        if (m_busy)
            whileBusy << text;
    }

    int m_confirmations = 0;
    bool m_busy = false;
};
