#include "cli/commandline.h"
#include "cli/console.h"
#include "display/displaymodel.h"
#include "display/image/screenimage.h"
#include "recovery/recoverystore.h"
#include "font/formats/fontfile.h"
#include "font/formats/fontformats.h"
#include "font/glyph.h"
#include "fontimport/cell/cellimport.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "lcdlink/port/portnames.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/lcdstream.h"
#include "tests/support/markedfont.h"
#include "tests/support/ptypair.h"
#include "tests/support/randomfont.h"
#include "tests/support/readwhole.h"
#include "tests/support/screencells.h"
#include "tests/support/scriptedconsole.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using cli::CommandLine;

namespace {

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
    const int lcdPage = lcdlink::firstLcdPage(pagePair);
    return uploadOf(glyphs, 1) + bytesOf(lcdlink::pageStoreCommand(lcdPage)) + uploadOf(glyphs, 2) +
        bytesOf(lcdlink::pageStoreCommand(lcdPage + 1)) +
        bytesOf(lcdlink::clearAndFontSelectCommand(lcdlink::fontNumber(pagePair))) +
        bytesOf(lcdlink::testText());
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString X11Misc = QStringLiteral("/usr/share/fonts/X11/misc/");
const QString DejaVuSansMono =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");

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

// A TrueType font whose glyph outlines are all bytes of 0xFF: its tables
// are whole, so that FreeType opens it, but no glyph renders.
QByteArray garbledTrueType(QByteArray font)
{
    const auto number = [&font](qsizetype at, int bytes) {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | static_cast<unsigned char>(font[at + i]);
        return static_cast<qsizetype>(value);
    };
    const qsizetype tables = number(4, 2);
    for (qsizetype i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * i;
        if (font.mid(entry, 4) == "glyf")
            font.replace(number(entry + 8, 4), number(entry + 12, 4),
                         QByteArray(number(entry + 12, 4), '\xff'));
    }
    return font;
}

} // namespace

class CommandLineTest : public QObject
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
    void failuresSendNothing_data();
    void failuresSendNothing();
    void backlightSendsOneByte_data();
    void backlightSendsOneByte();

    void convertRoundTrips_data();
    void convertRoundTrips();
    void convertScalesPictureSheets();
    void convertWritesBdfInUnicode_data();
    void convertWritesBdfInUnicode();
    void convertWarnsOfClippedGlyphs();
    void convertNotesWhatTheImportChose_data();
    void convertShiftsTheFont_data();
    void convertShiftsTheFont();
    void convertNotesWhatTheImportChose();
    void convertReadsTablesAsTold_data();
    void convertReadsTablesAsTold();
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
    void fontsListsTheInstalledFonts_data();
    void fontsListsTheInstalledFonts();

    void renderDrawsTheTextInItsCells_data();
    void renderDrawsTheTextInItsCells();
    void renderAtALargerScale();
    void renderWritesTheFormatOfItsName_data();
    void renderWritesTheFormatOfItsName();
    void renderRefusesWhatItCannotWrite();
    void renderRefusesCharactersWithoutACode();
    void renderRefusesTextPastTheLastCellUnlessItWraps();
    void renderUsesTheSettingsFilesCharacterSet();
    void showSendsTheTextInAStoredFont_data();
    void showSendsTheTextInAStoredFont();
    void showAndRenderAgreeDotForDot();

    void editorArguments_data();
    void editorArguments();
    void restoreBringsBackWhatWasReplaced();
    void restoreRefusesWrongCalls_data();
    void restoreRefusesWrongCalls();
    void misspeltCommandsAreNamed_data();
    void misspeltCommandsAreNamed();
    void portsNamesTheDevicesAndTheirAccess();
    void aPortSetByTheUserIsUsedAndShown();
    void helpNamesEveryCommandAndOption();

    void commandsRunWithoutADisplay_data();
    void commandsRunWithoutADisplay();
    void sendFromTheProgram();
    void portSettingsProblemsAreWarnedOnce();
    void namesThatAreNoTextPassThrough();
    void convertFillsCodesByTheCharacterSet();
    void outputThatFailsIsAFailure_data();
    void outputThatFailsIsAFailure();

private:
    int run(const QStringList &arguments);

    QTemporaryDir m_folder;
    std::unique_ptr<PtyPair> m_line;
    lcdlink::PortOverrides m_overrides;
    ScriptedConsole m_console;
    QString m_font;
    font::GlyphTable m_glyphs;
};

void CommandLineTest::init()
{
    QVERIFY(m_folder.isValid());
    m_line = std::make_unique<PtyPair>();
    QVERIFY(m_line->isValid());
    m_console = ScriptedConsole();
    m_overrides.clear();
    m_glyphs = randomFont(3);
    m_font = m_folder.filePath(QStringLiteral("font.fnt"));
    QVERIFY(writeFile(m_font, QByteArray::fromStdString(font::encodeFontFile(m_glyphs))));
    // The settings file is the test's own, and sets nothing at first.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("config"))));
    QFile::remove(lcdlink::settingsFilePath());
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("own.txt")), "0x81 ü\nß\n"));
}

int CommandLineTest::run(const QStringList &arguments)
{
    const QString line = m_line->slavePath();
    CommandLine commandLine(
        m_console,
        [line] {
            return QList<lcdlink::PortDevice> {
                {line, QStringLiteral("USB adapter, Maker"), true, {}}};
        },
        m_overrides);
    QStringList all {QStringLiteral("pixelkiln")};
    for (const QString &argument : arguments)
        all << QString(argument)
                   .replace(QStringLiteral("$FONT"), m_font)
                   .replace(QStringLiteral("$LINE"), line)
                   .replace(QStringLiteral("$DIR"), m_folder.path());
    return commandLine.run(all);
}

void CommandLineTest::sendGivesTheDownloadWindowsBytes_data()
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

void CommandLineTest::sendGivesTheDownloadWindowsBytes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, pagePair);
    QFETCH(int, preview);
    QFETCH(int, baud);

    int lineBaud = 0;
    m_console.whileAsked = [&](int) { lineBaud = m_line->baudRate(); };
    m_console.input = {QString(), QString()};
    QCOMPARE(run(QStringList {"send", "$FONT"} + arguments), 0);
    const QByteArray expected =
        pagePair >= 0 ? fullDownloadOf(m_glyphs, pagePair) : uploadOf(m_glyphs, preview);
    QCOMPARE(m_line->take(), expected);
    QCOMPARE(lineBaud, baud);
    QCOMPARE(m_console.reads, pagePair >= 0 ? 2 : 1);
    QCOMPARE(m_console.errors.count(QStringLiteral("Press Enter")), m_console.reads);
    if (pagePair >= 0)
        QVERIFY2(m_console.output.contains(
                     QStringLiteral("glyph page 1 is stored as LCD page %1, glyph page 2 as LCD "
                                    "page %2, and the test text shows in font %3")
                         .arg(2 * pagePair)
                         .arg(2 * pagePair + 1)
                         .arg(4 * pagePair)),
                 qPrintable(m_console.output));
}

void CommandLineTest::sendAsksForEnterWhereTheWindowAsksForOk()
{
    // At each question the header is on the line, and its glyph data not yet.
    QByteArray stream;
    QList<QStringList> seen;
    m_console.whileAsked = [&](int) { seen << decodeLcdStream(stream += m_line->take()); };
    m_console.input = {QString(), QString()};
    QCOMPARE(run({"send", "$FONT", "--port", "$LINE", "--pages", "1"}), 0);
    seen << decodeLcdStream(stream += m_line->take());
    const QStringList first {"header"};
    const QStringList second =
        first + QStringList {"glyph page (486 bytes)", "store page 2", "header"};
    const QList<QStringList> expected {
        first, second,
        second +
            QStringList {"glyph page (486 bytes)", "store page 3", "clear, font 4", "test text"}};
    QCOMPARE(seen, expected);
    QVERIFY2(m_console.errors.contains(QStringLiteral("Glyph page 1:")) &&
                 m_console.errors.contains(QStringLiteral("Glyph page 2:")),
             qPrintable(m_console.errors));
}

void CommandLineTest::endOfInputAtThePromptStopsTheSend()
{
    QCOMPARE(run({"send", "$FONT", "--port", "$LINE", "--pages", "1"}), 1);
    QCOMPARE(decodeLcdStream(m_line->take()), QStringList {"header"});
    QVERIFY2(m_console.errors.contains(QStringLiteral("glyph page 1 was not sent")),
             qPrintable(m_console.errors));
}

void CommandLineTest::noPromptWaitsWithoutReading_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("pauses");

    QTest::newRow("default delay") << QStringList {"--no-prompt"} << QList<int> {1000, 1000};
    QTest::newRow("no delay") << QStringList {"--no-prompt", "--delay", "0"} << QList<int> {0, 0};
    QTest::newRow("set delay") << QStringList {"--delay", "250", "--no-prompt"}
                               << QList<int> {250, 250};
}

void CommandLineTest::noPromptWaitsWithoutReading()
{
    QFETCH(QStringList, arguments);
    m_console.inputTerminal = false; // closed, as in a script
    QCOMPARE(run(QStringList {"send", "$FONT", "--port", "$LINE", "--pages", "2"} + arguments), 0);
    QTEST(m_console.pauses, "pauses");
    QCOMPARE(m_console.reads, 0);
    QCOMPARE(m_line->take(), fullDownloadOf(m_glyphs, 2));
}

void CommandLineTest::sendNeedsATerminalToAsk()
{
    m_console.inputTerminal = false;
    QCOMPARE(run({"send", "$FONT", "--port", "$LINE", "--pages", "2"}), 2);
    QVERIFY(m_line->take().isEmpty());
    QCOMPARE(m_console.reads, 0);
    QVERIFY2(m_console.errors.contains(QStringLiteral("not a terminal")) &&
                 m_console.errors.contains(QStringLiteral("--no-prompt")),
             qPrintable(m_console.errors));
}

void CommandLineTest::progressShowsOnATerminalOnly_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("progress");

    QTest::newRow("terminal") << true << false << true;
    QTest::newRow("terminal, quiet") << true << true << false;
    QTest::newRow("no terminal") << false << false << false;
}

void CommandLineTest::progressShowsOnATerminalOnly()
{
    QFETCH(bool, terminal);
    QFETCH(bool, quiet);
    m_console.errorTerminal = terminal;
    QStringList arguments {"send", "$FONT", "--port", "$LINE", "--pages", "0", "--no-prompt"};
    if (quiet)
        arguments << "--quiet";
    QCOMPARE(run(arguments), 0);
    QCOMPARE(m_line->take().size(), 1044);
    // 1044 bytes of 10 bits at 9600 baud take 1.09 s. Where the display
    // waits for glyph page 2, the first upload, its store command and the
    // next header are sent: 496 bytes, which leave 548, 0.57 s.
    QFETCH(bool, progress);
    QCOMPARE(m_console.errors.contains(QStringLiteral("\r496 of 1044 bytes sent, 0.6 s left")),
             progress);
    QCOMPARE(m_console.errors.contains(QStringLiteral("\r1044 of 1044 bytes sent, 0.0 s left")),
             progress);
    if (quiet) {
        QCOMPARE(m_console.output, QString());
        QCOMPARE(m_console.errors, QString());
    }
}

void CommandLineTest::failuresSendNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QString usage = QStringLiteral("Usage: pixelkiln");
    QTest::newRow("missing file") << QStringList {"send",       "$DIR/none.fnt", "--port",
                                                  "$LINE",      "--pages",       "0",
                                                  "--no-prompt"}
                                  << 1 << "Could not load $DIR/none.fnt";
    QTest::newRow("bad font")
        << QStringList {"send", "$DIR/bad.fnt", "--port", "$LINE", "--pages", "0", "--no-prompt"}
        << 1
        << "$DIR/bad.fnt is not a font file that pixelkiln reads "
           "(pixelkiln, BDF, PNG picture sheet, Adafruit GFX, u8g2, C source)";
    QTest::newRow("port cannot be opened")
        << QStringList {"send", "$FONT", "--port", "$DIR/ttyGone", "--pages", "0", "--no-prompt"}
        << 1 << "Could not open $DIR/ttyGone";
    QTest::newRow("backlight, port cannot be opened")
        << QStringList {"backlight", "on", "--port", "$DIR/ttyGone"} << 1
        << "Could not open $DIR/ttyGone";
    QTest::newRow("unknown command")
        << QStringList {"flash", "$FONT"} << 2 << "\"flash\" is not a command";
    QTest::newRow("unknown option")
        << QStringList {"send", "$FONT", "--port", "$LINE", "--pages", "0", "--fast"} << 2 << usage;
    QTest::newRow("no port") << QStringList {"send", "$FONT", "--pages", "0", "--no-prompt"} << 2
                             << "send needs --port";
    QTest::newRow("option without its value")
        << QStringList {"send", "$FONT", "--pages", "0", "--port"} << 2 << usage;
    QTest::newRow("neither pages nor preview")
        << QStringList {"send", "$FONT", "--port", "$LINE", "--no-prompt"} << 2
        << "either --pages or --preview";
    QTest::newRow("pages and preview")
        << QStringList {"send", "$FONT", "--port", "$LINE", "--pages", "1", "--preview", "1"} << 2
        << "send takes --pages or --preview, not both";
    QTest::newRow("page pair 9") << QStringList {"send", "$FONT", "--port", "$LINE", "--pages", "9"}
                                 << 2 << "--pages is a page pair from 0 to 8";
    QTest::newRow("page pair not a number")
        << QStringList {"send", "$FONT", "--port", "$LINE", "--pages", "+1"} << 2
        << "--pages is a page pair from 0 to 8";
    QTest::newRow("preview 3") << QStringList {"send", "$FONT", "--port", "$LINE", "--preview", "3"}
                               << 2 << "--preview is glyph page 1 or 2";
    QTest::newRow("baud 4800") << QStringList {"send",    "$FONT", "--port", "$LINE",
                                               "--pages", "0",     "--baud", "4800"}
                               << 2 << "--baud is 2400 or 9600";
    QTest::newRow("delay without no-prompt")
        << QStringList {"send", "$FONT", "--port", "$LINE", "--pages", "0", "--delay", "5"} << 2
        << "--delay goes with --no-prompt";
    QTest::newRow("delay not a number")
        << QStringList {"send", "$FONT",       "--port",  "$LINE", "--pages",
                        "0",    "--no-prompt", "--delay", "1s"}
        << 2 << "--delay is a time in milliseconds";
    QTest::newRow("pages twice") << QStringList {"send",    "$FONT", "--port",  "$LINE",
                                                 "--pages", "0",     "--pages", "1"}
                                 << 2 << "--pages is given more than once";
    QTest::newRow("two files") << QStringList {"send",  "$FONT",   "$FONT", "--port",
                                               "$LINE", "--pages", "0"}
                               << 2 << usage;
    QTest::newRow("backlight neither on nor off")
        << QStringList {"backlight", "dim", "--port", "$LINE"} << 2 << "backlight is on or off";
    QTest::newRow("render without output")
        << QStringList {"render", "$FONT"} << 2 << "render needs -o OUT.png";
    QTest::newRow("render at scale 0")
        << QStringList {"render", "$FONT", "-o", "$DIR/out.png", "--scale", "0"} << 2
        << "--scale is 1 to 32";
    QTest::newRow("convert one file") << QStringList {"convert", "$FONT"} << 2 << usage;
    QTest::newRow("convert to a format pixelkiln lacks")
        << QStringList {"convert", "$FONT", "$DIR/out.png", "--to", "gif"} << 2
        << "--to is pixelkiln, bdf, png, adafruit-gfx, u8g2 or c, not \"gif\"";
    QTest::newRow("convert shifted by 8 rows")
        << QStringList {"convert", "$FONT", "$DIR/out.png", "--shift-y", "8"} << 2
        << "--shift-y is a number of rows from -7 to 7, not \"8\"";
    QTest::newRow("convert shifted by no number")
        << QStringList {"convert", "$FONT", "$DIR/out.png", "--shift-y", "up"} << 2
        << "--shift-y is a number of rows from -7 to 7, not \"up\"";
    QTest::newRow("convert to a sheet of scale 33")
        << QStringList {"convert", "$FONT", "$DIR/out.png", "--scale", "33"} << 2
        << "--scale is a number of pixels from 1 to 32, not \"33\"";
    QTest::newRow("convert to a sheet of scale 0")
        << QStringList {"convert", "$FONT", "$DIR/out.png", "--scale", "0"} << 2
        << "--scale is a number of pixels from 1 to 32, not \"0\"";
    QTest::newRow("convert a picture of no sheet")
        << QStringList {"convert", "$DIR/screen.png", "$DIR/out.fnt"} << 1
        << "$DIR/screen.png: the picture is 120 x 32 pixels, where a picture sheet is 96 x 80 "
           "pixels, or a whole multiple of that up to 3072 x 2560";
    QTest::newRow("convert with a layout pixelkiln lacks")
        << QStringList {"convert", "$FONT", "$DIR/out.fnt", "--layout", "rows"} << 2
        << "--layout is rows-msb, rows-lsb, columns5, columns6 or columns8, not \"rows\"";
    QTest::newRow("render from code 256")
        << QStringList {"render", "$FONT", "-o", "$DIR/out.png", "--first", "256"} << 2
        << "--first is a code from 0 to 255, not \"256\"";
    QTest::newRow("send from no code")
        << QStringList {"send", "$FONT", "--port", "$LINE", "--pages", "0", "--first", "A"} << 2
        << "--first is a code from 0 to 255, not \"A\"";
    QTest::newRow("show without a port") << QStringList {"show", "Hi"} << 2 << "show needs --port";
    QTest::newRow("show a character without a code")
        << QStringList {"show", QStringLiteral("Preis \u20ac"), "--port", "$LINE"} << 2
        << QStringLiteral("'\u20ac' at position 7 has no code in Latin-1");
    QTest::newRow("show a character code page 437 lacks")
        << QStringList {"show", QStringLiteral("25 \u00b0C"), "--port", "$LINE", "--charset",
                        "cp437"}
        << 2 << QStringLiteral("'\u00b0' at position 4 has no code in code page 437");
    QTest::newRow("show past the last cell")
        << QStringList {"show", QString(80, u'x'), "--port", "$LINE"} << 2
        << "the text takes 81 cells with the blank before it";
    QTest::newRow("show in page pair 9")
        << QStringList {"show", "Hi", "--port", "$LINE", "--pages", "9"} << 2
        << "--pages is a page pair from 0 to 8";
    QTest::newRow("show with a malformed own set")
        << QStringList {"show", "Hi", "--port", "$LINE", "--charset", "$DIR/bad.txt"} << 1
        << "$DIR/bad.txt, line 2: it has more than one character";
    QTest::newRow("show with a set that is neither named nor a file")
        << QStringList {"show", "Hi", "--port", "$LINE", "--charset", "latin9"} << 1
        << "Could not read latin9";
    QTest::newRow("show, port cannot be opened")
        << QStringList {"show", "Hi", "--port", "$DIR/ttyGone"} << 1
        << "Could not open $DIR/ttyGone";
    QTest::newRow("render with the font and the text on standard input")
        << QStringList {"render", "-", "-o", "$DIR/out.png", "--text", "-"} << 2
        << "the font and the text cannot both come from standard input";
    QTest::newRow("render in page pair 9")
        << QStringList {"render", "$FONT", "-o", "$DIR/out.png", "--pages", "9"} << 2
        << "--pages is a page pair from 0 to 8";
    QTest::newRow("convert with a BDF encoding pixelkiln lacks")
        << QStringList {"convert", "$FONT", "$DIR/out.bdf", "--bdf-encoding", "utf8"} << 2
        << "--bdf-encoding is codes or unicode, not \"utf8\"";
    QTest::newRow("no command") << QStringList {} << 2 << "no command given";

    const QString ttf = DejaVuSansMono;
    const QString pcf = X11Misc + QStringLiteral("5x8-ISO8859-1.pcf.gz");
    QTest::newRow("convert --font with IN")
        << QStringList {"convert", "--font", "DejaVu Sans Mono", "$FONT", "$DIR/out.png"} << 2
        << "convert --font takes OUT alone";
    QTest::newRow("convert at size 0")
        << QStringList {"convert", ttf, "$DIR/out.png", "--size", "0"} << 2
        << "--size is fit or a number of pixels from 1 to 255, not \"0\"";
    QTest::newRow("convert with a hinting FreeType lacks")
        << QStringList {"convert", ttf, "$DIR/out.png", "--hinting", "light"} << 2
        << "--hinting is mono, normal, auto or none, not \"light\"";
    QTest::newRow("convert at a threshold of 0")
        << QStringList {"convert", ttf, "$DIR/out.png", "--threshold", "0"} << 2
        << "--threshold is a percentage from 1 to 100, not \"0\"";
    QTest::newRow("convert shifted by 3 columns")
        << QStringList {"convert", ttf, "$DIR/out.png", "--shift-x", "3"} << 2
        << "--shift-x is a number of columns from -2 to 2, not \"3\"";
    QTest::newRow("convert codes below the font")
        << QStringList {"convert", ttf, "$DIR/out.png", "--codes", "20-40"} << 2
        << "--codes is a list of codes and ranges from 32 to 191";
    QTest::newRow("convert codes backwards")
        << QStringList {"convert", ttf, "$DIR/out.png", "--codes", "90-65"} << 2
        << "--codes is a list of codes and ranges from 32 to 191";
    QTest::newRow("convert through FreeType shifted by 4 rows")
        << QStringList {"convert", ttf, "$DIR/out.png", "--shift-y", "4"} << 2
        << "--shift-y is a number of rows from -3 to 3 for a font read through FreeType, not 4";
    QTest::newRow("convert a family not installed")
        << QStringList {"convert", "--font", "No Such Family", "$DIR/out.png"} << 1
        << "No installed font is of the family \"No Such Family\"";
    QTest::newRow("convert a file of no format")
        << QStringList {"convert", "$DIR/bad.fnt", "$DIR/out.png"} << 1
        << "$DIR/bad.fnt is not a font file that pixelkiln reads (pixelkiln, BDF, PNG picture "
           "sheet, Adafruit GFX, u8g2, C source) nor one that FreeType reads, or it is cut short";
    QTest::newRow("convert a TrueType font cut short")
        << QStringList {"convert", "$DIR/cut.ttf", "$DIR/out.png"} << 1
        << "$DIR/cut.ttf is not a font file that pixelkiln reads";
    QTest::newRow("convert a TrueType font whose glyphs are garbled")
        << QStringList {"convert", "$DIR/garbled.ttf", "$DIR/out.png", "--size", "8"} << 1
        << "Could not import $DIR/garbled.ttf: the glyph of U+0021 cannot be rendered";
    QTest::newRow("convert a font without Unicode")
        << QStringList {"convert", X11Misc + "5x8-ISO8859-2.pcf.gz", "$DIR/out.png"} << 1
        << "it has no Unicode character map";
    QTest::newRow("convert a bitmap font at a size it lacks")
        << QStringList {"convert", pcf, "$DIR/out.png", "--size", "9"} << 1
        << "it is a bitmap font of 8 pixels, not 9";
}

void CommandLineTest::failuresSendNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(int, status);
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("bad.fnt")), "not a font\r\n"));
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("bad.txt")), "\xc3\xa4\nab\n"));
    QImage screen(120, 32, QImage::Format_Mono);
    screen.fill(1);
    QVERIFY(screen.save(m_folder.filePath(QStringLiteral("screen.png"))));
    const QByteArray trueType = readFile(DejaVuSansMono);
    QVERIFY(!trueType.isEmpty());
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("cut.ttf")), trueType.left(2000)));
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("garbled.ttf")), garbledTrueType(trueType)));
    QCOMPARE(run(arguments), status);
    QVERIFY(m_line->take().isEmpty());
    message.replace(QStringLiteral("$DIR"), m_folder.path());
    QVERIFY2(m_console.errors.contains(message), qPrintable(m_console.errors));
    if (status == 2)
        QCOMPARE(m_console.output, QString());
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("out.png"))));
}

void CommandLineTest::backlightSendsOneByte_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("on") << QStringList {"on", "--port", "$LINE"} << QByteArray("\x0e");
    QTest::newRow("off on COM1 at 2400")
        << QStringList {"off", "--port", "COM1", "--baud", "2400"} << QByteArray("\x0f");
}

void CommandLineTest::backlightSendsOneByte()
{
    QFETCH(QStringList, arguments);
    QCOMPARE(run(QStringList {"backlight"} + arguments), 0);
    QTEST(m_line->take(), "bytes");
    QCOMPARE(m_console.errors, QString());
}

void CommandLineTest::convertRoundTrips_data()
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

// A sheet is 96 x 80 pixels a dot; --scale says nothing to a format of no
// pixels, and a note says so.
void CommandLineTest::convertWritesBdfInUnicode_data()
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

void CommandLineTest::convertWritesBdfInUnicode()
{
    QFETCH(QStringList, options);
    QFETCH(QString, registry);
    QFETCH(QStringList, encodings);
    QCOMPARE(run(QStringList {"convert", "$FONT", "$DIR/out.bdf"} + options), 0);
    QCOMPARE(m_console.errors, QString());
    const QString bdf = QString::fromUtf8(readFile(m_folder.filePath(QStringLiteral("out.bdf"))));
    QVERIFY(bdf.contains(QStringLiteral("CHARSET_REGISTRY \"%1\"\n").arg(registry)));
    QVERIFY(bdf.contains(QStringLiteral("-%1-1\n").arg(registry.toLower())));
    const QList<int> codes {65, 127, 129, 132, 176};
    for (qsizetype i = 0; i < codes.size(); ++i)
        QVERIFY2(bdf.contains(QStringLiteral("STARTCHAR C00%1\nENCODING %2\n")
                                  .arg(QString::number(codes[i], 16).toUpper(), encodings[i])),
                 qPrintable(QString::number(codes[i])));
}

void CommandLineTest::convertScalesPictureSheets()
{
    QCOMPARE(run({"convert", "$FONT", "$DIR/sheet.png", "--scale", "3"}), 0);
    const QImage sheet(m_folder.filePath(QStringLiteral("sheet.png")));
    QCOMPARE(sheet.size(), QSize(288, 240));
    QCOMPARE(run({"convert", "$FONT", "$DIR/scaled.bdf", "--scale", "3"}), 0);
    QCOMPARE(m_console.errors,
             QStringLiteral("--scale is for a picture sheet; BDF has no pixels "
                            "to scale\n"));
    QVERIFY(readFile(m_folder.filePath(QStringLiteral("scaled.bdf"))).startsWith("STARTFONT"));
}

void CommandLineTest::convertRoundTrips()
{
    QFETCH(QString, between);
    QFETCH(QStringList, options);
    QCOMPARE(run(QStringList {"convert", "$FONT", "$DIR/" + between} + options), 0);
    QFETCH(QByteArray, start);
    QVERIFY(readFile(m_folder.filePath(between)).startsWith(start));
    QCOMPARE(run({"convert", "$DIR/" + between, "$DIR/back.fnt"}), 0);
    QCOMPARE(readFile(m_folder.filePath(QStringLiteral("back.fnt"))), readFile(m_font));
    QCOMPARE(m_console.errors, QString());
    QCOMPARE(m_console.output, QString());
}

void CommandLineTest::convertWarnsOfClippedGlyphs()
{
    // An "A" two dots wider than the cell.
    QByteArray bdf = "STARTFONT 2.1\nFONT wide\nSIZE 8 75 75\nFONTBOUNDINGBOX 8 8 0 0\n"
                     "CHARS 1\nSTARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\n"
                     "BBX 8 8 0 0\nBITMAP\n";
    for (int row = 0; row < 8; ++row)
        bdf += "FF\n";
    bdf += "ENDCHAR\nENDFONT\n";
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("wide.bdf")), bdf));
    QCOMPARE(run({"convert", "$DIR/wide.bdf", "$DIR/wide.fnt"}), 0);
    QVERIFY2(m_console.errors.startsWith(QStringLiteral("pixelkiln: warning: ")) &&
                 m_console.errors.contains(QStringLiteral("code 65")),
             qPrintable(m_console.errors));
    QVERIFY(QFile::exists(m_folder.filePath(QStringLiteral("wide.fnt"))));
}

void CommandLineTest::convertNotesWhatTheImportChose_data()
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

void CommandLineTest::convertNotesWhatTheImportChose()
{
    QFETCH(QByteArray, bdf);
    QFETCH(QStringList, options);
    QFETCH(QStringList, notes);
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("tall.bdf")), bdf));
    QCOMPARE(run(QStringList {"convert", "$DIR/tall.bdf", "$DIR/tall.fnt"} + options), 0);
    // One warning a line, each note in full.
    const QStringList lines = m_console.errors.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), notes.size());
    for (qsizetype i = 0; i < notes.size(); ++i) {
        QVERIFY2(lines[i].startsWith(QStringLiteral("pixelkiln: warning: ")) &&
                     lines[i].endsWith(
                         QString(notes[i]).replace(QStringLiteral("$DIR"), m_folder.path())),
                 qPrintable(m_console.errors));
    }
    QVERIFY(QFile::exists(m_folder.filePath(QStringLiteral("tall.fnt"))));
}

void CommandLineTest::convertShiftsTheFont_data()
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

void CommandLineTest::convertShiftsTheFont()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, picture);
    font::GlyphTable glyphs;
    for (const int pixel : {0, 3 * 6 + 2, 3 * 6 + 3, 7 * 6 + 5})
        glyphs.SetDot(65, pixel, 1);
    glyphs.SetDot(191, 0, 1);
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("in.fnt")),
                      QByteArray::fromStdString(font::encodeFontFile(glyphs))));
    QCOMPARE(run(QStringList {"convert", "$DIR/in.fnt", "$DIR/out.fnt"} + options), 0);
    QCOMPARE(m_console.errors, QString());
    const font::ReadResult read = readWhole<font::FontFileReader>(
        readFile(m_folder.filePath(QStringLiteral("out.fnt"))).toStdString());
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
void CommandLineTest::convertReadsTablesAsTold_data()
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

void CommandLineTest::convertReadsTablesAsTold()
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
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("cgrom.h")), table));
    QCOMPARE(run(QStringList {"convert", "$DIR/cgrom.h", "$DIR/cgrom.fnt"} + options), 0);
    QVERIFY2(m_console.errors.startsWith(QStringLiteral("pixelkiln: warning: ")),
             qPrintable(m_console.errors));
    for (const QString &note : notes)
        QVERIFY2(m_console.errors.contains(note), qPrintable(m_console.errors));
    for (const QString &note : notNoted)
        QVERIFY2(!m_console.errors.contains(note), qPrintable(m_console.errors));

    font::GlyphTable expected;
    for (int row = 0; row < 7; ++row)
        expected.SetDot(lCode, row * 6 + lColumn, 1);
    for (int x = 0; x < 5; ++x)
        expected.SetDot(lCode, 6 * 6 + x, 1);
    QCOMPARE(readFile(m_folder.filePath(QStringLiteral("cgrom.fnt"))),
             QByteArray::fromStdString(font::encodeFontFile(expected)));
}

void CommandLineTest::failedConvertLeavesTheOutputAsItWas()
{
    const QString out = m_folder.filePath(QStringLiteral("kept.bdf"));
    QVERIFY(writeFile(out, "what was there"));
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("short.fnt")),
                      QByteArray::fromStdString(font::encodeFontFile(m_glyphs)).left(3000)));
    QCOMPARE(run({"convert", "$DIR/short.fnt", "$DIR/kept.bdf"}), 1);
    QVERIFY2(m_console.errors.contains(QStringLiteral("the font was not changed")),
             qPrintable(m_console.errors));
    QCOMPARE(readFile(out), QByteArray("what was there"));

    QCOMPARE(run({"convert", "$FONT", "$DIR/no folder/out.fnt"}), 1);
    QVERIFY2(m_console.errors.contains(QStringLiteral("Could not save")),
             qPrintable(m_console.errors));
}

void CommandLineTest::convertNamesTheFont_data()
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

void CommandLineTest::convertNamesTheFont()
{
    QFETCH(QStringList, options);
    QFETCH(QString, out);
    QFETCH(QString, contains);
    QFETCH(QString, error);
    QTEST(run(QStringList {"convert", "$FONT", "$DIR/" + out} + options), "status");
    QVERIFY2(m_console.errors.contains(error), qPrintable(m_console.errors));
    if (!contains.isEmpty())
        QVERIFY(readFile(m_folder.filePath(out)).contains(contains.toUtf8()));
    QFile::remove(m_folder.filePath(out));
}

void CommandLineTest::convertListsTheFormats_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("alone") << QStringList {"convert", "--list-formats"} << 0 << QString();
    QTest::newRow("with IN") << QStringList {"convert", "--list-formats", "$FONT"} << 2
                             << "convert --list-formats takes no argument";
}

// One line a format of the table: name, reads, writes, extensions.
void CommandLineTest::convertListsTheFormats()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, error);
    QCOMPARE(run(arguments), status);
    QVERIFY2(m_console.errors.contains(error), qPrintable(m_console.errors));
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
    QCOMPARE(m_console.output, expected);
    QVERIFY(expected.startsWith("pixelkiln\tyes\tyes\t-\n"));
    QVERIFY(expected.contains("\nc\tyes\tyes\th,hpp,c,cpp\n"));
}

void CommandLineTest::aDashIsStandardInputOrOutput_data()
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
           "Adafruit GFX, u8g2, C source)";
    QTest::newRow("standard output full")
        << QStringList {"convert", "$FONT", "-"} << false << true << 1 << QByteArray()
        << "Could not write to standard output: No space left on device";
}

void CommandLineTest::aDashIsStandardInputOrOutput()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fontOnInput);
    QFETCH(QByteArray, start);
    QFETCH(QString, error);
    m_console.inputBytes = fontOnInput ? readFile(m_font) : QByteArray("no font here\n");
    QFETCH(bool, outputFull);
    m_console.outputFull = outputFull;
    QTEST(run(arguments), "status");
    QVERIFY(m_console.written.startsWith(start));
    QVERIFY2(m_console.errors.contains(error), qPrintable(m_console.errors));
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("-"))));
    if (arguments == QStringList {"convert", "-", "-"})
        QCOMPARE(m_console.written, readFile(m_font));
    if (arguments.contains(QStringLiteral("$DIR/from-input.bdf"))) {
        QCOMPARE(run({"convert", "$DIR/from-input.bdf", "$DIR/back.fnt"}), 0);
        QCOMPARE(readFile(m_folder.filePath(QStringLiteral("back.fnt"))), readFile(m_font));
    }
    if (arguments.first() == u"render")
        QCOMPARE(QImage::fromData(m_console.written, "PNG").size(), QSize(120, 32));
}

void CommandLineTest::convertReadsFontsThroughFreeType_data()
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
        << "--layout and --first are for C tables; " + DejaVuSansMono +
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

void CommandLineTest::convertReadsFontsThroughFreeType()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, warning);
    QFETCH(QStringList, sameAs);
    QFETCH(int, setCode);
    QFETCH(int, blankCode);

    // make test installs the fonts and tools.
    const QString pcf = X11Misc + QStringLiteral("5x8-ISO8859-1.pcf.gz");
    const QString bdf = m_folder.filePath(QStringLiteral("5x8.bdf"));
    QProcess pcf2bdf;
    pcf2bdf.setStandardOutputFile(bdf);
    pcf2bdf.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"), QStringLiteral("gzip -dc '%1' | pcf2bdf").arg(pcf)});
    QVERIFY(pcf2bdf.waitForFinished(60000) && pcf2bdf.exitCode() == 0);

    QCOMPARE(run(arguments + QStringList {"$DIR/out.fnt"}), 0);
    QVERIFY2(m_console.errors.startsWith(QStringLiteral("pixelkiln: warning: ")) &&
                 m_console.errors.contains(warning),
             qPrintable(m_console.errors));
    const font::GlyphTable out = glyphsOf(m_folder.filePath(QStringLiteral("out.fnt")));
    QVERIFY(font::glyphOf(out, setCode) != font::Glyph {});
    if (blankCode != 0)
        QCOMPARE(font::glyphOf(out, blankCode), font::Glyph {});
    if (!sameAs.isEmpty()) {
        QCOMPARE(run(sameAs + QStringList {"$DIR/same.fnt"}), 0);
        QCOMPARE(readFile(m_folder.filePath(QStringLiteral("same.fnt"))),
                 readFile(m_folder.filePath(QStringLiteral("out.fnt"))));
    }
}

void CommandLineTest::convertGivesBackAFontThroughPcf()
{
    // The font as BDF, then PCF through bdftopcf, then back through FreeType:
    // every code that stands for a character comes back as it was, and the
    // shifts move it.
    QCOMPARE(run({"convert", "$FONT", "$DIR/font.bdf"}), 0);
    const QString pcf = m_folder.filePath(QStringLiteral("font.pcf"));
    QVERIFY(pcfOf(m_folder.filePath(QStringLiteral("font.bdf")), pcf));
    QCOMPARE(run({"convert", pcf, "$DIR/back.fnt"}), 0);
    QCOMPARE(run({"convert", pcf, "$DIR/moved.fnt", "--shift-x", "1", "--shift-y", "-1"}), 0);
    const font::GlyphTable back = glyphsOf(m_folder.filePath(QStringLiteral("back.fnt")));
    const font::GlyphTable moved = glyphsOf(m_folder.filePath(QStringLiteral("moved.fnt")));
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        const font::Glyph glyph = font::glyphOf(m_glyphs, code);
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

void CommandLineTest::convertListsMissingCharacters()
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
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("two.bdf")), bdf));
    const QString pcf = m_folder.filePath(QStringLiteral("two.pcf"));
    QVERIFY(pcfOf(m_folder.filePath(QStringLiteral("two.bdf")), pcf));
    QCOMPARE(run({"convert", pcf, "$DIR/two.fnt", "--codes", "60-70,190-191"}), 0);
    QVERIFY2(m_console.errors.contains(
                 pcf +
                 QStringLiteral(" has no characters for codes 60 to 64, 67 to 70, 190 to "
                                "191, which were left as they were.")),
             qPrintable(m_console.errors));
    const font::GlyphTable two = glyphsOf(m_folder.filePath(QStringLiteral("two.fnt")));
    font::Glyph full;
    full.fill(true);
    QCOMPARE(font::glyphOf(two, 'A'), full);
    QCOMPARE(font::glyphOf(two, 'C'), font::Glyph {});
}

void CommandLineTest::fontsListsTheInstalledFonts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // of the output, or the start of the error

    QTest::newRow("an outline family")
        << QStringList {"fonts", "DejaVu Sans Mono"} << 0
        << "DejaVu Sans Mono\tBook\t" + DejaVuSansMono + "\toutline\n";
    QTest::newRow("a bitmap family and style")
        << QStringList {"fonts", "Terminus:bold"} << 0
        << "Terminus\tBold\t/usr/share/fonts/opentype/terminus/terminus-bold.otb\tbitmap "
           "12,14,16,18,20,22,24,28,32\n";
    QTest::newRow("all") << QStringList {"fonts"} << 0
                         << "DejaVu Sans Mono\tBook\t" + DejaVuSansMono + "\toutline\n";
    QTest::newRow("none") << QStringList {"fonts", "No Such Family"} << 1
                          << "No installed font matches \"No Such Family\".";
    QTest::newRow("two patterns") << QStringList {"fonts", "a", "b"} << 2
                                  << "pixelkiln: fonts takes no argument \"b\"";
}

void CommandLineTest::fontsListsTheInstalledFonts()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, line);
    QCOMPARE(run(arguments), status);
    if (status == 0) {
        QVERIFY2(m_console.output.contains(line), qPrintable(m_console.output));
        QCOMPARE(m_console.errors, QString());
    } else {
        QVERIFY2(m_console.errors.startsWith(line), qPrintable(m_console.errors));
        QCOMPARE(m_console.output, QString());
    }
}

void CommandLineTest::renderDrawsTheTextInItsCells_data()
{
    QTest::addColumn<QStringList>("text");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("code");

    const QStringList testText;
    QTest::newRow("the blank before the text") << testText << 0 << 32;
    QTest::newRow("test text, H in the second cell") << testText << 1 << int('H');
    QTest::newRow("test text, line 2 begins with Brown") << testText << 20 << int('B');
    QTest::newRow("test text, line 3 begins with The") << testText << 40 << int('T');
    QTest::newRow("test text, the full stop") << testText << 52 << int('.');
    QTest::newRow("after the text, nothing") << testText << 53 << -1;
    QTest::newRow("text AB, B in the third cell") << QStringList {"--text", "AB"} << 2 << int('B');
    QTest::newRow("text with the last code")
        << QStringList {"--text", QStringLiteral("x\u00bf")} << 2 << 191;
    QTest::newRow("a line of 20 cells")
        << QStringList {"--text", QString(19, u'.') + u'q'} << 20 << int('q');
    QTest::newRow("a line break, the next line")
        << QStringList {"--text", "A\nB"} << 20 << int('B');
    QTest::newRow("a line break, blanks after it") << QStringList {"--text", "A\nB"} << 19 << 32;
    QTest::newRow("code page 437")
        << QStringList {"--text", QStringLiteral("\u00e4"), "--charset", "cp437"} << 1 << 132;
    QTest::newRow("an own set") << QStringList {"--text", QStringLiteral("Gr\u00fc\u00dfe"),
                                                "--charset", "$DIR/own.txt"}
                                << 4 << 130;
    QTest::newRow("an own set keeps latin1 elsewhere")
        << QStringList {"--text", QStringLiteral("25 \u00b0C"), "--charset", "$DIR/own.txt"} << 4
        << 176;
    QTest::newRow("page pair 3") << QStringList {"--text", "AB", "--pages", "3"} << 2 << int('B');
    QTest::newRow("wrapped past the last cell")
        << QStringList {"--text", QString(79, u'a') + u'b', "--wrap"} << 0 << int('b');
}

void CommandLineTest::renderDrawsTheTextInItsCells()
{
    QFETCH(QStringList, text);
    QFETCH(int, cell);
    QFETCH(int, code);
    QCOMPARE(run(QStringList {"render", "$FONT", "-o", "$DIR/screen.png"} + text), 0);
    const QImage screen(m_folder.filePath(QStringLiteral("screen.png")));
    QCOMPARE(screen.size(), QSize(120, 32));
    QCOMPARE(cellColumns(screen, cell),
             code < 0 ? QByteArray(6, '\0') : glyphColumns(m_glyphs, code));
}

void CommandLineTest::renderAtALargerScale()
{
    font::GlyphTable glyphs;
    glyphs.SetDot('!', 0, 1); // the top left dot of the second cell
    QVERIFY(writeFile(m_font, QByteArray::fromStdString(font::encodeFontFile(glyphs))));
    QCOMPARE(run({"render", "$FONT", "-o", "$DIR/big.png", "--scale", "4", "--text", "!"}), 0);
    const QImage screen(m_folder.filePath(QStringLiteral("big.png")));
    QCOMPARE(screen.size(), QSize(480, 128));
    // Dot (6, 0) covers pixels 24 to 26 of the first rows; the fourth is glass.
    QVERIFY(isSetDotColour(screen.pixel(24, 0)));
    QVERIFY(isSetDotColour(screen.pixel(26, 2)));
    QVERIFY(!isSetDotColour(screen.pixel(27, 0)));
    QVERIFY(!isSetDotColour(screen.pixel(28, 0)));
    QVERIFY(screen.pixel(27, 0) != screen.pixel(28, 0));
}

// The name says the format, in any case; Qt reads back the same screen.
void CommandLineTest::renderWritesTheFormatOfItsName_data()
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

void CommandLineTest::renderWritesTheFormatOfItsName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QCOMPARE(run({"render", "$FONT", "-o", "$DIR/" + name}), 0);
    const QByteArray written = readFile(m_folder.filePath(name));
    QFETCH(QByteArray, magic);
    QVERIFY(written.startsWith(magic));
    const QImage screen = QImage::fromData(written, format.constData());
    QCOMPARE(screen.size(), QSize(120, 32));
    // The test text's H in the second cell, lit dots dark in every format.
    QCOMPARE(cellColumns(screen.convertToFormat(QImage::Format_RGB32), 1),
             glyphColumns(m_glyphs, 'H'));
}

// A name of no format is refused before anything is read or written; a full
// disk leaves the old picture as it was and says why.
void CommandLineTest::renderRefusesWhatItCannotWrite()
{
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("old.jpg")), "old"));
    QCOMPARE(run({"render", "$FONT", "-o", "$DIR/old.jpg"}), 2);
    QVERIFY2(m_console.errors.contains(
                 QStringLiteral("render writes a picture named .png, .bmp, .ppm, .pbm, not")),
             qPrintable(m_console.errors));
    QCOMPARE(readFile(m_folder.filePath(QStringLiteral("old.jpg"))), QByteArray("old"));
#ifdef Q_OS_UNIX
    const QByteArray old(3000, 'x');
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("old.bmp")), old));
    m_console.errors.clear();
    {
        FileSizeLimit full(4096); // a 120 x 32 BMP is 11 kB
        QCOMPARE(run({"render", "$FONT", "-o", "$DIR/old.bmp"}), 1);
    }
    QCOMPARE(m_console.errors,
             QStringLiteral("Could not save %1: File too large\n")
                 .arg(m_folder.filePath(QStringLiteral("old.bmp"))));
    QCOMPARE(readFile(m_folder.filePath(QStringLiteral("old.bmp"))), old);
    QCOMPARE(QDir(m_folder.path()).entryList({QStringLiteral("old.bmp*")}, QDir::Files),
             QStringList {"old.bmp"});
#endif
}

void CommandLineTest::renderRefusesCharactersWithoutACode()
{
    QCOMPARE(run({"render", "$FONT", "-o", "$DIR/out.png", "--text",
                  QStringLiteral("ok \u20ac\tok\u00e9")}),
             2);
    QVERIFY2(m_console.errors.startsWith(
                 QStringLiteral("pixelkiln: '\u20ac' at position 4 has no code in Latin-1\n")),
             qPrintable(m_console.errors));
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("out.png"))));
}

void CommandLineTest::renderRefusesTextPastTheLastCellUnlessItWraps()
{
    QCOMPARE(run({"render", "$FONT", "-o", "$DIR/out.png", "--text", QString(79, u'a')}), 0);
    QCOMPARE(m_console.errors, QString());
    QCOMPARE(run({"render", "$FONT", "-o", "$DIR/out.png", "--text", QString(79, u'a') + u'b'}), 2);
    QVERIFY2(m_console.errors.contains(
                 QStringLiteral("the text takes 81 cells with the blank before it, more than the "
                                "display's 80; --wrap lets it go on in the first cell")),
             qPrintable(m_console.errors));
}

void CommandLineTest::renderUsesTheSettingsFilesCharacterSet()
{
    QSettings(lcdlink::settingsFilePath(), QSettings::IniFormat)
        .setValue(QStringLiteral("text/charset"), QStringLiteral("cp437"));
    QCOMPARE(run({"render", "$FONT", "-o", "$DIR/out.png", "--text", QStringLiteral("\u00e4")}), 0);
    QCOMPARE(cellColumns(QImage(m_folder.filePath(QStringLiteral("out.png"))), 1),
             glyphColumns(m_glyphs, 132));
    // The command line wins.
    QCOMPARE(run({"render", "$FONT", "-o", "$DIR/other.png", "--charset", "latin1", "--text",
                  QStringLiteral("\u00e4")}),
             2);
    QVERIFY2(m_console.errors.contains(QStringLiteral("has no code in Latin-1")),
             qPrintable(m_console.errors));
}

void CommandLineTest::showSendsTheTextInAStoredFont_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray clear0("\x0c \x1b"
                            "F0 ");
    QTest::newRow("page pair 0") << QStringList {"Hi", "--port", "$LINE"} << QByteArray()
                                 << clear0 + "Hi";
    QTest::newRow("page pair 2 on COM1 at 2400")
        << QStringList {"Hi", "--port", "COM1", "--pages", "2", "--baud", "2400"} << QByteArray()
        << QByteArray("\x0c \x1b"
                      "F8 Hi");
    QTest::newRow("a line break") << QStringList {"A\nB", "--port", "$LINE"} << QByteArray()
                                  << clear0 + "A" + QByteArray(18, ' ') + "B";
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
    QTest::newRow("wrapped") << QStringList {QString(80, u'x'), "--port", "$LINE", "--wrap"}
                             << QByteArray() << clear0 + QByteArray(80, 'x');
}

void CommandLineTest::showSendsTheTextInAStoredFont()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, bytes);
    m_console.inputBytes = input;
    QCOMPARE(run(QStringList {"show"} + arguments), 0);
    QCOMPARE(m_line->take(), bytes);
    QCOMPARE(m_console.errors, QString());
    QVERIFY2(m_console.output.endsWith(QStringLiteral("Sent %1 bytes.\n").arg(bytes.size())),
             qPrintable(m_console.output));
}

// What render draws is what the display shows after the download and show.
void CommandLineTest::showAndRenderAgreeDotForDot()
{
    const QString text = QStringLiteral("Gr\u00fc\u00dfe 25 \u00b0C\nline 2");
    // The blank of the clear command is drawn in the font selected before
    // it: none on a display just switched on, the downloaded one after a
    // download. A font's blank is blank, and then the two agree.
    for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel)
        m_glyphs.SetDot(' ', pixel, 0);
    QVERIFY(writeFile(m_font, QByteArray::fromStdString(font::encodeFontFile(m_glyphs))));
    QCOMPARE(run({"send", "$FONT", "--port", "$LINE", "--pages", "1", "--no-prompt", "--delay", "0",
                  "--quiet"}),
             0);
    QByteArray sent = m_line->take();
    QCOMPARE(run({"show", text, "--port", "$LINE", "--pages", "1", "--charset", "$DIR/own.txt",
                  "--quiet"}),
             0);
    sent += m_line->take();
    display::DisplayModel display;
    display.feed(std::span(reinterpret_cast<const std::uint8_t *>(sent.constData()),
                           static_cast<std::size_t>(sent.size())));

    QCOMPARE(run({"render", "$FONT", "-o", "$DIR/screen.png", "--text", text, "--pages", "1",
                  "--charset", "$DIR/own.txt"}),
             0);
    const QImage rendered(m_folder.filePath(QStringLiteral("screen.png")));
    QCOMPARE(rendered.convertToFormat(QImage::Format_RGB32),
             display::screenImage(display, 1, true));
    QCOMPARE(cellColumns(rendered, 3), glyphColumns(m_glyphs, 0x81));
    QCOMPARE(m_console.errors, QString());
}

void CommandLineTest::editorArguments_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("windowless"); // decided before any application is made
    QTest::addColumn<QStringList>("arguments"); // what QApplication leaves of them
    QTest::addColumn<int>("status"); // -1: the editor starts
    QTest::addColumn<QString>("file");

    const auto row = [](const char *name, const QStringList &typed, bool windowless, int status,
                        const QString &file) {
        QTest::newRow(name) << typed << windowless << typed << status << file;
    };
    row("none", {}, false, -1, "");
    row("a file", {"/home/ann/lcd.fnt"}, false, -1, "/home/ann/lcd.fnt");
    row("a file named like a command", {"./send"}, false, -1, "./send");
    row("a missing file with an extension", {"none.fnt"}, false, -1, "none.fnt");
    row("two files", {"a.fnt", "b.fnt"}, true, 2, "");
    row("a word that is no command", {"frobnicate"}, true, 2, "");
    row("a misspelt command and a file", {"sned", "lcd.fnt"}, true, 2, "");
    row("an unknown option", {"--fast"}, false, 2, "");
    row("the list of what was kept", {"--restore"}, true, 2, "");
    row("a kept entry to a file", {"--restore", "1", "out.fnt"}, true, 2, "");
    row("a kept entry that is no number", {"--restore", "one"}, true, 2, "");
    QTest::newRow("a file and the toolkit's options")
        << QStringList {"a.fnt", "-style", "fusion"} << false << QStringList {"a.fnt"} << -1
        << "a.fnt";
    QTest::newRow("a misspelt command after the toolkit's options")
        << QStringList {"-platform", "offscreen", "sned"} << false << QStringList {"sned"} << 2
        << "";
}

void CommandLineTest::editorArguments()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, arguments);
    const QStringList program {"pixelkiln"};
    QTEST(CommandLine::needsNoWindow(program + typed), "windowless");
    QString file;
    CommandLine commandLine(m_console, [] { return QList<lcdlink::PortDevice>(); }, {});
    QTEST(commandLine.parseEditorArguments(program + arguments, file), "status");
    QTEST(file, "file");
    QCOMPARE(m_console.errors.contains(QStringLiteral("Usage: pixelkiln")),
             m_console.errors.size() > 0);
}

namespace {

// The user's data and settings folders, scratch ones for a test.
class ScratchHome
{
public:
    ScratchHome()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("config"))));
    }
    ~ScratchHome()
    {
        qputenv("XDG_DATA_HOME", m_data);
        qputenv("XDG_CONFIG_HOME", m_config);
    }
    bool isValid() const { return m_folder.isValid(); }

private:
    QByteArray m_data = qgetenv("XDG_DATA_HOME");
    QByteArray m_config = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir m_folder;
};

} // namespace

void CommandLineTest::restoreBringsBackWhatWasReplaced()
{
    const ScratchHome home;
    QVERIFY(home.isValid());
    QVERIFY(recovery::RecoveryStore::userFolder().startsWith(
        QFileInfo(qEnvironmentVariable("XDG_DATA_HOME")).absoluteFilePath()));
    const QString out = m_folder.filePath(QStringLiteral("out.fnt"));
    const QByteArray first("first\0content\r\n", 16);
    const QByteArray second = QByteArray::fromStdString(font::encodeFontFile(randomFont(44)));
    QVERIFY(writeFile(out, first));
    QCOMPARE(run({"convert", m_font, out}), 0);
    QVERIFY(writeFile(out, second));
    QCOMPARE(run({"convert", m_font, out}), 0);
    QCOMPARE(readFile(out), readFile(m_font));
    // A new file replaces nothing.
    QCOMPARE(run({"convert", m_font, m_folder.filePath(QStringLiteral("new.fnt"))}), 0);

    m_console = ScriptedConsole();
    QCOMPARE(run({"--restore"}), 0);
    QStringList lines = m_console.output.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    for (int n = 1; n <= 2; ++n) {
        const QStringList fields = lines[n - 1].split(u'\t');
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields[0], QString::number(n));
        QVERIFY(QDateTime::fromString(fields[1], QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
        QCOMPARE(fields[2], out);
    }

    // Newest first; the file FILE replaced is kept in its turn.
    const QString copy = m_folder.filePath(QStringLiteral("copy.fnt"));
    QCOMPARE(run({"--restore", "1", copy}), 0);
    QCOMPARE(readFile(copy), second);
    QCOMPARE(run({"--restore", "2", copy}), 0);
    QCOMPARE(readFile(copy), first);
    m_console = ScriptedConsole();
    QCOMPARE(run({"--restore"}), 0);
    QCOMPARE(m_console.output.count(u'\n'), 3);
    QVERIFY(m_console.output.startsWith(QStringLiteral("1\t")));
    QVERIFY(m_console.output.section(u'\n', 0, 0).endsWith(copy));
    QVERIFY(m_console.errors.isEmpty());

    // The editor takes entry N in place of a file.
    cli::EditorStart start;
    CommandLine commandLine(m_console, [] { return QList<lcdlink::PortDevice>(); }, {});
    QCOMPARE(commandLine.parseEditorArguments({"pixelkiln", "--restore", "2"}, start), -1);
    QVERIFY(start.file.isEmpty());
    QVERIFY(start.restore);
    QCOMPARE(start.restore->originalPath, out);
    QCOMPARE(recovery::RecoveryStore::content(*start.restore), std::optional<QByteArray>(second));
    QVERIFY(!CommandLine::needsNoWindow({"pixelkiln", "--restore", "3", "-style", "fusion"}));
    QCOMPARE(commandLine.parseEditorArguments({"pixelkiln", "--restore", "4"}, start), 1);
    QVERIFY(m_console.errors.contains(QStringLiteral("There is no entry 4")));

    // Turned off, nothing more is kept; what is there is still listed.
    QVERIFY(QDir().mkpath(QFileInfo(lcdlink::settingsFilePath()).path()));
    QVERIFY(writeFile(lcdlink::settingsFilePath(), "[recovery]\nenabled=false\n"));
    QCOMPARE(run({"convert", m_font, out}), 0);
    QCOMPARE(run({"--restore", "1", copy}), 0);
    m_console = ScriptedConsole();
    QCOMPARE(run({"--restore"}), 0);
    QCOMPARE(m_console.output.count(u'\n'), 3);
}

void CommandLineTest::restoreRefusesWrongCalls_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("no number") << QStringList {"--restore", "last", "a.fnt"} << 2 << "not \"last\"";
    QTest::newRow("zero") << QStringList {"--restore", "0", "a.fnt"} << 2 << "not \"0\"";
    QTest::newRow("no such entry")
        << QStringList {"--restore", "7", "a.fnt"} << 1 << "There is no entry 7";
    QTest::newRow("a word too many")
        << QStringList {"--restore", "1", "a.fnt", "b.fnt"} << 2 << "not \"b.fnt\"";
    QTest::newRow("an option") << QStringList {"--restore", "--quiet"} << 2 << "--quiet";
}

void CommandLineTest::restoreRefusesWrongCalls()
{
    QFETCH(QStringList, arguments);
    const ScratchHome home;
    QVERIFY(home.isValid());
    const QString file = m_folder.filePath(QStringLiteral("a.fnt"));
    QVERIFY(writeFile(file, "as it was"));
    QDir::setCurrent(m_folder.path());
    QTEST(run(arguments), "status");
    QFETCH(QString, error);
    QVERIFY2(m_console.errors.contains(error), qPrintable(m_console.errors));
    QCOMPARE(readFile(file), QByteArray("as it was"));
    QVERIFY(!QFileInfo::exists(recovery::RecoveryStore::userFolder()));
}

void CommandLineTest::misspeltCommandsAreNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString sned =
        QStringLiteral("pixelkiln: \"sned\" is not a command; did you mean send?\n");
    QTest::newRow("two letters swapped") << QStringList {"sned"} << sned;
    QTest::newRow("with a file after it")
        << QStringList {"sned", "$FONT", "--port", "COM1"} << sned;
    QTest::newRow("a letter missing")
        << QStringList {"rendr"} << "pixelkiln: \"rendr\" is not a command; did you mean render?\n";
    QTest::newRow("capitals") << QStringList {"PORTS"}
                              << "pixelkiln: \"PORTS\" is not a command; did you mean ports?\n";
    QTest::newRow("the beginning of one")
        << QStringList {"back"}
        << "pixelkiln: \"back\" is not a command; did you mean backlight?\n";
    QTest::newRow("none close") << QStringList {"frobnicate"}
                                << "pixelkiln: \"frobnicate\" is not a command\n";
    QTest::newRow("a word after FILE")
        << QStringList {"$FONT", "extra"} << "pixelkiln: the editor opens one FILE, not 2\n";
}

void CommandLineTest::misspeltCommandsAreNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QCOMPARE(run(arguments), 2);
    QVERIFY2(m_console.errors.startsWith(message), qPrintable(m_console.errors));
    QVERIFY2(m_console.errors.contains("Usage: pixelkiln [FILE] | send | backlight | convert | "
                                       "fonts | render | show | ports\n"),
             qPrintable(m_console.errors));
    QCOMPARE(m_console.output, QString());
    QVERIFY(m_line->take().isEmpty());
}

void CommandLineTest::portsNamesTheDevicesAndTheirAccess()
{
    const QString line = m_line->slavePath();
    const QString gone = m_folder.filePath(QStringLiteral("ttyGone"));
    CommandLine commandLine(m_console,
                            [&] {
                                return QList<lcdlink::PortDevice> {
                                    {gone, QStringLiteral("unplugged"), true, {}},
                                    {line, QStringLiteral("FT232R USB UART, FTDI"), true, {}}};
                            },
                            {});
    QCOMPARE(commandLine.run({"pixelkiln", "ports"}), 0);
    // COM1 and COM2 are the listed ports in the order of their names.
    const bool lineFirst = lcdlink::naturalLess(line, gone);
    const QString first = lineFirst ? line + " (FT232R USB UART, FTDI)" : gone + " (unplugged)";
    const QString second = lineFirst ? gone + " (unplugged)" : line + " (FT232R USB UART, FTDI)";
    const QString &out = m_console.output;
    QVERIFY2(out.contains("COM1: " + first + "\n") && out.contains("COM2: " + second + "\n") &&
                 out.contains("COM3: /dev/ttyS2 (not listed by the system)\n") &&
                 out.contains("COM4: /dev/ttyS3 (not listed by the system)\n"),
             qPrintable(out));
    QVERIFY2(out.contains(line + " (FT232R USB UART, FTDI): you may open it.") &&
                 out.contains(gone + " (unplugged): there is no such device node."),
             qPrintable(out));
}

void CommandLineTest::aPortSetByTheUserIsUsedAndShown()
{
    PtyPair other;
    m_overrides.insert(3, {other.slavePath(), QStringLiteral("PIXELKILN_COM3")});
    QCOMPARE(run({"backlight", "on", "--port", "COM3"}), 0);
    QCOMPARE(other.take(), QByteArray("\x0e"));
    QVERIFY(m_line->take().isEmpty());

    QCOMPARE(run({"ports"}), 0);
    QVERIFY2(
        m_console.output.contains("COM1: " + m_line->slavePath() + " (USB adapter, Maker)\n") &&
            m_console.output.contains("COM3: " + other.slavePath() + " (set by PIXELKILN_COM3)\n"),
        qPrintable(m_console.output));
}

void CommandLineTest::helpNamesEveryCommandAndOption()
{
    QCOMPARE(run({"--help"}), 0);
    const QString &help = m_console.output;
    for (const char *word : {"send FILE",
                             "backlight on|off",
                             "convert IN OUT",
                             "render FILE",
                             "show TEXT",
                             "ports",
                             "--port PORT",
                             "--pages K",
                             "--preview N",
                             "--baud RATE",
                             "--no-prompt",
                             "--delay MS",
                             "-q, --quiet",
                             "-o, --output OUT.png",
                             "--text TEXT",
                             "--scale N",
                             "--to FORMAT",
                             "--shift-y N",
                             "--charset SET",
                             "--wrap",
                             "--bdf-encoding ENCODING",
                             "fonts [PATTERN]",
                             "--font FAMILY[:STYLE]",
                             "--size PX",
                             "--hinting HINTING",
                             "--threshold PERCENT",
                             "--bold",
                             "--shift-x N",
                             "--codes CODES",
                             "-h, --help",
                             "-v, --version",
                             "PIXELKILN_COM1 ... PIXELKILN_COM4",
                             "pixelkiln.ini",
                             "[ports]",
                             "pixelkiln-lcd"})
        QVERIFY2(help.contains(QLatin1String(word)), word);
    for (const QString &line : help.split(u'\n'))
        QVERIFY2(line.size() < 80 || line.startsWith(QStringLiteral("  pixelkiln")),
                 qPrintable(line));
    QCOMPARE(m_console.errors, QString());
}

void CommandLineTest::commandsRunWithoutADisplay_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error"); // the start of standard error

    const QString pixelkiln = QStringLiteral(PIXELKILN_EXECUTABLE);
    const QString dotwren = QStringLiteral(DOTWREN_EXECUTABLE);
    const QString lcd = QStringLiteral(PIXELKILN_LCD_EXECUTABLE);
    const QString version = QStringLiteral(PROJECT_VERSION);
    QTest::newRow("pixelkiln --version")
        << pixelkiln << QStringList {"--version"} << 0 << "pixelkiln " + version + "\n"
        << "";
    QTest::newRow("pixelkiln --help") << pixelkiln << QStringList {"--help"} << 0 << "Usage:"
                                      << "";
    QTest::newRow("pixelkiln ports") << pixelkiln << QStringList {"ports"} << 0 << "COM1: "
                                     << "";
    QTest::newRow("pixelkiln send, input closed")
        << pixelkiln << QStringList {"send", "$FONT", "--port", "$LINE", "--pages", "0"} << 2 << ""
        << "pixelkiln send: ";
    QTest::newRow("pixelkiln unknown option")
        << pixelkiln << QStringList {"convert", "-x"} << 2 << ""
        << "pixelkiln: ";
    QTest::newRow("pixelkiln a word that is no command")
        << pixelkiln << QStringList {"frobnicate"} << 2 << ""
        << "pixelkiln: \"frobnicate\" is not a command\n";
    QTest::newRow("pixelkiln a misspelt command")
        << pixelkiln << QStringList {"sned", "$FONT"} << 2 << ""
        << "pixelkiln: \"sned\" is not a command; did you mean send?\n";
    QTest::newRow("pixelkiln a word after FILE")
        << pixelkiln << QStringList {"$FONT", "extra"} << 2 << ""
        << "pixelkiln: the editor opens one FILE, not 2\n";
    const QString noDisplay = QStringLiteral(": cannot open a window: ");
    QTest::newRow("pixelkiln, the editor") << pixelkiln << QStringList {} << 1 << ""
                                           << "pixelkiln" + noDisplay;
    QTest::newRow("pixelkiln FILE, the editor") << pixelkiln << QStringList {"$FONT"} << 1 << ""
                                                << "pixelkiln" + noDisplay;
    QTest::newRow("dotwren --version")
        << dotwren << QStringList {"--version"} << 0 << "dotwren " + version + "\n"
        << "";
    QTest::newRow("dotwren --help") << dotwren << QStringList {"--help"} << 0 << "Usage: dotwren"
                                    << "";
    QTest::newRow("dotwren, its window") << dotwren << QStringList {} << 1 << ""
                                         << "dotwren" + noDisplay;
    QTest::newRow("pixelkiln-lcd --version")
        << lcd << QStringList {"--version"} << 0 << "pixelkiln-lcd " + version + "\n"
        << "";
    QTest::newRow("pixelkiln-lcd, its window") << lcd << QStringList {} << 1 << ""
                                               << "pixelkiln-lcd" + noDisplay;
}

void CommandLineTest::commandsRunWithoutADisplay()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QString, error);
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("$FONT"), m_font)
            .replace(QStringLiteral("$LINE"), m_line->slavePath());

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these a window could not open.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QTEST(process.exitCode(), "status");
    QVERIFY2(output.isEmpty() || out.startsWith(output), qPrintable(out + err));
    QVERIFY2(error.isEmpty() || err.startsWith(error), qPrintable(err));
    if (process.exitCode() == 2)
        QVERIFY2(err.contains(QStringLiteral("pixelkiln")), qPrintable(err));
    if (process.exitCode() == 1) {
        // One line, which names what works without a display.
        QCOMPARE(err.count(u'\n'), 1);
        QVERIFY2(err.endsWith(QStringLiteral("--help, --version.\n")), qPrintable(err));
        QCOMPARE(
            err.contains(QStringLiteral("send, backlight, convert, fonts, render, show, ports")),
            program == QStringLiteral(PIXELKILN_EXECUTABLE));
        QCOMPARE(out, QString());
    }
    QVERIFY(m_line->take().isEmpty());
}

void CommandLineTest::sendFromTheProgram()
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral(PIXELKILN_EXECUTABLE),
                  {"send", m_font, "--port", m_line->slavePath(), "--pages", "3", "--no-prompt",
                   "--delay", "0", "--quiet"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    QCOMPARE(process.readAllStandardError(), QByteArray());
    const QByteArray sent = m_line->take();
    QCOMPARE(sent, fullDownloadOf(m_glyphs, 3));

    // The display shows the test text in the font sent.
    display::DisplayModel display;
    display.feed(std::span(reinterpret_cast<const std::uint8_t *>(sent.constData()),
                           static_cast<std::size_t>(sent.size())));
    QCOMPARE(display.font(), 12);
    const QImage screen = display::screenImage(display, 1, true);
    QCOMPARE(cellColumns(screen, 1), glyphColumns(m_glyphs, 'H'));
    QCOMPARE(cellColumns(screen, 52), glyphColumns(m_glyphs, '.'));
}

// Text that never reached its reader is no success: with standard output a
// full disk, every program ends with status 1 and says why.
void CommandLineTest::outputThatFailsIsAFailure_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString pixelkiln = QStringLiteral(PIXELKILN_EXECUTABLE);
    QTest::newRow("pixelkiln --help") << pixelkiln << QStringList {"--help"};
    QTest::newRow("pixelkiln --version") << pixelkiln << QStringList {"--version"};
    QTest::newRow("pixelkiln ports") << pixelkiln << QStringList {"ports"};
    QTest::newRow("pixelkiln convert --help") << pixelkiln << QStringList {"convert", "--help"};
    QTest::newRow("pixelkiln-lcd --help")
        << QStringLiteral(PIXELKILN_LCD_EXECUTABLE) << QStringList {"--help"};
    QTest::newRow("dotwren --version")
        << QStringLiteral(DOTWREN_EXECUTABLE) << QStringList {"--version"};
}

void CommandLineTest::outputThatFailsIsAFailure()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full");
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(err.contains(QStringLiteral("Could not write to standard output: No space left on "
                                         "device\n")),
             qPrintable(err));
}

// A line break in a port's variable is said once by the commands that use
// ports, and by no other.
void CommandLineTest::portSettingsProblemsAreWarnedOnce()
{
    qputenv("PIXELKILN_COM2", "/dev/pts/9\nrm");
    QCOMPARE(run({"ports"}), 0);
    const QString warning = QStringLiteral("pixelkiln: warning: PIXELKILN_COM2 holds a line break, "
                                           "which no device name has; it is not used\n");
    QCOMPARE(m_console.errors.count(warning), 1);
    QVERIFY(!m_console.output.contains(QStringLiteral("rm")));
    m_console.errors.clear();
    QCOMPARE(run({"convert", "$FONT", "$DIR/copy.bdf"}), 0);
    qunsetenv("PIXELKILN_COM2");
    QCOMPARE(m_console.errors, QString());
}

// A file name that is no UTF-8 reaches the program as the shell gives it:
// written under that name, and found again.
void CommandLineTest::namesThatAreNoTextPassThrough()
{
    QProcess shell;
    shell.setWorkingDirectory(m_folder.path());
    shell.start(QStringLiteral("/bin/sh"),
                {"-c",
                 "\"$0\" convert \"$1\" \"$(printf 'latin\\351.fnt')\" && "
                 "\"$0\" convert \"$(printf 'latin\\351.fnt')\" back.fnt",
                 QStringLiteral(PIXELKILN_EXECUTABLE), m_font});
    QVERIFY(shell.waitForFinished(30000));
    QVERIFY2(shell.exitCode() == 0, shell.readAllStandardError().constData());
    struct stat status;
    QCOMPARE(::stat((QFile::encodeName(m_folder.path()) + "/latin\xe9.fnt").constData(), &status),
             0);
    QCOMPARE(readFile(m_folder.filePath(QStringLiteral("back.fnt"))), readFile(m_font));
    // Qt's own clean-up of the folder cannot name it.
    QCOMPARE(::unlink((QFile::encodeName(m_folder.path()) + "/latin\xe9.fnt").constData()), 0);
}

// The character set says which character an import from a font puts in
// codes 128 to 191: Windows-1252's euro sign in 128, Latin-1's none; code
// page 437's "ä" in 132. A set for a font of pixelkiln's own is noted.
void CommandLineTest::convertFillsCodesByTheCharacterSet()
{
    const auto glyphOf = [this](const QString &set, int code) {
        const QString out = m_folder.filePath(set + QStringLiteral(".fnt"));
        if (run({"convert", DejaVuSansMono, out, "--size", "8", "--charset", set}) != 0)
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

    m_console.errors.clear();
    QCOMPARE(run({"convert", "$FONT", "$DIR/out.bdf", "--charset", "cp437"}), 0);
    QVERIFY2(m_console.errors.contains(QStringLiteral("--charset is for --bdf-encoding unicode")),
             qPrintable(m_console.errors));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
