#pragma once

namespace font {

// What a digit is worth, 0 to 15 for a hexadecimal one in either case, and
// past every base (NotADigit) for any other character: a digit is good where
// it is below its base.
inline constexpr int NotADigit = 99;

constexpr int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return NotADigit;
}

} // namespace font
