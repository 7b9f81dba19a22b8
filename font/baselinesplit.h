#pragma once

#include "font/glyphtable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace font {

// One row of a glyph's dots, placed by its distance from the baseline: y = 0
// stands on the baseline, y = -1 hangs just below it. Bit c is column c of
// the cell; dots right of column 5 or left of column 0 are not in it, as they
// fit the cell under no split.
struct BaselineRow
{
    int y = 0;
    std::uint8_t columns = 0;
};

// The dots of one glyph as a reader found them, before they go into the cell.
struct BaselineGlyph
{
    int code = 0;
    std::vector<BaselineRow> rows;
};

// How the cell's 8 rows are shared out around the baseline: the top ascent
// rows stand on and above it (cell row 0 is y = ascent - 1), the others hang
// below.
struct BaselineSplit
{
    int ascent = GlyphRows - 1;
    // Chosen from the glyphs' dots, the font being taller than the cell.
    bool chosen = false;
    int shiftedBy = 0; // rows moved down from the split chosen, as the user asked
    int fontHeight = 0; // the font's rows, its ascent and descent
    long long lostDots = 0; // dots of codes 33 to 126 above or below the cell

    int descent() const { return GlyphRows - ascent; }
    int cellRow(int y) const { return ascent - 1 - y; }
};

// The split for a font of this ascent and descent. A font of at most 8 rows
// keeps its ascent, so that its top row is the cell's top row. A taller one
// gets the split that loses the fewest dots of the printable ASCII glyphs
// (codes 33 to 126), the larger ascent winning a tie; a split gives no more
// rows above the baseline than the font's ascent, nor below it than its
// descent, so that a font whose printable glyphs lose nothing either way
// keeps its own baseline as high as it goes.
BaselineSplit chooseBaselineSplit(int fontAscent, int fontDescent,
                                  std::span<const BaselineGlyph> glyphs);

// The split moved down by rows (up where negative), with the dots it loses.
BaselineSplit shiftedBaselineSplit(BaselineSplit split, int rows,
                                   std::span<const BaselineGlyph> glyphs);

// Sets the glyph's dots that the split puts in the cell, in a table whose
// glyph of the code is blank; false where some of them fell outside it.
bool placeOnBaseline(GlyphTable &table, const BaselineGlyph &glyph, const BaselineSplit &split);

// A font placed by its baseline: the cell's glyphs, the split, and the codes
// of the glyphs that lost dots, ascending.
struct PlacedFont
{
    GlyphTable glyphs;
    BaselineSplit split;
    std::vector<int> clippedCodes;
};

// The glyphs of codes 32 to 191 as a font reader found them (index code -
// 32), and whether each had dots left or right of the cell already, placed
// in the cell: on the split of the font's rows above and below the baseline
// (chooseBaselineSplit) or the one given, moved down by shiftRows (up where
// negative).
PlacedFont placeFont(std::span<const BaselineGlyph, GlyphCount> glyphs,
                     std::span<const bool, GlyphCount> clippedSideways, int fontAscent,
                     int fontDescent, int shiftRows, std::optional<BaselineSplit> split = {});

} // namespace font
