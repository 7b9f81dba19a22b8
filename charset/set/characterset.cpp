/*
 * Translates between glyph codes and Unicode characters in both directions. Each factory fills one
 * table of 64 characters for the codes from 128 on, in which zero marks a code without a
 * character; character() indexes that table and code() searches it. ASCII is answered before the
 * table is consulted. A user's own set also keeps the characters as they were given, apart from
 * the table completed with Latin-1.
 */
#include "charset/set/characterset.h"

#include <algorithm>

namespace charset {

namespace {

// Entry i belongs to code 128 + i: the first, U+00C7, is code 128 and the last, U+2510, is code
// 191.
constexpr SetCharacters Cp437Characters {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, //
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, //
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, //
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, //
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, //
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, //
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, //
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, //
};

// 129, 141, 143, 144 and 157 stand for nothing in Windows-1252 either.
constexpr std::array<char32_t, 32> Cp1252Controls {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0, //
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178, //
};

} // namespace

// The first 32 entries stay zero; code 160 goes to entry 32.
SetCharacters CharacterSet::latin1Characters()
{
    SetCharacters characters {};
    for (int code = 160; code <= LastCode; ++code)
        characters[static_cast<std::size_t>(code - FirstSetCode)] = static_cast<char32_t>(code);
    return characters;
}

CharacterSet::CharacterSet(Kind kind, const SetCharacters &characters, const SetCharacters &own)
    : m_kind(kind), m_characters(characters), m_own(own)
{ }

CharacterSet CharacterSet::cp437()
{
    return {Kind::Cp437, Cp437Characters, {}};
}

CharacterSet CharacterSet::cp1252()
{
    SetCharacters characters = latin1Characters();
    // Replaces only the entries of codes 128 to 159, which Latin-1 leaves empty.
    std::copy(Cp1252Controls.begin(), Cp1252Controls.end(), characters.begin());
    return {Kind::Cp1252, characters, {}};
}

// Lays the user's characters over Latin-1, then removes the duplicates this makes. With U+00A3 set
// on code 128, code 163 would still hold it from Latin-1; its entry is cleared, so the character
// leads to 128 alone.
CharacterSet CharacterSet::own(const SetCharacters &characters)
{
    SetCharacters all = latin1Characters();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (characters[i] != 0)
            all[i] = characters[i];
    }
    // A Latin-1 character the user put on another code stands for that code
    // alone.
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (characters[i] == 0 &&
            std::find(characters.begin(), characters.end(), all[i]) != characters.end())
            all[i] = 0;
    }
    // The unfilled table goes along too, as the completed one no longer tells what the user chose.
    return {Kind::Own, all, characters};
}

std::optional<char32_t> CharacterSet::character(int code) const
{
    if (code >= FirstCode && code <= LastAsciiCode)
        return static_cast<char32_t>(code);
    // Code 127 falls between the two ranges and is turned away here, before the index could become
    // negative.
    if (code < FirstSetCode || code > LastCode)
        return std::nullopt;
    const char32_t character = m_characters[static_cast<std::size_t>(code - FirstSetCode)];
    if (character == 0)
        return std::nullopt;
    return character;
}

std::array<char32_t, LastCode - FirstCode + 1> CharacterSet::codeCharacters() const
{
    std::array<char32_t, LastCode - FirstCode + 1> characters {};
    for (int code = FirstCode; code <= LastCode; ++code)
        characters[static_cast<std::size_t>(code - FirstCode)] = character(code).value_or(0);
    return characters;
}

std::optional<int> CharacterSet::code(char32_t character) const
{
    if (hasOwnCode(character))
        return static_cast<int>(character);
    // Zero marks empty entries, so a search for it would find one: in Latin-1 it would wrongly
    // answer 128.
    if (character == 0)
        return std::nullopt;
    const auto found = std::find(m_characters.begin(), m_characters.end(), character);
    if (found == m_characters.end())
        return std::nullopt;
    // The search runs upwards, so the lowest code wins if a character stands on several.
    return FirstSetCode + static_cast<int>(found - m_characters.begin());
}

} // namespace charset
