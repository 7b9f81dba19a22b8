/*
 * Checks that bytes written to the virtual display's pseudo-terminal come out as the right log
 * lines, labels, screen dots and snapshot pictures. Some tests build the device, and often its
 * window, in this process and write through a Sender; others start the program itself and learn
 * its device from the first line it prints. Results arrive through the event loop, so the tests
 * wait with the QTRY macros for a sign that the last byte has been handled, and compare the rest
 * after that. The glyphs are random dots, so a wrong glyph or a shifted cell shows.
 */
#include "display/image/screenimage.h"
#include "editor/main.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "platform/catalogues/translations.h"
#include "tests/support/control.h"
#include "tests/support/editorfixture.h"
#include "tests/support/randomfont.h"
#include "tests/support/screencells.h"
#include "tests/support/scripteddialogs.h"
#include "virtuallcd/device/virtualdisplaydevice.h"
#include "virtuallcd/window/virtualdisplay.h"

#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using virtuallcd::VirtualDisplay;
using virtuallcd::VirtualDisplayDevice;

namespace {

// The size goes along because a download can hold zero bytes, at which a C string would end.
// QByteArray copies the data, so the result may outlive the argument.
QByteArray bytesOf(const lcdlink::Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// What a full download to page pair k sends, made by the program's own byte
// builder: what is checked here is what the display makes of it.
QByteArray fullDownloadOf(const font::GlyphTable &glyphs, int pagePair)
{
    return bytesOf(lcdlink::sequenceBytes(lcdlink::fullDownload(glyphs, pagePair)));
}

// The sender's end of the line, as a serial program opens it.
class Sender
{
public:
    // O_NOCTTY keeps the line from becoming the test's controlling terminal. Without O_NONBLOCK a
    // write waits while the line is full, which the flood in endsOnSignals() relies on. A failed
    // open leaves -1, on which write() and setSpeed() return false.
    explicit Sender(const QString &device)
        : m_fd(::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY))
    { }
    ~Sender()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool isOpen() const { return m_fd >= 0; }
    // True only when one call took the whole array: a short write counts as failed and is not
    // continued.
    bool write(const QByteArray &bytes)
    {
        return ::write(m_fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size();
    }
    // Starts from the line's present settings and changes them to raw at the given speed. Raw
    // means 8 data bits and no parity, which is where the "n,8" in the expected texts comes from.
    bool setSpeed(speed_t speed)
    {
        termios attributes {};
        if (::tcgetattr(m_fd, &attributes) != 0)
            return false;
        ::cfmakeraw(&attributes);
        ::cfsetospeed(&attributes, speed);
        ::cfsetispeed(&attributes, speed);
        return ::tcsetattr(m_fd, TCSANOW, &attributes) == 0;
    }

private:
    int m_fd;
};

// More than the pseudo-terminal holds unread: what was sent beyond it the
// program has read.
constexpr qint64 PseudoTerminalBuffer = 64 * 1024;

} // namespace

// Qt Test runs the private slots in the order of their declaration, and those with a _data partner
// once for each row. The object lives through the whole run, so what one test leaves in its
// members the next one finds.
class VirtualDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void logsTheCommandsInWords();
    void theLogViewFollowsTheLog_data();
    void theLogViewFollowsTheLog();
    void showsTheScreenAndTheBacklight();
    void showsTheLineSettingsTheSenderSet();
    void showsTheLineSettingsOfASenderOfOneByte();
    void showsAPageUnderWayAndWhereItWasCutOff();
    void keepsItsSizeWhateverTheStatusSays_data();
    void keepsItsSizeWhateverTheStatusSays();
    void writesTheSnapshotWhenTheScreenChanges();
    void savesAScreenshot();
    void aDownloadFromTheWindowShowsOnTheProgram();
    void endsOnSignals_data();
    void endsOnSignals();
    void refusesASnapshotThatIsNoFile_data();
    void refusesASnapshotThatIsNoFile();

private:
    // One folder serves the whole run, and its files stay for later tests. Each test therefore
    // uses names of its own, and nothing may create the folders "no folder" and "none", which must
    // be missing.
    QTemporaryDir m_folder;
    font::GlyphTable m_glyphs;
};

// Runs before each test and each data row; a check that fails here skips that test. The fixed seed
// gives the same font each time, so a failure can be repeated.
void VirtualDisplayTest::init()
{
    QVERIFY(m_folder.isValid());
    m_glyphs = randomFont(21);
}

void VirtualDisplayTest::logsTheCommandsInWords()
{
    VirtualDisplayDevice device({});
    QVERIFY(device.isOpen());
    Sender sender(device.devicePath());
    QVERIFY(sender.isOpen());
    // After the download come the backlight byte, a byte the display does not know and a page
    // number out of range. The blank at the end closes the number 40 and is not logged as text.
    QVERIFY(sender.write(fullDownloadOf(m_glyphs, 1) + "\x0e\n\x1bX40 "));

    // The position of the unknown byte counts from 0. Two glyph pages take 2 x (3 + 486) = 978
    // bytes, the ESC X and ESC F commands 3 x 4 = 12, the form feed, the blank and the text 1 + 1
    // + 52 = 54. That makes 1044, so the backlight byte is at 1044 and the line feed at 1045.
    const QStringList expected {
        "ESC D G + 486 bytes: glyph page received",
        "ESC X 2: stored as LCD page 2",
        "ESC D G + 486 bytes: glyph page received",
        "ESC X 3: stored as LCD page 3",
        "form feed: screen cleared",
        // The blank still in font 0, whose pages were never stored.
        "text: 1 character (1 without a stored glyph)",
        "ESC F 4: font 4",
        "text: 52 characters",
        "backlight on",
        "unknown byte 10 at position 1045",
        "ESC X 40: no LCD page 40, the pages are 0 to 17",
    };
    QTRY_COMPARE(device.log().entries(), expected);

    // A window opened later shows the log so far, and what comes after.
    platform::ScriptedDialogs dialogs;
    VirtualDisplay window(dialogs, device);
    auto *log = control<QPlainTextEdit>(&window, "log");
    QCOMPARE(log->toPlainText(), expected.join(u'\n'));
    QVERIFY(sender.write("Hi"));
    // The text opens a new entry because a command came after the last one. No glyph is reported
    // missing, as font 4 is still selected and its pages were stored.
    QTRY_COMPARE(log->toPlainText(), expected.join(u'\n') + "\ntext: 2 characters");
}

void VirtualDisplayTest::theLogViewFollowsTheLog_data()
{
    QTest::addColumn<QByteArrayList>("parts");
    QTest::addColumn<QString>("last");
    // Each part is sent once the view shows the one before.
    QTest::newRow("a run of characters grows across two parts")
        << QByteArrayList {"\x0c"
                           "AB",
                           "CD"}
        << QStringLiteral("text: 4 characters (4 without a stored glyph)");
    // The form feed has position 0 and the unknown bytes 1 to 5700, each an entry of its own. That
    // is 5701 entries for a log that keeps 5000, so the oldest must leave the view as well.
    QTest::newRow("more entries than the log keeps, at once")
        << QByteArrayList {"\x0c",
                           QByteArray(int(virtuallcd::DisplayLog::MaxEntries) + 700, '\x01')}
        << QStringLiteral("unknown byte 1 at position 5700");
    // The form feed, A and B have positions 0 to 2, so the 5000 unknown bytes run from 3 to 5002.
    // The entry that B lengthens is pushed out by them in the same part, which the view has to
    // follow in one go.
    QTest::newRow("a grown run, then more than the log keeps")
        << QByteArrayList {"\x0c"
                           "A",
                           "B" + QByteArray(int(virtuallcd::DisplayLog::MaxEntries), '\x01')}
        << QStringLiteral("unknown byte 1 at position 5002");
}

void VirtualDisplayTest::theLogViewFollowsTheLog()
{
    QFETCH(QByteArrayList, parts);
    QFETCH(QString, last);
    VirtualDisplayDevice device({});
    platform::ScriptedDialogs dialogs;
    // Declared after the device and the dialogs that it is given, so that it is destroyed before
    // them.
    VirtualDisplay display(dialogs, device);
    auto *log = control<QPlainTextEdit>(&display, "log");
    Sender sender(device.devicePath());
    QVERIFY(sender.isOpen());
    qint64 sent = 0;
    for (const QByteArray &part : parts) {
        QVERIFY(sender.write(part));
        sent += part.size();
        // The position is the count of bytes handled, so this waits until the whole part is in the
        // log. Without it the next comparison could pass at once, with the view and the log both
        // still in the old state.
        QTRY_COMPARE(device.display().position(), quint64(sent));
        QTRY_COMPARE(log->toPlainText(), device.log().entries().join(u'\n'));
    }
    QCOMPARE(device.log().last(), last);
    // One block of text for each entry: lines that the log has dropped must not linger in the
    // view, nor may an empty one be added.
    QCOMPARE(log->document()->blockCount(), int(device.log().entries().size()));
}

void VirtualDisplayTest::showsTheScreenAndTheBacklight()
{
    VirtualDisplayDevice device({});
    platform::ScriptedDialogs dialogs;
    VirtualDisplay display(dialogs, device);
    display.show();
    Sender sender(device.devicePath());
    QVERIFY(sender.write(fullDownloadOf(m_glyphs, 0)));
    // The blank and the 52 characters of the text move the cursor to 53, so the download is
    // complete.
    QTRY_COMPARE(device.display().cursor(), 53);

    auto *screen = control<QLabel>(&display, "screen");
    QCOMPARE(screen->size(), QSize(480, 128));
    // grab() renders the label on the spot, so there is no need to wait for a repaint.
    const QImage unlit = screen->grab().toImage();
    // Cell 1 holds the first character of the text, after the blank in cell 0. The label is 480
    // pixels wide for 20 x 6 = 120 dots, 4 pixels a dot, so the columns of this cell are sampled
    // at x = 24, 28 and so on to 44.
    QCOMPARE(cellColumns(unlit, 1, VirtualDisplay::Scale), glyphColumns(m_glyphs, 'H'));
    QCOMPARE(control<QLabel>(&display, "backlight")->text(), QStringLiteral("Backlight: off"));

    QVERIFY(sender.write("\x0e"));
    QTRY_VERIFY(device.display().backlight());
    const QImage lit = screen->grab().toImage();
    QCOMPARE(cellColumns(lit, 1, VirtualDisplay::Scale), glyphColumns(m_glyphs, 'H'));
    // The glass and the clear dots change colour, not the text.
    QVERIFY(lit.pixel(479, 127) != unlit.pixel(479, 127));
    QCOMPARE(control<QLabel>(&display, "backlight")->text(), QStringLiteral("Backlight: on"));
}

void VirtualDisplayTest::showsTheLineSettingsTheSenderSet()
{
    VirtualDisplayDevice device({});
    platform::ScriptedDialogs dialogs;
    VirtualDisplay display(dialogs, device);
    auto *line = control<QLabel>(&display, "line");
    QCOMPARE(line->text(), QStringLiteral("Line: not set by a sender yet"));
    Sender sender(device.devicePath());
    QVERIFY(sender.setSpeed(B2400));
    QTRY_COMPARE(line->text(), QStringLiteral("Line: 2400,n,8,1, as the sender set it"));
    // Set only after the first speed is on the label, so that the two changes cannot run into one
    // and each gets its log line.
    QVERIFY(sender.setSpeed(B9600));
    QTRY_COMPARE(line->text(), QStringLiteral("Line: 9600,n,8,1, as the sender set it"));
    QCOMPARE(device.log().entries(),
             QStringList({"line set to 2400,n,8,1", "line set to 9600,n,8,1"}));
    QCOMPARE(device.lineSettings(), QStringLiteral("9600,n,8,1"));
}

// A sender that sets the line, sends the backlight byte and is gone before
// the display reads it is shown all the same.
void VirtualDisplayTest::showsTheLineSettingsOfASenderOfOneByte()
{
    VirtualDisplayDevice device({});
    platform::ScriptedDialogs dialogs;
    VirtualDisplay display(dialogs, device);
    {
        // The inner scope closes the sender before the first wait below, so the line has no sender
        // left by the time the test lets events run.
        Sender sender(device.devicePath());
        QVERIFY(sender.setSpeed(B2400));
        QVERIFY(sender.write("\x0e"));
    }
    QTRY_COMPARE(control<QLabel>(&display, "backlight")->text(), QStringLiteral("Backlight: on"));
    // Compared without waiting: once the byte has taken effect, the settings made before it must
    // be on the label already.
    QCOMPARE(control<QLabel>(&display, "line")->text(),
             QStringLiteral("Line: 2400,n,8,1, as the sender set it"));
}

// The status line says how far a glyph page has come; a page that stops
// short and is then continued after a pause is logged as cut off.
void VirtualDisplayTest::showsAPageUnderWayAndWhereItWasCutOff()
{
    VirtualDisplayDevice device({});
    platform::ScriptedDialogs dialogs;
    VirtualDisplay display(dialogs, device);
    auto *pending = control<QLabel>(&display, "pendingPage");
    QCOMPARE(pending->text(), QString());
    Sender sender(device.devicePath());
    // The three bytes of the command do not count towards the page: 16 bytes are sent and the
    // label says 13.
    QVERIFY(sender.write(QByteArray("\x1b"
                                    "DG") +
                         QByteArray(13, '\x3f')));
    QTRY_COMPARE(pending->text(), QStringLiteral("glyph page: 13 of 486 bytes"));
    QTest::qWait(1200); // longer than any sender stops inside a page
    // 473 bytes fill the page exactly. The 13 from before the pause still count, so the label
    // empties although the log calls the page cut off.
    QVERIFY(sender.write(QByteArray(486 - 13, '\0')));
    QTRY_COMPARE(pending->text(), QString());
    QTRY_VERIFY(device.log().entries().contains(
        QStringLiteral("glyph page cut off at 13 of 486 bytes: what comes now is taken as the "
                       "rest of it, as the display takes it")));
}

void VirtualDisplayTest::keepsItsSizeWhateverTheStatusSays_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                             << "glyph page: 200 of 486 bytes";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                            << "Glyphenseite: 200 von 486 Bytes";
}

// The window opens at the size of the README's picture and keeps it while a
// download fills the status line: what does not fit its row wraps, every
// word of it in view, in German too.
void VirtualDisplayTest::keepsItsSizeWhateverTheStatusSays()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, page);
    // Set before the translations and the window are made, so that both start out in the row's
    // language.
    QLocale::setDefault(locale);
    // Puts the locale back even when a check returns early; the other tests compare English texts.
    const auto english = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
    const platform::Translations translations(QStringLiteral("pixelkiln-lcd"));
    VirtualDisplayDevice device({});
    platform::ScriptedDialogs dialogs;
    VirtualDisplay display(dialogs, device);
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    const QSize designed(520, 480);
    QCOMPARE(display.size(), designed);

    Sender sender(device.devicePath());
    QVERIFY(sender.setSpeed(B9600));
    // Switches the backlight on and leaves a page at 200 bytes. Together with the speed set above,
    // this gives each status label its text at the same time.
    QVERIFY(sender.write(QByteArray("\x0e\x1b"
                                    "DG") +
                         QByteArray(200, '\x3f')));
    auto *pending = control<QLabel>(&display, "pendingPage");
    QTRY_COMPARE(pending->text(), page);
    QTRY_VERIFY(device.display().backlight());
    QTRY_VERIFY(device.lineSettings());
    // Lets layout work that the new texts have queued run first; otherwise the size could be
    // compared before the window had a chance to grow.
    QCoreApplication::processEvents();
    QCOMPARE(display.size(), designed);

    const QRect inside = display.rect();
    // Gives a widget's place in the window's own coordinates, so that widgets with different
    // parents can be compared.
    const auto placed = [&](const QWidget *widget) {
        return QRect(widget->mapTo(&display, QPoint()), widget->size());
    };
    QList<QRect> status {placed(control<QPushButton>(&display, "saveScreenshot"))};
    for (const char *name : {"device", "line", "backlight", "pendingPage"}) {
        auto *label = control<QLabel>(&display, name);
        QVERIFY2(!label->text().isEmpty(), name);
        const QRect box = label->contentsRect();
        // The space the text takes when laid out in the label's box, with line breaks only if the
        // label wraps. A text that is cut off gives a rectangle larger than the box.
        const QRect needed = label->fontMetrics().boundingRect(
            box, (label->wordWrap() ? int(Qt::TextWordWrap) : 0) | int(label->alignment()),
            label->text());
        QVERIFY2(box.contains(needed),
                 qPrintable(QStringLiteral("%1: %2 needs %3 x %4 of %5 x %6")
                                .arg(name, label->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(box.width())
                                .arg(box.height())));
        // Each label is held against the button and the labels before it: 1 + 2 + 3 + 4 = 10
        // comparisons, which covers each pair of the five widgets once.
        for (const QRect &other : std::as_const(status))
            QVERIFY2(!placed(label).intersects(other), name);
        status << placed(label);
    }
    for (const QRect &shown : std::as_const(status))
        QVERIFY(inside.contains(shown));

    // The missing 286 bytes complete the page. The label empties, and the window must not shrink
    // either.
    QVERIFY(sender.write(QByteArray(486 - 200, '\0')));
    QTRY_COMPARE(pending->text(), QString());
    QCoreApplication::processEvents();
    QCOMPARE(display.size(), designed);
}

void VirtualDisplayTest::writesTheSnapshotWhenTheScreenChanges()
{
    const QString snapshot = m_folder.filePath(QStringLiteral("screen.png"));
    VirtualDisplayDevice device(snapshot);
    // Read without waiting: the device has to write a first picture, still blank, while it is
    // constructed. The size is one pixel a dot, 20 x 6 by 4 x 8.
    const QImage blank(snapshot);
    QCOMPARE(blank.size(), QSize(120, 32));
    QCOMPARE(cellColumns(blank, 1), QByteArray(6, '\0'));

    Sender sender(device.devicePath());
    QVERIFY(sender.write(fullDownloadOf(m_glyphs, 0)));
    // Cell 52 holds the full stop that ends the text, so once it shows, the cells before it are
    // drawn too. The file is loaded anew on each try.
    QTRY_COMPARE(cellColumns(QImage(snapshot), 52), glyphColumns(m_glyphs, '.'));
    const QImage shown(snapshot);
    // The blank has dots as well in a random font. It can be compared here because the download
    // went to page pair 0, which holds the glyphs of font 0.
    QCOMPARE(cellColumns(shown, 0), glyphColumns(m_glyphs, ' '));
    QCOMPARE(cellColumns(shown, 1), glyphColumns(m_glyphs, 'H'));
    QCOMPARE(cellColumns(shown, 20), glyphColumns(m_glyphs, 'B'));
}

// Save Screenshot asks through the dialog service, in Qt's own dialog that
// Qt's catalogue translates; a failed save says why, and a device node is
// never replaced.
void VirtualDisplayTest::savesAScreenshot()
{
    VirtualDisplayDevice device({});
    platform::ScriptedDialogs dialogs;
    VirtualDisplay display(dialogs, device);
    // The choice must be queued before the click, since the dialog is answered while the click is
    // being handled. Any error box is therefore on record when this returns.
    const auto save = [&](const QString &path) {
        dialogs.scriptSaveChoice({path, QStringLiteral("PNG pictures (*.png)")});
        QTest::mouseClick(control<QPushButton>(&display, "saveScreenshot"), Qt::LeftButton);
    };
    const QString shot = m_folder.filePath(QStringLiteral("shot.png"));
    save(shot);
    QCOMPARE(QImage(shot).size(), QSize(480, 128));
    QCOMPARE(dialogs.texts(), QStringList());
    QCOMPARE(dialogs.saveRequests().size(), 1);
    QCOMPARE(dialogs.saveRequests().constFirst().caption, QStringLiteral("Save Screenshot"));

    const QString missing = m_folder.filePath(QStringLiteral("no folder/shot.png"));
    save(missing);
    // The texts add up over the test: none after the good save, one after this, two after the
    // next.
    QCOMPARE(dialogs.texts().size(), 1);
    QVERIFY2(dialogs.texts().constFirst().startsWith("Could not save " + missing),
             qPrintable(dialogs.texts().constFirst()));

    save(QStringLiteral("/dev/null"));
    QCOMPARE(dialogs.texts().size(), 2);
    QCOMPARE(dialogs.texts().constLast(),
             QStringLiteral("Could not save /dev/null: it is not a regular file"));
    // Shows that the save left the node in place and did not put a picture there.
    QVERIFY(QFileInfo(QStringLiteral("/dev/null")).exists() &&
            !QFileInfo(QStringLiteral("/dev/null")).isFile());
}

void VirtualDisplayTest::aDownloadFromTheWindowShowsOnTheProgram()
{
    const QString snapshot = m_folder.filePath(QStringLiteral("program.png"));
    QProcess program;
    program.start(QStringLiteral(PIXELKILN_LCD_EXECUTABLE), {"--snapshot", snapshot});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine(), 20000);
    // The first line of output is the path of the device. It is waited for because the program has
    // to open its line first.
    const QString device = QString::fromLocal8Bit(program.readLine()).trimmed();
    QVERIFY2(device.startsWith(QStringLiteral("/dev/")), qPrintable(device));

    // COM1 is pointed at it as a user would; no settings file of the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.path()));
    // Both variables are set before the editor is created and after the program was started, so
    // the program does not see them. They are removed once the click has returned.
    qputenv("PIXELKILN_COM1", QFile::encodeName(device));
    EditorFixture editor; // its dialogs answer "Press OK." at once
    QVERIFY(editor.openMain());
    editor.document().replaceFont(m_glyphs);
    QWidget *dl = openWindow(editor.main(), "Command3", "DL");
    auto *ports = control<QComboBox>(dl, "Combo1");
    ports->setCurrentIndex(0);
    control<QComboBox>(dl, "Combo2")->setCurrentIndex(0);
    // Makes sure that the first entry is the port pointed at the program before anything is sent
    // to it.
    QCOMPARE(ports->itemData(0, Qt::ToolTipRole).toString(),
             "COM1: " + device + " (set by PIXELKILN_COM1)");
    QTest::mouseClick(control<QPushButton>(dl, "Command3"), Qt::LeftButton);
    qunsetenv("PIXELKILN_COM1");
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(editor.dialogs().texts(), QStringList({"Press OK.", "Press OK."}));

    // The blank after the form feed takes the first cell, the text follows.
    QTRY_COMPARE_WITH_TIMEOUT(cellColumns(QImage(snapshot), 52), glyphColumns(m_glyphs, '.'),
                              10000);
    const QImage shown(snapshot);
    QCOMPARE(cellColumns(shown, 0), glyphColumns(m_glyphs, ' '));
    const QByteArray text = bytesOf(lcdlink::testText());
    // Character i stands in cell i + 1, behind the blank: the first in cell 1, the last of the 52
    // in cell 52.
    for (int i = 0; i < text.size(); ++i)
        QCOMPARE(cellColumns(shown, i + 1), glyphColumns(m_glyphs, text[i]));

    // Sends SIGTERM. The program must end by itself with code 0 and leave the snapshot behind.
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QFile::exists(snapshot));
}

void VirtualDisplayTest::endsOnSignals_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("flooded");
    QTest::newRow("SIGINT") << SIGINT << false;
    QTest::newRow("SIGTERM") << SIGTERM << false;
    // A sender that never pauses, with downloads and bytes the display does
    // not know, each a line of the log.
    QTest::newRow("SIGINT under a flood") << SIGINT << true;
    QTest::newRow("SIGTERM under a flood") << SIGTERM << true;
}

void VirtualDisplayTest::endsOnSignals()
{
    QFETCH(int, signal);
    QFETCH(bool, flooded);
    QProcess program;
    program.start(QStringLiteral(PIXELKILN_LCD_EXECUTABLE), QStringList());
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine(), 20000);
    const QString device = QString::fromLocal8Bit(program.readLine()).trimmed();

    // 1044 bytes of download, 4096 unknown ones and 4096 characters make 9236 bytes a round.
    const QByteArray bytes =
        fullDownloadOf(m_glyphs, 1) + QByteArray(4096, '\x01') + QByteArray(4096, 'A');
    std::atomic<qint64> sent = 0;
    Sender sender(device);
    // The guard below is declared after the thread, the sender and the counter, so it runs before
    // they are destroyed. It must: destroying a thread that has not been joined ends the whole
    // test program, also when a check has failed.
    std::thread flood;
    // The flood ends when the program has gone and the line with it.
    const auto stopFlood = qScopeGuard([&] {
        if (program.state() != QProcess::NotRunning)
            program.kill();
        if (flood.joinable())
            flood.join();
    });
    if (flooded) {
        QVERIFY(sender.isOpen());
        flood = std::thread([&] {
            while (sender.write(bytes))
                sent += bytes.size();
        });
        // Writes block on a full line, so this much can be sent only if the program is reading:
        // 262144 bytes, passed in the 29th round. The signal then meets a program in the middle of
        // its work.
        QTRY_VERIFY_WITH_TIMEOUT(sent > 4 * PseudoTerminalBuffer, 20000);
    }
    // Sent with kill() because the row chooses the signal, while QProcess::terminate() sends only
    // SIGTERM.
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
    // A hang, not a speed, is what this catches; the bench times it.
    QVERIFY(program.waitForFinished(5000));
    // A process killed by a signal counts as CrashExit, so this shows that the program caught it
    // and returned.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    // The first line was read above; what is left of the output must tell the user how to point
    // COM1 at the device.
    QVERIFY2(QString::fromLocal8Bit(program.readAll()).contains("PIXELKILN_COM1=" + device),
             qPrintable(device));
}

// A snapshot never takes the place of a device node or a named pipe: the
// program ends at once saying so. A missing folder is said on stderr at
// start, and the program runs on.
void VirtualDisplayTest::refusesASnapshotThatIsNoFile_data()
{
    QTest::addColumn<QString>("snapshot");
    QTest::addColumn<int>("status"); // -1: runs on
    QTest::addColumn<QString>("message");
    QTest::newRow("/dev/null") << "/dev/null" << 2
                               << "pixelkiln-lcd: the snapshot /dev/null is not a regular file";
    QTest::newRow("a named pipe") << "$DIR/pipe" << 2
                                  << "pixelkiln-lcd: the snapshot $DIR/pipe is not a regular file";
    QTest::newRow("a folder") << "$DIR" << 2
                              << "pixelkiln-lcd: the snapshot $DIR is not a regular file";
    QTest::newRow("a missing folder")
        << "$DIR/none/shot.png" << -1
        << "pixelkiln-lcd: the snapshot's folder $DIR/none does not exist";
}

void VirtualDisplayTest::refusesASnapshotThatIsNoFile()
{
    QFETCH(QString, snapshot);
    QFETCH(int, status);
    QFETCH(QString, message);
    // The folder outlives the row, so from the second row on the pipe is there already and EEXIST
    // is fine.
    QVERIFY(::mkfifo(QFile::encodeName(m_folder.filePath(QStringLiteral("pipe"))).constData(),
                     0600) == 0 ||
            errno == EEXIST);
    // $DIR stands for the temporary folder, in the path and in the message expected for it.
    snapshot.replace(QStringLiteral("$DIR"), m_folder.path());
    message.replace(QStringLiteral("$DIR"), m_folder.path());
    QProcess program;
    program.start(QStringLiteral(PIXELKILN_LCD_EXECUTABLE), {"--snapshot", snapshot});
    QVERIFY(program.waitForStarted());
    if (status >= 0) {
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), status);
        // A refused start must not announce a device, or a caller reading the first line would
        // take the program for running.
        QVERIFY(program.readAllStandardOutput().isEmpty());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine(), 20000); // the device: it runs
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitCode(), 0);
    }
    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    // The message has to begin a line, but other lines may come before it.
    QVERIFY2(errors.contains(u'\n' + message) || errors.startsWith(message), qPrintable(errors));
    // Holds for each row: the device, the pipe and the folder have not been replaced by a picture,
    // and none was written under the missing folder.
    QCOMPARE(QFileInfo(snapshot).isFile(), false);
}

// Makes the application object that the widgets need and runs the tests. The class is declared in
// a source file, so its moc output has to be included after it.
QTEST_MAIN(VirtualDisplayTest)
#include "tst_virtualdisplay.moc"
