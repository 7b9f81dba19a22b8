#pragma once

#include <array>
#include <cstdint>

namespace patterneditor {

// One 5 x 8 character of an HD44780: cell index = row * 5 + column, row 0 at
// the top, column 0 at the left. Row 7 is the cursor line, on which the
// controller also draws its underline cursor; it is designed and encoded like
// any other row.
constexpr int CellColumns = 5;
constexpr int CellRows = 8;
constexpr int CellCount = CellColumns * CellRows;
constexpr int CursorLine = CellRows - 1;

constexpr bool isCellIndex(int cell)
{
    return cell >= 0 && cell < CellCount;
}

// The three values of a check box. Only Checked is a lit dot; a greyed cell
// encodes as unlit.
enum class CellState : std::uint8_t { Unchecked = 0, Checked = 1, Greyed = 2 };

// The 40 cells of one character, all unchecked at first.
class CellGrid
{
public:
    // cell 0 to 39.
    CellState state(int cell) const;
    void setState(int cell, CellState state);

    // Row r (0 to 7) in the CGRAM row format, 0 to 31: bit 4 is column 0 and
    // bit 0 is column 4; bits 5 to 7 stay clear.
    //
    //   column:  0 1 2 3 4
    //   row 0    . . . . .     0x00
    //   row 1    . # . # .     0x0A
    //   row 2    # # # # #     0x1F
    //   row 3    # . . . #     0x11
    //   row 4    . . # . .     0x04
    //   ...
    //   row 7    . . . . #     0x01   (cursor line)
    //   bit:     4 3 2 1 0
    std::uint8_t rowByte(int row) const;
    // The reverse: the five cells of the row checked or unchecked from bits 4
    // to 0; bits 5 to 7 are ignored.
    void setRowByte(int row, std::uint8_t byte);

    bool operator==(const CellGrid &) const = default;

private:
    std::array<CellState, CellCount> m_cells {};
};

} // namespace patterneditor
