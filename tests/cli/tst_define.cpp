/*
 * Drives the command line in-process to check that --define chooses which of two fonts in one C
 * source is converted. The init() slot runs before each data row and lays out the files, the
 * settings folder and a clean console, so a row never sees what an earlier one printed or wrote.
 * Each test passes an argument list to run(), then compares the exit status, the console's text
 * and the files in the temporary folder. Bad definitions must end with status 2 and leave no
 * output file behind.
 */
#include "cli/commandline.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/fontfile.h"

#include "tests/support/randomfont.h"
#include "tests/support/scriptedconsole.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using cli::CommandLine;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as a failure too, since the number of bytes written has to equal the
    // size asked for.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that does not open reads as empty, so a missing output file fails the comparison with
    // the expected bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The branch test can tell the two #if branches apart only as long as these fonts encode to
// different bytes.
const font::GlyphTable wideFont = randomFont(71);
const font::GlyphTable narrowFont = randomFont(72);

} // namespace

// --define NAME[=VALUE] for the commands that load a font: a macro the C
// source's #if reads, or a usage error.
class DefineTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void theBranchTheMacroChooses_data();
    void theBranchTheMacroChooses();
    void badDefinesAreUsageErrors_data();
    void badDefinesAreUsageErrors();
    void helpTellsOfIt_data();
    void helpTellsOfIt();

private:
    int run(const QStringList &arguments);

    // Qt Test uses one object for all the rows, so this folder and its files outlive a row; init()
    // has to clear what matters.
    QTemporaryDir m_folder;
    ScriptedConsole m_console;
};

void DefineTest::init()
{
    QVERIFY(m_folder.isValid());
    m_console = ScriptedConsole();
    // The bad-define test takes an existing output file as proof that the command wrote it, so
    // none may be left from an earlier row.
    for (const char *output : {"out.fnt", "out.png"})
        QFile::remove(m_folder.filePath(QLatin1String(output)));
    // Has to come before run() asks for the user's settings file, so that the settings of whoever
    // runs the tests play no part.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("config"))));
    QVERIFY(writeFile(m_folder.filePath(QStringLiteral("font.fnt")),
                      QByteArray::fromStdString(font::encodeFontFile(narrowFont))));
    // Two fonts, of which the compiler reads the one that WIDE chooses.
    const std::string source = "#if WIDE\n" + font::encodeCHeader(wideFont, "wide") + "#else\n" +
        font::encodeCHeader(narrowFont, "narrow") + "#endif\n";
    QVERIFY(
        writeFile(m_folder.filePath(QStringLiteral("fonts.h")), QByteArray::fromStdString(source)));
}

// Builds a new CommandLine for each call, with no ports listed, but on the shared console. The
// program's name goes first, as in argv, and $DIR becomes the temporary folder, whose name changes
// from run to run.
int DefineTest::run(const QStringList &arguments)
{
    CommandLine commandLine(m_console, settings::SettingsFile::forUser(),
                            [] { return QList<lcdlink::PortDevice>(); }, {}, {});
    QStringList all {QStringLiteral("pixelkiln")};
    // replace() changes the string it is called on, so it works on a copy and the row's own list
    // keeps its $DIR.
    for (const QString &argument : arguments)
        all << QString(argument).replace(QStringLiteral("$DIR"), m_folder.path());
    return commandLine.run(all);
}

void DefineTest::theBranchTheMacroChooses_data()
{
    QTest::addColumn<QStringList>("defines");
    QTest::addColumn<bool>("wide");
    QTest::newRow("none: WIDE is 0") << QStringList() << false;
    QTest::newRow("a name alone is 1") << QStringList {"--define", "WIDE"} << true;
    QTest::newRow("0") << QStringList {"--define", "WIDE=0"} << false;
    // If the first definition won, WIDE would be 0 and the narrow font would come out. The 0x2
    // also shows that hexadecimal is read and that a nonzero value other than 1 is true.
    QTest::newRow("given twice, the last")
        << QStringList {"--define", "WIDE=0", "--define", "WIDE=0x2"} << true;
    // OTHER appears nowhere in the source: a definition that goes unused is no error, and its
    // negative value is accepted.
    QTest::newRow("with another") << QStringList {"--define", "OTHER=-1", "--define", "WIDE=1"}
                                  << true;
}

void DefineTest::theBranchTheMacroChooses()
{
    QFETCH(QStringList, defines);
    QFETCH(bool, wide);
    QCOMPARE(run(QStringList {"convert", "$DIR/fonts.h", "$DIR/out.fnt"} + defines), 0);
    QCOMPARE(m_console.errors, QString());
    QCOMPARE(readFile(m_folder.filePath(QStringLiteral("out.fnt"))),
             QByteArray::fromStdString(font::encodeFontFile(wide ? wideFont : narrowFont)));
}

void DefineTest::badDefinesAreUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("given");
    const QStringList convert {"convert", "$DIR/fonts.h", "$DIR/out.fnt"};
    QTest::newRow("convert, a name that starts with a digit") << convert << "1X";
    QTest::newRow("convert, no name") << convert << "=1";
    QTest::newRow("convert, a name of more than letters") << convert << "A-B";
    QTest::newRow("convert, a value that is no integer") << convert << "X=1.5";
    // This is 2 to the power 63, one more than the largest signed 64-bit integer.
    QTest::newRow("convert, a value past 64 bits") << convert << "X=9223372036854775808";
    QTest::newRow("render, an empty value")
        << QStringList {"render", "$DIR/fonts.h", "-o", "$DIR/out.png"} << "X=";
    QTest::newRow("send, an expression")
        << QStringList {"send", "$DIR/fonts.h", "--port", "COM1", "--pages", "0", "--no-prompt"}
        << "X=1+1";
}

void DefineTest::badDefinesAreUsageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, given);
    // A valid definition stands before the bad one, so checking the first --define alone would not
    // pass. The message must quote the argument whole, such as "X=" and not just "X".
    QCOMPARE(run(arguments + QStringList {"--define", "WIDE", "--define", given}), 2);
    QVERIFY2(m_console.errors.contains(QStringLiteral("--define is NAME or NAME=VALUE, NAME a C "
                                                      "name and VALUE an integer, not \"%1\"")
                                           .arg(given)),
             qPrintable(m_console.errors));
    QCOMPARE(m_console.output, QString());
    // Both names are checked whatever the command, as the rows differ in which file they would
    // write.
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("out.fnt"))));
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral("out.png"))));
}

void DefineTest::helpTellsOfIt_data()
{
    QTest::addColumn<QString>("command");
    for (const char *command : {"convert", "render", "send"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

void DefineTest::helpTellsOfIt()
{
    QFETCH(QString, command);
    // Help needs neither a font nor a port: it ends with status 0 and goes to the output, not to
    // the errors.
    QCOMPARE(run({command, "--help"}), 0);
    QVERIFY2(m_console.output.contains(QStringLiteral("[--define NAME[=VALUE]]")),
             qPrintable(m_console.output));
    QVERIFY2(m_console.output.contains(QStringLiteral("Defines the macro NAME")),
             qPrintable(m_console.output));
}

QTEST_GUILESS_MAIN(DefineTest)
#include "tst_define.moc"
