#pragma once

#include "patterneditor/bigdigits/bigdigits.h"
#include "patterneditor/lcdpreview/model/characterrom.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lcdpreview {

// A character module's size in characters, as the modules are sold.
struct DisplaySize
{
    int columns = 16;
    int lines = 2;

    bool operator==(const DisplaySize &) const = default;
};

constexpr std::array<DisplaySize, 9> DisplaySizes = {{
    {8, 1},
    {8, 2},
    {16, 1},
    {16, 2},
    {16, 4},
    {20, 2},
    {20, 4},
    {24, 2},
    {40, 2},
}};
constexpr DisplaySize DefaultDisplaySize {16, 2};

// One cell of the typed text: the code the controller is sent, or none where
// the ROM has no such character (the cell stays blank).
struct TextCell
{
    static constexpr int NoCode = -1;
    int code = NoCode;
    // The character typed, for a cell without a code.
    char32_t character = 0;

    bool operator==(const TextCell &) const = default;
};

// The text as the display is sent it, line by line, and what it had that
// the ROM lacks, each character once, in the order typed.
struct LaidOutText
{
    std::vector<std::vector<TextCell>> lines;
    std::vector<char32_t> missing;
    // What big text had that the big digits' design lacks.
    std::vector<char32_t> missingBig;
};

// The codes of a character in the ROM: one, two for a voiced full-width
// katakana (its kana and the voicing mark after it, as the half-width forms
// write it), none where the ROM lacks it. Codes 32 to 125 are ASCII in both
// ROMs, except that A00 has the yen sign at 0x5C where ASCII has the
// backslash; A00 has → and ← at 0x7E and 0x7F, katakana (half-width and
// full-width alike) at 0xA1 to 0xDF and Greek letters, ä, ö, ü, ñ and a few
// signs above; A02 has the Latin-1 letters and signs at their Latin-1 codes
// and arrows at 0x10 to 0x1F.
std::vector<int> romCodes(char32_t character, CharacterRom rom);

// The typed text in the ROM's codes: \0 to \7 are the custom characters,
// \xNN (two hexadecimal digits) any code, \n or a line break begins the next
// line, and \\ is a backslash; any other backslash stands for itself. \b
// starts big text, which \n or the end ends: each character the design's
// cells, on as many lines as the design has rows, the lines after it
// following them; a character the design lacks leaves its cells blank.
LaidOutText layOutText(std::u32string_view typed, CharacterRom rom,
                       const bigdigits::Design *big = nullptr);

} // namespace lcdpreview
