#pragma once

#include "font/formats/fontreader.h"
#include "font/formats/readoptions.h"
#include "font/formats/wholefile.h"
#include "font/glyphtable.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace font {

// The largest LVGL binary font taken, in bytes; a larger one is refused
// before it is read.
constexpr std::size_t LvglBinaryMaxFile = 16 * 1024 * 1024;
// The widest glyph field a header may give, in bits: wider ones are
// refused, as no field of a glyph of at most 255 pixels a side needs them.
constexpr int LvglBinaryMaxFieldBits = 16;

// Whether a file's start is an LVGL binary font: its first table is the
// "head" table, of a length that holds the header.
bool claimsLvglBinary(std::string_view start);

// Reads an LVGL binary font, the file lv_font_conv writes with --format bin
// and LVGL loads (lv_binfont_create, lv_font_load): its tables one after the
// other, each its length in 4 bytes (little endian, as every number of the
// file) with itself and its 4-byte tag, "head", "cmap", "loca", "glyf" and
// an optional "kern" that is passed over. The head gives the font's ascent
// and descent, the bits a pixel (1, 2, 3, 4 or 8), the compression (0 none,
// 1 LVGL's run-length code with its XOR prefilter, 2 without it) and the
// widths of each glyph's bit fields: its advance, the box's x and y, width
// and height, then its pixels, from each byte's highest bit down. The cmap's
// subtables (format 0 full and tiny, sparse full and tiny) map codes to
// glyph ids, whose offsets into the glyf table the loca gives in 2 or 4
// bytes. The glyphs of codes 32 to 191 are placed around the baseline as BDF
// glyphs are, from the head's ascent and descent.
class LvglBinaryReader : public FontReader
{
public:
    explicit LvglBinaryReader(int shiftRows = 0) : m_shiftRows(shiftRows) { }

    bool feed(std::string_view bytes) override;
    bool needsMore() const override { return !m_file.tooLarge(); }
    // Read, or Refused: TooLarge for a file past LvglBinaryMaxFile, a field
    // wider than LvglBinaryMaxFieldBits or a box past 255; MissingTable for a
    // table that is not where it comes; TablePastEnd for one that runs past
    // the file; UnknownSetting for a bpp, compression, offset format or cmap
    // format LVGL has not; FieldCount for a count past its table's bytes;
    // BadGlyphId for a code mapped past the glyphs; GlyphPastEnd for a
    // glyph's offset or bits past the glyf table, CompressedPastEnd for its
    // compressed bitmap; NoGlyphs for a font of no code from 32 to 191.
    ReadResult finish() override;

private:
    int m_shiftRows;
    WholeFile m_file {LvglBinaryMaxFile};
};

// An LVGL binary font as lv_font_conv writes it at 1 bit a pixel without
// compression: codes 32 to 191 in one tiny format 0 subtable, each glyph's
// box trimmed to its dots, an advance of 6, an ascent of 7 and a descent of
// 1, so that LVGL's line height is 8 and its baseline 1 above the bottom.
std::string encodeLvglBinary(const GlyphTable &glyphs);

} // namespace font
