#pragma once

#include <cstddef>
#include <string_view>

namespace font {

// Helpers of the readers that take a C source file whole (Adafruit GFX and
// u8g2 fonts); the C array reader streams and has its own.

// A letter, a digit or an underscore.
bool isCNameChar(char c);
// 0 to 15 for a hexadecimal digit; -1 for anything else.
int hexDigitValue(char c);

// Passes over blanks, line ends, comments and preprocessor lines with their
// continuations, from at on, counting the lines; stops at anything else, which
// is then no longer at the start of its line.
void skipBlanksAndComments(std::string_view text, std::size_t &at, long long &line,
                           bool &lineStart);

} // namespace font
