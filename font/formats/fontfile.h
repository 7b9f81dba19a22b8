#pragma once

#include "font/formats/fontreader.h"
#include "font/glyph.h"
#include "font/glyphtable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace font {

// A font file is text: the line "PIXELKILN FONT", then one line for each
// code from 32 to 191 with its 48 dots, "1" set and "0" clear, top row first,
// left to right. Every line ends with CR LF, so a file is always 8,016 bytes:
//
//   offset 0    PIXELKILN FONT<CR><LF>
//   offset 16   000000000000...000000<CR><LF>     code 32
//   offset 66   ...                               code 33
//
// The dot of a code at pixel index p is the byte at 16 + (code - 32) * 50 + p.
constexpr std::string_view FontFileHeader = "PIXELKILN FONT";
constexpr std::size_t FontFileSize = FontFileHeader.size() + 2 + GlyphCount * (PixelsPerGlyph + 2);

// No font file comes near this: 161 lines of 48 characters are 8 KB
// whatever their line ends, and what follows them is never read.
constexpr std::size_t FontFileMaxSize = 1024 * 1024;

std::string encodeFontFile(const GlyphTable &glyphs);

// One glyph as its line of the font file, without the line end. It is the
// glyph's text on the clipboard as well.
std::string glyphLine(const Glyph &glyph);
// The glyph of a text that is one glyph line, alone but for blanks and line
// ends around it. Unlike the reader, which takes any character but "0" for a
// set dot, this refuses everything else: text from elsewhere is no glyph.
std::optional<Glyph> parseGlyphLine(std::string_view text);

// Reads a font file piece by piece into a new table. Only the header and the
// first 160 glyph lines are read, and only the first 48 characters of each
// line are kept; what lies beyond is skipped as it streams past, so a huge
// file costs no more memory than a small one.
//
// Lines may end in CR LF, CR CR LF (a file that went through a text-mode
// conversion twice), a lone LF or a lone CR; the last line needs no line
// end. In a glyph line every character other than "0" sets its dot, and so
// does every position past the end of a short line.
class FontFileReader : public FontReader
{
public:
    bool feed(std::string_view bytes) override;
    bool needsMore() const override { return m_state != State::Done; }
    // Read for the header and 160 glyph lines; NotRecognised for an empty
    // file, or one whose first line is not exactly the header; Truncated
    // for one that ended before its 161st line.
    ReadResult finish() override;

private:
    enum class State { Header, Glyphs, Done };

    void endLine();

    State m_state = State::Header;
    ReadResult::Status m_status = ReadResult::Status::Truncated;
    int m_carriageReturns = 0; // CRs seen since the last line end began

    bool m_sawAnything = false;
    bool m_lineOpen = false;
    std::size_t m_lineLength = 0;
    int m_glyphLines = 0;
    GlyphTable m_glyphs;
};

} // namespace font
