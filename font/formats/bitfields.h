#pragma once

namespace font {

// The bits a field needs that holds every value from 0 to largest, as the
// packed formats (u8g2, LVGL's binary font) size their fields: at least 1.
inline int unsignedBits(int largest)
{
    int bits = 1;
    while ((1 << bits) <= largest)
        ++bits;
    return bits;
}

// The same for a field of two's complement from lowest to highest.
inline int signedBits(int lowest, int highest)
{
    int bits = 1;
    while (lowest < -(1 << (bits - 1)) || highest > (1 << (bits - 1)) - 1)
        ++bits;
    return bits;
}

} // namespace font
