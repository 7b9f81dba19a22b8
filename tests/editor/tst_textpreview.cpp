/*
 * Runs the text preview, its character set window and Send to Display against a real editor, and
 * holds what they draw or send against the font download fed to a model of the display. Each test
 * gets a new settings folder, terminal pair and editor from init; it types text by key events,
 * then compares pixels, status texts, message boxes or the bytes that reached the terminal. Where
 * a test needs certain settings it writes them first and calls startEditor again. cleanup also
 * requires that the scripted dialogs met no mismatch and that the port is closed.
 */
#include "display/image/screenimage.h"
#include "document/charsetchoice.h"
#include "editor/main.h"
#include "editor/previewscreen.h"
#include "editor/textpreview.h"
#include "font/formats/fontfile.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "lcdlink/port/port.h"
#include "lcdlink/port/portnames.h"
#include "lcdlink/window/sendtodisplay.h"
#include "platform/pictureimage.h"
#include "tests/support/control.h"
#include "tests/support/editorfixture.h"
#include "tests/support/lcdstream.h"
#include "tests/support/ptypair.h"
#include "tests/support/randomfont.h"
#include "tests/support/screencells.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <memory>

// The text preview and the character set window, opened from the editor as
// the user opens them, drawn offscreen and read back from their pixels; the
// text sent to the display arrives on a pseudo-terminal standing in for
// COM1, while COM2 names a device that does not exist.
class TestTextPreview : public QObject
{
    Q_OBJECT

    document::FontDocument &document() const { return m_editor->document(); }
    // Looked up anew on each call, as startEditor may have opened the main window again since the
    // last one. Its rows begin at code 32, so a code is found at row code - 32.
    QComboBox *symbols() const { return control<QComboBox>(m_editor->main(), "SYMBOLS"); }

    editor::TextPreview *openPreview() const
    {
        QTest::keyClick(m_editor->main(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        auto *preview = control<editor::TextPreview>(m_editor->main(), "TextPreview");
        // QVERIFY returns without a value and so cannot stand in a function that returns a
        // pointer. qFatal ends the whole run instead.
        if (!preview->isVisible())
            qFatal("the text preview did not open");
        return preview;
    }

    QWidget *openCharacterSetWindow() const
    {
        auto *menu = m_editor->main()->findChild<QMenu *>();
        // The action is found by its text, so the name here must match the menu's to the letter,
        // with the ellipsis as one character.
        for (QAction *action : menu->actions()) {
            if (action->text() == QStringLiteral("Character Set…"))
                action->trigger();
        }
        return control<QWidget>(m_editor->main(), "CharacterSet");
    }

    // The screen as the preview draws it now, one scale a dot.
    static QImage screenShot(editor::TextPreview *preview)
    {
        auto *screen = control<editor::PreviewScreen>(preview, "screen");
        // Only the screen's own rectangle is taken, without the margin around it. Images of
        // different pixel formats do not compare equal, hence the conversion.
        return screen->grab(screen->screenRect()).toImage().convertToFormat(QImage::Format_RGB32);
    }

    // What the display shows after a full download of the font with the
    // codes as its text.
    QImage expectedScreen(const lcdlink::Bytes &codes, int scale) const
    {
        // The expected picture does not come from the preview: the font and codes are encoded as a
        // download to page pair 0, and the model draws what it made of those bytes. A wrong layout
        // in the preview therefore shows up as a difference.
        display::DisplayModel display;
        display.feed(lcdlink::sequenceBytes(lcdlink::fullDownload(document().glyphs(), 0, codes)));
        return platform::imageOf(display::screenImage(display, scale, true));
    }

    // Types the text over what the box holds: a line break as Return, a
    // line separator as Shift+Return.
    static void type(editor::TextPreview *preview, const QString &text)
    {
        auto *field = control<QPlainTextEdit>(preview, "text");
        // The first key replaces the selection. With an empty text no key follows, and the old
        // text stays.
        field->selectAll();
        for (const QChar character : text) {
            if (character == u'\n' || character == QChar::LineSeparator) {
                QTest::keyClick(field, Qt::Key_Return,
                                character == u'\n' ? Qt::NoModifier : Qt::ShiftModifier);
                continue;
            }
            // As typed: the test keyboard knows ASCII only.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            // sendEvent delivers at once, so the text is in the field when this returns. The loop
            // goes by UTF-16 units; a character beyond U+FFFF would arrive as two halves.
            QCoreApplication::sendEvent(field, &press);
        }
    }

    // A name in the test's own folder that no test creates, so opening it fails with "No such file
    // or directory" wherever the test runs.
    QString missingDevice() const { return m_config->filePath(QStringLiteral("ttyMissing")); }

    // Send to Display's window, opened with the text typed.
    lcdlink::SendToDisplay *openSendWindow(editor::TextPreview *preview) const
    {
        QTest::mouseClick(control<QPushButton>(preview, "sendToDisplay"), Qt::LeftButton);
        auto *window = control<lcdlink::SendToDisplay>(preview, "SendToDisplay");
        if (!window->isVisible())
            qFatal("Send to Display did not open");
        return window;
    }

    // The editor reads the settings file as it starts.
    void startEditor()
    {
        // qFatal rather than QVERIFY, which would leave only this helper and let the test go on
        // with an editor that is not active.
        if (!m_editor->openMain(EditorFixture::Shown::Active))
            qFatal("the editor is not active");
    }

private slots:
    void init()
    {
        // A new folder for each test, so no setting, remembered text or character set comes over
        // from the one before. The variable has to be set before the editor starts.
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        m_com1 = std::make_unique<PtyPair>();
        QVERIFY(m_com1->isValid());
        // Called with the number of ports wanted, it gives the terminal as the first and fills up
        // with the missing device: for 4, COM1 is the terminal and COM2 to COM4 cannot be opened.
        // It reads m_com1, which must exist before it is called.
        m_editor = std::make_unique<EditorFixture>([this](int count) {
            QList<lcdlink::PortDevice> devices {
                {m_com1->slavePath(), QStringLiteral("test line"), true, {}}};
            while (devices.size() < count)
                devices.append({missingDevice(), {}, false, {}});
            return devices;
        });
        // Random glyphs, the same on each run, make it visible when a cell shows the wrong
        // character. The font is in place before the window opens.
        m_editor->document().replaceFont(randomFont(7));
        startEditor();
    }

    void cleanup()
    {
        QVERIFY2(m_editor->dialogs().mismatches().isEmpty(),
                 qPrintable(m_editor->dialogs().mismatches().join(", ")));
        // No test may leave the port open, whether it sent, failed or was cancelled.
        QVERIFY(!m_editor->port().PortOpen());
        // The editor goes before the terminal that its list of ports refers to.
        m_editor.reset();
        m_com1.reset();
    }

    void opensWithTheTestTextAtScaleFour()
    {
        editor::TextPreview *preview = openPreview();
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        // The test text is a row of codes; read as Latin-1 it gives the characters the text box
        // must hold.
        const lcdlink::Bytes test = lcdlink::testText();
        QCOMPARE(preview->text(),
                 QString::fromLatin1(reinterpret_cast<const char *>(test.data()),
                                     qsizetype(test.size())));
        QCOMPARE(control<editor::PreviewScreen>(preview, "screen")->scale(), 4);
        QCOMPARE(screenShot(preview), expectedScreen(test, 4));
        // The test text runs on over the lines of the screen.
        QCOMPARE(control<QLabel>(preview, "status")->text(),
                 QStringLiteral("Line 1 has 52 characters, more than the 19 cells after the blank "
                                "that the form feed leaves in the first: past the 19th it goes on "
                                "in the next line."));

        // A larger window, a larger whole-number scale.
        preview->resize(preview->width() + 240, preview->height() + 200);
        // A line of 20 cells, each 6 dots wide, takes 480 px at scale 4 and 720 at scale 6, so 240
        // px more make room for it. The resize reaches the screen through the event loop, so the
        // check is repeated until it holds.
        QTRY_COMPARE(control<editor::PreviewScreen>(preview, "screen")->scale(), 6);
        QCOMPARE(screenShot(preview), expectedScreen(test, 6));
    }

    void typedTextGoesThroughTheCharacterSet_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("text");
        // What the cells hold from the second one on, as the form feed leaves a blank in the
        // first. Line breaks are already turned into the blanks that fill up the line.
        QTest::addColumn<QByteArray>("codes");
        QTest::addColumn<QString>("status");

        // The literal is split because a hex escape takes every hex digit that follows: written in
        // one piece, the C would be read as part of the code.
        QTest::newRow("latin1") << "latin1" << QStringLiteral("25 \u00b0C")
                                << QByteArray("25 \xb0"
                                              "C")
                                << QString();
        QTest::newRow("cp437") << "cp437" << QStringLiteral("Gr\u00fc\u00e4")
                               << QByteArray("Gr\x81\x84") << QString();
        QTest::newRow("a character without a code")
            << "latin1" << QStringLiteral("Preis \u20ac 5") << QByteArray("Preis   5")
            << QStringLiteral("'\u20ac' has no code in Latin-1 and is shown as a blank.");
        // Each character is named once, in the order of its first appearance, though the u umlaut
        // occurs twice in the text.
        QTest::newRow("every character without a code")
            << "latin1" << QStringLiteral("Gr\u00fc\u00dfe 25\u00b0C 5\u20ac \u00fc")
            << QByteArray("Gr  e 25\xb0"
                          "C 5   ")
            << QStringLiteral("'\u00fc', '\u00df' and '\u20ac' have no code in Latin-1 and are "
                              "shown as blanks.");
        // A set that cannot be read leaves the preview with Latin-1, and the status says both why
        // and what that costs this text.
        QTest::newRow("a set the settings file names but nobody can read")
            << "/nonexistent/set.txt" << QStringLiteral("Hi \u00e4!") << QByteArray("Hi  !")
            << QStringLiteral("Could not read /nonexistent/set.txt: No such file or directory\n"
                              "'\u00e4' has no code in Latin-1 and is shown as a blank.");
        // The blank and 80 characters make 81 cells, so the last x lands on cell 0, over the
        // blank.
        QTest::newRow("past the last cell")
            << "latin1" << QString(80, u'x') << QByteArray(80, 'x')
            << QStringLiteral("Line 1 has 80 characters, more than the 19 cells after the blank "
                              "that the form feed leaves in the first: past the 19th it goes on "
                              "in the next line.\n"
                              "The text takes 81 cells with the blank before it: past the 80th "
                              "it starts again in the first, over what is there.");

        // Lines as render lays them out.
        QTest::newRow("two lines") << "latin1" << QStringLiteral("Temp 21.5\u00b0C\nHum 45%")
                                   << QByteArray("Temp 21.5\xb0"
                                                 "C") +
                QByteArray(8, ' ') + "Hum 45%"
                                   << QString();
        // A is in cell 1, 18 blanks fill cells 2 to 19, and B begins the second line at cell 20.
        QTest::newRow("Shift+Return breaks the line too")
            << "latin1" << QStringLiteral("A\u2028B") << QByteArray("A") + QByteArray(18, ' ') + "B"
            << QString();
        // The empty line takes its 20 cells as well: 18 blanks end the first line and 20 make the
        // second, so B is in cell 40.
        QTest::newRow("an empty line") << "latin1" << QStringLiteral("A\n\nB")
                                       << QByteArray("A") + QByteArray(38, ' ') + "B" << QString();
        // One character too many gets a wording of its own. The 20 characters fill cells 1 to 20,
        // so the last stands alone on the second line; 19 blanks end that line and B starts the
        // third, at cell 40.
        QTest::newRow("20 characters in the first line")
            << "latin1" << QString(20, u'x') + "\nB"
            << QByteArray(20, 'x') + QByteArray(19, ' ') + "B"
            << QStringLiteral("Line 1 is 21 cells: the first cell holds the blank after the form "
                              "feed, and the last character goes on in the next line.");
        // Only the first line loses a cell to the blank; later lines have all 20. The 22
        // characters fill cells 20 to 41, two of them on the third line.
        QTest::newRow("a later line longer than the screen's")
            << "latin1"
            << "A\n" + QString(22, u'y')
            << QByteArray("A") + QByteArray(18, ' ') + QByteArray(22, 'y')
            << QStringLiteral("Line 2 has 22 characters, more than the 20 cells of a line of the "
                              "screen: past the 20th it goes on in the next.");
        // The y's take cells 20 to 40, B is in cell 60 after 19 blanks, and the z's take 80 to
        // 100. That makes 101 cells, and the whole last line starts again from cell 0.
        QTest::newRow("two later lines, and past the last cell")
            << "latin1"
            << "A\n" + QString(21, u'y') + "\nB\n" + QString(21, u'z')
            << QByteArray("A") + QByteArray(18, ' ') + QByteArray(21, 'y') + QByteArray(19, ' ') +
                "B" + QByteArray(19, ' ') + QByteArray(21, 'z')
            << QStringLiteral("Lines 2 and 4 have more characters than the 20 cells of a line of "
                              "the screen: past the 20th each goes on in the next.\n"
                              "The text takes 101 cells with the blank before it: past the 80th "
                              "it starts again in the first, over what is there.");
    }

    void typedTextGoesThroughTheCharacterSet()
    {
        QFETCH(QString, set);
        QFETCH(QString, text);
        QFETCH(QByteArray, codes);
        QFETCH(QString, status);
        // The settings object lives only for this statement, and its destructor writes the value
        // to the file. init has already started an editor with the default set, so it is started
        // again to read this one.
        QSettings(settings::SettingsFile::forUser().path(), QSettings::IniFormat)
            .setValue(QStringLiteral("text/charset"), set);
        startEditor();
        editor::TextPreview *preview = openPreview();
        type(preview, text);
        QCOMPARE(screenShot(preview),
                 expectedScreen(lcdlink::Bytes(codes.begin(), codes.end()), 4));
        QCOMPARE(control<QLabel>(preview, "status")->text(), status);
    }

    // Every change of the font is drawn at once, without waiting for the
    // event loop.
    void everyChangeOfTheFontIsDrawnAtOnce_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("a dot") << "dot";
        QTest::newRow("a transform") << "transform";
        QTest::newRow("a paste") << "paste";
        QTest::newRow("undo") << "undo";
        QTest::newRow("redo") << "redo";
        QTest::newRow("clear") << "clear";
        QTest::newRow("load") << "load";
    }

    // The preview is open before the change, and no events are processed between the change and
    // the picture. A preview that put off taking over the new font would still be drawn with the
    // old one.
    void everyChangeOfTheFontIsDrawnAtOnce()
    {
        QFETCH(QString, change);
        editor::TextPreview *preview = openPreview();
        type(preview, QStringLiteral("Ab"));
        const int a = 'A';
        if (change == u"dot") {
            document().toggleDot(a, 0);
        } else if (change == u"transform") {
            document().transformGlyph(a, font::GlyphTransform::Invert);
        } else if (change == u"paste") {
            document().pasteGlyph(a, document().glyph('b'));
        } else if (change == u"undo") {
            // The dot is set and taken back, so the glyph ends as it began; the preview must
            // follow both steps, not just the first.
            document().toggleDot(a, 7);
            document().undo();
        } else if (change == u"redo") {
            document().toggleDot(a, 7);
            document().undo();
            document().redo();
        } else if (change == u"clear") {
            document().clearFont();
        } else {
            const QString file = m_config->filePath(QStringLiteral("other.fnt"));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray::fromStdString(font::encodeFontFile(randomFont(11))));
            // Closed here so that the bytes are in the file before the editor reads it.
            out.close();
            m_editor->main()->LoadFile(file);
            // Without this a load that did nothing would pass the checks below, as both sides of
            // them come from the document.
            QVERIFY(document().glyphs() == randomFont(11));
        }
        const QImage shot = screenShot(preview);
        // Cell 0 holds the blank, so the A is in cell 1. This reads its columns straight from the
        // pixels, without the display model that the next check relies on.
        QCOMPARE(cellColumns(shot, 1, 4), glyphColumns(document().glyphs(), a));
        QCOMPARE(shot, expectedScreen({'A', 'b'}, 4));
    }

    void aClickOnACellPicksItsGlyph_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("code"); // the code selected after the click
        QTest::addColumn<QString>("tip");
        QTest::newRow("the blank before the text") << 0 << 32 << "ASCII 32: ' '";
        QTest::newRow("the first character") << 1 << int('Q') << "ASCII 81: 'Q'";
        QTest::newRow("a code past 127") << 3 << 0xbf << QStringLiteral("ASCII 191: '\u00bf'");
        // Cell 30 lies on the second line, past the three characters typed. The selection stays at
        // 33, where a new editor has it, and there is no tip.
        QTest::newRow("an empty cell changes nothing") << 30 << 33 << QString();
    }

    void aClickOnACellPicksItsGlyph()
    {
        QFETCH(int, cell);
        QFETCH(int, code);
        editor::TextPreview *preview = openPreview();
        type(preview, QStringLiteral("Qx\u00bf"));
        auto *screen = control<editor::PreviewScreen>(preview, "screen");
        const QPoint at =
            screen->screenRect().topLeft() + QPoint((cell % 20) * 24 + 12, (cell / 20) * 32 + 16);
        QCOMPARE(screen->cellAt(at), cell);
        // Sent directly, without the wait that a real hover needs before a tip is shown. The
        // expected tip is read from the data row by QTEST.
        QHelpEvent hover(QEvent::ToolTip, at, screen->mapToGlobal(at));
        QCoreApplication::sendEvent(screen, &hover);
        QTEST(QToolTip::text(), "tip");
        QTest::mouseClick(screen, Qt::LeftButton, {}, at);
        QCOMPARE(m_editor->main()->selectedCode(), code);
    }

    void savePictureWritesTheScreenAsRenderDoes()
    {
        editor::TextPreview *preview = openPreview();
        type(preview, QStringLiteral("Hi"));
        const QString path = m_config->filePath(QStringLiteral("screen.png"));
        // The answer has to be scripted before the click, since the file dialog is asked for while
        // the click is handled.
        m_editor->dialogs().scriptSaveChoice({path, QStringLiteral("PNG pictures (*.png)")});
        QTest::mouseClick(control<QPushButton>(preview, "savePicture"), Qt::LeftButton);
        QCOMPARE(m_editor->dialogs().saveRequests().size(), 1);
        QVERIFY(m_editor->dialogs().texts().isEmpty());
        // The picture has one pixel a dot, whatever the scale the preview is shown at; here that
        // is 4.
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), expectedScreen({'H', 'i'}, 1));

        const QString folder = m_config->filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(folder));
        // A path that is a folder cannot be written as a file. The call returns false and says why
        // in one box.
        QVERIFY(!preview->savePicture(folder));
        QCOMPARE(m_editor->dialogs().texts().size(), 1);
        QVERIFY2(m_editor->dialogs().texts().constFirst().startsWith("Could not save " + folder),
                 qPrintable(m_editor->dialogs().texts().constFirst()));
    }

    void sendToDisplaySendsWhatShowSends_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pagePair");
        QTest::addColumn<int>("baudPosition");
        QTest::addColumn<int>("baud");
        // The blank in the first cell is not part of the text sent: the clear leaves it. The font
        // number is four times the page pair, so pair 2 gives font 8 and pair 8 gives font 32.
        QTest::addColumn<QStringList>("messages"); // as the display reads them

        QTest::newRow("page pair 0")
            << "Hi" << 0 << 1 << 9600 << QStringList {"clear, font 0", "text Hi"};
        QTest::newRow("two lines in page pair 2 at 2400")
            << QStringLiteral("Temp 21.5\u00b0C\nHum 45%") << 2 << 0 << 2400
            << QStringList {"clear, font 8",
                            QStringLiteral("text Temp 21.5\u00b0C") + QString(8, u' ') + "Hum 45%"};
        // All 85 characters are sent, not only the 80 that the screen has cells for; the display
        // wraps them itself.
        QTest::newRow("past the last cell, wrapped as the screen shows it")
            << QString(85, u'x') << 8 << 1 << 9600
            << QStringList {"clear, font 32", "text " + QString(85, u'x')};
    }

    void sendToDisplaySendsWhatShowSends()
    {
        QFETCH(QString, text);
        QFETCH(int, pagePair);
        QFETCH(int, baudPosition);
        QFETCH(int, baud);
        editor::TextPreview *preview = openPreview();
        type(preview, text);
        lcdlink::SendToDisplay *window = openSendWindow(preview);
        QCOMPARE(window->windowModality(), Qt::WindowModal);
        QCOMPARE(window->windowTitle(), QStringLiteral("Send to Display"));
        auto *ports = control<QComboBox>(window, "port");
        // No port is chosen beforehand, so nothing goes out on a line the user did not pick.
        QCOMPARE(ports->currentIndex(), -1);
        QCOMPARE(ports->itemData(0, Qt::ToolTipRole).toString(),
                 QStringLiteral("COM1: %1 (test line)").arg(m_com1->slavePath()));
        QCOMPARE(control<QComboBox>(window, "pages")->currentText(), QStringLiteral("0 and 1"));
        QCOMPARE(control<QComboBox>(window, "baud")->currentText(), QStringLiteral("9600"));
        ports->setCurrentIndex(0);
        control<QComboBox>(window, "pages")->setCurrentIndex(pagePair);
        control<QComboBox>(window, "baud")->setCurrentIndex(baudPosition);
        // The connection ends with this object, so the lambda, which refers to the local speed,
        // cannot be called after the test is over.
        QObject watch;
        int speed = 0;
        connect(&m_editor->port(), &lcdlink::Port::portOpenChanged, &watch, [&](bool open) {
            // The speed is read as the port opens, because the port is closed again by the time
            // the click returns.
            if (open)
                speed = m_com1->baudRate();
        });

        QTest::mouseClick(control<QPushButton>(window, "send"), Qt::LeftButton);
        QCOMPARE(m_editor->dialogs().texts(), QStringList());
        QVERIFY(!window->isVisible());
        QCOMPARE(speed, baud);
        // What arrived is decoded into the display's messages, so the check does not depend on how
        // the bytes were split on the way.
        QTEST(decodeLcdStream(m_com1->take()), "messages");
    }

    // A failure is said and the window stays for another choice, which it
    // keeps once the text is sent.
    void sendToDisplaySaysWhatStopsIt_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("message");
        QTest::newRow("no port chosen") << -1 << QStringLiteral("Please select a COM Port!");
        QTest::newRow("a port that cannot be opened")
            << 1 << QStringLiteral("Could not open COM2 ($DEVICE): No such file or directory");
    }

    void sendToDisplaySaysWhatStopsIt()
    {
        QFETCH(int, port);
        QFETCH(QString, message);
        editor::TextPreview *preview = openPreview();
        type(preview, QStringLiteral("Hi"));
        lcdlink::SendToDisplay *window = openSendWindow(preview);
        auto *ports = control<QComboBox>(window, "port");
        ports->setCurrentIndex(port);
        control<QComboBox>(window, "pages")->setCurrentIndex(3);
        QTest::mouseClick(control<QPushButton>(window, "send"), Qt::LeftButton);
        // The data rows are made before init creates the folder, so the device's path is not known
        // there. $DEVICE holds its place and is filled in here.
        QCOMPARE(
            m_editor->dialogs().texts(),
            QStringList {QString(message).replace(QStringLiteral("$DEVICE"), missingDevice())});
        QVERIFY(window->isVisible());
        QCOMPARE(m_com1->take(), QByteArray());

        // Only the port is changed. Page pair 3 is still set from the failed try, which the font
        // number 12 below confirms.
        ports->setCurrentIndex(0);
        QTest::mouseClick(control<QPushButton>(window, "send"), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(decodeLcdStream(m_com1->take()), (QStringList {"clear, font 12", "text Hi"}));
        QCOMPARE(m_editor->dialogs().texts().size(), 1);

        // The same window comes up again, with port and pages as they were at the last send.
        // Cancel then closes it without sending a byte.
        QCOMPARE(openSendWindow(preview), window);
        QCOMPARE(ports->currentIndex(), 0);
        QCOMPARE(control<QComboBox>(window, "pages")->currentIndex(), 3);
        QTest::mouseClick(control<QPushButton>(window, "cancel"), Qt::LeftButton);
        QVERIFY(!window->isVisible());
        QCOMPARE(m_com1->take(), QByteArray());
    }

    // What show refuses is not sent, and the window does not open.
    void sendToDisplayRefusesWhatShowRefuses_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The position counts from 1, the spaces included: the euro sign is the 7th character.
        // Only the first character without a code is named, where the preview's status names them
        // all.
        QTest::newRow("a character without a code")
            << "latin1" << QStringLiteral("Preis \u20ac\n5 \u00fc")
            << QStringLiteral("'\u20ac' at position 7 has no code in Latin-1; nothing was sent.");
        // The preview falls back to Latin-1 here and would show this text without loss, but
        // sending is refused as long as the chosen set cannot be read.
        QTest::newRow("a set the settings file names but nobody can read")
            << "/nonexistent/set.txt" << QStringLiteral("Hi")
            << QStringLiteral("Could not read /nonexistent/set.txt: No such file or directory; "
                              "nothing was sent.");
    }

    void sendToDisplayRefusesWhatShowRefuses()
    {
        QFETCH(QString, set);
        QFETCH(QString, text);
        QSettings(settings::SettingsFile::forUser().path(), QSettings::IniFormat)
            .setValue(QStringLiteral("text/charset"), set);
        startEditor();
        editor::TextPreview *preview = openPreview();
        type(preview, text);
        QTest::mouseClick(control<QPushButton>(preview, "sendToDisplay"), Qt::LeftButton);
        // Joined, so that a second message would make the comparison fail too.
        QTEST(m_editor->dialogs().texts().join(u'|'), "message");
        // The window may not have been created at all, so a null pointer is as good as a hidden
        // window.
        auto *window = preview->findChild<lcdlink::SendToDisplay *>();
        QVERIFY(!window || !window->isVisible());
        QCOMPARE(m_com1->take(), QByteArray());
    }

    void theTextIsRememberedAndTheWindowClosesWithTheEditor()
    {
        editor::TextPreview *preview = openPreview();
        type(preview, QStringLiteral("kept\nin two lines"));
        // This button closes the editor, and the preview has to close with it.
        QTest::mouseClick(control<QPushButton>(m_editor->main(), "Command5"), Qt::LeftButton);
        QVERIFY(!preview->isVisible());

        startEditor();
        // Looked up again after the restart; the earlier pointer belongs to the window that was
        // closed.
        preview = openPreview();
        QCOMPARE(preview->text(), QStringLiteral("kept\nin two lines"));
        // The line break comes back as a break: 4 letters and 15 blanks fill cells 1 to 19, and
        // the second line starts at cell 20.
        const QByteArray codes = "kept" + QByteArray(15, ' ') + "in two lines";
        QCOMPARE(screenShot(preview),
                 expectedScreen(lcdlink::Bytes(codes.begin(), codes.end()), 4));
    }

    // The set chosen holds at once in the preview and the selector's tips,
    // and is kept; an own set is edited in the table.
    void theCharacterSetWindowChoosesAndEditsTheSet()
    {
        editor::TextPreview *preview = openPreview();
        type(preview, QStringLiteral("\u00e4"));
        QCOMPARE(control<QLabel>(preview, "status")->text(),
                 QStringLiteral("'\u00e4' has no code in Latin-1 and is shown as a blank."));

        QWidget *window = openCharacterSetWindow();
        auto *kind = control<QComboBox>(window, "charset");
        // Row r of the table stands for code 128 + r: row 4 is 132, row 48 is 176. In the selector
        // the same code is at row code - 32.
        auto *codes = control<QTableWidget>(window, "codes");
        QCOMPARE(codes->item(4, 0)->text(), QString());
        QCOMPARE(codes->item(48, 0)->text(), QStringLiteral("\u00b0"));
        QCOMPARE(symbols()->itemData(176 - 32, Qt::ToolTipRole).toString(),
                 QStringLiteral("ASCII 176: '\u00b0'"));

        // The choices as a list names them, and the codes as C writes them.
        QStringList choices;
        for (int i = 0; i < kind->count(); ++i)
            choices << kind->itemText(i);
        // The keys below rely on this order: Down goes from Latin-1 to code page 437, End to the
        // own set.
        QCOMPARE(choices,
                 (QStringList {"Latin-1", "Code page 437", "Windows-1252", "Your own set"}));
        QCOMPARE(codes->verticalHeaderItem(10)->text(), QStringLiteral("138 (0x8A)"));
        kind->setFocus();
        QTest::keyClick(kind, Qt::Key_Down); // code page 437
        QCOMPARE(kind->currentIndex(), 1);
        QCOMPARE(codes->item(4, 0)->text(), QStringLiteral("\u00e4"));
        // The built-in sets are shown but cannot be changed; only the own set takes edits.
        QVERIFY(!(codes->item(4, 0)->flags() & Qt::ItemIsEditable));
        QCOMPARE(screenShot(preview), expectedScreen({0x84}, 4));
        QVERIFY(control<QLabel>(preview, "status")->text().isEmpty());
        QCOMPARE(symbols()->itemData(132 - 32, Qt::ToolTipRole).toString(),
                 QStringLiteral("ASCII 132: '\u00e4'"));
        QCOMPARE(QSettings(settings::SettingsFile::forUser().path(), QSettings::IniFormat)
                     .value(QStringLiteral("text/charset"))
                     .toString(),
                 QStringLiteral("cp437"));

        // The own set starts as a copy of the set chosen before it, so the a umlaut is still at
        // 132 and the next edit changes code 133 alone.
        QTest::keyClick(kind, Qt::Key_End); // your own set, from code page 437
        QCOMPARE(kind->currentText(), QStringLiteral("Your own set"));
        QVERIFY(codes->item(4, 0)->flags() & Qt::ItemIsEditable);
        codes->item(5, 0)->setText(QStringLiteral("\u00df"));
        type(preview, QStringLiteral("\u00df\u00e4"));
        QCOMPARE(screenShot(preview), expectedScreen({0x85, 0x84}, 4));

        // Both edits are refused with a message. The sharp s was given to code 133 above, and a
        // character may stand for one code only; two letters are no character at all.
        codes->item(6, 0)->setText(QStringLiteral("\u00df"));
        codes->item(7, 0)->setText(QStringLiteral("ab"));
        QCOMPARE(m_editor->dialogs().texts(),
                 (QStringList {QStringLiteral("'\u00df' stands for code 133 already."),
                               QStringLiteral("A code stands for one character, not \"ab\".")}));
        // The refused edit is taken back: the cell shows what code page 437 has at 134.
        QCOMPARE(codes->item(6, 0)->text(), QStringLiteral("\u00e5"));

        // Kept for the next run, and for the command line.
        const document::CharsetChoice again(m_editor->settings());
        QCOMPARE(again.set().code(U'\u00df'), 0x85);
    }

    void aCharacterTypedOnTheSelectorSelectsItsCode_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("code"); // 90, the code selected before, where it has none

        QTest::newRow("a full stop") << "latin1"
                                     << "." << int('.');
        QTest::newRow("a per cent sign") << "latin1"
                                         << "%" << int('%');
        QTest::newRow("a small letter, not its capital") << "latin1"
                                                         << "a" << int('a');
        QTest::newRow("a capital") << "latin1"
                                   << "A" << int('A');
        QTest::newRow("a digit") << "latin1"
                                 << "7" << int('7');
        // The row of this code shows a number and not the character, so a search through the texts
        // of the rows would miss it.
        QTest::newRow("a tilde, listed as its number") << "latin1"
                                                       << "~" << 126;
        QTest::newRow("latin1 degree") << "latin1" << QStringLiteral("\u00b0") << 176;
        QTest::newRow("latin1 last code") << "latin1" << QStringLiteral("\u00bf") << 191;
        QTest::newRow("latin1 has no euro") << "latin1" << QStringLiteral("\u20ac") << 90;
        // U+212A turns into a plain k when it is lowercased, so a comparison that ignores case
        // would wrongly find one.
        QTest::newRow("the Kelvin sign is no k") << "latin1" << QStringLiteral("\u212a") << 90;
        QTest::newRow("cp437 a umlaut") << "cp437" << QStringLiteral("\u00e4") << 132;
        QTest::newRow("cp437 box corner") << "cp437" << QStringLiteral("\u2510") << 191;
        QTest::newRow("cp437 has no degree") << "cp437" << QStringLiteral("\u00b0") << 90;
        QTest::newRow("cp437 full stop") << "cp437"
                                         << "." << int('.');
        QTest::newRow("cp1252 euro") << "cp1252" << QStringLiteral("\u20ac") << 128;
        // The file written in the test gives 0x81 to the u umlaut. The sharp s has no number on
        // its line and gets the code after it, 130.
        QTest::newRow("own set u umlaut") << "own" << QStringLiteral("\u00fc") << 129;
        QTest::newRow("own set sharp s") << "own" << QStringLiteral("\u00df") << 130;
        QTest::newRow("own set keeps latin1") << "own" << QStringLiteral("\u00b0") << 176;
        // The file also puts A at 0x90, which is 144, yet typing A still selects 65.
        QTest::newRow("own set leaves an ASCII character its code") << "own"
                                                                    << "A" << int('A');
    }

    // As typed on a keyboard, on the selector with the focus.
    void aCharacterTypedOnTheSelectorSelectsItsCode()
    {
        QFETCH(QString, set);
        QFETCH(QString, typed);
        QFETCH(int, code);
        QString chosen = set;
        if (set == u"own") {
            chosen = m_config->filePath(QStringLiteral("own.txt"));
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("0x81 \xc3\xbc\n\xc3\x9f\n0x90 A\n");
        }
        QSettings(settings::SettingsFile::forUser().path(), QSettings::IniFormat)
            .setValue(QStringLiteral("text/charset"), chosen);
        startEditor();
        // Starts from code 90, which no row types, so a selection that did not move can be told
        // from a hit.
        symbols()->setCurrentIndex(90 - 32);
        symbols()->setFocus();
        // Taken as a whole code point. A Qt key code below 0x100 is that of the capital, so a and
        // A share one key and differ only in Shift and in the text of the event. Characters from
        // 0x100 on get no key, and only the text can identify them.
        const char32_t character = typed.toStdU32String().front();
        const int key =
            character < 0x100 ? QChar(character).toUpper().unicode() : int(Qt::Key_unknown);
        const Qt::KeyboardModifiers shift =
            QChar::isUpper(character) ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, shift, typed);
        QCoreApplication::sendEvent(symbols(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, shift, typed);
        QCoreApplication::sendEvent(symbols(), &release);
        QCOMPARE(m_editor->main()->selectedCode(), code);
        QCOMPARE(control<QLabel>(m_editor->main(), "Label1")->text(),
                 QStringLiteral("ASCII %1").arg(code));
        // Typing changes the selection without opening the list.
        QVERIFY(!symbols()->view()->isVisible());
    }

    // An ASCII character in the own set is taken with a warning: text in it
    // keeps its own code.
    void aCodeTextCannotReachIsWarnedOf()
    {
        editor::TextPreview *preview = openPreview();
        QWidget *window = openCharacterSetWindow();
        auto *kind = control<QComboBox>(window, "charset");
        auto *codes = control<QTableWidget>(window, "codes");
        kind->setFocus();
        QTest::keyClick(kind, Qt::Key_End); // your own set
        bool shownWhileUp = false;
        // The function runs while the warning is up, and so records whether the table had already
        // taken the character by then. Afterwards that could no longer be told.
        m_editor->dialogs().script(platform::ScriptedDialogs::Answer::Ok, [&](const QString &) {
            shownWhileUp = codes->item(2, 0)->text() == u"A";
        });
        codes->item(2, 0)->setText(QStringLiteral("A"));
        QCOMPARE(m_editor->dialogs().texts(),
                 QStringList {"'A' has its own code 65, so code 130 can never be reached. Code "
                              "130 stands for it all the same."});
        QVERIFY(shownWhileUp);
        QCOMPARE(symbols()->itemData(130 - 32, Qt::ToolTipRole).toString(),
                 QStringLiteral("ASCII 130: 'A'"));
        // The letter is drawn with the glyph of code 65, not with that of 130, just as the warning
        // says.
        type(preview, QStringLiteral("A"));
        QCOMPARE(screenShot(preview), expectedScreen({'A'}, 4));

        // A character beyond ASCII is no warning.
        codes->item(3, 0)->setText(QStringLiteral("\u00e4"));
        QCOMPARE(m_editor->dialogs().texts().size(), 1);
        QCOMPARE(document::CharsetChoice(m_editor->settings()).set().character(130), U'A');
    }

private:
    // Members are destroyed from the last to the first, so even without cleanup the editor goes
    // before the terminal, and both before the folder with the settings.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<PtyPair> m_com1;
    std::unique_ptr<EditorFixture> m_editor;
};

QTEST_MAIN(TestTextPreview)
#include "tst_textpreview.moc"
