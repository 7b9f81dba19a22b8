#pragma once

#include "charset/set/characterset.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace charset {

// Why a text of the user's own set was refused, and on which line (from 1).
struct OwnSetError
{
    enum class Kind {
        NotUtf8,
        NoCharacter, // text: the code, nothing after it
        NoDigits, // text: the "0x" with nothing after it
        NotACode, // text: the word that begins with a digit and is no code
        CodeOutOfRange, // code: the code the line gives (0 past any int); text: as written
        MoreThanOneCharacter, // text: the characters of the line
        ControlCharacter,
        PastLastCode, // the line would set a code past 191
        SetTwice, // code: the code the character already stands for
    };
    Kind kind;
    int line;
    int code = 0;
    char32_t character = 0;
    std::u32string text = {};
};

// A line that sets a code to an ASCII character: the set keeps it, but text
// never reaches the code, since the character has a code of its own.
struct UnreachableCode
{
    int line;
    int code;
    char32_t character;
};

struct OwnSetRead
{
    std::optional<CharacterSet> set;
    OwnSetError error {OwnSetError::Kind::NotUtf8, 0};
    // Of a set read, the lines whose codes can never be reached.
    std::vector<UnreachableCode> unreachable = {};
};

// The user's own set as a UTF-8 text: a line a code from 128 on, each one
// character; "0x84 ä" (or "132 ä", with a blank or a tab after the code)
// sets code 132 and the lines after it the codes after it. An empty line
// leaves its code to Latin-1.
OwnSetRead readOwnSet(std::string_view text);
// The text of a set that readOwnSet reads back: a line "0x84 ä" for every
// code the user set.
std::string writeOwnSet(const CharacterSet &set);

} // namespace charset
