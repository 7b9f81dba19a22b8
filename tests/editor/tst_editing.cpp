/*
 * Drives the editor window with synthetic mouse and key events and checks that the grid, the
 * preview and the grabbed pixels agree with the document afterwards. Before a row runs, init()
 * builds a new window on a temporary settings folder with glyph 65 selected. A test then sets up
 * glyphs straight through the document, sends its events, and compares the result by way of
 * shown() and the history's step count. Dialogs are answered from a script that must be filled
 * before the event that opens them, and cleanup() fails the row if an answer is left over or a
 * dialog was not expected.
 */
#include "editor/fontexport.h"
#include "editor/glyphclipboard.h"
#include "editor/main.h"
#include "font/formats/fontfile.h"
#include "font/glyph.h"
#include "fontio/fontfiles.h"
#include "lcdlink/port/portnames.h"
#include "platform/dotsquareset.h"
#include "platform/gridbutton.h"
#include "tests/support/editorfixture.h"

#include "tests/support/control.h"
#include "tests/support/randomfont.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>

using font::Glyph;
using font::GlyphTransform;
using platform::GridButton;
using platform::ScriptedDialogs;

// Lets a transform be stored in a QVariant, which the "transform" column of transformKeys_data()
// needs. The macro has to stay at global scope, outside the namespace below.
Q_DECLARE_METATYPE(GlyphTransform)

namespace {

// Dots on every edge, in the extra cells too, and no symmetry.
Glyph shape()
{
    // Read as eight rows of six dots. The result is dereferenced without a check, so the literal
    // has to stay exactly 48 characters of 0 and 1.
    return *font::parseGlyphLine("110001"
                                 "100000"
                                 "100000"
                                 "111100"
                                 "100000"
                                 "100000"
                                 "100000"
                                 "100011");
}

// Dots are numbered row by row from the top left, six to a row, so dot 20 is row 3, column 2. An
// index must be below 48.
Glyph withDots(const QList<int> &pixels)
{
    // The braces start all dots clear, so only the listed ones end up set.
    Glyph glyph {};
    for (int pixel : pixels)
        glyph[std::size_t(pixel)] = true;
    return glyph;
}

} // namespace

// Qt Test pairs a slot named x_data with the slot x and runs x once per row, with init() and
// cleanup() around each run. Rows therefore share no window, document or history.
class TestEditing : public QObject
{
    Q_OBJECT

private:
    // Replaced by init() and dropped by cleanup(); the helpers below dereference it unchecked, so
    // they work only between the two.
    std::unique_ptr<EditorFixture> m_editor;
    // The settings file's home, instead of the user's.
    std::unique_ptr<QTemporaryDir> m_config;

    document::FontDocument &document() const { return m_editor->document(); }
    // The buttons are found by object name, so dot 20 is the control "PixelButton_20".
    GridButton *pixelButton(int i) const
    {
        return control<GridButton>(m_editor->main(), QStringLiteral("PixelButton_%1").arg(i));
    }
    QComboBox *symbols() const { return control<QComboBox>(m_editor->main(), "SYMBOLS"); }
    QString label() const { return control<QLabel>(m_editor->main(), "Label1")->text(); }
    // Mouse events sent to the QWindow, not to a widget, let Qt work out which widget is under the
    // pointer and which one holds the mouse, as with a real pointer. The handle exists only once
    // the window has been created.
    QWindow *window() const { return m_editor->main()->windowHandle(); }
    // The middle of a cell, in the window.
    QPoint centre(int cell) const
    {
        // The main window is top level, so the same point serves for events sent to window() and
        // for pixels of its grab.
        return pixelButton(cell)->mapTo(m_editor->main(), pixelButton(cell)->rect().center());
    }
    // The selector's first entry is code 32, so code 65 is index 33. A code below 32 would give a
    // negative index and select nothing.
    void select(int code) const { symbols()->setCurrentIndex(code - 32); }
    // The key goes to the focused control itself, so a test can tell whether the control uses it
    // or the window's shortcut does.
    void key(QWidget *focus, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        focus->setFocus();
        QTest::keyClick(focus, key, modifiers);
    }
    // Sends the key to the window and leaves the focus where it is.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const
    {
        QTest::keyClick(m_editor->main(), key, modifiers);
    }

    // The glyph as the grid and the preview show it, and as grabbed from the
    // screen; it is the document's glyph, or the test fails.
    Glyph shown() const
    {
        // grab() renders the widgets as they are now, so there is no need to wait for a paint
        // event first.
        const QImage shot = m_editor->main()->grab().toImage();
        auto *pixels = control<platform::DotSquareSet>(m_editor->main(), "Pixel");
        auto *frame = control<QFrame>(m_editor->main(), "Frame1");
        const Glyph glyph = document().glyph(m_editor->main()->selectedCode());
        // Three things are held against the document: the button's face, the preview's member and
        // the drawn pixels. The first two are checked for hidden cells as well.
        for (int i = 0; i < font::PixelsPerGlyph; ++i) {
            const bool set = glyph[std::size_t(i)];
            // Qt Test's own check macros return without a value and so cannot be used in a
            // function that returns a glyph. qFatal ends the whole test program instead, and names
            // the cell.
            if ((pixelButton(i)->face() == GridButton::Face::Black) != set ||
                pixels->isMemberFilled(i) != set)
                qFatal("cell %d does not show the document", i);
            // With the extra cells hidden, column 5 and row 7 have nothing of their own in the
            // picture, so their pixels are not looked at.
            if (!pixelButton(i)->isVisible())
                continue;
            // One pixel at the middle of the button stands for the whole cell.
            const QColor face = shot.pixelColor(centre(i));
            // The preview's squares are placed relative to the frame, so the point is mapped to
            // the window before it is looked up in the picture.
            const QColor dot =
                shot.pixelColor(frame->mapTo(m_editor->main(), pixels->memberRect(i).center()));
            // The match is exact: pure black or pure white. Anything drawn across the middle of a
            // cell, such as a focus mark, would fail here.
            if (face != QColor(set ? Qt::black : Qt::white) || dot != face)
                qFatal("cell %d is drawn wrong", i);
        }
        return glyph;
    }

private slots:
    void init()
    {
        // The folder and the variable come before the window, so that settings are looked for here
        // from the start. With the order turned round, the window could read the user's own.
        m_config = std::make_unique<QTemporaryDir>();
        QVERIFY(m_config->isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config->path()));
        m_editor = std::make_unique<EditorFixture>();
        // The window has to be active, since several tests check which control has the keyboard
        // focus.
        QVERIFY(m_editor->openMain(EditorFixture::Shown::Active, EditorFixture::SafetyNet::On));
        // Many tests paste into glyph 65 and then expect to see it, so it is selected up front.
        select(65);
    }

    // Runs after a failed row too.
    void cleanup()
    {
        // Lists the dialogs that did not fit the script.
        QVERIFY2(m_editor->dialogs().mismatches().isEmpty(),
                 qPrintable(m_editor->dialogs().mismatches().join(", ")));
        // An answer still pending means that a dialog the test counted on never opened.
        QCOMPARE(m_editor->dialogs().pending(), 0);
        // The window goes first, while the folder with its settings still exists.
        m_editor.reset();
        m_config.reset();
        // The clipboard belongs to the whole process, so a glyph copied by one row could otherwise
        // be pasted by the next.
        QGuiApplication::clipboard()->clear();
    }

    // The dot pressed first decides what the stroke does: if it was clear, the stroke sets dots;
    // if it was set, it clears them. The rows vary that first dot and the way the pointer travels.
    void drag_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QList<int>>(
            "path"); // the cells the pointer is moved to, pressed on the first
        QTest::addColumn<bool>("extraHidden");
        QTest::addColumn<QList<int>>("after");
        // Row 2 is dots 12 to 17, as 2 * 6 = 12.
        QTest::newRow("along row 2 from a clear dot")
            << QList<int> {} << QList<int> {12, 13, 14, 15, 16, 17} << false
            << QList<int> {12, 13, 14, 15, 16, 17};
        // Dot 12 is set, so the stroke clears 12, 13 and 15 and leaves the clear dot 14 clear. Dot
        // 20 is off the path and stays.
        QTest::newRow("from a set dot, clears")
            << QList<int> {12, 13, 15, 20} << QList<int> {12, 13, 14, 15} << false
            << QList<int> {20};
        // Dot 12 is clear, so the stroke sets. Dot 14 was set already and must not be flipped.
        QTest::newRow("over set dots, sets") << QList<int> {14} << QList<int> {12, 13, 14, 15}
                                             << false << QList<int> {12, 13, 14, 15};
        // Crossing 13 and 12 a second time must not toggle them back, as the stroke keeps the
        // value it took at the press.
        QTest::newRow("back over the same cells")
            << QList<int> {} << QList<int> {12, 13, 14, 13, 12} << false << QList<int> {12, 13, 14};
        // A fast pointer reports few positions. A single move from 12 to 17 must still paint 13 to
        // 16 in between.
        QTest::newRow("one quick move crosses cells")
            << QList<int> {} << QList<int> {12, 17} << false << QList<int> {12, 13, 14, 15, 16, 17};
        // Going down one row adds 6 to the dot number.
        QTest::newRow("down column 2") << QList<int> {} << QList<int> {2, 8, 14, 20, 26} << false
                                       << QList<int> {2, 8, 14, 20, 26};
        // From row 0, column 0 to row 4, column 4 in one move; a step down and to the right adds
        // 7.
        QTest::newRow("diagonal") << QList<int> {} << QList<int> {0, 28} << false
                                  << QList<int> {0, 7, 14, 21, 28};
        // Column 5 and row 7 are hidden. The move to 17 paints up to 16, the move from 17 to 47
        // runs down hidden column 5 and paints nothing, and the move to 40, which is row 6, column
        // 4, paints again.
        QTest::newRow("hidden cells are not painted")
            << QList<int> {} << QList<int> {12, 17, 47, 40} << true
            << QList<int> {12, 13, 14, 15, 16, 40};
    }

    // Press, moves and release as the window system sends them: the pressed
    // cell holds the mouse, and the moves arrive there.
    void drag()
    {
        QFETCH(QList<int>, before);
        QFETCH(QList<int>, path);
        QFETCH(bool, extraHidden);
        QFETCH(QList<int>, after);
        // Written to the document directly, so the setup does not depend on the mouse handling
        // under test.
        document().pasteGlyph(65, withDots(before));
        if (extraHidden)
            QTest::mouseClick(control<QPushButton>(m_editor->main(), "Command6"), Qt::LeftButton);
        // Taken after the setup, so that only the stroke is counted below.
        const int steps = document().history().count();

        // The button stays down until the release further on, so the moves between are one stroke.
        QTest::mousePress(window(), Qt::LeftButton, {}, centre(path.first()));
        QVERIFY(pixelButton(path.first())->isDown());
        for (int cell : path.mid(1))
            QTest::mouseMove(window(), centre(cell));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, centre(path.last()));

        QCOMPARE(shown(), withDots(after));
        // However many dots it painted or passed twice, the stroke is one undo step.
        QCOMPARE(document().history().count(), steps + 1);
        QCOMPARE(document().history().undoText(), QStringLiteral("Stroke"));
        QVERIFY(!pixelButton(path.first())->isDown());
        // Focus stays on the cell that was pressed, not the one the pointer ended on.
        QVERIFY(pixelButton(path.first())->hasFocus());
        // Moves without the button paint nothing.
        QTest::mouseMove(window(), centre(path.first()));
        // Cell 0 is on the path of the diagonal row only, and there it is set already; in the
        // other rows a stray dot would show.
        QTest::mouseMove(window(), centre(0));
        QCOMPARE(shown(), withDots(after));
    }

    void clickAndSpace_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("toggles");
        QTest::newRow("click") << "click" << 1;
        QTest::newRow("double click") << "double click" << 2;
        QTest::newRow("Space") << "Space" << 1;
        QTest::newRow("a click that slips inside the cell") << "slip" << 1;
    }

    // A click, or Space on the focused cell, is one toggle of one dot, as
    // it always was: one change, one step.
    void clickAndSpace()
    {
        QFETCH(QString, how);
        QFETCH(int, toggles);
        // Dot 20 is the one toggled. Its neighbour 21 is set too, to show that it is left alone.
        document().pasteGlyph(65, withDots({20, 21}));
        const Glyph before = document().glyph(65);
        // Connected after the paste, so the setup's own change is not counted.
        QSignalSpy changes(&document(), &document::FontDocument::glyphChanged);
        const int steps = document().history().count();

        if (how == u"click") {
            QTest::mouseClick(window(), Qt::LeftButton, {}, centre(20));
        } else if (how == u"double click") {
            // Counts as two toggles, so dot 20 is cleared and set again: the glyph ends as it
            // began, but with two changes and two history steps.
            QTest::mouseDClick(window(), Qt::LeftButton, {}, centre(20));
        } else if (how == u"Space") {
            key(pixelButton(20), Qt::Key_Space);
        } else {
            QTest::mousePress(window(), Qt::LeftButton, {}, centre(20));
            // A move of a few pixels that stays within the cell must not toggle the dot a second
            // time or count as another step.
            QTest::mouseMove(window(), centre(20) + QPoint(4, 3));
            QTest::mouseRelease(window(), Qt::LeftButton, {}, centre(20) + QPoint(4, 3));
        }
        Glyph expected = before;
        // An odd number of toggles leaves dot 20 clear, an even number leaves it set.
        if (toggles % 2 == 1)
            expected[20] = false;
        QCOMPARE(shown(), expected);
        QCOMPARE(changes.count(), toggles);
        QCOMPARE(document().history().count(), steps + toggles);
    }

    // The rows put the focus on different controls, among them ones that use the plain arrow keys
    // themselves, to show that the shortcut wins everywhere.
    void transformKeys_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("extraHidden");
        QTest::addColumn<GlyphTransform>("transform");
        using T = GlyphTransform;
        // A row's value must have exactly its column's type, or Qt Test stops the run. A bare
        // Qt::ControlModifier is a single enum value, not the flags type of the column.
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+Left on the grid")
            << Qt::Key_Left << ctrl << "PixelButton_10" << false << T::ShiftLeft;
        // The selector is the hard case: it handles arrow keys itself, and transformKeys() checks
        // that the code stays at 65.
        QTest::newRow("Ctrl+Right in the selector")
            << Qt::Key_Right << ctrl << "SYMBOLS" << false << T::ShiftRight;
        QTest::newRow("Ctrl+Up on Load") << Qt::Key_Up << ctrl << "Command2" << false << T::ShiftUp;
        QTest::newRow("Ctrl+Down in the selector")
            << Qt::Key_Down << ctrl << "SYMBOLS" << false << T::ShiftDown;
        QTest::newRow("Ctrl+I on the grid")
            << Qt::Key_I << ctrl << "PixelButton_0" << false << T::Invert;
        QTest::newRow("Ctrl+M on Exit")
            << Qt::Key_M << ctrl << "Command5" << false << T::MirrorLeftRight;
        QTest::newRow("Ctrl+Shift+M in the selector")
            << Qt::Key_M << ctrlShift << "SYMBOLS" << false << T::MirrorTopBottom;
        // The empty flags are spelled out because the row needs a value of the column's exact
        // type.
        QTest::newRow("Delete on the grid")
            << Qt::Key_Delete << Qt::KeyboardModifiers() << "PixelButton_3" << false << T::Clear;
        // Dot 5 of shape() lies in hidden column 5. Shifted left it becomes dot 4, which is
        // visible.
        QTest::newRow("Ctrl+Left brings hidden dots in")
            << Qt::Key_Left << ctrl << "PixelButton_0" << true << T::ShiftLeft;
        // Dot 36 in row 6 moves to dot 42 in hidden row 7, where only the button face and the
        // preview member can be checked.
        QTest::newRow("Ctrl+Down pushes dots into hidden row 7")
            << Qt::Key_Down << ctrl << "SYMBOLS" << true << T::ShiftDown;
        QTest::newRow("Ctrl+I inverts the hidden dots too")
            << Qt::Key_I << ctrl << "Command6" << true << T::Invert;
    }

    // Each transform acts on all 48 dots of the shown glyph, whatever has
    // the focus, as one step.
    void transformKeys()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, focus);
        QFETCH(bool, extraHidden);
        QFETCH(GlyphTransform, transform);
        document().pasteGlyph(65, shape());
        // Glyph 66 gets the same dots, so a transform that reached beyond the shown glyph would be
        // noticed.
        document().pasteGlyph(66, shape());
        if (extraHidden)
            QTest::mouseClick(control<QPushButton>(m_editor->main(), "Command6"), Qt::LeftButton);
        const int steps = document().history().count();

        // The fetched value named key hides the helper of that name, hence this->.
        this->key(control<QWidget>(m_editor->main(), focus), key, modifiers);
        QCOMPARE(m_editor->main()->selectedCode(), 65);
        // The expected glyph comes from the font library's own transform. What is tested here is
        // that the right one runs on the right glyph, not how it moves dots.
        QCOMPARE(shown(), font::transformed(shape(), transform));
        QCOMPARE(document().glyph(66), shape());
        QCOMPARE(document().history().count(), steps + 1);
        QCOMPARE(document().history().undoText(), document::FontDocument::transformName(transform));
        // One undo must bring back all of shape(), including dots that a shift or a clear removed.
        this->key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown(), shape());
    }

    void codeKeys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("code");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("shown");
        QTest::newRow("Page Down on the grid") << "PixelButton_7" << 65 << Qt::Key_PageDown << 66;
        QTest::newRow("Page Up on Clear") << "Command4" << 65 << Qt::Key_PageUp << 64;
        QTest::newRow("Page Down in the selector") << "SYMBOLS" << 65 << Qt::Key_PageDown << 66;
        // Codes run from 32 to 191. At either end the key stays put; it neither wraps round nor
        // leaves the selector empty.
        QTest::newRow("Page Up at the first code") << "PixelButton_0" << 32 << Qt::Key_PageUp << 32;
        QTest::newRow("Page Down at the last code") << "Command5" << 191 << Qt::Key_PageDown << 191;
    }

    void codeKeys()
    {
        QFETCH(QString, focus);
        QFETCH(int, code);
        QFETCH(Qt::Key, key);
        QFETCH(int, shown);
        // The dots go into the glyph that should be shown in the end, so landing on another code
        // fails on the dots as well as on the label.
        document().pasteGlyph(shown, shape());
        select(code);
        this->key(control<QWidget>(m_editor->main(), focus), key);
        QCOMPARE(m_editor->main()->selectedCode(), shown);
        QCOMPARE(label(), QStringLiteral("ASCII %1").arg(shown));
        QCOMPARE(this->shown(), shape());
    }

    // The keys the window's controls use are theirs still.
    void plainKeysStayWithTheControls()
    {
        document().pasteGlyph(65, shape());
        // Plain Right moves the focus from cell 3 to cell 4 and leaves the glyph alone, unlike
        // Ctrl+Right.
        key(pixelButton(3), Qt::Key_Right);
        QVERIFY(pixelButton(4)->hasFocus());
        key(pixelButton(4), Qt::Key_Space);
        Glyph expected = shape();
        // Dot 4 is clear in shape(), so Space sets it.
        expected[4] = true;
        QCOMPARE(shown(), expected);
        // Plain Down and Up change the code, not the dots; back at 65 the glyph is the same as
        // before.
        key(symbols(), Qt::Key_Down);
        QCOMPARE(m_editor->main()->selectedCode(), 66);
        key(symbols(), Qt::Key_Up);
        QCOMPARE(m_editor->main()->selectedCode(), 65);
        QCOMPARE(shown(), expected);
    }

    // Undo and redo walk the history across glyphs, showing each glyph they
    // change.
    void undoAndRedoShowTheirGlyph()
    {
        // The first step: dot 0 of glyph 65.
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre(0));
        select(70);
        // The second step: a stroke over dots 6, 7 and 8 of glyph 70.
        QTest::mousePress(window(), Qt::LeftButton, {}, centre(6));
        QTest::mouseMove(window(), centre(8));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, centre(8));
        // Neither changed glyph is on show now, so undo has to switch to the one it changes.
        // Selecting a code adds no step of its own, or the first undo would not reach the stroke.
        select(80);

        key(symbols(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(label(), QStringLiteral("ASCII 70"));
        QCOMPARE(shown(), Glyph {});
        key(pixelButton(30), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(label(), QStringLiteral("ASCII 65"));
        QCOMPARE(shown(), Glyph {});
        key(Qt::Key_Z, Qt::ControlModifier); // nothing left to undo
        QCOMPARE(m_editor->main()->selectedCode(), 65);

        // Away again, so that redo has to switch glyphs too.
        select(100);
        // Ctrl+Shift+Z and Ctrl+Y both redo; the two remaining steps use one each.
        key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(label(), QStringLiteral("ASCII 65"));
        QCOMPARE(shown(), withDots({0}));
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(label(), QStringLiteral("ASCII 70"));
        QCOMPARE(shown(), withDots({6, 7, 8}));
        // Nothing is left to redo, so the selection stays at 70.
        key(Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(m_editor->main()->selectedCode(), 70);
    }

    // Clear still asks and reports, and then can be undone whole, as can a
    // load; the glyph shown stays.
    void clearAndLoadUndo()
    {
        // The test relies on randomFont() giving the same font for the same number, since it calls
        // it again to compare.
        const font::GlyphTable drawn = randomFont(2);
        document().replaceFont(drawn);
        // Answers are used in order: Yes to the question, then Ok to the report. Both must be in
        // place before the click.
        m_editor->dialogs().script(ScriptedDialogs::Answer::Yes);
        m_editor->dialogs().script(ScriptedDialogs::Answer::Ok);
        QTest::mouseClick(control<QPushButton>(m_editor->main(), "Command4"), Qt::LeftButton);
        QCOMPARE(m_editor->dialogs().texts(),
                 (QStringList {QStringLiteral("Are you sure you want to clear all the symbols?"),
                               QStringLiteral("Font Cleared!")}));
        QVERIFY(document().glyphs() == font::GlyphTable());
        // Clearing moves the selection from 65 to 33.
        QCOMPARE(m_editor->main()->selectedCode(), 33);
        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(document().glyphs() == drawn);
        // A step that changes the whole font has no single glyph to show, so undoing it leaves the
        // selection alone.
        QCOMPARE(m_editor->main()->selectedCode(), 33);
        QCOMPARE(shown(), font::glyphOf(drawn, 33));

        QTemporaryDir scratch;
        const QString path = scratch.filePath(QStringLiteral("other.fnt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(font::encodeFontFile(randomFont(8))));
        // Closing flushes the bytes to disk before LoadFile() reads them.
        file.close();
        // Moves away from 33, so that the load's own jump to 33 can be seen.
        select(100);
        m_editor->main()->LoadFile(path);
        QVERIFY(document().glyphs() == randomFont(8));
        QCOMPARE(m_editor->main()->selectedCode(), 33);
        // Undo and redo of the load must both stay on 100, though loading itself went to 33.
        select(100);
        key(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(document().glyphs() == drawn);
        QCOMPARE(shown(), font::glyphOf(drawn, 100));
        key(Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(document().glyphs() == randomFont(8));
        QCOMPARE(shown(), font::glyphOf(randomFont(8), 100));
    }

    // The glyph goes out as its text and a picture, and its text, from here
    // or from a text editor, comes back as the glyph, as one step.
    void clipboardRoundTrip()
    {
        document().pasteGlyph(65, shape());
        key(Qt::Key_C, Qt::ControlModifier);
        // The data belongs to the clipboard and may go away when its contents change, so it is
        // read only before the setText() below.
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        const QString text = QString::fromStdString(font::glyphLine(shape()));
        QCOMPARE(data->text(), text);
        // One character a dot, with no line end.
        QCOMPARE(text.size(), 48);
        const QImage image = qvariant_cast<QImage>(data->imageData());
        // Each dot is a square of 8 pixels: 6 * 8 = 48 wide and 8 * 8 = 64 high.
        QCOMPARE(image.size(), QSize(48, 64));
        for (int i = 0; i < 48; ++i) {
            // Dot 20 is column 20 % 6 = 2 and row 20 / 6 = 3, so its square starts at (16, 24).
            const QRect square(i % 6 * 8, i / 6 * 8, 8, 8);
            const QColor colour = shape()[std::size_t(i)] ? Qt::black : Qt::white;
            // Opposite corners, (16, 24) and (23, 31) for dot 20, show that the square is filled
            // to its edges with no grid line between dots.
            for (QPoint corner : {square.topLeft(), square.bottomRight()})
                QCOMPARE(image.pixelColor(corner), colour);
        }

        // Pasting into another glyph keeps the source at 65 available for comparison.
        select(70);
        const int steps = document().history().count();
        key(symbols(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(shown(), shape());
        QCOMPARE(document().history().count(), steps + 1);
        QCOMPARE(document().glyph(65), shape());
        key(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown(), Glyph {});

        // As a text editor gives the line back: edited, with a line end.
        QString edited = text;
        // The first dot of shape() is set. Changing it shows that the paste reads the clipboard's
        // text and not a glyph remembered from the copy.
        edited[0] = u'0';
        QGuiApplication::clipboard()->setText(edited + QStringLiteral("\n"));
        select(71);
        key(pixelButton(0), Qt::Key_V, Qt::ControlModifier);
        Glyph expected = shape();
        expected[0] = false;
        QCOMPARE(shown(), expected);
    }

    // A paste is taken only if the text is one whole glyph line. Each row breaks that in one way.
    void pasteOfAnythingElse_data()
    {
        QTest::addColumn<QString>("text"); // null: the clipboard holds only a picture
        const QString line = QString::fromStdString(font::glyphLine(shape()));
        QTest::newRow("prose") << QStringLiteral("Hello");
        QTest::newRow("47 dots") << line.left(47);
        // The length is right, 48 characters, but one of them is neither 0 nor 1.
        QTest::newRow("a 2 among the dots") << QStringLiteral("2") + line.mid(1);
        QTest::newRow("two glyph lines") << line + QStringLiteral("\r\n") + line;
        // Empty but not null, so it goes onto the clipboard as text; the null string of the next
        // row selects the picture.
        QTest::newRow("empty text") << QStringLiteral("");
        QTest::newRow("a picture of a glyph") << QString();
    }

    void pasteOfAnythingElse()
    {
        QFETCH(QString, text);
        // Not deleted here, because setMimeData() hands it over to the clipboard.
        auto *data = new QMimeData;
        if (text.isNull())
            data->setImageData(editor::glyphImage(shape()));
        else
            data->setText(text);
        QGuiApplication::clipboard()->setMimeData(data);
        // A dot that a wrongly accepted paste would clear or overwrite.
        document().pasteGlyph(65, withDots({3}));
        const int steps = document().history().count();
        key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(shown(), withDots({3}));
        // A refused paste must not leave an empty step for undo to walk through.
        QCOMPARE(document().history().count(), steps);
    }

    void editMenu_data()
    {
        QTest::addColumn<QString>("on");
        QTest::newRow("big grid") << "PixelButton_20";
        // Dot 40 is row 6, column 4, the last visible cell once column 5 and row 7 are hidden.
        QTest::newRow("hidden cell's neighbour") << "PixelButton_40";
        QTest::newRow("preview") << "Frame1";
    }

    // A right click on the grid or the preview lists every edit with its
    // shortcut; an entry acts on the shown glyph.
    void editMenu()
    {
        QFETCH(QString, on);
        QTest::mouseClick(control<QPushButton>(m_editor->main(), "Command6"), Qt::LeftButton);
        // Gives the history one step to undo and none to redo, which is why the list below begins
        // with "Undo Dot" and has Redo off.
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre(0));
        // The menu is there before it is first opened, and the same object is shown on a right
        // click.
        auto *menu = m_editor->main()->findChild<QMenu *>();
        QVERIFY(menu);
        QVERIFY(!menu->isVisible());
        auto *target = control<QWidget>(m_editor->main(), on);
        // The point is 12 pixels in from the target's top left corner, mapped to the window.
        QTest::mouseClick(window(), Qt::RightButton, {},
                          target->mapTo(m_editor->main(), QPoint(12, 12)));
        // The menu has to be on screen before its entries can be clicked.
        QVERIFY(QTest::qWaitForWindowExposed(menu));

        QStringList entries;
        for (QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // Some platforms leave shortcuts out of context menus unless the action asks for them.
            QVERIFY(action->isShortcutVisibleInContextMenu());
            // PortableText spells the keys the same on all platforms, so the list can be compared
            // as plain strings. An action without a shortcut ends in " | ".
            entries << action->text() + QStringLiteral(" | ") +
                    action->shortcut().toString(QKeySequence::PortableText) +
                    (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
        }
        QCOMPARE(
            entries,
            (QStringList {"Undo Dot | Ctrl+Z", "Redo | Ctrl+Shift+Z (off)", "Copy | Ctrl+C",
                          "Paste | Ctrl+V", "Shift Left | Ctrl+Left", "Shift Right | Ctrl+Right",
                          "Shift Up | Ctrl+Up", "Shift Down | Ctrl+Down", "Invert | Ctrl+I",
                          "Mirror Left-Right | Ctrl+M", "Mirror Top-Bottom | Ctrl+Shift+M",
                          "Clear Glyph | Del", "Import from Font… | Ctrl+Shift+O",
                          "Export As… | Ctrl+Shift+E", "Restore… | Ctrl+Shift+R",
                          "Text Preview | Ctrl+Shift+T", "Character Set… | "}));

        // The list of entries leaves out separators but the menu's actions include them. Invert is
        // entry 8, and with three separators before it, action 11.
        QAction *invert = menu->actions().at(entries.indexOf("Invert | Ctrl+I") + 3);
        QCOMPARE(invert->text(), QStringLiteral("Invert")); // after three separators
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(invert).center());
        QVERIFY(!menu->isVisible());
        // Only dot 0 was set, so the other 47 are set now, those in the hidden cells included.
        QCOMPARE(shown(), font::transformed(withDots({0}), GlyphTransform::Invert));
    }

    // The entry after the edits opens the dialog.
    void exportFromMenu()
    {
        auto *menu = m_editor->main()->findChild<QMenu *>();
        QTest::mouseClick(window(), Qt::RightButton, {}, centre(20));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QList<QAction *> actions = menu->actions();
        // Found by its text, so a new entry elsewhere in the menu does not break the test.
        const auto found = std::find_if(actions.begin(), actions.end(), [](QAction *action) {
            return action->text() == QStringLiteral("Export As…");
        });
        // The second half makes sure that stepping back two entries below stays inside the list.
        QVERIFY(found != actions.end() && found - actions.begin() >= 2);
        QAction *exportAs = *found;
        QVERIFY((*(found - 2))->isSeparator()); // Import from Font… before it
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(exportAs).center());
        // With no answer scripted the dialog counts as cancelled: the request is recorded, but
        // nothing is written.
        QCOMPARE(m_editor->dialogs().saveRequests().size(), 1);
        QCOMPARE(m_editor->dialogs().saveRequests().constFirst().filters,
                 editor::FontExport::nameFilters());
        QVERIFY(m_editor->dialogs().texts().isEmpty());
    }

    // Several rows pair a name with a filter that disagrees, such as "lcd.h" under BDF, so a
    // format picked by extension would write the wrong bytes.
    void exportFilterChoosesFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("scale"); // set in the settings file; 0: not set
        QTest::newRow("bdf as .h") << "bdf"
                                   << "lcd.h"
                                   << "BDF (*.bdf)" << 0;
        QTest::newRow("c as .bdf") << "c"
                                   << "lcd.bdf"
                                   << "C source (*.h *.hpp *.c *.cpp)" << 0;
        QTest::newRow("c as .c") << "c"
                                 << "lcd.c"
                                 << "C source (*.h *.hpp *.c *.cpp)" << 0;
        QTest::newRow("adafruit-gfx as .h") << "adafruit-gfx"
                                            << "lcd.h"
                                            << "Adafruit GFX (*.h)" << 0;
        QTest::newRow("u8g2 as .c") << "u8g2"
                                    << "lcd.c"
                                    << "u8g2 (*.c)" << 0;
        QTest::newRow("pixelkiln as .bdf") << "pixelkiln"
                                           << "lcd.bdf"
                                           << "pixelkiln (*)" << 0;
        QTest::newRow("png, 1 pixel a dot") << "png"
                                            << "sheet.png"
                                            << "PNG picture sheet (*.png)" << 0;
        // Compared with the row before, only the scale in the settings differs.
        QTest::newRow("png at the settings' scale") << "png"
                                                    << "sheet.png"
                                                    << "PNG picture sheet (*.png)" << 5;
        QTest::newRow("embedded-graphics, and its raw image beside it")
            << "embedded-graphics"
            << "lcd.txt"
            << "embedded-graphics MonoFont (*.rs)" << 0;
    }

    // Ctrl+Shift+E asks for the file; the filter chosen says the format,
    // whatever the name's extension.
    void exportFilterChoosesFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(int, scale);
        // The temporary QSettings is destroyed at the end of the statement, which writes the file
        // out before the export. The window is already open, so the scale has to be read when
        // exporting.
        if (scale != 0)
            QSettings(settings::SettingsFile::forUser().path(), QSettings::IniFormat)
                .setValue(QStringLiteral("export/scale"), scale);
        // Sets a dot, so that the exported font is not blank.
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre(3));
        QTemporaryDir scratch;
        const QString path = scratch.filePath(name);
        // Catches a row whose filter text no longer matches one that the dialog offers.
        QVERIFY(editor::FontExport::nameFilters().contains(filter));
        m_editor->dialogs().scriptSaveChoice({path, filter});
        key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);

        QCOMPARE(m_editor->dialogs().saveRequests().size(), 1);
        QVERIFY(m_editor->dialogs().texts().isEmpty());
        const font::FontFormat *written = font::formatNamed(format.toStdString());
        QVERIFY(written);
        // Every file of the format: the raw image of an embedded-graphics
        // font beside its source, named after it.
        const auto files = fontio::encodeFiles(document().glyphs(), *written, path,
                                               {{}, std::max(scale, 1), {}});
        // A format that writes companions gives two files, the others one. The expected bytes were
        // encoded at one pixel a dot when the row sets no scale, as max(0, 1) = 1.
        QCOMPARE(files.size(), written->writeCompanions ? 2 : 1);
        for (const auto &[name, bytes] : files) {
            QFile file(name);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            // Compared with the encoder's own output, so this checks which format and options were
            // used, not whether the format itself is right.
            QCOMPARE(file.readAll(), bytes);
        }
    }

    // Each format by its title and the names its files have: the extensions
    // that choose it, else the one its files usually have.
    void exportNamesTheFormatsFiles()
    {
        key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_editor->dialogs().saveRequests().size(), 1);
        // The order matters too: other tests take the first filter as the one offered at the start
        // and the last as one that differs from it.
        QCOMPARE(
            m_editor->dialogs().saveRequests().constFirst().filters,
            QStringList({"pixelkiln (*)", "BDF (*.bdf)", "PNG picture sheet (*.png)",
                         "Adafruit GFX (*.h)", "u8g2 (*.c)", "LVGL (*.c)", "LVGL binary (*.bin)",
                         "GLCD table (*.h)", "MicroPython module (*.py)",
                         "embedded-graphics MonoFont (*.rs)",
                         "C source (*.h *.hpp *.c *.cpp)"}));
    }

    // A step is a verb and a folder name. $DIR and $WORKING are filled in by the test, since the
    // scratch folder does not exist yet when the rows are made.
    void exportStartsWhereTheFontIs_data()
    {
        QTest::addColumn<QStringList>("steps"); // load, save or export to a folder
        QTest::addColumn<QString>("folder"); // where the next export starts
        QTest::newRow("no font file yet") << QStringList {} << "$WORKING";
        QTest::newRow("after a Load") << QStringList {"load fonts"} << "$DIR/fonts";
        QTest::newRow("after a Save") << QStringList {"save saved"} << "$DIR/saved";
        QTest::newRow("after a Load and a Save")
            << QStringList {"load fonts", "save saved"} << "$DIR/saved";
        QTest::newRow("after a Save and a Load")
            << QStringList {"save saved", "load fonts"} << "$DIR/fonts";
        QTest::newRow("after a Load, not after a file that is no font")
            << QStringList {"load fonts", "load other"} << "$DIR/fonts";
        QTest::newRow("after a Save, not after one that failed")
            << QStringList {"save saved", "save missing"} << "$DIR/saved";
        // What an export keeps for the next one comes first, as the user
        // chose it.
        QTest::newRow("after an export and a Load")
            << QStringList {"export exported", "load fonts"} << "$DIR/exported";
    }

    // Until an export keeps a folder of its own, Export As starts in the
    // folder of the last Load or Save, and where there was none, in the
    // working folder, where Save and Load start.
    void exportStartsWhereTheFontIs()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, folder);
        QTemporaryDir scratch;
        const QDir dir(scratch.path());
        // "missing" is deliberately not made, so that a save into it fails.
        for (const char *made : {"fonts", "saved", "other", "exported"})
            QVERIFY(dir.mkdir(QLatin1String(made)));
        QFile font(dir.filePath(QStringLiteral("fonts/lcd.fnt")));
        QVERIFY(font.open(QIODevice::WriteOnly));
        QVERIFY(font.write(QByteArray::fromStdString(font::encodeFontFile(randomFont(2)))) > 0);
        font.close();
        // Has the same name as the real font file, so only its contents make the load fail.
        QFile notes(dir.filePath(QStringLiteral("other/lcd.fnt")));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a font\n") > 0);
        notes.close();
        QStringList messages;
        for (const QString &step : std::as_const(steps)) {
            // "load fonts" gives the part after the space, so the path is fonts/lcd.fnt in the
            // scratch folder.
            const QString path = dir.filePath(step.section(u' ', 1) + QStringLiteral("/lcd.fnt"));
            if (step.startsWith(QStringLiteral("load"))) {
                m_editor->main()->LoadFile(path);
            } else if (step.startsWith(QStringLiteral("save"))) {
                m_editor->main()->SaveFile(path);
            } else {
                // Here the export is completed, not cancelled, so that it has a folder to keep.
                m_editor->dialogs().scriptSaveChoice(
                    {path, editor::FontExport::nameFilters().constFirst()});
                key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
            }
        }
        // The file that is no font and the save to a missing folder say so.
        QCOMPARE(m_editor->dialogs().texts().size(),
                 steps.contains(QStringLiteral("load other")) +
                     steps.contains(QStringLiteral("save missing")));
        // Drops the requests and messages of the steps, so the count below covers only the last
        // export.
        m_editor->dialogs().clear();
        key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_editor->dialogs().saveRequests().size(), 1);
        // "$DIR/saved" becomes the scratch folder's absolute path followed by /saved. QFETCH made
        // a local copy, so changing it leaves the row alone.
        folder.replace(QStringLiteral("$WORKING"), QDir::currentPath())
            .replace(QStringLiteral("$DIR"), dir.absolutePath());
        QCOMPARE(m_editor->dialogs().saveRequests().constFirst().folder, folder);
    }

    // The next export starts in the folder and under the filter of the last.
    void exportRemembersFolderAndFilter()
    {
        QTemporaryDir scratch;
        QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("fonts")));
        const QString folder = scratch.filePath(QStringLiteral("fonts"));
        // The last filter differs from the one offered by default, so remembering it can be told
        // from starting afresh. The next line holds the list to that.
        const QString filter = editor::FontExport::nameFilters().constLast();
        QVERIFY(filter != editor::FontExport::nameFilters().constFirst());
        m_editor->dialogs().scriptSaveChoice({folder + QStringLiteral("/lcd.out"), filter});
        key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        // No answer is left for this second dialog, so it is cancelled; only what it was opened
        // with matters.
        key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);

        const auto &requests = m_editor->dialogs().saveRequests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].filter, editor::FontExport::nameFilters().constFirst());
        QCOMPARE(requests[1].folder, folder);
        QCOMPARE(requests[1].filter, filter);
        // Makes sure that the settings in use are those in the temporary folder, not the user's.
        QVERIFY(settings::SettingsFile::forUser().path().startsWith(m_config->path()));
        // Reads the value back from the settings file by its key, apart from what the window
        // remembers.
        QSettings settings(settings::SettingsFile::forUser().path(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("export/folder")).toString(), folder);
    }

    // A file that cannot be written is reported with the save's message.
    void exportFailureShown()
    {
        QTemporaryDir scratch;
        // The folder is not created, so the file cannot be opened for writing.
        const QString path = scratch.filePath(QStringLiteral("missing/lcd.bdf"));
        m_editor->dialogs().scriptSaveChoice(
            {path, editor::FontExport::nameFilters().constFirst()});
        key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_editor->dialogs().texts().size(), 1);
        // Only the start is compared, as the reason after the colon depends on the system.
        QVERIFY2(m_editor->dialogs().texts().constFirst().startsWith(
                     QStringLiteral("Could not save %1: ").arg(path)),
                 qPrintable(m_editor->dialogs().texts().constFirst()));
        QVERIFY(!QFile::exists(path));
    }

    // A cancelled dialog writes nothing and says nothing.
    void exportCancelled()
    {
        // Nothing is scripted, which the dialogs treat as a cancel.
        key(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_editor->dialogs().saveRequests().size(), 1);
        QVERIFY(m_editor->dialogs().texts().isEmpty());
    }

    void noMenuElsewhere()
    {
        // A label, a button and the selector: controls outside the grid and the preview.
        for (const char *name : {"Label1", "Command4", "SYMBOLS"}) {
            auto *widget = control<QWidget>(m_editor->main(), name);
            QTest::mouseClick(window(), Qt::RightButton, {},
                              widget->mapTo(m_editor->main(), widget->rect().center()));
            // This is the same menu that the grid opens, so it must still be hidden after the
            // click. The name is the message on failure.
            QVERIFY2(!m_editor->main()->findChild<QMenu *>()->isVisible(), name);
        }
        // A right click on Command4 must not start the clear, which would ask its question first.
        QVERIFY(m_editor->dialogs().texts().isEmpty());
    }
};

// The class is declared in this source file, so its moc output has to be included below, after the
// class.
QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
