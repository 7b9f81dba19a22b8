/*
 * Feeds argument lists to platform::ProgramArguments and compares the result it hands back:
 * whether to start the window, the exit status, the texts for output and errors, and the option
 * values or the file. All of this comes back as values, so a case is a plain comparison with a
 * table row. The tests of reading and of help share the program built by sample(), which has one
 * option, --snapshot FILE. Line wrapping and the question whether a window can open are checked
 * apart, the latter on an environment made up by the test.
 */
#include "platform/arguments/displaycheck.h"
#include "platform/arguments/programarguments.h"
#include "platform/arguments/textwrap.h"

#include <QTest>

using platform::ProgramArguments;

// The arguments of a program with a window: its options, --help, --version;
// and whether the window can open.
class ProgramArgumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void aProgramThatTakesAFile_data();
    void aProgramThatTakesAFile();
    void helpNamesEveryOption();
    void wrapping_data();
    void wrapping();
    void hasDisplay_data();
    void hasDisplay();
};

namespace {

ProgramArguments sample()
{
    // A new object for each call, so takeFile() in one test does not change the others.
    return ProgramArguments(
        QStringLiteral("sample"), QStringLiteral("1.2"), QStringLiteral("Does what a sample does."),
        {QCommandLineOption(QStringLiteral("snapshot"), QStringLiteral("Writes the screen."),
                            QStringLiteral("FILE"))});
}

} // namespace

void ProgramArgumentsTest::read_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("startWindow");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("snapshot");

    QTest::newRow("none") << QStringList {} << true << 0 << ""
                          << ""
                          << "";
    QTest::newRow("an option") << QStringList {"--snapshot", "s.png"} << true << 0 << ""
                               << ""
                               << "s.png";
    // Asking for the version is a success: no window, status 0 and the text in out. Wrong
    // arguments give status 2 and a text in err.
    QTest::newRow("version") << QStringList {"--version"} << false << 0 << "sample 1.2\n"
                             << ""
                             << "";
    QTest::newRow("unknown option") << QStringList {"--fast"} << false << 2 << ""
                                    << "sample: Unknown option 'fast'."
                                    << "";
    QTest::newRow("an argument") << QStringList {"file.fnt"} << false << 2 << ""
                                 << "sample: sample takes no argument \"file.fnt\""
                                 << "";
    // An option given twice and one with an empty value get the same message, and in both cases no
    // value is passed on.
    QTest::newRow("a value given twice")
        << QStringList {"--snapshot", "a.png", "--snapshot", "b.png"} << false << 2 << ""
        << "sample: --snapshot takes one FILE"
        << "";
    QTest::newRow("an empty value") << QStringList {"--snapshot", ""} << false << 2 << ""
                                    << "sample: --snapshot takes one FILE"
                                    << "";
    QTest::newRow("a value missing") << QStringList {"--snapshot"} << false << 2 << ""
                                     << "sample: Missing value after '--snapshot'."
                                     << "";
}

void ProgramArgumentsTest::read()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    // The program's name stands first, as in argv, and is not read as an argument.
    const ProgramArguments::Result result = sample().read(QStringList {"sample"} + arguments);
    QTEST(result.startWindow, "startWindow");
    QTEST(result.status, "status");
    QTEST(result.out, "out");
    // A row holds just the first line of the error; the line break after it keeps a longer message
    // from passing. The usage follows, which the next check looks for at the end.
    QVERIFY2(err.isEmpty() ? result.err.isEmpty() : result.err.startsWith(err + u'\n'),
             qPrintable(result.err));
    if (result.status == 2)
        QVERIFY(result.err.endsWith(
            QStringLiteral("Usage: sample [--snapshot FILE] | --help | --version\n")));
    QTEST(result.values.value(QStringLiteral("snapshot")), "snapshot");
    QCOMPARE(ProgramArguments::asksForHelpOrVersion(QStringList {"sample"} + arguments),
             arguments.contains(u"--version") || arguments.contains(u"--help"));
}

void ProgramArgumentsTest::aProgramThatTakesAFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status"); // -1: the window starts
    QTest::addColumn<QString>("file");
    QTest::newRow("none") << QStringList {} << -1 << "";
    QTest::newRow("a file") << QStringList {"icons.txt"} << -1 << "icons.txt";
    QTest::newRow("a file and an option")
        << QStringList {"--snapshot", "s.png", "icons.txt"} << -1 << "icons.txt";
    QTest::newRow("two files") << QStringList {"a.txt", "b.txt"} << 2 << "";
}

void ProgramArgumentsTest::aProgramThatTakesAFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    ProgramArguments program = sample();
    // takeFile() allows one file beside the options; without it the same argument is an error, as
    // a row of read_data() shows.
    program.takeFile(QStringLiteral("SET"), QStringLiteral("The set to open."));
    const ProgramArguments::Result result = program.read(QStringList {"sample"} + arguments);
    QCOMPARE(result.startWindow, status < 0);
    if (status >= 0) {
        QCOMPARE(result.status, status);
        QVERIFY2(result.err.startsWith(QStringLiteral("sample: sample takes no argument \"b.txt\"\n"
                                                      "Usage: sample [--snapshot FILE] [SET] | "
                                                      "--help | --version\n")),
                 qPrintable(result.err));
    }
    QTEST(result.file, "file");
    const ProgramArguments::Result help = program.read({"sample", "--help"});
    // The file's name is padded to the width of "--snapshot FILE", 15 characters, so both
    // descriptions start in one column.
    QVERIFY2(help.out.contains(QStringLiteral("\n  SET              The set to open.\n\nOptions:\n")),
             qPrintable(help.out));
}

void ProgramArgumentsTest::helpNamesEveryOption()
{
    const ProgramArguments::Result result = sample().read({"sample", "-h"});
    QVERIFY(!result.startWindow);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out,
             QStringLiteral("Usage: sample [--snapshot FILE] | --help | --version\n\n"
                            "Does what a sample does.\n\n"
                            "Options:\n"
                            "  --snapshot FILE  Writes the screen.\n"
                            "  -h, --help       Shows this help.\n"
                            "  -v, --version    Shows the version.\n"));
}

void ProgramArgumentsTest::wrapping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<int>("indent");
    QTest::addColumn<QString>("wrapped");

    QTest::newRow("fits") << "a b c" << 79 << "" << 0 << "a b c\n";
    // "aaa bbb" is exactly 7 wide, so a line as long as the width still fits.
    QTest::newRow("breaks at blanks") << "aaa bbb ccc" << 7 << "" << 0 << "aaa bbb\nccc\n";
    // Lead and indent count towards the width: "- x aaa bbb" would be 11 wide, one over the 10
    // allowed, and so would the indented "bbb ccc".
    QTest::newRow("lead and indent")
        << "aaa bbb ccc" << 10 << "- x " << 4 << "- x aaa\n    bbb\n    ccc\n";
    // A word of 12 characters is longer than the width of 6; it is neither cut nor dropped but
    // gets its own line.
    QTest::newRow("a long word alone")
        << "a verylongword b" << 6 << "" << 0 << "a\nverylongword\nb\n";
}

void ProgramArgumentsTest::wrapping()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, lead);
    QFETCH(int, indent);
    QTEST(platform::wrappedText(text, width, lead, indent), "wrapped");
}

void ProgramArgumentsTest::hasDisplay_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments"); // the program's name first
    QTest::addColumn<bool>("display");

    QTest::newRow("X11") << QStringList {"DISPLAY=:0"} << QStringList {"sample"} << true;
    QTest::newRow("Wayland") << QStringList {"WAYLAND_DISPLAY=wayland-0"} << QStringList {"sample"}
                             << true;
    QTest::newRow("a platform chosen")
        << QStringList {"QT_QPA_PLATFORM=offscreen"} << QStringList {"sample"} << true;
    QTest::newRow("-platform") << QStringList {} << QStringList {"sample", "-platform", "offscreen"}
                               << true;
    QTest::newRow("--display") << QStringList {} << QStringList {"sample", "--display", ":1"}
                               << true;
    // A variable that is set but empty counts as missing.
    QTest::newRow("an empty DISPLAY")
        << QStringList {"DISPLAY=", "HOME=/home/ann"} << QStringList {"sample", "lcd.fnt"} << false;
    // The first entry is the program's name, so it must not be taken for the option.
    QTest::newRow("a program named -platform")
        << QStringList {} << QStringList {"-platform"} << false;
}

void ProgramArgumentsTest::hasDisplay()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    // Starts empty, so the display of the machine that runs the test has no say.
    QProcessEnvironment given;
    // Split at the first equals sign, so a value may hold more of them; "DISPLAY=" gives an empty
    // value.
    for (const QString &variable : environment)
        given.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QTEST(platform::hasDisplay(arguments, given), "display");
#else
    // On Windows and macOS the answer is true for every row, whatever its display column says.
    QVERIFY(platform::hasDisplay(arguments, given));
#endif
}

QTEST_GUILESS_MAIN(ProgramArgumentsTest)
#include "tst_programarguments.moc"
