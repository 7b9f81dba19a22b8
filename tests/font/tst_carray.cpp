/*
 * Checks two things against each other: the reading of a font out of C source and the writing of
 * one as a C header. Helpers turn a font, or a fixed run of numbers, into bytes and wrap them in
 * the declarations that firmware uses; the tests feed that text to CArrayReader, whole or in
 * pieces, and compare the glyphs found as column bytes. Later tests give the text of encodeCHeader
 * to the same reader, then to desktop and AVR compilers, and are skipped where a compiler is not
 * installed. The replaced operator new shares two counters with hugeInput, which has to switch the
 * counting on and off around the reading alone.
 */
#include "font/formats/carrayreader.h"
#include "font/formats/cheaderwriter.h"

#include "tests/support/arduinocore.h"
#include "tests/support/randomfont.h"
#include "tests/support/readwhole.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <random>
#include <string>
#include <utility>
#include <vector>

using font::CArrayReader;
using font::GlyphTable;
using font::ReadOptions;
using font::ReadResult;
using font::TableReading;
using Layout = ReadOptions::Layout;
using Kind = font::ImportProblem::Kind;
using Bytes = std::vector<std::uint8_t>;

// Lets Kind be the type of a test table's column: addColumn and QFETCH find the type through Qt's
// meta-type system.
Q_DECLARE_METATYPE(Kind)

// Every allocation of the program is counted while allocationsCounted is set,
// so a test can tell that reading a huge file allocates nothing.
namespace {
// Atomic because operator new may run on any thread of the process. Both are set up at compile
// time, so allocations made by static initialisers before main find them ready.
std::atomic<bool> allocationsCounted {false};
std::atomic<long> allocations {0};
} // namespace

// Replaces the global operator new for the whole program. The library's default new[] and nothrow
// forms call this one, so containers and strings of the standard library are counted too; memory
// that code takes straight from malloc is not.
void *operator new(std::size_t size)
{
    // Counted before the attempt, so a failed allocation counts as well.
    if (allocationsCounted)
        ++allocations;
    // malloc may answer a request for 0 bytes with null, which here would look like exhausted
    // memory; asking for 1 byte keeps the two cases apart.
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    // This form of new must not return null: its callers use the pointer unchecked and expect an
    // exception.
    throw std::bad_alloc();
}
// Has to be replaced together with operator new, since memory from malloc may be released with
// free alone.
void operator delete(void *memory) noexcept
{
    // free accepts null, as delete must.
    std::free(memory);
}
// The form a compiler may call when it knows the size of the object. The memory comes from the
// same malloc, so the size is not needed.
void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

// The column bytes of codes 32 to 191 as a download sends them: bit r of byte
// (code - 32) * 6 + x is the dot at row r, column x.
Bytes columnBytes(const GlyphTable &glyphs, int firstCode = 32, int lastCode = 191)
{
    // The result begins at firstCode, so index 0 is column 0 of that code: from code 33 to the
    // default end there are 159 * 6 = 954 bytes, and a range of one code gives 6.
    Bytes bytes;
    for (int code = firstCode; code <= lastCode; ++code) {
        for (int x = 0; x < 6; ++x) {
            // GetDot numbers the dots row by row, 6 to a row, while a byte here goes down a
            // column. Dots at rows 0, 3 and 6 of a column give 1 + 8 + 64 = 73.
            std::uint8_t byte = 0;
            for (int row = 0; row < 8; ++row)
                if (glyphs.GetDot(code, row * 6 + x))
                    byte |= static_cast<std::uint8_t>(1 << row);
            bytes.push_back(byte);
        }
    }
    return bytes;
}

// Values in which no two neighbours are alike and any 256 in a row hold every
// byte from 0 to 255.
Bytes pattern(int count)
{
    // 37 is odd and so has no factor in common with 256, which makes i * 37 pass through all 256
    // remainders before one returns. The values start 11, 48, 85, 122, 159, 196, 233, and then 270
    // - 256 = 14. A value that is skipped, doubled or shifted therefore shows in a comparison.
    Bytes values;
    for (int i = 0; i < count; ++i)
        values.push_back(static_cast<std::uint8_t>((i * 37 + 11) % 256));
    return values;
}

// A separator follows the last value too, so callers can append another value or a closing brace
// as it is. The break comes after indexes 11, 23 and so on, counted from the start of values and
// not from the parameter from. 959 values thus hold 79 breaks and fill 80 lines, on which the line
// numbers in badInput_data rest.
std::string hexList(const Bytes &values, std::size_t from = 0,
                    std::size_t count = std::string::npos)
{
    std::string text;
    // Compares i - from and not i with from + count: with the default count, the largest
    // std::size_t, that sum would wrap round for any from above 0.
    for (std::size_t i = from; i < values.size() && i - from < count; ++i) {
        static const char digits[] = "0123456789abcdef";
        text += "0x";
        text += digits[values[i] >> 4];
        text += digits[values[i] & 15];
        text += i % 12 == 11 ? ",\n" : ", ";
    }
    return text;
}

std::string arrayOf(const Bytes &values)
{
    return "static const unsigned char font[] = {\n" + hexList(values) + "};\n";
}

// 160 glyphs, one brace list each.
std::string glyphListsOf(const Bytes &values)
{
    // The declared size is fixed, so the text is consistent for 960 values. The loop counts whole
    // glyphs, 960 / 6 = 160, and would leave out a remainder.
    std::string text = "const uint8_t font[160][6] = {\n";
    for (std::size_t glyph = 0; glyph < values.size() / 6; ++glyph)
        text += "    {" + hexList(values, glyph * 6, 6) + "},\n";
    return text + "};\n";
}

// B, E, L and T in the left five columns and seven rows, at their codes: the
// capitals lean on column 0, and B's bottom row makes a column byte of 64 or
// more. Code 35 of an eight-column table gets a dot in column 7 besides.
GlyphTable letters()
{
    // Each picture is indexed as rows[row][x]. Column 0 of B is set in all seven rows and gives
    // the byte 127; its column 1 is set in rows 0, 3 and 6 and gives 73.
    static const std::pair<int, std::array<const char *, 7>> pictures[] = {
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    };
    // Row 7 and column 5 stay blank in every letter, so the font loses nothing in a table of 5
    // columns or in one of 7 rows, and one expected font serves several table shapes.
    GlyphTable glyphs;
    for (const auto &[code, rows] : pictures)
        for (int row = 0; row < 7; ++row)
            for (int x = 0; x < 5; ++x)
                glyphs.SetDot(code, row * 6 + x, rows[static_cast<std::size_t>(row)][x] == '#');
    return glyphs;
}
// None of the pictures has this code, so its one dot is the one in column 7. A GlyphTable has 6
// columns, so a reader must drop that dot and name 35 among the clipped codes, while the glyph
// itself stays blank.
constexpr int codeWithColumn7 = 35;

// Answers false outside the table where GetDot would be asked for a dot that is not there, so
// callers can walk cells 8 columns wide, 16 rows high, or codes from 0 to 255. Negative rows and
// columns are not caught: the caller has to rule them out, as pagedGlyph does.
bool dotOf(const GlyphTable &glyphs, int code, int row, int x)
{
    return code >= 32 && code <= 191 && x < 6 && row < 8 && glyphs.GetDot(code, row * 6 + x);
}

// The letters as a table of column bytes, width of them a glyph.
Bytes columnTable(int firstCode, int glyphs, int width)
{
    // Codes outside 32 to 191 give blank glyphs but still take their place: a table of 128 glyphs
    // of 6 from code 0 starts with 32 * 6 = 192 zeros.
    const GlyphTable font = letters();
    Bytes bytes;
    for (int code = firstCode; code < firstCode + glyphs; ++code) {
        for (int x = 0; x < width; ++x) {
            // For L at a width of 5 the bytes are 127, 64, 64, 64, 64. At a width of 8, code 35
            // gives seven zeros and then 1; at a smaller width x never reaches 7 and the extra dot
            // is absent.
            std::uint8_t byte = 0;
            for (int row = 0; row < 8; ++row)
                if (dotOf(font, code, row, x) || (code == codeWithColumn7 && x == 7 && row == 0))
                    byte |= static_cast<std::uint8_t>(1 << row);
            bytes.push_back(byte);
        }
    }
    return bytes;
}

// The letters as a table of row bytes, 8 a glyph, in a cell width dots wide
// with its left column the highest bit, or bit 0.
Bytes rowTable(int firstCode, int glyphs, int width, bool msb)
{
    // Always 8 bytes a glyph whatever the width, so 96 glyphs make 768 values even when the cell
    // is 5 dots wide.
    const GlyphTable font = letters();
    Bytes bytes;
    for (int code = firstCode; code < firstCode + glyphs; ++code) {
        for (int row = 0; row < 8; ++row) {
            // The highest bit used is width - 1, not bit 7. The top row of B, four dots from the
            // left, is 16 + 8 + 4 + 2 = 30 at a width of 5 with the left column high, 0xF0 at a
            // width of 8, and 15 with the left column in bit 0.
            std::uint8_t byte = 0;
            for (int x = 0; x < width; ++x)
                if (dotOf(font, code, row, x) || (code == codeWithColumn7 && x == 7 && row == 0))
                    byte |= static_cast<std::uint8_t>(1 << (msb ? width - 1 - x : x));
            bytes.push_back(byte);
        }
    }
    return bytes;
}

// The letters of the codes from firstCode that the table holds.
GlyphTable lettersFrom(int firstCode, int glyphs)
{
    // The expected side of the tests that use columnTable and rowTable: the same letters, without
    // the dot in column 7 that those tables add.
    const GlyphTable font = letters();
    GlyphTable part;
    // The range is cut to the codes a GlyphTable has. From 0 with 128 glyphs it copies codes 32 to
    // 127, and from 32 with 104 it copies 32 to 135.
    for (int code = std::max(firstCode, 32); code < std::min(firstCode + glyphs, 192); ++code)
        for (int pixel = 0; pixel < 48; ++pixel)
            part.SetDot(code, pixel, font.GetDot(code, pixel));
    return part;
}

// Capital digits, where hexList writes small ones, so the tests cover both.
std::string hexByte(std::uint8_t value)
{
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[value >> 4] + digits[value & 15];
}
// Always eight digits, the highest bit first: 5 becomes B00000101. To C this is a name and not a
// number; Arduino's binary.h defines it.
std::string arduinoByte(std::uint8_t value)
{
    std::string text = "B";
    for (int bit = 7; bit >= 0; --bit)
        text += (value >> bit) & 1 ? '1' : '0';
    return text;
}
// Gives a value such as (uint8_t)0x3E, in which a parenthesis and a type name stand before the
// number.
std::string castByte(std::uint8_t value)
{
    return "(uint8_t)" + hexByte(value);
}

// The values, one brace list a glyph when perGlyph is given, each written
// by the form given.
std::string valuesOf(const Bytes &values, int perGlyph = 0,
                     std::string (*form)(std::uint8_t) = hexByte)
{
    // Without perGlyph the values form one flat list on a single line. With it they are grouped,
    // and the line breaks after each group.
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // perGlyph is tested first, since a remainder by 0 is undefined. With 5 a glyph, values 0
        // and 5 open a brace and values 4 and 9 close one. The count has to be a multiple of
        // perGlyph, or the last group stays open.
        const bool opens = perGlyph > 0 && i % static_cast<std::size_t>(perGlyph) == 0;
        const bool closes = perGlyph > 0 && (i + 1) % static_cast<std::size_t>(perGlyph) == 0;
        text += (opens ? "{" : "") + form(values[i]) + (closes ? "},\n" : ", ");
    }
    return text;
}

// "{1, 2}" in a declaration of the text given, as "const uint8_t f[] = ".
std::string table(const std::string &declaration, const Bytes &values, int perGlyph = 0,
                  std::string (*form)(std::uint8_t) = hexByte)
{
    // The declaration brings its own equals sign. Its sizes need not match the values, so a flat
    // list can stand under [96][6] and a wrong count can be built on purpose.
    return declaration + " {\n" + valuesOf(values, perGlyph, form) + "};\n";
}

// Writes an array of its own for each glyph, named glyph_0, glyph_1 and so on, so that the font
// exists only as a run of small arrays.
std::string glyphArrays(const Bytes &values, int perGlyph)
{
    std::string text = "#include <avr/pgmspace.h>\n";
    for (std::size_t glyph = 0; glyph * static_cast<std::size_t>(perGlyph) < values.size();
         ++glyph) {
        // Glyph 1 of a 5-byte font takes values 5 to 9. The values must be whole glyphs, because
        // the end of the last range is computed and not cut at the end of the vector.
        const Bytes one(values.begin() + static_cast<std::ptrdiff_t>(glyph) * perGlyph,
                        values.begin() + static_cast<std::ptrdiff_t>(glyph + 1) * perGlyph);
        text += table("const uint8_t glyph_" + std::to_string(glyph) + "[" +
                          std::to_string(perGlyph) + "] PROGMEM =",
                      one);
    }
    return text;
}

// How a table was read, in a few words: "96 x 8 rows-lsb from 32, order
// guessed".
QString readingText(const ReadResult &read)
{
    // The reading is optional and has to be tested before it is used; the fixed words make a
    // comparison fail with a readable text.
    if (!read.reading)
        return QStringLiteral("no reading");
    const TableReading &reading = *read.reading;
    // Columns and RowsMsb are named, and whatever is left is written as rows-lsb.
    const char *bits = reading.bits == TableReading::Bits::Columns ? "columns"
        : reading.bits == TableReading::Bits::RowsMsb              ? "rows-msb"
                                                                   : "rows-lsb";
    QString text = QStringLiteral("%1 x %2 %3 from %4")
                       .arg(reading.glyphs)
                       .arg(reading.bytesPerGlyph)
                       .arg(QLatin1String(bits))
                       .arg(reading.firstCode);
    // The remarks on guesses come last and in a fixed order, shape before order, so a test can
    // compare the whole sentence, and an unexpected guess fails it as surely as a missing one.
    if (reading.shapeGuessed)
        text += QStringLiteral(", shape guessed");
    if (reading.bitOrderGuessed)
        text += QStringLiteral(", order guessed");
    return text;
}

// The options of a --layout as the command line gives it; empty: guessed.
ReadOptions withLayout(const QString &layout)
{
    // A layout that matches none of the cases, the empty one included, leaves the options at their
    // defaults.
    ReadOptions options;
    if (layout == u"rows-msb")
        options.layout = Layout::RowsMsb;
    else if (layout == u"rows-lsb")
        options.layout = Layout::RowsLsb;
    else if (layout.startsWith(u"columns")) {
        options.layout = Layout::Columns;
        // The word columns has 7 letters, so mid(7) of columns6 is 6. Without a number behind the
        // word toInt gives 0.
        options.columns = layout.mid(7).toInt();
    }
    return options;
}

// Follows the order the reader is used in throughout: feed while it needs more, then finish once
// for the result.
ReadResult readWith(const std::string &file, ReadOptions options, std::size_t pieceSize = 0)
{
    CArrayReader reader(options);
    // A pieceSize of 0 means the whole file at once. For an empty file it remains 0, but then the
    // loop below is not entered, so a step of 0 cannot keep it running.
    if (pieceSize == 0)
        pieceSize = file.size();
    // Stops early once the reader needs no more. substr shortens the last piece by itself, and
    // cutting a string_view copies no text.
    for (std::size_t at = 0; at < file.size() && reader.needsMore(); at += pieceSize)
        reader.feed(std::string_view(file).substr(at, pieceSize));
    return reader.finish();
}

// Feeds pieces of 1 to 9 characters, which cut numbers, comment marks and names at arbitrary
// places, so whatever the reader must remember between two pieces is put to use.
ReadResult inPieces(const std::string &file, unsigned seed)
{
    // The standard fixes the numbers mt19937 gives for a seed, so a failing cut can be repeated
    // with the same seed.
    std::mt19937 random(seed);
    CArrayReader reader;
    std::size_t at = 0;
    while (at < file.size() && reader.needsMore()) {
        // The remainder is 0 to 8; the 1 added keeps a piece from being empty, with which the loop
        // would make no headway.
        const std::size_t size = 1 + random() % 9;
        reader.feed(std::string_view(file).substr(at, size));
        at += size;
    }
    return reader.finish();
}

// One line for two uses: the message of a failed check, and the comparison of a reading in pieces
// with a reading in one. It holds success, kind, line and value; the limit, the word and the fits
// are not part of it.
QString problemText(const ReadResult &result)
{
    return QStringLiteral("ok %1 kind %2 line %3 value %4")
        .arg(result.ok())
        .arg(static_cast<int>(result.problem.kind))
        .arg(result.problem.line)
        .arg(result.problem.value);
}

// The glyph's dots from row top of a cell width columns wide and height
// rows high, as column bytes in pages of 8 rows, all columns of a page
// after the other; the last page of a height of no multiple of 8 holds the
// bottom 8 rows, as GLCD fonts keep them.
Bytes pagedGlyph(const GlyphTable &font, int code, int width, int height, int top)
{
    // Rounds up: 7 and 8 rows take one page, 14 and 16 take two. A glyph 6 wide and 14 high
    // therefore has 12 bytes.
    const int pages = (height + 7) / 8;
    Bytes bytes;
    for (int page = 0; page < pages; ++page) {
        // At a height of 14 the second page starts at row 6, so rows 6 and 7 are in both pages; at
        // 16 it starts at row 8. A single page is exempt, since a height of 7 would otherwise
        // start at row -1.
        const int first = page == pages - 1 && pages > 1 ? height - 8 : page * 8;
        for (int x = 0; x < width; ++x) {
            std::uint8_t byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                // Turns a row of the cell into a row of the font. With a height of 14 and top 3,
                // bit 3 of the first page is font row 0, and bit 0 of the second is 6 + 0 - 3 =
                // row 3.
                const int row = first + bit - top;
                // Rows above the glyph are negative and have to be ruled out before dotOf, which
                // checks the lower end of codes but not of rows.
                if (row >= 0 && dotOf(font, code, row, x))
                    byte |= static_cast<std::uint8_t>(1 << bit);
            }
            bytes.push_back(byte);
        }
    }
    return bytes;
}

// The glyph as TVout keeps it: a byte a row, bit 7 the left column.
Bytes tvoutGlyph(const GlyphTable &font, int code, int height)
{
    // The height cuts the glyph from below: at 6, font rows 6 and 7 are not written.
    Bytes bytes;
    for (int row = 0; row < height; ++row) {
        std::uint8_t byte = 0;
        // Column 0 sets 0x80 and column 5 sets 0x04, so the two lowest bits stay clear. Six
        // columns are written in any case; for a narrower cell the caller passes a font already
        // cut with partOf.
        for (int x = 0; x < 6; ++x)
            if (dotOf(font, code, row, x))
                byte |= static_cast<std::uint8_t>(0x80 >> x);
        bytes.push_back(byte);
    }
    return bytes;
}

// The codes from first of the font, the dots of the columns and rows given.
GlyphTable partOf(const GlyphTable &font, int first, int glyphs, int columns = 6, int rows = 8)
{
    // Starts from a blank table, so what the limits leave out counts as no dot in a comparison.
    GlyphTable part;
    // The codes are cut to 32 to 191, so a request for 256 glyphs from code 0 copies the whole
    // font.
    for (int code = std::max(first, 32); code < std::min(first + glyphs, 192); ++code)
        for (int row = 0; row < rows && row < 8; ++row)
            for (int x = 0; x < columns && x < 6; ++x)
                part.SetDot(code, row * 6 + x, font.GetDot(code, row * 6 + x));
    return part;
}

// Takes the left side by value, so a temporary is moved in and a chain such as header + glyphs +
// end extends one vector from step to step.
Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs a program to its end and counts it a success only if it exits normally with code 0 and
// writes nothing to standard error. A compiler that merely warns therefore fails the test.
bool runs(const QString &program, const QStringList &arguments, const QString &folder,
          QByteArray *output)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // Waits two minutes at most. A program that could not be started also ends here, as
    // waitForFinished is false for it too; output is left untouched then.
    if (!process.waitForFinished(120000)) {
        qWarning() << program << "did not finish";
        return false;
    }
    *output = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError();
    // The exit status is asked first because the exit code of a crashed process means nothing.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        !errors.isEmpty()) {
        qWarning().noquote() << program << arguments.join(u' ') << "\n" << errors;
        return false;
    }
    return true;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. One that ends in _data runs just
// before the slot of the same name and fills the table whose rows that slot then gets one at a
// time. The name and type in QFETCH must match those in addColumn. A failed check returns from the
// slot at once and ends that row. The class has no members, so each test can also be run alone.
class TestCArray : public QObject
{
    Q_OBJECT

private slots:
    // The six values of the first glyph, written as firmware sources write
    // them; the other 954 values are zeros.
    void literals_data()
    {
        QTest::addColumn<std::string>("first");
        QTest::addColumn<Bytes>("bytes");
        QTest::newRow("hex") << std::string("0x1F, 0X1f, 0xff, 0XA0, 0x0, 0x00")
                             << Bytes {31, 31, 255, 160, 0, 0};
        // 017 is 15, 0377 is 255 and 010 is 8; read as decimal they would be 17, 377 and 10.
        QTest::newRow("octal") << std::string("017, 0, 00, 0377, 010, 07")
                               << Bytes {15, 0, 0, 255, 8, 7};
        QTest::newRow("binary") << std::string("0b1, 0B101, 0b11111111, 0b0, 0b00010000, 0B10")
                                << Bytes {1, 5, 255, 0, 16, 2};
        QTest::newRow("decimal") << std::string("1, 10, 255, 99, 128, 7")
                                 << Bytes {1, 10, 255, 99, 128, 7};
        // A u and one or two l may be given in either order and in either case, but the two l must
        // be alike; 1lL is among the refused literals of firstList_data.
        QTest::newRow("suffixes") << std::string("1u, 2U, 3l, 4ul, 5ULL, 0x6llu")
                                  << Bytes {1, 2, 3, 4, 5, 6};
        QTest::newRow("more suffixes")
            << std::string("0x7lU, 8uLL, 9Ul, 010L, 0b1ull, 12LL") << Bytes {7, 8, 9, 8, 1, 12};
        // A separator does not change the base: 0'17 is still octal and gives 15.
        QTest::newRow("digit separators") << std::string("0x1'F, 2'5'5, 0b1111'0000, 0'17, 1'0u, "
                                                         "0X0'0")
                                          << Bytes {31, 255, 240, 15, 10, 0};
        // Both literals have more digits than 64 bits hold but small values, 1 and 3, so overflow
        // must be judged by the value and not by the number of digits.
        QTest::newRow("leading zeros")
            << std::string("0x0000000000000000000000000000001, "
                           "0b00000000000000000000000000000000000000000"
                           "00000000000000000000000000000011, 2, 3, 4, 5")
            << Bytes {1, 3, 2, 3, 4, 5};
        // A minus before zero gives 0, which is in range, so the sign alone must not be refused. A
        // blank may stand between the sign and its number.
        QTest::newRow("signs") << std::string("+1, -0, + 2, 3, -0x0, 4")
                               << Bytes {1, 0, 2, 3, 0, 4};
        // The values and braces inside the comments do not count: after 1 comes 4. A comma may
        // follow a comment, even on the next line.
        QTest::newRow("comments")
            << std::string("0x01 /* 0x02, } */, // 0x03 }\n0x04, /* { */ 0x05, 0x06 // },\n, 0x07,"
                           "/**/0x08/***/")
            << Bytes {1, 4, 5, 6, 7, 8};
        QTest::newRow("line breaks and blanks")
            << std::string("\n\t1,\r\n2 ,\r3\n\n,\v4,\f5,\r\r\n6") << Bytes {1, 2, 3, 4, 5, 6};
        // A backslash before a line break joins the two lines before the text is split into
        // tokens, so this is 0x1F, which is 31.
        QTest::newRow("a value split by a line continuation")
            << std::string("0x1\\\nF, 2, 3, 4, 5, 6") << Bytes {31, 2, 3, 4, 5, 6};
        // HAS_THREE is not defined and counts as 0, so the two nines are passed over. Were both
        // branches read, the list would have 962 values. The brace in the comment on the #if line
        // opens nothing.
        QTest::newRow("an #if inside the list, its #else read")
            << std::string("1, 2,\n#if HAS_THREE // {\n9, 9,\n#else\n3,\n#endif\n4, 5, 6")
            << Bytes {1, 2, 3, 4, 5, 6};
    }

    void literals()
    {
        QFETCH(std::string, first);
        QFETCH(Bytes, bytes);
        // Six values and 954 zeros make 960, which is 160 glyphs of 6, so the row's values become
        // the six columns of code 32.
        const std::string file =
            "static const unsigned char font[] = {" + first + ", " + hexList(Bytes(954, 0)) + "};";
        const ReadResult read = readWhole<CArrayReader>(file);
        QVERIFY2(read.ok(), qPrintable(problemText(read)));
        QCOMPARE(columnBytes(read.glyphs, 32, 32), bytes);
        // Codes 33 to 191 must have stayed blank, which shows that no value was lost or added:
        // either would shift what follows.
        QCOMPARE(columnBytes(read.glyphs, 33), Bytes(159 * 6, 0));
    }

    // Where the font is in a file: what comes before it and is not it, how
    // its list is written, and what comes after it.
    void firstList_data()
    {
        QTest::addColumn<std::string>("source");
        const Bytes font = pattern(960);
        const std::string array = arrayOf(font);
        QTest::newRow("the array alone") << array;
        QTest::newRow("one list a glyph") << glyphListsOf(font);
        // The lists are nested unevenly: 480 values two braces deep, then twice 240 values three
        // deep. Put one after the other they are the font again.
        QTest::newRow("glyph lists in two pages") << "{{" + hexList(font, 0, 480) + "}, {{" +
                hexList(font, 480, 240) + "}, {" + hexList(font, 720) + "}},}";
        const std::string values = hexList(font);
        // Every separator of hexList is two characters, a comma with a blank or with a line break,
        // so cutting two removes just the last comma.
        QTest::newRow("no trailing comma") << "{" + values.substr(0, values.size() - 2) + "}";
        // The later list of 480 values would itself do as a font of 96 glyphs of 5, yet the first
        // one has to win.
        QTest::newRow("after it, another list")
            << array + "const uint8_t other[] = {1, 2, 3};\n" + arrayOf(pattern(480));
        // The string after the array is never closed. Once a font is found, such text must not
        // turn the result into a refusal.
        QTest::newRow("after it, anything") << array + "\"unended /* { '";

        QTest::newRow("strings and characters holding braces")
            << "const char *s = \"{1,2}\", *t = \"\\\"{\";\nchar c = '{', d = '}', e = '\\'', "
               "f = '\"';\n" +
                array;
        // In a raw string a quote does not end it. The second one has the delimiter x, so the
        // parenthesis and quote in its middle do not close it either, only the pair with the x
        // between them.
        QTest::newRow("raw strings")
            << "auto s = R\"(\" {1, 2} \")\";\nauto t = u8R\"x( )\" {3, 4} )x\";\n" + array;
        // The backslash at the end of the line comment carries it on to the next line, so the
        // braces there are still inside it.
        QTest::newRow("comments holding braces")
            << "/* {1, 2} */ // {3, 4}\n// continued \\\n {5, 6}\n" + array;
        // A directive reaches to the end of its line, over a backslash and over a comment that
        // spans lines: the {5} after the closed comment still belongs to the #define. A comment or
        // blanks before the # do not stop it from being a directive.
        QTest::newRow("directives holding braces")
            << "#include <stdint.h>\n#define LIST {1, 2}\n  #  define NESTED \\\n  { 3, 4 }\n"
               "#error don't {\n#define C /* {\n*/ {5}\n/* a comment first */ # define D {6}\n" +
                array;
        // The mark's three bytes must not count as text before the #, or the directive would be
        // taken for code and its braces for a list.
        QTest::newRow("byte-order mark and a directive")
            << "\xEF\xBB\xBF#define LIST {1, 2}\n" + array;

        QTest::newRow("names") << "enum { A, B = 2 };\nconst char *names[] = {\"a\", \"b\"};\n" +
                array;
        QTest::newRow("a function body") << "void f(void) {}\nint g(int x) { return x; }\n" + array;
        QTest::newRow("floats") << "const float f[] = {1.5, 2.};\nconst int e[] = {1e3};\n"
                                   "int h[] = {0x1p3};\n" +
                array;
        // The outer list is given up at the member names, but the list within it must still be
        // found and read.
        QTest::newRow("a struct, its bytes a member")
            << "const struct font f = {\n    .width = 6,\n    .bits = {\n" + hexList(font) +
                "    },\n};\n";
        // 300 alone would be a value too large, but the name after it shows that the list is no
        // table of integers.
        QTest::newRow("a too large value in a list that is given up")
            << "const int sizes[] = {300, -1, LAST};\n" + array;
        QTest::newRow("casts") << "const uint8_t a[] = {(uint8_t)1, 2};\n" + array;
        QTest::newRow("one array of 8 values, no run of glyphs")
            << "const uint8_t icon[8] = {1, 2, 3, 4, 5, 6, 7, 8};\n" + array;
        // One array fewer than MinimumGlyphArrays, so the run may not be taken for a font and the
        // array after it has to be read. The lambda is called on the spot to build the text within
        // the expression.
        QTest::newRow("nine glyph arrays, too few for a font") << [] {
            std::string arrays;
            for (int glyph = 0; glyph < CArrayReader::MinimumGlyphArrays - 1; ++glyph)
                arrays += "const uint8_t g" + std::to_string(glyph) + "[5] = {1, 2, 3, 4, 5};\n";
            return arrays;
        }() + array;
        QTest::newRow("expressions") << "int a[] = {1 | 2}; int b[] = {1 - 2};\n" + array;
        // With no comma after the 1 the outer list is given up, and the inner brace then opens a
        // list of its own with all 960 values.
        QTest::newRow("a missing comma: the search goes on from the second brace")
            << "int a[] = {1 {" + hexList(font) + "} };";

        // Not integer literals, though each looks like one at first.
        for (const char *literal :
             {"08",   "0x",  "0b",   "0b2",   "0x1G",    "1a",       "1''2", "0x'1", "1'u", "1uu",
              "1lul", "1lL", "1f",   "1e-1",  "0x1e+1",  ".5",       "1.",   "- -1", "+-1", "-",
              "1 2",  "'1'", "L'1'", "\"1\"", "u8\"1\"", "sizeof 1", "(1)",  "1[0]", "2 /"}) {
            // Each list must be given up and leave the array after it unharmed. For example, 8 is
            // no octal digit, 1''2 has an empty group, .5 and 1f are floating-point text, and in 1
            // 2 the comma is missing.
            QTest::addRow("not an integer: %s", literal)
                << "const int a[] = {" + std::string(literal) + "};\n" + array;
        }
        // Empty lists and empty places between commas are no font and may not spoil the search
        // either.
        for (const char *list : {"{}", "{,}", "{,1}", "{1,,2}", "{{}, 1}", "{1, {}}"})
            QTest::addRow("no list of integers: %s", list) << std::string(list) + "\n" + array;
    }

    void firstList()
    {
        // All rows expect the same pattern, so a value taken from another list, or one missed,
        // shows as different bytes.
        QFETCH(std::string, source);
        const ReadResult read = readWhole<CArrayReader>(source);
        QVERIFY2(read.ok(), qPrintable(problemText(read)));
        QCOMPARE(columnBytes(read.glyphs), pattern(960));
        // The same text in small pieces must give the same glyphs, so no token or comment may
        // depend on arriving whole.
        const ReadResult pieces = inPieces(source, 1);
        QVERIFY(pieces.ok());
        QVERIFY(pieces.glyphs == read.glyphs);
    }

    // Every number of values that is a font, with the code it starts at and
    // its bytes a glyph; the values are placed column by column from there.
    void shapes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("firstCode");
        QTest::addColumn<int>("columns");
        // The counts are columns times glyphs, such as 95 * 6 = 570 and 128 * 5 = 640. With 128 or
        // 256 glyphs the table starts at code 0, with fewer or with 160 at code 32.
        QTest::newRow("6 x 95") << 570 << 32 << 6;
        QTest::newRow("6 x 96") << 576 << 32 << 6;
        QTest::newRow("6 x 128, from code 0") << 768 << 0 << 6;
        QTest::newRow("6 x 160") << 960 << 32 << 6;
        QTest::newRow("6 x 256, from code 0") << 1536 << 0 << 6;
        QTest::newRow("5 x 95") << 475 << 32 << 5;
        // 480 is both 96 * 5 and 80 * 6; the 96 glyphs have to win, as 80 is not a usual count.
        QTest::newRow("5 x 96, not 6 x 80") << 480 << 32 << 5;
        QTest::newRow("5 x 128, from code 0") << 640 << 0 << 5;
        QTest::newRow("5 x 160") << 800 << 32 << 5;
        QTest::newRow("5 x 256, from code 0") << 1280 << 0 << 5;
    }

    void shapes()
    {
        QFETCH(int, count);
        QFETCH(int, firstCode);
        QFETCH(int, columns);
        const Bytes values = pattern(count);
        const ReadResult read = readWhole<CArrayReader>(arrayOf(values));
        QVERIFY2(read.ok(), qPrintable(problemText(read)));
        Bytes expected;
        for (int code = 32; code <= 191; ++code) {
            // In a table from code 0, code 32 is glyph 32, and in 6 columns its first value is
            // number 192.
            const int glyph = code - firstCode;
            for (int x = 0; x < 6; ++x) {
                // Codes past the end of the table and a sixth column that a 5-column font lacks
                // have to be blank: with 570 values code 127 would be glyph 95, of which there are
                // only 0 to 94.
                const bool given = glyph < count / columns && x < columns;
                expected.push_back(given ? values[static_cast<std::size_t>(glyph * columns + x)]
                                         : 0);
            }
        }
        QCOMPARE(columnBytes(read.glyphs), expected);
    }

    // Counts that make a font only of a glyph count firmware seldom uses are
    // refused, naming the shapes they fit; --layout and --first read them.
    void unusualCounts_data()
    {
        QTest::addColumn<int>("count");
        // The pairs follow one another in a flat list, with the glyph counts rising: 1152 is 144 *
        // 8 and also 192 * 6.
        QTest::addColumn<QList<int>>("fits"); // glyphs and bytes of each
        QTest::addColumn<QString>("layout"); // the one that reads it
        QTest::newRow("1152: 192 x 6") << 1152 << QList<int> {144, 8, 192, 6} << "columns6";
        // 552 divides in four ways, 69 * 8, 92 * 6, 138 * 4 and 184 * 3, so the count cannot
        // settle the shape.
        QTest::newRow("552: 92 x 6, as F6x8 tables hold")
            << 552 << QList<int> {69, 8, 92, 6, 138, 4, 184, 3} << "columns6";
        QTest::newRow("520: 104 x 5") << 520 << QList<int> {65, 8, 104, 5, 130, 4} << "columns5";
        QTest::newRow("486: 81 x 6") << 486 << QList<int> {81, 6, 162, 3, 243, 2} << "columns6";
        // 296 is 37 * 8; with columns8 the last two columns of each glyph have no place in the
        // table.
        QTest::newRow("296: 37 x 8, a few glyphs")
            << 296 << QList<int> {37, 8, 74, 4, 148, 2} << "columns8";
    }

    void unusualCounts()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, fits);
        QFETCH(QString, layout);
        const Bytes values = pattern(count);
        const std::string source = arrayOf(values);
        // Runs the same source three times with more told each time: nothing, then the layout,
        // then the first code as well. Only the last reading may succeed.
        const ReadResult guessed = readWhole<CArrayReader>(source);
        QCOMPARE(guessed.problem.kind, Kind::UnusualCount);
        QCOMPARE(guessed.problem.value, static_cast<long long>(count));
        QList<int> given;
        // Flattens the fits as the table writes them, so their order is checked along with their
        // numbers.
        for (const auto &fit : guessed.problem.fits)
            given << static_cast<int>(fit.glyphs) << fit.bytes;
        QCOMPARE(given, fits);

        // The layout alone: the first code is still a guess.
        ReadOptions options = withLayout(layout);
        const int columns = options.columns;
        const ReadResult laidOut = readWith(source, options);
        // With the layout known there is one shape left, such as 552 / 6 = 92 glyphs, but the code
        // of the first glyph is still open, and the reader has to ask instead of assuming 32.
        QCOMPARE(laidOut.problem.kind, Kind::FirstCodeNeeded);
        QCOMPARE(laidOut.problem.limit, 32LL);
        QCOMPARE(laidOut.problem.fits.size(), std::size_t(1));
        QCOMPARE(laidOut.problem.fits[0].glyphs, static_cast<long long>(count / columns));

        options.firstCode = 32;
        const ReadResult read = readWith(source, options);
        QVERIFY2(read.ok(), qPrintable(problemText(read)));
        // The values advance by the table's own column count, so with 8 columns code 33 starts at
        // value 8 and values 6 and 7 are dropped. The 192 glyphs of the longest table would run to
        // code 223; what lies past 191 falls away.
        Bytes expected;
        for (int code = 32; code <= 191; ++code) {
            const int glyph = code - 32;
            for (int x = 0; x < 6; ++x) {
                const bool given = glyph < count / columns && x < columns;
                expected.push_back(given ? values[static_cast<std::size_t>(glyph * columns + x)]
                                         : 0);
            }
        }
        QCOMPARE(columnBytes(read.glyphs), expected);
    }

    // The headers that firmware libraries put before their glyphs, each
    // read as the glyphs it says.
    void headers_data()
    {
        QTest::addColumn<std::string>("source");
        QTest::addColumn<GlyphTable>("glyphs");
        QTest::addColumn<QList<int>>("clipped");
        QTest::addColumn<QString>("reading");
        const GlyphTable font = randomFont(31);
        // Calls the given function for each code in turn and strings the bytes together, so one
        // helper serves glyphs kept by columns and by rows.
        const auto glyphsOf = [&](int first, int count, auto glyph) {
            Bytes bytes;
            for (int code = first; code < first + count; ++code)
                bytes = bytes + glyph(code);
            return bytes;
        };
        // Returns a function for one cell size. Width, height and top are captured by value
        // because the returned function outlives this call; the font is captured by reference and
        // lives as long as the rows are being made.
        const auto paged = [&](int width, int height, int top) {
            return [&font, width, height, top](int code) {
                return pagedGlyph(font, code, width, height, top);
            };
        };

        // The last header byte is 0 although 256 glyphs follow, as a byte cannot hold 256. Columns
        // 6 and 7 are blank throughout, since dotOf has no dots there, so nothing is reported as
        // clipped.
        QTest::newRow("FontCreator, size bytes 0x00 0x01, 8 x 8, 256 glyphs from 0")
            << table("const uint8_t cp437font8x8[] PROGMEM =",
                     Bytes {0x00, 0x01, 8, 8, 0, 0} + glyphsOf(0, 256, paged(8, 8, 0)))
            << partOf(font, 0, 256) << QList<int>() << "256 x 8 columns from 0";
        // The glyphs sit 3 rows down in a cell of 14, across both pages, and the expected font has
        // them from row 0 again. The reader has to join the overlapping pages and find the 8 rows
        // that hold dots.
        QTest::newRow("FontCreator, fixed width, 14 rows in two pages")
            << table("GLCDFONTDECL(fixed14) =",
                     Bytes {0x00, 0x00, 6, 14, 32, 96} + glyphsOf(32, 96, paged(6, 14, 3)))
            << partOf(font, 32, 96) << QList<int>() << "96 x 12 columns from 32";
        // The widths differ from glyph to glyph, so the start of one glyph is known only from the
        // widths before it. They run from 3 to 7: code 32 leaves 2 when divided by 5 and gets 5
        // columns. W alone is given 8.
        Bytes widths;
        Bytes varying;
        for (int code = 32; code < 128; ++code) {
            const int width = code == 'W' ? 8 : 3 + code % 5;
            widths.push_back(static_cast<std::uint8_t>(width));
            Bytes glyph = pagedGlyph(font, code, width, 7, 0);
            // At a height of 7 there is one page, so byte 7 is column 7. Its dot at row 0 is lost
            // on reading and must be reported for W.
            if (code == 'W')
                glyph[7] = 0x01; // a dot in column 7
            varying = varying + glyph;
        }
        // What can be left of the font: the columns that each width covers, 6 at most, and 7 rows.
        // pagedGlyph still writes font row 7 into bit 7, which the header's height of 7 excludes.
        GlyphTable narrowed;
        for (int code = 32; code < 128; ++code)
            for (int row = 0; row < 7; ++row)
                for (int x = 0; x < std::min(6, 3 + code % 5); ++x)
                    narrowed.SetDot(code, row * 6 + x, font.GetDot(code, row * 6 + x));
        // W breaks the rule for the widths, so its sixth column is added here; the loop above gave
        // it 5.
        for (int row = 0; row < 7; ++row)
            for (int x = 0; x < 6; ++x)
                narrowed.SetDot('W', row * 6 + x, font.GetDot('W', row * 6 + x));
        // The 96 widths stand between the header and the columns. The reading names 0 bytes a
        // glyph because no single number holds for all of them.
        QTest::newRow("FontCreator, widths of each glyph, the widest losing its column 7")
            << table("const uint8_t Iain5x7[] PROGMEM =",
                     Bytes {0x02, 0x3A, 5, 7, 32, 96} + widths + varying)
            << narrowed << QList<int> {'W'} << "96 x 0 columns from 32";
        // A header of 4 values, 576 values of glyphs and the closing 0 make 581. The extra value
        // may not be taken for a part of a glyph or a wrong count.
        QTest::newRow("lexus2k's header, 6 x 8, a 0 after the last glyph")
            << table("const PROGMEM uint8_t ssd1306xled_font6x8[] =",
                     Bytes {0x00, 6, 8, 32} + glyphsOf(32, 96, paged(6, 8, 0)) + Bytes {0x00})
            << partOf(font, 32, 96) << QList<int>() << "96 x 6 columns from 32";
        // With top 4 the font's rows 0 to 3 are the upper half-byte of the first page and rows 4
        // to 7 the lower half-byte of the second, so each column has to be put together from two
        // bytes 8 apart.
        QTest::newRow("lexus2k's header, 8 x 16")
            << table("const PROGMEM uint8_t ssd1306xled_font8x16[] =",
                     Bytes {0x00, 8, 16, 32} + glyphsOf(32, 95, paged(8, 16, 4)))
            << partOf(font, 32, 95) << QList<int>() << "95 x 16 columns from 32";
        // The header has three values, and each glyph is 6 bytes, one a row, so the reader must
        // take these as rows and not as six columns.
        QTest::newRow("TVout's header, 4 x 6")
            << table("const unsigned char font4x6[] PROGMEM =",
                     Bytes {4, 6, 32} +
                         glyphsOf(32, 95,
                                  [&](int code) {
                                      // The font is cut to 4 columns first, because tvoutGlyph
                                      // would otherwise write columns 4 and 5 into a cell that is
                                      // 4 wide.
                                      return tvoutGlyph(partOf(font, 32, 95, 4, 6), code, 6);
                                  }))
            << partOf(font, 32, 95, 4, 6) << QList<int>() << "95 x 6 rows-msb from 32";
        QTest::newRow("TVout's header, 6 x 8")
            << table("const unsigned char font6x8[] PROGMEM =",
                     Bytes {6, 8, 32} +
                         glyphsOf(32, 96, [&](int code) { return tvoutGlyph(font, code, 8); }))
            << partOf(font, 32, 96) << QList<int>() << "96 x 8 rows-msb from 32";
    }

    void headers()
    {
        QFETCH(std::string, source);
        QFETCH(GlyphTable, glyphs);
        QFETCH(QList<int>, clipped);
        QFETCH(QString, reading);
        // Once whole and once in pieces of 11 characters, which split the header values and the
        // array's name.
        for (const std::size_t piece : {std::size_t(0), std::size_t(11)}) {
            const ReadResult read = readWith(source, ReadOptions(), piece);
            QVERIFY2(read.ok(), qPrintable(problemText(read)));
            QCOMPARE(readingText(read), reading);
            QCOMPARE(columnBytes(read.glyphs), columnBytes(glyphs));
            // A font that loses dots is still read; the codes concerned have to be listed exactly,
            // and none where nothing was lost.
            QCOMPARE(QList<int>(read.clippedCodes.begin(), read.clippedCodes.end()), clipped);
        }
    }

    // What is refused after a header or an option, and why.
    void headerAndOptionRefusals_data()
    {
        QTest::addColumn<std::string>("source");
        QTest::addColumn<long long>("skip");
        QTest::addColumn<int>("firstCode"); // -1: not given
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<long long>("value");
        QTest::addColumn<long long>("limit");
        // The six values are a header for glyphs 5 wide and 24 high. resize keeps them and fills
        // up to 6 + 96 * 15 = 1446 values, so the length is right and the height alone is the
        // reason for refusal.
        Bytes tall {0x00, 0x00, 5, 24, 32, 96};
        tall.resize(6 + 96 * 5 * 3, 0x41);
        QTest::newRow("a header of glyphs 24 rows high")
            << table("const uint8_t tall[] =", tall) << 0LL << -1 << Kind::TallGlyphs << 24LL
            << 16LL;
        // Five values that are no known header before 480 of glyphs make 485, a count that no
        // longer tells the shape.
        const Bytes unknown = Bytes {0xAA, 0x55, 1, 2, 3} + columnTable(32, 96, 5);
        QTest::newRow("an unknown header: 485 values")
            << table("const uint8_t f[] =", unknown) << 0LL << -1 << Kind::UnusualCount << 485LL
            << 0LL;
        // The limit is the number of values in the list, so a message can name both.
        QTest::newRow("--skip past the end") << table("const uint8_t f[] =", unknown) << 600LL << -1
                                             << Kind::SkipPastEnd << 600LL << 485LL;
        QTest::newRow("--first for a short list") << table("const uint8_t f[] =", Bytes(40, 1))
                                                  << 0LL << 32 << Kind::TooFewGlyphs << 40LL << 0LL;
        // 960 values make 160 glyphs, but a first code of 200 lies past 191, the last code a
        // GlyphTable has.
        QTest::newRow("--first 200 for 160 glyphs")
            << table("const uint8_t f[] =", columnTable(32, 160, 6)) << 0LL << 200
            << Kind::PastLastCode << 200LL << 160LL;
    }

    void headerAndOptionRefusals()
    {
        QFETCH(std::string, source);
        QFETCH(long long, skip);
        QFETCH(int, firstCode);
        QFETCH(Kind, kind);
        QFETCH(long long, value);
        QFETCH(long long, limit);
        ReadOptions options;
        options.skip = skip;
        // -1 leaves the option unset and so the first code to the reader. 0 is a code like any
        // other and is passed on.
        if (firstCode >= 0)
            options.firstCode = firstCode;
        const ReadResult read = readWith(source, options);
        QVERIFY(!read.ok());
        QCOMPARE(read.problem.kind, kind);
        QCOMPARE(read.problem.value, value);
        QCOMPARE(read.problem.limit, limit);
    }

    void skipPassesOverAHeader()
    {
        const std::string source =
            table("const uint8_t f[] =", Bytes {0xAA, 0x55, 1, 2, 3} + columnTable(32, 96, 5));
        ReadOptions options;
        // Counts values of the list and not characters: without the first 5 of the 485 there are
        // 480 left, 96 glyphs of 5.
        options.skip = 5;
        // Pieces of 9 characters spread the skipped values over several calls of feed.
        const ReadResult read = readWith(source, options, 9);
        QVERIFY2(read.ok(), qPrintable(problemText(read)));
        QCOMPARE(readingText(read), QStringLiteral("96 x 5 columns from 32"));
        QCOMPARE(columnBytes(read.glyphs), columnBytes(lettersFrom(32, 96)));
    }

    // A file of several fonts: the first is read, or the one named, and the
    // others are named in the result.
    void severalFonts_data()
    {
        QTest::addColumn<QString>("array"); // empty: the first
        QTest::addColumn<QString>("read"); // empty: refused
        QTest::addColumn<QStringList>("others");
        QTest::newRow("the first") << QString() << "font6x8" << QStringList {"font8x16", "font5x8"};
        QTest::newRow("--array font5x8") << "font5x8"
                                         << "font5x8" << QStringList {"font6x8", "font8x16"};
        // The array named init exists but has three values. The refusal lists the fonts to choose
        // from and leaves init out.
        QTest::newRow("--array of a list that is no font")
            << "init" << QString() << QStringList {"font6x8", "font8x16", "font5x8"};
        QTest::newRow("--array of no list")
            << "font9x9" << QString() << QStringList {"font6x8", "font8x16", "font5x8"};
    }

    void severalFonts()
    {
        QFETCH(QString, array);
        QFETCH(QString, read);
        QFETCH(QStringList, others);
        // The two larger fonts hold the same random glyphs and are told apart by the array's name;
        // the third holds the letters, so its glyphs show a mix-up as well.
        const GlyphTable font = randomFont(5);
        Bytes sixByEight {0x00, 6, 8, 32};
        Bytes eightBySixteen {0x00, 8, 16, 32};
        for (int code = 32; code < 128; ++code) {
            sixByEight = sixByEight + pagedGlyph(font, code, 6, 8, 0);
            eightBySixteen = eightBySixteen + pagedGlyph(font, code, 8, 16, 4);
        }
        const std::string source = table("const uint8_t init[] =", Bytes {0xAE, 0xD5, 0x80}) +
            table("const uint8_t font6x8[] PROGMEM =", sixByEight) +
            table("const uint8_t font8x16[] PROGMEM =", eightBySixteen) +
            table("const uint8_t font5x8[96][5] PROGMEM =", columnTable(32, 96, 5));
        ReadOptions options;
        options.array = array.toStdString();
        const ReadResult result = readWith(source, options, 13);
        QStringList names;
        // In a refusal the fonts found are in the problem's names; after a successful reading they
        // are in otherFonts, without the one that was read. Both are in the order of the file.
        if (read.isEmpty()) {
            QVERIFY(!result.ok());
            QCOMPARE(result.problem.kind, Kind::NoSuchArray);
            QCOMPARE(result.problem.word, array.toStdString());
            for (const std::string &name : result.problem.names)
                names << QString::fromStdString(name);
            QCOMPARE(names, others);
            // The checks below are for a font that was read.
            return;
        }
        QVERIFY2(result.ok(), qPrintable(problemText(result)));
        QCOMPARE(QString::fromStdString(result.arrayName), read);
        for (const std::string &name : result.otherFonts)
            names << QString::fromStdString(name);
        QCOMPARE(names, others);
        // The count is kept apart from the names because the list of names has an upper limit, as
        // the next test shows.
        QCOMPARE(result.otherFontCount, static_cast<long long>(others.size()));
        const GlyphTable expected = read == u"font5x8" ? lettersFrom(32, 96) : partOf(font, 32, 96);
        QCOMPARE(columnBytes(result.glyphs), columnBytes(expected));
    }

    void manyFontsNameTen()
    {
        std::string source;
        // 13 fonts: f0 is read, f1 to f10 are named, and f11 and f12 are only counted, so the
        // count is 12 while the list ends at f10.
        for (int font = 0; font < 13; ++font)
            source += table("const uint8_t f" + std::to_string(font) + "[96][5] =",
                            columnTable(32, 96, 5));
        const ReadResult read = readWhole<CArrayReader>(source);
        QVERIFY(read.ok());
        QCOMPARE(read.arrayName, std::string("f0"));
        QCOMPARE(read.otherFonts.size(), font::MostOtherFontsNamed);
        QCOMPARE(read.otherFonts.back(), std::string("f10"));
        QCOMPARE(read.otherFontCount, 12LL);
    }

    // Font tables as firmware keeps them, each made of the letters: the
    // glyphs and how they were read, or the refusal.
    void firmwareTables_data()
    {
        QTest::addColumn<std::string>("source");
        QTest::addColumn<QString>("layout"); // as --layout gives it; empty: guessed
        QTest::addColumn<int>("firstCode"); // -1: not given
        QTest::addColumn<GlyphTable>("glyphs");
        QTest::addColumn<QList<int>>("clipped");
        QTest::addColumn<QString>("reading"); // empty: refused
        QTest::addColumn<Kind>("refusal");
        const QList<int> none;
        // Expected wherever a table has 8 columns: code 35 loses its one dot.
        const QList<int> column7 {codeWithColumn7};
        const GlyphTable from32 = lettersFrom(32, 96);
        // Fills the refusal column of the rows that succeed; firmwareTables looks at it only when
        // the reading is empty.
        const Kind read = Kind::NoArray;

        // The declared [96][8] settles the shape, so only the order of the bits is a guess. Read
        // in the wrong order the letters would be mirrored.
        QTest::newRow("8x8 [96][8], rows bit 0 left, columns 6 and 7 lost")
            << table("const uint8_t font8x8[96][8] =", rowTable(32, 96, 8, false), 8) << QString()
            << -1 << from32 << column7 << "96 x 8 rows-lsb from 32, order guessed" << read;
        QTest::newRow("8x8 [96][8], rows highest bit left")
            << table("const uint8_t font8x8[96][8] =", rowTable(32, 96, 8, true), 8) << QString()
            << -1 << from32 << column7 << "96 x 8 rows-msb from 32, order guessed" << read;
        // Without the option, 8 bytes a glyph would be taken as rows here as well. The layout
        // leaves nothing to guess, so the reading carries no remark.
        QTest::newRow("8x8 [96][8] as columns, by --layout columns8")
            << table("const uint8_t font8x8[96][8] =", columnTable(32, 96, 8), 8)
            << QStringLiteral("columns8") << -1 << from32 << column7 << "96 x 8 columns from 32"
            << read;
        // 768 values are 96 glyphs of 8 rows or 128 of 6 columns, and nothing is declared, so the
        // values themselves have to decide. In a cell 5 wide no value is above 31, whereas the
        // columns of the letters reach 127.
        QTest::newRow("row-packed 5x8, bit 4 left, told by its values")
            << table("const uint8_t cgrom[] =", rowTable(32, 96, 5, true)) << QString() << -1
            << from32 << none << "96 x 8 rows-msb from 32, shape guessed, order guessed" << read;
        QTest::newRow("row-packed 5x8, bit 0 left, told by its values")
            << table("const uint8_t cgrom[] =", rowTable(32, 96, 5, false)) << QString() << -1
            << from32 << none << "96 x 8 rows-lsb from 32, shape guessed, order guessed" << read;
        // The same source as two rows above, now with the layout given: both remarks about guesses
        // have to be gone.
        QTest::newRow("row-packed 5x8, --layout rows-msb")
            << table("const uint8_t cgrom[] =", rowTable(32, 96, 5, true))
            << QStringLiteral("rows-msb") << -1 << from32 << none << "96 x 8 rows-msb from 32"
            << read;
        QTest::newRow("row-packed 5x8, --layout rows-lsb")
            << table("const uint8_t cgrom[] =", rowTable(32, 96, 5, false))
            << QStringLiteral("rows-lsb") << -1 << from32 << none << "96 x 8 rows-lsb from 32"
            << read;
        // The number of glyphs is left out of the declaration and follows from the values: 736 / 8
        // = 92.
        QTest::newRow("row-packed 6x8 [][8], 92 glyphs")
            << table("static const uint8_t rows[][8] =", rowTable(32, 92, 6, true), 8) << QString()
            << -1 << lettersFrom(32, 92) << none << "92 x 8 rows-msb from 32, order guessed"
            << read;
        // 552 values are refused in unusualCounts_data; the declared [6] makes the difference
        // here.
        QTest::newRow("F6x8[][6], 92 glyphs")
            << table("const unsigned char F6x8[][6] =", columnTable(32, 92, 6), 6) << QString()
            << -1 << lettersFrom(32, 92) << none << "92 x 6 columns from 32" << read;
        // 520 values without a declared shape. The next row reads the same array with the layout
        // and the first code given.
        QTest::newRow("SSD1306 font, 104 glyphs of 5, undeclared: no usual count")
            << table("static const unsigned char ssd1306_font[] PROGMEM =", columnTable(32, 104, 5))
            << QString() << -1 << GlyphTable() << none << QString() << Kind::UnusualCount;
        QTest::newRow("SSD1306 font, 104 glyphs of 5, by --layout columns5 --first 32")
            << table("static const unsigned char ssd1306_font[] PROGMEM =", columnTable(32, 104, 5))
            << QStringLiteral("columns5") << 32 << lettersFrom(32, 104) << none
            << "104 x 5 columns from 32" << read;
        // 672 is 96 * 7. The seventh column of the letters is blank, so cutting it loses no dot
        // and no code is reported.
        QTest::newRow("96 glyphs of 7 columns, undeclared, the 7th lost")
            << table("const uint8_t ucFont[] PROGMEM =", columnTable(32, 96, 7)) << QString() << -1
            << from32 << none << "96 x 7 columns from 32" << read;
        QTest::newRow("[][7] is 7 columns")
            << table("const uint8_t font[][7] =", columnTable(32, 95, 7), 7) << QString() << -1
            << lettersFrom(32, 95) << none << "95 x 7 columns from 32" << read;
        // The width is a name, to be looked up among the #defines. The blanks after the # and the
        // comment behind the 5 must not get in the way.
        QTest::newRow("[][FONT_WIDTH], the width #defined")
            << "#define FONT_HEIGHT 8\n#  define FONT_WIDTH 5 // columns\n" +
                table("const uint8_t font[][FONT_WIDTH] =", columnTable(32, 96, 5), 5)
            << QString() << -1 << from32 << none << "96 x 5 columns from 32" << read;
        // In nested std::array types the inner size comes first: 5 bytes a glyph, then 96 glyphs,
        // the reverse of [96][5].
        QTest::newRow("std::array nesting")
            << "#include <array>\n" +
                table("constexpr std::array<std::array<std::uint8_t, 5>, 96> font =",
                      columnTable(32, 96, 5), 5)
            << QString() << -1 << from32 << none << "96 x 5 columns from 32" << read;
        // Here the bytes a glyph come from the type and the number of glyphs from the brackets
        // after the name.
        QTest::newRow("std::array a glyph, a C array of them")
            << table("const std::array<uint8_t, 6> font[95] =", columnTable(32, 95, 6), 6)
            << QString() << -1 << lettersFrom(32, 95) << none << "95 x 6 columns from 32" << read;
        // The header is written in hex with comments between its values: 0x05 wide, 0x07 high,
        // from 0x20, which is 32, and 0x60, which is 96 glyphs.
        QTest::newRow("System5x7 with its header")
            << std::string("static const uint8_t System5x7[] PROGMEM = {\n    0x0, 0x0, // size\n"
                           "    0x05, // width\n    0x07, // height\n    0x20, // first char\n"
                           "    0x60, // char count\n") +
                valuesOf(columnTable(32, 96, 5)) + "};\n"
            << QString() << -1 << from32 << none << "96 x 5 columns from 32" << read;
        // A header with a first code of its own: 6 values and 26 * 5 = 130 more, for codes 65 to
        // 90. Without it 136 values would fit no usual count.
        Bytes capitals {0, 0, 5, 8, 'A', 26};
        for (const std::uint8_t byte : columnTable('A', 26, 5))
            capitals.push_back(byte);
        QTest::newRow("a header of 26 glyphs from A")
            << table("const uint8_t capitals[] =", capitals) << QString() << -1
            << lettersFrom('A', 26) << none << "26 x 5 columns from 65" << read;
        // These are names to C, and lists of names are otherwise given up, so the reader has to
        // know this form.
        QTest::newRow("B01010 constants")
            << table("const byte font[] =", columnTable(32, 96, 5), 0, arduinoByte) << QString()
            << -1 << from32 << none << "96 x 5 columns from 32" << read;
        QTest::newRow("casts") << table("const uint8_t font[96][6] =", columnTable(32, 96, 6), 6,
                                        castByte)
                               << QString() << -1 << from32 << none << "96 x 6 columns from 32"
                               << read;
        // The glyphs take their codes from their place in the file and not from the numbers in
        // their names. The array of 3 values after them ends the run and is not a part of it.
        QTest::newRow("one array a glyph, in file order")
            << glyphArrays(columnTable(32, 96, 5), 5) + "const int after[3] = {1, 2, 3};\n"
            << QString() << -1 << from32 << none << "96 x 5 columns from 32" << read;
        // No other array follows, so the run has to be closed by the end of the file. 60 glyphs
        // are enough here, although a single array of 360 undeclared values would not have a usual
        // count.
        QTest::newRow("one array a glyph, to the end of the file")
            << glyphArrays(columnTable(32, 60, 6), 6) << QString() << -1 << lettersFrom(32, 60)
            << none << "60 x 6 columns from 32" << read;
        QTest::newRow("qualifiers after the name")
            << table("uint8_t const static font[96][5] PROGMEM =", columnTable(32, 96, 5), 5)
            << QString() << -1 << from32 << none << "96 x 5 columns from 32" << read;
        // The attribute holds commas, a number, a string and nested parentheses, none of which may
        // be taken for the array's name or size. The table starts at code 0, so its first 32
        // glyphs are passed over.
        QTest::newRow("qualifiers and attributes before it")
            << table("PROGMEM static const __attribute__((aligned(4), section(\".font\"))) "
                     "unsigned char font[128][6] =",
                     columnTable(0, 128, 6))
            << QString() << -1 << lettersFrom(0, 128) << none << "128 x 6 columns from 0" << read;
        // The first code alone is given, and the shape comes from [26][5].
        QTest::newRow("--first 65")
            << table("const uint8_t capitals[26][5] =", columnTable('A', 26, 5)) << QString() << 65
            << lettersFrom('A', 26) << none << "26 x 5 columns from 65" << read;
        // The same count as the row-packed tables above, but with values that fit columns. As the
        // count allows both, the result has to admit that the shape was guessed.
        QTest::newRow("768 values of columns: 128 glyphs of 6 from code 0, said to be a guess")
            << table("const uint8_t font[] =", columnTable(0, 128, 6)) << QString() << -1
            << lettersFrom(0, 128) << none << "128 x 6 columns from 0, shape guessed" << read;

        // The shape is declared and clear, but 16 bytes a glyph without a header are not read, so
        // the size is the reason given.
        QTest::newRow("16 bytes a glyph")
            << table("const uint8_t big[96][16] =", Bytes(96 * 16, 0x81)) << QString() << -1
            << GlyphTable() << none << QString() << Kind::GlyphSize;
        // 1024 values are 128 * 8 and fit neither 5 nor 6 columns. These bytes could be rows or
        // columns, and a wrong choice would scramble the font, so the reader has to ask.
        QTest::newRow("8 bytes a glyph, rows or columns untold")
            << table("const uint8_t font[] =", columnTable(32, 128, 8)) << QString() << -1
            << GlyphTable() << none << QString() << Kind::UnknownLayout;
        // 97 * 6 = 582 values, where the declaration has room for 576.
        QTest::newRow("more values than [96][6] holds")
            << table("const uint8_t font[96][6] =", columnTable(32, 97, 6)) << QString() << -1
            << GlyphTable() << none << QString() << Kind::WrongCount;
        // 579 values divided by 6 leave 3.
        QTest::newRow("[][6] with a part glyph")
            << table("const uint8_t font[][6] =", Bytes(96 * 6 + 3, 1)) << QString() << -1
            << GlyphTable() << none << QString() << Kind::WrongCount;
        // With the layout and the first code given, the 768 values need no guess, and the table
        // may start at 32 instead of 0: its 128 glyphs end at code 159.
        QTest::newRow("768 values, --layout columns6 and --first 32: no guess")
            << table("const uint8_t font[] =", columnTable(32, 128, 6))
            << QStringLiteral("columns6") << 32 << lettersFrom(32, 128) << none
            << "128 x 6 columns from 32" << read;
    }

    void firmwareTables()
    {
        QFETCH(std::string, source);
        QFETCH(QString, layout);
        QFETCH(int, firstCode);
        QFETCH(GlyphTable, glyphs);
        QFETCH(QList<int>, clipped);
        QFETCH(QString, reading);
        QFETCH(Kind, refusal);
        // An unset first code stays unset, so the rows with -1 test what the reader makes of the
        // table by itself.
        ReadOptions options = withLayout(layout);
        if (firstCode >= 0)
            options.firstCode = firstCode;
        const ReadResult read = readWith(source, options);
        if (reading.isEmpty()) {
            QVERIFY(!read.ok());
            QCOMPARE(read.problem.kind, refusal);
            // A refusal has to leave the glyphs blank, so that nobody uses half a font.
            QVERIFY(read.glyphs == GlyphTable());
        } else {
            QVERIFY2(read.ok(), qPrintable(problemText(read)));
            QCOMPARE(readingText(read), reading);
            QCOMPARE(columnBytes(read.glyphs), columnBytes(glyphs));
            QCOMPARE(QList<int>(read.clippedCodes.begin(), read.clippedCodes.end()), clipped);
        }
        // The same options again with pieces of 7 characters: refusals have to agree in kind, line
        // and value too.
        const ReadResult pieces = readWith(source, options, 7);
        QCOMPARE(problemText(pieces), problemText(read));
        QVERIFY(pieces.glyphs == read.glyphs);
    }

    // A font of SSD1306Ascii's shape: an openGLCD header, and the glyph of
    // code 127 in an #if and its #else, of which the compiler reads one.
    void conditionalTables_data()
    {
        // Holds definitions as NAME=value, the form that conditionalTables splits at the equals
        // sign.
        QTest::addColumn<QStringList>("defines");
        QTest::addColumn<Bytes>("glyph127");
        const Bytes box {0x7F, 0x41, 0x41, 0x41, 0x7F};
        const Bytes arrow {0x08, 0x1C, 0x2A, 0x08, 0x08};
        QTest::newRow("the #else") << QStringList() << box;
        QTest::newRow("the #if, by a --define") << QStringList {"USE_ARROW=1"} << arrow;
        // A name defined as 0 makes the #if false, just as an undefined one does.
        QTest::newRow("the #else, by a --define of 0") << QStringList {"USE_ARROW=0"} << box;
    }

    void conditionalTables()
    {
        QFETCH(QStringList, defines);
        QFETCH(Bytes, glyph127);
        // The list has 95 glyphs for codes 32 to 126 and then 5 values in each branch. One branch
        // makes the 96 glyphs that the header promises; both would make 97. The array itself
        // stands within an include guard, which the reader has to enter.
        const std::string source = "#ifndef Font5x7_h\n#define Font5x7_h\n"
                                   "GLCDFONTDECL(Font5x7) = {\n"
                                   "    0x0, 0x0, // size of zero indicates fixed width font\n"
                                   "    0x05, // width\n    0x07, // height\n"
                                   "    0x20, // first char\n    0x60, // char count\n" +
            valuesOf(columnTable(32, 95, 5)) +
            "\n#if USE_ARROW\n    0x08, 0x1C, 0x2A, 0x08, 0x08, // arrow\n#else\n"
            "    0x7F, 0x41, 0x41, 0x41, 0x7F, // box\n#endif\n};\n#endif\n";
        ReadOptions options;
        for (const QString &define : defines) {
            // The part before the equals sign is the name and the part after it the number.
            const QStringList parts = define.split(u'=');
            options.defines.push_back({parts[0].toStdString(), parts[1].toLongLong()});
        }
        for (const std::size_t piece : {std::size_t(0), std::size_t(5)}) {
            const ReadResult read = readWith(source, options, piece);
            QVERIFY2(read.ok(), qPrintable(problemText(read)));
            QCOMPARE(readingText(read), QStringLiteral("96 x 5 columns from 32"));
            // Code 127 has no letter, so these are six zeros. The glyph's 5 bytes replace the
            // first five, and column 5 stays blank.
            Bytes expected = columnBytes(lettersFrom(32, 95), 127, 127);
            std::copy(glyph127.begin(), glyph127.end(), expected.begin());
            QCOMPARE(columnBytes(read.glyphs, 127, 127), expected);
            // The codes before it must be the same whichever branch was taken.
            QCOMPARE(columnBytes(read.glyphs, 32, 126), columnBytes(lettersFrom(32, 95), 32, 126));
        }
    }

    void wrongCounts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<Kind>("kind");
        // Too short for a font: a list of something else.
        for (const int count : {1, 5, 6, 79})
            QTest::addRow("%d values", count) << count << Kind::NoArray;
        // Several of these miss a font by one value: 479 and 481 beside 480, 569 below 570, 961
        // above 960, 1535 and 1537 beside 1536. 3000 would divide by 6 but gives 500 glyphs, far
        // more than there are codes.
        for (const int count : {479, 481, 569, 961, 1535, 1537, 1543, 3000})
            QTest::addRow("%d values", count) << count << Kind::WrongCount;
        // 79 glyphs of 6, 137 of 7: whole, but of no usual count.
        for (const int count : {474, 959})
            QTest::addRow("%d values", count) << count << Kind::UnusualCount;
    }

    void wrongCounts()
    {
        QFETCH(int, count);
        QFETCH(Kind, kind);
        // The list opens on line 3.
        const ReadResult read =
            readWhole<CArrayReader>("#include <stdint.h>\n\n" + arrayOf(pattern(count)));
        QVERIFY(!read.ok());
        QVERIFY(read.glyphs == GlyphTable());
        QCOMPARE(read.problem.kind, kind);
        // NoArray means that nothing was worth reporting, so there is no count or line to compare.
        if (kind == Kind::NoArray)
            return;
        QCOMPARE(read.problem.value, static_cast<long long>(count));
        // The line of the opening brace, and not the one where the count turned out wrong.
        QCOMPARE(read.problem.line, 3LL);
    }

    // A list that is no font must not stop the search, but if no font follows it may be the best
    // explanation of the refusal. The kind and the value of a row are compared only where no font
    // follows.
    void listsBeforeTheFont_data()
    {
        QTest::addColumn<std::string>("before");
        QTest::addColumn<bool>("fontFollows");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<long long>("value");
        // 601 is a prime number, so it divides into no glyphs at all.
        const std::string longWrong =
            "static const uint8_t t[601] = {" + hexList(Bytes(601, 1)) + "};\n";
        // The list has one value although 512 are declared, as C fills the rest with zeros. So
        // short a list is passed over in silence.
        QTest::newRow("a frame buffer {0}")
            << std::string("static uint8_t fb[512] = {0};\n") << true << Kind::NoArray << 0LL;
        QTest::newRow("a small table")
            << std::string("const int steps[4] = {1, 2, 4, 8};\n") << true << Kind::NoArray << 0LL;
        // As the only list in the file it is reported, with the 300; before a font it is not.
        QTest::newRow("a value over 255")
            << std::string("const int t[] = {300, 1};\n") << true << Kind::ValueTooLarge << 300LL;
        QTest::newRow("601 values") << longWrong << true << Kind::WrongCount << 601LL;
        QTest::newRow("601 values, no font after")
            << longWrong << false << Kind::WrongCount << 601LL;
        QTest::newRow("a value over 255, no font after")
            << std::string("const int t[] = {300, 1};\n") << false << Kind::ValueTooLarge << 300LL;
        QTest::newRow("a frame buffer, no font after")
            << std::string("static uint8_t fb[512] = {0};\n") << false << Kind::NoArray << 0LL;
    }

    void listsBeforeTheFont()
    {
        QFETCH(std::string, before);
        QFETCH(bool, fontFollows);
        QFETCH(Kind, kind);
        QFETCH(long long, value);
        const GlyphTable glyphs = randomFont(21);
        // The font is written by encodeCHeader, so its comments and directives stand between the
        // odd list and the array.
        const std::string source =
            before + (fontFollows ? font::encodeCHeader(glyphs, "lcd") : std::string());
        const ReadResult read = readWhole<CArrayReader>(source);
        QCOMPARE(read.ok(), fontFollows);
        if (fontFollows) {
            QVERIFY(read.glyphs == glyphs);
            return;
        }
        QCOMPARE(read.problem.kind, kind);
        QCOMPARE(read.problem.value, value);
    }

    // A binary file, or a text file far longer than any font source, is no
    // font: the search ends there instead of reading it all.
    void binaryOrHugeFilesEndTheSearch()
    {
        CArrayReader binary;
        // The length is given because a view made from the pointer alone would end at the zero
        // character. feed has to answer false: it wants no more of this file.
        QVERIFY(!binary.feed(std::string_view("int x;\0{1, 2, 3}", 17)));
        QCOMPARE(binary.finish().problem.kind, Kind::NoArray);

        CArrayReader huge;
        // Blanks of 1 MiB a piece, so the limit is reached on length alone, without a list or an
        // error.
        const std::string piece(1 << 20, ' ');
        int pieces = 0;
        // Sixteen pieces are accepted and the next one is refused. The bound of 64 ends the loop
        // should feed never refuse.
        while (huge.feed(piece) && pieces < 64)
            ++pieces;
        QCOMPARE(pieces, 16); // the first byte past 16 MiB ends it
        QCOMPARE(huge.finish().problem.kind, Kind::NoArray);
    }

    void badInput_data()
    {
        QTest::addColumn<std::string>("source");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<long long>("line");
        QTest::addColumn<long long>("value");
        const std::string rest = hexList(Bytes(959, 0));
        // Values beyond the range of long long are reported as this limit instead of wrapping
        // round to a small number that might pass as a byte.
        const long long largest = std::numeric_limits<long long>::max();
        QTest::newRow("empty") << std::string() << Kind::NoArray << 0LL << 0LL;
        QTest::newRow("no braces") << std::string("int x = 1;\n") << Kind::NoArray << 0LL << 0LL;
        QTest::newRow("only lists of names")
            << std::string("enum { A, B };\nint f(void) { return 1; }\n") << Kind::NoArray << 0LL
            << 0LL;
        QTest::newRow("a pixelkiln font file") << "PIXELKILN FONT\r\n" + std::string(48, '0') +
                "\r\n" << Kind::NoArray << 0LL << 0LL;
        // Unlike a list that is given up, one still open at the end is reported with the line it
        // opened on.
        QTest::newRow("a list that never closes")
            << "// font\nconst uint8_t f[] = {\n" + rest << Kind::NoArray << 2LL << 0LL;
        QTest::newRow("a list closed only in a comment")
            << "{" + rest + "0 /* } */" << Kind::NoArray << 1LL << 0LL;
        QTest::newRow("a list given up, then the end")
            << std::string("{1, x") << Kind::NoArray << 0LL << 0LL;
        // A # opens a directive only as the first thing on its line. Here it does not, so the
        // braces after it are a list, and its 601 values are counted.
        QTest::newRow("a '#' past the start of a line is no directive")
            << "int x; # {" + hexList(Bytes(601, 1)) + "}\n"
            << Kind::WrongCount << 1LL << 601LL;
        // The line is that of the bad value and not that of the list's brace.
        QTest::newRow("256") << "{\n\n\n256, " + rest + "}" << Kind::ValueTooLarge << 4LL << 256LL;
        QTest::newRow("0x100 first")
            << "\n{0x100, " + rest + "}" << Kind::ValueTooLarge << 2LL << 256LL;
        QTest::newRow("0x1'0'0 with a suffix")
            << "{0x1'0'0u, " + rest + "}" << Kind::ValueTooLarge << 1LL << 256LL;
        QTest::newRow("the largest 64-bit value")
            << "{0xFFFFFFFFFFFFFFFF, " + rest + "}" << Kind::ValueTooLarge << 1LL << largest;
        // This is 2 to the 64th, one more than 64 unsigned bits hold; wrapped round it would be 0
        // and pass as a byte.
        QTest::newRow("too long for 64 bits")
            << "{1, 0x10000000000000000, " + rest + "}" << Kind::ValueTooLarge << 1LL << largest;
        QTest::newRow("too long for 64 bits, in decimal")
            << "{" + rest + "\n18446744073709551616}" << Kind::ValueTooLarge << 81LL << largest;
        // The exponent makes it a floating-point number even though its value is whole. The word
        // is kept as written for the message.
        QTest::newRow("1e9 among the values")
            << "{" + rest + "\n1e9}" << Kind::NotInteger << 81LL << 0LL;
        QTest::newRow("0.5 first") << "{0.5, " + rest + "}" << Kind::NotInteger << 1LL << 0LL;
        QTest::newRow("-1") << "/*\n*/{-1, " + rest + "}" << Kind::NegativeValue << 2LL << -1LL;
        QTest::newRow("- 0x01 across a line")
            << "{" + rest + "-\n 0x01}" << Kind::NegativeValue << 81LL << -1LL;
        QTest::newRow("-255") << "{-255, " + rest + "}" << Kind::NegativeValue << 1LL << -255LL;
        // The smallest value a long long has. Its amount, 2 to the 63rd, does not fit in a
        // positive long long, so the sign must be part of the conversion.
        QTest::newRow("-2 to the 63")
            << "{-0x8000000000000000, " + rest + "}" << Kind::NegativeValue << 1LL
            << std::numeric_limits<long long>::min();
        // Both -3 and 300 are wrong, and the first in the text is the one to report. The count of
        // 964 is wrong as well but comes after either.
        QTest::newRow("the first bad value is named")
            << "{1, 2,\n-3, 300, " + rest + "}" << Kind::NegativeValue << 2LL << -3LL;
        QTest::newRow("a bad value before a wrong count")
            << std::string("{1, 2, 999}") << Kind::ValueTooLarge << 1LL << 999LL;
        // C that no compiler takes, as its preprocessor tells.
        QTest::newRow("a string not closed on its line")
            << "const char *s = \"{1, 2}\n" + arrayOf(pattern(960)) << Kind::UnclosedLiteral << 1LL
            << 0LL;
        // A quote within a number is a separator only if a digit or letter follows it. Before a
        // brace it opens a character literal, which the end of the line leaves unclosed.
        QTest::newRow("a number's quote that opens a character literal")
            << "\nconst int a[] = {1'};\n" + arrayOf(pattern(960)) << Kind::UnclosedLiteral << 2LL
            << 0LL;
        QTest::newRow("a comment not closed")
            << "{" + rest + "0 /* } */ /*\n}" << Kind::UnclosedComment << 80LL << 0LL;
        QTest::newRow("a file that ends in an #if")
            << "#ifdef FONT\n#if 1\n#endif\n{" + rest << Kind::UnclosedConditional << 1LL << 0LL;
        QTest::newRow("line ends CR LF, LF and CR")
            << "\r\n\n\r{\\\r\n512, " + rest + "}" << Kind::ValueTooLarge << 5LL << 512LL;
    }

    void badInput()
    {
        QFETCH(std::string, source);
        QFETCH(Kind, kind);
        QFETCH(long long, line);
        QFETCH(long long, value);
        const ReadResult read = readWhole<CArrayReader>(source);
        QVERIFY(!read.ok());
        QCOMPARE(read.problem.kind, kind);
        QCOMPARE(read.problem.line, line);
        QCOMPARE(read.problem.value, value);
        // The limit is that of a byte, whatever the size of the value.
        if (kind == Kind::ValueTooLarge)
            QCOMPARE(read.problem.limit, 255LL);
        if (kind == Kind::NotInteger) // the number as written, for the message
            QVERIFY(read.problem.word == "1e9" || read.problem.word == "0.5");
        QVERIFY(read.glyphs == GlyphTable());
        // In small pieces the refusal must name the same kind, line and value, so counting lines
        // may not depend on where the text is cut.
        QCOMPARE(problemText(inPieces(source, 2)), problemText(read));
    }

    // The reader takes its file in pieces of any size and stops at the end of
    // the first list.
    void readsInPiecesAndStops()
    {
        const std::string file = arrayOf(pattern(960));
        CArrayReader reader;
        // Feeds single characters up to the first closing brace, which is left for the piece after
        // the loop.
        for (std::size_t at = 0; at + 1 < file.size(); ++at) {
            if (file[at] == '}')
                break;
            // feed must answer true throughout, as the list is still open.
            QVERIFY(reader.feed(file.substr(at, 1)));
        }
        // The rest of the file is read for other fonts.
        QVERIFY(reader.feed("};\nmore"));
        // The text after the array is no C declaration, and the font found before it has to
        // survive that.
        const ReadResult read = reader.finish();
        QVERIFY(read.ok());
        QCOMPARE(columnBytes(read.glyphs), pattern(960));

        // Twenty seeds cut the same source in different ways. It begins with a comment and a
        // directive, so the cuts fall in those as well as in the nested lists.
        for (unsigned seed = 0; seed < 20; ++seed) {
            const std::string source = "/* a font */\n#define W 6\n" + glyphListsOf(pattern(960));
            const ReadResult pieces = inPieces(source, seed);
            QVERIFY(pieces.ok());
            QCOMPARE(columnBytes(pieces.glyphs), pattern(960));
        }
    }

    void hugeInput_data()
    {
        QTest::addColumn<std::string>("start");
        QTest::addColumn<std::string>("piece");
        QTest::addColumn<std::string>("end");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<long long>("value");
        // 65536 characters; hugeInput repeats each piece 128 times between start and end.
        constexpr std::size_t pieceSize = 1 << 16;
        std::string values;
        // Two characters are added at a time, so the text ends at exactly 65536 and holds 32768
        // zeros.
        while (values.size() < pieceSize)
            values += ",0";
        // The comment is full of opening braces, and the font comes after 8 MiB of it: nothing in
        // a comment may be counted or kept.
        QTest::newRow("a comment") << std::string("/*") << std::string(pieceSize, '{')
                                   << "*/" + arrayOf(pattern(960)) << true << Kind::NoArray << 0LL;
        // The zero in the start and 128 * 32768 more make 4194305 values. They have to be counted
        // exactly, though far fewer can be a font.
        QTest::newRow("values") << std::string("{0") << values << std::string("}") << false
                                << Kind::WrongCount
                                << 1 + 128 * static_cast<long long>(pieceSize / 2);
        // A single number of more than 8 million digits. It can neither be stored as text nor be
        // allowed to wrap, and is reported as the largest long long.
        QTest::newRow("a literal")
            << std::string("{1") << std::string(pieceSize, '9') << std::string("}") << false
            << Kind::ValueTooLarge << std::numeric_limits<long long>::max();
        // The zeros belong to one literal with the value 1, and 959 ones after it complete a font.
        QTest::newRow("leading zeros")
            << std::string("{0x") << std::string(pieceSize, '0')
            << "1, " + hexList(Bytes(959, 1)) + "}" << true << Kind::NoArray << 0LL;
        // The depth passes 8 million, so nesting has to be counted and neither recursed into nor
        // remembered level by level. One value is no font.
        QTest::newRow("nested lists")
            << std::string("{") << std::string(pieceSize, '{')
            << "1" + std::string(128 * pieceSize + 1, '}') << false << Kind::NoArray << 0LL;
    }

    // 128 pieces of 64 KiB, 8 MiB in all, read without a single allocation.
    void hugeInput()
    {
        QFETCH(std::string, start);
        QFETCH(std::string, piece);
        QFETCH(std::string, end);
        QFETCH(bool, ok);
        QFETCH(Kind, kind);
        QFETCH(long long, value);
        // The reader is made and the row's texts are fetched before counting starts, so their own
        // allocations do not matter.
        CArrayReader reader;
        // Set to 0 before the counting is switched on, since an earlier row may have left a
        // number.
        allocations = 0;
        allocationsCounted = true;
        reader.feed(start);
        for (int i = 0; i < 128; ++i)
            reader.feed(piece);
        reader.feed(end);
        const ReadResult read = reader.finish();
        // Switched off before the first check: the comparisons may allocate, and a failing one
        // returns at once, which would leave the counting on. finish lies inside the counted part,
        // so the result has to come without allocating too.
        allocationsCounted = false;
        QCOMPARE(allocations.load(), 0L);
        QCOMPARE(read.ok(), ok);
        if (!ok) {
            QCOMPARE(read.problem.kind, kind);
            QCOMPARE(read.problem.value, value);
        }
    }

    void roundTrip_data()
    {
        QTest::addColumn<GlyphTable>("glyphs");
        QTest::addColumn<std::string>("name");
        GlyphTable full;
        // Dots 0 to 47 are 8 rows of 6, so every column byte becomes 0xFF.
        for (int code = 32; code <= 191; ++code)
            for (int pixel = 0; pixel < 48; ++pixel)
                full.SetDot(code, pixel, 1);
        // The names are ones that encodeCHeader must change to make an identifier, such as 8x6, so
        // the round trip also covers an array whose name differs from the one asked for.
        QTest::newRow("blank") << GlyphTable() << std::string("lcd-font");
        QTest::newRow("every dot set") << full << std::string("int");
        for (const unsigned seed : {1u, 2u, 3u})
            QTest::addRow("random %u", seed) << randomFont(seed) << std::string("8x6");
    }

    void roundTrip()
    {
        QFETCH(GlyphTable, glyphs);
        QFETCH(std::string, name);
        const std::string header = font::encodeCHeader(glyphs, name);
        const ReadResult read = readWhole<CArrayReader>(header);
        QVERIFY2(read.ok(), qPrintable(problemText(read)));
        // Compares the tables themselves, so a single dot lost on the way fails.
        QVERIFY(read.glyphs == glyphs);
    }

    void header()
    {
        GlyphTable glyphs;
        // "A" in the left five columns, and the bottom right dot of code 191.
        const char *a[] = {".###..", "#...#.", "#...#.", "#####.",
                           "#...#.", "#...#.", "#...#.", "......"};
        // The pictures have 8 rows of 6 characters, so a[row][x] and row * 6 + x go through them
        // in the same order.
        for (int row = 0; row < 8; ++row)
            for (int x = 0; x < 6; ++x)
                glyphs.SetDot(65, row * 6 + x, a[row][x] == '#');
        // Dot 47 is row 7, column 5, the last of the font. It makes the last byte 0x80, while a
        // mix-up of rows and columns would move it.
        glyphs.SetDot(191, 47, 1);
        const std::string header = font::encodeCHeader(glyphs, "lcd-font");

        // The dash in the name cannot stand in an identifier and becomes an underscore, here and
        // in the guard's name.
        QVERIFY(header.starts_with("/* lcd_font"));
        for (const char *text :
             {"160 glyphs, codes 32 to 191, six column bytes a glyph", "column 0 first",
              "bit 0 the top row", "#ifndef PIXELKILN_LCD_FONT_H\n#define PIXELKILN_LCD_FONT_H\n",
              "\n#include <stdint.h>\n",
              "is read with pgm_read_byte(&lcd_font[(c - 32) * 6 + x]).\n",
              "\n#ifdef __AVR__\n#include <avr/pgmspace.h>\n#else\n#ifndef PROGMEM\n#define "
              "PROGMEM\n#endif\n#endif\n",
              "\nstatic const uint8_t lcd_font[960] PROGMEM = {\n"})
            QVERIFY2(header.find(text) != std::string::npos, text);
        QVERIFY(header.ends_with("};\n\n#endif\n"));

        // The picture and the bytes describe the same glyph two ways: column 0 has rows 1 to 6
        // set, 2 + 4 + 8 + 16 + 32 + 64 = 126 or 0x7E, and column 1 has rows 0 and 3, which is 9.
        // The start of the next comment shows that nothing stands between them.
        const std::string glyphA = "    /* code 65 'A'\n"
                                   "     * .###..\n"
                                   "     * #...#.\n"
                                   "     * #...#.\n"
                                   "     * #####.\n"
                                   "     * #...#.\n"
                                   "     * #...#.\n"
                                   "     * #...#.\n"
                                   "     * ......\n"
                                   "     */\n"
                                   "    0x7E, 0x09, 0x09, 0x09, 0x7E, 0x00,\n"
                                   "    /* code 66 'B'\n";
        QVERIFY(header.find(glyphA) != std::string::npos);
        // The last glyph has its values on one line and the list closes right behind them.
        QVERIFY(
            header.find("     * .....#\n     */\n    0x00, 0x00, 0x00, 0x00, 0x00, 0x80,\n};") !=
            std::string::npos);

        // Each comment ends where it should, and no line is continued.
        std::size_t comments = 0;
        // The search goes on 2 characters behind each comment's start, so a comment opened inside
        // another would be found by the check below.
        for (std::size_t at = header.find("/*"); at != std::string::npos;
             at = header.find("/*", at + 2)) {
            const std::size_t end = header.find("*/", at + 2);
            QVERIFY(end != std::string::npos);
            // The next comment may open only after this one has closed. Behind the last one find
            // gives npos, which is larger than any position, so the check holds there too.
            QVERIFY(header.find("/*", at + 2) > end);
            ++comments;
        }
        // One at the head of the file and one for each of the 160 glyphs.
        QCOMPARE(comments, std::size_t(161));
        // A backslash at the end of a line would join the next line to it. The comment for code 92
        // is where one could slip in.
        QVERIFY(header.find("\\\n") == std::string::npos);
    }

    void characters_data()
    {
        QTest::addColumn<std::string>("line");
        QTest::newRow("blank") << std::string("/* code 32 ' '\n");
        QTest::newRow("star") << std::string("/* code 42 '*'\n");
        QTest::newRow("slash") << std::string("/* code 47 '/'\n");
        // Quote and backslash are written escaped, as in a C character literal. For the backslash
        // this gives two of them before the closing quote.
        QTest::newRow("quote") << std::string("/* code 39 '\\''\n");
        QTest::newRow("backslash") << std::string("/* code 92 '\\\\'\n");
        QTest::newRow("tilde") << std::string("/* code 126 '~'\n");
        // Codes above 126 are not printable ASCII, so the comment gives the number alone.
        QTest::newRow("no character") << std::string("/* code 127\n");
        QTest::newRow("the last") << std::string("/* code 191\n");
    }

    void characters()
    {
        QFETCH(std::string, line);
        const std::string header = font::encodeCHeader(randomFont(4), "f");
        // The line has to start with four blanks right after a line break, so a match within some
        // other comment does not count.
        QVERIFY2(header.find("\n    " + line) != std::string::npos, line.c_str());
    }

    void identifiers_data()
    {
        QTest::addColumn<std::string>("name");
        QTest::addColumn<std::string>("identifier");
        QTest::newRow("dash") << std::string("lcd-font") << std::string("lcd_font");
        QTest::newRow("already one") << std::string("Font_6x8") << std::string("Font_6x8");
        // A run of characters that cannot be used becomes one underscore, and none is left at the
        // end: the blank and bracket before the 2 give one, the closing bracket none.
        QTest::newRow("blanks and brackets")
            << std::string("my font (2)") << std::string("my_font_2");
        QTest::newRow("dots") << std::string("lcd.font.v2") << std::string("lcd_font_v2");
        QTest::newRow("underscores at the ends and doubled")
            << std::string("__lcd__font_") << std::string("lcd_font");
        // An identifier cannot be empty, so font stands in when nothing usable is left.
        QTest::newRow("empty") << std::string() << std::string("font");
        QTest::newRow("nothing usable") << std::string("-_- ") << std::string("font");
        QTest::newRow("not ASCII") << std::string("\xC3\xA4\xC3\xB6") << std::string("font");
        QTest::newRow("partly ASCII") << std::string("Schrift-\xC3\xA4") << std::string("Schrift");
        // An identifier may not start with a digit, so font_ goes in front, where the keywords
        // below get _font behind.
        QTest::newRow("a leading digit") << std::string("8x6") << std::string("font_8x6");
        QTest::newRow("a digit after a dash") << std::string("-8x6") << std::string("font_8x6");
        QTest::newRow("C keyword") << std::string("int") << std::string("int_font");
        QTest::newRow("C keyword 2") << std::string("static") << std::string("static_font");
        QTest::newRow("C23 keyword") << std::string("typeof") << std::string("typeof_font");
        QTest::newRow("C++ keyword") << std::string("class") << std::string("class_font");
        QTest::newRow("C++ alternative token") << std::string("and") << std::string("and_font");
        // The name is no keyword until the dash has become an underscore, so the list of keywords
        // must be checked after the conversion.
        QTest::newRow("C++ keyword with an underscore")
            << std::string("co-await") << std::string("co_await_font");
        QTest::newRow("main") << std::string("main") << std::string("main_font");
        QTest::newRow("a stdint type") << std::string("uint8_t") << std::string("uint8_t_font");
        // This becomes font_t, whose ending _t is the form of the stdint types, so it gets a
        // further _font.
        QTest::newRow("ends as a type") << std::string("font t") << std::string("font_t_font");
        QTest::newRow("a stdint macro")
            << std::string("UINT8_MAX") << std::string("UINT8_MAX_font");
        QTest::newRow("a stdint constant macro")
            << std::string("INT64_C") << std::string("INT64_C_font");
        QTest::newRow("a stdint limit") << std::string("SIZE_MAX") << std::string("SIZE_MAX_font");
        QTest::newRow("a macro of Arduino.h") << std::string("HIGH") << std::string("HIGH_font");
        // B101 is a macro to a sketch, while B2 further down has a digit that is not binary and
        // may stay as it is.
        QTest::newRow("a binary constant of binary.h")
            << std::string("B101") << std::string("B101_font");
        QTest::newRow("a function of the Arduino core")
            << std::string("delay") << std::string("delay_font");
        QTest::newRow("an analog pin") << std::string("A0") << std::string("A0_font");
        QTest::newRow("the LED pin")
            << std::string("LED-BUILTIN") << std::string("LED_BUILTIN_font");
        QTest::newRow("a digit binary.h has not") << std::string("B2") << std::string("B2");
        // C tells capitals from small letters, so INT is free to use, and interval merely begins
        // with a keyword.
        QTest::newRow("a keyword in capitals is none") << std::string("INT") << std::string("INT");
        QTest::newRow("a keyword within") << std::string("interval") << std::string("interval");
    }

    void identifiers()
    {
        QFETCH(std::string, name);
        QFETCH(std::string, identifier);
        QCOMPARE(font::cIdentifier(name), identifier);
    }

    // The header as a firmware's compiler reads it: warning-free, included
    // twice in one file and once more in another file of the same program,
    // and its array is the column bytes that a download sends.
    void compilers_data()
    {
        QTest::addColumn<QString>("compiler");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<std::string>("name");
        QTest::addColumn<std::string>("identifier");
        QTest::addColumn<bool>("asSource"); // saved as a .c or .cpp and compiled itself
        const QString c99 = QStringLiteral("-std=c99");
        const QString c11 = QStringLiteral("-std=c11");
        const QString cpp = QStringLiteral("-std=c++17");
        // Six pairs of compiler and standard, three names and two ways of use make 36 rows. The
        // names are a plain one, a keyword and one that starts with a digit.
        for (const auto &[compiler, standard] :
             {std::pair {QStringLiteral("cc"), c99}, std::pair {QStringLiteral("cc"), c11},
              std::pair {QStringLiteral("c++"), cpp}, std::pair {QStringLiteral("clang"), c99},
              std::pair {QStringLiteral("clang"), c11},
              std::pair {QStringLiteral("clang++"), cpp}}) {
            for (const char *name : {"lcd-font", "int", "8x6"}) {
                // The expected identifier is taken from cIdentifier, which the identifiers test
                // checks on its own.
                QTest::addRow("%s %s %s", qPrintable(compiler), qPrintable(standard), name)
                    << compiler << standard << std::string(name) << font::cIdentifier(name)
                    << false;
                QTest::addRow("%s %s %s, as a source file", qPrintable(compiler),
                              qPrintable(standard), name)
                    << compiler << standard << std::string(name) << font::cIdentifier(name) << true;
            }
        }
    }

    void compilers()
    {
        QFETCH(QString, compiler);
        QFETCH(QString, standard);
        QFETCH(std::string, name);
        QFETCH(std::string, identifier);
        QFETCH(bool, asSource);
        // A compiler that is missing skips its rows instead of failing them.
        const QString program = QStandardPaths::findExecutable(compiler);
        if (program.isEmpty())
            QSKIP(qPrintable(compiler + " is not installed"));

        // The folder and what the compiler leaves in it are removed when the test returns, also
        // after a failed check.
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A compiler picks C or C++ by the file's ending, which has to agree with the standard
        // given.
        const QString suffix = standard.contains(u'+') ? ".cpp" : ".c";
        const GlyphTable glyphs = randomFont(9);
        // A source file is compiled once and reached through its declaration.
        const std::string include = asSource
            ? "#include <stdint.h>\nextern const uint8_t " + identifier + "[960];\n"
            : "#include \"" + name + ".h\"\n";
        // Three files of one program. The include appears twice in main, so without its guard the
        // header would define the array twice. The program prints the number of elements first and
        // then the values, a line each. It returns the result of other, so both files have to
        // link.
        const std::string files[][2] = {
            {asSource ? "font" : name + ".h",
             font::encodeCHeader(glyphs, name, asSource ? font::CSource::Yes : font::CSource::No)},
            {"main",
             include + include +
                 "#include <stdio.h>\nint other(void);\n"
                 "int main(void)\n{\n    size_t i;\n"
                 "    printf(\"%u\\n\", (unsigned)(sizeof " +
                 identifier + " / sizeof " + identifier +
                 "[0]));\n"
                 "    for (i = 0; i < sizeof " +
                 identifier +
                 "; ++i)\n"
                 "        printf(\"%u\\n\", (unsigned)" +
                 identifier +
                 "[i]);\n"
                 "    return other();\n}\n"},
            {"other", include + "int other(void);\nint other(void)\n{\n    return 0;\n}\n"},
        };
        // Each QFile closes at the end of its turn, so the texts are on disk before the compiler
        // starts.
        for (const auto &[fileName, text] : files) {
            // The header already has its ending; the others get that of the language.
            QFile file(folder.filePath(QString::fromStdString(fileName) +
                                       (fileName.ends_with(".h") ? QString() : suffix)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(text.data(), static_cast<qint64>(text.size())),
                     static_cast<qint64>(text.size()));
        }

        QByteArray output;
        // With these flags a warning becomes an error, so an unused static array or a sign
        // mismatch in the header would stop the build.
        QStringList arguments {standard,    "-Wall",         "-Wextra",       "-Werror",
                               "-pedantic", "main" + suffix, "other" + suffix};
        if (asSource)
            arguments << "font" + suffix;
        // Beyond the exit code, runs also refuses any message on standard error.
        QVERIFY(runs(program,
                     arguments << "-o"
                               << "font-test",
                     folder.path(), &output));
        QVERIFY(runs(folder.filePath("font-test"), {}, folder.path(), &output));
        Bytes printed;
        const QList<QByteArray> lines = output.trimmed().split('\n');
        // value(0) gives an empty text when nothing was printed, where indexing would be out of
        // range. 960 shows that the compiler sees the full array.
        QCOMPARE(lines.value(0), QByteArray("960"));
        // Starts at 1 because the first line is the number of elements.
        for (qsizetype i = 1; i < lines.size(); ++i)
            printed.push_back(static_cast<std::uint8_t>(lines[i].toUInt()));
        QCOMPARE(printed, columnBytes(glyphs));
    }

    // The header included in an Arduino sketch, after all that the core
    // defines there; a name that needs its _font does not compile without it.
    void inSketch_data()
    {
        QTest::addColumn<std::string>("name");
        // HIGH, B101, delay, A0 and the like are taken by the core and need the addition; lcd-font
        // needs none and has to compile as well.
        for (const char *name : {"lcd-font", "HIGH", "B101", "B11111111", "delay", "setup",
                                 "Serial", "A0", "LED_BUILTIN", "byte"})
            QTest::newRow(name) << std::string(name);
    }

    void inSketch()
    {
        QFETCH(std::string, name);
        const QString compiler = QStandardPaths::findExecutable(QStringLiteral("avr-g++"));
        if (compiler.isEmpty())
            QSKIP("avr-g++ is not installed (Debian: gcc-avr avr-libc)");
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());

        const std::string identifier = font::cIdentifier(name);
        const std::string header = font::encodeCHeader(randomFont(9), name);
        // Lives outside the lambda so that a failed check can show what the compiler said in its
        // last run.
        QByteArray errors;
        // Compiles the header in a sketch with the array called by the given name. It can thus try
        // the identifier as written and then the bare name in its place.
        const auto compiles = [&](const std::string &array) {
            std::string text = header;
            // Replaces the name only where a bracket follows, which is where the array itself is
            // meant. The search resumes behind the text put in; otherwise it would find the same
            // place for ever when the two names are equal.
            for (std::size_t at = text.find(identifier + "["); at != std::string::npos;
                 at = text.find(identifier + "[", at + array.size()))
                text.replace(at, identifier.size(), array);
            // The core's definitions come before the header, as in a real sketch, so a macro among
            // them can damage the array's name. The setup function reads one value, so the name is
            // used as well as declared.
            const std::string sketch = arduinoCoreStandIn() + text +
                "void setup(void)\n{\n    digitalWrite(13, pgm_read_byte(&" + array +
                "[5]) ? 1 : 0);\n}\nvoid loop(void)\n{\n}\n";
            // The second run writes the same file again, so it has to be emptied first.
            QFile file(folder.filePath("sketch.cpp"));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(sketch.data(), qint64(sketch.size())) != qint64(sketch.size()))
                return false;
            // Closing writes out what is still buffered; the compiler would otherwise see a file
            // that is cut short.
            file.close();
            QProcess process;
            process.setWorkingDirectory(folder.path());
            // The program is compiled and not linked, since the core's functions are only declared
            // for it.
            process.start(compiler,
                          {"-mmcu=atmega328p", "-Os", "-std=gnu++11", "-Wall", "-Wextra",
                           "-Wpedantic", "-Werror", "-c", "sketch.cpp", "-o", "sketch.o"});
            if (!process.waitForFinished(120000))
                return false;
            errors = process.readAllStandardError();
            return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
                errors.isEmpty();
        };
        QVERIFY2(compiles(identifier), errors.constData());
        // Checks the other direction where _font was added: HIGH_font compiles, and HIGH must not,
        // or the addition would be needless. For lcd-font the identifier is lcd_font, so this is
        // passed over.
        if (identifier == name + "_font")
            QVERIFY2(!compiles(name), "compiles without the _font");
    }

    // On an ATmega328 the 960 bytes would take half of its 2 KiB of RAM, once
    // for each file that includes the header, unless they stay in flash.
    void avrFlash_data()
    {
        QTest::addColumn<QString>("compiler");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<bool>("asSource");
        // C and C++ are both tried, each as a header included twice and as a source file compiled
        // once, since the array is placed in flash by a declaration that differs between the two
        // uses.
        QTest::newRow("C99 header") << "avr-gcc"
                                    << "-std=c99" << false;
        QTest::newRow("C11 source file") << "avr-gcc"
                                         << "-std=c11" << true;
        QTest::newRow("C++ header") << "avr-g++"
                                    << "-std=c++17" << false;
        QTest::newRow("C++ source file") << "avr-g++"
                                         << "-std=c++17" << true;
    }

    void avrFlash()
    {
        QFETCH(QString, compiler);
        QFETCH(QString, standard);
        QFETCH(bool, asSource);
        const QString program = QStandardPaths::findExecutable(compiler);
        const QString size = QStandardPaths::findExecutable(QStringLiteral("avr-size"));
        // The test measures as well as compiles, so both tools have to be there.
        if (program.isEmpty() || size.isEmpty())
            QSKIP(qPrintable(
                compiler +
                " or avr-size is not installed (Debian: gcc-avr avr-libc binutils-avr)"));

        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString suffix = standard.contains(u'+') ? ".cpp" : ".c";
        // As a source file the array is known to the others by this declaration alone. pgmspace.h
        // comes first because PROGMEM and pgm_read_byte are defined there.
        const std::string include = asSource ? "#include <avr/pgmspace.h>\n#include <stdint.h>\n"
                                               "extern const uint8_t lcd_font[960] PROGMEM;\n"
                                             : "#include \"lcd-font.h\"\n";
        // Every byte is read, from both files, so none can be left out.
        const std::string reader = include +
            "uint8_t sum(uint16_t from, uint16_t to);\n"
            "uint8_t sum(uint16_t from, uint16_t to)\n{\n    uint8_t total = 0;\n"
            "    for (; from < to; ++from)\n"
            "        total = (uint8_t)(total + pgm_read_byte(&lcd_font[from]));\n"
            "    return total;\n}\n";
        // main reads the first 480 bytes itself and has sum, in the other file, read the rest. The
        // sink is volatile, so the optimiser has to keep the reads and with them the array.
        const std::string files[][2] = {
            {asSource ? "font" : "lcd-font.h",
             font::encodeCHeader(randomFont(9), "lcd-font",
                                 asSource ? font::CSource::Yes : font::CSource::No)},
            {"main",
             include +
                 "uint8_t sum(uint16_t from, uint16_t to);\nvolatile uint8_t sink;\n"
                 "int main(void)\n{\n    uint16_t i;\n"
                 "    for (i = 0; i < 480; ++i)\n"
                 "        sink = pgm_read_byte(&lcd_font[i]);\n"
                 "    sink = sum(480, 960);\n    return 0;\n}\n"},
            {"other",
             asSource ? reader : "#include \"lcd-font.h\"\n" + reader.substr(include.size())},
        };
        for (const auto &[fileName, text] : files) {
            QFile file(folder.filePath(QString::fromStdString(fileName) +
                                       (fileName.ends_with(".h") ? QString() : suffix)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(text.data(), static_cast<qint64>(text.size())),
                     static_cast<qint64>(text.size()));
        }

        QByteArray output;
        // The flags name a particular chip, because the size of its memories and the form of its
        // start-up code depend on it, and optimise for size as firmware builds do.
        QStringList arguments {"-mmcu=atmega328p", "-Os",        standard,  "-Wall",
                               "-Wextra",          "-Wpedantic", "-Werror", "main" + suffix,
                               "other" + suffix};
        if (asSource)
            arguments << "font" + suffix;
        QVERIFY(runs(program,
                     arguments << "-o"
                               << "font.elf",
                     folder.path(), &output));
        QVERIFY(runs(size, {"-A", "font.elf"}, folder.path(), &output));
        // "section size addr" lines; a program without .data has no such line.
        long long data = 0;
        // Both start at 0, so if the output cannot be read the check on .text fails.
        long long text = 0;
        for (const QByteArray &line : output.split('\n')) {
            // avr-size pads its columns with blanks; simplified reduces each run to one, so the
            // split gives name and size as fields 0 and 1.
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 2 && fields[0] == ".data")
                data = fields[1].toLongLong();
            if (fields.size() >= 2 && fields[0] == ".text")
                text = fields[1].toLongLong();
        }
        // .data is copied to RAM at the start of the program. One array there would add 960 bytes,
        // far above this limit, which leaves some room for small data of the program itself.
        QVERIFY2(data < 64, output.constData());
        // The counterpart: the bytes have to be in flash. Without it a program from which the
        // array had been dropped would pass the check above.
        QVERIFY2(text >= 960, output.constData());
    }
};

// Supplies main with a QCoreApplication, which needs no display. The class with Q_OBJECT is
// declared in a source file and not in a header, so the code that moc generates for it has to be
// included after it.
QTEST_GUILESS_MAIN(TestCArray)
#include "tst_carray.moc"
