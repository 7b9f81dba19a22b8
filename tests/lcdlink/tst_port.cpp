#include "lcdlink/port/port.h"
#include "tests/support/ptypair.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lcdlink;

namespace {

PortDevice device(const QString &name)
{
    return {name, QStringLiteral("test line"), true, {}};
}

} // namespace

// The port against a pseudo-terminal.
class TestPort : public QObject
{
    Q_OBJECT

private slots:
    void rawLineAtTheChosenSpeed_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<int>("baud");
        QTest::newRow("2400") << "2400,n,8,1" << 2400;
        QTest::newRow("9600") << "9600,n,8,1" << 9600;
    }

    void rawLineAtTheChosenSpeed()
    {
        QFETCH(QString, settings);
        QFETCH(int, baud);
        PtyPair line;
        QVERIFY(line.isValid());
        Port port;
        port.setDevice(device(line.slavePath()));
        QVERIFY(port.setSettings(settings));
        QSignalSpy changes(&port, &Port::portOpenChanged);

        QVERIFY2(port.setPortOpen(true), qPrintable(port.errorString()));
        QVERIFY(port.PortOpen());
        QCOMPARE(line.baudRate(), baud);
        QVERIFY(line.isRaw());
        const QByteArray awkward("\x00\x0a\x0d\x11\x13\xff\x1b", 7);
        QVERIFY(port.setOutput(awkward));
        QCOMPARE(line.take(), awkward); // handed over at once, not at the close
        QVERIFY(port.setOutput("\n"));
        QVERIFY(port.setPortOpen(false));
        QVERIFY(!port.PortOpen());
        QCOMPARE(line.take(), QByteArray("\n"));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(port.failure(), Port::Failure::None);
    }

    // Closing hands Qt's buffer to the system, drains the system's queue onto
    // the line and only then closes the device: bytes still queued when the
    // device closes are lost on a real line. A pseudo-terminal has no output
    // queue to lose bytes from, so the drain shows itself: it says so once the
    // system reports the queue empty, and the device is still open then.
    void closeDrainsBeforeItCloses()
    {
        PtyPair line;
        Port port;
        port.setDevice(device(line.slavePath()));
        QList<Port::CloseStep> steps;
        QList<bool> openAtStep;
        connect(&port, &Port::closeStepDone, this, [&](Port::CloseStep step) {
            steps << step;
            openAtStep << port.PortOpen();
        });
        QByteArray sent;
        QVERIFY(port.setPortOpen(true));
        for (int i = 0; i < 489; ++i) {
            const QByteArray byte(1, char(i * 7));
            sent += byte;
            QVERIFY(port.setOutput(byte));
        }
        QVERIFY(steps.isEmpty());
        QVERIFY(port.setPortOpen(false));
        QCOMPARE(steps,
                 (QList<Port::CloseStep> {Port::CloseStep::Written, Port::CloseStep::Drained,
                                          Port::CloseStep::Closed}));
        QCOMPARE(openAtStep, (QList<bool> {true, true, false}));
        QCOMPARE(line.take(), sent);
    }

    void bitsPerCharacter_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<int>("bits");
        QTest::newRow("9600,n,8,1") << "9600,n,8,1" << 10;
        QTest::newRow("2400,n,8,1") << "2400,n,8,1" << 10;
        QTest::newRow("even parity, 2 stop bits") << "9600,e,7,2" << 11;
    }

    void bitsPerCharacter()
    {
        QFETCH(QString, settings);
        QFETCH(int, bits);
        const auto line = parseSettings(settings);
        QVERIFY(line);
        QCOMPARE(lcdlink::bitsPerCharacter(*line), bits);
    }

    void openFailureIsReported()
    {
        QTemporaryDir scratch;
        const QString missing = scratch.filePath(QStringLiteral("ttyMissing"));
        Port port;
        port.setDevice(device(missing));
        QSignalSpy changes(&port, &Port::portOpenChanged);
        QVERIFY(!port.setPortOpen(true));
        QVERIFY(!port.PortOpen());
        QCOMPARE(port.failure(), Port::Failure::Open);
        QCOMPARE(port.device().name, missing);
        QVERIFY(!port.errorString().isEmpty());
        QCOMPARE(changes.count(), 0);
        QVERIFY(!port.setOutput("x"));
    }

    void unpluggedDeviceFailsTheWrite()
    {
        PtyPair line;
        Port port;
        port.setDevice(device(line.slavePath()));
        QVERIFY(port.setPortOpen(true));
        QVERIFY(port.setOutput("\x1b"
                               "DG"));
        line.closeMaster();
        QSignalSpy changes(&port, &Port::portOpenChanged);
        bool failed = false;
        for (int i = 0; i < 486 && !failed; ++i)
            failed = !port.setOutput(QByteArray(1, '\0'));
        QVERIFY(failed);
        QCOMPARE(port.failure(), Port::Failure::Write);
        QVERIFY(!port.errorString().isEmpty());
        QVERIFY(!port.PortOpen());
        QCOMPARE(changes.count(), 1);
    }

    // A line that takes no more bytes (nobody reads the master here) fails the
    // write once nothing has moved for the stall time; the port is closed.
    void stalledLineFailsTheWrite()
    {
        PtyPair line;
        Port port;
        port.setDevice(device(line.slavePath()));
        port.setStallTimeout(200);
        QVERIFY(port.setPortOpen(true));
        QSignalSpy changes(&port, &Port::portOpenChanged);
        QVERIFY(!port.setOutput(QByteArray(1 << 20, 'x')));
        QCOMPARE(port.failure(), Port::Failure::Write);
        QCOMPARE(port.errorString(), QStringLiteral("The device takes no more data"));
        QVERIFY(!port.PortOpen());
        QCOMPARE(changes.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPort)
#include "tst_port.moc"
