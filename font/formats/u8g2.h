#pragma once

#include "font/formats/fontreader.h"
#include "font/formats/readoptions.h"
#include "font/formats/wholefile.h"
#include "font/glyphtable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace font {

// The largest u8g2 font source taken, in bytes read; a larger one is refused
// as TooLarge.
constexpr std::size_t U8g2MaxFile = 16 * 1024 * 1024;
// The widest bit field a u8g2 header may give: wider ones are refused, as no
// field of a glyph of at most 255 dots a side needs them.
constexpr int U8g2MaxBitWidth = 16;
constexpr int U8g2HeaderSize = 23;

// Whether a file's start is a u8g2 font: U8G2_FONT_SECTION in it, or a
// declaration whose initializer starts with a u8g2 header of bit widths it
// could be: a string literal, or a brace list of bytes whose glyphs follow
// each other as a font's do, to the list's end or as far as the start goes.
bool claimsU8g2(std::string_view start);

// The bytes of the first array initialized by string literals (joined, with
// octal, hex and simple escapes, and the terminating 0 the string adds) or a
// brace list of integer literals; empty where there is none.
std::vector<std::uint8_t> u8g2ArrayBytes(std::string_view text);

// Reads a u8g2 font: a C array of its bytes. The 23-byte header gives the bit
// widths of the glyphs' fields and their run lengths, and the font bounding
// box; the glyphs of codes below 256 follow, each its code, the bytes to the
// next glyph and its bit fields, to a code 0 and a jump of 0. Glyphs are
// placed around the baseline as BDF glyphs are, the font's ascent and descent
// being those of its bounding box; codes outside 32 to 191 are checked and
// passed over, and the Unicode section is not read.
//
// Every array at file scope is read, as u8g2's own fonts file holds hundreds
// of fonts, each in its U8G2_FONT_SECTION: the first that reads is the font,
// or the first of the C name ReadOptions::array gives, and the result names
// it and the others that read (ReadResult::arrayName, otherFonts). A file
// without the macro is u8g2's where one of its arrays is a string literal
// that starts with a u8g2 header, or a brace list of a header and glyphs that
// follow each other as a font's do; any other is read as C source
// (CArrayReader) with the options, as what its start told was no more than a
// guess.
class U8g2Reader : public FontReader
{
public:
    explicit U8g2Reader(ReadOptions options = {}) : m_options(std::move(options)) { }

    bool feed(std::string_view bytes) override;
    bool needsMore() const override { return !m_file.tooLarge(); }
    // Read, or NotRecognised (NoArray) without an array, or Refused:
    // NoSuchArray where no array of the name asked for reads, else the
    // preprocessor's problem, else the first font's problem (of the first
    // array with a u8g2 header, where one has): ArrayTruncated for an array
    // shorter than its header or glyph list, TooLarge for a bit width above
    // U8g2MaxBitWidth or a glyph wider or higher than 255, BadJump for a
    // glyph whose jump is shorter than its own two bytes, or 0 for a glyph
    // other than the list's end, GlyphPastEnd for a glyph running past the
    // array or its bit fields past its jump, DotsPastBox for runs of dots
    // past the glyph's box, ZeroBoxBits for a glyph with a bitmap where the
    // header gives the glyphs' widths or heights no bits, NoGlyphs for a font
    // of no code from 32 to 191.
    ReadResult finish() override;

private:
    ReadOptions m_options;
    WholeFile m_file {U8g2MaxFile};
};

// The bit widths of the run lengths of 0s and of 1s the writer chose.
struct U8g2RunWidths
{
    int zeros = 0;
    int ones = 0;
};

// The font's u8g2 bytes: codes 32 to 191, each glyph's box trimmed to its
// dots, an advance of 6, a font bounding box of the cell (6 x 8, the baseline
// above its bottom row), the run-length bit widths that make it smallest.
std::vector<std::uint8_t> u8g2FontBytes(const GlyphTable &glyphs, U8g2RunWidths *chosen = nullptr);

// A C file of the font as u8g2's converter writes one, its array named from
// name, the file's base name, as cIdentifier makes it.
std::string encodeU8g2(const GlyphTable &glyphs, std::string_view name);

} // namespace font
