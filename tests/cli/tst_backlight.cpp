/*
 * Runs the backlight command on a port given by path or as COM1 and checks that on sends the
 * single byte 0x0E and off 0x0F.
 */
#include "tests/support/commandrun.h"

#include <QTest>

class BacklightTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void backlightSendsOneByte_data();
    void backlightSendsOneByte();

private:
    CommandRun m_cli;
};

void BacklightTest::init()
{
    QVERIFY(m_cli.start());
}

void BacklightTest::backlightSendsOneByte_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("on") << QStringList {"on", "--port", "$LINE"} << QByteArray("\x0e");
    QTest::newRow("off on COM1 at 2400")
        << QStringList {"off", "--port", "COM1", "--baud", "2400"} << QByteArray("\x0f");
}

void BacklightTest::backlightSendsOneByte()
{
    QFETCH(QStringList, arguments);
    // Status 0 alone would not do: take() is compared with the whole of bytes, so a second byte
    // sent would fail the row.
    QCOMPARE(m_cli.run(QStringList {"backlight"} + arguments), 0);
    QTEST(m_cli.line->take(), "bytes");
    QCOMPARE(m_cli.console.errors, QString());
}

QTEST_GUILESS_MAIN(BacklightTest)
#include "tst_backlight.moc"
