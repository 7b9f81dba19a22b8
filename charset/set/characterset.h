#pragma once

#include <array>
#include <optional>

namespace charset {

// Codes 32 to 126 are always ASCII and 127 is a glyph that stands for no
// character; a character set says what the 64 codes from 128 on stand for.
constexpr int FirstCode = 32;
constexpr int LastAsciiCode = 126;
constexpr int NoCharacterCode = 127;
constexpr int FirstSetCode = 128;
constexpr int LastCode = 191;
constexpr int SetCodeCount = LastCode - FirstSetCode + 1; // 64

// An ASCII character has its own code in every set, and text in it always
// takes that code: a code from 128 on that stands for it is out of reach.
constexpr bool hasOwnCode(char32_t character)
{
    return character >= FirstCode && character <= LastAsciiCode;
}

// The characters of codes 128 to 191, U+0000 for a code that stands for none.
using SetCharacters = std::array<char32_t, SetCodeCount>;

class CharacterSet
{
public:
    enum class Kind { Latin1, Cp437, Cp1252, Own };

    // Latin-1: 160 to 191 are U+00A0 to U+00BF, 128 to 159 stand for nothing.
    CharacterSet() = default;
    static CharacterSet latin1() { return {}; }
    // The IBM PC's code page 437: 128 to 191 from "Ç" to the box-drawing "┐".
    static CharacterSet cp437();
    // Windows-1252: 128 to 159 as Windows has them ("€", "„" ...), the rest
    // as Latin-1.
    static CharacterSet cp1252();
    // The user's own: the characters they set, U+0000 for a code they leave
    // to Latin-1. The caller sees that a character is set once at most.
    static CharacterSet own(const SetCharacters &characters);

    Kind kind() const { return m_kind; }
    // The character a code 32 to 191 stands for; none for 127, a code the set
    // leaves without one and a code outside 32 to 191.
    std::optional<char32_t> character(int code) const;
    // The code that stands for a character, none where the set has none.
    std::optional<int> code(char32_t character) const;
    // What the user set in their own set; all U+0000 for the others.
    const SetCharacters &ownCharacters() const { return m_own; }

    bool operator==(const CharacterSet &other) const = default;

    // The character of every code from 32 to 191 in order, U+0000 for one
    // that stands for none: what a font's glyphs are named by elsewhere.
    std::array<char32_t, LastCode - FirstCode + 1> codeCharacters() const;

private:
    CharacterSet(Kind kind, const SetCharacters &characters, const SetCharacters &own);

    Kind m_kind = Kind::Latin1;
    SetCharacters m_characters = latin1Characters();
    SetCharacters m_own {};

    static SetCharacters latin1Characters();
};

} // namespace charset
