/*
 * Checks how BDF font text becomes a table of 6 by 8 dot glyphs for codes 32 to 191, and how such
 * a table becomes BDF text again. Small builders put together a font in memory, a reader takes it
 * whole or in pieces, and the result is compared as pictures of '#' and '.', as a list of clipped
 * codes or as a problem with its line and numbers. The later tests send fonts through command-line
 * tools in a temporary directory and skip where a tool or a font is not installed. The tests share
 * constants but no changing state, so each can run alone and in any order.
 */
#include "font/formats/bdf.h"

#include "tests/support/randomfont.h"
#include "tests/support/readinpieces.h"
#include "tests/support/readwhole.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

#include <set>
#include <string>
#include <vector>

using font::BdfReader;
using font::GlyphTable;
using font::ImportProblem;
using font::ReadResult;
using Kind = ImportProblem::Kind;

// Makes the problem kind a type that a test table can hold, which the "kind" column of
// badInput_data and its QFETCH need.
Q_DECLARE_METATYPE(Kind)

namespace {

// Lines 1 to 7 of the hand-made fonts: 7 rows above the baseline, 1 below.
const std::string prologue = "STARTFONT 2.1\n"
                             "FONTBOUNDINGBOX 6 8 0 -1\n"
                             "STARTPROPERTIES 2\n"
                             "FONT_ASCENT 7\n"
                             "FONT_DESCENT 1\n"
                             "ENDPROPERTIES\n"
                             "CHARS 1\n";

// A glyph of four lines before its rows (STARTCHAR, ENCODING, BBX, BITMAP)
// and its ENDCHAR after them.
std::string glyph(const std::string &encoding, const std::string &box,
                  const std::vector<std::string> &rows)
{
    // Encoding and box are text and go in unchecked, so that badInput can pass "-1 A" or "6 8 0"
    // where numbers belong. A glyph takes 4 lines, its rows and 1 more: the line numbers expected
    // in badInput are counted from this, and a line added here would shift them.
    std::string text =
        "STARTCHAR g" + encoding + "\nENCODING " + encoding + "\nBBX " + box + "\nBITMAP\n";
    // A row is copied as it is: "90\r" makes a line that ends in CR LF, and "" makes an empty line
    // among the rows.
    for (const std::string &row : rows)
        text += row + "\n";
    return text + "ENDCHAR\n";
}

// Several glyphs may be passed joined together. The prologue still says CHARS 1 then, which the
// reader accepts: tolerated_data has a row for a CHARS that miscounts.
std::string fontOf(const std::string &glyphs)
{
    return prologue + glyphs + "ENDFONT\n";
}

// A font with its own lines between STARTFONT and the glyphs.
std::string fontWith(const std::string &metrics, const std::string &glyphs)
{
    return "STARTFONT 2.1\n" + metrics + glyphs + "ENDFONT\n";
}

// What pictureOf gives for a code without a dot, whether its glyph was blank or was never in the
// file.
const QStringList blankPicture(8, QStringLiteral("......"));

// Pictures are compared in place of tables because a failed QCOMPARE can then print the row that
// differs.
QStringList pictureOf(const GlyphTable &glyphs, int code)
{
    QStringList rows;
    for (int row = 0; row < 8; ++row) {
        // The dots of a glyph are numbered row by row from the top left, 6 to a row: row 6, column
        // 5 is dot 6 * 6 + 5 = 41, and the last one is 47.
        QString dots;
        for (int column = 0; column < 6; ++column)
            dots += glyphs.GetDot(code, row * 6 + column) ? u'#' : u'.';
        rows << dots;
    }
    return rows;
}

// The reverse of pictureOf for a single code. The picture needs 8 rows of 6 characters, as it is
// indexed without a check. All other codes stay as a new table has them, so comparing whole tables
// also finds dots written to a wrong code.
GlyphTable tableOf(int code, const QStringList &picture)
{
    GlyphTable glyphs;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 6; ++column)
            glyphs.SetDot(code, row * 6 + column, picture[row][column] == u'#');
    return glyphs;
}

// Keeps the order and any duplicates, so a comparison with the list also proves that the reader's
// codes ascend and come once each.
QList<int> listOf(const std::vector<int> &codes)
{
    return QList<int>(codes.begin(), codes.end());
}

void writeFile(const QString &path, const std::string &bytes)
{
    // The check macros return from this helper only. A failure is recorded against the running
    // test, but the caller goes on with its next line.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
             static_cast<qint64>(bytes.size()));
}

std::string readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

// The outcome of a finished command. An exit code of -1 stands for a program that did not start,
// ran out of time or crashed, so a comparison with 0 covers those cases too.
struct Run
{
    int exitCode = -1;
    QByteArray standardError;
};

Run run(const QString &program, const QStringList &arguments, const QString &outputFile = QString())
{
    // Standard output has to be redirected before the start. It goes straight to the file, which
    // is how the unpacked bytes of gzip -dc reach the disk without passing through this process.
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    Run result;
    // Both conditions are needed: waiting succeeds for a crashed program too, and its exit code
    // would mean nothing. The wait blocks for up to 60 seconds and needs no event loop.
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.standardError = process.readAllStandardError();
    return result;
}

// An X11 font (of xfonts-base, xfonts-terminus) as BDF text, through gzip
// and pcf2bdf; empty where it is not installed.
std::string x11FontAsBdf(const QString &name, const QTemporaryDir &scratch)
{
    // Both files are written into the scratch directory of the caller and go away with it, so the
    // text has to be read before that directory is destroyed.
    const QString packed = QStringLiteral("/usr/share/fonts/X11/misc/%1.pcf.gz").arg(name);
    const QString pcf = scratch.filePath(name + QStringLiteral(".pcf"));
    const QString bdf = scratch.filePath(name + QStringLiteral(".bdf"));
    // gzip is not looked for. Where it is absent, run() gives -1 and the result is empty by the
    // next condition.
    if (!QFile::exists(packed) ||
        QStandardPaths::findExecutable(QStringLiteral("pcf2bdf")).isEmpty())
        return {};
    // The order matters: pcf2bdf reads the file that gzip writes, and the || keeps it from running
    // when unpacking failed.
    if (run(QStringLiteral("gzip"), {QStringLiteral("-dc"), packed}, pcf).exitCode != 0 ||
        run(QStringLiteral("pcf2bdf"), {QStringLiteral("-o"), bdf, pcf}).exitCode != 0)
        return {};
    return readFile(bdf);
}

} // namespace

// A slot with a partner named like it plus _data runs once for each row of that partner's table;
// the others run once. A failed check ends the current row only, and the remaining rows still run.
// Slots are found by name, so a slot and its _data have to be renamed together.
class TestBdf : public QObject
{
    Q_OBJECT

private slots:
    // Where each dot of a bitmap lands in the cell, for the placement rules
    // of short and tall fonts, and which glyphs lost dots to the cell's edges.
    void placement_data()
    {
        // Each row streams its values in the order of these columns, and with exactly their types.
        // The fonts are therefore std::string, made by the builders, and not bare literals.
        QTest::addColumn<std::string>("file");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QList<int>>("clipped");

        // The top bit of a byte is column 0. 80 sets column 0 and 04, which is bit 2, sets column
        // 5; FC sets columns 0 to 5 and 84 the two outer ones. The box is exactly the cell, so
        // nothing is lost.
        QTest::newRow("the cell as exported: row 0 at y = 6, row 7 at y = -1")
            << fontOf(glyph("65", "6 8 0 -1", {"80", "40", "20", "10", "08", "04", "FC", "84"}))
            << 65 << QStringList {"#.....", ".#....", "..#...", "...#..",
                                  "....#.", ".....#", "######", "#....#"}
            << QList<int>();

        // 5 + 1 rows fit into 8, so no split is chosen and y goes to row 4 - y. The box of 4 rows
        // from y = -1 covers y = 2 to -1, which is rows 2 to 5, and its x offset of 1 moves C0
        // from columns 0 and 1 to columns 1 and 2.
        const std::string ascentFive = "FONTBOUNDINGBOX 6 6 0 -1\n"
                                       "STARTPROPERTIES 2\nFONT_ASCENT 5\nFONT_DESCENT 1\n"
                                       "ENDPROPERTIES\n";
        QTest::newRow("a font of 6 rows starts at the top: y = 0 is row 4")
            << fontWith(ascentFive, glyph("66", "2 4 1 -1", {"C0", "80", "40", "80"})) << 66
            << QStringList {"......", "......", ".##...", ".#....",
                            "..#...", ".#....", "......", "......"}
            << QList<int>();

        // 14 + 2 rows are more than the cell's 8, so the reader has to choose a split from the
        // dots of the glyphs.
        const std::string tall = "FONTBOUNDINGBOX 16 16 0 -2\n"
                                 "STARTPROPERTIES 2\nFONT_ASCENT 14\nFONT_DESCENT 2\n"
                                 "ENDPROPERTIES\n";
        // 8 above and 0 below would lose 6 dots (y = -1, -2), 7 and 1 as many
        // (y = 7, -2), 6 and 2 only 4 (y = 7, 6).
        QTest::newRow("a tall font gets the split that loses the fewest dots: 6 above, 2 below")
            << fontWith(tall,
                        glyph("67", "3 10 0 -2",
                              {"E0", "80", "40", "20", "40", "80", "40", "20", "E0", "E0"}))
            << 67 << QStringList {".#....", "..#...", ".#....", "#.....",
                                  ".#....", "..#...", "###...", "###..."}
            << QList<int> {67};

        // Row i of this box lies at y = 13 - i. Seven rows above the baseline and 1 below keep
        // both dots set here, while 8 above would lose the lower one and 6 above the upper one.
        // Clipping goes by dots, not by the size of the box.
        std::vector<std::string> wideRows(16, "0000");
        wideRows[7] = "8000"; // y = 6: row 0, column 0
        wideRows[14] = "0400"; // y = -1: row 7, column 5
        QTest::newRow("a box larger than the cell, its dots inside it, is not clipped")
            << fontWith(tall, glyph("68", "16 16 0 -2", wideRows)) << 68
            << QStringList {"#.....", "......", "......", "......",
                            "......", "......", "......", ".....#"}
            << QList<int>();

        // The box gives both numbers: the descent is its y offset negated, 2, and the ascent is
        // height plus offset, 7 - 2 = 5. These 7 rows fit, so y = 4 is row 0 and y = -2 is row 6.
        QTest::newRow("no FONT_ASCENT: FONTBOUNDINGBOX 5 7 0 -2 gives ascent 5, descent 2")
            << fontWith("FONTBOUNDINGBOX 5 7 0 -2\n",
                        glyph("69", "1 7 0 -2", {"80", "80", "80", "80", "80", "80", "80"}))
            << 69 << QStringList {"#.....", "#.....", "#.....", "#.....",
                                  "#.....", "#.....", "#.....", "......"}
            << QList<int>();

        // Its descent of 2 keeps the split from going lower, where y = -3 would fit.
        QTest::newRow("no FONT_ASCENT: a tall FONTBOUNDINGBOX gives the descent, 2 rows")
            << fontWith("FONTBOUNDINGBOX 16 16 0 -2\n", glyph("70", "1 3 0 -3", {"80", "80", "80"}))
            << 70 << QStringList {"......", "......", "......", "......",
                                  "......", "......", "#.....", "#....."}
            << QList<int> {70};

        // The property wins over the box, whose own ascent would be 8 - 3 = 5 and would put the
        // dot in row 4. Only the value that has no property is taken from the box.
        QTest::newRow("FONT_ASCENT 4 with the descent 3 of FONTBOUNDINGBOX: y = 0 is row 3")
            << fontWith("FONTBOUNDINGBOX 6 8 0 -3\nSTARTPROPERTIES 1\nFONT_ASCENT 4\n"
                        "ENDPROPERTIES\n",
                        glyph("71", "1 1 0 0", {"80"}))
            << 71 << QStringList {"......", "......", "......", "#.....",
                                  "......", "......", "......", "......"}
            << QList<int>();

        // E0 at x = -1 covers columns -1, 0 and 1. The two dots inside are kept and the code is
        // still reported, since one dot is gone.
        QTest::newRow("negative x offset: the dot left of the origin is clipped")
            << fontOf(glyph("72", "3 1 -1 0", {"E0"})) << 72
            << QStringList {"......", "......", "......", "......",
                            "......", "......", "##....", "......"}
            << QList<int> {72};

        // The three rows lie at y = -1, -2 and -3. With 7 rows above the baseline only the first
        // has a place, row 7.
        QTest::newRow("negative y offset: below y = -1 is clipped")
            << fontOf(glyph("73", "1 3 0 -3", {"80", "80", "80"})) << 73
            << QStringList {"......", "......", "......", "......",
                            "......", "......", "......", "#....."}
            << QList<int> {73};

        // The upper row is at y = 7 and has no place; the lower one, at y = 6, is row 0.
        QTest::newRow("above y = 6 is clipped")
            << fontOf(glyph("74", "1 2 0 6", {"80", "80"})) << 74
            << QStringList {"#.....", "......", "......", "......",
                            "......", "......", "......", "......"}
            << QList<int> {74};

        QTest::newRow("wider than the cell") << fontOf(glyph("75", "8 1 0 0", {"FF"})) << 75
                                             << QStringList {"......", "......", "......", "......",
                                                             "......", "......", "######", "......"}
                                             << QList<int> {75};

        // The file holds two glyphs: the picture is that of 76, whose dots end in column 5, and
        // the clipped code is 77, whose second dot is at x = 6.
        QTest::newRow("x offset 4 fits, offset 5 pushes one dot out")
            << fontOf(glyph("76", "2 1 4 0", {"C0"}) + glyph("77", "2 1 5 1", {"C0"})) << 76
            << QStringList {"......", "......", "......", "......",
                            "......", "......", "....##", "......"}
            << QList<int> {77};

        // A4 sets columns 0, 2 and 5. In the second row the 10 is in the second byte and stands
        // for column 8 + 3 = 11, within the width of 12 but outside the cell, so it is the dot
        // that makes 78 clipped.
        QTest::newRow("two bytes a row, MSB of the first byte first")
            << fontOf(glyph("78", "12 2 0 0", {"A400", "0010"})) << 78
            << QStringList {"......", "......", "......", "......",
                            "......", "#.#..#", "......", "......"}
            << QList<int> {78};

        // Only the upper 3 of the 8 set bits are within the width. Were the others read as dots,
        // columns 3 to 5 would fill, and columns 6 and 7 would put the code on the clipped list.
        QTest::newRow("bits past the width are padding, not dots")
            << fontOf(glyph("79", "3 1 0 0", {"FF"})) << 79
            << QStringList {"......", "......", "......", "......",
                            "......", "......", "###...", "......"}
            << QList<int>();
    }

    void placement()
    {
        QFETCH(std::string, file);
        QFETCH(int, code);
        QFETCH(QStringList, picture);
        QFETCH(QList<int>, clipped);
        // The problem is checked before anything else, because a refused font has an empty table
        // and an empty clipped list, and the comparisons below would then report the wrong cause.
        const ReadResult read = readWhole<BdfReader>(file);
        QVERIFY(read.ok());
        QCOMPARE(pictureOf(read.glyphs, code), picture);
        QCOMPARE(listOf(read.clippedCodes), clipped);
    }

    // What a reader has to take in its stride; every file holds one glyph of
    // code 65 that matters and nothing is clipped.
    void tolerated_data()
    {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<QStringList>("picture");

        // Three rows from y = 2 down to y = 0, which with 7 rows above the baseline are rows 4 to
        // 6. Most rows below wrap this one glyph in different text and expect the same picture.
        const std::string a = glyph("65", "4 3 0 0", {"60", "90", "F0"});
        const QStringList pictureA {"......", "......", "......", "......",
                                    ".##...", "#..#..", "####..", "......"};
        QTest::newRow("plain") << fontOf(a) << pictureA;

        std::string crlf;
        for (const char c : fontOf(a))
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        QTest::newRow("CR LF line ends") << crlf << pictureA;
        std::string cr = fontOf(a);
        std::ranges::replace(cr, '\n', '\r');
        QTest::newRow("CR line ends") << cr << pictureA;
        // An empty line between bitmap rows is refused (see badInput), so this passes only if CR
        // CR LF counts as one line end and not as a line end and a blank line.
        std::string crcrlf;
        for (const char c : fontOf(a))
            crcrlf += c == '\n' ? std::string("\r\r\n") : std::string(1, c);
        QTest::newRow("CR CR LF line ends") << crcrlf << pictureA;

        // The 13 characters replaced are "STARTFONT 2.1". With its LF the line has 14, which is
        // why other rows cut it off with substr(14).
        std::string version22 = fontOf(a);
        version22.replace(0, 13, "STARTFONT 2.2");
        QTest::newRow("version 2.2") << version22 << pictureA;
        QTest::newRow("no line end after ENDFONT")
            << fontOf(a).substr(0, fontOf(a).size() - 1) << pictureA;
        // The text after ENDFONT has a BBX that would be refused as a bad line, and it is for the
        // same code 65, so reading on would show as a problem.
        QTest::newRow("what follows ENDFONT is not read") << fontOf(a) +
                "STARTCHAR x\nENCODING 65\nBBX zz\n" << pictureA;

        // A comment may be longer than the lines kept, since its text is not needed; a bitmap row
        // of that kind is refused (see badInput). The first comment stands after STARTFONT,
        // because the first line has to be that one.
        const std::string longComment = "COMMENT " + std::string(5000, 'c') + "\n";
        QTest::newRow("a COMMENT far longer than the lines kept")
            << "STARTFONT 2.1\n" + longComment + prologue.substr(14) + longComment + a + "ENDFONT\n"
            << pictureA;

        QTest::newRow("unknown keywords and properties, SWIDTH, DWIDTH, blank lines")
            << std::string(
                   "STARTFONT 2.1\nCONTENTVERSION 3\nFONT -x-y-medium-r-normal--8-80-75-75-c-60-"
                   "iso8859-1\nSIZE 8 75 75\n\nFONTBOUNDINGBOX 6 8 0 -1\nMETRICSSET 0\n"
                   "STARTPROPERTIES 4\nCOPYRIGHT \"FONT_ASCENT 1\"\nFONT_ASCENT 7\n"
                   "_XFREE86_GLYPH_RANGES \"32-191\"\nFONT_DESCENT 1\nENDPROPERTIES\n\nCHARS 1\n\n"
                   "STARTCHAR A\nENCODING 65\nSWIDTH 720 0\nDWIDTH 6 0\nATTRIBUTES 0000\n"
                   "VVECTOR 3 7\nBBX 4 3 0 0\nBITMAP\n60\n90\nF0\nENDCHAR\n\nENDFONT\n")
            << pictureA;

        QTest::newRow("blanks and tabs around words and rows")
            << fontOf("STARTCHAR A\n  ENCODING\t65 \nBBX 4  3 0\t0\nBITMAP\n 60\n90\t\nF0  \n"
                      "ENDCHAR\n")
            << pictureA;
        QTest::newRow("lower-case digits, more digits than the width needs")
            << fontOf(glyph("65", "4 3 0 0", {"6000", "9a", "f0"})) << pictureA;
        // The last 8 characters of the prologue are its line "CHARS 1" with the LF. The wrong
        // count comes after the only glyph here, so neither its place nor its number matters.
        QTest::newRow("no CHARS, and a CHARS that miscounts")
            << prologue.substr(0, prologue.size() - 8) + a + "CHARS 40\nENDFONT\n"
            << pictureA;

        // 31 and 192 are the codes just outside the range, and "-1 65" is skipped although it
        // names 65. The blank glyph for 65 is there because a font without any code from 32 to 191
        // is refused. Dots from a skipped glyph would show in the comparison of whole tables.
        const std::string full = glyph("65", "6 8 0 -1", std::vector<std::string>(8, "FC"));
        QTest::newRow("other encodings are skipped")
            << fontOf(glyph("65", "0 0 0 0", {}) +
                      glyph("321", "6 8 0 -1", std::vector<std::string>(8, "FC")) +
                      glyph("-1", "6 8 0 -1", std::vector<std::string>(8, "FC")) +
                      glyph("31", "6 8 0 -1", std::vector<std::string>(8, "FC")) +
                      glyph("192", "6 8 0 -1", std::vector<std::string>(8, "FC")) +
                      "STARTCHAR x\nENCODING -1 65\nBBX 6 8 0 -1\nBITMAP\n" +
                      std::string("FC\nFC\nFC\nFC\nFC\nFC\nFC\nFC\nENDCHAR\n"))
            << blankPicture;
        // The earlier glyph fills the cell and the later one has 3 rows, so the picture is right
        // only if the old dots are cleared and not merged with the new ones.
        QTest::newRow("a later glyph of a code replaces the earlier one")
            << fontOf(full + a) << pictureA;
        // The same for a glyph without rows: it replaces the full cell by a blank one and is not
        // passed over as empty.
        QTest::newRow("a glyph of no dots: BBX 0 0 0 0")
            << fontOf(full + glyph("65", "0 0 0 0", {})) << blankPicture;

        // The 2 digits and BdfMaxLine - 2 zeros make a line of exactly BdfMaxLine characters, the
        // longest that is accepted. One digit more is TooLarge in badInput.
        const std::string longRow = "60" + std::string(font::BdfMaxLine - 2, '0');
        QTest::newRow("bitmap rows as long as a line is kept")
            << fontOf(glyph("65", "4 3 0 0", {longRow, "90" + longRow.substr(2), "F0"}))
            << pictureA;
        // With its CR the first row has BdfMaxLine + 1 characters before the LF and is still
        // accepted: the CR belongs to the line end and does not count towards the length.
        QTest::newRow("bitmap rows as long as a line is kept, and CR LF")
            << fontOf(glyph("65", "4 3 0 0", {longRow + "\r", "90\r", "F0"})) << pictureA;
    }

    void tolerated()
    {
        QFETCH(std::string, file);
        QFETCH(QStringList, picture);
        const ReadResult read = readWhole<BdfReader>(file);
        QVERIFY2(read.ok(), read.problem.word.c_str());
        // Every code the file lacks is blank.
        QCOMPARE(pictureOf(read.glyphs, 65), picture);
        // The picture above gives a readable failure for code 65; this comparison then covers the
        // remaining codes, which have to be blank.
        QVERIFY(read.glyphs == tableOf(65, picture));
        QCOMPARE(listOf(read.clippedCodes), QList<int>());
    }

    void clippedCodes_data()
    {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<QList<int>>("clipped");
        const std::string out = glyph("0", "7 1 0 0", {"02"}); // a dot at x = 6
        // Changes the ENCODING line only. All these glyphs keep the name g0 on their STARTCHAR
        // line, so the code has to come from ENCODING and not from the name.
        auto clippedAs = [&out](const std::string &code) {
            std::string text = out;
            text.replace(text.find("ENCODING 0"), 10, "ENCODING " + code);
            return text;
        };
        const std::string inside = glyph("40", "1 1 0 0", {"80"});
        QTest::newRow("none") << fontOf(inside) << QList<int>();
        // The file has the codes in the order 70, 33, 40, 191, 70, so the list has to be sorted
        // and 70 has to appear once.
        QTest::newRow("in ascending order, each once")
            << fontOf(clippedAs("70") + clippedAs("33") + inside + clippedAs("191") +
                      clippedAs("70"))
            << QList<int> {33, 70, 191};
        // Of these only 32 is in the range; 31, 192 and -1 lose the same dot but have no place in
        // the table, so they are not reported.
        QTest::newRow("only of codes that are read")
            << fontOf(clippedAs("31") + clippedAs("192") + clippedAs("-1") + clippedAs("32"))
            << QList<int> {32};
        // The first glyph of 40 loses its dot, then a second one that fits takes its place, and 40
        // has to leave the list. Clipping is a matter of the glyph that ends up in the table.
        QTest::newRow("not where a later glyph of the code fits")
            << fontOf(clippedAs("40") + inside + clippedAs("41")) << QList<int> {41};
    }

    void clippedCodes()
    {
        QFETCH(std::string, file);
        QFETCH(QList<int>, clipped);
        const ReadResult read = readWhole<BdfReader>(file);
        QVERIFY(read.ok());
        QCOMPARE(listOf(read.clippedCodes), clipped);
    }

    // The split a tall font gets, and the dots of its printable glyphs it
    // costs; a font that fits is placed as it stands.
    void split_data()
    {
        QTest::addColumn<std::string>("file");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<int>("ascent");
        QTest::addColumn<long long>("lost");
        QTest::addColumn<QList<int>>("clipped");

        const std::string full = glyph("65", "6 8 0 -1", std::vector<std::string>(8, "FC"));
        QTest::newRow("8 rows fit") << fontOf(full) << false << 7 << 0LL << QList<int>();
        // Digits 8 rows high on the baseline, and a g of 2 rows below it.
        const std::string twelve = "FONTBOUNDINGBOX 6 12 0 -2\nSTARTPROPERTIES 2\n"
                                   "FONT_ASCENT 10\nFONT_DESCENT 2\nENDPROPERTIES\n";
        // The digit covers y = 7 to 0 and the g below it y = 4 to -2, one dot a row, so a row cut
        // off costs one dot and the sums can be counted by hand.
        const std::string digit = glyph("53", "1 8 0 0", std::vector<std::string>(8, "80"));
        const std::string g = glyph("103", "1 7 0 -2", std::vector<std::string>(7, "80"));
        // A tie of all three splits: 8 and 0 cost the g 2 dots, 7 and 1 cost each glyph 1, and 6
        // and 2 cost the digit 2. The largest ascent wins, so only the g is clipped.
        QTest::newRow("12 rows, digits of 8: 8 above, the g loses its 2 rows below")
            << fontWith(twelve, digit + g) << true << 8 << 2LL << QList<int> {103};
        // Three glyphs with descenders turn the choice: 8 and 0 lose 3 * 2 = 6 dots, 7 and 1 lose
        // 1 + 3 = 4, and 6 and 2 lose only the top 2 of the digit.
        QTest::newRow("12 rows, three g: 6 above and 2 below, the digit loses 2 rows")
            << fontWith(twelve,
                        digit + g + glyph("106", "1 7 0 -2", std::vector<std::string>(7, "80")) +
                            glyph("112", "1 7 0 -2", std::vector<std::string>(7, "80")))
            << true << 6 << 2LL << QList<int> {53};
        // The first g would lose 2 dots under 8 and 0, but a single dot at y = 0 replaces it. A
        // loss of 0 proves that the split is chosen after the glyphs are read, from those that
        // remain.
        QTest::newRow("only the last glyph of a code counts")
            << fontWith(twelve, g + digit + glyph("103", "1 1 0 0", {"80"})) << true << 8 << 0LL
            << QList<int>();
        // Code 160 loses its 2 rows below the baseline and is listed, yet the loss stays 0: the
        // sum covers the printable ASCII glyphs that decide the split, the list covers the codes
        // of the table.
        QTest::newRow("glyphs past code 126 do not count, but are clipped")
            << fontWith(twelve, digit + glyph("160", "1 7 0 -2", std::vector<std::string>(7, "80")))
            << true << 8 << 0LL << QList<int> {160};
    }

    void split()
    {
        QFETCH(std::string, file);
        QFETCH(QList<int>, clipped);
        const ReadResult read = readWhole<BdfReader>(file);
        QVERIFY(read.ok());
        // QTEST compares with the column of that name in the current row, so these three columns
        // need no QFETCH.
        QTEST(read.split.chosen, "chosen");
        QTEST(read.split.ascent, "ascent");
        QTEST(read.split.lostDots, "lost");
        QCOMPARE(listOf(read.clippedCodes), clipped);
    }

    // A file without ENDFONT is read up to its last whole glyph and says so;
    // one cut off inside a glyph is refused (see badInput).
    void withoutEndFont_data()
    {
        QTest::addColumn<std::string>("file");

        const std::string a = glyph("65", "4 3 0 0", {"60", "90", "F0"});
        QTest::newRow("the file ends after the last glyph") << prologue + a;
        // The last line has no line end, so it is complete only once the reader is told that the
        // file is over.
        QTest::newRow("the file ends after ENDCHAR without its line end")
            << prologue + a.substr(0, a.size() - 1);
        // A keyword has to match as a whole word. ENDFONTS is passed over like other unknown
        // keywords, and the end is still missing.
        QTest::newRow("ENDFONTS is no ENDFONT") << prologue + a + "ENDFONTS\n";
        QTest::newRow("a comment and blank lines after the last glyph")
            << prologue + a + "COMMENT the end\n\n";
    }

    void withoutEndFont()
    {
        QFETCH(std::string, file);
        const ReadResult read = readWhole<BdfReader>(file);
        QVERIFY(read.ok());
        QVERIFY(read.endFontMissing);
        QCOMPARE(pictureOf(read.glyphs, 65),
                 (QStringList {"......", "......", "......", "......", ".##...", "#..#..", "####..",
                               "......"}));
        // The counterpart: the same glyph with its ENDFONT must not set the flag, or the check
        // above would prove nothing.
        QVERIFY(!readWhole<BdfReader>(fontOf(glyph("65", "4 3 0 0", {"60", "90", "F0"})))
                     .endFontMissing);
    }

    // Each problem at its line, with its numbers; nothing of the font is
    // handed out. Lines 1 to 7 are the prologue, so a glyph's STARTCHAR is
    // line 8, its BITMAP line 11 and its first row line 12.
    void badInput_data()
    {
        // The numbers carry LL and the words are wrapped in std::string because a value has to
        // have exactly the type of its column. Where a problem has no numbers, value and limit are
        // 0.
        QTest::addColumn<std::string>("file");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<long long>("line");
        QTest::addColumn<long long>("value");
        QTest::addColumn<long long>("limit");
        QTest::addColumn<std::string>("word");

        const std::vector<std::string> eight(8, "FC");
        const std::string a = glyph("65", "6 8 0 -1", eight);
        auto rows = [](int count) { return std::vector<std::string>(count, "FC"); };

        QTest::newRow("7 rows for a height of 8")
            << fontOf(glyph("65", "6 8 0 -1", rows(7))) << Kind::RowCount << 19LL << 7LL << 8LL
            << std::string("BITMAP");
        QTest::newRow("9 rows for a height of 8")
            << fontOf(glyph("65", "6 8 0 -1", rows(9))) << Kind::RowCount << 21LL << 9LL << 8LL
            << std::string("BITMAP");
        QTest::newRow("no rows for a height of 2")
            << fontOf(glyph("65", "6 2 0 0", {})) << Kind::RowCount << 12LL << 0LL << 2LL
            << std::string("BITMAP");
        QTest::newRow("a row for a height of 0")
            << fontOf(glyph("65", "0 0 0 0", {"00"})) << Kind::RowCount << 13LL << 1LL << 0LL
            << std::string("BITMAP");
        QTest::newRow("a row count is checked in a skipped glyph too")
            << fontOf(glyph("300", "6 8 0 -1", rows(3))) << Kind::RowCount << 15LL << 3LL << 8LL
            << std::string("BITMAP");

        QTest::newRow("a digit past F")
            << fontOf(glyph("65", "6 3 0 0", {"FC", "FC", "0G"})) << Kind::NotHex << 14LL << 0LL
            << 0LL << std::string("BITMAP");
        QTest::newRow("a blank inside a row")
            << fontOf(glyph("65", "6 1 0 0", {"F C"})) << Kind::NotHex << 12LL << 0LL << 0LL
            << std::string("BITMAP");
        // A width of 12 needs more than the 8 bits of two digits. Missing digits are not filled up
        // with zeros, while extra ones are ignored (see tolerated).
        QTest::newRow("fewer digits than the width needs")
            << fontOf(glyph("65", "12 1 0 0", {"FF"})) << Kind::NotHex << 12LL << 0LL << 0LL
            << std::string("BITMAP");
        // Blank lines are passed over elsewhere, but among the rows an empty line counts as a row
        // without digits.
        QTest::newRow("an empty row") << fontOf(glyph("65", "6 2 0 0", {"FC", ""})) << Kind::NotHex
                                      << 13LL << 0LL << 0LL << std::string("BITMAP");
        // Between BITMAP and ENDCHAR a keyword such as BBX is read as a row and fails as hex.
        // STARTCHAR and ENDFONT are told apart there and give MissingEndChar, as the rows below
        // show.
        QTest::newRow("a keyword among the rows")
            << fontOf(glyph("65", "6 2 0 0", {"FC", "BBX 6 2 0 0", "FC"})) << Kind::NotHex << 13LL
            << 0LL << 0LL << std::string("BITMAP");
        QTest::newRow("the rows of a skipped glyph are checked too")
            << fontOf(glyph("-1", "6 1 0 0", {"XY"})) << Kind::NotHex << 12LL << 0LL << 0LL
            << std::string("BITMAP");
        QTest::newRow("a row longer than a line is kept")
            << fontOf(glyph("65", "6 1 0 0", {std::string(font::BdfMaxLine + 1, '0')}))
            << Kind::TooLarge << 12LL << static_cast<long long>(font::BdfMaxLine + 1)
            << static_cast<long long>(font::BdfMaxLine) << std::string("BITMAP");

        std::string noEndChar = a;
        noEndChar.erase(noEndChar.find("ENDCHAR"));
        QTest::newRow("STARTCHAR after the rows") << fontOf(noEndChar + a) << Kind::MissingEndChar
                                                  << 20LL << 0LL << 0LL << std::string("ENDCHAR");
        QTest::newRow("ENDFONT after the rows") << fontOf(noEndChar) << Kind::MissingEndChar << 20LL
                                                << 0LL << 0LL << std::string("ENDCHAR");
        QTest::newRow("STARTCHAR before BITMAP")
            << fontOf("STARTCHAR A\nENCODING 65\n" + a) << Kind::MissingEndChar << 10LL << 0LL
            << 0LL << std::string("ENDCHAR");
        // No line follows here, so the problem is put at the last line read, 19. The next row
        // expects the same number where that line has no line end.
        QTest::newRow("the file ends after the rows")
            << prologue + noEndChar << Kind::MissingEndChar << 19LL << 0LL << 0LL
            << std::string("ENDCHAR");
        QTest::newRow("the file ends after a row without its line end")
            << prologue + noEndChar.substr(0, noEndChar.size() - 1) << Kind::MissingEndChar << 19LL
            << 0LL << 0LL << std::string("ENDCHAR");

        // No line was read, so the line is 0. An empty file is reported as lacking its end, not as
        // lacking STARTFONT.
        QTest::newRow("empty file")
            << std::string() << Kind::MissingEndFont << 0LL << 0LL << 0LL << std::string("ENDFONT");
        QTest::newRow("the file ends before its first glyph")
            << prologue << Kind::MissingEndFont << 7LL << 0LL << 0LL << std::string("ENDFONT");
        // Two things are wrong with this file, and the lack of a usable glyph is the one reported.
        // It belongs to no single line, so the line is 0.
        QTest::newRow("the file ends without ENDFONT after glyphs of other codes")
            << prologue + glyph("321", "6 8 0 -1", eight) << Kind::NoGlyphs << 0LL << 0LL << 0LL
            << std::string("ENCODING");
        QTest::newRow("the file ends among the properties")
            << std::string("STARTFONT 2.1\nSTARTPROPERTIES 1\nFONT_ASCENT 7\n")
            << Kind::MissingEndFont << 3LL << 0LL << 0LL << std::string("ENDFONT");

        // The limit of 512 holds for width and height and for the size of both offsets. The value
        // is the number that broke it, with its sign: an offset of -600 is reported as -600
        // against 512.
        QTest::newRow("BBX 10000 10000")
            << fontOf(glyph("65", "10000 10000 0 0", {})) << Kind::TooLarge << 10LL << 10000LL
            << 512LL << std::string("BBX");
        QTest::newRow("BBX 6 513 0 0") << fontOf(glyph("65", "6 513 0 0", {})) << Kind::TooLarge
                                       << 10LL << 513LL << 512LL << std::string("BBX");
        QTest::newRow("BBX offset -600")
            << fontOf(glyph("65", "6 8 0 -600", eight)) << Kind::TooLarge << 10LL << -600LL << 512LL
            << std::string("BBX");
        QTest::newRow("BBX x offset 513")
            << fontOf(glyph("65", "6 8 513 0", eight)) << Kind::TooLarge << 10LL << 513LL << 512LL
            << std::string("BBX");
        std::string manyChars = fontOf(a);
        manyChars.replace(manyChars.find("CHARS 1"), 7, "CHARS 1000000000");
        QTest::newRow("CHARS 1000000000") << manyChars << Kind::TooLarge << 7LL << 1000000000LL
                                          << (1LL << 21) << std::string("CHARS");
        // A count too long for a long long is reported as the largest one and stays TooLarge. In
        // BBX and ENCODING such a number makes a BadLine instead, as rows further down expect.
        std::string pastCounting = fontOf(a);
        pastCounting.replace(pastCounting.find("CHARS 1"), 7, "CHARS 99999999999999999999999");
        QTest::newRow("CHARS past what a number holds")
            << pastCounting << Kind::TooLarge << 7LL << std::numeric_limits<long long>::max()
            << (1LL << 21) << std::string("CHARS");
        QTest::newRow("FONTBOUNDINGBOX 100000 8 0 0")
            << fontWith("FONTBOUNDINGBOX 100000 8 0 0\n", a) << Kind::TooLarge << 2LL << 100000LL
            << 512LL << std::string("FONTBOUNDINGBOX");
        QTest::newRow("FONT_ASCENT 100000")
            << fontWith("STARTPROPERTIES 1\nFONT_ASCENT 100000\nENDPROPERTIES\n", a)
            << Kind::TooLarge << 3LL << 100000LL << 512LL << std::string("FONT_ASCENT");

        QTest::newRow("BBX with three numbers")
            << fontOf(glyph("65", "6 8 0", eight)) << Kind::BadLine << 10LL << 0LL << 0LL
            << std::string("BBX");
        QTest::newRow("BBX with a word")
            << fontOf(glyph("65", "6 8 0 down", eight)) << Kind::BadLine << 10LL << 0LL << 0LL
            << std::string("BBX");
        // A negative size is a malformed line and not one past the limit; negative numbers are
        // allowed for the two offsets only.
        QTest::newRow("BBX with a negative width")
            << fontOf(glyph("65", "-6 8 0 -1", eight)) << Kind::BadLine << 10LL << 0LL << 0LL
            << std::string("BBX");
        QTest::newRow("BBX with a number that overflows")
            << fontOf(glyph("65", "6 99999999999999999999 0 -1", eight)) << Kind::BadLine << 10LL
            << 0LL << 0LL << std::string("BBX");
        QTest::newRow("ENCODING alone") << fontOf(glyph("", "6 8 0 -1", eight)) << Kind::BadLine
                                        << 9LL << 0LL << 0LL << std::string("ENCODING");
        QTest::newRow("ENCODING that overflows")
            << fontOf(glyph("99999999999999999999", "6 8 0 -1", eight)) << Kind::BadLine << 9LL
            << 0LL << 0LL << std::string("ENCODING");
        // A number may follow -1, as in the "-1 65" of tolerated, but a word there makes the line
        // bad even though the glyph would be skipped.
        QTest::newRow("ENCODING -1 and no number")
            << fontOf(glyph("-1 A", "6 8 0 -1", eight)) << Kind::BadLine << 9LL << 0LL << 0LL
            << std::string("ENCODING");
        QTest::newRow("ENCODING +65") << fontOf(glyph("+65", "6 8 0 -1", eight)) << Kind::BadLine
                                      << 9LL << 0LL << 0LL << std::string("ENCODING");
        std::string charsAlone = fontOf(a);
        charsAlone.replace(charsAlone.find("CHARS 1"), 7, "CHARS");
        QTest::newRow("CHARS alone")
            << charsAlone << Kind::BadLine << 7LL << 0LL << 0LL << std::string("CHARS");
        std::string charsNegative = fontOf(a);
        charsNegative.replace(charsNegative.find("CHARS 1"), 7, "CHARS -1");
        QTest::newRow("CHARS -1") << charsNegative << Kind::BadLine << 7LL << 0LL << 0LL
                                  << std::string("CHARS");
        QTest::newRow("STARTFONT without a version")
            << "STARTFONT\n" + fontOf(a).substr(14) << Kind::BadLine << 1LL << 0LL << 0LL
            << std::string("STARTFONT");
        QTest::newRow("the first line is no STARTFONT")
            << "FONT x\n" + fontOf(a) << Kind::BadLine << 1LL << 0LL << 0LL
            << std::string("STARTFONT");
        QTest::newRow("neither FONT_ASCENT nor FONTBOUNDINGBOX")
            << fontWith("STARTPROPERTIES 1\nFONT_DESCENT 1\nENDPROPERTIES\n", a) << Kind::BadLine
            << 5LL << 0LL << 0LL << std::string("FONTBOUNDINGBOX");
        QTest::newRow("FONT_ASCENT that is no number")
            << fontWith("STARTPROPERTIES 1\nFONT_ASCENT seven\nENDPROPERTIES\n", a) << Kind::BadLine
            << 3LL << 0LL << 0LL << std::string("FONT_ASCENT");
        QTest::newRow("STARTPROPERTIES without a count")
            << fontWith("STARTPROPERTIES\nENDPROPERTIES\n", a) << Kind::BadLine << 2LL << 0LL << 0LL
            << std::string("STARTPROPERTIES");
        QTest::newRow("no ENDPROPERTIES before CHARS")
            << fontWith("FONTBOUNDINGBOX 6 8 0 -1\nSTARTPROPERTIES 1\nFONT_ASCENT 7\nCHARS 1\n", a)
            << Kind::BadLine << 5LL << 0LL << 0LL << std::string("ENDPROPERTIES");
        QTest::newRow("BITMAP without BBX")
            << fontOf("STARTCHAR A\nENCODING 65\nBITMAP\nENDCHAR\n") << Kind::BadLine << 10LL << 0LL
            << 0LL << std::string("BBX");
        QTest::newRow("BITMAP without ENCODING")
            << fontOf("STARTCHAR A\nBBX 0 0 0 0\nBITMAP\nENDCHAR\n") << Kind::BadLine << 10LL << 0LL
            << 0LL << std::string("ENCODING");
        QTest::newRow("ENDCHAR without BITMAP")
            << fontOf("STARTCHAR A\nENCODING 65\nBBX 0 0 0 0\nENDCHAR\n") << Kind::BadLine << 11LL
            << 0LL << 0LL << std::string("BITMAP");
        QTest::newRow("a glyph without its STARTCHAR")
            << fontOf(a.substr(a.find('\n') + 1)) << Kind::BadLine << 8LL << 0LL << 0LL
            << std::string("ENCODING");
        QTest::newRow("ENDCHAR outside a glyph") << fontOf(a + "ENDCHAR\n") << Kind::BadLine << 21LL
                                                 << 0LL << 0LL << std::string("ENDCHAR");
    }

    void badInput()
    {
        QFETCH(std::string, file);
        QFETCH(Kind, kind);
        QFETCH(long long, line);
        QFETCH(long long, value);
        QFETCH(long long, limit);
        QFETCH(std::string, word);
        // Each file is read whole and then byte by byte, since lines and their numbers must not
        // depend on where a piece ends. The 1 added to the size keeps the piece from being 0 bytes
        // long for the empty file.
        for (const std::size_t pieceSize : {file.size() + 1, std::size_t(1)}) {
            BdfReader reader;
            const ReadResult read = readInPieces(reader, file, pieceSize);
            QVERIFY(!read.ok());
            QCOMPARE(read.problem.kind, kind);
            QCOMPARE(read.problem.line, line);
            QCOMPARE(read.problem.value, value);
            QCOMPARE(read.problem.limit, limit);
            QCOMPARE(read.problem.word, word);
            // Glyphs read before the problem must not get out: several of these files have a whole
            // glyph ahead of the bad line.
            QVERIFY(read.glyphs == GlyphTable());
            QVERIFY(read.clippedCodes.empty());
        }
    }

    // The reader asks for no more after ENDFONT or a problem, and a line of
    // megabytes costs it nothing.
    void stopsAndKeepsLittle()
    {
        // The same seed gives the same font, so the check below can make it again to compare.
        const std::string file = font::encodeBdf(randomFont(9), "stops");
        BdfReader reader;
        // Without its LF the last line could still grow into another word, such as ENDFONTS, so
        // the reader has to ask for more.
        QVERIFY(reader.feed(file.substr(0, file.size() - 1))); // "ENDFONT" without its LF
        QVERIFY(reader.needsMore());
        // The LF completes ENDFONT. The rest of this piece is dropped, and feeding more afterwards
        // is allowed but has no effect.
        QVERIFY(!reader.feed("\nSTARTCHAR"));
        QVERIFY(!reader.needsMore());
        QVERIFY(!reader.feed("more"));
        const ReadResult read = reader.finish();
        QVERIFY(read.ok());
        QVERIFY(read.glyphs == randomFont(9));

        BdfReader refused;
        QVERIFY(!refused.feed("STARTFONT 2.1\nCHARS x\nFONTBOUNDINGBOX 6 8 0 -1\n"));
        QVERIFY(!refused.needsMore());
        QCOMPARE(refused.finish().problem.line, 2LL);

        // One comment of 8 times 1048576 bytes, in pieces without a line end. The reader has to
        // stay willing through all of it and then go on with the font, whose own first line is cut
        // off because it was fed already.
        BdfReader longLine;
        longLine.feed("STARTFONT 2.1\nCOMMENT ");
        const std::string megabyte(1 << 20, 'c');
        for (int i = 0; i < 8; ++i)
            QVERIFY(longLine.feed(megabyte));
        longLine.feed("\n");
        longLine.feed(file.substr(14));
        QVERIFY(longLine.finish().ok());
    }

    // Every glyph a file may hold is read, and one more is refused; no table
    // grows with them.
    // A font without one glyph of codes 32 to 191 would load as a blank
    // font in place of the user's: it is refused.
    void noGlyphOfTheFontsCodes()
    {
        // The file is complete and its glyphs are well formed, but neither 321 nor -1 has a place
        // in the table.
        const ReadResult read = readWhole<BdfReader>(
            fontOf(glyph("321", "6 8 0 -1", std::vector<std::string>(8, "FC")) +
                   glyph("-1", "6 8 0 -1", std::vector<std::string>(8, "FC"))));
        QVERIFY(!read.ok());
        QCOMPARE(read.problem.kind, Kind::NoGlyphs);
    }

    void glyphCountLimit()
    {
        // 1024 glyphs of 5 lines each, without dots. Feeding by blocks keeps the number of calls
        // small on the way to the limit.
        std::string block;
        for (int i = 0; i < 1024; ++i)
            block += "STARTCHAR x\nENCODING -1\nBBX 0 0 0 0\nBITMAP\nENDCHAR\n";
        BdfReader reader;
        reader.feed(prologue);
        // One glyph of the font's codes among them, so that it is a font.
        std::string first = block;
        // Changes only the first glyph of the block; without it the font would be refused for
        // having no code in the range, and the limit would not be tested.
        first.replace(first.find("ENCODING -1"), 11, "ENCODING 65");
        QVERIFY(reader.feed(first));
        // Starts at 1024 for the block just fed. The exact numbers checked below need BdfMaxGlyphs
        // to be a multiple of 1024, so that the loop ends right at the limit.
        for (long long glyphs = 1024; glyphs < font::BdfMaxGlyphs; glyphs += 1024)
            QVERIFY(reader.feed(block));
        // A copy taken at the limit lets one reader end the font and the other go past it, without
        // feeding all the glyphs twice.
        BdfReader oneMore = reader;
        reader.feed("ENDFONT\n");
        QVERIFY(reader.finish().ok());
        oneMore.feed("STARTCHAR x\n");
        const ReadResult refused = oneMore.finish();
        QVERIFY(!refused.ok());
        QCOMPARE(refused.problem.kind, Kind::TooLarge);
        // 7 lines of prologue, 5 for each glyph, and the STARTCHAR that is one too many: it is
        // refused on that line, before the rest of its glyph.
        QCOMPARE(refused.problem.line, 7 + 5 * font::BdfMaxGlyphs + 1);
        QCOMPARE(refused.problem.value, font::BdfMaxGlyphs + 1);
        QCOMPARE(refused.problem.limit, font::BdfMaxGlyphs);
    }

    void exportedText()
    {
        GlyphTable glyphs;
        // Steps of 7 go one row down and one column right, from dot 0 to dot 35. 36 to 41 fill row
        // 6, and 42 and 47 are the ends of row 7. It is the picture of the first row of
        // placement_data.
        for (const int pixel : {0, 7, 14, 21, 28, 35, 36, 37, 38, 39, 40, 41, 42, 47})
            glyphs.SetDot(65, pixel, 1);
        const std::string file = font::encodeBdf(glyphs, "lcd-font");
        // Written out in full so that a change in the exported text is noticed. 17 is the number
        // of property lines up to ENDPROPERTIES, 160 the number of codes from 32 to 191, and C0020
        // is code 32 in hex.
        const std::string header = "STARTFONT 2.1\n"
                                   "FONT -pixelkiln-lcd font-medium-r-normal--8-80-75-75-c-60-"
                                   "iso8859-1\n"
                                   "SIZE 8 75 75\n"
                                   "FONTBOUNDINGBOX 6 8 0 -1\n"
                                   "STARTPROPERTIES 17\n"
                                   "FOUNDRY \"pixelkiln\"\n"
                                   "FAMILY_NAME \"lcd font\"\n"
                                   "WEIGHT_NAME \"Medium\"\n"
                                   "SLANT \"R\"\n"
                                   "SETWIDTH_NAME \"Normal\"\n"
                                   "ADD_STYLE_NAME \"\"\n"
                                   "PIXEL_SIZE 8\n"
                                   "POINT_SIZE 80\n"
                                   "RESOLUTION_X 75\n"
                                   "RESOLUTION_Y 75\n"
                                   "SPACING \"C\"\n"
                                   "AVERAGE_WIDTH 60\n"
                                   "CHARSET_REGISTRY \"ISO8859\"\n"
                                   "CHARSET_ENCODING \"1\"\n"
                                   "DEFAULT_CHAR 32\n"
                                   "FONT_ASCENT 7\n"
                                   "FONT_DESCENT 1\n"
                                   "ENDPROPERTIES\n"
                                   "CHARS 160\n"
                                   "STARTCHAR C0020\n";
        QCOMPARE(file.substr(0, header.size()), header);
        // 6 points of advance at 8 points and 75 dpi: 6 * 1000 * 72 / (8 * 75).
        const std::string glyphA = "STARTCHAR C0041\nENCODING 65\nSWIDTH 720 0\nDWIDTH 6 0\n"
                                   "BBX 6 8 0 -1\nBITMAP\n"
                                   "80\n40\n20\n10\n08\n04\nFC\n84\nENDCHAR\n";
        QVERIFY(file.find(glyphA) != std::string::npos);
        QVERIFY(file.ends_with("STARTCHAR C00BF\nENCODING 191\nSWIDTH 720 0\nDWIDTH 6 0\n"
                               "BBX 6 8 0 -1\nBITMAP\n00\n00\n00\n00\n00\n00\n00\n00\n"
                               "ENDCHAR\nENDFONT\n"));
        QCOMPARE(file.find('\r'), std::string::npos);

        std::set<std::string> names;
        std::vector<int> encodings;
        // The LF in front ties the match to the start of a line. The text searched for is 11
        // characters long, which is what is added to reach the name.
        for (std::size_t at = file.find("\nSTARTCHAR "); at != std::string::npos;
             at = file.find("\nSTARTCHAR ", at + 1)) {
            const std::size_t start = at + 11;
            names.insert(file.substr(start, file.find('\n', start) - start));
            const std::size_t encoding = file.find("ENCODING ", start) + 9;
            // Three characters hold the longest code. For a code of two digits the third is the
            // LF, where std::stoi stops.
            encodings.push_back(std::stoi(file.substr(encoding, 3)));
        }
        std::vector<int> codes;
        for (int code = 32; code <= 191; ++code)
            codes.push_back(code);
        // Equal lists mean that each code is there once and in ascending order; as many different
        // names as codes mean that no two glyphs share one.
        QCOMPARE(encodings, codes);
        QCOMPARE(names.size(), codes.size());
    }

    // The family of the XLFD name: the base name's letters and digits, the
    // rest one blank, so that the name keeps its 14 fields.
    void familyName_data()
    {
        QTest::addColumn<std::string>("name");
        QTest::addColumn<std::string>("family");
        QTest::newRow("hyphen") << std::string("lcd-font") << std::string("lcd font");
        // A run of other characters becomes one blank, and runs at the ends disappear: the
        // hyphens, the underscore, the two blanks and the dot leave "LCD font v2 0".
        QTest::newRow("runs of others, at both ends")
            << std::string("--LCD_font  v2.0--") << std::string("LCD font v2 0");
        QTest::newRow("XLFD's own characters")
            << std::string("a*b?c,d\"e") << std::string("a b c d e");
        // The letter between f and r is two bytes in UTF-8. Both count as other characters and
        // form one run, so one blank is left.
        QTest::newRow("beyond ASCII") << std::string("f\xC3\xBCr") << std::string("f r");
        QTest::newRow("empty") << std::string() << std::string("pixelkiln");
        QTest::newRow("only hyphens") << std::string("---") << std::string("pixelkiln");
        QTest::newRow("long") << std::string(100, 'x') << std::string(64, 'x');
        // The first 64 characters would be 63 letters and the blank made from the hyphen, so the
        // blank is dropped after the cut too.
        QTest::newRow("long, cut before a blank")
            << std::string(63, 'x') + "-yy" << std::string(63, 'x');
    }

    void familyName()
    {
        QFETCH(std::string, name);
        QFETCH(std::string, family);
        const std::string file = font::encodeBdf(GlyphTable(), name);
        // The LF and the blank around FONT keep the search from matching STARTFONT or
        // FONTBOUNDINGBOX; together they make the 6 characters skipped.
        const std::size_t start = file.find("\nFONT ") + 6;
        const std::string xlfd = file.substr(start, file.find('\n', start) - start);
        QCOMPARE(xlfd, "-pixelkiln-" + family + "-medium-r-normal--8-80-75-75-c-60-iso8859-1");
        // Each of the 14 fields starts with a hyphen, so one left in the family would give 15 and
        // shift the fields after it.
        QCOMPARE(std::count(xlfd.begin(), xlfd.end(), '-'), 14);
        QVERIFY(file.find("\nFAMILY_NAME \"" + family + "\"\n") != std::string::npos);
        QVERIFY(readWhole<BdfReader>(file).ok());
    }

    void roundTrip_data()
    {
        QTest::addColumn<GlyphTable>("glyphs");
        GlyphTable full;
        for (int code = 32; code <= 191; ++code)
            for (int pixel = 0; pixel < 48; ++pixel)
                full.SetDot(code, pixel, 1);
        // A blank font has all its glyphs, only without dots, so it has to be read and not be
        // refused as a font without glyphs.
        QTest::newRow("blank") << GlyphTable();
        QTest::newRow("every dot") << full;
        QTest::newRow("random 1") << randomFont(1);
        QTest::newRow("random 2") << randomFont(2);
    }

    void roundTrip()
    {
        QFETCH(GlyphTable, glyphs);
        // The export has 7 rows above the baseline and 1 below, which fits the cell, so reading it
        // must neither move a dot nor clip a code.
        const ReadResult read = readWhole<BdfReader>(font::encodeBdf(glyphs, "round"));
        QVERIFY(read.ok());
        QVERIFY(read.glyphs == glyphs);
        QVERIFY(read.clippedCodes.empty());
    }

    // The X11 tools take an exported font, and give it back unchanged
    // through PCF.
    void x11ToolsTakeExport()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("bdftopcf")).isEmpty())
            QSKIP("bdftopcf (xfonts-utils) is not installed");
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString bdf = scratch.filePath(QStringLiteral("lcd-font.bdf"));
        const QString pcf = scratch.filePath(QStringLiteral("lcd-font.pcf"));
        const GlyphTable glyphs = randomFont(21);
        writeFile(bdf, font::encodeBdf(glyphs, "lcd-font"));
        const Run converted = run(QStringLiteral("bdftopcf"), {QStringLiteral("-o"), pcf, bdf});
        // Compared before the exit code, so that a failure shows what bdftopcf had to say; a mere
        // warning fails the test as well.
        QCOMPARE(converted.standardError, QByteArray());
        QCOMPARE(converted.exitCode, 0);

        // The tool took the export at this point. Only the way back is left out, though the test
        // as a whole is then reported as skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("pcf2bdf")).isEmpty())
            QSKIP("pcf2bdf is not installed");
        const QString back = scratch.filePath(QStringLiteral("back.bdf"));
        QCOMPARE(run(QStringLiteral("pcf2bdf"), {QStringLiteral("-o"), back, pcf}).exitCode, 0);
        const ReadResult read = readWhole<BdfReader>(readFile(back));
        QVERIFY(read.ok());
        QVERIFY(read.glyphs == glyphs);
        QVERIFY(read.clippedCodes.empty());
    }

    // The X11 font 5x8 of xfonts-base: 7 rows above the baseline, 1 below,
    // 5 columns; as pcf2bdf writes it.
    void x11Font5x8_data()
    {
        // The font has 5 columns, so the sixth is blank in each picture. Row 6 is the row just
        // above the baseline, and only a descender reaches row 7.
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("picture");
        QTest::newRow("A") << int('A') << QStringList {"......", ".##...", "#..#..", "#..#..",
                                                       "####..", "#..#..", "#..#..", "......"};
        QTest::newRow("g, its descender in row 7")
            << int('g') << QStringList {"......", "......", "......", ".##...",
                                        "#..#..", ".###..", "...#..", ".##..."};
        QTest::newRow("0") << int('0') << QStringList {"......", "..#...", ".#.#..", ".#.#..",
                                                       ".#.#..", ".#.#..", "..#...", "......"};
        QTest::newRow("|") << int('|') << QStringList {"......", "..#...", "..#...", "..#...",
                                                       "..#...", "..#...", "..#...", "......"};
        QTest::newRow("$, in the top row")
            << int('$') << QStringList {"..#...", ".###..", "#.#...", ".###..",
                                        "..#.#.", ".###..", "..#...", "......"};
    }

    void x11Font5x8()
    {
        QFETCH(int, code);
        QFETCH(QStringList, picture);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        // The conversion is repeated for each row of the table, as each run has a scratch
        // directory of its own.
        const std::string bdf = x11FontAsBdf(QStringLiteral("5x8"), scratch);
        if (bdf.empty())
            QSKIP("5x8.pcf.gz (xfonts-base) or pcf2bdf is not installed");
        const ReadResult read = readWhole<BdfReader>(bdf);
        QVERIFY(read.ok());
        QCOMPARE(pictureOf(read.glyphs, code), picture);
        QCOMPARE(listOf(read.clippedCodes), QList<int>());
    }

    // Fonts taller than the cell, with the split the rule gives them: where
    // 7 rows above the baseline and 1 below would make a 5 of the b or a q
    // of the g, they stay apart.
    void x11TallFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ascent");
        QTest::addColumn<long long>("lost");
        QTest::addColumn<QString>("apart"); // pairs of glyphs that differ
        // Digits and capitals 8 rows high: all 8 rows go above the baseline
        // (7 and 1 would lose 170 dots), and the descenders with them, so
        // that g and q are alike here.
        QTest::newRow("Terminus 12, xfonts-terminus")
            << "ter-u12n_iso-8859-1" << 8 << 33LL << "5b 8B 0O EF";
        // Descenders of 2 rows below 6 above (7 and 1 would lose 15 dots).
        QTest::newRow("misc-fixed 6x9, xfonts-base")
            << "6x9-ISO8859-1" << 6 << 6LL << "gq 5b 8B 0O EF";
    }

    void x11TallFonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, apart);
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const std::string bdf = x11FontAsBdf(name, scratch);
        if (bdf.empty())
            QSKIP(qPrintable(name + QStringLiteral(".pcf.gz or pcf2bdf is not installed")));
        const ReadResult read = readWhole<BdfReader>(bdf);
        QVERIFY(read.ok());
        QVERIFY(read.split.chosen);
        QTEST(read.split.ascent, "ascent");
        QTEST(read.split.lostDots, "lost");
        // Each word is two characters that must look different after the cut, for example "5b",
        // where the top row of the 5 makes the difference.
        for (const QString &pair : apart.split(u' ')) {
            const int first = pair[0].unicode();
            const int second = pair[1].unicode();
            QVERIFY2(pictureOf(read.glyphs, first) != pictureOf(read.glyphs, second),
                     qPrintable(pair));
        }
        // The top of every digit is kept.
        for (int digit = '0'; digit <= '9'; ++digit)
            QVERIFY2(pictureOf(read.glyphs, digit) != blankPicture &&
                         std::find(read.clippedCodes.begin(), read.clippedCodes.end(), digit) ==
                             read.clippedCodes.end(),
                     std::string(1, char(digit)).c_str());
    }

    // DejaVu Sans Mono drawn at 8 pixels by otf2bdf: its descenders reach two
    // rows below the baseline, one more than the cell has.
    void outlineFontAt8Pixels()
    {
        const QString outline =
            QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
        if (QStandardPaths::findExecutable(QStringLiteral("otf2bdf")).isEmpty())
            QSKIP("otf2bdf is not installed");
        if (!QFile::exists(outline))
            QSKIP("DejaVuSansMono.ttf (fonts-dejavu-core) is not installed");
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        // At 72 dots per inch a point is one pixel, so a size of 8 points gives 8 * 72 / 72 = 8
        // pixels.
        const QString bdf = scratch.filePath(QStringLiteral("dejavu.bdf"));
        // otf2bdf's exit status is not 0 even where it wrote the font; the
        // font is judged by its ENDFONT.
        const Run converted = run(QStringLiteral("otf2bdf"),
                                  {QStringLiteral("-p"), QStringLiteral("8"), QStringLiteral("-r"),
                                   QStringLiteral("72"), QStringLiteral("-o"), bdf, outline});
        QCOMPARE(converted.standardError, QByteArray());
        const std::string file = readFile(bdf);
        QVERIFY(file.ends_with("ENDFONT\n"));
        // The expectations below are made for a font with 7 rows above the baseline. If the tool
        // drew it otherwise, the test stops here and not at a puzzling list of clipped codes.
        QVERIFY(file.find("\nFONT_ASCENT 7\n") != std::string::npos);

        const ReadResult read = readWhole<BdfReader>(file);
        QVERIFY(read.ok());
        const std::set<int> clipped(read.clippedCodes.begin(), read.clippedCodes.end());
        for (const char descender : {'g', 'j', 'p', 'q', 'y', '_'})
            QVERIFY2(clipped.count(descender) == 1, std::string(1, descender).c_str());
        // The counterpart: glyphs that fit must not be listed, and they must have dots, since a
        // glyph missing from the file would not be listed either.
        for (const char inside : {'A', 'H', 'x', '0', '|'}) {
            QVERIFY2(clipped.count(inside) == 0, std::string(1, inside).c_str());
            QVERIFY(pictureOf(read.glyphs, inside) != blankPicture);
        }
    }
};

// Makes a main() without an application object, which is enough because run() waits without an
// event loop. The moc output included after it needs the class to be defined above.
QTEST_APPLESS_MAIN(TestBdf)
#include "tst_bdf.moc"
