#pragma once

#include "platform/dialogservice.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace platform {

// The dialog service of the tests: it records every box, answers from a
// script, and can run a check while a box is "up", that is, at the moment the
// program waits for the answer.
class ScriptedDialogs : public DialogService
{
public:
    enum class Answer { Ok, Yes, No };
    using WhileUp = std::function<void(const QString &text)>;

    // The answer to the next box that has none yet. Boxes without a scripted
    // answer are answered OK, and questions No.
    void script(Answer answer, WhileUp whileUp = {});

    // The texts of every box shown so far, in order.
    const QStringList &texts() const { return m_texts; }
    // Boxes whose scripted answer did not fit them (Yes for an OK box...).
    const QStringList &mismatches() const { return m_mismatches; }
    int pending() const { return static_cast<int>(m_script.size()); }
    void clear();

    void showMessage(QWidget *parent, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;

private:
    struct Reply
    {
        Answer answer;
        WhileUp whileUp;
    };

    Answer answer(const QString &text, Answer unscripted, bool question);

    std::deque<Reply> m_script;
    QStringList m_texts;
    QStringList m_mismatches;
};

} // namespace platform
