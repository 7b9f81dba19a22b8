#pragma once

#include "charset/set/characterset.h"
#include "display/displaymodel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace charset {

// After the clear and font select command the blank before the font number
// has taken the first cell, so text begins in the second.
constexpr int TextFirstCell = 1;
constexpr int ScreenCells = display::DisplayModel::CellCount; // 80
constexpr int CellsPerLine = display::DisplayModel::CellsPerLine; // 20

// Why text cannot go to the display as it is.
struct TextRefusal
{
    enum class Kind {
        NoCode, // character, position: the set has no code for it
        PastLastCell, // cells: more than the screen's 80, without wrapping
    };
    Kind kind;
    char32_t character = 0;
    int position = 0; // of the character in the text, from 1
    int cells = 0; // the text takes, with the blank before it
};

// A line of the text that runs past the last cell of its line on the
// screen: the rest goes on in the next line of the screen.
struct WrappedLine
{
    int line = 0; // of the text, from 1
    // From the first cell of the screen line it begins in: the first line's
    // include the blank that the first cell holds.
    int cells = 0;
};

struct DisplayText
{
    std::vector<std::uint8_t> codes; // from the second cell on
    int cells = TextFirstCell; // the cells taken, the first included
    // Every character the set has no code for, in the order of the text:
    // each took a blank in the codes.
    std::vector<TextRefusal> withoutCode;
    std::vector<WrappedLine> wrappedLines;
    // The first character without a code, else text past the last cell that
    // was not to wrap.
    std::optional<TextRefusal> refusal;

    explicit operator bool() const { return !refusal; }
};

// The codes that show text on the display, in a set: a line break (LF, or
// CR LF) fills the rest of its line with blanks, so that the next line starts
// in its first cell; one that comes where a full line has just ended adds
// nothing. A character without a code takes a blank, and refuses the text.
// Text past the 80th cell is refused unless it may wrap, when it starts again
// in the first cell over what is there, as the display does.
DisplayText displayText(std::u32string_view text, const CharacterSet &set, bool wrap);

// What each of the 80 cells shows after the blank and the codes: a code, or
// -1 for a cell that nothing was drawn in.
using ScreenCodes = std::array<int, ScreenCells>;
ScreenCodes screenCodes(const std::vector<std::uint8_t> &codes);

} // namespace charset
