#pragma once

#include "patterneditor/code/customset.h"

#include <array>
#include <cstdint>

namespace lcdpreview {

// The character generator ROMs of the HD44780U: A00, the Japanese standard
// one with katakana, and A02, the European one with Latin-1 letters, Greek
// and Cyrillic.
enum class CharacterRom { A00, A02 };

// Eight rows of one character, top row first, in the CGRAM row format that
// the custom characters use: bit 4 is the leftmost column, bit 0 the
// rightmost.
using CharacterPattern = std::array<std::uint8_t, patterneditor::CellRows>;

// The controller's codes 0 to 15 are CGRAM: 0 to 7 are the eight custom
// characters and 8 to 15 the same eight again. Codes 16 to 255 are the ROM's.
constexpr int CgramCodes = 16;
constexpr int FirstRomCode = CgramCodes;
constexpr int CodeCount = 256;

constexpr bool isCustomCode(int code)
{
    return code >= 0 && code < CgramCodes;
}
// The slot (0 to 7) a CGRAM code shows.
constexpr int slotOfCode(int code)
{
    return code % patterneditor::SlotCount;
}

// The ROM's pattern for code 16 to 255; a code the ROM leaves empty is blank.
const CharacterPattern &romPattern(CharacterRom rom, int code);

// What code 0 to 255 shows: a custom character of the set, or the ROM's.
CharacterPattern characterPattern(int code, CharacterRom rom, const patterneditor::CustomSet &set);

// "A00", "A02": as the data sheet names them.
const char *romName(CharacterRom rom);

} // namespace lcdpreview
