#pragma once

#include "charset/set/characterset.h"

#include <optional>
#include <string>
#include <string_view>

namespace charset {

// Why a text of the user's own set was refused, and on which line (from 1).
struct OwnSetError
{
    enum class Kind {
        NotUtf8,
        MoreThanOneCharacter,
        ControlCharacter,
        CodeOutOfRange, // code: the code the line gives
        PastLastCode, // the line would set a code past 191
        SetTwice, // code: the code the character already stands for
    };
    Kind kind;
    int line;
    int code = 0;
    char32_t character = 0;
};

struct OwnSetRead
{
    std::optional<CharacterSet> set;
    OwnSetError error {OwnSetError::Kind::NotUtf8, 0};
};

// The user's own set as a UTF-8 text: a line a code from 128 on, each one
// character; "0x84 ä" (or "132 ä") sets code 132 and the lines after it the
// codes after it. An empty line leaves its code to Latin-1.
OwnSetRead readOwnSet(std::string_view text);
// The text of a set that readOwnSet reads back: a line "0x84 ä" for every
// code the user set.
std::string writeOwnSet(const CharacterSet &set);

} // namespace charset
