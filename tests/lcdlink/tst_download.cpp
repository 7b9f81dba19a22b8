/*
 * Clicks through the download window and checks what reaches the serial line, at which speed, and
 * which messages appear. init() builds both lines and the editor afresh for each test or data row
 * and listens to the port: an opening adds to m_openSpeeds, a closing adds to m_connections.
 * Answers to dialogs are scripted before the click that raises them, because the click returns
 * only when the operation is over. The tests then read the recorded lists, and cleanup() checks
 * that no scripted answer is left and the port is closed.
 */
#include "editor/main.h"
#include "lcdlink/operations/lcdoperations.h"
#include "lcdlink/window/dl.h"
#include "lcdlink/window/linechoices.h"
#include "tests/support/editorfixture.h"

#include "tests/support/control.h"
#include "tests/support/lcdstream.h"
#include "tests/support/markedfont.h"
#include "tests/support/ptypair.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using platform::ScriptedDialogs;

namespace {

const QString pressOk = QStringLiteral("Press OK.");
const QString selectPort = QStringLiteral("Please select a COM Port!");
const QString selectPages = QStringLiteral("Please select destination pages!");

// What one connection carried: the line it went out on and its bytes.
struct Connection
{
    int commPort;
    QByteArray bytes;
};

} // namespace

// The editor and its download window against two pseudo-terminals standing
// in for COM1 and COM2; COM3 and COM4 name devices that do not exist.
class TestDownload : public QObject
{
    Q_OBJECT

private:
    // Paths inside this fresh folder serve as the missing devices, so they cannot exist by chance
    // on the machine.
    std::unique_ptr<QTemporaryDir> m_scratch;
    std::unique_ptr<PtyPair> m_com1;
    std::unique_ptr<PtyPair> m_com2;
    std::unique_ptr<EditorFixture> m_editor;
    // Filled when the port closes, so its size counts finished connections; an opening that fails
    // adds nothing.
    QList<Connection> m_connections;
    // The speed read from the line itself at each opening, in order, not the one shown in the
    // window.
    QList<int> m_openSpeeds;
    bool m_listed = true; // the system lists the two lines
    // The number of finished connections after which COM1 loses its far end. The list has at least
    // one entry whenever it is compared, so -1 means never, and 0 would not trigger either.
    int m_unplugAfter = -1;

    // Null for COM3 and COM4, and also for the 0 that commPortOf() gives for an unknown device, so
    // callers with such a number must check the result.
    PtyPair *line(int commPort) const
    {
        return commPort == 1 ? m_com1.get() : commPort == 2 ? m_com2.get() : nullptr;
    }
    // The COM number of the line that a device is, or 0.
    int commPortOf(const QString &device) const
    {
        return device == m_com1->slavePath() ? 1 : device == m_com2->slavePath() ? 2 : 0;
    }
    // Lives in the editor fixture, so it may be used only between init() and the reset in
    // cleanup().
    lcdlink::Port &port() const { return m_editor->port(); }
    QString missingDevice(int commPort) const
    {
        return m_scratch->filePath(QStringLiteral("ttyMissing%1").arg(commPort));
    }
    // COM1 and COM2 are the pseudo-terminals while the system lists them;
    // otherwise every port names a missing device.
    lcdlink::PortDevice deviceFor(int commPort) const
    {
        // m_listed is read at each call, so a test can flip it while the editor runs and the next
        // query sees the change.
        PtyPair *pty = line(commPort);
        if (pty && m_listed)
            return {pty->slavePath(), QStringLiteral("test line"), true, {}};
        return {missingDevice(commPort), {}, false, {}};
    }

    // Goes through the main window's button as a user would. QVERIFY returns without a value and
    // so cannot be used in a function that returns a pointer; qFatal stops the whole test program
    // instead.
    lcdlink::DL *openDownloadWindow() const
    {
        QTest::mouseClick(m_editor->main()->findChild<QPushButton *>(QStringLiteral("Command3")),
                          Qt::LeftButton);
        auto *dl = m_editor->main()->findChild<lcdlink::DL *>(QStringLiteral("DL"));
        if (!dl || !dl->isVisible())
            qFatal("the download window did not open");
        return dl;
    }
    // Position -1 leaves the list with nothing selected, which missingChoices() relies on.
    void choose(lcdlink::DL *dl, const char *combo, int position) const
    {
        control<QComboBox>(dl, combo)->setCurrentIndex(position);
    }
    void click(lcdlink::DL *dl, const char *name) const
    {
        QTest::mouseClick(control<QPushButton>(dl, name), Qt::LeftButton);
    }
    // Must come before the upload: the expected bytes from markedPage() belong to this marked
    // font.
    void drawSomething() const { m_editor->document().replaceFont(markedFont()); }
    // Checks, while "Press OK." is up, that the port is open and only the
    // upload header has arrived.
    ScriptedDialogs::WhileUp headerOnly(int commPort, bool *checked) const
    {
        // A failing check in here returns from this lambda only, not from the test. The flag is
        // set last, so the test that reads it knows that the prompt came up and that every check
        // before it passed.
        return [this, commPort, checked](const QString &) {
            QVERIFY(port().PortOpen());
            QVERIFY(!QGuiApplication::overrideCursor()); // no busy cursor over a question
            // Taking the header here keeps it out of the bytes recorded at closing, which is why
            // the tests compare a connection with the bare page. The literal is split because D is
            // a hexadecimal digit and would otherwise be read as part of the \x1b escape.
            QCOMPARE(line(commPort)->take(),
                     QByteArray("\x1b"
                                "DG"));
            *checked = true;
        };
    }

private slots:
    // The two lines come before the editor because the device callback given to the fixture reads
    // their paths.
    void init()
    {
        m_scratch = std::make_unique<QTemporaryDir>();
        m_com1 = std::make_unique<PtyPair>();
        m_com2 = std::make_unique<PtyPair>();
        QVERIFY(m_com1->isValid() && m_com2->isValid());
        m_editor = std::make_unique<EditorFixture>([this](int count) {
            QList<lcdlink::PortDevice> devices;
            // COM numbers start at 1, so the device of COM1 is at index 0 of the list.
            for (int commPort = 1; commPort <= count; ++commPort)
                devices.append(deviceFor(commPort));
            return devices;
        });
        // QTest runs all tests and rows on one object, so the records of the previous run have to
        // be emptied here.
        m_connections.clear();
        m_openSpeeds.clear();
        m_listed = true;
        m_unplugAfter = -1;
        connect(&port(), &lcdlink::Port::portOpenChanged, this, [this](bool open) {
            const int commPort = commPortOf(port().device().name);
            if (open) {
                // Speed 0 marks an opening on a device that is neither of the two lines.
                m_openSpeeds << (line(commPort) ? line(commPort)->baudRate() : 0);
                return;
            }
            // Emptying the line at each closing splits the traffic by connection, even though a
            // full download uses the same line four times.
            m_connections.append(
                {commPort, line(commPort) ? line(commPort)->take() : QByteArray()});
            // The size already counts the connection that just closed. With 2, the second closing
            // cuts COM1 off, and the third opening is the first to fail.
            if (m_connections.size() == m_unplugAfter)
                m_com1->closeMaster();
        });
        QVERIFY(m_editor->openMain());
    }

    // QTest calls this after every row, failed ones included, so each test also proves that its
    // scripted answers were used up and that port and busy cursor were released.
    void cleanup()
    {
        QVERIFY2(m_editor->dialogs().mismatches().isEmpty(),
                 qPrintable(m_editor->dialogs().mismatches().join(", ")));
        QCOMPARE(m_editor->dialogs().pending(), 0);
        QVERIFY(!port().PortOpen());
        QVERIFY(!QGuiApplication::overrideCursor());
        // The editor goes first: its device callback still refers to the two lines and the scratch
        // folder.
        m_editor.reset();
        m_com1.reset();
        m_com2.reset();
        m_scratch.reset();
    }

    // Pins the look and the starting state: no port and no page pair selected, but a speed already
    // set, so a user has to choose the first two and may leave the third alone.
    void windowAtFirstShowing()
    {
        lcdlink::DL *dl = openDownloadWindow();
        QCOMPARE(dl->windowTitle(), QStringLiteral("Download Font to LCD"));
        QCOMPARE(dl->size(), QSize(191, 190));
        QVERIFY(!(dl->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dl->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(control<QPushButton>(dl, "Command3")->geometry(), QRect(8, 160, 177, 25));

        auto *ports = control<QComboBox>(dl, "Combo1");
        auto *pairs = control<QComboBox>(dl, "Combo2");
        auto *baud = control<QComboBox>(dl, "Combo3");
        QCOMPARE(ports->currentIndex(), -1);
        QCOMPARE(pairs->currentIndex(), -1);
        QCOMPARE(baud->currentText(), QStringLiteral("9600"));
        QCOMPARE(dl->portChoice().settings, QStringLiteral("9600,n,8,1"));

        QStringList portEntries, pairEntries;
        for (int i = 0; i < ports->count(); ++i)
            portEntries << ports->itemText(i);
        for (int i = 0; i < pairs->count(); ++i)
            pairEntries << pairs->itemText(i);
        QCOMPARE(portEntries, (QStringList {"COM1", "COM2", "COM3", "COM4"}));
        QCOMPARE(pairEntries,
                 (QStringList {"0 and 1", "2 and 3", "4 and 5", "6 and 7", "8 and 9", "10 and 11",
                               "12 and 13", "14 and 15", "16 and 17"}));
        QCOMPARE(ports->itemData(0, Qt::ToolTipRole).toString(),
                 QStringLiteral("COM1: %1 (test line)").arg(m_com1->slavePath()));
        // COM3 is never one of the two lines, so its tip shows the path with the remark that the
        // system does not list it.
        QCOMPARE(ports->itemData(2, Qt::ToolTipRole).toString(),
                 QStringLiteral("COM3: %1 (not listed by the system)").arg(missingDevice(3)));

        QCOMPARE(dl->focusWidget(), ports);
        // Combo1 stands at both ends to check that Tab wraps around. The loop starts at 1 because
        // the focus is already on the first entry.
        const QStringList tabOrder {"Combo1",   "Combo2", "Command1", "Command2", "Command3",
                                    "Command4", "Combo3", "Command5", "Command6", "Combo1"};
        for (qsizetype i = 1; i < tabOrder.size(); ++i) {
            QTest::keyClick(dl->focusWidget(), Qt::Key_Tab);
            QCOMPARE(dl->focusWidget()->objectName(), tabOrder[i]);
        }
    }

    // Command4 only hides the window. Opening it again must give the same object, with its three
    // selections and the settings text built from the speed still in place.
    void cancelKeepsTheChoices()
    {
        lcdlink::DL *dl = openDownloadWindow();
        choose(dl, "Combo1", 1);
        // Position k of this list stands for pages 2k and 2k + 1, so position 3 reads "6 and 7"
        // below.
        choose(dl, "Combo2", 3);
        choose(dl, "Combo3", 0);
        QCOMPARE(dl->portChoice().settings, QStringLiteral("2400,n,8,1"));
        click(dl, "Command4");
        QVERIFY(!dl->isVisible());

        QCOMPARE(openDownloadWindow(), dl);
        QCOMPARE(control<QComboBox>(dl, "Combo1")->currentIndex(), 1);
        QCOMPARE(control<QComboBox>(dl, "Combo2")->currentText(), QStringLiteral("6 and 7"));
        QCOMPARE(control<QComboBox>(dl, "Combo3")->currentText(), QStringLiteral("2400"));
        QCOMPARE(dl->portChoice().settings, QStringLiteral("2400,n,8,1"));
        QVERIFY(m_connections.isEmpty());
    }

    void previewUpload_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("page 1") << 1;
        QTest::newRow("page 2") << 2;
    }

    // A preview is one connection: the header, the prompt, then the glyph page. Combo2 is left
    // unselected on purpose, as a preview stores nothing and needs no page pair.
    void previewUpload()
    {
        QFETCH(int, page);
        drawSomething();
        lcdlink::DL *dl = openDownloadWindow();
        choose(dl, "Combo1", 0);
        bool checked = false;
        m_editor->dialogs().script(ScriptedDialogs::Answer::Ok, headerOnly(1, &checked));

        click(dl, page == 1 ? "Command1" : "Command2");
        QVERIFY(checked);
        QCOMPARE(m_editor->dialogs().texts(), QStringList {pressOk});
        QCOMPARE(m_openSpeeds, QList<int> {9600}); // the baud list untouched
        QCOMPARE(m_connections.size(), 1);
        QCOMPARE(m_connections[0].commPort, 1);
        QCOMPARE(m_connections[0].bytes, markedPage(page));
    }

    // The page pair is a position in Combo2 and the baud position one in Combo3, where 0 is 2400
    // and 1 is 9600. The rows cover the first and last pair and one run at the slower speed.
    void fullDownload_data()
    {
        QTest::addColumn<int>("pagePair");
        QTest::addColumn<int>("baudPosition");
        QTest::addColumn<int>("baud");
        QTest::newRow("0 and 1") << 0 << 1 << 9600;
        QTest::newRow("2 and 3 at 2400") << 1 << 0 << 2400;
        QTest::newRow("8 and 9") << 4 << 1 << 9600;
        QTest::newRow("16 and 17") << 8 << 1 << 9600;
    }

    // A full download opens the port four times: glyph page 1, its store command, glyph page 2,
    // then its store command together with the font selection and the test text. Only the two
    // glyph uploads ask for OK, so two answers are scripted, each with its own flag.
    void fullDownload()
    {
        QFETCH(int, pagePair);
        QFETCH(int, baudPosition);
        QFETCH(int, baud);
        drawSomething();
        lcdlink::DL *dl = openDownloadWindow();
        choose(dl, "Combo1", 0);
        choose(dl, "Combo2", pagePair);
        choose(dl, "Combo3", baudPosition);
        bool first = false;
        bool second = false;
        m_editor->dialogs().script(ScriptedDialogs::Answer::Ok, headerOnly(1, &first));
        m_editor->dialogs().script(ScriptedDialogs::Answer::Ok, headerOnly(1, &second));

        click(dl, "Command3");
        QVERIFY(first && second);
        QCOMPARE(m_editor->dialogs().texts(), (QStringList {pressOk, pressOk}));
        // Four openings, all at the chosen speed.
        QCOMPARE(m_openSpeeds, QList<int>(4, baud));
        QCOMPARE(m_connections.size(), 4);
        QCOMPARE(m_connections[0].bytes, markedPage(1));
        QCOMPARE(decodeLcdStream(m_connections[1].bytes),
                 QStringList {QStringLiteral("store page %1").arg(2 * pagePair)});
        QCOMPARE(m_connections[2].bytes, markedPage(2));
        // The numbers follow from the position: 4 gives pages 8 and 9 and font 16, and 8 gives
        // pages 16 and 17 and font 32.
        QCOMPARE(decodeLcdStream(m_connections[3].bytes),
                 (QStringList {QStringLiteral("store page %1").arg(2 * pagePair + 1),
                               QStringLiteral("clear, font %1").arg(4 * pagePair),
                               QStringLiteral("test text")}));
    }

    void backlight_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("on") << "Command5"
                            << "backlight on";
        QTest::newRow("off") << "Command6"
                             << "backlight off";
    }

    // Uses COM2 and 2400, neither the first port nor the preset speed, so a choice that was
    // ignored would show up. No prompt may appear, since the command goes out without an upload.
    void backlight()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        lcdlink::DL *dl = openDownloadWindow();
        choose(dl, "Combo1", 1);
        choose(dl, "Combo3", 0);
        click(dl, qPrintable(button));
        QVERIFY(m_editor->dialogs().texts().isEmpty());
        QCOMPARE(m_openSpeeds, QList<int> {2400});
        QCOMPARE(m_connections.size(), 1);
        QCOMPARE(m_connections[0].commPort, 2);
        QCOMPARE(decodeLcdStream(m_connections[0].bytes), QStringList {message});
        // The decoded message alone would not show its length; the command has to be a single
        // byte.
        QCOMPARE(m_connections[0].bytes.size(), 1);

        // A new speed applies from the next opening on.
        choose(dl, "Combo3", 1);
        click(dl, qPrintable(button));
        QCOMPARE(m_openSpeeds, (QList<int> {2400, 9600}));
    }

    // The pages are asked for before the port: with neither chosen, only the page message appears.
    // A download with pages but no port shows the port message twice, while previews and backlight
    // show it once and do not care about the page pair.
    void missingChoices_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("pagePair");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("download, nothing chosen")
            << "Command3" << -1 << -1 << QStringList {selectPages};
        QTest::newRow("download, no pages") << "Command3" << 0 << -1 << QStringList {selectPages};
        QTest::newRow("download, no port")
            << "Command3" << -1 << 2 << QStringList {selectPort, selectPort};
        QTest::newRow("preview 1, no port") << "Command1" << -1 << 2 << QStringList {selectPort};
        QTest::newRow("preview 2, no port") << "Command2" << -1 << -1 << QStringList {selectPort};
        QTest::newRow("backlight on, no port")
            << "Command5" << -1 << -1 << QStringList {selectPort};
        QTest::newRow("backlight off, no port")
            << "Command6" << -1 << 0 << QStringList {selectPort};
    }

    void missingChoices()
    {
        QFETCH(QString, button);
        QFETCH(int, port);
        QFETCH(int, pagePair);
        QFETCH(QStringList, messages);
        lcdlink::DL *dl = openDownloadWindow();
        choose(dl, "Combo1", port);
        choose(dl, "Combo2", pagePair);
        click(dl, qPrintable(button));
        QCOMPARE(m_editor->dialogs().texts(), messages);
        // No speed recorded means the port was not even opened, which the empty list of closed
        // connections alone would not prove.
        QVERIFY(m_openSpeeds.isEmpty());
        QVERIFY(m_connections.isEmpty());
        QVERIFY(m_com1->take().isEmpty());
        // A refused operation must leave both selections as the user had them.
        QCOMPARE(control<QComboBox>(dl, "Combo1")->currentIndex(), port);
        QCOMPARE(control<QComboBox>(dl, "Combo2")->currentIndex(), pagePair);
    }

    void portThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("download") << "Command3";
        QTest::newRow("preview") << "Command1";
        QTest::newRow("backlight") << "Command5";
    }

    void portThatCannotBeOpened()
    {
        QFETCH(QString, button);
        lcdlink::DL *dl = openDownloadWindow();
        // Position 2 is COM3, whose device path does not exist. The page pair is set as well so
        // that the download gets past its check for pages and really tries the port.
        choose(dl, "Combo1", 2);
        choose(dl, "Combo2", 0);
        click(dl, qPrintable(button));
        // Reported once, and the operation ends: no "Press OK.", no next connection.
        QCOMPARE(m_editor->dialogs().texts(),
                 QStringList {QStringLiteral("Could not open COM3 (%1): No such file or directory")
                                  .arg(missingDevice(3))});
        QVERIFY(m_openSpeeds.isEmpty());
        QVERIFY(m_connections.isEmpty());
    }

    // The opening of each connection of a full download in turn fails: the
    // failure is reported and the download goes no further.
    void laterConnectionCannotBeOpened_data()
    {
        QTest::addColumn<int>("failing");
        QTest::addColumn<QStringList>("prompts");
        QTest::newRow("glyph page 1") << 1 << QStringList {};
        QTest::newRow("store page 2") << 2 << QStringList {pressOk};
        QTest::newRow("glyph page 2") << 3 << QStringList {pressOk};
        QTest::newRow("store page 3 and test") << 4 << QStringList {pressOk, pressOk};
    }

    // To make opening n fail, the line is cut when connection n - 1 closes. For n = 3 that is
    // after page 1 was sent and stored, so one prompt has been shown and two connections are
    // recorded.
    void laterConnectionCannotBeOpened()
    {
        QFETCH(int, failing);
        QFETCH(QStringList, prompts);
        m_unplugAfter = failing - 1;
        // For the first opening there is no earlier closing to react to, so the line is cut by
        // hand before the click.
        if (m_unplugAfter == 0)
            m_com1->closeMaster();
        lcdlink::DL *dl = openDownloadWindow();
        choose(dl, "Combo1", 0);
        choose(dl, "Combo2", 1);
        click(dl, "Command3");
        // The prompts come first and the failure is the last text, with nothing after it.
        QCOMPARE(m_editor->dialogs().texts().size(), prompts.size() + 1);
        QCOMPARE(m_editor->dialogs().texts().mid(0, prompts.size()), prompts);
        const QString failure = m_editor->dialogs().texts().last();
        const QString opening =
            QStringLiteral("Could not open COM1 (%1): ").arg(m_com1->slavePath());
        // The reason comes from the system and may differ, so the test only requires that some
        // text follows the fixed part.
        QVERIFY2(failure.startsWith(opening) && failure.size() > opening.size(),
                 qPrintable(failure));
        QCOMPARE(m_connections.size(), failing - 1);
    }

    // The tips are refreshed at two moments, each tested by changing the device list just before
    // it: when the window is shown again and when the port list drops down.
    void toolTipsFollowTheDevices()
    {
        lcdlink::DL *dl = openDownloadWindow();
        auto *ports = control<lcdlink::PortList>(dl, "Combo1");
        m_listed = false; // every port now names a missing device
        click(dl, "Command4");
        openDownloadWindow();
        QCOMPARE(ports->itemData(0, Qt::ToolTipRole).toString(),
                 QStringLiteral("COM1: %1 (not listed by the system)").arg(missingDevice(1)));
        m_listed = true;
        ports->showPopup();
        QCOMPARE(ports->itemData(0, Qt::ToolTipRole).toString(),
                 QStringLiteral("COM1: %1 (test line)").arg(m_com1->slavePath()));
        ports->hidePopup();
    }

    // The line is cut while the prompt is up. The header has gone out and the port is still open
    // by then, so it is the write after OK that fails, not an opening.
    void unpluggedDuringUpload()
    {
        lcdlink::DL *dl = openDownloadWindow();
        choose(dl, "Combo1", 0);
        choose(dl, "Combo2", 1);
        m_editor->dialogs().script(ScriptedDialogs::Answer::Ok,
                                   [this](const QString &) { m_com1->closeMaster(); });
        click(dl, "Command3");
        QCOMPARE(m_editor->dialogs().texts().size(), 2);
        QCOMPARE(m_editor->dialogs().texts()[0], pressOk);
        const QString writing =
            QStringLiteral("Could not write to COM1 (%1): ").arg(m_com1->slavePath());
        QVERIFY2(m_editor->dialogs().texts()[1].startsWith(writing) &&
                     m_editor->dialogs().texts()[1].size() > writing.size(),
                 qPrintable(m_editor->dialogs().texts()[1]));
        QCOMPARE(m_openSpeeds.size(), 1); // the download went no further
        // The port is still closed after the failed write, which is what records this one
        // connection.
        QCOMPARE(m_connections.size(), 1);
    }

    // Leaving the editor must not strand the download window on the screen. The window is hidden
    // rather than destroyed at this point, so the pointer can still be asked.
    void exitHidesTheDownloadWindow()
    {
        lcdlink::DL *dl = openDownloadWindow();
        QTest::mouseClick(m_editor->main()->findChild<QPushButton *>(QStringLiteral("Command5")),
                          Qt::LeftButton);
        QVERIFY(!dl->isVisible());
        QVERIFY(!m_editor->main()->isVisible());
    }
};

QTEST_MAIN(TestDownload)
#include "tst_download.moc"
