/*
 * Runs the send command against a test serial line and compares the bytes that arrive with a
 * stream put together here from the lcdlink functions. Beside the bytes, the tests check when the
 * command asks for Enter, how long it waits without asking, and what it prints. The scripted
 * console supplies the answers and records reads and pauses, and its whileAsked hook lets a test
 * look at the line in the middle of a send. The last test starts the real program instead and
 * feeds what it sent to a DisplayModel.
 */
#include "display/displaymodel.h"
#include "display/image/screenimage.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "platform/pictureimage.h"
#include "tests/support/commandrun.h"
#include "tests/support/lcdstream.h"
#include "tests/support/screencells.h"

#include <QImage>
#include <QProcess>
#include <QTest>

#include <span>

namespace {

// The array holds its own copy of the bytes, so the argument may be a temporary, as it is in the
// calls below.
QByteArray bytesOf(const lcdlink::Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

QByteArray uploadOf(const font::GlyphTable &glyphs, int page)
{
    return bytesOf(lcdlink::uploadHeader()) + bytesOf(lcdlink::glyphPageData(glyphs, page));
}

// What the download window sends for page pair k.
QByteArray fullDownloadOf(const font::GlyphTable &glyphs, int pagePair)
{
    // Pair k goes to LCD pages 2k and 2k + 1 and shows as font 4k: pair 3 gives pages 6 and 7 and
    // font 12.
    const int lcdPage = lcdlink::firstLcdPage(pagePair);
    // A store command names an LCD page but not the glyphs, so it has to follow its own upload
    // before the next one begins. The test text comes last, when both pages are stored and the
    // font is selected.
    return uploadOf(glyphs, 1) + bytesOf(lcdlink::pageStoreCommand(lcdPage)) + uploadOf(glyphs, 2) +
        bytesOf(lcdlink::pageStoreCommand(lcdPage + 1)) +
        bytesOf(lcdlink::clearAndFontSelectCommand(lcdlink::fontNumber(pagePair))) +
        bytesOf(lcdlink::testText());
}

} // namespace

class SendTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void sendGivesTheDownloadWindowsBytes_data();
    void sendGivesTheDownloadWindowsBytes();
    void sendAsksForEnterWhereTheWindowAsksForOk();
    void endOfInputAtThePromptStopsTheSend();
    void noPromptWaitsWithoutReading_data();
    void noPromptWaitsWithoutReading();
    void sendNeedsATerminalToAsk();
    void progressShowsOnATerminalOnly_data();
    void progressShowsOnATerminalOnly();
    void sendFromTheProgram();

private:
    CommandRun m_cli;
};

void SendTest::init()
{
    QVERIFY(m_cli.start());
}

// The rows vary the order of the options, the case of the port name and the way the line is named.
// Rows without --baud expect 9600.
void SendTest::sendGivesTheDownloadWindowsBytes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("pagePair"); // -1 for a preview
    QTest::addColumn<int>("preview");
    QTest::addColumn<int>("baud");

    QTest::newRow("pages 0 on a device")
        << QStringList {"--port", "$LINE", "--pages", "0"} << 0 << 0 << 9600;
    QTest::newRow("pages 8 on COM1")
        << QStringList {"--pages", "8", "--port", "COM1"} << 8 << 0 << 9600;
    QTest::newRow("pages 4 at 2400 baud")
        << QStringList {"--port", "com1", "--pages", "4", "--baud", "2400"} << 4 << 0 << 2400;
    QTest::newRow("preview 1") << QStringList {"--port", "$LINE", "--preview", "1"} << -1 << 1
                               << 9600;
    QTest::newRow("preview 2") << QStringList {"--port", "$LINE", "--preview", "2"} << -1 << 2
                               << 9600;
}

void SendTest::sendGivesTheDownloadWindowsBytes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, pagePair);
    QFETCH(int, preview);
    QFETCH(int, baud);

    int lineBaud = 0;
    // The speed is read while a question is open, when the command is using the line, and not
    // after the run has ended.
    m_cli.console.whileAsked = [&](int) { lineBaud = m_cli.line->baudRate(); };
    // An empty string is Enter pressed with nothing typed. A download uses both, one for each
    // glyph page, and a preview uses one.
    m_cli.console.input = {QString(), QString()};
    QCOMPARE(m_cli.run(QStringList {"send", "$FONT"} + arguments), 0);
    const QByteArray expected =
        pagePair >= 0 ? fullDownloadOf(m_cli.glyphs, pagePair) : uploadOf(m_cli.glyphs, preview);
    QCOMPARE(m_cli.line->take(), expected);
    QCOMPARE(lineBaud, baud);
    QCOMPARE(m_cli.console.reads, pagePair >= 0 ? 2 : 1);
    QCOMPARE(m_cli.console.errors.count(QStringLiteral("Press Enter")), m_cli.console.reads);
    // For pair 4 the message must name LCD pages 8 and 9 and font 16.
    if (pagePair >= 0)
        QVERIFY2(m_cli.console.output.contains(
                     QStringLiteral("glyph page 1 is stored as LCD page %1, glyph page 2 as LCD "
                                    "page %2, and the test text shows in font %3")
                         .arg(2 * pagePair)
                         .arg(2 * pagePair + 1)
                         .arg(4 * pagePair)),
                 qPrintable(m_cli.console.output));
}

void SendTest::sendAsksForEnterWhereTheWindowAsksForOk()
{
    // At each question the header is on the line, and its glyph data not yet.
    QByteArray stream;
    QList<QStringList> seen;
    // What has arrived is added to the stream before it is decoded, so each snapshot starts at the
    // first byte sent and none begins in the middle of a command.
    m_cli.console.whileAsked = [&](int) { seen << decodeLcdStream(stream += m_cli.line->take()); };
    m_cli.console.input = {QString(), QString()};
    QCOMPARE(m_cli.run({"send", "$FONT", "--port", "$LINE", "--pages", "1"}), 0);
    // The third snapshot is taken after the run and holds what followed the second answer.
    seen << decodeLcdStream(stream += m_cli.line->take());
    const QStringList first {"header"};
    const QStringList second =
        first + QStringList {"glyph page (486 bytes)", "store page 2", "header"};
    const QList<QStringList> expected {
        first, second,
        second +
            QStringList {"glyph page (486 bytes)", "store page 3", "clear, font 4", "test text"}};
    QCOMPARE(seen, expected);
    QVERIFY2(m_cli.console.errors.contains(QStringLiteral("Glyph page 1:")) &&
                 m_cli.console.errors.contains(QStringLiteral("Glyph page 2:")),
             qPrintable(m_cli.console.errors));
}

// No input is scripted, so the first question meets the end of input. The header went out before
// the question, so it is on the line, but no glyph data may follow it.
void SendTest::endOfInputAtThePromptStopsTheSend()
{
    QCOMPARE(m_cli.run({"send", "$FONT", "--port", "$LINE", "--pages", "1"}), 1);
    QCOMPARE(decodeLcdStream(m_cli.line->take()), QStringList {"header"});
    QVERIFY2(m_cli.console.errors.contains(QStringLiteral("glyph page 1 was not sent")),
             qPrintable(m_cli.console.errors));
}

void SendTest::noPromptWaitsWithoutReading_data()
{
    QTest::addColumn<QStringList>("arguments");
    // One pause in milliseconds is expected for each of the two glyph pages, in the places where
    // Enter would be asked for.
    QTest::addColumn<QList<int>>("pauses");

    QTest::newRow("default delay") << QStringList {"--no-prompt"} << QList<int> {1000, 1000};
    QTest::newRow("no delay") << QStringList {"--no-prompt", "--delay", "0"} << QList<int> {0, 0};
    QTest::newRow("set delay") << QStringList {"--delay", "250", "--no-prompt"}
                               << QList<int> {250, 250};
}

void SendTest::noPromptWaitsWithoutReading()
{
    QFETCH(QStringList, arguments);
    m_cli.console.inputTerminal = false; // closed, as in a script
    QCOMPARE(
        m_cli.run(QStringList {"send", "$FONT", "--port", "$LINE", "--pages", "2"} + arguments), 0);
    QTEST(m_cli.console.pauses, "pauses");
    QCOMPARE(m_cli.console.reads, 0);
    // Waiting instead of asking must not change the bytes.
    QCOMPARE(m_cli.line->take(), fullDownloadOf(m_cli.glyphs, 2));
}

void SendTest::sendNeedsATerminalToAsk()
{
    m_cli.console.inputTerminal = false;
    // Status 2 and an empty line show that the call is refused before anything is sent, unlike an
    // end of input, which is noticed after the first header.
    QCOMPARE(m_cli.run({"send", "$FONT", "--port", "$LINE", "--pages", "2"}), 2);
    QVERIFY(m_cli.line->take().isEmpty());
    QCOMPARE(m_cli.console.reads, 0);
    QVERIFY2(m_cli.console.errors.contains(QStringLiteral("not a terminal")) &&
                 m_cli.console.errors.contains(QStringLiteral("--no-prompt")),
             qPrintable(m_cli.console.errors));
}

void SendTest::progressShowsOnATerminalOnly_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("progress");

    QTest::newRow("terminal") << true << false << true;
    QTest::newRow("terminal, quiet") << true << true << false;
    QTest::newRow("no terminal") << false << false << false;
}

void SendTest::progressShowsOnATerminalOnly()
{
    QFETCH(bool, terminal);
    QFETCH(bool, quiet);
    m_cli.console.errorTerminal = terminal;
    QStringList arguments {"send", "$FONT", "--port", "$LINE", "--pages", "0", "--no-prompt"};
    if (quiet)
        arguments << "--quiet";
    QCOMPARE(m_cli.run(arguments), 0);
    // Each page takes 3 bytes of header, 486 of glyphs and 4 of store command, which makes 986 for
    // both. The clear and font command adds 6 and the test text 52. Page numbers of two digits
    // would make the stream longer.
    QCOMPARE(m_cli.line->take().size(), 1044);
    // 1044 bytes of 10 bits at 9600 baud take 1.09 s. Where the display
    // waits for glyph page 2, the first upload, its store command and the
    // next header are sent: 496 bytes, which leave 548, 0.57 s.
    QFETCH(bool, progress);
    // Comparing with the flag checks both ways: the text must be there on a terminal and must be
    // missing otherwise. The carriage return at its start lets each report overwrite the one
    // before.
    QCOMPARE(m_cli.console.errors.contains(QStringLiteral("\r496 of 1044 bytes sent, 0.6 s left")),
             progress);
    QCOMPARE(m_cli.console.errors.contains(QStringLiteral("\r1044 of 1044 bytes sent, 0.0 s left")),
             progress);
    if (quiet) {
        QCOMPARE(m_cli.console.output, QString());
        QCOMPARE(m_cli.console.errors, QString());
    }
}

void SendTest::sendFromTheProgram()
{
    QProcess process;
    // The null device gives an end of input at once, so a question asked by mistake could not hang
    // the test.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral(PIXELKILN_EXECUTABLE),
                  {"send", m_cli.fontFile, "--port", m_cli.line->slavePath(), "--pages", "3",
                   "--no-prompt", "--delay", "0", "--quiet"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(process.readAllStandardError(), QByteArray());
    const QByteArray sent = m_cli.line->take();
    QCOMPARE(sent, fullDownloadOf(m_cli.glyphs, 3));

    // The display shows the test text in the font sent.
    display::DisplayModel display;
    display.feed(std::span(reinterpret_cast<const std::uint8_t *>(sent.constData()),
                           static_cast<std::size_t>(sent.size())));
    // Font 12 belongs to page pair 3.
    QCOMPARE(display.font(), 12);
    const QImage screen = platform::imageOf(display::screenImage(display, 1, true));
    // The blank of the clear command fills cell 0, so the text starts with its H in cell 1, and
    // its 52 characters end with the full stop in cell 52.
    QCOMPARE(cellColumns(screen, 1), glyphColumns(m_cli.glyphs, 'H'));
    QCOMPARE(cellColumns(screen, 52), glyphColumns(m_cli.glyphs, '.'));
}

QTEST_GUILESS_MAIN(SendTest)
#include "tst_send.moc"
