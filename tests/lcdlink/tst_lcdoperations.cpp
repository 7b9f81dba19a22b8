#include "lcdlink/operations/lcdoperations.h"
#include "lcdlink/port/portaccess.h"

#include "tests/support/lcdstream.h"
#include "tests/support/markedfont.h"
#include "tests/support/ptypair.h"
#include "tests/support/scriptedprompt.h"

#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTest>

#include <memory>

using namespace lcdlink;

namespace {

const QString pressOk = QStringLiteral("Press OK.");
const QByteArray header("\x1b"
                        "DG");

} // namespace

// The display operations without any window, on pseudo-terminals.
class TestLcdOperations : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PtyPair> m_first;
    std::unique_ptr<PtyPair> m_second;
    std::unique_ptr<Port> m_port;
    std::unique_ptr<LcdOperations> m_operations;
    bool m_swapped = false; // the system lists the two lines the other way round
    QStringList m_openedDevices;

private slots:
    void init()
    {
        m_first = std::make_unique<PtyPair>();
        m_second = std::make_unique<PtyPair>();
        QVERIFY(m_first->isValid() && m_second->isValid());
        m_swapped = false;
        m_openedDevices.clear();
        m_port = std::make_unique<Port>();
        m_operations = std::make_unique<LcdOperations>(*m_port, [this](int count) {
            QList<PortDevice> devices {{m_first->slavePath(), QStringLiteral("first"), true, {}},
                                       {m_second->slavePath(), QStringLiteral("second"), true, {}}};
            if (m_swapped)
                devices.swapItemsAt(0, 1);
            return devicesFor(count, devices.mid(0, count));
        });
        connect(m_port.get(), &Port::portOpenChanged, this, [this](bool open) {
            if (open)
                m_openedDevices << m_port->device().name;
        });
    }

    void cleanup()
    {
        QVERIFY(!m_port->PortOpen());
        m_operations.reset();
        m_port.reset();
        m_first.reset();
        m_second.reset();
    }

    void previewToADeviceNamedOutright_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("glyph page 1") << 1;
        QTest::newRow("glyph page 2") << 2;
    }

    void previewToADeviceNamedOutright()
    {
        QFETCH(int, page);
        ScriptedPrompt prompt;
        prompt.whileUp = [this](int) {
            QVERIFY(m_port->PortOpen());
            QCOMPARE(m_second->take(), header);
        };
        PortChoice choice;
        choice.device = m_second->slavePath();
        choice.settings = QStringLiteral("2400,n,8,1");

        QCOMPARE(m_operations->DownLoad(markedFont(), page, choice, prompt), Outcome::Sent);
        QCOMPARE(prompt.texts, QStringList {pressOk});
        QCOMPARE(m_second->take(), markedPage(page));
        // Busy from the header on, but not while "Press OK." is up.
        QCOMPARE(prompt.busyChanges, (QList<bool> {true, false, true, false}));
        QVERIFY(prompt.whileBusy.isEmpty());
        QCOMPARE(m_openedDevices, QStringList {m_second->slavePath()});
        QVERIFY(m_first->take().isEmpty());
    }

    // An adapter plugged in or pulled out while "Press OK." is up reorders
    // the system's list; the download still goes to the device it began on.
    void oneDeviceForTheWholeDownload()
    {
        ScriptedPrompt prompt;
        prompt.whileUp = [this](int confirmation) {
            if (confirmation == 0)
                m_swapped = true;
        };
        const PortChoice com1 = PortChoice::fromListPosition(0, QStringLiteral("9600,n,8,1"));

        QCOMPARE(m_operations->DlTo(markedFont(), com1, 1, prompt), Outcome::Sent);
        QVERIFY(m_swapped);
        QCOMPARE(prompt.texts, (QStringList {pressOk, pressOk}));
        QCOMPARE(m_openedDevices, QStringList(4, m_first->slavePath()));
        QCOMPARE(
            decodeLcdStream(m_first->take()),
            (QStringList {"header", "glyph page (486 bytes)", "store page 2", "header",
                          "glyph page (486 bytes)", "store page 3", "clear, font 4", "test text"}));
        QVERIFY(m_second->take().isEmpty());
        QCOMPARE(prompt.busyChanges.size(), 12); // four connections, two prompts
        QVERIFY(prompt.whileBusy.isEmpty());
        QVERIFY(!prompt.isBusy());

        // The next operation looks again and finds the new order.
        QCOMPARE(m_operations->backlight(true, com1, prompt), Outcome::Sent);
        QCOMPARE(m_second->take(), QByteArray("\x0e"));
    }

    // Text in the font of a page pair already stored: one connection, no
    // prompt.
    void showTextClearsTheScreenAndSendsTheCodes()
    {
        ScriptedPrompt prompt;
        const lcdlink::Bytes codes {'H', 'i', 0x84};
        QCOMPARE(
            m_operations->showText(2, codes, PortChoice::fromListPosition(0, "9600,n,8,1"), prompt),
            Outcome::Sent);
        QVERIFY(prompt.texts.isEmpty());
        QCOMPARE(m_openedDevices, QStringList {m_first->slavePath()});
        QCOMPARE(decodeLcdStream(m_first->take()),
                 (QStringList {"clear, font 8", QStringLiteral("text Hi\u0084")}));
    }

    // The user gives up at "Press OK." (the terminal's input ended): the
    // upload ends with the header only, the port closed, nothing reported.
    void givingUpEndsTheDownload()
    {
        ScriptedPrompt prompt;
        prompt.answer = false;
        QCOMPARE(m_operations->DlTo(markedFont(), PortChoice::fromListPosition(0, "9600,n,8,1"), 0,
                                    prompt),
                 Outcome::GaveUp);
        QCOMPARE(prompt.texts, QStringList {pressOk});
        QCOMPARE(m_first->take(), header);
        QCOMPARE(m_openedDevices.size(), 1);
    }

    // A failure is shown once the busy cursor is gone, and the port is closed.
    void failureIsReportedWhenNoLongerBusy()
    {
        ScriptedPrompt prompt;
        prompt.whileUp = [this](int) { m_first->closeMaster(); };
        QCOMPARE(m_operations->DownLoad(markedFont(), 1,
                                        PortChoice::fromListPosition(0, "9600,n,8,1"), prompt),
                 Outcome::Failed);
        QCOMPARE(prompt.texts.size(), 2);
        QVERIFY2(prompt.texts[1].startsWith(
                     QStringLiteral("Could not write to COM1 (%1): ").arg(m_first->slavePath())),
                 qPrintable(prompt.texts[1]));
        QVERIFY(prompt.whileBusy.isEmpty());
        QVERIFY(!prompt.isBusy());
    }

    // A port whose lock file a live program holds: the message says so and
    // names the process, rather than speak of permissions. A lock whose
    // process is gone is no hold, nor one left in a lock folder Qt does not
    // use for the port.
    void portInUse_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("reason"); // empty: the opening goes through
        QTest::newRow("another program") << "sleep"
                                         << "the port is in use by another program (sleep, "
                                            "process %1)";
        QTest::newRow("this program") << "this"
                                      << "the port is in use by this program (process %1)";
        QTest::newRow("a process that is gone") << "gone"
                                                << "";
    }

    void portInUse()
    {
        QFETCH(QString, holder);
        QFETCH(QString, reason);
        const QString lockPath = lockFilePathOf(m_first->slavePath());
        QVERIFY(!lockPath.isEmpty());
        QProcess sleeper;
        std::unique_ptr<QLockFile> ours;
        qint64 pid = QCoreApplication::applicationPid();
        if (holder == u"this") {
            ours = std::make_unique<QLockFile>(lockPath);
            QVERIFY2(ours->tryLock(0), qPrintable(lockPath));
        } else {
            sleeper.start(QStringLiteral("sleep"), {QStringLiteral("30")});
            QVERIFY(sleeper.waitForStarted());
            pid = sleeper.processId();
            if (holder == u"gone") {
                sleeper.kill();
                sleeper.waitForFinished();
            }
            // A lock file as Qt writes it: the process, its program, the host.
            QFile lock(lockPath);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(QByteArray::number(pid) + "\nsleep\n" +
                       QSysInfo::machineHostName().toUtf8() + "\n");
        }
        const auto removeLock = qScopeGuard([&] {
            ours.reset();
            QFile::remove(lockPath);
            sleeper.kill();
            sleeper.waitForFinished();
        });

        ScriptedPrompt prompt;
        const Outcome outcome =
            m_operations->backlight(true, PortChoice::fromListPosition(0, "9600,n,8,1"), prompt);
        if (reason.isEmpty()) {
            QCOMPARE(outcome, Outcome::Sent);
            QVERIFY(prompt.texts.isEmpty());
            QCOMPARE(m_first->take(), QByteArray("\x0e"));
            return;
        }
        QCOMPARE(outcome, Outcome::Failed);
        QCOMPARE(prompt.texts,
                 QStringList {QStringLiteral("Could not open COM1 (%1): %2")
                                  .arg(m_first->slavePath(), reason.arg(pid))});
        QVERIFY(m_port->isInUse());
        QVERIFY(m_first->take().isEmpty());
    }

    // A stray lock file beside a device that is missing: the reason is the
    // missing device.
    void strayLockBesideAMissingDevice()
    {
        const QString missing = QStringLiteral("/tmp/pixelkiln-test-no-such-device-%1")
                                    .arg(QCoreApplication::applicationPid());
        const QString stray = QStringLiteral("/tmp/LCK..") + QString(missing).replace(u'/', u'_');
        QFile lock(stray);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write("1\ninit\nhost\n");
        lock.close();
        const auto removeLock = qScopeGuard([&] { QFile::remove(stray); });
        ScriptedPrompt prompt;
        PortChoice choice;
        choice.device = missing;
        QCOMPARE(m_operations->backlight(true, choice, prompt), Outcome::Failed);
        QCOMPARE(prompt.texts,
                 QStringList {
                     QStringLiteral("Could not open %1: No such file or directory").arg(missing)});
        QVERIFY(!m_port->isInUse());
    }

    // Choices the operation cannot go on without, checked before the port is
    // touched: the page pair first, then the port, as the download window
    // always did.
    void missingOrWrongChoices_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("number"); // glyph page or page pair; -1 for none
        QTest::addColumn<bool>("port");
        QTest::addColumn<QStringList>("messages");
        const QString selectPort = QStringLiteral("Please select a COM Port!");
        const QString selectPages = QStringLiteral("Please select destination pages!");
        QTest::newRow("preview, no port") << "preview" << 1 << false << QStringList {selectPort};
        QTest::newRow("download, no port")
            << "download" << 0 << false << QStringList {selectPort, selectPort};
        QTest::newRow("backlight, no port")
            << "backlight" << 0 << false << QStringList {selectPort};
        QTest::newRow("text, no port") << "text" << 0 << false << QStringList {selectPort};
        QTest::newRow("download, no page pair")
            << "download" << -1 << true << QStringList {selectPages};
        QTest::newRow("download, nothing chosen")
            << "download" << -1 << false << QStringList {selectPages};
        QTest::newRow("download, page pair 9")
            << "download" << 9 << true << QStringList {selectPages};
        QTest::newRow("preview of glyph page 3")
            << "preview" << 3 << true
            << QStringList {QStringLiteral("There is no glyph page 3; the pages are 1 and 2.")};
    }

    void missingOrWrongChoices()
    {
        QFETCH(QString, operation);
        QFETCH(int, number);
        QFETCH(bool, port);
        QFETCH(QStringList, messages);
        ScriptedPrompt prompt;
        const PortChoice choice =
            PortChoice::fromListPosition(port ? 0 : -1, QStringLiteral("9600,n,8,1"));
        Outcome outcome = Outcome::Sent;
        if (operation == u"preview")
            outcome = m_operations->DownLoad(markedFont(), number, choice, prompt);
        else if (operation == u"download")
            outcome =
                m_operations->DlTo(markedFont(), choice,
                                   number < 0 ? std::nullopt : std::optional<int>(number), prompt);
        else if (operation == u"text")
            outcome = m_operations->showText(number, {'A'}, choice, prompt);
        else
            outcome = m_operations->backlight(false, choice, prompt);
        QCOMPARE(outcome, Outcome::NotChosen);
        QCOMPARE(prompt.texts, messages);
        QVERIFY(m_openedDevices.isEmpty());
        QVERIFY(m_first->take().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLcdOperations)
#include "tst_lcdoperations.moc"
