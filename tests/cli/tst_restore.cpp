/*
 * Runs the convert, render and --restore commands over scratch files and checks that what a
 * command overwrites can be brought back from the recovery store. Each test makes a ScratchHome
 * before its first command, so that the store and the settings are looked up below a temporary
 * folder. CommandRun, started afresh before each test and data row, runs the commands and holds
 * the scripted console with their output and messages. Where a test counts lines of output, it
 * puts in a new console first, so that nothing from earlier commands is counted.
 */
#include "cli/commandline.h"
#include "font/formats/fontfile.h"
#include "lcdlink/port/portnames.h"
#include "platform/files/filewrite.h"
#include "recovery/recoverystore.h"
#include "tests/support/commandrun.h"
#include "tests/support/randomfont.h"
#include "tests/support/scriptedconsole.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using cli::CommandLine;

namespace {

// The user's data and settings folders, scratch ones for a test.
class ScratchHome
{
public:
    // The member initialisers have saved the old values before this body runs. Setting a variable
    // first and saving it afterwards would lose the user's own value.
    ScratchHome()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("data"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("config"))));
    }
    // A variable that was not set before comes back empty, which the XDG base directory
    // specification treats like one not set. This body runs before the members are destroyed, so
    // the variables no longer point to m_folder when it deletes its files.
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

class RestoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void restoreBringsBackWhatWasReplaced();
    void restoreRefusesWrongCalls_data();
    void restoreRefusesWrongCalls();
    void restoreByIdGivesTheSameEachTime();
    void everyReplacementKeepsOrSays_data();
    void everyReplacementKeepsOrSays();

private:
    CommandRun m_cli;
};

void RestoreTest::init()
{
    // A failure in init makes Qt Test skip the test function, so no test goes on with a setup that
    // did not start.
    QVERIFY(m_cli.start());
}

void RestoreTest::restoreBringsBackWhatWasReplaced()
{
    const ScratchHome home;
    QVERIFY(home.isValid());
    // Stops the test before any command runs if the store does not lie in the scratch folder, as
    // the commands below would then add entries to the user's real one.
    QVERIFY(recovery::RecoveryStore::userFolder().startsWith(
        QFileInfo(qEnvironmentVariable("XDG_DATA_HOME")).absoluteFilePath()));
    const QString out = m_cli.path(QStringLiteral("out.fnt"));
    // The length must be given, or the array would end at the zero inside. The text has 5 + 1 + 7
    // + 2 = 15 bytes, and the sixteenth is the literal's own closing zero. Zeros and the CR LF
    // pair show whether the content is kept byte for byte.
    const QByteArray first("first\0content\r\n", 16);
    const QByteArray second = QByteArray::fromStdString(font::encodeFontFile(randomFont(44)));
    QVERIFY(writeFile(out, first));
    QCOMPARE(m_cli.run({"convert", m_cli.fontFile, out}), 0);
    // Different content at the same path gives the list two entries that differ in what they hold,
    // so that the order can be checked below.
    QVERIFY(writeFile(out, second));
    QCOMPARE(m_cli.run({"convert", m_cli.fontFile, out}), 0);
    QCOMPARE(readFile(out), readFile(m_cli.fontFile));
    // A new file replaces nothing.
    QCOMPARE(m_cli.run({"convert", m_cli.fontFile, m_cli.path(QStringLiteral("new.fnt"))}), 0);

    m_cli.console = ScriptedConsole();
    QCOMPARE(m_cli.run({"--restore"}), 0);
    QStringList lines = m_cli.console.output.split(u'\n', Qt::SkipEmptyParts);
    // Three conversions, but two entries: the one to new.fnt had nothing to keep.
    QCOMPARE(lines.size(), 2);
    for (int n = 1; n <= 2; ++n) {
        const QStringList fields = lines[n - 1].split(u'\t');
        QCOMPARE(fields.size(), 3);
        QCOMPARE(fields[0], QString::number(n));
        QVERIFY(QDateTime::fromString(fields[1], QStringLiteral("yyyy-MM-dd HH:mm:ss")).isValid());
        QCOMPARE(fields[2], out);
    }

    // Newest first; the file FILE replaced is kept in its turn.
    const QString copy = m_cli.path(QStringLiteral("copy.fnt"));
    QCOMPARE(m_cli.run({"--restore", "1", copy}), 0);
    QCOMPARE(readFile(copy), second);
    // The restore before this one made copy.fnt as a new file and added no entry, so 2 still means
    // the oldest. This one replaces the second content in copy.fnt, which is kept as the new entry
    // 1, and the list grows from two to three.
    QCOMPARE(m_cli.run({"--restore", "2", copy}), 0);
    QCOMPARE(readFile(copy), first);
    m_cli.console = ScriptedConsole();
    QCOMPARE(m_cli.run({"--restore"}), 0);
    QCOMPARE(m_cli.console.output.count(u'\n'), 3);
    QVERIFY(m_cli.console.output.startsWith(QStringLiteral("1\t")));
    QVERIFY(m_cli.console.output.section(u'\n', 0, 0).endsWith(copy));
    QVERIFY(m_cli.console.errors.isEmpty());

    // The editor takes entry N in place of a file.
    cli::EditorStart start;
    // The editor's arguments are parsed directly, without CommandRun. The port list is an empty
    // one, so the result does not depend on the ports of the machine.
    CommandLine commandLine(m_cli.console, settings::SettingsFile::forUser(),
                            [] { return QList<lcdlink::PortDevice>(); }, {});
    // The result -1 comes with a filled start, while 1 comes with an error message. Entry 2 is now
    // the second content of out.fnt, as the entry for copy.fnt has pushed it down from 1.
    QCOMPARE(commandLine.parseEditorArguments({"pixelkiln", "--restore", "2"}, start), -1);
    QVERIFY(start.file.isEmpty());
    QVERIFY(start.restore);
    QCOMPARE(start.restore->originalPath, out);
    QCOMPARE(recovery::RecoveryStore::content(*start.restore), std::optional<QByteArray>(second));
    // With a number but no target file the entry is for the editor, so a window is needed. The
    // -style option and its value after the number must not be taken for such a file.
    QVERIFY(!CommandLine::needsNoWindow({"pixelkiln", "--restore", "3", "-style", "fusion"}));
    QCOMPARE(commandLine.parseEditorArguments({"pixelkiln", "--restore", "4"}, start), 1);
    QVERIFY(m_cli.console.errors.contains(QStringLiteral("There is no entry 4")));

    // Turned off, nothing more is kept; what is there is still listed.
    QVERIFY(QDir().mkpath(QFileInfo(settings::SettingsFile::forUser().path()).path()));
    QVERIFY(writeFile(settings::SettingsFile::forUser().path(), "[recovery]\nenabled=false\n"));
    // Both commands write over existing files, which would add to the list if keeping were on. The
    // count stays at three.
    QCOMPARE(m_cli.run({"convert", m_cli.fontFile, out}), 0);
    QCOMPARE(m_cli.run({"--restore", "1", copy}), 0);
    m_cli.console = ScriptedConsole();
    QCOMPARE(m_cli.run({"--restore"}), 0);
    QCOMPARE(m_cli.console.output.count(u'\n'), 3);
}

// A call that is malformed ends with status 2. Asking for entry 7 is well formed, but the store of
// this test is empty, so that ends with status 1.
void RestoreTest::restoreRefusesWrongCalls_data()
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

void RestoreTest::restoreRefusesWrongCalls()
{
    QFETCH(QStringList, arguments);
    const ScratchHome home;
    QVERIFY(home.isValid());
    const QString file = m_cli.path(QStringLiteral("a.fnt"));
    QVERIFY(writeFile(file, "as it was"));
    // The rows name a.fnt without a folder, so the current folder must be the one that holds the
    // file checked below. Otherwise a wrong overwrite would go unseen.
    QDir::setCurrent(m_cli.folder());
    QTEST(m_cli.run(arguments), "status");
    QFETCH(QString, error);
    QVERIFY2(m_cli.console.errors.contains(error), qPrintable(m_cli.console.errors));
    QCOMPARE(readFile(file), QByteArray("as it was"));
    // A refused call must leave no trace, not even an empty store folder.
    QVERIFY(!QFileInfo::exists(recovery::RecoveryStore::userFolder()));
}

// The list for scripts names each entry by an id that a restore does not
// change, as it changes the numbers.
void RestoreTest::restoreByIdGivesTheSameEachTime()
{
    const ScratchHome home;
    QVERIFY(home.isValid());
    const QString out = m_cli.path(QStringLiteral("out.fnt"));
    QVERIFY(writeFile(out, "first"));
    QCOMPARE(m_cli.run({"convert", m_cli.fontFile, out}), 0);
    QVERIFY(writeFile(out, "second"));
    QCOMPARE(m_cli.run({"convert", m_cli.fontFile, out}), 0);
    m_cli.console = ScriptedConsole();
    QCOMPARE(m_cli.run({"--restore", "--porcelain"}), 0);
    const QStringList lines = m_cli.console.output.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    const QStringList older = lines[1].split(u'\t');
    QCOMPARE(older.size(), 4);
    QCOMPARE(older[1], QStringLiteral("replaced"));
    QVERIFY(QDateTime::fromString(older[2], Qt::ISODateWithMs).isValid());
    QCOMPARE(older[3], out);

    const QString copy = m_cli.path(QStringLiteral("copy.fnt"));
    // With a file already in place, both rounds of the loop replace something and so add an entry
    // each.
    QVERIFY(writeFile(copy, "in the way"));
    for (int time = 0; time < 2; ++time) {
        m_cli.console = ScriptedConsole();
        // The first round moves the entry one number down, yet the same id must find the same
        // content in the second round.
        QCOMPARE(m_cli.run({"--restore", older[0], copy}), 0);
        QCOMPARE(readFile(copy), QByteArray("first"));
        QVERIFY2(m_cli.console.output.contains(older[0]) &&
                     m_cli.console.output.contains(QStringLiteral(" to ") + copy),
                 qPrintable(m_cli.console.output));
    }
    // What copy.fnt held came first in the list, and then what the first
    // restore wrote.
    m_cli.console = ScriptedConsole();
    QCOMPARE(m_cli.run({"--restore"}), 0);
    // Two entries from the conversions and two from the restores.
    QCOMPARE(m_cli.console.output.count(u'\n'), 4);
    QVERIFY(m_cli.console.output.section(u'\n', 0, 0).endsWith(copy));
}

// Whatever a command replaces is kept, or a warning says why not.
void RestoreTest::everyReplacementKeepsOrSays_data()
{
    QTest::addColumn<QByteArray>("name"); // the bytes of the name
    QTest::addColumn<QString>("command");
    QTest::addColumn<qint64>("size"); // of what the file held
    QTest::addColumn<bool>("kept");
    QTest::newRow("a name of no UTF-8")
        << QByteArray("lat\xe9.fnt") << "convert" << qint64(100) << true;
    // One byte past the limit is the smallest size that is refused. The sum is worked out before
    // the stream operators, as + binds tighter than <<.
    QTest::newRow("a file too large to keep") << QByteArray("large.fnt") << "convert"
                                              << recovery::RecoveryStore::MaxKeptSize + 1 << false;
    // Size 0 stands for a file that a conversion makes first, not for an empty file.
    QTest::newRow("render over a picture sheet")
        << QByteArray("sheet.png") << "render" << qint64(0) << true;
}

void RestoreTest::everyReplacementKeepsOrSays()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, command);
    QFETCH(qint64, size);
    QFETCH(bool, kept);
    const ScratchHome home;
    QVERIFY(home.isValid());
    // The path is put together from bytes, because a lone 0xe9 is not valid UTF-8 and would not
    // survive being decoded as such.
    const QString path = files::pathFromBytes(QFile::encodeName(m_cli.folder()) + '/' + name);
    QByteArray before;
    if (size > 0) {
        before = QByteArray(size, 'x');
        QVERIFY(files::writeFile(path, before));
    } else {
        // The file is new at this point, so this conversion adds no entry of its own.
        QCOMPARE(m_cli.run({"convert", m_cli.fontFile, path}), 0);
        before = readFile(path);
    }
    const QStringList arguments = command == u"render"
        ? QStringList {"render", m_cli.fontFile, "-o", path}
        : QStringList {"convert", m_cli.fontFile, path};
    m_cli.console = ScriptedConsole();
    // The command must succeed even where the old content is too large to keep. The warning then
    // stands in the errors, with the limit in bytes.
    QCOMPARE(m_cli.run(arguments), 0);
    const QList<recovery::RecoveryEntry> entries =
        recovery::RecoveryStore::forUser(settings::SettingsFile::forUser()).entries();
    if (kept) {
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries[0].originalPath, path);
        // Comparing with an optional makes content that cannot be read fail the test, where an
        // empty array could pass for an empty file.
        QCOMPARE(recovery::RecoveryStore::content(entries[0]), std::optional<QByteArray>(before));
    } else {
        QVERIFY(entries.isEmpty());
        QVERIFY2(m_cli.console.errors.contains(u"more than the 16777216"),
                 qPrintable(m_cli.console.errors));
    }
}

QTEST_GUILESS_MAIN(RestoreTest)
#include "tst_restore.moc"
