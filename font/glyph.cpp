/*
 * Copies one code's dots out of the font table into a row-by-row array of flags, changes them
 * there and writes them back. Shifting a whole font sends each code through that round trip, while
 * the box search reads the table directly. No state is kept between calls.
 */
#include "font/glyph.h"

#include <algorithm>

#include <cstdlib>

namespace font {

namespace {

// Places outside the cell read as clear, so transformed can ask for an edge dot's neighbour
// without checking bounds itself.
bool dotAt(const Glyph &glyph, int row, int column)
{
    if (row < 0 || row >= GlyphRows || column < 0 || column >= GlyphColumns)
        return false;
    return glyph[static_cast<std::size_t>(row * GlyphColumns + column)];
}

} // namespace

Glyph glyphOf(const GlyphTable &glyphs, int code)
{
    Glyph glyph {};
    for (int pixel = 0; pixel < PixelsPerGlyph; ++pixel)
        glyph[static_cast<std::size_t>(pixel)] = glyphs.GetDot(code, pixel) == 1;
    return glyph;
}

void setGlyph(GlyphTable &glyphs, int code, const Glyph &glyph)
{
    for (int pixel = 0; pixel < PixelsPerGlyph; ++pixel)
        glyphs.SetDot(code, pixel, glyph[static_cast<std::size_t>(pixel)] ? 1 : 0);
}

Glyph transformed(const Glyph &glyph, GlyphTransform transform)
{
    // A separate result keeps the source intact: done in place, a shift right would smear the
    // first column across its row.
    Glyph result {};
    for (int row = 0; row < GlyphRows; ++row) {
        for (int column = 0; column < GlyphColumns; ++column) {
            // Each dot of the result comes from one place of the source, or
            // from outside the cell, which is clear.
            bool dot = false;
            switch (transform) {
            case GlyphTransform::ShiftLeft:
                // The source lies opposite to the move: column 2 takes column 3's dot, and the
                // last column reads past the edge and clears.
                dot = dotAt(glyph, row, column + 1);
                break;
            case GlyphTransform::ShiftRight:
                dot = dotAt(glyph, row, column - 1);
                break;
            case GlyphTransform::ShiftUp:
                dot = dotAt(glyph, row + 1, column);
                break;
            case GlyphTransform::ShiftDown:
                dot = dotAt(glyph, row - 1, column);
                break;
            case GlyphTransform::Invert:
                dot = !dotAt(glyph, row, column);
                break;
            case GlyphTransform::MirrorLeftRight:
                dot = dotAt(glyph, row, GlyphColumns - 1 - column);
                break;
            case GlyphTransform::MirrorTopBottom:
                dot = dotAt(glyph, GlyphRows - 1 - row, column);
                break;
            case GlyphTransform::Clear:
                break;
            }
            result[static_cast<std::size_t>(row * GlyphColumns + column)] = dot;
        }
    }
    return result;
}

GlyphTable shiftedFont(const GlyphTable &glyphs, int rows)
{
    const GlyphTransform step = rows > 0 ? GlyphTransform::ShiftDown : GlyphTransform::ShiftUp;
    GlyphTable shifted = glyphs;
    for (int code = FirstCode; code <= LastCode; ++code) {
        Glyph glyph = glyphOf(glyphs, code);
        // Dots pushed over the edge are lost, so 3 and then -3 does not restore them; 0 runs no
        // step.
        for (int i = 0; i < std::abs(rows); ++i)
            glyph = transformed(glyph, step);
        setGlyph(shifted, code, glyph);
    }
    return shifted;
}

std::optional<DotBox> dotBox(const GlyphTable &glyphs, int code)
{
    // Starts inside out, so the first set dot replaces all four sides: with 6 columns, pixel 13
    // gives column 1, row 2.
    DotBox box {GlyphColumns, GlyphRows, -1, -1};
    for (int pixel = 0; pixel < PixelsPerGlyph; ++pixel) {
        if (glyphs.GetDot(code, pixel) == 0)
            continue;
        box.left = std::min(box.left, pixel % GlyphColumns);
        box.right = std::max(box.right, pixel % GlyphColumns);
        box.top = std::min(box.top, pixel / GlyphColumns);
        box.bottom = std::max(box.bottom, pixel / GlyphColumns);
    }
    // Still -1 only when no dot was set, so a blank glyph has no box.
    if (box.right < 0)
        return std::nullopt;
    return box;
}

} // namespace font
