#pragma once

#include "font/baselinesplit.h"
#include "font/glyphtable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace font {

// Why a reader refused its file. The front end words the message; the
// numbers and the word are what it needs for that.
struct ImportProblem
{
    enum class Kind {
        NoArray, // C: no initializer list of integer literals (not a font)
        // C: value = the number of values, no whole number of glyphs; limit =
        // the bytes a glyph the declaration gives, 0 where it gives none
        WrongCount,
        GlyphSize, // C: value = the bytes a glyph the declaration gives, none read
        // C: value = the number of values, 8 a glyph, rows or columns untold
        UnknownLayout,
        // C: a font header; value = its glyphs' height, limit = the most read
        TallGlyphs,
        // C: value = the number of values, which are a whole number of
        // glyphs only of the fits, no usual number for a font
        UnusualCount,
        // C: value = the number of values, fits = the glyphs they are with
        // the layout given (word "columns" or "rows"), from code limit; no
        // usual number for a font, and no --first
        FirstCodeNeeded,
        // C: value = the first code, limit = the glyphs, which run past 255
        PastLastCode,
        SkipPastEnd, // C: value = the values --skip passes over, limit = the list's
        TooFewGlyphs, // C: value = the values of a list read with options, too few for a font
        ValueTooLarge, // C: value = a value over 255
        NotInteger, // C: word = a number in a list that is no integer, as spelt
        // C: value = the negative value; GFX: limit = the least the field of
        // the word takes
        NegativeValue,
        NotHex, // BDF: a bitmap row that is not hexadecimal
        RowCount, // BDF: value = rows given, limit = the BBX height
        MissingEndChar, // BDF: a glyph without ENDCHAR
        MissingEndFont, // BDF: the file ends without ENDFONT
        TooLarge, // value = a size or count in the file, limit = the largest taken
        BadLine, // a line that is not what its keyword needs; word = the keyword
        NoGlyphs, // BDF, GFX: not one glyph with a code from 32 to 191
        BitmapPastEnd, // GFX: value = the end of a glyph's bitmap, limit = the bitmap's bytes
        GlyphCountMismatch, // GFX: value = the glyph table's rows, limit = last - first + 1
        // u8g2: the array ends early; value = its bytes, limit = the bytes needed
        ArrayTruncated,
        // u8g2: value = a glyph's jump to the next, shorter than its own two
        // bytes; limit = its code
        BadJump,
        // u8g2: a glyph runs past the array (value = its end, limit = the
        // array's bytes), or its fields past its jump (word = the field)
        GlyphPastEnd,
        DotsPastBox, // u8g2: value = the code of a glyph whose dots run past its box
        // u8g2: the header gives the glyphs' width or height (word: bitcntW
        // or bitcntH) no bits, yet the glyph of code value holds a bitmap
        ZeroBoxBits,
        // A picture sheet of the wrong size: value = its width, limit = its height
        SheetSize,
        PictureTruncated, // PNG: the file ends before the picture's IEND
        PictureDamaged, // PNG: word = libpng's reason for refusing it
        // value = the file's bytes, limit = the most its format's fonts take,
        // word = the format's title
        FileTooLarge,
        // C source, as its preprocessor reads it: a "/*" comment, a string or
        // character literal (word "string" or "character") not closed
        UnclosedComment,
        UnclosedLiteral,
        // The file ends in the #if (word: #if, #ifdef or #ifndef) of the line
        UnclosedConditional,
        // word = an #elif, #else or #endif with no #if open; value = the line
        // of the #else it comes after, 0 where none is open
        UnmatchedDirective,
        // word = a directive that lacks what it needs: a name (#define,
        // #undef, #ifdef) or an integer expression (#if, #elif)
        BadDirective,
        DivisionByZero, // word = the #if or #elif that divides by zero
        // LVGL: word = a field of the font (bpp, bitmap_format, a cmap's
        // type, a header's compression) whose value is none LVGL takes
        UnknownSetting,
        // LVGL: value = a code that the character map gives glyph limit,
        // which the font's glyph table does not hold
        BadGlyphId,
        // LVGL: word = the field or table that gives value items, where limit
        // are there
        FieldCount,
        // LVGL C: word = what the font names (an array, or a field such as
        // line_height) that is not there, or is no list of integers
        MissingPart,
        // LVGL: value = the code of a glyph whose compressed bitmap runs past
        // the bytes it has
        CompressedPastEnd,
        // LVGL binary: word = a table whose length runs to byte value, past
        // the file's limit bytes
        TablePastEnd,
        // LVGL binary: word = the table (head, cmap, loca, glyf) not found
        // where it comes
        MissingTable,
        // word = the array asked for by name, which holds no font the reader
        // reads or is not there; names = the fonts the file holds
        NoSuchArray,
        // Python: word = what the module lacks ("_font", "height()", "_index")
        MissingName,
        // Python: word = the name whose value is not what a font module has
        // there (a function that returns no number, True or False, an
        // assignment of no bytes literal, max_ch() below min_ch())
        BadValue,
        // Python: a bytes literal not closed on its line (word "unclosed"),
        // with an escape that gives no byte (word = the escape, as spelt) or
        // a character that is not ASCII (word "character")
        BadBytesLiteral,
        // Python: value = a glyph's offset the index gives, at which _font
        // (limit bytes) holds no width
        IndexPastFont,
        // Python: value = baseline(), limit = height(), the baseline outside
        // the glyphs' rows
        BaselineOutside,
        // embedded-graphics: word = a field of the MonoFont (or of its
        // image, size or mapping) that is missing or not written as read here
        MissingField,
        // embedded-graphics: word = the raw image's name, an absolute one or
        // one that leads out of the font's folder by ".."
        RawNameRefused,
        // embedded-graphics: word = the raw image's name, detail = why it
        // cannot be read; no detail: the font has no folder
        RawUnreadable,
        // embedded-graphics: value = the raw image's bytes, limit = the bytes
        // of one row of its pixels, of which they are no whole number
        RawSize,
        // embedded-graphics: value = the image's width, limit = the glyphs'
        // width, of which it is no whole number
        ImageWidth,
        // embedded-graphics: value = the glyphs the mapping names, or the
        // replacement glyph's index (word "replacement"); limit = the glyphs
        // the raw image holds
        MappingPastImage,
        // embedded-graphics: word = a glyph mapping that is no
        // StrGlyphMapping::new and none pixelkiln knows by name
        UnknownMapping,
    };
    Kind kind = Kind::BadLine;
    long long line = 0; // from 1; 0 where the file as a whole is meant
    long long value = 0;
    long long limit = 0;
    std::string word;
    std::vector<std::string> names;
    std::string detail;
    // C: the glyphs of so many bytes that a table's values are
    struct TableFit
    {
        long long glyphs = 0;
        int bytes = 0;
        bool operator==(const TableFit &) const = default;
    };
    std::vector<TableFit> fits;
};

// How a C table was read: what the file said and what was guessed, for the
// note after the load.
struct TableReading
{
    enum class Bits { Columns, RowsMsb, RowsLsb };
    Bits bits = Bits::Columns;
    int glyphs = 0;
    int bytesPerGlyph = 0;
    int firstCode = 0;
    bool shapeGuessed = false; // the bytes a glyph told by the number of values alone
    bool bitOrderGuessed = false; // rows: the bit order told by the capitals
};

// How many of a file's other fonts a result names.
constexpr std::size_t MostOtherFontsNamed = 10;

// What a reader came to, the same for every format. The font is only to be
// used when ok().
struct ReadResult
{
    enum class Status {
        Read, // the font, whole
        // The content is not the format's at all: pixelkiln's own without its
        // first line, C without a font array (problem NoArray, with the line
        // of a list that never closed).
        NotRecognised,
        Truncated, // pixelkiln's own: the file ended before its 160th glyph line
        Refused, // the format's, but not a font to take; problem says why
    };
    Status status = Status::NotRecognised;
    ImportProblem problem;
    GlyphTable glyphs; // blank unless ok()
    // Codes of the glyphs that had dots outside the 6 x 8 cell, which were
    // left out; the font still counts as read.
    std::vector<int> clippedCodes;
    // Where the glyphs' baseline went in the cell; chosen where the font is
    // taller than the cell.
    BaselineSplit split;
    bool placedOnBaseline = false; // the reader applied ReadOptions::shiftRows itself
    bool endFontMissing = false; // BDF: read up to its last glyph, the file having no ENDFONT
    // PNG: libpng's warnings, each about damage it passed over ("tRNS: invalid")
    std::vector<std::string> pngWarnings;

    std::optional<TableReading> reading; // C: how the table was read
    // A file of several fonts: the C name of the one read, and those of the
    // others that read as fonts, up to MostOtherFontsNamed of them in the
    // file's order; otherFontCount counts them all.
    std::string arrayName;
    std::vector<std::string> otherFonts;
    long long otherFontCount = 0;
    int glyphLines = 0; // pixelkiln's own: the complete glyph lines (0 to 160)

    bool ok() const { return status == Status::Read; }
};

ImportProblem problemOf(ImportProblem::Kind kind, long long line, long long value = 0,
                        long long limit = 0, std::string_view word = {});
// A result without a font: Refused for the problem, or as status says.
ReadResult refused(ImportProblem problem, ReadResult::Status status = ReadResult::Status::Refused);
// The font that a reader placed on its baseline, read.
ReadResult readOnBaseline(PlacedFont font);

} // namespace font
