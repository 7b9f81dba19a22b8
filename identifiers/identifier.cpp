/*
 * Turns a free name into an identifier in two stages: characters that do not fit are replaced or
 * dropped as the rules say, then the result is mended where it is empty, starts with a digit or is
 * reserved.
 */
#include "identifiers/identifier.h"

#include <algorithm>

namespace identifiers {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || isDigit(c);
}

bool isUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool isReserved(std::string_view identifier, const IdentifierRules &rules)
{
    const auto keyword = [&](Language language) { return isKeyword(language, identifier); };
    return std::ranges::any_of(rules.languages, keyword) ||
        (rules.stdintNames && isStdintName(identifier)) ||
        (rules.arduinoNames && isArduinoName(identifier)) ||
        std::ranges::find(rules.alsoReserved, identifier) != rules.alsoReserved.end();
}

} // namespace

std::string identifierOf(std::string_view name, const IdentifierRules &rules)
{
    std::string identifier;
    switch (rules.others) {
    case IdentifierRules::Others::Underscore: {
        bool inMultibyte = false;
        for (const char c : name) {
            // "é" is two bytes: the first gives the _, the second is skipped. A continuation byte
            // with no lead byte before it gives a _ of its own.
            if (inMultibyte && isUtf8Continuation(c))
                continue;
            inMultibyte = static_cast<unsigned char>(c) >= 0x80;
            identifier += isLetterOrDigit(c) || c == '_' ? c : '_';
        }
        break;
    }
    case IdentifierRules::Others::JoinWords: {
        bool gap = false;
        for (const char c : name) {
            if (!isLetterOrDigit(c)) {
                gap = true;
                continue;
            }
            // The _ waits for the next kept character, so "-my--font-" becomes "my_font".
            if (gap && !identifier.empty())
                identifier += '_';
            identifier += c;
            gap = false;
        }
        break;
    }
    }
    if (identifier.empty())
        return std::string(rules.emptyName);
    if (isDigit(identifier.front()))
        identifier.insert(0, rules.digitPrefix);
    // Tested after the prefix is added, so that the name checked is the one that would be written.
    if (isReserved(identifier, rules))
        identifier += rules.reservedSuffix;
    return identifier;
}

} // namespace identifiers
