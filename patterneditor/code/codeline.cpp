/*
 * Appends a character's name and its eight rows to one string, leaving the name unchecked.
 */
#include "patterneditor/code/codeline.h"

namespace patterneditor {

namespace {

void appendHex(std::string &line, unsigned value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    // 10 gives A and 31 gives 1F; a value past 255 would index beyond digits.
    if (value >= 16)
        line += digits[value / 16];
    line += digits[value % 16];
}

} // namespace

std::string MakeCodeLine(const std::string &name, const CellGrid &grid)
{
    std::string line = name;
    line += " data ";
    for (int row = 0; row < CellRows; ++row) {
        if (row > 0)
            line += ',';
        line += '$';
        appendHex(line, grid.rowByte(row));
    }
    return line;
}

} // namespace patterneditor
