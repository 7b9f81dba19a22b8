/*
 * Checks the show command, which clears the display, selects a stored font and sends text. A table
 * of calls is compared with the exact bytes expected on the line, including the blanks that
 * replace line breaks. The last test sends a font and then a text, plays both streams into one
 * DisplayModel and compares its screen with the picture that render draws from the same font file.
 */
#include "display/displaymodel.h"
#include "display/image/screenimage.h"
#include "font/formats/fontfile.h"
#include "platform/pictureimage.h"
#include "tests/support/commandrun.h"
#include "tests/support/screencells.h"

#include <QImage>
#include <QTest>

#include <span>

class ShowTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void showSendsTheTextInAStoredFont_data();
    void showSendsTheTextInAStoredFont();
    void showAndRenderAgreeDotForDot();

private:
    CommandRun m_cli;
};

void ShowTest::init()
{
    QVERIFY(m_cli.start());
}

void ShowTest::showSendsTheTextInAStoredFont_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("bytes");

    // The literal is split because F is a hexadecimal digit and would be read as part of the
    // escape before it.
    const QByteArray clear0("\x0c \x1b"
                            "F0 ");
    QTest::newRow("page pair 0") << QStringList {"Hi", "--port", "$LINE"} << QByteArray()
                                 << clear0 + "Hi";
    QTest::newRow("page pair 2 on COM1 at 2400")
        << QStringList {"Hi", "--port", "COM1", "--pages", "2", "--baud", "2400"} << QByteArray()
        << QByteArray("\x0c \x1b"
                      "F8 Hi");
    // The blank of the clear command and the A take two cells of the first line. Another 18 blanks
    // fill its 20 cells, and B begins the second line.
    QTest::newRow("a line break") << QStringList {"A\nB", "--port", "$LINE"} << QByteArray()
                                  << clear0 + "A" + QByteArray(18, ' ') + "B";
    // The first line is 1 + 6 + 13 = 20 cells and the second 6 + 14 = 20, so the line break at the
    // end of the input fills its line too.
    QTest::newRow("standard input")
        << QStringList {"-", "--port", "$LINE"} << QByteArray("Line 1\nLine 2\n")
        << clear0 + "Line 1" + QByteArray(13, ' ') + "Line 2" + QByteArray(14, ' ');
    QTest::newRow("code page 437")
        << QStringList {QStringLiteral("\u00c7a"), "--port", "$LINE", "--charset", "cp437"}
        << QByteArray()
        << clear0 +
            "\x80"
            "a";
    QTest::newRow("an own set") << QStringList {QStringLiteral("\u00df"), "--port", "$LINE",
                                                "--charset", "$DIR/own.txt"}
                                << QByteArray() << clear0 + "\x82";
    // With the blank of the clear command this is one character more than the 80 cells hold. All
    // 80 are sent all the same.
    QTest::newRow("wrapped") << QStringList {QString(80, u'x'), "--port", "$LINE", "--wrap"}
                             << QByteArray() << clear0 + QByteArray(80, 'x');
}

void ShowTest::showSendsTheTextInAStoredFont()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, bytes);
    m_cli.console.inputBytes = input;
    QCOMPARE(m_cli.run(QStringList {"show"} + arguments), 0);
    QCOMPARE(m_cli.line->take(), bytes);
    QCOMPARE(m_cli.console.errors, QString());
    // The count includes the clear and font command: "Hi" on page pair 0 is 6 + 2 = 8 bytes.
    QVERIFY2(m_cli.console.output.endsWith(QStringLiteral("Sent %1 bytes.\n").arg(bytes.size())),
             qPrintable(m_cli.console.output));
}

// What render draws is what the display shows after the download and show.
void ShowTest::showAndRenderAgreeDotForDot()
{
    const QString text = QStringLiteral("Gr\u00fc\u00dfe 25 \u00b0C\nline 2");
    // The blank of the clear command is drawn in the font selected before
    // it: none on a display just switched on, the downloaded one after a
    // download. A font's blank is blank, and then the two agree.
    for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel)
        m_cli.glyphs.SetDot(' ', pixel, 0);
    // The commands read the font from its file, so the changed blank must be written there before
    // the first of them runs.
    QVERIFY(
        writeFile(m_cli.fontFile, QByteArray::fromStdString(font::encodeFontFile(m_cli.glyphs))));
    QCOMPARE(m_cli.run({"send", "$FONT", "--port", "$LINE", "--pages", "1", "--no-prompt",
                        "--delay", "0", "--quiet"}),
             0);
    QByteArray sent = m_cli.line->take();
    QCOMPARE(m_cli.run({"show", text, "--port", "$LINE", "--pages", "1", "--charset",
                        "$DIR/own.txt", "--quiet"}),
             0);
    // show sends no glyphs, so its bytes must follow the download into the same display, or the
    // text would come out blank.
    sent += m_cli.line->take();
    display::DisplayModel display;
    display.feed(std::span(reinterpret_cast<const std::uint8_t *>(sent.constData()),
                           static_cast<std::size_t>(sent.size())));

    QCOMPARE(m_cli.run({"render", "$FONT", "-o", "$DIR/screen.png", "--text", text, "--pages", "1",
                        "--charset", "$DIR/own.txt"}),
             0);
    const QImage rendered(m_cli.path(QStringLiteral("screen.png")));
    // Images of different formats do not compare as equal, and a loaded PNG may have another
    // format, hence the conversion.
    QCOMPARE(rendered.convertToFormat(QImage::Format_RGB32),
             platform::imageOf(display::screenImage(display, 1, true)));
    // Cell 0 is the blank, and G and r follow it, so the u with two dots is in cell 3. The
    // character set gives it code 0x81.
    QCOMPARE(cellColumns(rendered, 3), glyphColumns(m_cli.glyphs, 0x81));
    QCOMPARE(m_cli.console.errors, QString());
}

QTEST_GUILESS_MAIN(ShowTest)
#include "tst_show.moc"
