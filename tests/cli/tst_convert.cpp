#include "font/formats/fontfile.h"
#include "font/formats/fontformats.h"
#include "font/glyph.h"
#include "fontimport/cell/cellimport.h"
#include "tests/support/commandrun.h"
#include "tests/support/readwhole.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A BDF font as the PCF that bdftopcf makes of it, in the folder.
bool pcfOf(const QString &bdf, const QString &pcf)
{
    QProcess process;
    process.start(QStringLiteral("bdftopcf"), {QStringLiteral("-o"), pcf, bdf});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0;
}

font::GlyphTable glyphsOf(const QString &path)
{
    const std::string bytes = readFile(path).toStdString();
    return readWhole<font::FontFileReader>(bytes).glyphs;
}

} // namespace

class ConvertTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void convertRoundTrips_data();
    void convertRoundTrips();
    void convertScalesPictureSheets();
    void convertWritesBdfInUnicode_data();
    void convertWritesBdfInUnicode();
    void convertWarnsOfClippedGlyphs();
    void convertNotesWhatTheImportChose_data();
    void convertNotesWhatTheImportChose();
    void convertShiftsTheFont_data();
    void convertShiftsTheFont();
    void convertReadsTablesAsTold_data();
    void convertReadsTablesAsTold();
    void convertTellsHowATableReads_data();
    void convertTellsHowATableReads();
    void failedConvertLeavesTheOutputAsItWas();
    void convertNamesTheFont_data();
    void convertNamesTheFont();
    void convertListsTheFormats_data();
    void convertListsTheFormats();
    void aDashIsStandardInputOrOutput_data();
    void aDashIsStandardInputOrOutput();
    void convertReadsFontsThroughFreeType_data();
    void convertReadsFontsThroughFreeType();
    void convertGivesBackAFontThroughPcf();
    void convertListsMissingCharacters();
    void convertFitsTheSizeBeforeTheShift_data();
    void convertFitsTheSizeBeforeTheShift();
    void namesThatAreNoTextPassThrough();
    void convertFillsCodesByTheCharacterSet();

private:
    CommandRun m_cli;
};

void ConvertTest::init()
{
    QVERIFY(m_cli.start());
}

void ConvertTest::convertRoundTrips_data()
{
    QTest::addColumn<QString>("between");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("start"); // of the file in between

    QTest::newRow("BDF") << "between.bdf" << QStringList() << QByteArray("STARTFONT 2.1");
    QTest::newRow("C header") << "between.h" << QStringList() << QByteArray("/*");
    QTest::newRow("C source") << "between.c" << QStringList() << QByteArray("/*");
    QTest::newRow("own format") << "between.txt" << QStringList() << QByteArray("PIXELKILN FONT");
    // --to writes the format it names, whatever the name says.
    QTest::newRow("BDF named .txt")
        << "between.txt" << QStringList {"--to", "bdf"} << QByteArray("STARTFONT 2.1");
    QTest::newRow("own format named .bdf")
        << "between.bdf" << QStringList {"--to", "PIXELKILN"} << QByteArray("PIXELKILN FONT");
    QTest::newRow("C named .fnt") << "between.fnt" << QStringList {"--to", "c"} << QByteArray("/*");
    QTest::newRow("picture sheet") << "between.png" << QStringList() << QByteArray("\x89PNG");
    QTest::newRow("picture sheet at scale 4")
        << "between.png" << QStringList {"--scale", "4"} << QByteArray("\x89PNG");
}

void ConvertTest::convertWritesBdfInUnicode_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("registry");
    QTest::addColumn<QStringList>("encodings"); // of the glyphs of codes 65, 127, 129, 132, 176

    QTest::newRow("the display's codes by default")
        << QStringList {} << "ISO8859" << QStringList {"65", "127", "129", "132", "176"};
    QTest::newRow("asked for") << QStringList {"--bdf-encoding", "codes"} << "ISO8859"
                               << QStringList {"65", "127", "129", "132", "176"};
    QTest::newRow("unicode in latin1")
        << QStringList {"--bdf-encoding", "unicode", "--charset", "latin1"} << "ISO10646"
        << QStringList {"65", "-1", "-1", "-1", "176"};
    QTest::newRow("unicode in code page 437")
        << QStringList {"--bdf-encoding", "unicode", "--charset", "cp437"} << "ISO10646"
        << QStringList {"65", "-1", "252", "228", "9617"};
    QTest::newRow("unicode in an own set")
        << QStringList {"--bdf-encoding", "unicode", "--charset", "$DIR/own.txt"} << "ISO10646"
        << QStringList {"65", "-1", "252", "-1", "176"};
}

void ConvertTest::convertWritesBdfInUnicode()
{
    QFETCH(QStringList, options);
    QFETCH(QString, registry);
    QFETCH(QStringList, encodings);
    QCOMPARE(m_cli.run(QStringList {"convert", "$FONT", "$DIR/out.bdf"} + options), 0);
    QCOMPARE(m_cli.console.errors, QString());
    const QString bdf = QString::fromUtf8(readFile(m_cli.path(QStringLiteral("out.bdf"))));
    QVERIFY(bdf.contains(QStringLiteral("CHARSET_REGISTRY \"%1\"\n").arg(registry)));
    QVERIFY(bdf.contains(QStringLiteral("-%1-1\n").arg(registry.toLower())));
    const QList<int> codes {65, 127, 129, 132, 176};
    for (qsizetype i = 0; i < codes.size(); ++i)
        QVERIFY2(bdf.contains(QStringLiteral("STARTCHAR C00%1\nENCODING %2\n")
                                  .arg(QString::number(codes[i], 16).toUpper(), encodings[i])),
                 qPrintable(QString::number(codes[i])));
}

// A sheet is 96 x 80 pixels a dot; --scale says nothing to a format of no
// pixels, and a note says so.
void ConvertTest::convertScalesPictureSheets()
{
    QCOMPARE(m_cli.run({"convert", "$FONT", "$DIR/sheet.png", "--scale", "3"}), 0);
    const QImage sheet(m_cli.path(QStringLiteral("sheet.png")));
    QCOMPARE(sheet.size(), QSize(288, 240));
    QCOMPARE(m_cli.run({"convert", "$FONT", "$DIR/scaled.bdf", "--scale", "3"}), 0);
    QCOMPARE(m_cli.console.errors,
             QStringLiteral("--scale is for a picture sheet; BDF has no pixels "
                            "to scale\n"));
    QVERIFY(readFile(m_cli.path(QStringLiteral("scaled.bdf"))).startsWith("STARTFONT"));
}

void ConvertTest::convertRoundTrips()
{
    QFETCH(QString, between);
    QFETCH(QStringList, options);
    QCOMPARE(m_cli.run(QStringList {"convert", "$FONT", "$DIR/" + between} + options), 0);
    QFETCH(QByteArray, start);
    QVERIFY(readFile(m_cli.path(between)).startsWith(start));
    QCOMPARE(m_cli.run({"convert", "$DIR/" + between, "$DIR/back.fnt"}), 0);
    QCOMPARE(readFile(m_cli.path(QStringLiteral("back.fnt"))), readFile(m_cli.fontFile));
    QCOMPARE(m_cli.console.errors, QString());
    QCOMPARE(m_cli.console.output, QString());
}

void ConvertTest::convertWarnsOfClippedGlyphs()
{
    // An "A" two dots wider than the cell.
    QByteArray bdf = "STARTFONT 2.1\nFONT wide\nSIZE 8 75 75\nFONTBOUNDINGBOX 8 8 0 0\n"
                     "CHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\n"
                     "BBX 8 8 0 0\nBITMAP\n";
    for (int row = 0; row < 8; ++row)
        bdf += "FF\n";
    bdf += "ENDCHAR\nENDFONT\n";
    QVERIFY(writeFile(m_cli.path(QStringLiteral("wide.bdf")), bdf));
    QCOMPARE(m_cli.run({"convert", "$DIR/wide.bdf", "$DIR/wide.fnt"}), 0);
    QVERIFY2(m_cli.console.errors.startsWith(QStringLiteral("pixelkiln: warning: ")) &&
                 m_cli.console.errors.contains(QStringLiteral("code 65")),
             qPrintable(m_cli.console.errors));
    QVERIFY(QFile::exists(m_cli.path(QStringLiteral("wide.fnt"))));
}

void ConvertTest::convertNotesWhatTheImportChose_data()
{
    QTest::addColumn<QByteArray>("bdf");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("notes");

    // A "g" of 9 rows, 3 below the baseline, in a font of 12 with a descent of 2.
    QByteArray tall = "STARTFONT 2.1\nFONTBOUNDINGBOX 6 12 0 -2\nSTARTCHAR g\nENCODING 103\n"
                      "BBX 1 9 0 -3\nBITMAP\n";
    for (int row = 0; row < 9; ++row)
        tall += "80\n";
    tall += "ENDCHAR\n";
    QTest::newRow("a font taller than the cell")
        << tall + "ENDFONT\n"
        << QStringList()
        << QStringList {"tall.bdf is 12 rows high, more than the 8 of the cell: it keeps 6 rows "
                        "above the baseline and 2 below, the split that loses the fewest dots of "
                        "the glyphs of codes 33 to 126 (dots lost: 1).",
                        "1 glyph of $DIR/tall.bdf had dots outside the 6 x 8 cell, which were "
                        "left out: code 103."};
    // --shift-y moves the font from the split chosen, so that the rows the
    // split left out can come back: up a row, the g's whole descender fits.
    QTest::newRow("a font taller than the cell, moved up a row")
        << tall + "ENDFONT\n"
        << QStringList {"--shift-y", "-1"}
        << QStringList {"tall.bdf is 12 rows high, more than the 8 of the cell: moved by "
                        "--shift-y, it keeps 5 rows above the baseline and 3 below (dots lost of "
                        "the glyphs of codes 33 to 126: 1).",
                        "1 glyph of $DIR/tall.bdf had dots outside the 6 x 8 cell, which were "
                        "left out: code 103."};
    QTest::newRow("no ENDFONT")
        << QByteArray("STARTFONT 2.1\nFONTBOUNDINGBOX 6 8 0 -1\nSTARTCHAR A\nENCODING 65\n"
                      "BBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n")
        << QStringList()
        << QStringList {"tall.bdf ends without ENDFONT; its glyphs up to the last complete one "
                        "were read."};
}

void ConvertTest::convertNotesWhatTheImportChose()
{
    QFETCH(QByteArray, bdf);
    QFETCH(QStringList, options);
    QFETCH(QStringList, notes);
    QVERIFY(writeFile(m_cli.path(QStringLiteral("tall.bdf")), bdf));
    QCOMPARE(m_cli.run(QStringList {"convert", "$DIR/tall.bdf", "$DIR/tall.fnt"} + options), 0);
    // One warning a line, each note in full.
    const QStringList lines = m_cli.console.errors.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), notes.size());
    for (qsizetype i = 0; i < notes.size(); ++i) {
        QVERIFY2(lines[i].startsWith(QStringLiteral("pixelkiln: warning: ")) &&
                     lines[i].endsWith(
                         QString(notes[i]).replace(QStringLiteral("$DIR"), m_cli.folder())),
                 qPrintable(m_cli.console.errors));
    }
    QVERIFY(QFile::exists(m_cli.path(QStringLiteral("tall.fnt"))));
}

void ConvertTest::convertShiftsTheFont_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("picture"); // of code 65 after the shift

    QTest::newRow("none") << QStringList {"--shift-y", "0"}
                          << QStringList {"#.....", "......", "......", "..##..",
                                          "......", "......", "......", ".....#"};
    QTest::newRow("1 down: the bottom row is lost")
        << QStringList {"--shift-y", "1"} << QStringList {"......", "#.....", "......", "......",
                                                          "..##..", "......", "......", "......"};
    QTest::newRow("1 up: the top row is lost")
        << QStringList {"--shift-y", "-1"} << QStringList {"......", "......", "..##..", "......",
                                                           "......", "......", ".....#", "......"};
    QTest::newRow("7 down, as --shift-y=7")
        << QStringList {"--shift-y=7"} << QStringList {"......", "......", "......", "......",
                                                       "......", "......", "......", "#....."};
    QTest::newRow("7 up") << QStringList {"--shift-y", "-7"}
                          << QStringList {".....#", "......", "......", "......",
                                          "......", "......", "......", "......"};
}

void ConvertTest::convertShiftsTheFont()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, picture);
    font::GlyphTable glyphs;
    for (const int pixel : {0, 3 * 6 + 2, 3 * 6 + 3, 7 * 6 + 5})
        glyphs.SetDot(65, pixel, 1);
    glyphs.SetDot(191, 0, 1);
    QVERIFY(writeFile(m_cli.path(QStringLiteral("in.fnt")),
                      QByteArray::fromStdString(font::encodeFontFile(glyphs))));
    QCOMPARE(m_cli.run(QStringList {"convert", "$DIR/in.fnt", "$DIR/out.fnt"} + options), 0);
    QCOMPARE(m_cli.console.errors, QString());
    const font::ReadResult read = readWhole<font::FontFileReader>(
        readFile(m_cli.path(QStringLiteral("out.fnt"))).toStdString());
    QVERIFY(read.ok());
    QStringList shifted;
    for (int row = 0; row < 8; ++row) {
        QString dots;
        for (int column = 0; column < 6; ++column)
            dots += read.glyphs.GetDot(65, row * 6 + column) ? u'#' : u'.';
        shifted << dots;
    }
    QCOMPARE(shifted, picture);
    // Every glyph moves, the last code's too.
    QCOMPARE(read.glyphs.GetDot(191, 0), picture[0][0] == u'#' ? 1 : 0);
}

// A row-packed table of 96 glyphs, an L in the left column of its cell 5 dots
// wide: its layout and first code are guessed and said, or taken as given.
void ConvertTest::convertReadsTablesAsTold_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("lCode");
    QTest::addColumn<int>("lColumn");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QStringList>("notNoted");
    const QString blank = QStringLiteral("no glyphs for codes 128 to 191");
    const QString guessed = QStringLiteral("was read as 96 glyphs of 8 rows from code");
    QTest::newRow("guessed") << QStringList() << 76 << 0
                             << QStringList {guessed + " 32", "highest bit", blank}
                             << QStringList();
    QTest::newRow("--layout rows-lsb")
        << QStringList {"--layout", "rows-lsb"} << 76 << 4 << QStringList {blank}
        << QStringList {guessed, "highest bit", "bit 0"};
    QTest::newRow("--first 33") << QStringList {"--first", "33"} << 77 << 0
                                << QStringList {guessed + " 33", "codes 32, 129 to 191"}
                                << QStringList();
}

void ConvertTest::convertReadsTablesAsTold()
{
    QFETCH(QStringList, options);
    QFETCH(int, lCode);
    QFETCH(int, lColumn);
    QFETCH(QStringList, notes);
    QFETCH(QStringList, notNoted);
    QByteArray table = "const uint8_t cgrom[] = {\n";
    for (int code = 32; code < 128; ++code)
        for (int row = 0; row < 8; ++row)
            table += code != 'L' || row == 7 ? "0x00, " : row == 6 ? "0x1F, " : "0x10, ";
    table += "\n};\n";
    QVERIFY(writeFile(m_cli.path(QStringLiteral("cgrom.h")), table));
    QCOMPARE(m_cli.run(QStringList {"convert", "$DIR/cgrom.h", "$DIR/cgrom.fnt"} + options), 0);
    QVERIFY2(m_cli.console.errors.startsWith(QStringLiteral("pixelkiln: warning: ")),
             qPrintable(m_cli.console.errors));
    for (const QString &note : notes)
        QVERIFY2(m_cli.console.errors.contains(note), qPrintable(m_cli.console.errors));
    for (const QString &note : notNoted)
        QVERIFY2(!m_cli.console.errors.contains(note), qPrintable(m_cli.console.errors));

    font::GlyphTable expected;
    for (int row = 0; row < 7; ++row)
        expected.SetDot(lCode, row * 6 + lColumn, 1);
    for (int x = 0; x < 5; ++x)
        expected.SetDot(lCode, 6 * 6 + x, 1);
    QCOMPARE(readFile(m_cli.path(QStringLiteral("cgrom.fnt"))),
             QByteArray::fromStdString(font::encodeFontFile(expected)));
}

// A table of 37 glyphs of 8 columns, and a file of two fonts: what each
// option makes of them, in the words the user reads.
void ConvertTest::convertTellsHowATableReads_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");
    QTest::newRow("a few glyphs, guessed")
        << "few.h" << QStringList() << 1
        << "few.h, line 1: the array holds 296 values, which are a whole number of glyphs only "
           "as 37 glyphs of 8 bytes (--layout columns8, rows-msb or rows-lsb), 74 of 4 bytes "
           "(--layout columns4) or 148 of 2 bytes (--layout columns2), none of them a usual "
           "number for a font (95, 96, 128, 160 or 256); to read it as one of them, give that "
           "--layout and --first CODE, the code of its first glyph\n";
    QTest::newRow("a few glyphs, --layout columns8")
        << "few.h" << QStringList {"--layout", "columns8"} << 1
        << "few.h, line 1: the array holds 296 values, 37 glyphs of 8 columns, which from code "
           "32 would be codes 32 to 68; a font of 37 glyphs needs --first to say where it "
           "starts\n";
    QTest::newRow("a few glyphs, --layout columns8 --first 32")
        << "few.h" << QStringList {"--layout", "columns8", "--first", "32"} << 0
        << "no glyphs for codes 69 to 191";
    QTest::newRow("two fonts")
        << "fonts.c" << QStringList() << 0
        << "fonts.c holds another font, font5x8, besides font6x8, which was read; on the "
           "command line, --array font5x8 reads it.";
    QTest::newRow("two fonts, --array of neither")
        << "fonts.c" << QStringList {"--array", "font8x8"} << 1
        << "fonts.c: no array named font8x8 holds a font that pixelkiln reads; the fonts of the "
           "file are font6x8, font5x8\n";
}

void ConvertTest::convertTellsHowATableReads()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(int, status);
    QFETCH(QString, said);
    const auto list = [](const QByteArray &declaration, int count, int start) {
        QByteArray text = declaration + " = {";
        for (int i = 0; i < count; ++i)
            text += QByteArray::number(i < start ? (i == 1       ? 6
                                                        : i == 2 ? 8
                                                        : i == 3 ? 32
                                                                 : 0)
                                                 : (i * 7) % 128) +
                ", ";
        return text + "};\n";
    };
    QVERIFY(writeFile(m_cli.path(QStringLiteral("few.h")), list("static uint8_t font[]", 296, 0)));
    QVERIFY(writeFile(m_cli.path(QStringLiteral("fonts.c")),
                      list("const uint8_t font6x8[] PROGMEM", 4 + 96 * 6, 4) +
                          list("const uint8_t font5x8[96][5] PROGMEM", 96 * 5, 0)));
    QCOMPARE(m_cli.run(QStringList {"convert", "$DIR/" + file, "$DIR/out.fnt"} + options), status);
    QVERIFY2(m_cli.console.errors.contains(said), qPrintable(m_cli.console.errors));
}

void ConvertTest::failedConvertLeavesTheOutputAsItWas()
{
    const QString out = m_cli.path(QStringLiteral("kept.bdf"));
    QVERIFY(writeFile(out, "what was there"));
    QVERIFY(writeFile(m_cli.path(QStringLiteral("short.fnt")),
                      QByteArray::fromStdString(font::encodeFontFile(m_cli.glyphs)).left(3000)));
    QCOMPARE(m_cli.run({"convert", "$DIR/short.fnt", "$DIR/kept.bdf"}), 1);
    // On the command line there is no font to stay as it was.
    QVERIFY2(m_cli.console.errors.endsWith(QStringLiteral("holds 60 of the 160 glyph lines\n")) &&
                 !m_cli.console.errors.contains(QStringLiteral("the font was not changed")),
             qPrintable(m_cli.console.errors));
    QCOMPARE(readFile(out), QByteArray("what was there"));

    QCOMPARE(m_cli.run({"convert", "$FONT", "$DIR/no folder/out.fnt"}), 1);
    QVERIFY2(m_cli.console.errors.contains(QStringLiteral("Could not save")),
             qPrintable(m_cli.console.errors));
}

void ConvertTest::convertNamesTheFont_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("contains"); // what OUT holds
    QTest::addColumn<QString>("error");

    QTest::newRow("c header") << QStringList {"--name", "lcd_small"} << "big.h" << 0
                              << "lcd_small[960]" << QString();
    QTest::newRow("adafruit-gfx") << QStringList {"--name", "tiny", "--to", "adafruit-gfx"}
                                  << "big.h" << 0 << "const GFXfont tiny PROGMEM" << QString();
    QTest::newRow("made an identifier")
        << QStringList {"--name", "lcd-font"} << "big.c" << 0 << "lcd_font[960]"
        << "--name \"lcd-font\" is no C identifier; the font is named lcd_font";
    QTest::newRow("without --name, OUT's name")
        << QStringList {} << "big.h" << 0 << "big[960]" << QString();
    QTest::newRow("empty") << QStringList {"--name", ""} << "big.h" << 2 << QString()
                           << "--name is empty";
}

void ConvertTest::convertNamesTheFont()
{
    QFETCH(QStringList, options);
    QFETCH(QString, out);
    QFETCH(QString, contains);
    QFETCH(QString, error);
    QTEST(m_cli.run(QStringList {"convert", "$FONT", "$DIR/" + out} + options), "status");
    QVERIFY2(m_cli.console.errors.contains(error), qPrintable(m_cli.console.errors));
    if (!contains.isEmpty())
        QVERIFY(readFile(m_cli.path(out)).contains(contains.toUtf8()));
    QFile::remove(m_cli.path(out));
}

void ConvertTest::convertListsTheFormats_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("alone") << QStringList {"convert", "--list-formats"} << 0 << QString();
    QTest::newRow("with IN") << QStringList {"convert", "--list-formats", "$FONT"} << 2
                             << "convert --list-formats takes no argument";
}

// One line a format of the table: name, reads, writes, extensions.
void ConvertTest::convertListsTheFormats()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);
    QCOMPARE(m_cli.run(arguments), status);
    QVERIFY2(m_cli.console.errors.contains(error), qPrintable(m_cli.console.errors));
    if (status != 0)
        return;
    QString expected;
    for (const font::FontFormat &format : font::fontFormats()) {
        QStringList extensions;
        for (const std::string_view extension : format.extensions)
            extensions << QString::fromStdString(std::string(extension));
        expected += QStringLiteral("%1\t%2\t%3\t%4\n")
                        .arg(QString::fromStdString(std::string(format.name)),
                             format.reads() ? "yes" : "no", format.writes() ? "yes" : "no",
                             extensions.isEmpty() ? "-" : extensions.join(u','));
    }
    QCOMPARE(m_cli.console.output, expected);
    QVERIFY(expected.startsWith("pixelkiln\tyes\tyes\t-\n"));
    QVERIFY(expected.contains("\nc\tyes\tyes\th,hpp,c,cpp\n"));
}

void ConvertTest::aDashIsStandardInputOrOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fontOnInput");
    QTest::addColumn<bool>("outputFull");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("start"); // of what standard output took
    QTest::addColumn<QString>("error");

    QTest::newRow("convert - -") << QStringList {"convert", "-", "-"} << true << false << 0
                                 << QByteArray("PIXELKILN FONT\r\n") << QString();
    QTest::newRow("convert to BDF on standard output")
        << QStringList {"convert", "$FONT", "-", "--to", "bdf"} << false << false << 0
        << QByteArray("STARTFONT 2.1\n") << QString();
    QTest::newRow("convert standard input to a file")
        << QStringList {"convert", "-", "$DIR/from-input.bdf"} << true << false << 0 << QByteArray()
        << QString();
    QTest::newRow("render to standard output")
        << QStringList {"render", "$FONT", "-o", "-"} << false << false << 0
        << QByteArray("\x89PNG\r\n\x1a\n") << QString();
    QTest::newRow("standard input holds no font")
        << QStringList {"convert", "-", "$DIR/out.fnt"} << false << false << 1 << QByteArray()
        << "standard input is not a font file that pixelkiln reads (pixelkiln, BDF, PNG picture "
           "sheet, "
           "Adafruit GFX, u8g2, LVGL, LVGL binary, MicroPython module, "
           "embedded-graphics MonoFont, C source)";
    QTest::newRow("standard output full")
        << QStringList {"convert", "$FONT", "-"} << false << true << 1 << QByteArray()
        << "Could not write to standard output: No space left on device";
}

void ConvertTest::aDashIsStandardInputOrOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fontOnInput);
    QFETCH(QByteArray, start);
    QFETCH(QString, error);
    m_cli.console.inputBytes =
        fontOnInput ? readFile(m_cli.fontFile) : QByteArray("no font here\n");
    QFETCH(bool, outputFull);
    m_cli.console.outputFull = outputFull;
    QTEST(m_cli.run(arguments), "status");
    QVERIFY(m_cli.console.written.startsWith(start));
    QVERIFY2(m_cli.console.errors.contains(error), qPrintable(m_cli.console.errors));
    QVERIFY(!QFile::exists(m_cli.path(QStringLiteral("-"))));
    if (arguments == QStringList {"convert", "-", "-"})
        QCOMPARE(m_cli.console.written, readFile(m_cli.fontFile));
    if (arguments.contains(QStringLiteral("$DIR/from-input.bdf"))) {
        QCOMPARE(m_cli.run({"convert", "$DIR/from-input.bdf", "$DIR/back.fnt"}), 0);
        QCOMPARE(readFile(m_cli.path(QStringLiteral("back.fnt"))), readFile(m_cli.fontFile));
    }
    if (arguments.first() == u"render")
        QCOMPARE(QImage::fromData(m_cli.console.written, "PNG").size(), QSize(120, 32));
}

void ConvertTest::convertReadsFontsThroughFreeType_data()
{
    QTest::addColumn<QStringList>("arguments"); // to $DIR/out.fnt
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("sameAs"); // a convert to $DIR/same.fnt that gives the same
    QTest::addColumn<int>("setCode"); // a code whose glyph is not blank
    QTest::addColumn<int>("blankCode"); // and one whose glyph is, or 0

    const QString pcf = X11Misc + QStringLiteral("5x8-ISO8859-1.pcf.gz");
    QTest::newRow("a gzip-compressed PCF, as the BDF pcf2bdf makes of it")
        << QStringList {"convert", pcf} << pcf + " fits the cell at 8 pixels, the size chosen."
        << QStringList {"convert", "$DIR/5x8.bdf"} << int('A') << 0;
    QTest::newRow("an installed family, as its file")
        << QStringList {"convert", "--font", "DejaVu Sans Mono"}
        << DejaVuSansMono + " fits the cell at 7 pixels, the size chosen."
        << QStringList {"convert", DejaVuSansMono, "--size", "7"} << int('g') << 0;
    QTest::newRow("in any case, with a style")
        << QStringList {"convert", "--font", "dejavu sans mono:bold"}
        << "DejaVuSansMono-Bold.ttf fits the cell at" << QStringList() << int('A') << 0;
    QTest::newRow("a size too large")
        << QStringList {"convert", DejaVuSansMono, "--size", "12", "--hinting", "normal"}
        << "rows high, more than the 8 of the cell" << QStringList() << int('A') << 0;
    QTest::newRow("C table options passed over")
        << QStringList {"convert", DejaVuSansMono, "--first", "32"}
        << "--layout, --first, --skip, --array and --define are for C sources; " + DejaVuSansMono +
            " was read through FreeType, without them."
        << QStringList {"convert", DejaVuSansMono} << int('A') << 0;
    QTest::newRow("some codes") << QStringList {"convert", "--font", "DejaVu Sans Mono", "--codes",
                                                "65-90,191"}
                                << " fits the cell at 7 pixels" << QStringList() << 191 << int('a');
    QTest::newRow("a bitmap family, fitted over its files")
        << QStringList {"convert", "--font", "Terminus:bold"}
        << "terminus-bold.otb fits the cell whole at no size; at 12 pixels"
        << QStringList {"convert", "/usr/share/fonts/opentype/terminus/terminus-bold.otb"}
        << int('A') << 0;
}

void ConvertTest::convertReadsFontsThroughFreeType()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, warning);
    QFETCH(QStringList, sameAs);
    QFETCH(int, setCode);
    QFETCH(int, blankCode);

    // make test installs the fonts and tools.
    const QString pcf = X11Misc + QStringLiteral("5x8-ISO8859-1.pcf.gz");
    const QString bdf = m_cli.path(QStringLiteral("5x8.bdf"));
    QProcess pcf2bdf;
    pcf2bdf.setStandardOutputFile(bdf);
    pcf2bdf.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"), QStringLiteral("gzip -dc '%1' | pcf2bdf").arg(pcf)});
    QVERIFY(pcf2bdf.waitForFinished(60000) && pcf2bdf.exitCode() == 0);

    QCOMPARE(m_cli.run(arguments + QStringList {"$DIR/out.fnt"}), 0);
    QVERIFY2(m_cli.console.errors.startsWith(QStringLiteral("pixelkiln: warning: ")) &&
                 m_cli.console.errors.contains(warning),
             qPrintable(m_cli.console.errors));
    const font::GlyphTable out = glyphsOf(m_cli.path(QStringLiteral("out.fnt")));
    QVERIFY(font::glyphOf(out, setCode) != font::Glyph {});
    if (blankCode != 0)
        QCOMPARE(font::glyphOf(out, blankCode), font::Glyph {});
    if (!sameAs.isEmpty()) {
        QCOMPARE(m_cli.run(sameAs + QStringList {"$DIR/same.fnt"}), 0);
        QCOMPARE(readFile(m_cli.path(QStringLiteral("same.fnt"))),
                 readFile(m_cli.path(QStringLiteral("out.fnt"))));
    }
}

void ConvertTest::convertGivesBackAFontThroughPcf()
{
    // The font as BDF, then PCF through bdftopcf, then back through FreeType:
    // every code that stands for a character comes back as it was, and the
    // shifts move it.
    QCOMPARE(m_cli.run({"convert", "$FONT", "$DIR/font.bdf"}), 0);
    const QString pcf = m_cli.path(QStringLiteral("font.pcf"));
    QVERIFY(pcfOf(m_cli.path(QStringLiteral("font.bdf")), pcf));
    QCOMPARE(m_cli.run({"convert", pcf, "$DIR/back.fnt"}), 0);
    QCOMPARE(m_cli.run({"convert", pcf, "$DIR/moved.fnt", "--shift-x", "1", "--shift-y", "-1"}), 0);
    const font::GlyphTable back = glyphsOf(m_cli.path(QStringLiteral("back.fnt")));
    const font::GlyphTable moved = glyphsOf(m_cli.path(QStringLiteral("moved.fnt")));
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        const font::Glyph glyph = font::glyphOf(m_cli.glyphs, code);
        if (!fontimport::characterOf(code)) {
            QCOMPARE(font::glyphOf(back, code), font::Glyph {});
            continue;
        }
        QCOMPARE(font::glyphOf(back, code), glyph);
        QCOMPARE(font::glyphOf(moved, code),
                 font::transformed(font::transformed(glyph, font::GlyphTransform::ShiftRight),
                                   font::GlyphTransform::ShiftUp));
    }
}

void ConvertTest::convertListsMissingCharacters()
{
    // A PCF font of two glyphs, A and B.
    QByteArray bdf = "STARTFONT 2.1\nFONT two\nSIZE 8 75 75\nFONTBOUNDINGBOX 6 8 0 -1\n"
                     "STARTPROPERTIES 4\nFONT_ASCENT 7\nFONT_DESCENT 1\n"
                     "CHARSET_REGISTRY \"ISO10646\"\nCHARSET_ENCODING \"1\"\nENDPROPERTIES\n"
                     "CHARS 2\n";
    for (const char *name : {"A", "B"}) {
        bdf += QByteArray("STARTCHAR ") + name + "\nENCODING " + QByteArray::number(name[0]) +
            "\nSWIDTH 500 0\nDWIDTH 6 0\nBBX 6 8 0 -1\nBITMAP\n";
        for (int row = 0; row < 8; ++row)
            bdf += "FC\n";
        bdf += "ENDCHAR\n";
    }
    bdf += "ENDFONT\n";
    QVERIFY(writeFile(m_cli.path(QStringLiteral("two.bdf")), bdf));
    const QString pcf = m_cli.path(QStringLiteral("two.pcf"));
    QVERIFY(pcfOf(m_cli.path(QStringLiteral("two.bdf")), pcf));
    QCOMPARE(m_cli.run({"convert", pcf, "$DIR/two.fnt", "--codes", "60-70,190-191"}), 0);
    QVERIFY2(m_cli.console.errors.contains(
                 pcf +
                 QStringLiteral(" has no characters for codes 60 to 64, 67 to 70, 190 to "
                                "191, which were left as they were.")),
             qPrintable(m_cli.console.errors));
    const font::GlyphTable two = glyphsOf(m_cli.path(QStringLiteral("two.fnt")));
    font::Glyph full;
    full.fill(true);
    QCOMPARE(font::glyphOf(two, 'A'), full);
    QCOMPARE(font::glyphOf(two, 'C'), font::Glyph {});

    // None of the codes asked for: no font, and nothing written.
    const QString none = m_cli.path(QStringLiteral("none.fnt"));
    QCOMPARE(m_cli.run({"convert", pcf, none, "--codes", "60-64"}), 1);
    QVERIFY2(m_cli.console.errors.contains(
                 QStringLiteral("it has none of the characters of the codes asked for (60 to 64)")),
             qPrintable(m_cli.console.errors));
    QVERIFY(!QFile::exists(none));
}

// A shift moves the glyphs of the size the font fits at; it never changes
// the size.
void ConvertTest::convertFitsTheSizeBeforeTheShift_data()
{
    QTest::addColumn<QStringList>("shift");
    QTest::newRow("left 1") << QStringList {"--shift-x", "-1"};
    QTest::newRow("right 2") << QStringList {"--shift-x", "2"};
    QTest::newRow("up 1") << QStringList {"--shift-y", "-1"};
    QTest::newRow("down 2") << QStringList {"--shift-y", "2"};
}

void ConvertTest::convertFitsTheSizeBeforeTheShift()
{
    QFETCH(QStringList, shift);
    QCOMPARE(m_cli.run({"convert", DejaVuSansMono, "$DIR/plain.fnt"}), 0);
    const QString fitted = m_cli.console.errors.section(u'\n', 0, 0);
    QVERIFY2(fitted.contains(QStringLiteral("fits the cell at")), qPrintable(fitted));
    m_cli.console = ScriptedConsole();
    QCOMPARE(m_cli.run(QStringList {"convert", DejaVuSansMono, "$DIR/moved.fnt"} + shift), 0);
    QCOMPARE(m_cli.console.errors.section(u'\n', 0, 0), fitted);
}

// A file name that is no UTF-8 reaches the program as the shell gives it:
// written under that name, and found again.
void ConvertTest::namesThatAreNoTextPassThrough()
{
    QProcess shell;
    shell.setWorkingDirectory(m_cli.folder());
    shell.start(QStringLiteral("/bin/sh"),
                {"-c",
                 "\"$0\" convert \"$1\" \"$(printf 'latin\\351.fnt')\" && "
                 "\"$0\" convert \"$(printf 'latin\\351.fnt')\" back.fnt",
                 QStringLiteral(PIXELKILN_EXECUTABLE), m_cli.fontFile});
    QVERIFY(shell.waitForFinished(30000));
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());
    struct stat status;
    QCOMPARE(::stat((QFile::encodeName(m_cli.folder()) + "/latin\xe9.fnt").constData(), &status),
             0);
    QCOMPARE(readFile(m_cli.path(QStringLiteral("back.fnt"))), readFile(m_cli.fontFile));
    // Qt's own clean-up of the folder cannot name it.
    QCOMPARE(::unlink((QFile::encodeName(m_cli.folder()) + "/latin\xe9.fnt").constData()), 0);
}

// The character set says which character an import from a font puts in
// codes 128 to 191: Windows-1252's euro sign in 128, Latin-1's none; code
// page 437's "ä" in 132. A set for a font of pixelkiln's own is noted.
void ConvertTest::convertFillsCodesByTheCharacterSet()
{
    const auto glyphOf = [this](const QString &set, int code) {
        const QString out = m_cli.path(set + QStringLiteral(".fnt"));
        if (m_cli.run({"convert", DejaVuSansMono, out, "--size", "8", "--charset", set}) != 0)
            return std::optional<font::Glyph>();
        return std::optional<font::Glyph>(font::glyphOf(glyphsOf(out), code));
    };
    const std::optional<font::Glyph> latin1Euro = glyphOf(QStringLiteral("latin1"), 128);
    const std::optional<font::Glyph> cp1252Euro = glyphOf(QStringLiteral("cp1252"), 128);
    const std::optional<font::Glyph> cp437Umlaut = glyphOf(QStringLiteral("cp437"), 132);
    QVERIFY(latin1Euro && cp1252Euro && cp437Umlaut);
    QVERIFY(*latin1Euro == font::Glyph());
    QVERIFY(*cp1252Euro != font::Glyph());
    QVERIFY(*cp437Umlaut != font::Glyph());

    m_cli.console.errors.clear();
    QCOMPARE(m_cli.run({"convert", "$FONT", "$DIR/out.bdf", "--charset", "cp437"}), 0);
    QVERIFY2(
        m_cli.console.errors.contains(QStringLiteral("--charset is for --bdf-encoding unicode")),
        qPrintable(m_cli.console.errors));
}

QTEST_GUILESS_MAIN(ConvertTest)
#include "tst_convert.moc"
