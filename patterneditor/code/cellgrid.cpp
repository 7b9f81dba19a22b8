/*
 * Converts between cells stored row by row and one byte a row, with the leftmost column in the
 * highest of five bits.
 */
#include "patterneditor/code/cellgrid.h"

#include <cassert>

namespace patterneditor {

CellState CellGrid::state(int cell) const
{
    // The asserts vanish under NDEBUG, so callers must keep to the range themselves.
    assert(isCellIndex(cell));
    return m_cells[static_cast<std::size_t>(cell)];
}

void CellGrid::setState(int cell, CellState state)
{
    assert(isCellIndex(cell));
    m_cells[static_cast<std::size_t>(cell)] = state;
}

std::uint8_t CellGrid::rowByte(int row) const
{
    assert(row >= 0 && row < CellRows);
    unsigned byte = 0;
    for (int column = 0; column < CellColumns; ++column) {
        // Columns 0 and 1 give 0x10 and 0x08, so ##... is 0x18.
        if (state(row * CellColumns + column) == CellState::Checked)
            byte |= 1u << (CellColumns - 1 - column);
    }
    return static_cast<std::uint8_t>(byte);
}

void CellGrid::setRowByte(int row, std::uint8_t byte)
{
    assert(row >= 0 && row < CellRows);
    for (int column = 0; column < CellColumns; ++column) {
        const bool lit = byte & (1u << (CellColumns - 1 - column));
        // A greyed cell doesn't survive rowByte and back: it returns unchecked.
        setState(row * CellColumns + column, lit ? CellState::Checked : CellState::Unchecked);
    }
}

} // namespace patterneditor
