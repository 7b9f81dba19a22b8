#include "document/charsetchoice.h"

#include "document/charactersets.h"

namespace editor {

CharsetChoice::CharsetChoice(QString settingsFile, QObject *parent)
    : QObject(parent), m_settingsFile(std::move(settingsFile))
{
    const CharacterSets::Chosen chosen = CharacterSets::fromSettings(m_settingsFile);
    if (chosen.set)
        m_set = *chosen.set;
    else
        m_problem = chosen.message;
}

void CharsetChoice::choose(const charset::CharacterSet &set)
{
    m_problem.clear();
    CharacterSets::remember(m_settingsFile, set);
    if (set == m_set)
        return;
    m_set = set;
    emit changed();
}

} // namespace editor
