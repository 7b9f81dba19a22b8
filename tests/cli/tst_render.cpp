/*
 * Renders text to picture files with the render command, reads them back with Qt and compares the
 * dots of single cells with the font's glyphs. At scale 1 the screen is 120 x 32 dots, or 80 cells
 * in four lines of 20, each cell 6 dots wide. Cells are counted from 0 and a blank takes the
 * first, so text begins in cell 1. Further tests cover scaling, file formats, refused input and
 * the character set from the settings file.
 */
#include "font/formats/fontfile.h"
#include "lcdlink/port/portnames.h"
#include "tests/support/commandrun.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/screencells.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTest>

class RenderTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void renderDrawsTheTextInItsCells_data();
    void renderDrawsTheTextInItsCells();
    void renderAtALargerScale();
    void renderWritesTheFormatOfItsName_data();
    void renderWritesTheFormatOfItsName();
    void renderRefusesWhatItCannotWrite();
    void renderRefusesCharactersWithoutACode();
    void renderRefusesTextPastTheLastCellUnlessItWraps();
    void renderUsesTheSettingsFilesCharacterSet();

private:
    CommandRun m_cli;
};

void RenderTest::init()
{
    QVERIFY(m_cli.start());
}

void RenderTest::renderDrawsTheTextInItsCells_data()
{
    QTest::addColumn<QStringList>("text");
    QTest::addColumn<int>("cell");
    // A code of -1 asks for a cell without a single dot. That is not the same as 32, which is
    // compared with whatever glyph the font has for the blank.
    QTest::addColumn<int>("code");

    // An empty list adds no --text option, so render draws its own test text.
    const QStringList testText;
    QTest::newRow("the blank before the text") << testText << 0 << 32;
    QTest::newRow("test text, H in the second cell") << testText << 1 << int('H');
    QTest::newRow("test text, line 2 begins with Brown") << testText << 20 << int('B');
    QTest::newRow("test text, line 3 begins with The") << testText << 40 << int('T');
    QTest::newRow("test text, the full stop") << testText << 52 << int('.');
    QTest::newRow("after the text, nothing") << testText << 53 << -1;
    QTest::newRow("text AB, B in the third cell") << QStringList {"--text", "AB"} << 2 << int('B');
    // The x is in cell 1 and the inverted question mark, 191 in Latin-1, in cell 2.
    QTest::newRow("text with the last code")
        << QStringList {"--text", QStringLiteral("x\u00bf")} << 2 << 191;
    // The 19 dots fill cells 1 to 19, so q lands in cell 20, the start of the second line, without
    // a line break.
    QTest::newRow("a line of 20 cells")
        << QStringList {"--text", QString(19, u'.') + u'q'} << 20 << int('q');
    // A is in cell 1; the break fills cells 2 to 19 with blanks, so B begins the next line in cell
    // 20.
    QTest::newRow("a line break, the next line")
        << QStringList {"--text", "A\nB"} << 20 << int('B');
    QTest::newRow("a line break, blanks after it") << QStringList {"--text", "A\nB"} << 19 << 32;
    // The letter is 132 in code page 437 but 228 in Latin-1, so the result shows which set was
    // used.
    QTest::newRow("code page 437")
        << QStringList {"--text", QStringLiteral("\u00e4"), "--charset", "cp437"} << 1 << 132;
    // With G in cell 1, the sharp s is the fourth letter and falls in cell 4, where the own set
    // gives it code 130.
    QTest::newRow("an own set") << QStringList {"--text", QStringLiteral("Gr\u00fc\u00dfe"),
                                                "--charset", "$DIR/own.txt"}
                                << 4 << 130;
    // The degree sign is the fourth character, after the 2, the 5 and the blank, and 176 is its
    // Latin-1 code.
    QTest::newRow("an own set keeps latin1 elsewhere")
        << QStringList {"--text", QStringLiteral("25 \u00b0C"), "--charset", "$DIR/own.txt"} << 4
        << 176;
    QTest::newRow("page pair 3") << QStringList {"--text", "AB", "--pages", "3"} << 2 << int('B');
    // 79 letters fill cells 1 to 79, so b goes on in cell 0 and takes the place of the leading
    // blank.
    QTest::newRow("wrapped past the last cell")
        << QStringList {"--text", QString(79, u'a') + u'b', "--wrap"} << 0 << int('b');
}

void RenderTest::renderDrawsTheTextInItsCells()
{
    QFETCH(QStringList, text);
    QFETCH(int, cell);
    QFETCH(int, code);
    QCOMPARE(m_cli.run(QStringList {"render", "$FONT", "-o", "$DIR/screen.png"} + text), 0);
    const QImage screen(m_cli.path(QStringLiteral("screen.png")));
    QCOMPARE(screen.size(), QSize(120, 32));
    // The six zero bytes are the six columns of a cell with no dot set.
    QCOMPARE(cellColumns(screen, cell),
             code < 0 ? QByteArray(6, '\0') : glyphColumns(m_cli.glyphs, code));
}

void RenderTest::renderAtALargerScale()
{
    font::GlyphTable glyphs;
    glyphs.SetDot('!', 0, 1); // the top left dot of the second cell
    // Replaces the file that $FONT names. From here m_cli.glyphs no longer matches it, so the test
    // looks at single pixels instead of calling glyphColumns().
    QVERIFY(writeFile(m_cli.fontFile, QByteArray::fromStdString(font::encodeFontFile(glyphs))));
    QCOMPARE(m_cli.run({"render", "$FONT", "-o", "$DIR/big.png", "--scale", "4", "--text", "!"}),
             0);
    const QImage screen(m_cli.path(QStringLiteral("big.png")));
    // Each dot becomes a square of 4 pixels, so 120 x 32 dots make 480 x 128.
    QCOMPARE(screen.size(), QSize(480, 128));
    // Dot (6, 0) covers pixels 24 to 26 of the first rows; the fourth is glass.
    QVERIFY(isSetDotColour(screen.pixel(24, 0)));
    QVERIFY(isSetDotColour(screen.pixel(26, 2)));
    QVERIFY(!isSetDotColour(screen.pixel(27, 0)));
    // Pixel 28 is where the unset dot (7, 0) begins, as 7 * 4 = 28. The gap and an unset dot both
    // differ from a set dot, and the last check wants them to differ from each other too.
    QVERIFY(!isSetDotColour(screen.pixel(28, 0)));
    QVERIFY(screen.pixel(27, 0) != screen.pixel(28, 0));
}

// The name says the format, in any case; Qt reads back the same screen.
void RenderTest::renderWritesTheFormatOfItsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<QByteArray>("format"); // as Qt reads it
    QTest::newRow("png") << "screen.png" << QByteArray("\x89PNG") << QByteArray("png");
    QTest::newRow("no extension, a PNG") << "screen" << QByteArray("\x89PNG") << QByteArray("png");
    QTest::newRow("BMP") << "screen.BMP" << QByteArray("BM") << QByteArray("bmp");
    QTest::newRow("ppm") << "screen.ppm" << QByteArray("P6") << QByteArray("ppm");
    QTest::newRow("pbm") << "screen.pbm" << QByteArray("P4") << QByteArray("pbm");
}

void RenderTest::renderWritesTheFormatOfItsName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QCOMPARE(m_cli.run({"render", "$FONT", "-o", "$DIR/" + name}), 0);
    const QByteArray written = readFile(m_cli.path(name));
    QFETCH(QByteArray, magic);
    // The first bytes are checked apart from the decoding, as they show which format was really
    // written whatever the file is called.
    QVERIFY(written.startsWith(magic));
    const QImage screen = QImage::fromData(written, format.constData());
    QCOMPARE(screen.size(), QSize(120, 32));
    // The test text's H in the second cell, lit dots dark in every format.
    QCOMPARE(cellColumns(screen.convertToFormat(QImage::Format_RGB32), 1),
             glyphColumns(m_cli.glyphs, 'H'));
}

// A name of no format is refused before anything is read or written; a full
// disk leaves the old picture as it was and says why.
void RenderTest::renderRefusesWhatItCannotWrite()
{
    // The file exists beforehand so that the test can see that a refused name leaves it untouched.
    QVERIFY(writeFile(m_cli.path(QStringLiteral("old.jpg")), "old"));
    QCOMPARE(m_cli.run({"render", "$FONT", "-o", "$DIR/old.jpg"}), 2);
    QVERIFY2(m_cli.console.errors.contains(
                 QStringLiteral("render writes a picture named .png, .bmp, .ppm, .pbm, not")),
             qPrintable(m_cli.console.errors));
    QCOMPARE(readFile(m_cli.path(QStringLiteral("old.jpg"))), QByteArray("old"));
#ifdef Q_OS_UNIX
    const QByteArray old(3000, 'x');
    QVERIFY(writeFile(m_cli.path(QStringLiteral("old.bmp")), old));
    // The comparison below is with the whole error text, so the message of the refused .jpg has to
    // go first.
    m_cli.console.errors.clear();
    {
        // The limit lies between the old file's 3000 bytes and the new picture's size: at three
        // bytes a pixel, 120 * 32 * 3 is already 11520. The block ends it before the test goes on.
        FileSizeLimit full(4096); // a 120 x 32 BMP is 11 kB
        QCOMPARE(m_cli.run({"render", "$FONT", "-o", "$DIR/old.bmp"}), 1);
    }
    QCOMPARE(m_cli.console.errors,
             QStringLiteral("Could not save %1: File too large\n")
                 .arg(m_cli.path(QStringLiteral("old.bmp"))));
    QCOMPARE(readFile(m_cli.path(QStringLiteral("old.bmp"))), old);
    // The pattern ends in a star to catch a partly written file left next to the picture under a
    // longer name.
    QCOMPARE(QDir(m_cli.folder()).entryList({QStringLiteral("old.bmp*")}, QDir::Files),
             QStringList {"old.bmp"});
#endif
}

void RenderTest::renderRefusesCharactersWithoutACode()
{
    // The euro sign is the fourth character, counted from 1 and without the leading blank. The tab
    // and the letter after it are not mentioned, as the message names the first fault alone.
    QCOMPARE(m_cli.run({"render", "$FONT", "-o", "$DIR/out.png", "--text",
                        QStringLiteral("ok \u20ac\tok\u00e9")}),
             1);
    // A fault of the text: no usage line after it.
    QCOMPARE(m_cli.console.errors,
             QStringLiteral("pixelkiln: '\u20ac' at position 4 has no code in Latin-1\n"));
    QVERIFY(!QFile::exists(m_cli.path(QStringLiteral("out.png"))));
}

void RenderTest::renderRefusesTextPastTheLastCellUnlessItWraps()
{
    // 79 letters and the blank fill the 80 cells exactly; one letter more makes 81 and is refused
    // with status 2, as --wrap is not given.
    QCOMPARE(m_cli.run({"render", "$FONT", "-o", "$DIR/out.png", "--text", QString(79, u'a')}), 0);
    QCOMPARE(m_cli.console.errors, QString());
    QCOMPARE(
        m_cli.run({"render", "$FONT", "-o", "$DIR/out.png", "--text", QString(79, u'a') + u'b'}),
        2);
    QVERIFY2(m_cli.console.errors.contains(
                 QStringLiteral("the text takes 81 cells with the blank before it, more than the "
                                "display's 80; --wrap lets it go on in the first cell")),
             qPrintable(m_cli.console.errors));
}

void RenderTest::renderUsesTheSettingsFilesCharacterSet()
{
    // The QSettings object is a temporary that writes its value to the file when it is destroyed
    // at the end of the statement, so the setting is there before render runs.
    QSettings(settings::SettingsFile::forUser().path(), QSettings::IniFormat)
        .setValue(QStringLiteral("text/charset"), QStringLiteral("cp437"));
    QCOMPARE(
        m_cli.run({"render", "$FONT", "-o", "$DIR/out.png", "--text", QStringLiteral("\u00e4")}),
        0);
    QCOMPARE(cellColumns(QImage(m_cli.path(QStringLiteral("out.png"))), 1),
             glyphColumns(m_cli.glyphs, 132));
    // The command line wins.
    QCOMPARE(m_cli.run({"render", "$FONT", "-o", "$DIR/other.png", "--charset", "latin1", "--text",
                        QStringLiteral("\u00e4")}),
             1);
    // The letter is 228 in Latin-1, past the last code, 191, so it fails here although code page
    // 437 had it at 132. Had the settings file still ruled, the command would have succeeded.
    QVERIFY2(m_cli.console.errors.contains(QStringLiteral("has no code in Latin-1")),
             qPrintable(m_cli.console.errors));
}

QTEST_GUILESS_MAIN(RenderTest)
#include "tst_render.moc"
