/*
 * Checks which device each of COM1 to COM4 stands for, and what the ports and backlight commands
 * say and send. Pseudo-terminals take the place of serial adapters, so a test can take back the
 * bytes sent and see that the wrong line got none. Some tests go through CommandRun, others build
 * a CommandLine with a device list of their own. The working folder and the environment belong to
 * the whole process, so a test that changes them has to put them back for the next.
 */
#include "cli/commandline.h"
#include "lcdlink/port/portnames.h"
#include "tests/support/commandrun.h"
#include "tests/support/ptypair.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>

using cli::CommandLine;

class PortsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void portsNamesTheDevicesAndTheirAccess();
    void aPortSetByTheUserIsUsedAndShown();
    void portSettingsProblemsAreWarnedOnce();
    void anEmptyVariableIsIgnoredAndSaid();
    void aFileIsNoPort_data();
    void aFileIsNoPort();

private:
    CommandRun m_cli;
};

void PortsTest::init()
{
    QVERIFY(m_cli.start());
}

void PortsTest::portsNamesTheDevicesAndTheirAccess()
{
    const QString line = m_cli.line->slavePath();
    const QString gone = m_cli.path(QStringLiteral("ttyGone"));
    // The list is made up of one device that exists, the pseudo-terminal, and one path in the
    // test's folder that has no node.
    CommandLine commandLine(m_cli.console, settings::SettingsFile::forUser(),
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
    const QString &out = m_cli.console.output;
    // Two listed devices take the first two numbers; the rest fall back to the ttyS name one
    // lower, so COM3 is /dev/ttyS2.
    QVERIFY2(out.contains("COM1: " + first + "\n") && out.contains("COM2: " + second + "\n") &&
                 out.contains("COM3: /dev/ttyS2 (not listed by the system)\n") &&
                 out.contains("COM4: /dev/ttyS3 (not listed by the system)\n"),
             qPrintable(out));
    QVERIFY2(out.contains(line + " (FT232R USB UART, FTDI): you may open it.") &&
                 out.contains(gone + " (unplugged): there is no such device node."),
             qPrintable(out));
}

void PortsTest::aPortSetByTheUserIsUsedAndShown()
{
    PtyPair other;
    // The key is the COM number. The second string says where the setting came from, and ports
    // shows it in brackets after the device.
    m_cli.overrides.insert(3, {other.slavePath(), QStringLiteral("PIXELKILN_COM3")});
    QCOMPARE(m_cli.run({"backlight", "on", "--port", "COM3"}), 0);
    // The byte has to arrive at the port the user set, and the listed adapter must get nothing, or
    // COM3 would have been ignored in favour of COM1.
    QCOMPARE(other.take(), QByteArray("\x0e"));
    QVERIFY(m_cli.line->take().isEmpty());

    QCOMPARE(m_cli.run({"ports"}), 0);
    // Setting COM3 leaves the numbering of the listed ports alone: the adapter is still COM1.
    QVERIFY2(m_cli.console.output.contains("COM1: " + m_cli.line->slavePath() +
                                           " (USB adapter, Maker)\n") &&
                 m_cli.console.output.contains("COM3: " + other.slavePath() +
                                               " (set by PIXELKILN_COM3)\n"),
             qPrintable(m_cli.console.output));
}

// A line break in a port's variable is said once by the commands that use
// ports, and by no other.
void PortsTest::portSettingsProblemsAreWarnedOnce()
{
    // The value goes on after the line break with "rm", which the checks below look for in the
    // output.
    qputenv("PIXELKILN_COM2", "/dev/pts/9\nrm");
    QCOMPARE(m_cli.run({"ports"}), 0);
    const QString warning = QStringLiteral("pixelkiln: warning: PIXELKILN_COM2 holds a line break, "
                                           "which no device name has; it is not used\n");
    // Counting finds a second copy of the warning, which contains() would let pass.
    QCOMPARE(m_cli.console.errors.count(warning), 1);
    QVERIFY(!m_cli.console.output.contains(QStringLiteral("rm")));
    // Emptied so that the last comparison sees nothing but what convert says.
    m_cli.console.errors.clear();
    QCOMPARE(m_cli.run({"convert", "$FONT", "$DIR/copy.bdf"}), 0);
    // Unset before the comparison, because QCOMPARE returns from the test when it fails and would
    // leave the variable to later tests.
    qunsetenv("PIXELKILN_COM2");
    QCOMPARE(m_cli.console.errors, QString());
}

// PIXELKILN_COM3 set to nothing leaves COM3 to the settings file, and ports
// says that it does not count.
void PortsTest::anEmptyVariableIsIgnoredAndSaid()
{
    PtyPair other;
    const QString ini = settings::SettingsFile::forUser().path();
    // Opening a file for writing does not create its folder, so the settings folder is made first.
    QVERIFY(QDir().mkpath(QFileInfo(ini).path()));
    QVERIFY(writeFile(ini, "[ports]\nCOM3=" + other.slavePath().toUtf8() + '\n'));
    // On Unix a variable set to nothing still exists, which is not the same as one that was never
    // set.
    qputenv("PIXELKILN_COM3", "");
    // The guard runs on every way out, also when a failed check returns early.
    const auto unset = qScopeGuard([] { qunsetenv("PIXELKILN_COM3"); });
    // With no devices listed, COM3 cannot get its name from the system, which leaves the settings
    // file as the source to be shown.
    CommandLine commandLine(m_cli.console, settings::SettingsFile::forUser(),
                            [] { return QList<lcdlink::PortDevice> {}; });
    QCOMPARE(commandLine.run({"pixelkiln", "ports"}), 0);
    const QString &out = m_cli.console.output;
    QVERIFY2(out.contains("COM3: " + other.slavePath() + " (set in " + ini + ")\n") &&
                 out.contains("COM4: /dev/ttyS3 (not listed by the system)\n"
                              "PIXELKILN_COM3 is empty and ignored, as if it were not set.\n\n"),
             qPrintable(out));
    QCOMPARE(m_cli.console.errors, QString());
    // The backlight command has to reach the same device that ports has just shown for COM3.
    QCOMPARE(commandLine.run({"pixelkiln", "backlight", "on", "--port", "COM3"}), 0);
    QCOMPARE(other.take(), QByteArray("\x0e"));
}

void PortsTest::aFileIsNoPort_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("com3"); // what COM3 is set to, if anything
    QTest::addColumn<QString>("message");
    // A bare name could be meant as a port's name, so the message adds where the file was found; a
    // name with a path, as in the third row, gets the shorter one.
    QTest::newRow("a file in the working folder")
        << "notes.txt"
        << ""
        << "Could not open notes.txt: notes.txt is a file in the working folder, not a serial "
           "port";
    QTest::newRow("COM3 set to it")
        << "COM3"
        << "notes.txt"
        << "Could not open COM3 (notes.txt): notes.txt is a file in the working folder, not a "
           "serial port";
    QTest::newRow("a file by its path") << "./notes.txt"
                                        << ""
                                        << "Could not open ./notes.txt: it is a file, not a "
                                           "serial port";
    QTest::newRow("a folder") << "$DIR"
                              << ""
                              << "Could not open $DIR: it is a folder, not a serial port";
}

// A port that names a file or a folder says what it is, and nothing is
// written to it.
void PortsTest::aFileIsNoPort()
{
    QFETCH(QString, port);
    QFETCH(QString, com3);
    QFETCH(QString, message);
    const QString working = QDir::currentPath();
    // Set up before the folder changes, so a failed check cannot leave later tests in the
    // temporary folder.
    const auto back = qScopeGuard([&] { QDir::setCurrent(working); });
    QVERIFY(QDir::setCurrent(m_cli.folder()));
    const QByteArray notes = "Order two more G12032 modules.\n";
    QVERIFY(writeFile(m_cli.path(QStringLiteral("notes.txt")), notes));
    // An empty com3 means that the row sets no port, so COM3 is then left as CommandRun has it.
    if (!com3.isEmpty())
        m_cli.overrides.insert(3, {com3, QStringLiteral("PIXELKILN_COM3")});
    // Status 1, not 2: the arguments are well formed, and it is opening the port that fails.
    QCOMPARE(m_cli.run({"backlight", "on", "--port", port}), 1);
    message.replace(QStringLiteral("$DIR"), m_cli.folder());
    QCOMPARE(m_cli.console.errors, message + '\n');
    QCOMPARE(readFile(m_cli.path(QStringLiteral("notes.txt"))), notes);
    // The command must not turn to the listed adapter when the port it was given is refused.
    QVERIFY(m_cli.line->take().isEmpty());
}

QTEST_GUILESS_MAIN(PortsTest)
#include "tst_ports.moc"
