#include "cli/commandline.h"
#include "lcdlink/port/portnames.h"
#include "tests/support/commandrun.h"
#include "tests/support/ptypair.h"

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
    m_cli.overrides.insert(3, {other.slavePath(), QStringLiteral("PIXELKILN_COM3")});
    QCOMPARE(m_cli.run({"backlight", "on", "--port", "COM3"}), 0);
    QCOMPARE(other.take(), QByteArray("\x0e"));
    QVERIFY(m_cli.line->take().isEmpty());

    QCOMPARE(m_cli.run({"ports"}), 0);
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
    qputenv("PIXELKILN_COM2", "/dev/pts/9\nrm");
    QCOMPARE(m_cli.run({"ports"}), 0);
    const QString warning = QStringLiteral("pixelkiln: warning: PIXELKILN_COM2 holds a line break, "
                                           "which no device name has; it is not used\n");
    QCOMPARE(m_cli.console.errors.count(warning), 1);
    QVERIFY(!m_cli.console.output.contains(QStringLiteral("rm")));
    m_cli.console.errors.clear();
    QCOMPARE(m_cli.run({"convert", "$FONT", "$DIR/copy.bdf"}), 0);
    qunsetenv("PIXELKILN_COM2");
    QCOMPARE(m_cli.console.errors, QString());
}

QTEST_GUILESS_MAIN(PortsTest)
#include "tst_ports.moc"
