#pragma once

#include "font/glyphtable.h"

#include <array>
#include <optional>

namespace font {

// The 48 dots of one glyph by pixel index, true where set.
using Glyph = std::array<bool, PixelsPerGlyph>;

Glyph glyphOf(const GlyphTable &glyphs, int code);
void setGlyph(GlyphTable &glyphs, int code, const Glyph &glyph);

enum class GlyphTransform {
    ShiftLeft,
    ShiftRight,
    ShiftUp,
    ShiftDown,
    Invert,
    MirrorLeftRight,
    MirrorTopBottom,
    Clear,
};

// The smallest box around a glyph's set dots, in cell columns and rows;
// none for a blank glyph.
struct DotBox
{
    int left = 0;
    int top = 0;
    int right = 0; // inclusive
    int bottom = 0;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};
std::optional<DotBox> dotBox(const GlyphTable &glyphs, int code);

// A shift loses the dots it moves out of the cell and brings in clear ones.
Glyph transformed(const Glyph &glyph, GlyphTransform transform);
// Every glyph moved down by rows, up where negative; what leaves the cell is
// lost.
GlyphTable shiftedFont(const GlyphTable &glyphs, int rows);

} // namespace font
