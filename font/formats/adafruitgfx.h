#pragma once

#include "font/baselinesplit.h"
#include "font/formats/carrayreader.h"
#include "font/formats/fontreader.h"
#include "font/formats/readoptions.h"
#include "font/formats/wholefile.h"
#include "font/glyphtable.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace font {

// The largest Adafruit GFX font taken: its C source (the bytes read), and the
// rows of its glyph tables together. A larger one is refused as TooLarge.
constexpr std::size_t AdafruitGfxMaxFile = 16 * 1024 * 1024;
constexpr long long AdafruitGfxMaxGlyphs = 65536;

// Whether a file's start (as much of it as the file access read to tell the
// format) is an Adafruit GFX font header: the names of its types or library
// occur in it, or the bitmap array that starts the headers of Adafruit's
// fontconvert. A bitmap array runs to many KiB, so its types may come late.
bool claimsAdafruitGfx(std::string_view start);

// Reads an Adafruit GFX font: C source of a byte array of packed bitmaps, a
// GFXglyph array of {bitmapOffset, width, height, xAdvance, xOffset,
// yOffset} rows and the GFXfont initializer that names both with its first
// and last code and its yAdvance. The source is read as its preprocessor
// reads it (CPreprocessor): what an #if leaves out is no part of the font.
// Comments, other directives, PROGMEM, casts and any integer literal are
// passed over or read.
//
// A glyph's bitmap is width x height dots, row by row, the highest bit
// first, without padding between its rows. Its top left dot lies xOffset
// columns right of the cursor and yOffset rows below it; the cursor's row is
// the lowest one above the baseline. Glyphs are placed by their rows around
// the baseline as BDF glyphs are (chooseBaselineSplit), except that a font
// of yAdvance 8 whose dots all lie from 6 rows above the cursor's row to 1
// below it, as pixelkiln writes them, keeps the cursor's row as the cell's
// row 6. Each glyph starts at column 0, whatever its xAdvance; dots outside
// the cell are left out and listed in clippedCodes. Codes outside 32 to 191
// are checked and passed over.
//
// A header may hold several fonts, each its arrays and its GFXfont: the first
// that reads is the font, or the first whose GFXfont has the C name
// ReadOptions::array gives, and the result names it and the others that read
// (ReadResult::arrayName, otherFonts).
//
// The file is kept whole, up to AdafruitGfxMaxFile, and read at its end. A
// file without a GFXfont initializer is then read as C source
// (CArrayReader) with the options: what its start told was no more than a
// guess.
class AdafruitGfxReader : public FontReader
{
public:
    explicit AdafruitGfxReader(ReadOptions options = {}) : m_options(std::move(options)) { }

    bool feed(std::string_view bytes) override;
    bool needsMore() const override { return !m_file.tooLarge(); }
    // Read, or Refused: what the C reader came to without a GFXfont
    // initializer, NoSuchArray where no GFXfont of the name asked for reads,
    // else the first font's problem: NoArray (NotRecognised) without the
    // arrays it names, BadLine naming the field that is
    // missing or not a number, TooLarge for a value past its field's range
    // or a file or table past the limits above, NegativeValue for a negative
    // width, height, offset or advance, BitmapPastEnd for a glyph whose
    // bitmap runs past its array, GlyphCountMismatch where the table's rows
    // are not last - first + 1, NoGlyphs for a font of no code from 32 to
    // 191, or the preprocessor's problem.
    ReadResult finish() override;

private:
    WholeFile m_file {AdafruitGfxMaxFile};
    ReadOptions m_options;
};

// An Adafruit GFX font header, as those of the library's Fonts folder: the
// bitmaps of codes 32 to 191, each glyph's box trimmed to its dots, an
// advance of 6 and a yAdvance of 8, the cursor's row being the cell's row 6.
// The arrays and the font are named from name, the file's base name, as
// cIdentifier makes it ("lcd_font", "lcd_fontBitmaps", "lcd_fontGlyphs").
std::string encodeAdafruitGfx(const GlyphTable &glyphs, std::string_view name);

} // namespace font
