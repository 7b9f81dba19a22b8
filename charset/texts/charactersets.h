#pragma once

#include "charset/set/characterset.h"
#include "charset/set/displaytext.h"
#include "charset/set/ownset.h"
#include "platform/settings/settingsfile.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace charset {

// The character sets as the user names and reads them, for the windows and
// the command line alike: by the names --charset takes, from a file of their
// own, and from the settings file's [text] group.
class CharacterSets
{
    Q_DECLARE_TR_FUNCTIONS(CharacterSets)

public:
    struct Chosen
    {
        std::optional<charset::CharacterSet> set;
        QString message; // why there is none
        // Of an own set read from a text, its lines that set a code text can
        // never reach: "german.txt, line 3: 'A' has its own code 65, so
        // code 130 can never be reached".
        QStringList unreachable = {};
    };

    // latin1, cp437 or cp1252 in any case, else the file of an own set.
    static Chosen named(const QString &nameOrFile);
    // What the settings file chose, Latin-1 where it chose none.
    static Chosen fromSettings(const settings::SettingsFile &settings);
    static void remember(const settings::SettingsFile &settings, const charset::CharacterSet &set);
    // The user's own set as a text; source names it in a message.
    static Chosen ownSet(const QByteArray &text, const QString &source);

    // "Latin-1", "code page 437", "Windows-1252", "your own set", as a
    // sentence names it.
    static QString title(const charset::CharacterSet &set);
    // The same as a list of choices shows it, on its own: "Code page 437",
    // "Your own set".
    static QString choiceTitle(const charset::CharacterSet &set);
    // The name --charset takes: latin1, cp437, cp1252; own for an own set.
    static QString name(const charset::CharacterSet &set);
    // A character as a message shows it: 'ä', or U+0009 where it shows
    // nothing.
    static QString characterName(char32_t character);
    // "'€' at position 6 has no code in Latin-1" and the like.
    static QString refusal(const charset::TextRefusal &refusal, const charset::CharacterSet &set);
    static QString ownSetError(const charset::OwnSetError &error, const QString &source);
    // "'A' has its own code 65, so code 128 can never be reached".
    static QString unreachable(int code, char32_t character);
    // "ASCII 196: ä", or the code alone where it stands for no character.
    static QString codeWithCharacter(int code, const charset::CharacterSet &set);
};

} // namespace charset
