/*
 * Checks what pixelkiln answers to its command line: exit status, text, and the bytes that reach
 * the port. Some tests run commands inside the test process through m_cli, which init() starts
 * before each row. Others start the built programs as child processes, since a missing display,
 * the libraries loaded, the change to the editor's program and a full standard output show only
 * from outside. In the tables, status 2 goes with a command line refused for its words or their
 * values, and 1 with a run that failed at its files, fonts, port, window or output.
 */
#include "cli/commandline.h"
#include "cli/words/commandwords.h"
#include "lcdlink/port/portnames.h"
#include "tests/support/commandrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using cli::CommandLine;

namespace {

// A TrueType font whose glyph outlines are all bytes of 0xFF: its tables
// are whole, so that FreeType opens it, but no glyph renders.
QByteArray garbledTrueType(QByteArray font)
{
    // Numbers in a TrueType file are stored with the high byte first, so the bytes 0x01 0x02 give
    // 258.
    const auto number = [&font](qsizetype at, int bytes) {
        quint32 value = 0;
        // Without the cast, a byte from 0x80 up would be negative where char is signed, and its
        // sign bits would overwrite the bytes read before it.
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | static_cast<unsigned char>(font[at + i]);
        return static_cast<qsizetype>(value);
    };
    // The header is 12 bytes long and holds the number of tables at byte 4. The directory follows
    // with 16 bytes a table: the tag, a checksum, the offset at byte 8 and the length at byte 12.
    // For i = 2 the entry starts at 44, with its offset at 52 and its length at 56.
    const qsizetype tables = number(4, 2);
    for (qsizetype i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * i;
        // The outlines are overwritten with as many bytes as they had, so the offsets of the other
        // tables still hold.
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

    void failuresSendNothing_data();
    void failuresSendNothing();

    void editorArguments_data();
    void editorArguments();
    void misspeltCommandsAreNamed_data();
    void misspeltCommandsAreNamed();
    void helpNamesEveryCommandAndOption();
    void codesASetCannotReachAreWarnedOf_data();
    void codesASetCannotReachAreWarnedOf();

    void commandsRunWithoutADisplay_data();
    void commandsRunWithoutADisplay();
    void theLauncherKnowsEveryCommand();
    void commandsLoadNoWindowLibrary_data();
    void commandsLoadNoWindowLibrary();
    void windowsOpenInTheEditorsProgram_data();
    void windowsOpenInTheEditorsProgram();
    void outputThatFailsIsAFailure_data();
    void outputThatFailsIsAFailure();

private:
    CommandRun m_cli;
};

void CommandLineTest::init()
{
    // Qt Test calls init() before every row; where it fails, the row ends without running its test
    // function.
    QVERIFY(m_cli.start());
}

void CommandLineTest::failuresSendNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    // Rows with this message check only that the usage is shown, not what is said about the
    // mistake.
    const QString usage = QStringLiteral("Usage: pixelkiln");
    QTest::newRow("missing file") << QStringList {"send",       "$DIR/none.fnt", "--port",
                                                  "$LINE",      "--pages",       "0",
                                                  "--no-prompt"}
                                  << 1 << "Could not load $DIR/none.fnt";
    QTest::newRow("bad font") << QStringList {"send", "$DIR/bad.fnt", "--port", "$LINE", "--pages",
                                              "0",    "--no-prompt"}
                              << 1
                              << "$DIR/bad.fnt is not a font file that pixelkiln reads "
                                 "(pixelkiln, BDF, PNG picture sheet, Adafruit GFX, u8g2, LVGL, "
                                 "LVGL binary, MicroPython module, "
                                 "embedded-graphics MonoFont, C source)";
    // Nothing creates ttyGone in the test's folder, so opening it fails after the command line was
    // accepted: status 1, not 2.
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
    // A sign is refused although the number behind it is in range.
    QTest::newRow("page pair not a number")
        << QStringList {"send", "$FONT", "--port", "$LINE", "--pages", "+1"} << 2
        << "--pages is a page pair from 0 to 8";
    QTest::newRow("preview 3") << QStringList {"send", "$FONT", "--port", "$LINE", "--preview", "3"}
                               << 2 << "--preview is glyph page 1 or 2";
    QTest::newRow("baud 4800") << QStringList {"send",    "$FONT", "--port", "$LINE",
                                               "--pages", "0",     "--baud", "4800"}
                               << 2 << "--baud is 2400 or 9600";
    // An option that would have no effect is refused, not ignored.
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
        << "--to is pixelkiln, bdf, png, adafruit-gfx, u8g2, lvgl, lvgl-bin, glcd, micropython, "
           "embedded-graphics or c, not \"gif\"";
    // 8 is the first shift past the limit; the row after it shows that a word gets the same
    // message.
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
    // screen.png is a picture that loads, but of the wrong size. The largest sheet is 32 times the
    // smallest: 32 x 96 is 3072 and 32 x 80 is 2560.
    QTest::newRow("convert a picture of no sheet")
        << QStringList {"convert", "$DIR/screen.png", "$DIR/out.fnt"} << 1
        << "$DIR/screen.png: the picture is 120 x 32 pixels, where a picture sheet is 96 x 80 "
           "pixels, or a whole multiple of that up to 3072 x 2560";
    QTest::newRow("convert with a layout pixelkiln lacks")
        << QStringList {"convert", "$FONT", "$DIR/out.fnt", "--layout", "rows"} << 2
        << "--layout is rows-msb, rows-lsb or columns1 to columns8, not \"rows\"";
    QTest::newRow("render from code 256")
        << QStringList {"render", "$FONT", "-o", "$DIR/out.png", "--first", "256"} << 2
        << "--first is a code from 0 to 255, not \"256\"";
    QTest::newRow("send from no code")
        << QStringList {"send", "$FONT", "--port", "$LINE", "--pages", "0", "--first", "A"} << 2
        << "--first is a code from 0 to 255, not \"A\"";
    QTest::newRow("show without a port") << QStringList {"show", "Hi"} << 2 << "show needs --port";
    // A character that the chosen set lacks gives status 1, while a text too long for the display,
    // two rows down, gives 2.
    QTest::newRow("show a character without a code")
        << QStringList {"show", QStringLiteral("Preis \u20ac"), "--port", "$LINE"} << 1
        << QStringLiteral("'\u20ac' at position 7 has no code in Latin-1");
    QTest::newRow("show a character code page 437 lacks")
        << QStringList {"show", QStringLiteral("25 \u00b0C"), "--port", "$LINE", "--charset",
                        "cp437"}
        << 1 << QStringLiteral("'\u00b0' at position 4 has no code in code page 437");
    // 80 characters would fill the display by themselves; the blank before them makes 81 cells.
    QTest::newRow("show past the last cell")
        << QStringList {"show", QString(80, u'x'), "--port", "$LINE"} << 2
        << "the text takes 81 cells with the blank before it";
    QTest::newRow("show in page pair 9")
        << QStringList {"show", "Hi", "--port", "$LINE", "--pages", "9"} << 2
        << "--pages is a page pair from 0 to 8";
    QTest::newRow("show with a malformed own set")
        << QStringList {"show", "Hi", "--port", "$LINE", "--charset", "$DIR/bad.txt"} << 1
        << "$DIR/bad.txt, line 2: it has 2 characters ('a', 'b') where one belongs";
    // A word that is no set's name is taken as the path of a set file, so the message is about
    // reading it.
    QTest::newRow("show with a set that is neither named nor a file")
        << QStringList {"show", "Hi", "--port", "$LINE", "--charset", "latin9"} << 1
        << "Could not read latin9";
    QTest::newRow("show, port cannot be opened")
        << QStringList {"show", "Hi", "--port", "$DIR/ttyGone"} << 1
        << "Could not open $DIR/ttyGone";
    // Standard input can be read to its end only once, so a single - is allowed.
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

    // These rows work on fonts installed on the system, so they fail where DejaVu Sans Mono or the
    // X11 bitmap fonts are missing.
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
    // One end outside 32 to 191 is enough to refuse the range, though 32 to 40 would be valid
    // codes.
    QTest::newRow("convert codes below the font")
        << QStringList {"convert", ttf, "$DIR/out.png", "--codes", "20-40"} << 2
        << "--codes is a list of codes and ranges from 32 to 191";
    // Both ends are valid codes; only their order is wrong.
    QTest::newRow("convert codes backwards")
        << QStringList {"convert", ttf, "$DIR/out.png", "--codes", "90-65"} << 2
        << "--codes is a list of codes and ranges from 32 to 191";
    // 4 is within the -7 to 7 allowed for other fonts. The narrower limit holds only for a font
    // read through FreeType, and its message gives the number without quotes.
    QTest::newRow("convert through FreeType shifted by 4 rows")
        << QStringList {"convert", ttf, "$DIR/out.png", "--shift-y", "4"} << 2
        << "--shift-y is a number of rows from -3 to 3 for a font read through FreeType, not 4";
    QTest::newRow("convert a family not installed")
        << QStringList {"convert", "--font", "No Such Family", "$DIR/out.png"} << 1
        << "No installed font is of the family \"No Such Family\"";
    // The message lists the styles of the installed family, so this row depends on which of its
    // fonts are there.
    QTest::newRow("convert a style the family lacks")
        << QStringList {"convert", "--font", "DejaVu Sans Mono:NoSuchStyle", "$DIR/out.png"} << 1
        << "The family \"DejaVu Sans Mono\" has no style \"NoSuchStyle\"; its styles are Bold, "
           "Bold Oblique, Book, Oblique.";
    QTest::newRow("convert a style= the family lacks")
        << QStringList {"convert", "--font", "DejaVu Sans Mono:style=Nope", "$DIR/out.png"} << 1
        << "has no style \"Nope\"";
    // Without --font, a file is tried as each of pixelkiln's own formats and then through
    // FreeType, so the message names both.
    QTest::newRow("convert a file of no format")
        << QStringList {"convert", "$DIR/bad.fnt", "$DIR/out.png"} << 1
        << "$DIR/bad.fnt is not a font file that pixelkiln reads (pixelkiln, BDF, PNG picture "
           "sheet, Adafruit GFX, u8g2, LVGL, LVGL binary, MicroPython module, "
           "embedded-graphics MonoFont, C source) nor one that FreeType reads, "
           "or it is cut short";
    QTest::newRow("convert a TrueType font cut short")
        << QStringList {"convert", "$DIR/cut.ttf", "$DIR/out.png"} << 1
        << "$DIR/cut.ttf is not a font file that pixelkiln reads";
    // The blank, U+0020, has no outline to garble, so the first glyph that fails is the one after
    // it, U+0021.
    QTest::newRow("convert a TrueType font whose glyphs are garbled")
        << QStringList {"convert", "$DIR/garbled.ttf", "$DIR/out.png", "--size", "8"} << 1
        << "Could not import $DIR/garbled.ttf: the glyph of U+0021 cannot be rendered";
    QTest::newRow("convert a font without Unicode")
        << QStringList {"convert", X11Misc + "5x8-ISO8859-2.pcf.gz", "$DIR/out.png"} << 1
        << "it has no Unicode character map";
    // A bitmap font has fixed sizes and is not scaled to the one asked for.
    QTest::newRow("convert a bitmap font at a size it lacks")
        << QStringList {"convert", pcf, "$DIR/out.png", "--size", "9"} << 1
        << "it is a bitmap font of 8 pixels, not 9";
}

void CommandLineTest::failuresSendNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(int, status);
    // The faulty inputs are written for every row, whether it uses them or not; each row has to
    // fail for its own reason and not for a missing file.
    QVERIFY(writeFile(m_cli.path(QStringLiteral("bad.fnt")), "not a font\r\n"));
    QVERIFY(writeFile(m_cli.path(QStringLiteral("bad.txt")), "\xc3\xa4\nab\n"));
    QImage screen(120, 32, QImage::Format_Mono);
    screen.fill(1);
    QVERIFY(screen.save(m_cli.path(QStringLiteral("screen.png"))));
    const QByteArray trueType = readFile(DejaVuSansMono);
    // garbledTrueType() reads the header without checking the length, so an empty font must not
    // reach it.
    QVERIFY(!trueType.isEmpty());
    // 2000 bytes keep the start of the font, so it still looks like TrueType, but not its tables
    // in full.
    QVERIFY(writeFile(m_cli.path(QStringLiteral("cut.ttf")), trueType.left(2000)));
    QVERIFY(writeFile(m_cli.path(QStringLiteral("garbled.ttf")), garbledTrueType(trueType)));
    QCOMPARE(m_cli.run(arguments), status);
    // A refusal must come before the first byte is sent, or a display would be left with part of a
    // font.
    QVERIFY(m_cli.line->take().isEmpty());
    // The test's folder is new on each run, so the expected message gets its path only here.
    message.replace(QStringLiteral("$DIR"), m_cli.folder());
    QVERIFY2(m_cli.console.errors.contains(message), qPrintable(m_cli.console.errors));
    // Usage shown for a mistake belongs on standard error; on standard output it would end up in
    // the next program of a pipe. Rows with status 1 are not held to this.
    if (status == 2)
        QCOMPARE(m_cli.console.output, QString());
    // Many rows name out.png as their output: a command that fails must not leave it behind, whole
    // or in part.
    QVERIFY(!QFile::exists(m_cli.path(QStringLiteral("out.png"))));
}

void CommandLineTest::editorArguments_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("windowless"); // decided before any application is made
    QTest::addColumn<QStringList>("arguments"); // what QApplication leaves of them
    QTest::addColumn<int>("status"); // -1: the editor starts
    QTest::addColumn<QString>("file");

    // The typed words serve as arguments too, since the toolkit takes none of them out. The last
    // two rows are written in full because there the two lists differ.
    const auto row = [](const char *name, const QStringList &typed, bool windowless, int status,
                        const QString &file) {
        QTest::newRow(name) << typed << windowless << typed << status << file;
    };
    row("none", {}, false, -1, "");
    row("a file", {"/home/ann/lcd.fnt"}, false, -1, "/home/ann/lcd.fnt");
    // A slash makes the word a path, so a file can be opened even if it is named like a command.
    row("a file named like a command", {"./send"}, false, -1, "./send");
    // An extension makes the word a file name although no such file exists, so the editor starts
    // and can report it. A bare word, as frobnicate below, is taken for a mistyped command.
    row("a missing file with an extension", {"none.fnt"}, false, -1, "none.fnt");
    row("two files", {"a.fnt", "b.fnt"}, true, 2, "");
    row("a word that is no command", {"frobnicate"}, true, 2, "");
    row("a misspelt command and a file", {"sned", "lcd.fnt"}, true, 2, "");
    // An option unknown to pixelkiln may be the toolkit's own, so it cannot be refused before an
    // application has taken its options out. That is why windowless is false and the status still
    // 2.
    row("an unknown option", {"--fast"}, false, 2, "");
    row("the list of what was kept", {"--restore"}, true, 2, "");
    row("a kept entry to a file", {"--restore", "1", "out.fnt"}, true, 2, "");
    row("a kept entry that is no number", {"--restore", "one"}, true, 2, "");
    QTest::newRow("a file and the toolkit's options")
        << QStringList {"a.fnt", "-style", "fusion"} << false << QStringList {"a.fnt"} << -1
        << "a.fnt";
    // Before the toolkit has read its options, sned might be the value of one. Only the shortened
    // list shows it to be a command.
    QTest::newRow("a misspelt command after the toolkit's options")
        << QStringList {"-platform", "offscreen", "sned"} << false << QStringList {"sned"} << 2
        << "";
}

void CommandLineTest::editorArguments()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, arguments);
    const QStringList program {"pixelkiln"};
    // The two steps see different lists, as in the program: needsNoWindow() gets the words as
    // typed, parseEditorArguments() what the toolkit leaves of them.
    QTEST(CommandLine::needsNoWindow(program + typed), "windowless");
    QString file;
    // The port list is given as empty, so the result does not depend on the devices of the
    // machine.
    CommandLine commandLine(m_cli.console, settings::SettingsFile::forUser(),
                            [] { return QList<lcdlink::PortDevice>(); }, {});
    QTEST(commandLine.parseEditorArguments(program + arguments, file), "status");
    QTEST(file, "file");
    // Either nothing was reported or the report includes the usage; an error without it fails the
    // row.
    QCOMPARE(m_cli.console.errors.contains(QStringLiteral("Usage: pixelkiln")),
             m_cli.console.errors.size() > 0);
}

void CommandLineTest::misspeltCommandsAreNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Shared by two rows: the words after the command must not change the answer.
    const QString sned =
        QStringLiteral("pixelkiln: \"sned\" is not a command; did you mean send?\n");
    QTest::newRow("two letters swapped") << QStringList {"sned"} << sned;
    QTest::newRow("with a file after it")
        << QStringList {"sned", "$FONT", "--port", "COM1"} << sned;
    QTest::newRow("a letter missing")
        << QStringList {"rendr"} << "pixelkiln: \"rendr\" is not a command; did you mean render?\n";
    QTest::newRow("capitals") << QStringList {"PORTS"}
                              << "pixelkiln: \"PORTS\" is not a command; did you mean ports?\n";
    // back is five letters short of backlight, too far off for a typing slip, but it is the
    // beginning of just one command.
    QTest::newRow("the beginning of one")
        << QStringList {"back"}
        << "pixelkiln: \"back\" is not a command; did you mean backlight?\n";
    QTest::newRow("none close") << QStringList {"frobnicate"}
                                << "pixelkiln: \"frobnicate\" is not a command\n";
    // The first word is a file that exists, so the second is counted as another file and not
    // looked up as a command.
    QTest::newRow("a word after FILE")
        << QStringList {"$FONT", "extra"} << "pixelkiln: the editor opens one FILE, not 2\n";
}

void CommandLineTest::misspeltCommandsAreNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QCOMPARE(m_cli.run(arguments), 2);
    // The message includes its line end, so frobnicate also shows that no suggestion is added
    // where no command is close.
    QVERIFY2(m_cli.console.errors.startsWith(message), qPrintable(m_cli.console.errors));
    // The usage line lists every command, so a new command needs this text changed as well.
    QVERIFY2(m_cli.console.errors.contains("Usage: pixelkiln [FILE] | send | backlight | convert | "
                                           "fonts | render | show | ports\n"),
             qPrintable(m_cli.console.errors));
    QCOMPARE(m_cli.console.output, QString());
    QVERIFY(m_cli.line->take().isEmpty());
}

void CommandLineTest::helpNamesEveryCommandAndOption()
{
    QCOMPARE(m_cli.run({"--help"}), 0);
    const QString &help = m_cli.console.output;
    // Options are listed with the names of their values, so this also fails where only the name of
    // a value changes.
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
    // Help is to fit a terminal of 80 columns. Only the lines that begin with pixelkiln, which
    // show how a command is called, may be longer.
    for (const QString &line : help.split(u'\n'))
        QVERIFY2(line.size() < 80 || line.startsWith(QStringLiteral("  pixelkiln")),
                 qPrintable(line));
    QCOMPARE(m_cli.console.errors, QString());
}

void CommandLineTest::codesASetCannotReachAreWarnedOf_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("warnings");

    // The second line of ascii.txt gives A the code 130, which text cannot reach because A is
    // already 65.
    const QStringList ascii {"--charset", "$DIR/ascii.txt"};
    QTest::newRow("render") << QStringList {"render",       "$FONT",  "-o",
                                            "$DIR/out.png", "--text", QStringLiteral("\u00fcA")} +
            ascii << 0 << 1;
    QTest::newRow("show") << QStringList {"show", QStringLiteral("\u00fcA"), "--port", "$LINE"} +
            ascii << 0 << 1;
    // The warning comes even where the command then fails, since the set is read before the text
    // is refused.
    QTest::newRow("show, a character without a code")
        << QStringList {"show", QStringLiteral("\u20ac"), "--port", "$LINE"} + ascii << 1 << 1;
    QTest::newRow("convert to a BDF of characters")
        << QStringList {"convert", "$FONT", "$DIR/out.bdf", "--bdf-encoding", "unicode"} + ascii
        << 0 << 1;
    QTest::newRow("convert through FreeType to a BDF of characters")
        << QStringList {"convert", DejaVuSansMono, "$DIR/out.bdf", "--bdf-encoding", "unicode"} +
            ascii
        << 0 << 1;
    // The counterpart: a set without such a line must cause no warning.
    QTest::newRow("render, a set without them")
        << QStringList {"render",       "$FONT",       "-o",
                        "$DIR/out.png", "--text",      QStringLiteral("\u00fc"),
                        "--charset",    "$DIR/own.txt"}
        << 0 << 0;
}

// The set is used as its lines give it, once a command says which of its
// codes text can never reach.
void CommandLineTest::codesASetCannotReachAreWarnedOf()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, warnings);
    // 0x81 is 129, so the line after it counts on to 130, the code that the warning names.
    QVERIFY(writeFile(m_cli.path(QStringLiteral("ascii.txt")), "0x81 \xc3\xbc\nA\n"));
    QFETCH(int, status);
    QCOMPARE(m_cli.run(arguments), status);
    const QString warning = QStringLiteral("pixelkiln: warning: %1, line 2: 'A' has its own code "
                                           "65, so code 130 can never be reached\n")
                                .arg(m_cli.path(QStringLiteral("ascii.txt")));
    // The full text is counted and not just looked for, so a warning said twice fails.
    QVERIFY2(m_cli.console.errors.count(warning) == warnings, qPrintable(m_cli.console.errors));
    // The shorter phrase also catches a warning about another line or file, which the full text
    // would miss.
    QCOMPARE(m_cli.console.errors.count(QStringLiteral("can never be reached")), warnings);
    // ü goes out as 0x81, the code its line gives, and A as its own 65, not as 130. The literal is
    // split because A would be read as a digit of the escape. The other show row sends nothing to
    // look at.
    if (arguments.constFirst() == u"show" && status == 0)
        QVERIFY(m_cli.line->take().contains("\x81"
                                            "A"));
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
    // send asks before it goes on unless --no-prompt is given; with standard input at its end
    // nobody can answer, so it stops with status 2.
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
    // With no command the launcher changes to the editor's program, so this message comes from
    // there and yet begins with pixelkiln.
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
    // These words go to a child process and not through m_cli.run(), so the placeholders are
    // filled in here.
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("$FONT"), m_cli.fontFile)
            .replace(QStringLiteral("$LINE"), m_cli.line->slavePath());

    QProcess process;
    // The child starts from the test's own environment and loses only the variables below, so
    // libraries and fonts are still found.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these a window could not open.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A value such as offscreen would let a window open with no display at all.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    // A question meets the end of input at once, instead of waiting for someone at the test's
    // terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    // This is false both where the program did not start and where it still runs after 30 seconds.
    QVERIFY(process.waitForFinished(30000));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QTEST(process.exitCode(), "status");
    // Only the start is compared, as the rest depends on the machine, for instance on its ports.
    // An empty column leaves the text unchecked.
    QVERIFY2(output.isEmpty() || out.startsWith(output), qPrintable(out + err));
    QVERIFY2(error.isEmpty() || err.startsWith(error), qPrintable(err));
    if (process.exitCode() == 2)
        QVERIFY2(err.contains(QStringLiteral("pixelkiln")), qPrintable(err));
    if (process.exitCode() == 1) {
        // One line, which names what works without a display.
        QCOMPARE(err.count(u'\n'), 1);
        QVERIFY2(err.endsWith(QStringLiteral("--help, --version.\n")), qPrintable(err));
        // Both sides are true or both false: pixelkiln has to list its commands, and the other two
        // programs, which have none, must not.
        QCOMPARE(
            err.contains(QStringLiteral("send, backlight, convert, fonts, render, show, ports")),
            program == QStringLiteral(PIXELKILN_EXECUTABLE));
        QCOMPARE(out, QString());
    }
    QVERIFY(m_cli.line->take().isEmpty());
}

// The launcher tells the commands by their names before Qt is loaded: the
// same names as the command table's.
void CommandLineTest::theLauncherKnowsEveryCommand()
{
    QStringList names;
    // A string_view need not end with a null character, so the size is passed along.
    for (const std::string_view name : cli::words::CommandNames)
        names << QString::fromLatin1(name.data(), qsizetype(name.size()));
    // The lists are compared in order, so a command added to one table must go to the same place
    // in the other.
    QCOMPARE(CommandLine::commandNames(), names);
}

// A command loads neither the toolkit's window libraries nor any of its
// plugins, at start or later, as the dynamic linker reports what it loads.
void CommandLineTest::commandsLoadNoWindowLibrary_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--version") << QStringList {"--version"};
    QTest::newRow("ports") << QStringList {"ports"};
    QTest::newRow("fonts") << QStringList {"fonts", "DejaVu Sans Mono"};
    QTest::newRow("convert") << QStringList {"convert", "$FONT", "$DIR/font.bdf"};
    // QImage is part of Qt6Gui, so a picture written through it would fail this row and the next.
    // The format follows the name of the output, and BMP must do without the library just as PNG
    // does.
    QTest::newRow("render") << QStringList {"render", "$FONT", "-o", "$DIR/screen.png"};
    QTest::newRow("render a BMP") << QStringList {"render", "$FONT", "-o", "$DIR/screen.bmp"};
}

void CommandLineTest::commandsLoadNoWindowLibrary()
{
    QTemporaryDir scratch;
    QFETCH(QStringList, arguments);
    for (QString &argument : arguments)
        argument.replace(QStringLiteral("$FONT"), m_cli.fontFile)
            .replace(QStringLiteral("$DIR"), scratch.path());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With LD_DEBUG=files the dynamic linker writes a line with file= to standard error for what
    // it loads, including what the launcher opens with dlopen() while it runs.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    // A command that did open a window would then succeed without a display and load its plugin,
    // which the loop below finds, rather than fail for another reason.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral(PIXELKILN_EXECUTABLE), arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // The linker's report is long; its last 2000 characters hold what the command itself said at
    // the end.
    QVERIFY2(process.exitCode() == 0, qPrintable(err.right(2000)));
    int loaded = 0;
    for (const QString &line : err.split(u'\n')) {
        if (!line.contains(QStringLiteral("file=")))
            continue;
        ++loaded;
        // The plugins are told by their folder, so one of any kind is caught, whatever its name.
        QVERIFY2(!line.contains(QStringLiteral("Qt6Gui")) &&
                     !line.contains(QStringLiteral("Qt6Widgets")) &&
                     !line.contains(QStringLiteral("/plugins/")),
                 qPrintable(line));
    }
    // The dynamic linker did report: Qt Core itself is among what it loads.
    QVERIFY(err.contains(QStringLiteral("Qt6Core")));
    // Without a report the loop would have nothing to check and would pass for any command.
    QVERIFY(loaded > 0);
}

// Where a window is to open, pixelkiln gives its place to the editor's
// program with the words as the user typed them: the toolkit's own options
// reach the editor's toolkit, and the editor's answers are pixelkiln's.
// Copied alone into a folder, with or without its commands' module beside
// it, pixelkiln says what it misses.
void CommandLineTest::windowsOpenInTheEditorsProgram_data()
{
    QTest::addColumn<bool>("alone"); // copied into a folder of its own
    QTest::addColumn<QStringList>("copied"); // beside it there
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    // 99999 is looked up in an empty data folder, so the answer can only be that there is no such
    // entry.
    QTest::newRow("an entry the safety net lacks")
        << false << QStringList {} << QStringList {"--restore", "99999"} << 1
        << "There is no entry 99999";
    // The editor's toolkit takes out -platform and its value; that the message is about the other
    // option shows that both arrived there.
    QTest::newRow("the toolkit's option, then a wrong one")
        << false << QStringList {} << QStringList {"-platform", "offscreen", "--no-such-option"}
        << 2 << "pixelkiln: Unknown option 'no-such-option'.";
    // execv() fails for want of the editor, and the launcher then has the commands' module report
    // the error. So the module must be copied too, or its absence would be reported instead.
    QTest::newRow("no editor beside it")
        << true << QStringList {"pixelkiln-commands.so"} << QStringList {} << 1
        << "pixelkiln: Could not start the editor ";
    // Even --version is answered from the commands' module, so without it the launcher can only
    // say what it could not load.
    QTest::newRow("no commands beside it") << true << QStringList {} << QStringList {"--version"}
                                           << 1 << "pixelkiln: could not load the commands from ";
}

void CommandLineTest::windowsOpenInTheEditorsProgram()
{
    QFETCH(bool, alone);
    QFETCH(QStringList, copied);
    QString program = QStringLiteral(PIXELKILN_EXECUTABLE);
    QTemporaryDir scratch;
    if (alone) {
        const QDir built = QFileInfo(program).dir();
        // The files are copied and not linked: the launcher finds its folder through
        // /proc/self/exe, which follows a symbolic link, and a link would lead it back to the
        // build folder with everything in place.
        for (const QString &name : copied + QStringList {QStringLiteral("pixelkiln")})
            QVERIFY(QFile::copy(built.filePath(name), scratch.filePath(name)));
        program = scratch.filePath(QStringLiteral("pixelkiln"));
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The editor keeps its data under this folder, so entries of the user who runs the test are
    // neither seen nor changed, and all of it goes away with scratch.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), scratch.filePath(QStringLiteral("data")));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    QFETCH(QStringList, arguments);
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    // execv() keeps the process, so where the editor started, this is the editor's own exit
    // status.
    QTEST(process.exitCode(), "status");
    QFETCH(QString, error);
    QVERIFY2(err.contains(error), qPrintable(err));
}

// Text that never reached its reader is no success: with standard output a
// full disk, every program ends with status 1 and says why.
void CommandLineTest::outputThatFailsIsAFailure_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString pixelkiln = QStringLiteral(PIXELKILN_EXECUTABLE);
    // The rows cover text written by each of the three programs, and in pixelkiln both general
    // options and a command of its own.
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
    // Linux has this device; each write to it fails as on a full disk, so no disk needs to be
    // filled.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full");
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    // Output to a file is usually buffered, so the error may show only when the buffer is flushed.
    // A program that does not check this at its end would exit with 0.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitCode(), 1);
    // The message must carry the system's reason and not only say that writing failed.
    QVERIFY2(err.contains(QStringLiteral("Could not write to standard output: No space left on "
                                         "device\n")),
             qPrintable(err));
}

// The test runs with a core application and no window system, as the commands themselves do.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
