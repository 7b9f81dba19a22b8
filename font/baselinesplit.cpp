/*
 * Fits glyphs, tall or short, into the fixed cell by choosing how many cell rows stand above the
 * baseline and then writing the dots that land inside. placeFont drives it: it takes the given
 * split or has chooseBaselineSplit find one, applies the shift asked for, and places the glyphs in
 * code order. A split's lostDots holds only for the ascent it was counted with, so a changed
 * ascent needs a new count from dotsOutside.
 */
#include "font/baselinesplit.h"

#include <algorithm>
#include <bit>

namespace font {

namespace {

constexpr int FirstPrintable = 33;
constexpr int LastPrintable = 126;

// Counts dots, not rows, so a lost bar of five dots weighs five times a lost single dot.
long long dotsOutside(std::span<const BaselineGlyph> glyphs, const BaselineSplit &split)
{
    long long lost = 0;
    for (const BaselineGlyph &glyph : glyphs) {
        if (glyph.code < FirstPrintable || glyph.code > LastPrintable)
            continue;
        for (const BaselineRow &row : glyph.rows) {
            const int cellRow = split.cellRow(row.y);
            if (cellRow < 0 || cellRow >= GlyphRows)
                lost += std::popcount(row.columns);
        }
    }
    return lost;
}

} // namespace

BaselineSplit chooseBaselineSplit(int fontAscent, int fontDescent,
                                  std::span<const BaselineGlyph> glyphs)
{
    BaselineSplit best;
    best.fontHeight = fontAscent + fontDescent;
    if (best.fontHeight <= GlyphRows) {
        best.ascent = fontAscent;
        best.lostDots = dotsOutside(glyphs, best);
        return best;
    }
    best.chosen = true;
    // The font being taller than the cell, fontAscent > GlyphRows - fontDescent:
    // the range holds at least one split.
    const int highest = std::clamp(fontAscent, 0, GlyphRows);
    // With an ascent of 9 and a descent of 2, highest is 8 and lowest is 6, so ascents 8, 7 and 6
    // are tried until one loses nothing.
    const int lowest = std::clamp(GlyphRows - fontDescent, 0, highest);
    best.ascent = highest;
    best.lostDots = dotsOutside(glyphs, best);
    for (int ascent = highest - 1; ascent >= lowest && best.lostDots > 0; --ascent) {
        BaselineSplit split = best;
        split.ascent = ascent;
        split.lostDots = dotsOutside(glyphs, split);
        // Strictly fewer, so that on a tie the larger ascent, tried earlier, stays.
        if (split.lostDots < best.lostDots)
            best = split;
    }
    return best;
}

BaselineSplit shiftedBaselineSplit(BaselineSplit split, int rows,
                                   std::span<const BaselineGlyph> glyphs)
{
    // The ascent may leave 0 to 8 here. Users of cellRow check its range, so rows shifted out are
    // counted as lost, not written outside the cell.
    split.ascent += rows;
    split.shiftedBy += rows;
    split.lostDots = dotsOutside(glyphs, split);
    return split;
}

// Returns true when at least one set dot fell outside the cell; an empty row outside it does not
// count.
bool placeOnBaseline(GlyphTable &table, const BaselineGlyph &glyph, const BaselineSplit &split)
{
    bool clipped = false;
    for (const BaselineRow &row : glyph.rows) {
        const int cellRow = split.cellRow(row.y);
        if (cellRow < 0 || cellRow >= GlyphRows) {
            clipped = clipped || row.columns != 0;
            continue;
        }
        for (int column = 0; column < GlyphColumns; ++column) {
            if ((row.columns >> column) & 1)
                table.SetDot(glyph.code, cellRow * GlyphColumns + column, 1);
        }
    }
    return clipped;
}

PlacedFont placeFont(std::span<const BaselineGlyph, GlyphCount> glyphs,
                     std::span<const bool, GlyphCount> clippedSideways, int fontAscent,
                     int fontDescent, int shiftRows, std::optional<BaselineSplit> split)
{
    PlacedFont placed;
    placed.split = split ? *split : chooseBaselineSplit(fontAscent, fontDescent, glyphs);
    if (shiftRows != 0)
        placed.split = shiftedBaselineSplit(placed.split, shiftRows, glyphs);
    for (int code = FirstCode; code <= LastCode; ++code) {
        const auto index = static_cast<std::size_t>(code - FirstCode);
        const bool lost = placeOnBaseline(placed.glyphs, glyphs[index], placed.split);
        if (clippedSideways[index] || lost)
            placed.clippedCodes.push_back(code);
    }
    return placed;
}

} // namespace font
