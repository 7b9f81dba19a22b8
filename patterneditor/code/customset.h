#pragma once

#include "patterneditor/code/cellgrid.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace patterneditor {

// The eight custom characters an HD44780 holds, CGRAM codes 0 to 7, each
// with the name its code line gives it.
constexpr int SlotCount = 8;

struct CustomCharacter
{
    std::string name = "Char0";
    CellGrid grid;

    bool operator==(const CustomCharacter &) const = default;
};

using CustomSet = std::array<CustomCharacter, SlotCount>;

// A set as it starts: slot N named CharN, every dot unlit.
CustomSet emptySet();

// The character with its dots turned over: lit ones unlit and unlit ones
// lit; a greyed cell stays greyed.
CellGrid inverted(const CellGrid &grid);
// The character as in a mirror: column 0 becomes column 4.
CellGrid mirrored(const CellGrid &grid);

// A set's file: its eight code lines, slot 0 first, each ending in a line
// feed; what users already copy, one character a line.
//
//   Char0 data $0,$A,$1F,$1F,$E,$4,$0,$0
//   Char1 data $0,$0,$0,$0,$0,$0,$0,$1F
//   ...
std::string writeSetFile(const CustomSet &set);

// Why a file is no set, and the line it is about (1 for the first; for
// TooFewLines the line after the last).
struct SetFileProblem
{
    enum class Kind {
        NotACodeLine, // no " data " followed by eight rows, "$" and hex each
        RowOutOfRange, // a row past 31 ($1F)
        TooFewLines,
        TooManyLines,
        NotText, // a NUL byte, or bytes that are no UTF-8
    };
    Kind kind = Kind::NotACodeLine;
    int line = 0;
};

// A set from its file: eight code lines, the name of each the text before
// its last " data " (blanks and all, as the code line gives it), its rows the
// eight "$" hex numbers after it, as the code line writes them. CR LF line ends and a last line without one are
// taken, and empty lines after the eighth are passed over.
std::variant<CustomSet, SetFileProblem> readSetFile(std::string_view text);

} // namespace patterneditor
