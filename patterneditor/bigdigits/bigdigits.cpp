/*
 * Keeps the digit designs as tables and turns them into slot patterns, cell codes and Arduino
 * source. A design joins its pieces, one a slot, with a list of codes for each character, in the
 * order of Characters. designs builds the tables once and the rest only reads them: cellsOf looks
 * a character up, withDesign writes the pieces into a copy of a set, and arduinoSketch prints a
 * set and a table as code. Changing Characters therefore means changing each table in the same
 * order.
 */
#include "patterneditor/bigdigits/bigdigits.h"

#include "patterneditor/code/setforms.h"

#include <sstream>

namespace bigdigits {

namespace {

// Short names keep the tables below readable as pictures. Both values lie outside 0 to 7, so
// neither can be mistaken for a slot.
constexpr int _ = Blank;
constexpr int F = FullBlock;

// Thin strokes, for two cells a digit: bars two dots high, strokes two dots
// wide on the outer side of each cell, the corners rounded.
//
//   ┌  .####   ┐  ####.   └  ##...   ┘  ...##
//      #####      #####      ##...      ...##
//      ##...      ...##      ...        ...
//      ##...      ...##      #####      #####
//                            .####      ####.
const Piece ThinTop {"Top", {0x1F, 0x1F, 0, 0, 0, 0, 0, 0}};
const Piece ThinBottom {"Bottom", {0, 0, 0, 0, 0, 0, 0x1F, 0x1F}};
const Piece ThinTopLeft {"TopLeft", {0x0F, 0x1F, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18}};
const Piece ThinBottomLeft {"BottomLeft", {0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x1F, 0x0F}};
// A cell shows one character at a time, so an upper cell that has both the top and the middle bar
// needs a piece of its own. This one is the upper left of 5, 6, 8 and 9; ThinRight is the upper
// right of 2, 3, 8 and 9.
const Piece ThinLeft {"Left", {0x1F, 0x1F, 0x18, 0x18, 0x18, 0x18, 0x1F, 0x1F}};
const Piece ThinTopRight {"TopRight", {0x1E, 0x1F, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03}};
const Piece ThinBottomRight {"BottomRight", {0x03, 0x03, 0x03, 0x03, 0x03, 0x03, 0x1F, 0x1E}};
const Piece ThinRight {"Right", {0x1F, 0x1F, 0x03, 0x03, 0x03, 0x03, 0x1F, 0x1F}};

// Block strokes, for three cells a digit: the outer columns are whole
// cells, full blocks or these with a rounded corner; the middle one holds
// bars three dots high.
const Piece BlockTop {"Top", {0x1F, 0x1F, 0x1F, 0, 0, 0, 0, 0}};
const Piece BlockBottom {"Bottom", {0, 0, 0, 0, 0, 0x1F, 0x1F, 0x1F}};
// Rows 3 and 4 stay dark, which keeps the top bar and the middle bar apart within one cell.
const Piece BlockBoth {"TopBottom", {0x1F, 0x1F, 0x1F, 0, 0, 0x1F, 0x1F, 0x1F}};
// The corner loses two dots, then one: 0x07 is ..###, 0x0F is .#### and 0x1F is the whole row. The
// bottom corners use the same steps in reverse.
const Piece RoundTopLeft {"RoundTopLeft", {0x07, 0x0F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}};
const Piece RoundTopRight {"RoundTopRight", {0x1C, 0x1E, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F}};
const Piece RoundBottomLeft {"RoundBottomLeft", {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x0F, 0x07}};
const Piece RoundBottomRight {"RoundBottomRight",
                              {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1E, 0x1C}};
// 0x0E is .###., a square in the middle of the cell's width; the tables put it in the middle of
// three columns.
const Piece Point {"Point", {0, 0, 0, 0, 0, 0x0E, 0x0E, 0x0E}};

// Each block has its own enum, whose values are the positions in the piece list beside it and so
// the slot numbers. The two must keep the same order. The same letters may mean another slot in
// the next block: BR is 6 in the first design and 3 in the five-slot one.
std::vector<Design> makeDesigns()
{
    std::vector<Design> all;
    {
        // The middle bar is the bottom of the upper cells; 2, 3, 5 and 6
        // have half of it, as their strokes bend.
        enum { T, B, TL, BL, L, TR, BR, R };
        // Two codes for the upper row, then two for the lower. The 2 is {T, R, BL, B}, or 0, 7
        // over 3, 1: top bar, right stroke with both bars, then the lower left corner and the
        // bottom bar.
        all.push_back({"2 × 2, 8 slots", 2, 2,
                       {ThinTop, ThinBottom, ThinTopLeft, ThinBottomLeft, ThinLeft, ThinTopRight,
                        ThinBottomRight, ThinRight},
                       {
                           {TL, TR, BL, BR}, // 0
                           {_, TR, _, BR},   // 1
                           {T, R, BL, B},    // 2
                           {T, R, B, BR},    // 3
                           {BL, BR, _, BR},  // 4
                           {L, T, B, BR},    // 5
                           {L, T, BL, BR},   // 6
                           {T, TR, _, BR},   // 7
                           {L, R, BL, BR},   // 8
                           {L, R, B, BR},    // 9
                           {B, B, _, _},     // -
                           {_, _, B, _},     // .
                           {B, _, B, _},     // :
                           {_, _, _, _},
                       }});
    }
    {
        enum { T, B, TB, RTL, RTR, RBL, RBR, P };
        // TB in place of T is what adds the middle bar: 0 is 3, 0, 4 over 5, 1, 6, and 8 is 3, 2,
        // 4 over the same lower row.
        all.push_back({"3 × 2, 8 slots", 3, 2,
                       {BlockTop, BlockBottom, BlockBoth, RoundTopLeft, RoundTopRight,
                        RoundBottomLeft, RoundBottomRight, Point},
                       {
                           {RTL, T, RTR, RBL, B, RBR}, // 0
                           {T, RTR, _, B, F, B},       // 1
                           {TB, TB, RTR, F, B, B},     // 2
                           {TB, TB, RTR, B, B, RBR},   // 3
                           {F, B, F, _, _, F},         // 4
                           {RTL, TB, TB, B, B, RBR},   // 5
                           {RTL, TB, TB, RBL, B, RBR}, // 6
                           {T, T, RTR, _, _, F},       // 7
                           {RTL, TB, RTR, RBL, B, RBR}, // 8
                           {RTL, TB, RTR, B, B, RBR},  // 9
                           {B, B, B, _, _, _},         // -
                           {_, _, _, _, P, _},         // .
                           {_, P, _, _, P, _},         // :
                           {_, _, _, _, _, _},
                       }});
    }
    {
        // The left strokes are full blocks, the right ones thin.
        enum { T, B, TR, BR, R };
        // Five pieces leave slots 5 to 7 to the set's own characters. As a full block has no room
        // for a bar, 0 and 8 differ only in the upper right cell, TR against R.
        all.push_back({"2 × 2, 5 slots", 2, 2,
                       {ThinTop, ThinBottom, ThinTopRight, ThinBottomRight, ThinRight},
                       {
                           {F, TR, F, BR}, // 0
                           {_, TR, _, BR}, // 1
                           {T, R, F, B},   // 2
                           {T, R, B, BR},  // 3
                           {F, BR, _, BR}, // 4
                           {F, T, B, BR},  // 5
                           {F, T, F, BR},  // 6
                           {T, TR, _, BR}, // 7
                           {F, R, F, BR},  // 8
                           {F, R, B, BR},  // 9
                           {B, B, _, _},   // -
                           {_, _, B, _},   // .
                           {B, _, B, _},   // :
                           {_, _, _, _},
                       }});
    }
    {
        // Each row of the three-by-two digits split in two: the middle bar
        // is the bottom of the second row.
        enum { T, B, RTL, RTR, RBL, RBR, P };
        // Twelve codes a character, three for each of four rows. The top and middle bars fall in
        // different cells here, so no piece with both is needed and slot 7 stays free.
        all.push_back({"3 × 4, 7 slots (20 × 4)", 3, 4,
                       {BlockTop, BlockBottom, RoundTopLeft, RoundTopRight, RoundBottomLeft,
                        RoundBottomRight, Point},
                       {
                           {RTL, T, RTR, F, _, F, F, _, F, RBL, B, RBR},       // 0
                           {T, RTR, _, _, F, _, _, F, _, B, F, B},             // 1
                           {T, T, RTR, B, B, F, F, _, _, RBL, B, B},           // 2
                           {T, T, RTR, B, B, F, _, _, F, B, B, RBR},           // 3
                           {F, _, F, RBL, B, F, _, _, F, _, _, F},             // 4
                           {RTL, T, T, RBL, B, RTR, _, _, F, B, B, RBR},       // 5
                           {RTL, T, T, F, B, RTR, F, _, F, RBL, B, RBR},       // 6
                           {T, T, RTR, _, _, F, _, _, F, _, _, F},             // 7
                           {RTL, T, RTR, RBL, B, RBR, RTL, _, RTR, RBL, B, RBR}, // 8
                           {RTL, T, RTR, RBL, B, F, _, _, F, B, B, RBR},       // 9
                           {_, _, _, B, B, B, _, _, _, _, _, _},               // -
                           {_, _, _, _, _, _, _, _, _, _, P, _},               // .
                           {_, _, _, _, P, _, _, _, _, _, P, _},               // :
                           {_, _, _, _, _, _, _, _, _, _, _, _},
                       }});
    }
    return all;
}

} // namespace

const std::vector<int> *Design::cellsOf(char32_t character) const
{
    // The position in Characters is also the index in cells: '-' is 10 and ':' is 12. The second
    // bound ends the search early for a design with fewer entries. The pointer leads into this
    // design and is good only while its cells stay unchanged.
    for (std::size_t i = 0; i < Characters.size() && i < cells.size(); ++i)
        if (char32_t(Characters[i]) == character)
            return &cells[i];
    return nullptr;
}

const std::vector<Design> &designs()
{
    // Built on the first call and kept until the program ends, so callers may hold references to a
    // design.
    static const std::vector<Design> all = makeDesigns();
    return all;
}

patterneditor::CustomSet withDesign(const patterneditor::CustomSet &set, const Design &design)
{
    patterneditor::CustomSet result = set;
    // The shorter of the two lists sets the end: a design of five pieces stops after slot 4, and
    // the slots behind it keep name and grid.
    for (std::size_t slot = 0; slot < design.pieces.size() && slot < result.size(); ++slot) {
        result[slot].name = design.pieces[slot].name;
        result[slot].grid = {};
        for (int row = 0; row < patterneditor::CellRows; ++row)
            result[slot].grid.setRowByte(row, design.pieces[slot].rows[std::size_t(row)]);
    }
    return result;
}

// The slots are printed from set, not from design.pieces, so the digits come out right only if the
// set already holds the pieces, as withDesign leaves it. The design needs an entry for each of
// Characters with columns x rows codes, since the loops below index without a check.
std::string arduinoSketch(const patterneditor::CustomSet &set, const Design &design)
{
    std::ostringstream text;
    text << patterneditor::makeSetForm(patterneditor::SetForm::Arduino, set) << "\n";
    const std::size_t size = std::size_t(design.columns * design.rows);
    // Characters goes into a string literal unescaped, so it can't take a quote or a backslash as
    // it is. For the 3 x 4 design the array becomes bigCells[14][12].
    text << "// Big digits " << design.columns << " x " << design.rows
         << " cells: for 0-9, '-', '.', ':' and ' ', the code in each cell, row by row\n"
            "// (0-7 a custom character, 32 blank, 255 the full block).\n"
            "const uint8_t bigColumns = "
         << design.columns << ";\nconst uint8_t bigRows = " << design.rows
         << ";\nconst char bigCharacters[] = \"" << Characters << "\";\nconst uint8_t bigCells["
         << Characters.size() << "][" << size << "] = {\n";
    // Entry i must belong to character i, because printBigCharacter uses the index it finds in
    // bigCharacters for bigCells too.
    for (std::size_t i = 0; i < Characters.size(); ++i) {
        text << "    {";
        for (std::size_t cell = 0; cell < size; ++cell)
            text << (cell > 0 ? ", " : "") << design.cells[i][cell];
        text << "}, // '" << Characters[i] << "'\n";
    }
    // A character not in the list prints nothing and leaves the column as it was. The number's
    // digits are gathered lowest first and printed backwards: -120 collects 0, 2, 1 and prints -,
    // 1, 2, 0. Subtracting from 0UL gives the magnitude of the lowest long too, which has no
    // positive counterpart, and the do loop makes 0 print one digit.
    text << "};\n\n"
            "// One big character from the column; the column after it.\n"
            "uint8_t printBigCharacter(LiquidCrystal &display, char c, uint8_t column)\n{\n"
            "    uint8_t index = 0;\n"
            "    while (bigCharacters[index] != '\\0' && bigCharacters[index] != c)\n"
            "        index++;\n"
            "    if (bigCharacters[index] == '\\0')\n"
            "        return column;\n"
            "    for (uint8_t row = 0; row < bigRows; row++) {\n"
            "        display.setCursor(column, row);\n"
            "        for (uint8_t x = 0; x < bigColumns; x++)\n"
            "            display.write(bigCells[index][row * bigColumns + x]);\n"
            "    }\n"
            "    return column + bigColumns;\n}\n\n"
            "// The value in big digits from the column rightwards, a minus sign first\n"
            "// where it is negative, on the top lines; the column after it.\n"
            "uint8_t printBigNumber(LiquidCrystal &display, long value, uint8_t column)\n{\n"
            "    char digits[12];\n"
            "    uint8_t count = 0;\n"
            "    unsigned long rest = value < 0 ? 0UL - (unsigned long)value : (unsigned long)value;\n"
            "    do {\n"
            "        digits[count++] = char('0' + rest % 10);\n"
            "        rest /= 10;\n"
            "    } while (rest > 0);\n"
            "    if (value < 0)\n"
            "        column = printBigCharacter(display, '-', column);\n"
            "    while (count > 0)\n"
            "        column = printBigCharacter(display, digits[--count], column);\n"
            "    return column;\n}\n";
    return text.str();
}

} // namespace bigdigits
