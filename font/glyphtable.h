#pragma once

#include <array>
#include <cstdint>

namespace font {

// Character codes of the font's glyphs.
constexpr int FirstCode = 32;
constexpr int LastCode = 191;
constexpr int GlyphCount = LastCode - FirstCode + 1;

// Code 192 is never edited, so it always reads blank: glyph page 2 of the
// display upload runs from code 112 to code 192 and sends it as a blank glyph.
constexpr int BlankCode = 192;

// A glyph is 6 dots wide and 8 high; pixel index = row * 6 + column, row 0 at
// the top, column 0 at the left.
constexpr int GlyphColumns = 6;
constexpr int GlyphRows = 8;
constexpr int PixelsPerGlyph = GlyphColumns * GlyphRows;

constexpr bool isEditableCode(int code)
{
    return code >= FirstCode && code <= LastCode;
}
constexpr bool isReadableCode(int code)
{
    return code >= FirstCode && code <= BlankCode;
}
constexpr bool isPixelIndex(int pixel)
{
    return pixel >= 0 && pixel < PixelsPerGlyph;
}

// The in-memory font: one dot, 0 (clear) or 1 (set), per character code and
// pixel index. All dots start clear.
class GlyphTable
{
public:
    // code 32 to 192, pixel 0 to 47; returns 0 or 1.
    int GetDot(int code, int pixel) const;
    // code 32 to 191, pixel 0 to 47; any value other than 0 stores 1.
    void SetDot(int code, int pixel, int value);
    void ToggleDot(int code, int pixel);
    // Every dot of codes 32 to 191 becomes 0.
    void ClearFont();

    bool operator==(const GlyphTable &) const = default;

private:
    // Codes 0 to 200 and pixel slots 0 to 48, as the display tools have always
    // sized it; only codes 32 to 192 and pixels 0 to 47 are ever touched.
    std::array<std::array<std::uint8_t, 49>, 201> m_cells {};
};

} // namespace font
