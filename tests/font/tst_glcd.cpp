/*
 * Checks the GLCD writer by decoding its output independently: arrayValues reduces the text to
 * numbers, and fontCreatorFont turns these into dots to compare with the font that went in. The
 * program's own C reader is tried separately on the same text. The compile test reaches
 * fontCreatorFont another way, building the header with a real compiler and taking the numbers
 * from what the resulting program prints. A compiler that is not installed is skipped, and AVR
 * programs are built but not run.
 */
#include "font/formats/carrayreader.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/fontformats.h"
#include "font/formats/glcd.h"

#include "tests/support/markedfont.h"
#include "tests/support/randomfont.h"
#include "tests/support/readwhole.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using font::GlyphTable;

Q_DECLARE_METATYPE(GlyphTable)

namespace {

// The array's values as a compiler sees them: comments dropped, the integer
// literals between the brace after "PROGMEM =" and the one that closes it.
std::vector<long> arrayValues(std::string text)
{
    // A value behind a comment would be lost, as strtol stops at the slash and gives 0. One blank
    // replaces each comment so that its neighbours do not run together; an unclosed comment takes
    // the rest of the text with it.
    for (std::size_t at = text.find("/*"); at != std::string::npos; at = text.find("/*", at)) {
        const std::size_t end = text.find("*/", at + 2);
        text.erase(at, end == std::string::npos ? std::string::npos : end + 2 - at);
        text.insert(at, " ");
    }
    std::vector<long> values;
    // If the marker is missing, the searches that start from npos find nothing either, and the
    // list comes back empty.
    const std::size_t open = text.find('{', text.find("PROGMEM ="));
    const std::size_t close = text.find('}', open);
    if (open == std::string::npos || close == std::string::npos)
        return values;
    std::size_t at = open + 1;
    while (at < close) {
        // The last value may have no comma of its own, so the brace ends it. After a trailing
        // comma only blanks remain; they are skipped, or strtol would add a 0 to the list.
        std::size_t comma = text.find(',', at);
        if (comma == std::string::npos || comma > close)
            comma = close;
        const std::string value = text.substr(at, comma - at);
        if (value.find_first_not_of(" \n") != std::string::npos)
            values.push_back(std::strtol(value.c_str(), nullptr, 0));
        at = comma + 1;
    }
    return values;
}

// The font as SSD1306Ascii draws one in the FontCreator layout: size bytes
// (0 or 1: every glyph is width columns), width, height, first code, count;
// each glyph's columns one page of 8 rows after the other, bit 0 the top
// row of a page. None where the values are not such a font of 6 x 8 dots
// from code 32.
std::optional<GlyphTable> fontCreatorFont(const std::vector<long> &values)
{
    // The size is tested first because the header is indexed up to 5.
    if (values.size() < 6 || values[0] != 0 || values[1] > 1)
        return std::nullopt;
    const long width = values[2];
    const long height = values[3];
    const long first = values[4];
    const long count = values[5];
    const long pages = (height + 7) / 8;
    // Height 8 gives (8 + 7) / 8 = 1 page, so the one length accepted is 6 + 160 * 6 * 1 = 966
    // values. A single page is also what lets the loop below index by glyph and column alone.
    if (width != 6 || height != 8 || first != 32 || count != 160 ||
        values.size() != std::size_t(6 + count * width * pages))
        return std::nullopt;
    GlyphTable glyphs;
    for (long glyph = 0; glyph < count; ++glyph)
        for (long column = 0; column < width; ++column) {
            // Bit n of a column byte is row n: 0x80 in column 5 is bit 7, which is dot 7 * 6 + 5 =
            // 47, the bottom right one.
            const long byte = values[std::size_t(6 + glyph * width + column)];
            for (int row = 0; row < 8; ++row)
                glyphs.SetDot(int(first + glyph), row * 6 + int(column), (byte >> row) & 1);
        }
    return glyphs;
}

// True only if the program ends normally with code 0 and writes nothing to standard error, so even
// a warning fails it. A program that cannot start, or runs over two minutes, gives false and
// leaves output untouched; after other failures output is already filled.
bool runs(const QString &program, const QStringList &arguments, const QString &folder,
          QByteArray *output)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return false;
    *output = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        !errors.isEmpty()) {
        qWarning().noquote() << program << arguments.join(u' ') << "\n" << errors;
        return false;
    }
    return true;
}

// A short write counts as failure. The file closes on return, before a compiler opens it.
bool writeFile(const QString &path, const std::string &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

} // namespace

class TestGlcd : public QObject
{
    Q_OBJECT

private slots:
    void table_data()
    {
        QTest::addColumn<GlyphTable>("glyphs");
        QTest::newRow("blank") << GlyphTable();
        QTest::newRow("marked") << markedFont();
        QTest::newRow("random") << randomFont(34);
        // With all 48 dots set, every column byte is 0xFF, so a bit dropped in any glyph shows.
        GlyphTable full;
        for (int code = font::FirstCode; code <= font::LastCode; ++code)
            for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel)
                full.SetDot(code, pixel, 1);
        QTest::newRow("every dot") << full;
    }

    // Drawn from the layout's own description, and read back by Load's C
    // reader by its FontCreator header, it is the font.
    void table()
    {
        QFETCH(GlyphTable, glyphs);
        const std::string written = font::encodeGlcd(glyphs, "lcd-font");
        // A hyphen cannot stand in a C identifier, so lcd-font has to become lcd_font in the
        // array's name.
        QVERIFY(written.find("static const uint8_t lcd_font[] PROGMEM = {") != std::string::npos);
        QVERIFY(written.find("#ifdef __AVR__\n#include <avr/pgmspace.h>") != std::string::npos);

        const std::optional<GlyphTable> drawn = fontCreatorFont(arrayValues(written));
        QVERIFY(drawn.has_value());
        QCOMPARE(*drawn, glyphs);

        QCOMPARE(font::formatOfContent(written).name, std::string_view("c"));
        const font::ReadResult read = readWhole<font::CArrayReader>(written);
        QVERIFY(read.ok());
        QCOMPARE(read.glyphs, glyphs);
        QVERIFY(read.clippedCodes.empty());
        // The reader must take the first code and the count from the header's values and not guess
        // the shape from the array.
        QVERIFY(read.reading.has_value());
        QCOMPARE(read.reading->firstCode, 32);
        QCOMPARE(read.reading->glyphs, 160);
        QVERIFY(!read.reading->shapeGuessed);
    }

    void pictures()
    {
        // Dot 0 is row 0, column 0 and makes the first byte 0x01; dot 47 is row 7, column 5 and
        // makes the last byte 0x80. The four columns between stay 0x00.
        GlyphTable glyphs;
        glyphs.SetDot(65, 0, 1);
        glyphs.SetDot(65, 47, 1);
        const std::string written = font::encodeGlcd(glyphs, "lcd");
        QVERIFY(written.find("    /* code 65 'A'\n"
                             "     * #.....\n"
                             "     * ......\n") != std::string::npos);
        QVERIFY(written.find("     * .....#\n     */\n    0x01, 0x00, 0x00, 0x00, 0x00, 0x80,\n") !=
                std::string::npos);
        QVERIFY(written.find("    0x00, 0x00, /* size") != std::string::npos);
        QVERIFY(written.find("oled.setFont(lcd)") != std::string::npos);
    }

    // The array compiles as C and C++ on the host and is the bytes the layout
    // gives; on AVR it stays in flash and is read with pgm_read_byte.
    void compiles_data()
    {
        QTest::addColumn<QString>("compiler");
        QTest::addColumn<QString>("standard");
        QTest::newRow("gcc C99") << "gcc"
                                 << "-std=c99";
        QTest::newRow("g++ C++17") << "g++"
                                   << "-std=c++17";
        QTest::newRow("avr-gcc C11") << "avr-gcc"
                                     << "-std=c11";
        QTest::newRow("avr-g++ C++17") << "avr-g++"
                                       << "-std=c++17";
    }

    void compiles()
    {
        QFETCH(QString, compiler);
        QFETCH(QString, standard);
        const QString program = QStandardPaths::findExecutable(compiler);
        if (program.isEmpty())
            QSKIP(qPrintable(compiler + " is not installed (Debian: gcc g++ gcc-avr avr-libc)"));
        const bool avr = compiler.startsWith("avr");
        // Removed with its contents when the test function is left, on the early returns too.
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const GlyphTable glyphs = randomFont(35);
        QVERIFY(writeFile(folder.filePath("lcd-font.h"), font::encodeGlcd(glyphs, "lcd-font")));
        const QString suffix = standard.contains(u'+') ? ".cpp" : ".c";
        // SSD1306Ascii reads the font's bytes this way: readFontByte is
        // pgm_read_byte on AVR.
        const std::string reader = avr
            ? "#include \"lcd-font.h\"\nvolatile uint8_t sink;\nint main(void)\n{\n"
              "    uint16_t i;\n"
              "    uint16_t n = (uint16_t)(6 + pgm_read_byte(&lcd_font[2]) * "
              "pgm_read_byte(&lcd_font[5]));\n"
              "    for (i = 0; i < n; ++i)\n        sink = pgm_read_byte(&lcd_font[i]);\n"
              "    return 0;\n}\n"
            : "#include \"lcd-font.h\"\n#include <stdio.h>\nint main(void)\n{\n    size_t i;\n"
              "    for (i = 0; i < sizeof lcd_font; ++i)\n"
              "        printf(\"%u\\n\", (unsigned)lcd_font[i]);\n    return 0;\n}\n";
        // The AVR program takes the length from the font's header, 6 + 6 * 160 = 966, and its
        // volatile sink keeps the reads from being optimised away under -Os. The host program
        // prints the array's values one to a line.
        QVERIFY(writeFile(folder.filePath("main" + suffix), reader));
        QStringList arguments {standard, "-Wall", "-Wextra", "-Werror", "-pedantic"};
        if (avr)
            arguments << "-mmcu=atmega328p"
                      << "-Os";
        QByteArray output;
        QVERIFY(runs(program,
                     arguments << "main" + suffix << "-o"
                               << "font-test",
                     folder.path(), &output));
        // An AVR program cannot run on the host, so building it without a warning is the whole
        // check.
        if (avr)
            return;
        QVERIFY(runs(folder.filePath("font-test"), {}, folder.path(), &output));
        std::vector<long> printed;
        // Untrimmed, the output would end in an empty line that reads as 0, and fontCreatorFont
        // would reject the 967 values.
        for (const QByteArray &line : output.trimmed().split('\n'))
            printed.push_back(line.toLong());
        const std::optional<GlyphTable> drawn = fontCreatorFont(printed);
        QVERIFY(drawn.has_value());
        QCOMPARE(*drawn, glyphs);
    }

    // The format has a writer but no reader: table() shows that its output is told as c and read
    // back by the C array reader.
    void formatRow()
    {
        const font::FontFormat *format = font::formatNamed("glcd");
        QVERIFY(format != nullptr);
        QVERIFY(format->writes());
        QVERIFY(!format->reads());
        QCOMPARE(format->title, std::string_view("GLCD table"));
        QCOMPARE(format->write(markedFont(), {"lcd", "h"}), font::encodeGlcd(markedFont(), "lcd"));
    }
};

// Makes a QCoreApplication but needs no display, which suits a test that starts other programs.
QTEST_GUILESS_MAIN(TestGlcd)
#include "tst_glcd.moc"
