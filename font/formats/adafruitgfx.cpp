/*
 * Converts between Adafruit GFX C headers and the glyph table. For reading, the kept source goes
 * through the preprocessor to Parser, which collects byte arrays, glyph tables and font
 * initializers without judging most of their faults; readFont then joins each font to the arrays
 * it names, checks the numbers and unpacks the bits into rows around the baseline for placeFont.
 * Writing goes the other way, trimming each glyph to its dots. Both sides share CursorRow and
 * YAdvance, by which the reader puts fonts written here back on the same rows.
 */
#include "font/formats/adafruitgfx.h"
#include "font/glyph.h"

#include "font/formats/cheaderwriter.h"
#include "font/formats/cinitializers.h"
#include "font/formats/cpreprocessor.h"
#include "font/formats/fontchoice.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace font {

namespace {

using Kind = ImportProblem::Kind;

// The reader compares a font's yAdvance with YAdvance too, so changing that also changes which
// files keep the cursor on CursorRow.
constexpr int Advance = GlyphColumns;
constexpr int YAdvance = GlyphRows;
// The cell's row the cursor stands on: rows 0 to 6 lie above the baseline.
constexpr int CursorRow = GlyphRows - 2;

// A file may hold arrays that no font uses, so a bad value is stored here and refuses only a font
// that names the list. No bytes are added after the bad value.
struct ByteList
{
    std::string name;
    std::vector<std::uint8_t> bytes;
    std::optional<ImportProblem> bad; // its first value that is no byte
};

// The rows of a glyph table in field order, with lines holding the source line of the row at the
// same index. Ranges are not checked yet; checkRow does that once a font uses the table.
struct GlyphList
{
    std::string name;
    std::vector<std::array<long long, 6>> rows;
    std::vector<long long> lines;
    std::optional<ImportProblem> bad;
};

// A GFXfont initializer: the names of its arrays and its numbers.
struct FontDefinition
{
    std::string name;
    std::string bitmapName;
    std::string glyphName;
    std::array<std::optional<long long>, 3> numbers {}; // first, last, yAdvance
    long long line = 0;
};

// The declarations with an initializer at file scope: byte arrays, GFXglyph
// arrays and GFXfont initializers, in one pass.
class Parser : CTokenCursor
{
public:
    using CTokenCursor::CTokenCursor;

    // Gathers type, name and array flags token by token until an '=' with a brace shows which kind
    // of initializer follows. The only problem returned from here is too many glyph rows; other
    // faults stay with their list or font.
    std::optional<ImportProblem> run()
    {
        bool glyphType = false;
        bool fontType = false;
        bool array = false;
        // The declarator's name: the last before its first '[', outside the
        // parentheses of an attribute or a macro.
        std::string name;
        long long parens = 0;
        while (!atEnd()) {
            // A brace met here follows no '=', so it opens a body such as a struct's. Skipping it
            // keeps the names inside out of the scan.
            if (isPunct("{")) {
                skipList();
                continue;
            }
            if (isPunct(";")) {
                // Without this reset, the type name at the end of a typedef such as "typedef
                // struct {...} GFXglyph;" would mark the next declaration as a glyph table.
                glyphType = fontType = array = false;
                name.clear();
                parens = 0;
            } else if (isPunct("(")) {
                ++parens;
            } else if (isPunct(")")) {
                // Held at zero, as a stray ')' would otherwise make the count negative and names
                // would no longer be taken.
                parens = std::max(parens - 1, 0LL);
            } else if (m_token.kind == CToken::Kind::Name) {
                if (m_token.text == "GFXglyph")
                    glyphType = true;
                else if (m_token.text == "GFXfont")
                    fontType = true;
                else if (!array && parens == 0 && m_token.text != "PROGMEM" &&
                         m_token.text != "const" && m_token.text != "static" &&
                         m_token.text != "__attribute__")
                    name = m_token.text;
            } else if (isPunct("[")) {
                // From here on names are ignored, so in "fooBitmaps[] PROGMEM" the name stays
                // fooBitmaps. The size between the brackets is skipped, since the values
                // themselves are counted.
                array = true;
                while (!atEnd() && !isPunct("]"))
                    advance();
            } else if (isPunct("=")) {
                advance();
                // A plain value such as "= 5" is left to the main loop, which runs on to the ';'.
                if (!isPunct("{"))
                    continue;
                // The order matters: a GFXglyph array is an array too, so it must be tested before
                // the byte arrays, which take every other array whatever its element type.
                if (fontType && !array)
                    readFont(name);
                else if (glyphType && array) {
                    if (auto problem = readGlyphs(name); problem)
                        return problem;
                } else if (array)
                    readBytes(name);
                else
                    skipList();
                glyphType = fontType = array = false;
                name.clear();
                parens = 0;
                // The list readers have already passed the closing brace, so another advance would
                // lose a token of the next declaration.
                continue;
            }
            advance();
        }
        return std::nullopt;
    }

    std::vector<FontDefinition> fonts;
    std::vector<ByteList> byteLists;
    std::vector<GlyphList> glyphLists;

private:
    using Item = CValue;

    Item readItem()
    {
        Item item;
        readValue(item);
        return item;
    }

    // Takes the initializer by position: two array names, then first, last and yAdvance. Values
    // after the fifth are passed over. A missing or malformed number stays empty, and the later
    // check names its field.
    void readFont(const std::string &name)
    {
        FontDefinition font;
        font.name = name;
        font.line = m_token.line;
        advance();
        std::size_t index = 0;
        while (!atEnd() && !isPunct("}")) {
            const Item item = readItem();
            if (index == 0)
                font.bitmapName = item.name;
            else if (index == 1)
                font.glyphName = item.name;
            else if (index < 5 && !item.malformed)
                font.numbers[index - 2] = item.number;
            ++index;
            if (isPunct(","))
                advance();
        }
        advance();
        fonts.push_back(std::move(font));
    }

    void readBytes(const std::string &name)
    {
        ByteList list;
        list.name = name;
        advance();
        while (!atEnd() && !isPunct("}")) {
            const Item item = readItem();
            // Only the first bad value is kept, but the list is still read to its brace so that
            // the parser stays in step with the source.
            if (!list.bad) {
                if (!item.number || item.malformed)
                    list.bad = problemOf(Kind::BadLine, item.line, 0, 0, "bitmap");
                else if (*item.number < 0)
                    list.bad = problemOf(Kind::NegativeValue, item.line, *item.number);
                else if (*item.number > 255)
                    list.bad = problemOf(Kind::ValueTooLarge, item.line, *item.number, 255);
                else
                    list.bytes.push_back(static_cast<std::uint8_t>(*item.number));
            }
            if (isPunct(","))
                advance();
        }
        advance();
        byteLists.push_back(std::move(list));
    }

    // Malformed rows are noted in the list and reading goes on; only going over the row limit
    // stops the whole parse.
    std::optional<ImportProblem> readGlyphs(const std::string &name)
    {
        GlyphList list;
        list.name = name;
        advance();
        while (!atEnd() && !isPunct("}")) {
            const long long line = m_token.line;
            if (!isPunct("{")) {
                readItem();
                if (!list.bad)
                    list.bad = problemOf(Kind::BadLine, line, 0, 0, "GFXglyph");
            } else {
                advance();
                std::array<long long, 6> row {};
                std::size_t index = 0;
                while (!atEnd() && !isPunct("}")) {
                    const Item item = readItem();
                    if (index < row.size() && item.number && !item.malformed)
                        row[index] = *item.number;
                    else if (!list.bad)
                        list.bad = problemOf(Kind::BadLine, line, 0, 0, "GFXglyph");
                    ++index;
                    if (isPunct(","))
                        advance();
                }
                advance();
                // A row of five or seven values is bad, though its values are still stored;
                // readFont refuses the table before looking at them.
                if (index != row.size() && !list.bad)
                    list.bad = problemOf(Kind::BadLine, line, 0, 0, "GFXglyph");
                // The total runs over all tables of the file, so many small tables cannot get
                // around the limit on memory that one large table meets.
                m_totalRows += 1;
                if (m_totalRows > AdafruitGfxMaxGlyphs)
                    return problemOf(Kind::TooLarge, line, m_totalRows, AdafruitGfxMaxGlyphs,
                                     "GFXglyph");
                list.rows.push_back(row);
                list.lines.push_back(line);
            }
            if (isPunct(","))
                advance();
        }
        advance();
        glyphLists.push_back(std::move(list));
        return std::nullopt;
    }

    long long m_totalRows = 0;
};

// Why a glyph row cannot be read, by the name of its field.
std::optional<ImportProblem> checkRow(const std::array<long long, 6> &row, long long line)
{
    static constexpr std::string_view fields[] = {"bitmapOffset", "width",   "height",
                                                  "xAdvance",     "xOffset", "yOffset"};
    for (std::size_t i = 0; i < row.size(); ++i) {
        // The first four fields are unsigned and the two offsets are signed bytes. A yOffset of -6
        // passes, 200 is refused against 127, and a width of -1 is refused against 0.
        const long long lowest = i < 4 ? 0 : -128;
        const long long highest = i == 0 ? 65535 : i < 4 ? 255 : 127;
        if (row[i] < lowest)
            return problemOf(Kind::NegativeValue, line, row[i], lowest, fields[i]);
        if (row[i] > highest)
            return problemOf(Kind::TooLarge, line, row[i], highest, fields[i]);
    }
    return std::nullopt;
}

// Gives "0x41 'A'" for 65 and just "0x7F" for 127. For the backslash the closing quote comes last,
// so the line comment does not end in a backslash, which would join the next line to it.
std::string characterComment(int code)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = {'0', 'x', digits[(code >> 4) & 0xF], digits[code & 0xF]};
    if (code >= 32 && code <= 126)
        text += std::string(" '") + static_cast<char>(code) + "'";
    return text;
}

// Writes exactly two digits, so 10 becomes 0x0A; bits above the low byte are dropped.
void appendHex(std::string &text, unsigned value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    text += "0x";
    text += digits[(value >> 4) & 0xF];
    text += digits[value & 0xF];
}

// One GFXfont of the file, read from its arrays: none where the file lacks one.
ReadResult readFont(const FontDefinition &font, const ByteList *bitmap, const GlyphList *table,
                    int shiftRows)
{
    // A null pointer means the font named no array or one the file does not hold.
    if (!bitmap || !table)
        return refused(problemOf(Kind::NoArray, font.line), ReadResult::Status::NotRecognised);
    if (bitmap->bad)
        return refused(*bitmap->bad);
    if (table->bad)
        return refused(*table->bad);
    static constexpr std::string_view fontFields[] = {"first", "last", "yAdvance"};
    static constexpr long long fontLimits[] = {65535, 65535, 255};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto &number = font.numbers[i];
        if (!number)
            return refused(problemOf(Kind::BadLine, font.line, 0, 0, fontFields[i]));
        if (*number < 0)
            return refused(problemOf(Kind::NegativeValue, font.line, *number, 0, fontFields[i]));
        if (*number > fontLimits[i])
            return refused(
                problemOf(Kind::TooLarge, font.line, *number, fontLimits[i], fontFields[i]));
    }
    const long long first = *font.numbers[0];
    const long long last = *font.numbers[1];
    const long long yAdvance = *font.numbers[2];
    // Codes 32 to 191 need 191 - 32 + 1 = 160 rows. A last code below the first gives zero or
    // less, which the problem reports as 0.
    const long long expected = last - first + 1;
    const auto rowCount = static_cast<long long>(table->rows.size());
    if (expected != rowCount)
        return refused(
            problemOf(Kind::GlyphCountMismatch, font.line, rowCount, std::max(expected, 0LL)));

    // Codes the font lacks keep code 0 and no rows, so they add nothing to the lost dots and come
    // out blank.
    std::array<BaselineGlyph, GlyphCount> kept {};
    std::array<bool, GlyphCount> clipped {};
    bool any = false;
    bool withinWritten = true; // every dot from 6 rows above the cursor's row to 1 below
    int fontAscent = 0;
    int fontDescent = 0;
    const auto bitmapSize = static_cast<long long>(bitmap->bytes.size());
    for (std::size_t i = 0; i < table->rows.size(); ++i) {
        const auto &row = table->rows[i];
        // Rows are checked before their code is looked at, so a bad row refuses the font even when
        // its glyph would not be kept.
        if (auto problem = checkRow(row, table->lines[i]); problem)
            return refused(*problem);
        const long long offset = row[0];
        const auto width = static_cast<int>(row[1]);
        const auto height = static_cast<int>(row[2]);
        const auto xOffset = static_cast<int>(row[4]);
        const auto yOffset = static_cast<int>(row[5]);
        // Bits are rounded up to whole bytes: a 5 x 7 glyph has 35 bits and takes (35 + 7) / 8 =
        // 5, so at offset 10 the array must hold at least 15 bytes. A glyph without dots takes
        // none and may start right at the array's end.
        const long long end = offset + (static_cast<long long>(width) * height + 7) / 8;
        if (end > bitmapSize || (width * height == 0 && offset > bitmapSize))
            return refused(problemOf(Kind::BitmapPastEnd, table->lines[i], end, bitmapSize));
        const long long code = first + static_cast<long long>(i);
        if (!isEditableCode(static_cast<int>(std::min<long long>(code, 100000))))
            continue;
        // Set before the empty-box test, so a font whose only kept glyph is a space still counts
        // as having glyphs.
        any = true;
        const auto index = static_cast<std::size_t>(code - FirstCode);
        kept[index].code = static_cast<int>(code);
        if (width * height == 0)
            continue;
        // The cursor's row is y = 0, the lowest row above the baseline.
        fontAscent = std::max(fontAscent, 1 - yOffset);
        // A yOffset of -6 with a height of 8 gives an ascent of 7 and a descent of 1. Both start
        // at 0 and only grow, so they cover the tallest and the deepest box.
        fontDescent = std::max(fontDescent, yOffset + height - 1);
        // Counted from the start of the array and never realigned between rows: with a width of 5,
        // the second row starts at bit 5 of the first byte, mask 0x04.
        long long bit = offset * 8;
        for (int yy = 0; yy < height; ++yy) {
            BaselineRow baselineRow;
            // GFX offsets grow downwards while y grows upwards, hence the sign: with a yOffset of
            // -6 the top row is y = 6.
            baselineRow.y = -(yOffset + yy);
            for (int xx = 0; xx < width; ++xx, ++bit) {
                const std::uint8_t byte = bitmap->bytes[static_cast<std::size_t>(bit / 8)];
                if ((byte & (0x80u >> (bit % 8))) == 0)
                    continue;
                const int column = xOffset + xx;
                // A dot beside the cell is lost under any split, so it is noted here and left out
                // of the row; placeFont merges this flag with the dots lost above and below.
                if (column >= 0 && column < GlyphColumns)
                    baselineRow.columns |= static_cast<std::uint8_t>(1u << column);
                else
                    clipped[index] = true;
                // With CursorRow at 6 this allows offsets from -6 to 1. Dots clipped sideways are
                // tested too.
                if (yOffset + yy < -CursorRow || yOffset + yy > GlyphRows - 1 - CursorRow)
                    withinWritten = false;
            }
            if (baselineRow.columns != 0)
                kept[index].rows.push_back(baselineRow);
        }
    }
    if (!any)
        return refused(problemOf(Kind::NoGlyphs, font.line, 0, 0, "GFXglyph"));

    std::optional<BaselineSplit> split;
    // Trimmed boxes hide blank rows at the top of the cell. If the highest dot lies 4 rows above
    // the cursor's row and none below it, the font's ascent is 5, and chooseBaselineSplit would
    // move every glyph up by two rows.
    if (yAdvance == YAdvance && withinWritten) {
        split.emplace();
        // An ascent of 7 puts y = 0 on cell row 7 - 1 - 0 = 6. The split's lostDots may stay 0, as
        // no dot lies above or below the cell before a shift.
        split->ascent = CursorRow + 1;
        split->fontHeight = fontAscent + fontDescent;
    }
    return readOnBaseline(placeFont(kept, clipped, fontAscent, fontDescent, shiftRows, split));
}

} // namespace

// A plain search that also matches inside comments, so a hit proves nothing; finish handles files
// that turn out to hold no GFXfont.
bool claimsAdafruitGfx(std::string_view start)
{
    for (const std::string_view word : {"GFXglyph", "GFXfont", "Adafruit_GFX", "Bitmaps[] PROGMEM"})
        if (start.find(word) != std::string_view::npos)
            return true;
    return false;
}

bool AdafruitGfxReader::feed(std::string_view bytes)
{
    return m_file.take(bytes);
}

ReadResult AdafruitGfxReader::finish()
{
    // Bytes past the limit are not counted, so the size reported is the limit plus one.
    if (m_file.tooLarge()) {
        return refused(problemOf(Kind::TooLarge, 0, static_cast<long long>(AdafruitGfxMaxFile) + 1,
                                 static_cast<long long>(AdafruitGfxMaxFile)));
    }
    CPreprocessor tokens(m_options.defines);
    tokens.feed(m_file.bytes());
    tokens.finish();
    Parser parser(tokens);
    if (auto problem = parser.run(); problem)
        return refused(*problem);
    // Tested before the lack of fonts, so that source the preprocessor refused does not go on to
    // the C array reader.
    if (tokens.problem())
        return refused(*tokens.problem());
    if (parser.fonts.empty()) {
        // Words of Adafruit GFX in a file of no GFXfont: a table of some
        // other font, read as C.
        CArrayReader cSource(m_options);
        // The raw source is handed over, not the tokens already read.
        cSource.feed(m_file.bytes());
        return cSource.finish();
    }
    // The arrays by their names, the first of each name, so that a header
    // of many fonts is read in one pass over them.
    std::unordered_map<std::string_view, const ByteList *> bitmaps;
    // The keys are views of names owned by the parser's lists, so those lists must not change
    // while the maps are in use.
    for (const ByteList &list : parser.byteLists)
        bitmaps.emplace(list.name, &list);
    std::unordered_map<std::string_view, const GlyphList *> tables;
    for (const GlyphList &list : parser.glyphLists)
        tables.emplace(list.name, &list);
    // An empty name finds nothing, even if an array was stored without one.
    const auto named = [](const auto &lists, const std::string &name) {
        const auto found = lists.find(name);
        return name.empty() || found == lists.end() ? nullptr : found->second;
    };
    FontChoice choice(m_options.array);
    std::optional<ReadResult> firstRefusal;
    for (const FontDefinition &font : parser.fonts) {
        ReadResult read = readFont(font, named(bitmaps, font.bitmapName),
                                   named(tables, font.glyphName), m_options.shiftRows);
        // A font that fails does not stop the others. The first refusal is kept as the answer for
        // when none can be chosen.
        if (read.ok())
            choice.take(font.name, std::move(read));
        else if (!firstRefusal)
            firstRefusal = std::move(read);
    }
    return std::move(choice).result(firstRefusal ? std::move(*firstRefusal) : ReadResult {});
}

// Packs the glyphs in code order into one byte array while building the table rows beside it,
// since each row needs the offset its glyph starts at.
std::string encodeAdafruitGfx(const GlyphTable &glyphs, std::string_view name)
{
    const std::string identifier = cIdentifier(name);
    std::vector<std::uint8_t> bitmap;
    std::string rows;
    for (int code = FirstCode; code <= LastCode; ++code) {
        const std::optional<DotBox> dots = dotBox(glyphs, code);
        // Taken before any byte of this glyph is added. At most 160 glyphs of 6 bytes make 960,
        // well within a 16-bit offset.
        const std::size_t offset = bitmap.size();
        int width = 0;
        int height = 0;
        int left = 0;
        int top = CursorRow; // a blank glyph's box: none, at the cursor
        if (dots) {
            width = dots->width();
            height = dots->height();
            left = dots->left;
            top = dots->top;
            int bit = 0;
            for (int row = dots->top; row <= dots->bottom; ++row) {
                for (int column = dots->left; column <= dots->right; ++column, ++bit) {
                    // The bit count restarts with each glyph but not with each row, so a glyph
                    // starts on a whole byte and its rows are packed without gaps. A 3 x 7 box has
                    // 21 bits and adds three bytes.
                    if (bit % 8 == 0)
                        bitmap.push_back(0);
                    if (glyphs.GetDot(code, row * GlyphColumns + column) != 0)
                        bitmap.back() |= static_cast<std::uint8_t>(0x80u >> (bit % 8));
                }
            }
        }
        // A glyph filling columns 0 to 4 and rows 0 to 6 is written as its offset, then 5, 7, 6,
        // 0, -6. A blank one gets 0 for its width, height and both offsets.
        rows += "    {" + std::to_string(offset) + ", " + std::to_string(width) + ", " +
            std::to_string(height) + ", " + std::to_string(Advance) + ", " + std::to_string(left) +
            ", " + std::to_string(top - CursorRow) + "}";
        // The last row has no comma; two spaces take its place so that the comments line up.
        rows += code < LastCode ? ", " : "  ";
        rows += "// " + characterComment(code) + "\n";
    }
    // An array of no elements is no C; a blank font has one byte no glyph uses.
    if (bitmap.empty())
        bitmap.push_back(0);

    std::string header;
    // A byte takes about six characters: a space, four for the number and a comma. This is only an
    // estimate, and the string grows if it is exceeded.
    header.reserve(bitmap.size() * 6 + rows.size() + 512);
    header += "#pragma once\n\n#include <Adafruit_GFX.h>\n\n";
    header += "const uint8_t " + identifier + "Bitmaps[] PROGMEM = {\n";
    constexpr std::size_t perLine = 12;
    for (std::size_t i = 0; i < bitmap.size(); ++i) {
        header += i % perLine == 0 ? "    " : " ";
        appendHex(header, bitmap[i]);
        if (i + 1 < bitmap.size())
            header += ',';
        // Ends a line after twelve bytes or after the last one, whichever comes first, without
        // adding an empty line when both fall together.
        if (i % perLine == perLine - 1 || i + 1 == bitmap.size())
            header += '\n';
    }
    header += "};\n\nconst GFXglyph " + identifier + "Glyphs[] PROGMEM = {\n" + rows + "};\n\n";
    // The font comes after the arrays because C needs their names declared first. The codes 0x20
    // and 0xBF must match the range of the loop above, or the reader would refuse the header for
    // its row count.
    header += "const GFXfont " + identifier + " PROGMEM = {(uint8_t *)" + identifier +
        "Bitmaps, (GFXglyph *)" + identifier + "Glyphs, 0x20, 0xBF, " + std::to_string(YAdvance) +
        "};\n";
    return header;
}

} // namespace font
