#pragma once

#include "identifiers/arduinonames.h"
#include "identifiers/keywords.h"

#include <span>
#include <string>
#include <string_view>

namespace identifiers {

// How a name the user gave becomes an identifier. Each program that writes
// code says what its output needs: the languages it must compile in, and
// what to put where a name is empty, starts with a digit or is reserved.
struct IdentifierRules
{
    enum class Others {
        // Each character other than A-Z, a-z, 0-9 and _ becomes one _; the
        // bytes of a UTF-8 character are one character.
        Underscore,
        // Only ASCII letters and digits are kept; every run of other
        // characters, _ among them, becomes one _ between two words and
        // nothing at either end. No identifier made so is a reserved name
        // of C or C++ (a leading _, or a double one).
        JoinWords,
    };
    Others others = Others::Underscore;
    std::string_view emptyName; // for a name with nothing left
    std::string_view digitPrefix; // before a name that would start with a digit
    std::string_view reservedSuffix; // after a name that is reserved
    std::span<const Language> languages; // whose keywords are reserved
    bool stdintNames = false; // whether the names of <stdint.h> are reserved
    bool arduinoNames = false; // whether those of a sketch's core are (isArduinoName)
    std::span<const std::string_view> alsoReserved;
};

std::string identifierOf(std::string_view name, const IdentifierRules &rules);

} // namespace identifiers
