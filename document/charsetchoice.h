#pragma once

#include "charset/set/characterset.h"
#include "platform/settings/settingsfile.h"

#include <QObject>
#include <QString>

namespace document {

// The character set the editor's windows use, as the settings file keeps it:
// read at start, written at every choice, and said to every view that shows
// characters.
class CharsetChoice : public QObject
{
    Q_OBJECT

public:
    explicit CharsetChoice(const settings::SettingsFile &settings, QObject *parent = nullptr);

    const charset::CharacterSet &set() const { return m_set; }
    // Why the set the settings file names could not be read, so that Latin-1
    // stands in for it; empty when it was read.
    const QString &problem() const { return m_problem; }
    // The set from now on, kept in the settings file.
    void choose(const charset::CharacterSet &set);

signals:
    void changed();

private:
    const settings::SettingsFile &m_settings;
    charset::CharacterSet m_set;
    QString m_problem;
};

} // namespace document
