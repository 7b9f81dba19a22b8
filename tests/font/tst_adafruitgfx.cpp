/*
 * Tests the writer and the reader of Adafruit GFX font headers against each other and against
 * independent models of how such a header is used. Written headers are parsed by decode and drawn
 * by drawn, which share no code with the reader, and one is also handed to g++. For reading,
 * headerOf and literal sources supply hand-made files, which go through formatOfContent, feed and
 * finish; the ReadResult is then checked for status, dots, clipped codes, problem or font names.
 * Most tests are table-driven: QTest runs a slot once for each row that the slot of the same name
 * ending in _data has added, and QFETCH picks the values up by column name.
 */
#include "font/formats/adafruitgfx.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/fontformats.h"

#include "tests/support/randomfont.h"
#include "tests/support/readwhole.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cctype>
#include <string>
#include <vector>

using font::AdafruitGfxReader;
using font::GlyphTable;
using font::ImportProblem;
using font::ReadResult;
using Kind = ImportProblem::Kind;
using Status = ReadResult::Status;

// QTest can only carry a type in a data column if the meta-type system knows it, and refused has a
// column of Kind. The macro specialises a Qt template, so it has to stand at global scope, outside
// the unnamed namespace below.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Status)

namespace {

// What a compiler would make of a written header, parsed here apart from the
// reader: the numbers of each brace-enclosed list, in order, comments and the
// characters in them passed over.
struct Decoded
{
    // One number per byte, 0 to 255 in a sound header; int rather than a byte type, so that drawn
    // can shift it without casts.
    std::vector<int> bitmap;
    // One row per glyph in the field order of GFXglyph: bitmap offset, width, height, xAdvance,
    // xOffset, yOffset. The structured binding in drawn and the glyph indexes in
    // drawnAsTheLibraryDraws depend on this order.
    std::vector<std::array<int, 6>> glyphs;
    // Kept as text because the first two items are casts of array names, not numbers.
    std::vector<std::string> fontItems;
};

// Splits at commas and drops spaces and newlines wherever they stand, even within an item, so
// "(uint8_t *)x" comes out as "(uint8_t*)x". Expected values in the tests are therefore written
// without spaces.
std::vector<std::string> itemsOf(const std::string &list)
{
    std::vector<std::string> items;
    std::string item;
    for (const char c : list) {
        if (c == ',') {
            items.push_back(item);
            item.clear();
        } else if (c != ' ' && c != '\n') {
            item += c;
        }
    }
    // A last item without a comma after it is still pending here. After a trailing comma nothing
    // is pending, so "1, 2," gives two items and not a third, empty one that std::stoi would throw
    // on.
    if (!item.empty())
        items.push_back(item);
    return items;
}

// Returns what stands between the braces of the first list declared by the given text, without its
// line comments, or an empty string if the declaration is not there. Inner braces stay in, which
// is how decode finds the glyph rows.
std::string listAfter(const std::string &header, const std::string &declaration)
{
    const std::size_t at = header.find(declaration);
    if (at == std::string::npos)
        return {};
    // The callers end the declaration with its brace, so the first brace from its start is the one
    // that opens the list.
    const std::size_t open = header.find('{', at);
    // Ends at a brace followed directly by a semicolon. A glyph row ends in a brace followed by a
    // comma, a blank or a newline, so the rows do not close the list early.
    const std::size_t close = header.find("};", open);
    std::string list = header.substr(open + 1, close - open - 1);
    // Line comments hold characters, commas and braces among them.
    std::string plain;
    // Copies character by character. At two slashes the index jumps to the newline, which is then
    // copied like other text; a comment that runs to the end of the list ends the copy.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list.compare(i, 2, "//") == 0) {
            i = list.find('\n', i);
            if (i == std::string::npos)
                break;
        }
        plain += list[i];
    }
    return plain;
}

// Applies listAfter and itemsOf to the three declarations of one font, found by its name. A
// declaration that is missing leaves its part empty, which the size and item checks of the caller
// then catch.
Decoded decode(const std::string &header, const std::string &name)
{
    Decoded decoded;
    for (const std::string &item : itemsOf(listAfter(header, name + "Bitmaps[] PROGMEM = {")))
        decoded.bitmap.push_back(std::stoi(item, nullptr, 16));
    const std::string rows = listAfter(header, name + "Glyphs[] PROGMEM = {");
    // After listAfter a remaining opening brace can only begin a glyph row, since the braces
    // quoted in line comments are gone. Each search starts one past the last brace found, so the
    // loop moves on even when a row is empty.
    for (std::size_t open = rows.find('{'); open != std::string::npos;
         open = rows.find('{', open + 1)) {
        const std::vector<std::string> items =
            itemsOf(rows.substr(open + 1, rows.find('}', open) - open - 1));
        // Zeroed first, so a row with fewer than six items leaves the rest at 0 instead of unset.
        std::array<int, 6> glyph {};
        for (std::size_t i = 0; i < glyph.size() && i < items.size(); ++i)
            glyph[i] = std::stoi(items[i]);
        decoded.glyphs.push_back(glyph);
    }
    decoded.fontItems = itemsOf(listAfter(header, "GFXfont " + name + " PROGMEM = {"));
    return decoded;
}

// Adafruit GFX's drawChar: the glyph's packed bits, highest first, row by row
// from (x + xOffset, y + yOffset), here with the cursor at x = 0, y = 6.
std::array<std::array<bool, 16>, 16> drawn(const Decoded &font, int index)
{
    // Larger than the 6 by 8 cell on purpose: a dot drawn too far right or too far down still
    // shows up and can be compared, where a picture of the cell's size would hide it.
    std::array<std::array<bool, 16>, 16> picture {};
    const auto [offset, width, height, advance, xOffset, yOffset] =
        font.glyphs[static_cast<std::size_t>(index)];
    // The advance only moves the cursor to the next character, so it has no part in the picture of
    // a single glyph.
    Q_UNUSED(advance);
    int bo = offset;
    int bits = 0;
    // Counts bits over the whole glyph and is not reset at a new row, because rows follow one
    // another without padding. In a glyph 3 wide and 5 high the third row starts at bit 6 and runs
    // on into the second byte.
    int bit = 0;
    for (int yy = 0; yy < height; ++yy) {
        for (int xx = 0; xx < width; ++xx) {
            // Every eighth bit fetches a fresh byte. The fetch uses at(), so an offset or box that
            // reaches past the bitmap throws instead of reading stray memory.
            if ((bit++ & 7) == 0)
                bits = font.bitmap.at(static_cast<std::size_t>(bo++));
            if (bits & 0x80) {
                const int px = xOffset + xx;
                // The baseline is row 6, so a yOffset of -6 puts the box's top on row 0 and a
                // yOffset of 1 puts it on row 7, the last row of the cell.
                const int py = 6 + yOffset + yy;
                if (px >= 0 && px < 16 && py >= 0 && py < 16)
                    picture[static_cast<std::size_t>(py)][static_cast<std::size_t>(px)] = true;
            }
            // Moves the next bit up to 0x80, the one position tested; bits already used go above
            // it and are ignored until the next byte replaces them.
            bits <<= 1;
        }
    }
    return picture;
}

// A font header of the given arrays and font numbers, as a hand would write it.
std::string headerOf(const std::string &bitmap, const std::string &glyphs,
                     const std::string &numbers, const std::string &name = "t",
                     const std::string &attribute = {})
{
    // The numbers are the tail of the GFXfont: first code, last code and yAdvance. The attribute
    // goes between PROGMEM and the equals sign, so it must bring its own leading space. Nothing is
    // checked, which lets refused_data build headers that contradict themselves.
    return "// hand-made\n#include <Adafruit_GFX.h>\n\nconst uint8_t " + name +
        "Bitmaps[] PROGMEM = {" + bitmap + "};\n\nconst GFXglyph " + name + "Glyphs[] PROGMEM = {" +
        glyphs + "};\n\nconst GFXfont " + name + " PROGMEM" + attribute + " = {(uint8_t *)" + name +
        "Bitmaps, (GFXglyph *)" + name + "Glyphs, " + numbers + "};\n";
}

// A header of several fonts, after one that does not read: the 'A' of font N
// (the font's name) is a dot in column N of the cell's top row.
std::string fontsHeader(const std::vector<std::string> &names)
{
    // Unreadable because the codes 0x41 to 0x42 call for two glyphs and there is one row. It
    // stands first, so a reader that simply took the first GFXfont would fail the tests.
    std::string header = headerOf("0x80", "{0, 1, 1, 6, 0, -6}", "0x41, 0x42, 8", "broken");
    for (std::size_t i = 0; i < names.size(); ++i)
        header += headerOf("0x80", "{0, 1, 1, 6, " + std::to_string(i) + ", -6}", "0x41, 0x41, 8",
                           names[i], i == 2 ? " __attribute__((used))" : "");
    return header;
}

// The rows of a glyph of the table as text, '#' a dot.
QStringList picture(const GlyphTable &glyphs, int code)
{
    // Dots are numbered row by row, so row 2, column 3 is 2 * 6 + 3 = 15. The strings have the
    // same shape as the expected pictures, and a failed QCOMPARE shows rows that can be read.
    QStringList rows;
    for (int row = 0; row < font::GlyphRows; ++row) {
        QString text;
        for (int column = 0; column < font::GlyphColumns; ++column)
            text += glyphs.GetDot(code, row * font::GlyphColumns + column) != 0 ? u'#' : u'.';
        rows << text;
    }
    return rows;
}

// The picture of a glyph without dots: 8 rows of 6 columns.
const QStringList blank(8, QStringLiteral("......"));

} // namespace

// Each private slot is run by QTest as a test of its own, except the ones ending in _data, which
// only fill the table for their namesake. The tests share no fields, so they can run in any order.
class TestAdafruitGfx : public QObject
{
    Q_OBJECT

private slots:
    // Drawn as the library draws it, with the cursor on row 6, every glyph
    // is its cell; the boxes hold no blank edge.
    void drawnAsTheLibraryDraws_data()
    {
        // The type given here must be the exact type of the value streamed into a row, hence 31u
        // and not 31. The seed of the blank row is not used.
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<bool>("blankFont");
        QTest::newRow("random") << 31u << false;
        QTest::newRow("another") << 32u << false;
        QTest::newRow("blank") << 0u << true;
    }

    void drawnAsTheLibraryDraws()
    {
        QFETCH(unsigned, seed);
        QFETCH(bool, blankFont);
        const GlyphTable glyphs = blankFont ? GlyphTable() : randomFont(seed);
        // The name holds a hyphen, which cannot stand in a C identifier; the header is expected to
        // declare lcd_font instead, and decode looks it up under that name.
        const std::string header = font::encodeAdafruitGfx(glyphs, "lcd-font");
        QVERIFY(header.starts_with("#pragma once\n\n#include <Adafruit_GFX.h>\n"));
        const Decoded decoded = decode(header, "lcd_font");
        // Must pass before the loop below, which indexes the glyphs by code. The codes 0x20 to
        // 0xBF make 160 glyphs.
        QCOMPARE(decoded.glyphs.size(), std::size_t(font::GlyphCount));
        QCOMPARE(decoded.fontItems,
                 (std::vector<std::string> {"(uint8_t*)lcd_fontBitmaps",
                                            "(GFXglyph*)lcd_fontGlyphs", "0x20", "0xBF", "8"}));
        for (int code = font::FirstCode; code <= font::LastCode; ++code) {
            const int index = code - font::FirstCode;
            const auto &glyph = decoded.glyphs[static_cast<std::size_t>(index)];
            QCOMPARE(glyph[3], 6);
            // Equality is allowed: a glyph without bits at the end of the table may point just
            // past the last byte, since nothing is read from there.
            QVERIFY(glyph[0] <= int(decoded.bitmap.size()));
            const auto dots = drawn(decoded, index);
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x) {
                    // Tested before GetDot is called, so the table is not asked for dots outside
                    // the cell. Out there the expected value is false, which makes a stray dot in
                    // the larger picture a failure.
                    const bool inCell = x < font::GlyphColumns && y < font::GlyphRows;
                    const bool set = inCell && glyphs.GetDot(code, y * font::GlyphColumns + x) != 0;
                    QCOMPARE(dots[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], set);
                }
            // Trimmed: a box's edges hold dots; the next glyph starts at the
            // byte after this one's bits.
            if (index + 1 < font::GlyphCount)
                QCOMPARE(decoded.glyphs[static_cast<std::size_t>(index + 1)][0],
                         glyph[0] + (glyph[1] * glyph[2] + 7) / 8);
        }
    }

    // Pins the text of two rows. A blank glyph has an empty box but keeps its advance of 6, and
    // the last row has no comma, so its comment is set off by two spaces.
    void aGlyphsComment()
    {
        const std::string header = font::encodeAdafruitGfx(GlyphTable(), "x");
        QVERIFY(header.find("{0, 0, 0, 6, 0, 0}, // 0x41 'A'\n") != std::string::npos);
        QVERIFY(header.find("}  // 0xBF\n};") != std::string::npos);
    }

    // Written and read back, whole and in pieces, a font is itself.
    void roundTrip_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("pieceSize");
        // Size 0 stands for the whole file in one call. Pieces of 1 cut through every word and
        // number longer than one character, and pieces of 13 cut at places unrelated to the line
        // structure.
        for (const unsigned seed : {41u, 42u, 43u})
            for (const int size : {0, 1, 13})
                QTest::addRow("seed %u, pieces of %d", seed, size) << seed << size;
    }

    void roundTrip()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, pieceSize);
        GlyphTable glyphs = randomFont(seed);
        // No glyph reaching the top row or the bottom one still comes back.
        if (seed == 43u)
            for (int code = font::FirstCode; code <= font::LastCode; ++code)
                for (int column = 0; column < font::GlyphColumns; ++column) {
                    // Clears rows 0 and 7, so the boxes span rows 1 to 6 at most. The reader must
                    // then keep the blank top row and not push the font up against the top of the
                    // cell.
                    glyphs.SetDot(code, column, 0);
                    glyphs.SetDot(code, 7 * font::GlyphColumns + column, 0);
                }
        const std::string file = font::encodeAdafruitGfx(glyphs, "round trip");
        QCOMPARE(font::formatOfContent(file).name, std::string_view("adafruit-gfx"));
        AdafruitGfxReader reader;
        if (pieceSize == 0) {
            reader.feed(file);
        } else {
            // The last piece may be shorter: substr cuts it at the end of the file.
            for (std::size_t at = 0; at < file.size(); at += std::size_t(pieceSize))
                reader.feed(std::string_view(file).substr(at, std::size_t(pieceSize)));
        }
        const ReadResult read = reader.finish();
        QCOMPARE(read.status, Status::Read);
        // Compares the whole table, so a glyph moved by one row or column fails as surely as a
        // lost one.
        QVERIFY(read.glyphs == glyphs);
        QVERIFY(read.clippedCodes.empty());
    }

    // Hand-written fonts, each glyph's picture in the cell.
    void fixtures_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QList<int>>("clipped");
        // 'A' of 3 x 5 in a proportional font of xAdvance 4 ('B' of advance
        // 2, one column): 5 rows, so its top is the cell's top.
        const std::string proportional =
            headerOf("0x57, 0xDA, 0x80, /* B */ 0xF8", "{0, 3, 5, 4, 0, -4}, {3, 1, 5, 2, 1, -4}",
                     "0x41, 0x42, 7");
        // The 15 bits of 0x57, 0xDA read 010 101 111 101 101, the five rows of the A. Its yOffset
        // is -4, yet its top lands on row 0. B starts at byte 3, so the 0x80 between them belongs
        // to neither glyph, and its xOffset of 1 puts it in column 1.
        QTest::newRow("proportional A") << QByteArray::fromStdString(proportional) << 0x41
                                        << QStringList {".#....", "#.#...", "###...", "#.#...",
                                                        "#.#...", "......", "......", "......"}
                                        << QList<int>();
        QTest::newRow("proportional B") << QByteArray::fromStdString(proportional) << 0x42
                                        << QStringList {".#....", ".#....", ".#....", ".#....",
                                                        ".#....", "......", "......", "......"}
                                        << QList<int>();
        // 11 rows: a bar of 10 standing on the cursor's row, and a dot of
        // code 33 below it. The split that loses no printable dot keeps 7
        // rows above the baseline and 1 below, and the bar loses its top 3.
        const std::string tall =
            headerOf("0xFF, 0xC0, 0x80", "{0, 1, 10, 6, 0, -9}, {2, 1, 1, 6, 0, 1}", "32, 33, 12");
        // The bar covers rows -9 to 0 from the baseline and the dot is on row 1. Rows -6 to 1 are
        // kept, so -9, -8 and -7 are cut from the bar.
        QTest::newRow("taller than 8, the bar")
            << QByteArray::fromStdString(tall) << 32
            << QStringList(7, QStringLiteral("#.....")) + QStringList {"......"} << QList<int> {32};
        // The dot itself is whole, but the clipped codes belong to the font and not to the glyph
        // looked at, so code 32 is listed here as well.
        QTest::newRow("taller than 8, the descender")
            << QByteArray::fromStdString(tall) << 33
            << QStringList(7, QStringLiteral("......")) + QStringList {"#....."} << QList<int> {32};
        // Codes 0x20 to 0x7E only: the others stay blank.
        std::string rows;
        // The 94 blank glyphs come first; the tilde is the last row and takes no comma. Its two
        // bits, 0xC0, stand at xOffset 1 and yOffset 1, which is columns 1 and 2 of row 6 + 1 = 7.
        for (int code = 0x20; code <= 0x7E; ++code)
            rows += code == 0x7E ? "{0, 2, 1, 6, 1, 1}" : "{0, 0, 0, 6, 0, 0}, ";
        const std::string ascii = headerOf("0xC0", rows, "0x20, 0x7E, 8");
        QTest::newRow("ascii, its tilde") << QByteArray::fromStdString(ascii) << 0x7E
                                          << QStringList {"......", "......", "......", "......",
                                                          "......", "......", "......", ".##..."}
                                          << QList<int>();
        QTest::newRow("ascii, 0x7F blank")
            << QByteArray::fromStdString(ascii) << 0x7F << blank << QList<int>();
        // 8 dots wide: the two right of the cell are lost.
        const std::string wide = headerOf("0xFF", "{0, 8, 1, 9, 0, -6}", "0x30, 0x30, 8");
        QTest::newRow("wider than 6") << QByteArray::fromStdString(wide) << 0x30
                                      << QStringList {"######", "......", "......", "......",
                                                      "......", "......", "......", "......"}
                                      << QList<int> {0x30};
        // Decimal, casts, comments and a code below 32, passed over.
        const std::string mixed =
            "/* { not a list } */\nconst uint8_t mBitmaps[] PROGMEM = {\n 128 // one\n};\n"
            "const GFXglyph mGlyphs[] PROGMEM = {{0,1,1,6,0,-6}, {0, 1, 1, 6, (int8_t)5, -6}};\n"
            "const GFXfont m PROGMEM = {\n (uint8_t  *) mBitmaps, (GFXglyph *)mGlyphs,\n 31, "
            "0x20U, 8 };\n";
        // The range 31 to 32 takes two glyph rows. Code 31 lies below the table, so the second row
        // is the one looked at: 128 is 0x80, one dot, and the cast xOffset of 5 puts it in the
        // last column.
        QTest::newRow("decimal, casts, comments")
            << QByteArray::fromStdString(mixed) << 32
            << QStringList {".....#", "......", "......", "......",
                            "......", "......", "......", "......"}
            << QList<int>();
        // As Adafruit's TomThumb.h keeps its extended glyphs: rows the
        // compiler leaves out, as the macro is 0, and a last code without them.
        const std::string extended = "#pragma once\n#include <Adafruit_GFX.h>\n\n"
                                     "#define SMALL_USE_EXTENDED 0\n\n"
                                     "const uint8_t smallBitmaps[] PROGMEM = {\n"
                                     "    0xE0, /* 0x21 exclam */\n"
                                     "#if (SMALL_USE_EXTENDED)\n"
                                     "    0xFF, 0x80, /* 0xA1 exclamdown */\n"
                                     "#endif /* (SMALL_USE_EXTENDED) */\n"
                                     "};\n\n"
                                     "const GFXglyph smallGlyphs[] PROGMEM = {\n"
                                     "    {0, 1, 3, 2, 0, -3}, /* 0x21 exclam */\n"
                                     "#if (SMALL_USE_EXTENDED)\n"
                                     "    {1, 1, 9, 2, 0, -8}, /* 0xA1 exclamdown */\n"
                                     "#endif\n"
                                     "};\n\n"
                                     "const GFXfont small PROGMEM = {(uint8_t *)smallBitmaps,\n"
                                     "    (GFXglyph *)smallGlyphs, 0x21, 0x21, 6};\n";
        // With the #if rows left out there is one glyph for the one code 0x21. Were they counted,
        // there would be two rows for one code, and the font would be refused for its glyph count.
        QTest::newRow("extended glyphs an #if leaves out")
            << QByteArray::fromStdString(extended) << 0x21
            << QStringList {"#.....", "#.....", "#.....", "......",
                            "......", "......", "......", "......"}
            << QList<int>();
        QTest::newRow("extended glyphs an #if leaves out, blank")
            << QByteArray::fromStdString(extended) << 0xA1 << blank << QList<int>();
    }

    // A macro the file tests but need not define, as --define gives it.
    void defines_data()
    {
        QTest::addColumn<QStringList>("defines");
        QTest::addColumn<QStringList>("picture"); // of code 0x23
        // Here the file's own #define gives 0, the last code is 0x22, and 0x23 lies outside the
        // font.
        QTest::newRow("left as the file says") << QStringList() << blank;
        QTest::newRow("SMALL_EXTENDED=1") << QStringList {"SMALL_EXTENDED=1"}
                                          << QStringList {"......", "......", "......", "......",
                                                          "......", "......", "####..", "......"};
        QTest::newRow("SMALL_EXTENDED, 1 as for -D")
            << QStringList {"SMALL_EXTENDED"}
            << QStringList {"......", "......", "......", "......",
                            "......", "......", "####..", "......"};
    }

    void defines()
    {
        QFETCH(QStringList, defines);
        QFETCH(QStringList, picture);
        // The #ifndef is what lets a value from outside win over the file's 0. The macro switches
        // three places together, a byte, a glyph row and the last code, so that the glyph count
        // matches the code range in both cases.
        const std::string file = "#ifndef SMALL_EXTENDED\n#define SMALL_EXTENDED 0\n#endif\n"
                                 "const uint8_t sBitmaps[] PROGMEM = {0xE0,\n"
                                 "#if SMALL_EXTENDED\n    0xF0,\n#endif\n};\n"
                                 "const GFXglyph sGlyphs[] PROGMEM = {{0, 1, 3, 2, 0, -3},\n"
                                 "#if SMALL_EXTENDED\n    {1, 4, 1, 5, 0, 0},\n#endif\n};\n"
                                 "const GFXfont s PROGMEM = {(uint8_t *)sBitmaps, (GFXglyph *)"
                                 "sGlyphs, 0x22,\n#if SMALL_EXTENDED\n0x23,\n#else\n0x22,\n"
                                 "#endif\n8};\n";
        font::ReadOptions options;
        for (const QString &define : defines) {
            const QStringList parts = define.split(u'=');
            // A name without an equals sign gets the value 1, as a compiler's -D option gives it.
            options.defines.push_back(
                {parts[0].toStdString(), parts.size() > 1 ? parts[1].toLongLong() : 1});
        }
        AdafruitGfxReader reader(options);
        reader.feed(file);
        const ReadResult read = reader.finish();
        QCOMPARE(read.status, Status::Read);
        // The scope operator is needed because QFETCH has declared a local variable named picture,
        // which hides the function.
        QCOMPARE(::picture(read.glyphs, 0x23), picture);
        // Rows 2 to 6 only: the three dots at yOffset -3 stand on rows 3 to 5, with a blank row
        // checked on either side. This glyph must look the same whether or not the macro is set.
        QCOMPARE(::picture(read.glyphs, 0x22).mid(2, 5),
                 (QStringList {"......", "#.....", "#.....", "#.....", "......"}));
    }

    void fixtures()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, code);
        QFETCH(QStringList, picture);
        QFETCH(QList<int>, clipped);
        // The format has to be recognised from the content first; a fixture that the reader could
        // take but that is not claimed as this format would fail here.
        QCOMPARE(font::formatOfContent(file.toStdString()).name, std::string_view("adafruit-gfx"));
        const ReadResult read = readWhole<AdafruitGfxReader>(file.toStdString());
        QCOMPARE(read.status, Status::Read);
        QCOMPARE(::picture(read.glyphs, code), picture);
        QCOMPARE(QList<int>(read.clippedCodes.begin(), read.clippedCodes.end()), clipped);
    }

    // Files of the format that are no font to take, refused with the problem
    // and the field it concerns.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("word");
        QTest::addColumn<long long>("value");
        // The word names the field or list concerned and is empty where the kind says enough. The
        // value is the offending number, or for a bitmap that is too short, the number of bytes
        // the glyph would need.
        const auto row = [](const char *name, const std::string &file, Kind kind, const char *word,
                            long long value) {
            QTest::newRow(name) << QByteArray::fromStdString(file) << kind
                                << QString::fromLatin1(word) << value;
        };
        // A box of 4 by 4 is 16 bits, so 2 bytes from offset 0, and the bitmap has 1.
        row("truncated bitmap", headerOf("0xFF", "{0, 4, 4, 6, 0, -6}", "32, 32, 8"),
            Kind::BitmapPastEnd, "", 2);
        // One byte at offset 9 needs a bitmap of 10 bytes.
        row("offset past the end", headerOf("0xFF", "{9, 1, 1, 6, 0, -6}", "32, 32, 8"),
            Kind::BitmapPastEnd, "", 10);
        // An empty box takes no bytes, but its offset of 2 still lies beyond the single byte there
        // is.
        row("blank glyph past the end", headerOf("0xFF", "{2, 0, 0, 6, 0, 0}", "32, 32, 8"),
            Kind::BitmapPastEnd, "", 2);
        // Codes 32 to 33 call for two glyphs; the value reported is the number of rows found.
        row("count mismatch", headerOf("0xFF", "{0, 1, 1, 6, 0, -6}", "32, 33, 8"),
            Kind::GlyphCountMismatch, "", 1);
        row("last before first", headerOf("0xFF", "{0, 1, 1, 6, 0, -6}", "40, 32, 8"),
            Kind::GlyphCountMismatch, "", 1);
        row("negative width", headerOf("0xFF", "{0, -1, 1, 6, 0, -6}", "32, 32, 8"),
            Kind::NegativeValue, "width", -1);
        row("huge height", headerOf("0xFF", "{0, 1, 256, 6, 0, -6}", "32, 32, 8"), Kind::TooLarge,
            "height", 256);
        row("offset over 127", headerOf("0xFF", "{0, 1, 1, 6, 128, -6}", "32, 32, 8"),
            Kind::TooLarge, "xOffset", 128);
        // A number below the lower bound of its field is reported as NegativeValue, even in a
        // field such as yOffset where negative numbers are normal.
        row("offset under -128", headerOf("0xFF", "{0, 1, 1, 6, 0, -129}", "32, 32, 8"),
            Kind::NegativeValue, "yOffset", -129);
        row("bitmap offset over 65535", headerOf("0xFF", "{65536, 1, 1, 6, 0, -6}", "32, 32, 8"),
            Kind::TooLarge, "bitmapOffset", 65536);
        // The value expected for a number this long is 2 to the power of 40, not the number
        // itself, which does not fit a long long.
        row("a literal past 64 bits",
            headerOf("0xFF", "{0, 1, 1, 6, 0, -6}", "32, 99999999999999999999999, 8"),
            Kind::TooLarge, "last", 1LL << 40);
        row("a byte over 255", headerOf("0x100", "{0, 1, 1, 6, 0, -6}", "32, 32, 8"),
            Kind::ValueTooLarge, "", 256);
        row("a row of five", headerOf("0xFF", "{0, 1, 1, 6, 0}", "32, 32, 8"), Kind::BadLine,
            "GFXglyph", 0);
        row("no glyph of 32 to 191", headerOf("0xFF", "{0, 1, 1, 6, 0, -6}", "200, 200, 8"),
            Kind::NoGlyphs, "GFXglyph", 0);
        std::string many;
        // One row more than 65536. The range 0 to 65536 matches that number, so the refusal cannot
        // come from a count mismatch.
        for (int i = 0; i < 65537; ++i)
            many += "{0,0,0,6,0,0},";
        row("too many glyphs", headerOf("0", many, "0, 65536, 8"), Kind::TooLarge, "GFXglyph",
            65537);
    }

    void refused()
    {
        QFETCH(QByteArray, file);
        QFETCH(Kind, kind);
        QFETCH(QString, word);
        QFETCH(long long, value);
        const ReadResult read = readWhole<AdafruitGfxReader>(file.toStdString());
        QCOMPARE(read.status, Status::Refused);
        QCOMPARE(read.problem.kind, kind);
        QCOMPARE(QString::fromStdString(read.problem.word), word);
        QCOMPARE(read.problem.value, value);
        // A refused file must leave the table blank, with no glyphs from before the problem was
        // met.
        QVERIFY(read.glyphs == GlyphTable());
    }

    // The first font that reads, or the one asked for by its GFXfont's name,
    // with the names of the others that read; a name that none of them has is
    // refused, naming them.
    void picksOneOfSeveralFonts_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("read"); // the GFXfont read; empty: refused
        QTest::addColumn<int>("column"); // of its 'A''s dot
        QTest::addColumn<QStringList>("names"); // the others, or the problem's
        QTest::addColumn<long long>("count");
        // Font number i has its dot in column i, so the column tells which font was read. The
        // unreadable font at the head of the file must not show up among the names or in the
        // count.
        const QByteArray three =
            QByteArray::fromStdString(fontsHeader({"FreeSans9pt7b", "Small", "Tiny"}));
        QTest::newRow("the first that reads")
            << three << QString() << QStringLiteral("FreeSans9pt7b") << 0
            << QStringList {"Small", "Tiny"} << 2LL;
        QTest::newRow("the second, by its name")
            << three << QStringLiteral("Small") << QStringLiteral("Small") << 1
            << QStringList {"FreeSans9pt7b", "Tiny"} << 2LL;
        QTest::newRow("the third, declared with an attribute")
            << three << QStringLiteral("Tiny") << QStringLiteral("Tiny") << 2
            << QStringList {"FreeSans9pt7b", "Small"} << 2LL;
        // For a refusal the names are those of the fonts that could have been asked for; the
        // column and the count in these rows are not looked at.
        QTest::newRow("a name none has") << three << QStringLiteral("Large") << QString() << 0
                                         << QStringList {"FreeSans9pt7b", "Small", "Tiny"} << 0LL;
        QTest::newRow("the name of an array, not a font")
            << three << QStringLiteral("SmallBitmaps") << QString() << 0
            << QStringList {"FreeSans9pt7b", "Small", "Tiny"} << 0LL;
        QTest::newRow("the name of one that does not read")
            << three << QStringLiteral("broken") << QString() << 0
            << QStringList {"FreeSans9pt7b", "Small", "Tiny"} << 0LL;
        QTest::newRow("one font") << QByteArray::fromStdString(
                                         headerOf("0x80", "{0, 1, 1, 6, 0, -6}", "0x41, 0x41, 8"))
                                  << QString() << QStringLiteral("t") << 0 << QStringList() << 0LL;
        std::vector<std::string> many;
        QStringList named;
        for (int i = 0; i < 13; ++i) {
            many.push_back("f" + std::to_string(i));
            // Leaves out f0, the font that is read, and stops at the limit on names. The expected
            // count is still 12, since it covers the other fonts beyond those named.
            if (i > 0 && named.size() < qsizetype(font::MostOtherFontsNamed))
                named << QString::fromStdString(many.back());
        }
        QTest::newRow("more than are named")
            << QByteArray::fromStdString(fontsHeader(many)) << QString() << QStringLiteral("f0")
            << 0 << named << 12LL;
    }

    void picksOneOfSeveralFonts()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, asked);
        QFETCH(QString, read);
        QFETCH(int, column);
        QFETCH(QStringList, names);
        QFETCH(long long, count);
        const auto list = [](const std::vector<std::string> &strings) {
            QStringList texts;
            for (const std::string &text : strings)
                texts << QString::fromStdString(text);
            return texts;
        };
        font::ReadOptions options;
        options.array = asked.toStdString();
        AdafruitGfxReader reader(options);
        reader.feed(file.toStdString());
        const ReadResult result = reader.finish();
        if (read.isEmpty()) {
            QCOMPARE(result.status, Status::Refused);
            QCOMPARE(result.problem.kind, Kind::NoSuchArray);
            QCOMPARE(QString::fromStdString(result.problem.word), asked);
            QCOMPARE(list(result.problem.names), names);
            // The checks below are for a font that was read, so a refusal has to leave here.
            return;
        }
        QCOMPARE(result.status, Status::Read);
        QString top(font::GlyphColumns, u'.');
        top[column] = u'#';
        // The dot has yOffset -6, so the top row alone tells the fonts apart.
        QCOMPARE(::picture(result.glyphs, 'A').front(), top);
        QCOMPARE(QString::fromStdString(result.arrayName), read);
        QCOMPARE(list(result.otherFonts), names);
        QCOMPARE(result.otherFontCount, count);
    }

    void notAFont()
    {
        // The include alone does not make a font. The status is NotRecognised and not Refused: no
        // problem was found in a font, there was none to judge.
        const ReadResult read =
            readWhole<AdafruitGfxReader>("#include <Adafruit_GFX.h>\nint x = {1};\n");
        QCOMPARE(read.status, Status::NotRecognised);
        QCOMPARE(read.problem.kind, Kind::NoArray);
    }

    // What the start claimed but holds no GFXfont is read as C source.
    void cSourceAfterAll()
    {
        const GlyphTable glyphs = randomFont(52);
        std::string file = font::encodeCHeader(glyphs, "lcdBitmaps");
        // Five characters, the brackets and the 960, are replaced by empty brackets. The
        // declaration then reads lcdBitmaps[] PROGMEM = {, the form a bitmap array has in this
        // format. If the writer's text changes, find gives npos and replace throws, so this line
        // must follow the writer.
        file.replace(file.find("[960] PROGMEM = {"), 5, "[]");
        QCOMPARE(font::formatOfContent(file).name, std::string_view("adafruit-gfx"));
        const ReadResult read = readWhole<AdafruitGfxReader>(file);
        QCOMPARE(read.status, Status::Read);
        QVERIFY(read.glyphs == glyphs);
        // Holds a value when the dots came by way of the C source reading, which shows that the
        // path taken was the other one.
        QVERIFY(read.reading.has_value());
    }

    // A file past the limit is refused without being kept.
    void tooLargeAFile()
    {
        AdafruitGfxReader reader;
        const std::string piece(1024 * 1024, ' ');
        bool more = true;
        // Feeds at most 17 MiB and stops as soon as feed answers false, its sign that no more is
        // wanted. The limit has to lie below that total for the test to hold.
        for (int i = 0; i < 17 && more; ++i)
            more = reader.feed(piece);
        QVERIFY(!more);
        QCOMPARE(reader.finish().problem.kind, Kind::TooLarge);
    }

    // The header as a sketch's compiler reads it, against the library's
    // types: no warning, and every glyph reachable.
    void compiles()
    {
        const QString compiler = QStandardPaths::findExecutable(QStringLiteral("g++"));
        if (compiler.isEmpty())
            QSKIP("g++ is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The file is closed, and so flushed, when the lambda returns; the compiler started later
        // finds the text complete.
        const auto write = [&dir](const char *name, const std::string &text) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.data(), qint64(text.size()));
        };
        write("Adafruit_GFX.h",
              "#pragma once\n#include <stdint.h>\n#define PROGMEM\n"
              "typedef struct { uint16_t bitmapOffset; uint8_t width, height, "
              "xAdvance; int8_t xOffset, yOffset; } GFXglyph;\n"
              "typedef struct { uint8_t *bitmap; GFXglyph *glyph; uint16_t "
              "first, last; uint8_t yAdvance; } GFXfont;\n");
        write("lcd.h", font::encodeAdafruitGfx(randomFont(51), "lcd"));
        // Uses each part of the font so that none of it can go unused. The program is compiled and
        // linked but not run; what counts is that the types fit.
        write("main.cpp",
              "#include \"lcd.h\"\nint main() {\n  int sum = 0;\n"
              "  for (int c = lcd.first; c <= lcd.last; ++c) {\n"
              "    const GFXglyph &g = lcd.glyph[c - lcd.first];\n"
              "    sum += lcd.bitmap[g.bitmapOffset] + g.width + g.xAdvance;\n  }\n"
              "  return sum == 0;\n}\n");
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // The -I. option lets the angle-bracket include of Adafruit_GFX.h find the file in the
        // temporary directory, which is the working directory.
        process.start(compiler,
                      {QStringLiteral("-Wall"), QStringLiteral("-Wextra"), QStringLiteral("-I."),
                       QStringLiteral("-o"), QStringLiteral("lcd"), QStringLiteral("main.cpp")});
        QVERIFY(process.waitForFinished(60000));
        const QByteArray output = process.readAllStandardOutput() + process.readAllStandardError();
        QVERIFY2(process.exitCode() == 0, output.constData());
        // A warning leaves the exit code at 0, so the output must be empty as well; passing it as
        // the message shows the compiler's words on failure.
        QVERIFY2(output.isEmpty(), output.constData());
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included after
// it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestAdafruitGfx)
#include "tst_adafruitgfx.moc"
