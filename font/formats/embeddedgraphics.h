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

// The largest embedded-graphics font source taken, and the largest raw image
// it may include, in bytes; larger ones are refused as TooLarge.
constexpr std::size_t EmbeddedGraphicsMaxFile = 4 * 1024 * 1024;
constexpr std::size_t EmbeddedGraphicsMaxImage = 16 * 1024 * 1024;
// The largest glyph a side, and the widest image, that are read.
constexpr long long EmbeddedGraphicsMaxGlyphSide = 255;
constexpr long long EmbeddedGraphicsMaxImageWidth = 65535;

// The written image: the 160 glyphs, 16 a row, 10 rows of them.
constexpr int EmbeddedGraphicsGlyphsAcross = 16;
constexpr int EmbeddedGraphicsImageWidth = EmbeddedGraphicsGlyphsAcross * GlyphColumns; // 96
constexpr int EmbeddedGraphicsImageHeight =
    GlyphCount / EmbeddedGraphicsGlyphsAcross * GlyphRows; // 80
// The cell's row the baseline runs under: rows 0 to 6 stand on it.
constexpr int EmbeddedGraphicsBaseline = GlyphRows - 2;

// Whether a file's start is Rust source of an embedded-graphics font: both
// MonoFont and ImageRaw occur in it.
bool claimsEmbeddedGraphics(std::string_view start);

// The character each code 32 to 191 is named by in a file that maps glyphs by
// character: the one the set gives it (characters, U+0000 for none; none
// given: each code its own number), else, for a code of no character or of one
// an earlier code took already, the character of its own number (U+007F,
// U+0080 to U+009F) unless another code has that, else U+E000 plus its number,
// of the Private Use Area. No two codes are named alike.
std::array<char32_t, GlyphCount>
glyphCharacters(const std::array<char32_t, GlyphCount> *characters);

// The const's name made from a file's base name, in Rust's SCREAMING_SNAKE_CASE
// ("LCD_FONT" for "lcd-font" or "lcdFont"): words split where a lower case
// letter or digit meets a capital, only ASCII letters and digits kept, "FONT"
// for a name with none and "FONT_" before one that would start with a digit.
std::string rustConstName(std::string_view name);

// Reads an embedded-graphics MonoFont: Rust source of a const or static
// MonoFont { image, glyph_mapping, character_size, character_spacing,
// baseline, underline, strikethrough } whose image is
// ImageRaw::new(include_bytes!("NAME"), WIDTH) (or new_binary), and the raw
// image it names, read through ReadOptions::companion relative to the source's
// folder: a relative name that does not lead out of the folder ("..", an
// absolute path or a drive are refused). The image holds the glyphs left to
// right, top to bottom, WIDTH / width of them a row, 1 bit a pixel, 1 lit, the
// highest bit of each byte leftmost, each row of pixels whole bytes.
//
// The mapping is StrGlyphMapping::new("…", REPLACEMENT) (inline, or a const of
// the file named by the field) or embedded-graphics' ASCII: its characters
// in order are the glyphs' indices, a "\0" and two characters standing for the
// inclusive range between them. Each code 32 to 191 takes the glyph of the
// character glyphCharacters names it by; codes whose character the mapping
// lacks stay blank, and characters of no code are passed over.
//
// The glyphs are placed around their baseline, which the baseline field gives
// as the row it runs under, counted from the glyph's top: baseline + 1 rows
// above it, the rest below (chooseBaselineSplit). Dots right of the cell's
// sixth column are left out and listed in clippedCodes. Integer fields may be
// sums and products of integers and character literals cast with as. The
// first MonoFont of the file is read, or the one of the name
// ReadOptions::array gives.
class EmbeddedGraphicsReader : public FontReader
{
public:
    explicit EmbeddedGraphicsReader(ReadOptions options = {}) : m_options(std::move(options)) { }

    bool feed(std::string_view bytes) override { return m_file.take(bytes); }
    bool needsMore() const override { return !m_file.tooLarge(); }
    // Read, or NotRecognised (NoArray) without a MonoFont initializer, or
    // Refused: UnclosedComment, UnclosedLiteral; NoSuchArray; MissingField
    // for a field missing or not written as above; UnknownMapping;
    // RawNameRefused, RawUnreadable, TooLarge for the raw image or the file;
    // TooLarge for a glyph wider or higher than 255, an image wider than
    // 65535 or a baseline below the glyph; ImageWidth, RawSize,
    // MappingPastImage for sizes that do not agree; NoGlyphs for a mapping
    // of no character of the codes 32 to 191.
    ReadResult finish() override;

private:
    ReadOptions m_options;
    WholeFile m_file {EmbeddedGraphicsMaxFile};
};

// The raw image of the 160 glyphs as written: 96 x 80 pixels, codes 32 to 47
// in its first row of glyphs, 12 bytes a row of pixels, 960 bytes.
std::string encodeEmbeddedGraphicsImage(const GlyphTable &glyphs);

// The Rust source of the font: the const named rustConstName(name), its
// image include_bytes!(rawName) 96 pixels wide, a StrGlyphMapping of the
// codes' characters (glyphCharacters) in ranges where they run on, "?" the
// replacement, 6 x 8 glyphs on a baseline of 6, no spacing.
std::string encodeEmbeddedGraphics(std::string_view name, std::string_view rawName,
                                   const std::array<char32_t, GlyphCount> *characters);

} // namespace font
