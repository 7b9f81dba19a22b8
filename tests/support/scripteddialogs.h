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
    // What the program offered in a save dialog.
    struct SaveRequest
    {
        QString caption;
        QString folder;
        QStringList filters;
        QString filter;
    };

    // The answer to the next box that has none yet. Boxes without a scripted
    // answer are answered OK, and questions No.
    void script(Answer answer, WhileUp whileUp = {});
    // The choice in the next save dialog; one without a scripted choice is
    // cancelled.
    void scriptSaveChoice(SaveChoice choice);
    // The file chosen in the next open dialog; one without a scripted choice
    // is cancelled.
    void scriptOpenChoice(QString path);

    // The texts of every box shown so far, in order.
    const QStringList &texts() const { return m_texts; }
    // Boxes whose scripted answer did not fit them (Yes for an OK box...).
    const QStringList &mismatches() const { return m_mismatches; }
    // Every save dialog shown so far, in order.
    const QList<SaveRequest> &saveRequests() const { return m_saveRequests; }
    // The captions of every open dialog shown so far, in order.
    const QStringList &openRequests() const { return m_openRequests; }
    // The folders they opened in, in the same order.
    const QStringList &openFolders() const { return m_openFolders; }
    int pending() const
    {
        return static_cast<int>(m_script.size() + m_saveChoices.size() + m_openChoices.size());
    }
    void clear();

    void showMessage(QWidget *parent, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
    SaveChoice chooseSaveFile(QWidget *parent, const QString &caption, const QString &folder,
                              const QStringList &filters, const QString &filter) override;
    QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &folder,
                           const QStringList &filters) override;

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
    std::deque<SaveChoice> m_saveChoices;
    QList<SaveRequest> m_saveRequests;
    std::deque<QString> m_openChoices;
    QStringList m_openRequests;
    QStringList m_openFolders;
};

} // namespace platform
