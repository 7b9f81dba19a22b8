#pragma once

#include <cstddef>
#include <string_view>

namespace font {

// Helpers of the readers of C source: the Adafruit GFX and u8g2 readers
// take the file whole and pass over its blanks and comments here; the C
// array reader streams, with its own scanner, and shares the digits.

// A letter, a digit or an underscore. Inline: asked of every character.
constexpr bool isCNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// 0 to 15 for a hexadecimal digit; -1 for anything else.
constexpr int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Passes over blanks, line ends, comments and preprocessor lines with their
// continuations, from at on, counting the lines; stops at anything else, which
// is then no longer at the start of its line.
void skipBlanksAndComments(std::string_view text, std::size_t &at, long long &line,
                           bool &lineStart);

} // namespace font
