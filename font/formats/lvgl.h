#pragma once

#include "font/formats/fontreader.h"
#include "font/formats/readoptions.h"
#include "font/formats/wholefile.h"
#include "font/glyphtable.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace font {

// The largest LVGL C font taken, in bytes read; a larger one is refused as
// TooLarge.
constexpr std::size_t LvglMaxFile = 16 * 1024 * 1024;
// The most rows of glyph descriptions and character maps together that a
// file's fonts may have: LVGL numbers its glyphs in 16 bits.
constexpr long long LvglMaxRows = 65536 * 2;

// Whether a file's start is LVGL C source: the names of the types of
// LVGL's fonts occur in it, or the include of lvgl.h or the attribute that
// lv_font_conv writes before a font's bitmap array.
bool claimsLvgl(std::string_view start);

// Reads an LVGL C font, as lv_font_conv writes one (lv_font_fmt_txt): the
// byte array of the glyphs' bitmaps, the lv_font_fmt_txt_glyph_dsc_t array
// ({bitmap_index, adv_w, box_w, box_h, ofs_x, ofs_y}, designated or in that
// order), the lv_font_fmt_txt_cmap_t array of character maps and the integer
// arrays they name, the lv_font_fmt_txt_dsc_t that names them with the
// number of maps, bpp and bitmap_format, and the lv_font_t with line_height,
// base_line and the address of that descriptor. The source is read as its
// preprocessor reads it (CPreprocessor), so that what an #if leaves out is no
// part of the font and the version checks of lv_font_conv read as C does.
//
// Bitmaps of 1, 2, 3, 4 or 8 bits a pixel are read, plain (bitmap_format 0)
// or in LVGL's run-length code with its XOR prefilter (1) or without (2); a
// pixel is a dot where its value is at least half the most it holds. Every
// kind of character map is read: format 0 full and tiny, sparse full and
// tiny. The glyphs of codes 32 to 191 are placed around the baseline as BDF
// glyphs are, the font's line_height - base_line rows standing on it and
// base_line rows below; dots outside the cell are left out and listed in
// clippedCodes.
//
// A file may hold several fonts, each its lv_font_t: the first that reads is
// the font, or the first of the C name ReadOptions::array gives. A file with
// no lv_font_t initializer is read as C source (CArrayReader) with the
// options, as what its start told was no more than a guess.
class LvglReader : public FontReader
{
public:
    explicit LvglReader(ReadOptions options = {}) : m_options(std::move(options)) { }

    bool feed(std::string_view bytes) override;
    bool needsMore() const override { return !m_file.tooLarge(); }
    // Read, or what the C reader came to without an lv_font_t, or Refused:
    // NoSuchArray where no font of the name asked for reads, the
    // preprocessor's problem, else the first font's: MissingPart for an
    // array, descriptor or field it names that is not there, UnknownSetting
    // for a bpp, bitmap_format or map type LVGL has not, FieldCount for a
    // cmap_num or list length past its array, BadGlyphId for a code mapped
    // past the glyph descriptions, BitmapPastEnd for a glyph's plain bitmap
    // past the bitmap array, CompressedPastEnd for a compressed one,
    // NegativeValue, ValueTooLarge or TooLarge for a value past its field's
    // range, NoGlyphs for a font of no code from 32 to 191.
    ReadResult finish() override;

private:
    ReadOptions m_options;
    WholeFile m_file {LvglMaxFile};
};

// An LVGL C font as lv_font_conv writes it at 1 bit a pixel without
// compression: codes 32 to 191 in one tiny format 0 map, each glyph's box
// trimmed to its dots, an advance of 6, line_height 8 and base_line 1. It
// compiles under LVGL 8 and 9. The font is named from name, the file's base
// name, as cIdentifier makes it.
std::string encodeLvgl(const GlyphTable &glyphs, std::string_view name);

} // namespace font
