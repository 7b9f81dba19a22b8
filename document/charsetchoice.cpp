/*
 * Keeps the character set in use in step with the settings and signals when it changes.
 */
#include "document/charsetchoice.h"

#include "charset/texts/charactersets.h"

namespace document {

CharsetChoice::CharsetChoice(const settings::SettingsFile &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    const charset::CharacterSets::Chosen chosen = charset::CharacterSets::fromSettings(m_settings);
    if (chosen.set)
        m_set = *chosen.set;
    else
        m_problem = chosen.message;
}

void CharsetChoice::choose(const charset::CharacterSet &set)
{
    m_problem.clear();
    // Written even if the set stays the same: after a failed read the settings may still name
    // another one.
    charset::CharacterSets::remember(m_settings, set);
    if (set == m_set)
        return;
    m_set = set;
    emit changed();
}

} // namespace document
