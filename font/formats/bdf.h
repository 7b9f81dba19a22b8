#pragma once

#include "font/baselinesplit.h"

#include "font/formats/fontreader.h"
#include "font/glyphtable.h"
#include <array>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace font {

// The largest sizes a BDF file may give; a file beyond them is refused as
// TooLarge. Nothing is ever allocated from them: they keep the arithmetic
// small and tell a broken file from a font.
constexpr int BdfMaxBoxSize = 512; // BBX and FONTBOUNDINGBOX width and height
constexpr int BdfMaxOffset = 512; // their offsets, FONT_ASCENT and FONT_DESCENT, either sign
constexpr long long BdfMaxGlyphs = 1 << 21; // CHARS, and the STARTCHARs a file may hold
// The characters of a line that are read; the rest of a longer line is
// skipped, and a bitmap row longer than this is refused.
constexpr std::size_t BdfMaxLine = 1024;

// Reads a BDF font (version 2.1, and others alike) piece by piece into a new
// table: the glyph of each ENCODING from 32 to 191 goes to that code, every
// other glyph is checked and skipped, and codes the file lacks stay blank.
// Lines end in LF or CR LF; unknown keywords and properties are skipped.
//
// A bitmap lies where its BBX puts it around the glyph origin, BDF x = 0 and
// y = 0 being the left edge and the baseline. Columns count from the origin;
// rows from the font's ascent (FONT_ASCENT and FONT_DESCENT, or else from
// FONTBOUNDINGBOX), so that a font of up to 8 rows keeps its top row at the
// top of the cell. A taller one gets the split of the cell's rows around the
// baseline that loses the fewest dots of its printable glyphs (see
// chooseBaselineSplit), reported in the result's split:
//
//   ascent 5, descent 1      ascent 7, descent 1      ascent 10, descent 2,
//                                                     split 8 above, 0 below
//   row 0  y =  4            row 0  y =  6            row 0  y =  7
//   row 4  y =  0            row 6  y =  0            row 7  y =  0
//   row 5  y = -1            row 7  y = -1
//   rows 6, 7 below it
//
// A file that ends without ENDFONT after a whole glyph is read up to there,
// and says so in endFontMissing.
//
// Dots that fall outside the 6 x 8 cell are left out and their code is
// reported in clippedCodes. Problems are reported at the line where they
// show: a wrong row count at the glyph's ENDCHAR, a missing ENDCHAR at the
// line that came instead (or the last line). Their word is the keyword they
// concern: BITMAP for its rows, ENDCHAR, ENDFONT, or the keyword of the line.
//
// Only the first BdfMaxLine bytes of a line are kept, and only the rows of the
// last glyph of each of the 160 codes, so a large file costs no more memory
// than a small one.
class BdfReader : public FontReader
{
public:
    // shiftRows moves the font down from the split chosen, up where negative.
    explicit BdfReader(int shiftRows = 0) : m_shiftRows(shiftRows) { }

    // Needs no more once ENDFONT was read, or the file was refused.
    bool feed(std::string_view bytes) override;
    bool needsMore() const override { return m_state != State::Done; }
    // Read, or Refused with the problem; the font is handed out only when
    // read, otherwise the table is blank.
    ReadResult finish() override;

private:
    enum class State { Start, Header, Properties, Glyph, Bitmap, Done };

    void keep(std::string_view bytes);
    void endLine(const char *data, std::size_t length, char last);
    void takeLine(std::string_view line, std::size_t length);
    void takeHeaderLine(std::string_view keyword, std::string_view rest);
    void takePropertyLine(std::string_view keyword, std::string_view rest);
    void takeGlyphLine(std::string_view keyword, std::string_view rest);
    void takeBitmapRow(std::string_view row, std::size_t length);
    void endGlyph();
    void fail(ImportProblem::Kind kind, std::string_view word, long long value = 0,
              long long limit = 0);
    bool readBox(std::string_view keyword, std::string_view rest, std::array<int, 4> &box);
    bool readMetric(std::string_view keyword, std::string_view rest, int &metric);

    int m_shiftRows = 0;
    State m_state = State::Start;
    bool m_complete = false; // ENDFONT was read
    ImportProblem m_problem;

    // The line being gathered across pieces: its first BdfMaxLine bytes, its
    // whole length and its last byte.
    std::array<char, BdfMaxLine> m_line {};
    std::size_t m_lineLength = 0;
    char m_lastByte = 0;
    bool m_afterCarriageReturn = false; // the last line ended in a CR
    long long m_lineNumber = 0;

    bool m_haveAscent = false;
    bool m_haveDescent = false;
    bool m_haveBoundingBox = false;
    int m_ascent = 0;
    int m_descent = 0;
    int m_boxAscent = 0;
    int m_boxDescent = 0;

    long long m_glyphCount = 0;
    bool m_haveEncoding = false;
    bool m_haveBox = false;
    long long m_encoding = -1;
    std::array<int, 4> m_box {}; // width, height, x offset, y offset
    long long m_rows = 0; // bitmap rows read of the current glyph
    int m_code = 0; // the code the current glyph goes to, or 0 where it is skipped
    int m_fontAscent = 0;
    int m_fontDescent = 0;
    bool m_clipping = false; // the current glyph has dots left or right of the cell
    bool m_anyGlyph = false; // a glyph with a code from 32 to 191 was read

    long long m_completeGlyphs = 0; // glyphs read up to their ENDCHAR

    // The dots of the glyph of each code, by rows around the baseline, and
    // whether it had dots left or right of the cell.
    std::array<BaselineGlyph, GlyphCount> m_kept {};
    std::array<bool, GlyphCount> m_clipped {};
};

// A BDF 2.1 file of codes 32 to 191, each glyph a 6 x 8 cell with its
// baseline above the bottom row. name is the file's base name ("lcd-font"
// for "lcd-font.bdf"); it gives the font's family.
// With characters, the font is written in ISO 10646: each glyph's ENCODING
// is the character its code stands for, -1 for one that stands for none.
std::string encodeBdf(const GlyphTable &glyphs, std::string_view name,
                      const std::array<char32_t, GlyphCount> *characters = nullptr);

} // namespace font
