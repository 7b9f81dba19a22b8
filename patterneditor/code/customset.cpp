/*
 * Turns a set of eight characters into file text and back, and makes inverted or mirrored copies
 * of a grid. Reading splits the text into lines, checks each for encoding, its last " data " and
 * its rows, and stops at the first problem, so the caller gets a whole set or one problem with its
 * line. A short file is reported only after the lines it has were read, so a bad line comes first.
 */
#include "patterneditor/code/customset.h"

#include "patterneditor/code/codeforms.h"
#include "patterneditor/code/codeline.h"

#include <cctype>
#include <vector>

namespace patterneditor {

namespace {

// The lead byte gives a character's length, and each byte after it must have 10 as its top bits.
// Empty text passes.
bool isUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        if (lead == 0)
            return false;
        // Length 0 marks a byte that cannot start a character. Since F0 to F4 are taken here, a
        // lead above EF in the next branch can only be F5 to FF.
        if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else if (lead >= 0xE0)
            length = lead <= 0xEF ? 3 : 0;
        else if (lead >= 0xC2)
            length = 2;
        else if (lead >= 0x80)
            length = 0;
        // Checked before the loop, so that a character cut off at the end is not read past the
        // text.
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

// The eight rows of a code line's end, "$0,$A,$1F,…": each "$" and one or two
// hex digits, in any case, blanks around the commas passed over.
enum class Rows { Read, Malformed, OutOfRange };
// A range problem is remembered while the shape is still being checked: $20 among seven rows is
// Malformed, among eight OutOfRange. The rows count only after Read.
Rows readRows(std::string_view text, RowBytes &rows)
{
    std::size_t row = 0;
    std::size_t at = 0;
    bool outOfRange = false;
    const auto skipBlanks = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
    };
    for (;;) {
        skipBlanks();
        // Stops a ninth number before it is written past the end of rows, and refuses a comma with
        // nothing after it.
        if (row == rows.size() || at >= text.size() || text[at] != '$')
            return Rows::Malformed;
        ++at;
        unsigned value = 0;
        std::size_t digits = 0;
        while (at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at]))) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
            value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'a' + 10);
            ++digits;
            ++at;
        }
        // A long run of digits may have wrapped value, but is refused here by its length, before
        // value is used.
        if (digits == 0 || digits > 2)
            return Rows::Malformed;
        outOfRange = outOfRange || value > 31;
        rows[row++] = static_cast<std::uint8_t>(value);
        skipBlanks();
        if (at == text.size())
            break;
        if (text[at] != ',')
            return Rows::Malformed;
        ++at;
    }
    if (row != rows.size())
        return Rows::Malformed;
    return outOfRange ? Rows::OutOfRange : Rows::Read;
}

} // namespace

CustomSet emptySet()
{
    CustomSet set;
    for (int slot = 0; slot < SlotCount; ++slot)
        set[static_cast<std::size_t>(slot)].name = "Char" + std::to_string(slot);
    return set;
}

CellGrid inverted(const CellGrid &grid)
{
    // Starting from a copy keeps the cells that neither branch touches.
    CellGrid turned = grid;
    for (int cell = 0; cell < CellCount; ++cell) {
        if (grid.state(cell) == CellState::Checked)
            turned.setState(cell, CellState::Unchecked);
        else if (grid.state(cell) == CellState::Unchecked)
            turned.setState(cell, CellState::Checked);
    }
    return turned;
}

CellGrid mirrored(const CellGrid &grid)
{
    CellGrid turned;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int row = cell / CellColumns;
        const int column = cell % CellColumns;
        // With five columns, cell 6 (row 1, column 1) goes to cell 8 (row 1, column 3).
        turned.setState(row * CellColumns + (CellColumns - 1 - column), grid.state(cell));
    }
    return turned;
}

std::string writeSetFile(const CustomSet &set)
{
    std::string file;
    for (const CustomCharacter &character : set)
        file += MakeCodeLine(character.name, character.grid) + '\n';
    return file;
}

std::variant<CustomSet, SetFileProblem> readSetFile(std::string_view text)
{
    using Kind = SetFileProblem::Kind;
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    // Only empty lines at the very end go: an empty ninth line before a filled tenth stays and is
    // reported as TooManyLines.
    while (lines.size() > SlotCount && lines.back().empty())
        lines.pop_back();
    CustomSet set = emptySet();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (i >= SlotCount)
            return SetFileProblem {Kind::TooManyLines, number};
        if (!isUtf8(lines[i]))
            return SetFileProblem {Kind::NotText, number};
        // The last match lets a name hold the word itself: "a data b data $0,…" is named "a data
        // b". The 6 below is the length of " data ".
        const std::size_t data = lines[i].rfind(" data ");
        if (data == std::string_view::npos)
            return SetFileProblem {Kind::NotACodeLine, number};
        RowBytes bytes {};
        switch (readRows(lines[i].substr(data + 6), bytes)) {
        case Rows::Read:
            break;
        case Rows::Malformed:
            return SetFileProblem {Kind::NotACodeLine, number};
        case Rows::OutOfRange:
            return SetFileProblem {Kind::RowOutOfRange, number};
        }
        CustomCharacter &character = set[i];
        character.name = std::string(lines[i].substr(0, data));
        for (int row = 0; row < CellRows; ++row)
            character.grid.setRowByte(row, bytes[static_cast<std::size_t>(row)]);
    }
    if (lines.size() < SlotCount)
        return SetFileProblem {Kind::TooFewLines, static_cast<int>(lines.size()) + 1};
    return set;
}

} // namespace patterneditor
