#pragma once

#include "font/formats/readoptions.h"
#include "font/formats/readresult.h"

#include <cstdint>
#include <optional>
#include <span>

namespace font {

// One brace list of a C source as the table reader kept it.
struct TableList
{
    // Its first values, as many as were kept; the others read as 0.
    std::span<const std::uint8_t> values;
    long long count = 0; // the values it held
    long long line = 0; // of its opening brace
    // What its declaration says: [96][6] 96 glyphs of 6 bytes; 0 where it
    // leaves them open.
    long long declaredGlyphs = 0;
    long long declaredGlyphBytes = 0;
};

// How a table's values make glyphs.
struct TableShape
{
    // The header before the glyphs, by its shape:
    // - FontCreator (openGLCD, GLCD, SSD1306Ascii): two size bytes (0 or 1
    //   for a font of fixed width, else a width table follows), width,
    //   height, first code, count;
    // - lexus2k's ssd1306: type 0, width, height, first code;
    // - TVout: width, height, first code, then a byte a row.
    enum class Header { None, FontCreator, Lexus, TVout };
    Header header = Header::None;
    TableReading::Bits bits = TableReading::Bits::Columns;
    long long start = 0; // the first glyph's first value
    long long widths = -1; // the width a glyph, count bytes, of a font of varying width
    long long glyphs = 0;
    int firstCode = 0;
    // A glyph's columns (for rows: a row's dots, the left one the highest
    // bit where RowsMsb) and its rows. Columns of more than 8 rows come as
    // pages of 8, all the glyph's columns of one page after the other; the
    // last page of a glyph whose rows are no multiple of 8 holds its bottom
    // 8 rows, the lowest in bit 7.
    int columns = 0;
    int rows = 0;
    bool shapeGuessed = false; // another shape gives a usual count too
    bool bitOrderGuessed = false;

    int pages() const { return bits == TableReading::Bits::Columns ? (rows + 7) / 8 : 1; }
    long long glyphBytes() const
    {
        return bits == TableReading::Bits::Columns ? static_cast<long long>(columns) * pages()
                                                   : rows;
    }
};

// What a list is: a font of a shape, a list that would be one but for the
// problem, or (neither) a list of something else. A strong problem is of a
// list that is plainly meant for a font (declared, with a header, long, or
// read with the user's options); a weak one of a shorter list.
struct TableVerdict
{
    std::optional<TableShape> shape;
    std::optional<ImportProblem> problem;
    bool strong = false;
};

// The glyph counts of the fonts firmware most often holds: where the values
// are a font only by a guess of its glyphs' bytes, the guess must give one
// of them.
bool isUsualGlyphCount(long long glyphs);

// The shape of a list's values: by a header of the shapes above; else by
// the declaration's glyph bytes (1 to 7 columns, 8 rows unless the options
// ask for columns); else by the options' layout; else by a guess of 6, 5, 7
// or 8 bytes a glyph that gives a usual count. The first code is the
// options', the header's, 0 for 128 or 256 glyphs, else 32.
TableVerdict tableShape(const TableList &list, const ReadOptions &options);

// The glyphs of a list of that shape: glyphs of at most 8 rows from the
// cell's top row, taller ones placed by the split of their rows around the
// baseline that the capitals stand on; columns past the sixth left out.
ReadResult readTable(const TableList &list, const TableShape &shape, const ReadOptions &options);

} // namespace font
