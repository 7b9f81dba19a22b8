#pragma once

#include "lcdlink/operationprompt.h"

#include <QStringList>

#include <functional>

// The display operations' prompt of the tests: it records what it was asked
// and told, answers every confirmation as set, and can run a check while a
// confirmation is "up".
class ScriptedPrompt : public lcdlink::OperationPrompt
{
public:
    std::function<void(int confirmation)> whileUp; // counted from 0
    bool answer = true;

    bool confirm(const QString &text) override
    {
        texts << text;
        if (whileUp)
            whileUp(m_confirmations);
        ++m_confirmations;
        return answer;
    }
    void report(const QString &text) override { texts << text; }
    void draining(bool on) override { drains << on; }

    QStringList texts; // confirmations and reports, in order
    QList<bool> drains;

private:
    int m_confirmations = 0;
};
