#include "font/formats/bdf.h"
#include "font/formats/carrayreader.h"
#include "font/formats/fontformats.h"
#include "font/formats/u8g2.h"

#include "tests/support/randomfont.h"
#include "tests/support/readinpieces.h"
#include "tests/support/readwhole.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using font::GlyphTable;
using font::ImportProblem;
using font::ReadResult;
using font::U8g2Reader;
using Kind = ImportProblem::Kind;
using Status = ReadResult::Status;

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Status)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// A decoder of its own, as u8g2 draws a glyph from the format's description:
// bits from each byte's lowest up, signed fields offset by half their range,
// runs of 0s and 1s wrapping at the glyph's width, a 1 bit repeating a pair.
struct Bits
{
    const std::vector<std::uint8_t> &bytes;
    std::size_t at;
    int bit = 0;

    unsigned get(int count)
    {
        unsigned value = 0;
        for (int i = 0; i < count; ++i) {
            value |= ((bytes.at(at) >> bit) & 1u) << i;
            if (++bit == 8) {
                bit = 0;
                ++at;
            }
        }
        return value;
    }
    int getSigned(int count) { return static_cast<int>(get(count)) - (1 << (count - 1)); }
};

// The screen of 6 x 8 dots that shows each code: DrawGlyph at x = 0 and
// y = baseline.
GlyphTable drawn(const std::vector<std::uint8_t> &font, int baseline = 7)
{
    GlyphTable table;
    std::size_t at = 23;
    while (font.at(at + 1) != 0) {
        const int code = font[at];
        Bits bits {font, at + 2};
        const int w = static_cast<int>(bits.get(font[4]));
        const int h = static_cast<int>(bits.get(font[5]));
        const int x = bits.getSigned(font[6]);
        const int y = bits.getSigned(font[7]);
        bits.getSigned(font[8]);
        if (w > 0) {
            const int top = baseline - (h + y);
            int px = 0;
            int py = 0;
            const auto run = [&](unsigned length, bool dots) {
                for (unsigned i = 0; i < length; ++i) {
                    // A dot off the cell is off the screen.
                    const int row = top + py;
                    const int column = x + px;
                    if (dots && row >= 0 && row < 8 && column >= 0 && column < 6)
                        table.SetDot(code, row * 6 + column, 1);
                    if (++px == w) {
                        px = 0;
                        ++py;
                    }
                }
            };
            while (py < h) {
                const unsigned zeros = bits.get(font[2]);
                const unsigned ones = bits.get(font[3]);
                do {
                    run(zeros, false);
                    run(ones, true);
                } while (bits.get(1) != 0);
            }
        }
        at += font[at + 1];
    }
    return table;
}

std::string cArray(const std::vector<std::uint8_t> &bytes,
                   const std::string &declaration = "const uint8_t f[]")
{
    std::string text = declaration + " = {";
    for (const std::uint8_t byte : bytes)
        text += std::to_string(byte) + ",";
    return text + "};\n";
}

const std::string inSection = "const uint8_t f[] U8G2_FONT_SECTION(\"f\")";

// Two glyphs, hand-encoded: '!' a column of 5 dots over a gap and a dot,
// '-' a row of 4; m0 = m1 = 3, widths 3, 4, 2, 3 and 4 bits.
std::vector<std::uint8_t> tinyFont()
{
    std::vector<std::uint8_t> font = {2,    0, 3, 3, 3, 4, 2, 3, 4, 6, 8, 0,
                                      0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // '!': w 1 (100), h 7 (1110), x 0 + 2 (01), y 0 + 4 (001), d 6 + 8
    // (0111), runs (0,5) (000 101 0) and (1,1) (100 100 0), lowest bit first.
    const std::vector<std::uint8_t> bang = {'!', 6, 0x39, 0xE9, 0xA8, 0x04};
    // '-': w 4 (001), h 1 (1000), x 1 + 2 (11), y 3 + 4 (111), d (0111),
    // run (0,4) (000 001 0).
    const std::vector<std::uint8_t> dash = {'-', 5, 0x8C, 0xEF, 0x20};
    font.insert(font.end(), bang.begin(), bang.end());
    font.insert(font.end(), dash.begin(), dash.end());
    font.insert(font.end(), {0, 0, 0, 4, 0xFF, 0xFF, 0, 0});
    return font;
}

// The X11 5x8 font as pcf2bdf gives it; empty where it is not installed.
std::string x11FiveByEight(const QTemporaryDir &scratch)
{
    const QString packed = QStringLiteral("/usr/share/fonts/X11/misc/5x8.pcf.gz");
    const QString bdf = scratch.filePath(QStringLiteral("5x8.bdf"));
    if (!QFile::exists(packed) ||
        QStandardPaths::findExecutable(QStringLiteral("pcf2bdf")).isEmpty())
        return {};
    if (QProcess::execute(QStringLiteral("pcf2bdf"), {QStringLiteral("-o"), bdf, packed}) != 0)
        return {};
    QFile file(bdf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

} // namespace

class TestU8g2 : public QObject
{
    Q_OBJECT

private slots:
    void writtenFontDrawsEveryGlyph_data();
    void writtenFontDrawsEveryGlyph();
    void roundTripsX11Font();
    void readsHandEncodedFont_data();
    void readsHandEncodedFont();
    void refusesHostileArrays_data();
    void refusesHostileArrays();
    void readsWithoutItsMacro_data();
    void readsWithoutItsMacro();
    void cTableStartingLikeAHeader();
    void picksOneOfSeveralFonts_data();
    void picksOneOfSeveralFonts();
    void refusesBoxesOfNoBits_data();
    void refusesBoxesOfNoBits();
    void writesCFile();
    void saysWhereToDraw();
    void compilesAsItSays_data();
    void compilesAsItSays();
    void toldByContent_data();
    void toldByContent();
};

void TestU8g2::writtenFontDrawsEveryGlyph_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::newRow("blank") << 0u;
    QTest::newRow("random 1") << 1u;
    QTest::newRow("random 2") << 2u;
}

void TestU8g2::writtenFontDrawsEveryGlyph()
{
    QFETCH(unsigned, seed);
    const GlyphTable glyphs = seed == 0 ? GlyphTable() : randomFont(seed);
    font::U8g2RunWidths widths;
    const auto bytes = font::u8g2FontBytes(glyphs, &widths);
    QCOMPARE(bytes[0], 160);
    QCOMPARE(bytes[9], 6);
    QCOMPARE(bytes[10], 8);
    QCOMPARE(bytes[12], 0xFF);
    QCOMPARE(drawn(bytes), glyphs);
    const std::size_t unicode = 23 + (bytes[21] << 8 | bytes[22]);
    QCOMPARE(std::vector<std::uint8_t>(bytes.begin() + unicode, bytes.end()),
             (std::vector<std::uint8_t> {0, 4, 0xFF, 0xFF, 0, 0}));
    QCOMPARE(bytes[23 + (bytes[17] << 8 | bytes[18])], 'A');
    QCOMPARE(bytes[23 + (bytes[19] << 8 | bytes[20])], 'a');

    const ReadResult read = readWhole<U8g2Reader>(font::encodeU8g2(glyphs, "font"));
    QCOMPARE(read.status, Status::Read);
    QCOMPARE(read.glyphs, glyphs);
    QVERIFY(read.clippedCodes.empty());
    const ReadResult list = readWhole<U8g2Reader>(cArray(bytes));
    QCOMPARE(list.glyphs, glyphs);
}

void TestU8g2::roundTripsX11Font()
{
    QTemporaryDir scratch;
    const std::string bdf = x11FiveByEight(scratch);
    if (bdf.empty())
        QSKIP("pcf2bdf or the X11 5x8 font is not installed");
    const ReadResult x11 = readWhole<font::BdfReader>(bdf);
    QVERIFY(x11.ok());
    const auto bytes = font::u8g2FontBytes(x11.glyphs);
    QCOMPARE(drawn(bytes), x11.glyphs);
    const ReadResult read = readWhole<U8g2Reader>(font::encodeU8g2(x11.glyphs, "5x8"));
    QCOMPARE(read.status, Status::Read);
    QCOMPARE(read.glyphs, x11.glyphs);
}

void TestU8g2::readsHandEncodedFont_data()
{
    QTest::addColumn<std::string>("text");
    const auto font = tinyFont();
    QTest::newRow("brace list") << cArray(font);
    std::string hex = "const uint8_t f[] U8G2_FONT_SECTION(\"f\") =\n  \"";
    for (std::size_t i = 0; i + 1 < font.size(); ++i) {
        static constexpr char digits[] = "0123456789abcdef";
        hex += std::string("\\x") + digits[font[i] >> 4] + digits[font[i] & 15] + "\"\n  \"";
    }
    QTest::newRow("hex escapes, split") << hex + "\";\n";
}

void TestU8g2::readsHandEncodedFont()
{
    QFETCH(std::string, text);
    const ReadResult read = readWhole<U8g2Reader>(text);
    QCOMPARE(read.status, Status::Read);
    GlyphTable expected;
    for (int row = 0; row <= 4; ++row)
        expected.SetDot('!', row * 6, 1);
    expected.SetDot('!', 6 * 6, 1);
    for (int column = 1; column <= 4; ++column)
        expected.SetDot('-', 3 * 6 + column, 1);
    QCOMPARE(read.glyphs, expected);
    QCOMPARE(drawn(tinyFont()), expected);
}

// Refused in U8G2_FONT_SECTION. Without the macro, a brace list whose glyphs
// do not follow each other as a font's is no u8g2 font at all, and is read as
// the C reader reads it; one whose glyphs do is refused all the same.
void TestU8g2::refusesHostileArrays_data()
{
    QTest::addColumn<std::vector<std::uint8_t>>("bytes");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("chained");
    const auto font = tinyFont();
    QTest::newRow("short header") << std::vector<std::uint8_t>(font.begin(), font.begin() + 10)
                                  << Kind::ArrayTruncated << false;
    QTest::newRow("no end") << std::vector<std::uint8_t>(font.begin(), font.begin() + 35)
                            << Kind::ArrayTruncated << false;
    auto wide = font;
    wide[4] = 17;
    QTest::newRow("bit width 17") << wide << Kind::TooLarge << false;
    auto zeroJump = font;
    zeroJump[24] = 0;
    QTest::newRow("jump of 0") << zeroJump << Kind::BadJump << false;
    auto longJump = font;
    longJump[24] = 200;
    QTest::newRow("jump past the end") << longJump << Kind::GlyphPastEnd << false;
    auto shortJump = font;
    shortJump[24] = 4;
    QTest::newRow("bitmap past its jump") << shortJump << Kind::GlyphPastEnd << false;
    auto tall = font;
    tall[25] = 0x19; // a height of 3 for its 6 dots
    QTest::newRow("dots past the box") << tall << Kind::DotsPastBox << true;
    auto none = font;
    none[23] = 200;
    none[29] = 10;
    QTest::newRow("no code 32 to 191") << none << Kind::NoGlyphs << true;
}

void TestU8g2::refusesHostileArrays()
{
    QFETCH(std::vector<std::uint8_t>, bytes);
    QFETCH(Kind, kind);
    QFETCH(bool, chained);
    const ReadResult read = readWhole<U8g2Reader>(cArray(bytes, inSection));
    QCOMPARE(read.status, Status::Refused);
    QCOMPARE(read.problem.kind, kind);
    QCOMPARE(read.glyphs, GlyphTable());

    const std::string plain = cArray(bytes);
    const ReadResult withoutMacro = readWhole<U8g2Reader>(plain);
    if (chained) {
        QCOMPARE(withoutMacro.problem.kind, kind);
        QCOMPARE(differingField(withoutMacro, read), nullptr);
    } else {
        QCOMPARE(differingField(withoutMacro, readWhole<font::CArrayReader>(plain)), nullptr);
        QCOMPARE(withoutMacro.problem.kind, Kind::NoArray);
    }
}

// A u8g2 font as a plain C array, as firmware that does without the library's
// header keeps one: told and read by its glyphs following each other as a
// font's do.
void TestU8g2::readsWithoutItsMacro_data()
{
    QTest::addColumn<std::string>("text");
    const auto font = tinyFont();
    std::string hex;
    for (const std::uint8_t byte : font) {
        static constexpr char digits[] = "0123456789ABCDEF";
        hex += std::string(hex.size() % 96 == 90 ? "\n  " : " ") + "0x" + digits[byte >> 4] +
            digits[byte & 15] + ",";
    }
    QTest::newRow("PROGMEM, its size declared")
        << "#include <avr/pgmspace.h>\n\nconst uint8_t tiny[" + std::to_string(font.size()) +
            "] PROGMEM = {" + hex + "\n};\n";
    QTest::newRow("static unsigned char, no size")
        << "/* tiny */\nstatic const unsigned char tiny[] = {" + hex + "};\n";
    QTest::newRow("macros and an attribute around it")
        << "#ifndef FONT_MEMORY\n#define FONT_MEMORY\n#endif\n#define FONT_ALIGN "
           "__attribute__((aligned(4)))\nconst uint8_t FONT_MEMORY tiny[] FONT_ALIGN = {" +
            hex + "};\n";
    QTest::newRow("after a small table")
        << "static const int steps[3] = {1, 2, 4};\n" + cArray(font, "const uint8_t tiny[]");
}

void TestU8g2::readsWithoutItsMacro()
{
    QFETCH(std::string, text);
    QCOMPARE(font::formatOfContent(text).name, std::string_view("u8g2"));
    const ReadResult read = readWhole<U8g2Reader>(text);
    QCOMPARE(read.status, Status::Read);
    QCOMPARE(read.glyphs, drawn(tinyFont()));
}

// The column bytes of a C table whose start is a u8g2 header and glyphs that
// follow each other as far as the start shows them, the next glyph past the
// table's end: read as C source, as though it were never taken for u8g2.
void TestU8g2::cTableStartingLikeAHeader()
{
    std::vector<std::uint8_t> values(960, 0x22);
    const std::vector<std::uint8_t> header = {2, 0, 3, 3, 3, 4, 2, 3, 4, 6, 8, 0, 0xFF};
    std::copy(header.begin(), header.end(), values.begin());
    for (std::size_t at = 23; at + 1 < values.size(); at += 200) {
        values[at] = 'A';
        values[at + 1] = 200;
    }
    std::string text = "const uint8_t font[960] = {\n";
    for (std::size_t glyph = 0; glyph < 160; ++glyph) {
        for (std::size_t column = 0; column < 6; ++column)
            text += "0x" + QByteArray::number(values[glyph * 6 + column], 16).toStdString() + ", ";
        text += "// " + std::to_string(32 + glyph) + "\n";
    }
    text += "};\n";
    QVERIFY(text.size() > font::SniffLength);
    QCOMPARE(font::formatOfContent(text).name, std::string_view("u8g2"));

    const ReadResult read = readWhole<U8g2Reader>(text);
    const ReadResult asC = readWhole<font::CArrayReader>(text);
    QCOMPARE(read.status, Status::Read);
    QCOMPARE(differingField(read, asC), nullptr);
    QVERIFY(read.reading.has_value());
    QCOMPARE(read.glyphs.GetDot(32, font::GlyphColumns), 1); // 0x02: its first column, row 1
}

// A file of fonts as u8g2's own fonts file holds them, each written as
// pixelkiln writes one, after a font that does not read; the font of
// u8g2_font_N has the glyphs of randomFont(10 + N % 3).
std::string fontsFile(int count)
{
    std::string file = "#include \"u8g2.h\"\n\nconst uint8_t u8g2_font_broken[26] "
                       "U8G2_FONT_SECTION(\"u8g2_font_broken\") = \n  "
                       "\"\\2\\0\\3\\3\\3\\4\\2\\3\\4\\6\\10\\0\\377\\0\\0\\0\\0\\0\\0"
                       "\\0\\0\\0\\0!\\310\";\n";
    // Of three fonts, written once: the writer takes its time.
    static const std::array<std::string, 3> written = {
        font::encodeU8g2(randomFont(10), "placeholder"),
        font::encodeU8g2(randomFont(11), "placeholder"),
        font::encodeU8g2(randomFont(12), "placeholder")};
    for (int i = 0; i < count; ++i) {
        std::string text = written[std::size_t(i % 3)];
        const std::string name = "u8g2_font_" + std::to_string(i);
        for (std::size_t at = text.find("placeholder"); at != std::string::npos;
             at = text.find("placeholder", at))
            text.replace(at, 11, name);
        file += text;
    }
    return file;
}

// The first font that reads, or the one asked for by name, with the names of
// the others that read; a name that none of them has is refused, naming them.
void TestU8g2::picksOneOfSeveralFonts_data()
{
    QTest::addColumn<std::string>("file");
    QTest::addColumn<std::string>("asked");
    QTest::addColumn<std::string>("read"); // the array read; empty: refused
    QTest::addColumn<unsigned>("seed"); // of its glyphs, for randomFont
    QTest::addColumn<std::vector<std::string>>("names"); // the others, or the problem's
    QTest::addColumn<long long>("count");
    const std::string three = fontsFile(3);
    const std::vector<std::string> all = {"u8g2_font_0", "u8g2_font_1", "u8g2_font_2"};
    QTest::newRow("the first that reads")
        << three << std::string() << std::string("u8g2_font_0") << 10u
        << std::vector<std::string> {"u8g2_font_1", "u8g2_font_2"} << 2LL;
    QTest::newRow("the second, by its name")
        << three << std::string("u8g2_font_1") << std::string("u8g2_font_1") << 11u
        << std::vector<std::string> {"u8g2_font_0", "u8g2_font_2"} << 2LL;
    QTest::newRow("a name none has")
        << three << std::string("u8g2_font_9") << std::string() << 0u << all << 0LL;
    QTest::newRow("the name of one that does not read")
        << three << std::string("u8g2_font_broken") << std::string() << 0u << all << 0LL;
    QTest::newRow("one font") << font::encodeU8g2(randomFont(10), "lcd") << std::string()
                              << std::string("lcd") << 10u << std::vector<std::string>() << 0LL;
    std::vector<std::string> named;
    for (int i = 1; i <= int(font::MostOtherFontsNamed); ++i)
        named.push_back("u8g2_font_" + std::to_string(i));
    QTest::newRow("more than are named")
        << fontsFile(13) << std::string() << std::string("u8g2_font_0") << 10u << named << 12LL;
}

void TestU8g2::picksOneOfSeveralFonts()
{
    QFETCH(std::string, file);
    QFETCH(std::string, asked);
    QFETCH(std::string, read);
    QFETCH(unsigned, seed);
    QFETCH(std::vector<std::string>, names);
    QFETCH(long long, count);
    QCOMPARE(font::formatOfContent(file).name, std::string_view("u8g2"));
    font::ReadOptions options;
    options.array = asked;
    U8g2Reader reader(options);
    reader.feed(file);
    const ReadResult result = reader.finish();
    if (read.empty()) {
        QCOMPARE(result.status, Status::Refused);
        QCOMPARE(result.problem.kind, Kind::NoSuchArray);
        QCOMPARE(result.problem.word, asked);
        QCOMPARE(result.problem.names, names);
        return;
    }
    QCOMPARE(result.status, Status::Read);
    QCOMPARE(result.glyphs, randomFont(seed));
    QCOMPARE(result.arrayName, read);
    QCOMPARE(result.otherFonts, names);
    QCOMPARE(result.otherFontCount, count);
}

// A header that gives the glyphs' widths or heights no bits makes every box
// empty: glyphs that hold bitmaps all the same are refused, not read blank.
void TestU8g2::refusesBoxesOfNoBits_data()
{
    QTest::addColumn<std::vector<std::uint8_t>>("bytes");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("word");
    auto noWidths = tinyFont();
    noWidths[4] = 0;
    QTest::newRow("widths of no bits") << noWidths << Status::Refused << QStringLiteral("bitcntW");
    auto noHeights = tinyFont();
    noHeights[5] = 0;
    QTest::newRow("heights of no bits")
        << noHeights << Status::Refused << QStringLiteral("bitcntH");
    // Fields of 0 + 4 + 2 + 3 + 4 bits, two bytes: a space with no bitmap.
    std::vector<std::uint8_t> blank = {1, 0, 3, 3, 0, 4, 2, 3, 4,   6, 8,    0,    0xFF, 0, 0,
                                       0, 0, 0, 0, 0, 0, 0, 0, ' ', 4, 0x32, 0x1D, 0,    0};
    QTest::newRow("widths of no bits, no bitmap") << blank << Status::Read << QString();
}

void TestU8g2::refusesBoxesOfNoBits()
{
    QFETCH(std::vector<std::uint8_t>, bytes);
    QFETCH(Status, status);
    QFETCH(QString, word);
    const ReadResult read = readWhole<U8g2Reader>(cArray(bytes));
    QCOMPARE(read.status, status);
    QCOMPARE(read.glyphs, GlyphTable());
    if (status == Status::Refused) {
        QCOMPARE(read.problem.kind, Kind::ZeroBoxBits);
        QCOMPARE(QString::fromStdString(read.problem.word), word);
        QCOMPARE(read.problem.value, '!');
    }
}

void TestU8g2::writesCFile()
{
    const std::string text = font::encodeU8g2(randomFont(3), "lcd-font");
    const auto bytes = font::u8g2FontBytes(randomFont(3));
    QVERIFY(text.starts_with("/*"));
    QVERIFY(text.find("const uint8_t lcd_font[" + std::to_string(bytes.size()) +
                      "] U8G2_FONT_SECTION(\"lcd_font\") = \n  \"") != std::string::npos);
    QVERIFY(text.ends_with("\";\n"));
    QCOMPARE(font::u8g2ArrayBytes(text), bytes);
}

// The file's leading comment says where to draw the font for the cell to
// land where wanted, and u8g2 draws it there.
void TestU8g2::saysWhereToDraw()
{
    const GlyphTable glyphs = randomFont(4);
    const std::string text = font::encodeU8g2(glyphs, "lcd");
    const std::string comment = text.substr(0, text.find("*/"));
    const std::string said = "draw at\n  y = top + ";
    const std::size_t at = comment.find(said);
    QVERIFY2(at != std::string::npos, comment.c_str());
    const int baseline = std::stoi(comment.substr(at + said.size()));
    QCOMPARE(drawn(font::u8g2FontBytes(glyphs), baseline), glyphs);
}

void TestU8g2::compilesAsItSays_data()
{
    QTest::addColumn<QString>("compiler");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QString>("header"); // what the comment says to include
    QTest::addColumn<QString>("file"); // where the font goes, included after it
    QTest::addColumn<QString>("main");
    QTest::newRow("C") << "cc" << QStringList {"-std=c99"} << "\"u8g2.h\""
                       << "lcd.c"
                       << "main.c";
    QTest::newRow("Arduino C++, a header renamed")
        << "c++" << QStringList {"-std=gnu++11"} << "<U8g2lib.h>"
        << "lcd.h"
        << "sketch.cpp";
}

// Put after what its comment says to include, the file compiles without a
// warning, and the array is the font.
void TestU8g2::compilesAsItSays()
{
    QFETCH(QString, compiler);
    QFETCH(QStringList, flags);
    QFETCH(QString, header);
    QFETCH(QString, file);
    QFETCH(QString, main);
    const QString program = QStandardPaths::findExecutable(compiler);
    if (program.isEmpty())
        QSKIP(qPrintable(compiler + " is not installed"));
    const GlyphTable glyphs = randomFont(5);
    const std::string text = font::encodeU8g2(glyphs, "lcd");
    const std::string include = "#include " + header.toStdString();
    QVERIFY2(text.substr(0, text.find("*/")).find(include + " before it") != std::string::npos,
             text.substr(0, text.find("*/")).c_str());

    // What the library's header gives a font: uint8_t and, off AVR, a
    // U8G2_FONT_SECTION that puts nothing around the array.
    const QTemporaryDir folder;
    const QString library = folder.filePath(QStringLiteral("library"));
    QVERIFY(QDir().mkpath(library));
    const std::string stub = "#include <stdint.h>\n#define U8G2_FONT_SECTION(name)\n";
    const std::vector<std::uint8_t> bytes = font::u8g2FontBytes(glyphs);
    const std::string source = include + "\n#include \"" + file.toStdString() +
        "\"\n#include <stdio.h>\nint main(void)\n{\n    size_t i;\n"
        "    for (i = 0; i < sizeof lcd; ++i)\n"
        "        printf(\"%u\\n\", (unsigned)lcd[i]);\n    return 0;\n}\n";
    const std::pair<QString, std::string> files[] = {
        {library + "/" + header.mid(1, header.size() - 2), stub},
        {folder.filePath(file), text},
        {folder.filePath(main), source},
    };
    for (const auto &[path, content] : files) {
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        QCOMPARE(written.write(content.data(), qint64(content.size())), qint64(content.size()));
    }
    QProcess build;
    build.setWorkingDirectory(folder.path());
    build.start(program,
                flags +
                    QStringList {"-Wall", "-Wextra", "-Werror", "-pedantic", "-I", library, main,
                                 "-o", "font-test"});
    QVERIFY(build.waitForFinished(120000));
    const QByteArray errors = build.readAllStandardError();
    QVERIFY2(build.exitStatus() == QProcess::NormalExit && build.exitCode() == 0 &&
                 errors.isEmpty(),
             errors.constData());
    QProcess run;
    run.start(folder.filePath(QStringLiteral("font-test")), QStringList());
    QVERIFY(run.waitForFinished(60000));
    std::vector<std::uint8_t> printed;
    for (const QByteArray &line : run.readAllStandardOutput().trimmed().split('\n'))
        printed.push_back(static_cast<std::uint8_t>(line.toUInt()));
    QCOMPARE(printed, bytes);
}

void TestU8g2::toldByContent_data()
{
    QTest::addColumn<std::string>("start");
    QTest::addColumn<bool>("u8g2");
    QTest::newRow("written") << font::encodeU8g2(GlyphTable(), "f") << true;
    QTest::newRow("string, no section")
        << std::string("const char f[] = \"\\240\\0\\3\\3\\3\\4\\4\\4\\4\\6\\10\\0\\377"
                       "\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\";")
        << true;
    QTest::newRow("column bytes") << std::string("const unsigned char f[] = {0x00, 0x5F};")
                                  << false;
    QTest::newRow("brace list, no section") << cArray(tinyFont()) << true;
    auto broken = tinyFont();
    broken[24] = 3;
    QTest::newRow("brace list, its glyphs apart") << cArray(broken) << false;
    auto cut = tinyFont();
    cut[24] = 250;
    QTest::newRow("brace list, a glyph past its end") << cArray(cut) << false;
    QTest::newRow("other string") << std::string("const char f[] = \"hello\";") << false;
}

void TestU8g2::toldByContent()
{
    QFETCH(std::string, start);
    QFETCH(bool, u8g2);
    QCOMPARE(font::claimsU8g2(start), u8g2);
    QCOMPARE(font::formatOfContent(start).name == "u8g2", u8g2);
}

QTEST_APPLESS_MAIN(TestU8g2)
#include "tst_u8g2.moc"
