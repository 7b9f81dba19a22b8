/*
 * Tests the native font file: a header line followed by 160 lines of 48 characters, one line for
 * each code from 32 to 191. Files are built with fileOf or encodeFontFile, altered in one respect,
 * and read by FontFileReader either whole or in pieces; the status, the number of glyph lines and
 * the dots are then compared. The reader is lenient about dots and line ends but strict about the
 * header. Single glyph lines, as copied to the clipboard, go through glyphLine and the stricter
 * parseGlyphLine.
 */
#include "font/formats/fontfile.h"

#include "tests/support/randomfont.h"
#include "tests/support/readwhole.h"

#include <QTest>

#include <random>
#include <string>

using font::FontFileReader;
using font::GlyphTable;
using Status = font::ReadResult::Status;

// Needed for Status to be a column of the test tables.
Q_DECLARE_METATYPE(Status)

namespace {

// 14 characters, so with CR LF the glyph lines begin at byte 16, the offset used throughout the
// tests.
const std::string headerLine = "PIXELKILN FONT";
// 48 zeros are a glyph without dots. With CR LF a line takes 50 bytes, which puts code c at 16 +
// (c - 32) * 50.
const std::string blankLine(48, '0');

// A header and count glyph lines, each line ended by lineEnd.
std::string fileOf(const std::vector<std::string> &glyphLines, const std::string &lineEnd = "\r\n")
{
    // The last line gets its line end too.
    std::string file = headerLine + lineEnd;
    for (const std::string &line : glyphLines)
        file += line + lineEnd;
    return file;
}

// The default count is a complete font; a smaller one makes a truncated file.
std::vector<std::string> blankLines(int count = 160)
{
    return std::vector<std::string>(static_cast<std::size_t>(count), blankLine);
}

// Lists the dots in the order of a glyph line, so the result can be compared directly with the
// text that was read.
QString dotsOf(const GlyphTable &glyphs, int code)
{
    QString dots;
    for (int pixel = 0; pixel < 48; ++pixel)
        dots += glyphs.GetDot(code, pixel) ? u'1' : u'0';
    return dots;
}

} // namespace

// Each slot is a test of its own, and those with a _data partner run once for each row of its
// table.
class TestFontFile : public QObject
{
    Q_OBJECT

private slots:
    void blankFontFile()
    {
        // 16 + 160 * 50 = 8016 bytes, checked against the arithmetic, the constant and the
        // content.
        const std::string file = font::encodeFontFile(GlyphTable());
        QCOMPARE(file.size(), std::size_t(16 + 160 * 50));
        QCOMPARE(file.size(), font::FontFileSize);
        QCOMPARE(file, fileOf(blankLines()));
    }

    void dotOffsets()
    {
        GlyphTable glyphs;
        glyphs.SetDot(65, 0, 1); // top left of "A"
        std::string file = font::encodeFontFile(glyphs);
        QCOMPARE(file.find('1'), std::size_t(16 + 33 * 50));
        QCOMPARE(file.rfind('1'), std::size_t(16 + 33 * 50));

        glyphs.SetDot(65, 47, 1); // and bottom right: line 35 is "1", 46 "0", "1"
        file = font::encodeFontFile(glyphs);
        QCOMPARE(file.substr(16 + 33 * 50, 50), "1" + std::string(46, '0') + "1\r\n");
    }

    void roundTrip()
    {
        const GlyphTable glyphs = randomFont(11);
        const auto read = readWhole<FontFileReader>(font::encodeFontFile(glyphs));
        QCOMPARE(read.status, Status::Read);
        QCOMPARE(read.glyphLines, 160);
        QVERIFY(read.glyphs == glyphs);
    }

    void header_data()
    {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<Status>("status");
        // The 160 good glyph lines without their header, so in the rows that use them only the
        // header can be at fault.
        const std::string lines = fileOf(blankLines()).substr(16);
        QTest::newRow("the header") << fileOf(blankLines()) << Status::Read;
        QTest::newRow("empty file") << std::string() << Status::NotRecognised;
        QTest::newRow("lower case") << "pixelkiln font\r\n" + lines << Status::NotRecognised;
        QTest::newRow("blank before") << " PIXELKILN FONT\r\n" + lines << Status::NotRecognised;
        QTest::newRow("blank after") << "PIXELKILN FONT \r\n" + lines << Status::NotRecognised;
        QTest::newRow("byte-order mark")
            << "\xEF\xBB\xBFPIXELKILN FONT\r\n" + lines << Status::NotRecognised;
        QTest::newRow("shorter") << "PIXELKILN\r\n" + lines << Status::NotRecognised;
        QTest::newRow("blank first line")
            << "\r\nPIXELKILN FONT\r\n" + lines << Status::NotRecognised;
        QTest::newRow("one line end alone") << std::string("\n") << Status::NotRecognised;
        // A correct header with nothing after it is a known file cut short, not a foreign one,
        // even where the header's line end is missing.
        QTest::newRow("header alone") << headerLine + "\r\n" << Status::Truncated;
        QTest::newRow("header without line end") << headerLine << Status::Truncated;
    }

    void header()
    {
        QFETCH(std::string, file);
        QFETCH(Status, status);
        const auto read = readWhole<FontFileReader>(file);
        QCOMPARE(read.status, status);
        // A file that fails must not report a full set of lines.
        if (status != Status::Read)
            QVERIFY(read.glyphLines < 160);
    }

    void glyphLine_data()
    {
        // Only the character '0' clears a dot. Any other character sets it, and so does a missing
        // one, which is why an empty line gives a full glyph.
        QTest::addColumn<std::string>("line");
        QTest::addColumn<QString>("dots");
        const QString allSet(48, u'1');
        QTest::newRow("empty line sets every dot") << std::string() << allSet;
        QTest::newRow("a lone 0") << std::string("0") << "0" + QString(47, u'1');
        // "0 0x0A" is read character by character as 0, blank, 0, x, 0, A, which gives 010101.
        QTest::newRow("blanks and letters set dots")
            << std::string("0 0x0A") + std::string(42, '0') << "010101" + QString(42, u'0');
        QTest::newRow("any digit but 0 sets")
            << "29" + std::string(46, '0') << "11" + QString(46, u'0');
        // The 8 characters missing from the end count as set dots.
        QTest::newRow("short line") << std::string(40, '0') << QString(40, u'0') + QString(8, u'1');
        QTest::newRow("past the 48th is ignored")
            << std::string(48, '0') + "111111" << QString(48, u'0');
        // The NUL is added as a counted string, since a literal would end at it.
        QTest::newRow("a tab and a NUL") << std::string("\t") + std::string(1, '\0') +
                std::string(46, '0') << "11" + QString(46, u'0');
    }

    void glyphLine()
    {
        QFETCH(std::string, line);
        QFETCH(QString, dots);
        std::vector<std::string> lines = blankLines();
        // The first and the last line are replaced, so the last one also shows that its end is
        // found. Code 33 must stay blank: an odd length must not shift the line that follows.
        lines[0] = line; // code 32
        lines[159] = line; // code 191
        const auto read = readWhole<FontFileReader>(fileOf(lines));
        QCOMPARE(read.status, Status::Read);
        QCOMPARE(dotsOf(read.glyphs, 32), dots);
        QCOMPARE(dotsOf(read.glyphs, 191), dots);
        QCOMPARE(dotsOf(read.glyphs, 33), QString(48, u'0'));
    }

    void lineEnds_data()
    {
        QTest::addColumn<std::string>("file");
        const GlyphTable glyphs = randomFont(3);
        const std::string crlf = font::encodeFontFile(glyphs);
        // Three variants made in one pass: CRs dropped, LFs dropped, and each LF turned into CR
        // LF, so that CR LF becomes CR CR LF.
        std::string lf, cr, crcrlf;
        for (char c : crlf) {
            if (c != '\r')
                lf += c;
            if (c != '\n')
                cr += c;
            crcrlf += c == '\n' ? "\r\n" : std::string(1, c);
        }
        // The first erase is at 564. It moves the rest one place forward, so 1064, where a CR had
        // been, now holds the LF.
        std::string mixed = crlf;
        mixed.erase(16 + 50 * 10 + 48, 1); // the CR of code 42: a lone LF
        mixed.erase(16 + 50 * 20 + 48, 1); // one place earlier now, the LF of code 52: a lone CR
        QTest::newRow("CR LF") << crlf;
        QTest::newRow("lone LF") << lf;
        QTest::newRow("lone CR") << cr;
        QTest::newRow("CR CR LF, written twice through a text-mode stream") << crcrlf;
        QTest::newRow("mixed") << mixed;
        // The end of the file closes the last line as well.
        QTest::newRow("last line without its end") << crlf.substr(0, crlf.size() - 2);
        QTest::newRow("lines after the 161st") << crlf + "garbage\r\n\r\n" + std::string(100, 'x');
    }

    void lineEnds()
    {
        QFETCH(std::string, file);
        const auto read = readWhole<FontFileReader>(file);
        QCOMPARE(read.status, Status::Read);
        // Relies on randomFont giving the same font for the same seed, here and in the table.
        QVERIFY(read.glyphs == randomFont(3));
    }

    void truncated_data()
    {
        // Stops one short of complete at 159, the closest case that must still count as truncated.
        QTest::addColumn<int>("lines");
        QTest::newRow("no glyph line") << 0;
        QTest::newRow("20 lines") << 20;
        QTest::newRow("159 lines") << 159;
    }

    void truncated()
    {
        QFETCH(int, lines);
        const auto read = readWhole<FontFileReader>(fileOf(blankLines(lines)));
        QCOMPARE(read.status, Status::Truncated);
        // The count tells how far the file got, so it must equal the lines written.
        QCOMPARE(read.glyphLines, lines);
    }

    // How many line ends a run of CRs and LFs makes: CR CR LF is one, as CR LF
    // is; any other CR and any other LF is one of its own. "x" is a glyph
    // line, and an empty line between two line ends is a glyph line too.
    void lineEndCounts_data()
    {
        QTest::addColumn<std::string>("glyphLines");
        QTest::addColumn<int>("count");
        QTest::newRow("CR LF") << std::string("x\r\n") << 1;
        QTest::newRow("CR CR LF") << std::string("x\r\r\n") << 1;
        QTest::newRow("CR CR LF, twice") << std::string("x\r\r\nx\r\r\n") << 2;
        // The first CR ends "x", the second ends an empty line, and the last "x" counts without an
        // end: three lines.
        QTest::newRow("CR CR, then text") << std::string("x\r\rx") << 3;
        // Two CRs with no LF after them are two line ends, which is certain only once finish() is
        // called.
        QTest::newRow("CR CR at the end") << std::string("x\r\r") << 2;
        // The LF takes the two CRs just before it, and the first CR stands alone: "x" and one
        // empty line.
        QTest::newRow("CR CR CR LF") << std::string("x\r\r\r\n") << 2;
        QTest::newRow("CR CR CR CR LF") << std::string("x\r\r\r\r\n") << 3;
        QTest::newRow("LF CR CR LF") << std::string("x\n\r\r\n") << 2;
        QTest::newRow("CR LF LF") << std::string("x\r\n\n") << 2;
        QTest::newRow("LF CR") << std::string("x\n\r") << 2;
    }

    void lineEndCounts()
    {
        QFETCH(std::string, glyphLines);
        QFETCH(int, count);
        // Far fewer than 160 lines, so the read ends as truncated and glyphLines gives the count.
        const std::string file = "PIXELKILN FONT\r\n" + glyphLines;
        const auto whole = readWhole<FontFileReader>(file);
        QCOMPARE(whole.status, Status::Truncated);
        QCOMPARE(whole.glyphLines, count);
        // The same in pieces of one byte.
        FontFileReader reader;
        // Each CR and its LF now come in separate calls, so the reader must remember pending CRs
        // between them.
        for (char c : file)
            reader.feed(std::string_view(&c, 1));
        const font::ReadResult pieces = reader.finish();
        QCOMPARE(pieces.status, Status::Truncated);
        QCOMPARE(pieces.glyphLines, count);
        // The header's own line end may be doubled too.
        QCOMPARE(readWhole<FontFileReader>("PIXELKILN FONT\r\r\n" + glyphLines).glyphLines, count);
    }

    // A glyph's text is its line of the font file, and reads back as the glyph.
    void glyphTextRoundTrip()
    {
        const GlyphTable glyphs = randomFont(7);
        const std::string file = font::encodeFontFile(glyphs);
        // The first code, one in the middle and the last. 48 characters are cut out, leaving the
        // CR LF behind.
        for (int code : {32, 65, 191}) {
            const font::Glyph glyph = font::glyphOf(glyphs, code);
            const std::string text = font::glyphLine(glyph);
            QCOMPARE(text, file.substr(16 + std::size_t(code - 32) * 50, 48));
            QVERIFY(font::parseGlyphLine(text) == glyph);
        }
    }

    void glyphText_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<QString>("dots"); // empty: no glyph
        // 6 + 36 + 6 = 48 characters, with both ends set so that a shift would show.
        const std::string line = "100001" + std::string(36, '0') + "011110";
        const QString dots = QString::fromStdString(line);
        QTest::newRow("a glyph line") << line << dots;
        QTest::newRow("copied with its CR LF") << line + "\r\n" << dots;
        QTest::newRow("blanks and tabs around") << std::string(" \t").append(line + "\n ") << dots;
        QTest::newRow("empty") << std::string() << QString();
        QTest::newRow("only a line end") << std::string("\r\n") << QString();
        QTest::newRow("47 characters") << line.substr(1) << QString();
        QTest::newRow("49 characters") << line + "0" << QString();
        // In a font file a '2' would set the dot; here only '0' and '1' are taken, so that
        // ordinary text is not mistaken for a glyph.
        std::string withTwo = line;
        withTwo[0] = '2';
        QTest::newRow("a 2 among them") << withTwo << QString();
        QTest::newRow("a blank inside") << line.substr(0, 20) + " " + line.substr(21) << QString();
        QTest::newRow("two glyph lines") << line + "\r\n" + line << QString();
        QTest::newRow("a font file") << font::encodeFontFile(GlyphTable()) << QString();
        QTest::newRow("prose") << std::string("Grüße, the glyph of code 65") << QString();
    }

    // The clipboard may hold any text: only a glyph line on its own is a glyph.
    void glyphText()
    {
        QFETCH(std::string, text);
        QFETCH(QString, dots);
        const auto glyph = font::parseGlyphLine(text);
        // An empty dots column stands for text that must give no glyph.
        QCOMPARE(glyph.has_value(), !dots.isEmpty());
        if (glyph)
            QCOMPARE(QString::fromStdString(font::glyphLine(*glyph)), dots);
    }

    // The reader takes its file in pieces of any size, stops asking once it
    // has the 160 lines, and keeps no more of a long line than it needs.
    void readsInPiecesAndStops()
    {
        const std::string file = font::encodeFontFile(randomFont(5));
        FontFileReader reader;
        for (char c : file)
            reader.feed(std::string_view(&c, 1));
        QVERIFY(!reader.needsMore());
        // Once the 160 lines are there, feed returns false, and the extra text must not change the
        // result.
        QVERIFY(!reader.feed("more"));
        const font::ReadResult read = reader.finish();
        QCOMPARE(read.status, Status::Read);
        QVERIFY(read.glyphs == randomFont(5));

        FontFileReader refused;
        // The header has 14 characters, so the 'S' settles it without waiting for a line end.
        QVERIFY(!refused.feed("PIXELKILN FONTS")); // refused at the 15th character
        QCOMPARE(refused.finish().status, Status::NotRecognised);

        FontFileReader longLine;
        longLine.feed(headerLine + "\r\n");
        const std::string megabyte(1 << 20, '0');
        // Each call must still ask for more, because the line has not ended yet.
        for (int i = 0; i < 8; ++i) // one 8 MB line for code 32
            QVERIFY(longLine.feed(megabyte));
        // Ends the long line and adds 159 blank ones without their header, 160 in all. The long
        // line's first 48 zeros make code 32 blank, so the result equals an empty table.
        longLine.feed("\r\n" + fileOf(blankLines(159)).substr(16));
        const font::ReadResult longRead = longLine.finish();
        QCOMPARE(longRead.status, Status::Read);
        QCOMPARE(longRead.glyphs, GlyphTable());
    }
};

// Runs without an application object, as these tests need no event loop. The moc output has to
// follow the class it belongs to.
QTEST_APPLESS_MAIN(TestFontFile)
#include "tst_fontfile.moc"
