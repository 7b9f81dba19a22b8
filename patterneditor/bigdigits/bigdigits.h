#pragma once

#include "patterneditor/code/customset.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bigdigits {

// The ROM's codes a design uses beside the slots: the blank and the full
// block, the same in A00 and A02.
constexpr int Blank = 0x20;
constexpr int FullBlock = 0xFF;

// What a design draws: the ten digits, the minus sign, the point, the colon
// and the blank.
constexpr std::string_view Characters = "0123456789-.: ";

// One piece of a design, for a slot: its name and rows, top row first.
struct Piece
{
    std::string name;
    std::array<std::uint8_t, patterneditor::CellRows> rows {};
};

// Digits columns x rows cells large. Each character of Characters is
// columns x rows codes, row by row: 0 to 7 a slot, Blank or FullBlock.
struct Design
{
    std::string name;
    int columns = 2;
    int rows = 2;
    // Slot N holds pieces[N]; slots after the last piece are not used.
    std::vector<Piece> pieces;
    std::vector<std::vector<int>> cells; // one entry a character of Characters

    // The codes of a character, or none where the design lacks it.
    const std::vector<int> *cellsOf(char32_t character) const;
};

// The designs to start from: 2 x 2 in 8 slots, 3 x 2 in 8 slots, 2 x 2 in 5
// slots and 3 x 4 for four-line displays.
const std::vector<Design> &designs();

// The set with the design's pieces in its first slots; the other slots keep
// their characters.
patterneditor::CustomSet withDesign(const patterneditor::CustomSet &set, const Design &design);

// The set in setforms' Arduino form, the digit map as arrays, and
// printBigNumber(lcd, value, column) for LiquidCrystal, which prints an
// integer (a minus sign first where it is negative) from the column given
// rightwards, on the design's rows from the top line, and returns the column
// after it.
std::string arduinoSketch(const patterneditor::CustomSet &set, const Design &design);

} // namespace bigdigits
