/*
 * Plays the user for code that opens dialogs: tests queue replies and file choices beforehand, and
 * each box or file dialog takes the oldest one of its own queue. What was shown is recorded
 * whether or not a reply was waiting, so a test can compare it afterwards.
 */
#include "tests/support/scripteddialogs.h"

namespace platform {

void ScriptedDialogs::script(Answer answer, WhileUp whileUp)
{
    m_script.push_back({answer, std::move(whileUp)});
}

void ScriptedDialogs::scriptSaveChoice(SaveChoice choice)
{
    m_saveChoices.push_back(std::move(choice));
}

void ScriptedDialogs::scriptOpenChoice(QString path)
{
    m_openChoices.push_back(std::move(path));
}

void ScriptedDialogs::clear()
{
    m_script.clear();
    m_saveChoices.clear();
    m_saveRequests.clear();
    m_openChoices.clear();
    m_openRequests.clear();
    m_openFolders.clear();
    m_texts.clear();
    m_mismatches.clear();
}

void ScriptedDialogs::showMessage(QWidget *, const QString &text)
{
    answer(text, Answer::Ok, false);
}

bool ScriptedDialogs::askYesNo(QWidget *, const QString &text)
{
    // An Ok scripted by mistake counts as No here, and the text lands in the mismatches.
    return answer(text, Answer::No, true) == Answer::Yes;
}

SaveChoice ScriptedDialogs::chooseSaveFile(QWidget *, const QString &caption, const QString &folder,
                                           const QStringList &filters, const QString &filter)
{
    m_saveRequests.append({caption, folder, filters, filter});
    if (m_saveChoices.empty())
        return {};
    SaveChoice choice = std::move(m_saveChoices.front());
    m_saveChoices.pop_front();
    return choice;
}

QString ScriptedDialogs::chooseOpenFile(QWidget *, const QString &caption, const QString &folder,
                                        const QStringList &)
{
    m_openRequests.append(caption);
    m_openFolders.append(folder);
    if (m_openChoices.empty())
        return {};
    QString path = std::move(m_openChoices.front());
    m_openChoices.pop_front();
    return path;
}

ScriptedDialogs::Answer ScriptedDialogs::answer(const QString &text, Answer unscripted,
                                                bool question)
{
    m_texts.append(text);
    if (m_script.empty())
        return unscripted;
    // Taken off the queue before the check runs, so a box opened from within it gets the next
    // reply.
    Reply reply = std::move(m_script.front());
    m_script.pop_front();
    // Ok fits only a message, Yes and No only a question: Ok for a question gives true == true,
    // Yes for a message false == false, and both are noted.
    if ((reply.answer == Answer::Ok) == question)
        m_mismatches.append(text);
    if (reply.whileUp)
        reply.whileUp(text);
    return reply.answer;
}

} // namespace platform
