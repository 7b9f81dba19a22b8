#pragma once

#include "font/formats/fontreader.h"
#include "font/formats/readoptions.h"
#include "font/formats/wholefile.h"
#include "font/glyphtable.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace font {

// The largest MicroPython font module taken, in bytes read.
constexpr std::size_t MicroPythonMaxFile = 16 * 1024 * 1024;
// The widest and highest glyph read.
constexpr int MicroPythonMaxSide = 255;

// Whether a file's start is a font module as font_to_py writes one: it
// defines height() and hmap(), or get_ch() and _font.
bool claimsMicroPython(std::string_view start);

// Reads a MicroPython font module as font_to_py writes one: the bytes of
// _font, each glyph its width in 2 bytes, little-endian, then its bitmap;
// either an _index of 2-byte offsets into _font, the first the default
// glyph's, then one for each character from min_ch() to max_ch(), or a
// _sparse list of 2-byte ordinals each with its 2-byte offset. height(),
// baseline(), hmap() and reverse() say how the bitmaps are laid out:
// horizontally mapped, a row of (width + 7) / 8 bytes after another, the
// highest bit the left dot; vertically mapped, a column of (height + 7) / 8
// bytes after another, bit 0 the top dot; reverse() turns each byte's bits
// round. The module's bytes literals are read with their escapes and
// joined where they follow each other; its other code is not run.
//
// A glyph's characters go to the codes that stand for them (ReadOptions::
// characters); an offset of 0, the default glyph's, is a character the
// module lacks. The glyphs are placed around baseline(), rows from the top,
// as BDF glyphs are.
class MicroPythonReader : public FontReader
{
public:
    explicit MicroPythonReader(ReadOptions options = {}) : m_options(std::move(options)) { }

    bool feed(std::string_view bytes) override;
    bool needsMore() const override { return !m_file.tooLarge(); }
    // Read, or Refused: TooLarge for a file past MicroPythonMaxFile or a
    // side past MicroPythonMaxSide, MissingName, BadValue, BadBytesLiteral,
    // ArrayTruncated for an _index shorter than its characters or a _sparse
    // of no whole number of entries, IndexPastFont, GlyphPastEnd for a
    // glyph's bitmap past _font, BaselineOutside, NoGlyphs.
    ReadResult finish() override;

private:
    ReadOptions m_options;
    WholeFile m_file {MicroPythonMaxFile};
};

// The module font_to_py -x would write for the font: 6 x 8 dots a glyph,
// horizontally mapped, the baseline under row 7, the default glyph that of
// "?". Codes 32 to 127 are the characters of their numbers; codes 128 to 191
// those of characters, or U+0080 to U+00BF where none are given, and a code
// that stands for no character (or for one past U+FFFF) is left out. Where
// the characters do not follow each other, the index is sparse.
std::string encodeMicroPython(const GlyphTable &glyphs,
                              const std::array<char32_t, GlyphCount> *characters = nullptr);

} // namespace font
