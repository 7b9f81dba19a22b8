#pragma once

#include "font/baselinesplit.h"
#include "font/glyphtable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace font {

// What LVGL's two font formats, its C font and its binary file, share: the
// glyph's bitmap as lv_font_conv packs it, its box and where the box stands.

// Bits read from the highest of each byte down, as LVGL packs its bitmaps
// and the binary file its glyph fields.
class LvglBits
{
public:
    explicit LvglBits(std::span<const std::uint8_t> bytes, std::size_t bit = 0)
        : m_bytes(bytes), m_bit(bit)
    { }

    // None past the end of the bytes.
    std::optional<std::uint32_t> get(int bits);
    std::optional<std::int32_t> getSigned(int bits);
    // As many values of 1 to 8 bits as there are bytes, where the bits hold
    // them all; else false, and nothing is read.
    bool getEach(int bits, std::span<std::uint8_t> values);
    std::size_t bit() const { return m_bit; }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_bit = 0;
};

// How a glyph's pixels are stored: plain, or in LVGL's run-length code with
// each row XOR-ed with the one above it first, or without that.
enum class LvglCompression { None = 0, Rle = 1, RleNoPrefilter = 2 };

// The bits a pixel takes that LVGL draws: 1, 2, 3, 4 or 8.
bool isLvglBpp(long long bpp);

// The widest or highest glyph box read, as LVGL keeps a box's sides in a
// byte.
constexpr int LvglMaxBoxSide = 255;

// LVGL's four kinds of character map, as its enum numbers them.
enum class LvglMapType { Format0Full = 0, SparseFull = 1, Format0Tiny = 2, SparseTiny = 3 };

// One character map: codes from rangeStart on, rangeLength of them, to glyph
// ids from glyphIdStart on. Format 0 maps each code of the range, tiny ones
// to the next id, full ones by an offset each (glyphOffsets, by code -
// rangeStart); sparse ones the codes of a list (codes, as code -
// rangeStart), tiny ones to the next id, full ones by an offset each (by
// place in the list). The lists are as long as the map needs them.
struct LvglCharacterMap
{
    long long rangeStart = 0;
    long long rangeLength = 0;
    long long glyphIdStart = 0;
    LvglMapType type = LvglMapType::Format0Tiny;
    std::span<const long long> codes;
    std::span<const long long> glyphOffsets;
    long long listLength = 0;

    // The glyph id of the code, 0 for none (LVGL's glyph 0 is none).
    long long glyphOf(long long code) const;
};

// The glyph id of the code in the first of the maps that has it, 0 for none.
long long lvglGlyphOf(std::span<const LvglCharacterMap> maps, long long code);

// The box's pixels row by row, each its value of bpp bits, read from the
// bits on; none where the bits end first.
std::optional<std::vector<std::uint8_t>> lvglPixels(LvglBits &bits, int width, int height, int bpp,
                                                    LvglCompression compression);

// A glyph as an LVGL font gives it: its box, the box's left column right of
// the cursor and its bottom row above the baseline, and its pixels.
struct LvglGlyph
{
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    std::vector<std::uint8_t> pixels;
};

// The glyphs of codes 32 to 191 of an LVGL font, gathered and placed in the
// cell by the font's rows above and below the baseline, as BDF glyphs are.
// A pixel is a dot where its value is at least half the most its bits hold.
class LvglGlyphs
{
public:
    explicit LvglGlyphs(int bpp) : m_bpp(bpp) { }

    void take(int code, const LvglGlyph &glyph);
    bool any() const { return m_any; }
    PlacedFont placed(int ascent, int descent, int shiftRows) const;

private:
    int m_bpp;
    bool m_any = false;
    std::array<BaselineGlyph, GlyphCount> m_kept {};
    std::array<bool, GlyphCount> m_clipped {};
};

// The bitmap of a glyph of the cell at 1 bit a pixel: its box trimmed to its
// dots (none for a blank glyph), the box's place as LVGL gives it, 7 rows
// standing on the baseline and 1 below, and its dots from the highest bit
// down, running on from row to row.
struct LvglCellGlyph
{
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    std::vector<bool> dots; // width x height, row by row
};
LvglCellGlyph lvglCellGlyph(const GlyphTable &glyphs, int code);

// The cell's rows above the baseline and below it, as LVGL's line_height and
// base_line give them.
constexpr int LvglAscent = GlyphRows - 1;
constexpr int LvglDescent = GlyphRows - LvglAscent;
// A glyph's advance, in LVGL's 16ths of a pixel.
constexpr int LvglAdvance = GlyphColumns * 16;

} // namespace font
