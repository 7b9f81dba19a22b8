/*
 * Drives the editor's main window with mouse clicks, key presses and selector changes, then checks
 * that selector, label, grid, preview and document agree. init() builds an EditorFixture for a
 * test and cleanup() drops it, so no font or window state passes from one test to the next.
 * Controls are looked up by object name through the small accessors, while the expected dots are
 * read from the document itself. Answers to dialogs are scripted before the click that raises
 * them, and cleanup() fails a test whose script did not match or was not used up.
 */
#include "editor/main.h"
#include "font/glyphtable.h"
#include "platform/dotsquareset.h"
#include "platform/gridbutton.h"
#include "tests/support/editorfixture.h"

#include "tests/support/control.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using platform::GridButton;
using platform::ScriptedDialogs;

namespace {

// Both texts must equal the dialogs' wording exactly, as the Clear tests compare whole lists of
// texts.
const QString clearQuestion = QStringLiteral("Are you sure you want to clear all the symbols?");
const QString fontCleared = QStringLiteral("Font Cleared!");

} // namespace

// Qt Test calls init() before and cleanup() after a test slot, once per data row; a slot ending in
// _data fills the table for the slot it is named after.
class TestEditorMain : public QObject
{
    Q_OBJECT

private:
    // The accessors below dereference this without a check, so they work only between init() and
    // cleanup().
    std::unique_ptr<EditorFixture> m_editor;

    template<class T> T *control(const QString &name) const
    {
        // The leading :: selects the free function from the support header; without it the name
        // would find this one-argument member instead.
        return ::control<T>(m_editor->main(), name);
    }
    // Cells count from 0 at the top left, six to a row: cell 7 is in the second row and second
    // column, cell 47 in the bottom right corner.
    GridButton *pixelButton(int i) const
    {
        return control<GridButton>(QStringLiteral("PixelButton_%1").arg(i));
    }
    // The preview dots are members of one set, addressed by the same index as the grid cells.
    platform::DotSquareSet *pixels() const
    {
        return control<platform::DotSquareSet>(QStringLiteral("Pixel"));
    }
    QComboBox *symbols() const { return control<QComboBox>(QStringLiteral("SYMBOLS")); }
    QString label() const { return control<QLabel>(QStringLiteral("Label1"))->text(); }
    void click(const char *name) const
    {
        // The click goes to the button's centre and is handled before this returns, so its effects
        // can be checked in the next statement.
        QTest::mouseClick(control<QPushButton>(QLatin1String(name)), Qt::LeftButton);
    }
    void clickCell(int i) const { QTest::mouseClick(pixelButton(i), Qt::LeftButton); }

    // True when all 48 cells on screen agree with the table for the code.
    bool showsGlyph(int code) const
    {
        for (int i = 0; i < font::PixelsPerGlyph; ++i) {
            const bool set = m_editor->document().glyphs().GetDot(code, i) == 1;
            // Preview and grid are compared separately, so one that lags behind the other is
            // caught. Visibility is not looked at, which lets the check be used while the extra
            // cells are hidden.
            if (pixels()->isMemberFilled(i) != set)
                return false;
            if ((pixelButton(i)->face() == GridButton::Face::Black) != set)
                return false;
        }
        return true;
    }
    int setDots(int code) const
    {
        // Adding the dots up counts them, as long as GetDot gives 0 or 1.
        int set = 0;
        for (int i = 0; i < font::PixelsPerGlyph; ++i)
            set += m_editor->document().glyphs().GetDot(code, i);
        return set;
    }
    // A pixel of the window as drawn, at a point given inside a child.
    QColor drawn(const QImage &image, QWidget *child, QPoint at) const
    {
        // The grabbed image has the main window's corner as its origin, so a point inside a child
        // must be mapped to the window first. Widget units are used as image pixels, which holds
        // at a device pixel ratio of 1.
        return image.pixelColor(child->mapTo(m_editor->main(), at));
    }

private slots:
    void init()
    {
        m_editor = std::make_unique<EditorFixture>();
        // When this fails, Qt Test does not go on to the test function, so the tests can rely on
        // an open window.
        QVERIFY(m_editor->openMain());
    }

    void cleanup()
    {
        QVERIFY2(m_editor->dialogs().mismatches().isEmpty(),
                 qPrintable(m_editor->dialogs().mismatches().join(", ")));
        // An answer still pending means that a dialog the test counted on was never raised.
        QCOMPARE(m_editor->dialogs().pending(), 0);
        m_editor.reset();
    }

    void startState()
    {
        QCOMPARE(m_editor->main()->windowTitle(), QStringLiteral("Pixelkiln"));
        // Codes 32 to 191 make 191 - 32 + 1 = 160 entries, so index 1 stands for code 33.
        QCOMPARE(symbols()->count(), 160);
        QCOMPARE(symbols()->currentIndex(), 1);
        QCOMPARE(symbols()->currentText(), QStringLiteral("!"));
        QCOMPARE(label(), QStringLiteral("ASCII 33"));
        QCOMPARE(m_editor->main()->selectedCode(), 33);
        for (int i = 0; i < font::PixelsPerGlyph; ++i) {
            QCOMPARE(pixelButton(i)->face(), GridButton::Face::White);
            QVERIFY(!pixels()->isMemberFilled(i));
            // isVisible() is true only if the parents are shown too, so this also proves that the
            // window is up.
            QVERIFY(pixelButton(i)->isVisible());
            QVERIFY(pixels()->isMemberVisible(i));
        }
        QVERIFY(m_editor->dialogs().texts().isEmpty());
    }

    void commandButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("top");
        // The tops step by 32 and the buttons are 25 high, so 7 pixels lie between neighbours:
        // Load ends before 33 and Save starts at 40. The numbers in the object names do not follow
        // the order on screen.
        QTest::newRow("Load") << "Command2"
                              << "Load" << 8;
        QTest::newRow("Save") << "Command1"
                              << "Save" << 40;
        QTest::newRow("Download") << "Command3"
                                  << "Download" << 72;
        QTest::newRow("Hide Extra") << "Command6"
                                    << "Hide Extra" << 104;
        QTest::newRow("View Font") << "Command7"
                                   << "View Font" << 136;
        QTest::newRow("Clear") << "Command4"
                               << "Clear" << 168;
        QTest::newRow("Exit") << "Command5"
                              << "Exit" << 200;
    }

    void commandButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, top);
        auto *button = control<QPushButton>(name);
        QCOMPARE(button->text(), caption);
        QCOMPARE(button->geometry(), QRect(160, top, 113, 25));
        QVERIFY(button->isVisible());
    }

    void windowFrame()
    {
        // 4212 x 4284 twips, fixed; no close, minimise or maximise box.
        QCOMPARE(m_editor->main()->size(), QSize(281, 286));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(m_editor->main()->minimumSize(), m_editor->main()->maximumSize());
        const Qt::WindowFlags flags = m_editor->main()->windowFlags();
        // CustomizeWindowHint switches off the default title bar hints, so that the boxes left out
        // below really stay away.
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowSystemMenuHint));

        // Grid and preview stand where the layout puts them, neighbours
        // overlapping by a pixel; the last grid row ends 72 twips above the
        // bottom edge.
        QCOMPARE(pixelButton(0)->geometry(), QRect(8, 88, 25, 25));
        // Cell 1 starts at 8 + 25 - 1 = 32, a step of 24. Cell 47 is five steps right and seven
        // down: 8 + 5 * 24 = 128 and 88 + 7 * 24 = 256.
        QCOMPARE(pixelButton(1)->geometry().left(), 32);
        QCOMPARE(pixelButton(47)->geometry(), QRect(128, 256, 25, 25));
        // QRect::bottom() is the last row inside, here 256 + 25 - 1 = 280, so 286 - 280 - 1 = 5
        // rows are left. At 15 twips to a pixel, 72 twips are 4.8, rounded to 5.
        QCOMPARE(m_editor->main()->height() - pixelButton(47)->geometry().bottom() - 1, 5);
        QCOMPARE(control<QFrame>(QStringLiteral("Frame1"))->geometry(), QRect(8, 0, 65, 81));
        QCOMPARE(pixels()->memberRect(0), QRect(8, 8, 9, 9));
        // The preview squares step by 8: 8 + 5 * 8 = 48 and 8 + 7 * 8 = 64.
        QCOMPARE(pixels()->memberRect(47), QRect(48, 64, 9, 9));
        QCOMPARE(symbols()->geometry(), QRect(80, 8, 57, 19));
        QCOMPARE(control<QLabel>(QStringLiteral("Label2"))->geometry().right() + 1,
                 m_editor->main()->width());
    }

    void closeBoxIsIgnored()
    {
        QSignalSpy exits(m_editor->main(), &editor::Main::exitRequested);
        // close() returns false when the window refuses its close event. Leaving goes through the
        // Exit button, which exitClosesEverything() covers.
        QVERIFY(!m_editor->main()->close());
        QVERIFY(m_editor->main()->isVisible());
        QCOMPARE(exits.count(), 0);
    }

    void selectorEntries_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("caption");
        // Position plus 32 gives the code. The rows stand on both sides of the change at 93 and
        // 94: code 125 is still listed as its character, code 126 as a blank and its number.
        QTest::newRow("code 32 is a blank") << 0 << " "
                                            << "ASCII 32";
        QTest::newRow("code 33") << 1 << "!"
                                 << "ASCII 33";
        QTest::newRow("code 65") << 33 << "A"
                                 << "ASCII 65";
        QTest::newRow("code 125, last character") << 93 << "}"
                                                  << "ASCII 125";
        QTest::newRow("code 126, first number") << 94 << " 126"
                                                << "ASCII 126";
        QTest::newRow("code 191, last entry") << 159 << " 191"
                                              << "ASCII 191";
    }

    void selectorEntries()
    {
        QFETCH(int, position);
        QFETCH(QString, entry);
        QFETCH(QString, caption);
        QCOMPARE(symbols()->itemText(position), entry);
        // In the row for position 1 this changes nothing, because the window opens there; the
        // label checked is then the one set on opening.
        symbols()->setCurrentIndex(position);
        QCOMPARE(label(), caption);
        QCOMPARE(m_editor->main()->selectedCode(), position + 32);
    }

    void selectorFollowsKeyboard()
    {
        symbols()->setFocus();
        // Down goes from index 1 to 2, which is code 34; End and Home reach the outer entries, 159
        // and 0.
        QTest::keyClick(symbols(), Qt::Key_Down);
        QCOMPARE(label(), QStringLiteral("ASCII 34"));
        QTest::keyClick(symbols(), Qt::Key_End);
        QCOMPARE(label(), QStringLiteral("ASCII 191"));
        QTest::keyClick(symbols(), Qt::Key_Home);
        QCOMPARE(label(), QStringLiteral("ASCII 32"));
    }

    void toggleAndComeBack()
    {
        clickCell(7);
        QCOMPARE(m_editor->document().glyphs().GetDot(33, 7), 1);
        QCOMPARE(setDots(33), 1);
        QCOMPARE(pixelButton(7)->face(), GridButton::Face::Black);
        // The accessible name counts from one: 7 / 6 = 1 and 7 % 6 = 1 become row 2, column 2.
        QCOMPARE(pixelButton(7)->accessibleName(), QStringLiteral("row 2, column 2, set"));
        QVERIFY(pixels()->isMemberFilled(7));

        symbols()->setCurrentIndex(65 - 32);
        // The dot set for code 33 must not show up in code 65, since dots belong to a code and not
        // to the window.
        QCOMPARE(setDots(65), 0);
        QVERIFY(showsGlyph(65));
        QVERIFY(!pixels()->isMemberFilled(7));
        clickCell(0);
        clickCell(47);

        symbols()->setCurrentIndex(1);
        QVERIFY(showsGlyph(33));
        QCOMPARE(pixelButton(7)->face(), GridButton::Face::Black);
        // Counted while code 33 is shown, so the two dots of code 65 must have been kept in the
        // document.
        QCOMPARE(setDots(65), 2);

        // A second click on the same cell takes the dot away again.
        clickCell(7);
        QCOMPARE(setDots(33), 0);
        QVERIFY(showsGlyph(33));
        QCOMPARE(pixelButton(7)->accessibleName(), QStringLiteral("row 2, column 2, clear"));
    }

    // The window redraws the shown glyph whenever the document changes it,
    // whoever made the change; a change of another glyph leaves it alone.
    void redrawsOnDocumentChanges_data()
    {
        // The test turns these words into calls, and its last branch takes whatever is left. A new
        // row needs a branch of its own, or it runs as a clear.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("redrawn");
        QTest::newRow("dot of the shown glyph") << "toggle 65" << true;
        QTest::newRow("dot of another glyph") << "toggle 66" << false;
        QTest::newRow("new font") << "replace" << true;
        QTest::newRow("cleared font") << "clear" << true;
    }

    void redrawsOnDocumentChanges()
    {
        QFETCH(QString, change);
        QFETCH(bool, redrawn);
        font::GlyphTable start;
        start.SetDot(65, 3, 1);
        start.SetDot(66, 4, 1);
        m_editor->document().replaceFont(start);
        symbols()->setCurrentIndex(65 - 32);
        QVERIFY(pixels()->isMemberFilled(3));

        // The replacement has dot 40 and lacks dot 3, so the old and new fonts can be told apart
        // by one dot each.
        font::GlyphTable other;
        other.SetDot(65, 40, 1);
        if (change == u"toggle 65")
            m_editor->document().toggleDot(65, 20);
        else if (change == u"toggle 66")
            m_editor->document().toggleDot(66, 20);
        else if (change == u"replace")
            m_editor->document().replaceFont(other);
        else
            m_editor->document().clearFont();
        // Changes made on the document leave the selection alone; going back to code 33 is part of
        // the editor's own Clear, as clearAnsweredYes() shows.
        QCOMPARE(symbols()->currentIndex(), 65 - 32);
        QCOMPARE(label(), QStringLiteral("ASCII 65"));
        QVERIFY(showsGlyph(65));
        QCOMPARE(pixelButton(20)->face() == GridButton::Face::Black, change == u"toggle 65");
        QCOMPARE(pixels()->isMemberFilled(40), change == u"replace");
        // Dot 3 goes only when the whole font goes. Toggling dot 20 of code 65 redraws the glyph
        // but keeps dot 3, hence the second condition.
        QCOMPARE(pixels()->isMemberFilled(3), !redrawn || change == u"toggle 65");
        // Code 66 starts with one dot. Toggling its dot 20 makes two, toggling code 65 leaves one,
        // and a new or cleared font leaves none.
        QCOMPARE(setDots(66), change == u"toggle 66" ? 2 : change == u"toggle 65" ? 1 : 0);
    }

    // The label and the dots both come from the code given.
    void loadLetterShowsTheCodeItIsGiven()
    {
        font::GlyphTable glyphs;
        glyphs.SetDot(65, 0, 1);
        m_editor->document().replaceFont(glyphs);
        // The selector still stands on code 33, so the 65 seen below can come only from the
        // argument.
        QCOMPARE(symbols()->currentIndex(), 1);
        m_editor->main()->LoadLetter(65);
        QCOMPARE(label(), QStringLiteral("ASCII 65"));
        QVERIFY(showsGlyph(65));
        QVERIFY(pixels()->isMemberFilled(0));
    }

    void hideAndShowExtraCells()
    {
        clickCell(0);
        clickCell(5); // column 5
        clickCell(47); // row 7, column 5
        // A copy is needed: a reference to the document's table would equal itself whatever the
        // button did.
        const font::GlyphTable before = m_editor->document().glyphs();

        click("Command6");
        QCOMPARE(control<QPushButton>(QStringLiteral("Command6"))->text(),
                 QStringLiteral("Show Extra"));
        int hidden = 0;
        for (int i = 0; i < font::PixelsPerGlyph; ++i) {
            // The last column has 8 cells and the last row 6; cell 47 is in both, which makes 8 +
            // 6 - 1 = 13.
            const bool extra = i % 6 == 5 || i / 6 == 7;
            hidden += extra ? 1 : 0;
            QCOMPARE(pixelButton(i)->isVisible(), !extra);
            QCOMPARE(pixels()->isMemberVisible(i), !extra);
        }
        QCOMPARE(hidden, 13);
        QVERIFY(m_editor->document().glyphs() == before);

        // Hidden cells still follow the glyph shown.
        symbols()->setCurrentIndex(0);
        QVERIFY(showsGlyph(32));
        symbols()->setCurrentIndex(1);
        QVERIFY(showsGlyph(33));

        click("Command6");
        QCOMPARE(control<QPushButton>(QStringLiteral("Command6"))->text(),
                 QStringLiteral("Hide Extra"));
        for (int i = 0; i < font::PixelsPerGlyph; ++i) {
            QVERIFY(pixelButton(i)->isVisible());
            QVERIFY(pixels()->isMemberVisible(i));
        }
        QVERIFY(m_editor->document().glyphs() == before);
        // Cells 47 and 5 were set before they were hidden and must come back set.
        QCOMPARE(pixelButton(47)->face(), GridButton::Face::Black);
        QVERIFY(pixels()->isMemberFilled(5));
    }

    void clearAnsweredNo()
    {
        // Moving away from code 33 matters, since a Clear that went ahead would return there and
        // be noticed.
        symbols()->setCurrentIndex(65 - 32);
        clickCell(3);
        const font::GlyphTable before = m_editor->document().glyphs();
        // The answer has to be queued first, as the question is asked before click() returns.
        m_editor->dialogs().script(ScriptedDialogs::Answer::No);

        click("Command4");
        // A single text shows that no message follows a No.
        QCOMPARE(m_editor->dialogs().texts(), QStringList {clearQuestion});
        QVERIFY(m_editor->document().glyphs() == before);
        QCOMPARE(label(), QStringLiteral("ASCII 65"));
        QVERIFY(showsGlyph(65));
    }

    void clearAnsweredYes()
    {
        symbols()->setCurrentIndex(65 - 32);
        clickCell(3);
        clickCell(47);
        click("Command6"); // hidden cells stay hidden through a Clear
        // A failed check inside a lambda leaves only the lambda. This flag is set in its last
        // line, so it shows that the checks before it passed.
        bool checked = false;
        m_editor->dialogs().script(ScriptedDialogs::Answer::Yes, [&](const QString &) {
            QCOMPARE(m_editor->document().glyphs().GetDot(65, 3), 1); // not cleared yet
            QCOMPARE(setDots(65), 2);
        });
        m_editor->dialogs().script(ScriptedDialogs::Answer::Ok, [&](const QString &) {
            // "Font Cleared!" is up while the old glyph is still there.
            QCOMPARE(m_editor->document().glyphs().GetDot(65, 3), 1);
            QCOMPARE(label(), QStringLiteral("ASCII 65"));
            QVERIFY(showsGlyph(65));
            // Grabbing the window while the message is up checks the drawn cell, not just its
            // state; 12, 12 is the middle of a 25 by 25 cell.
            const QImage shot = m_editor->main()->grab().toImage();
            QCOMPARE(drawn(shot, pixelButton(3), {12, 12}), QColor(Qt::black));
            checked = true;
        });

        click("Command4");
        QVERIFY(checked);
        QCOMPARE(m_editor->dialogs().texts(), (QStringList {clearQuestion, fontCleared}));
        // A default-constructed table stands for the empty font.
        QVERIFY(m_editor->document().glyphs() == font::GlyphTable());
        QCOMPARE(symbols()->currentIndex(), 1);
        QCOMPARE(label(), QStringLiteral("ASCII 33"));
        QVERIFY(showsGlyph(33));
        QVERIFY(!pixelButton(47)->isVisible());
        QCOMPARE(control<QPushButton>(QStringLiteral("Command6"))->text(),
                 QStringLiteral("Show Extra"));
    }

    void buttonsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Save") << "Command1"
                              << "Save"
                              << "Save Font";
        QTest::newRow("Load") << "Command2"
                              << "LoadFrm"
                              << "Load Font File";
        QTest::newRow("Download") << "Command3"
                                  << "DL"
                                  << "Download Font to LCD";
        QTest::newRow("View Font") << "Command7"
                                   << "ViewFont"
                                   << "View Font";
    }

    // Each is modeless: the editor stays usable beside it.
    void buttonsOpenTheirWindows()
    {
        QFETCH(QString, button);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        clickCell(0);
        click(qPrintable(button));
        // The windows are found as children of the main window, while isWindow() makes sure they
        // are top-level and not embedded in it.
        auto *opened = m_editor->main()->findChild<QWidget *>(window);
        QVERIFY(opened && opened->isVisible() && opened->isWindow());
        QCOMPARE(opened->windowTitle(), caption);
        // This second click is made with the other window open and must still reach the grid,
        // giving two dots.
        clickCell(1);
        QCOMPARE(setDots(33), 2);
        QVERIFY(m_editor->dialogs().texts().isEmpty());
    }

    void exitClosesEverything()
    {
        // A further window of the editor, owned by the main window and therefore deleted with it.
        auto *other = new QWidget(m_editor->main(), Qt::Window);
        other->show();
        QSignalSpy exits(m_editor->main(), &editor::Main::exitRequested);
        clickCell(0); // unsaved changes are not asked about

        click("Command5");
        QCOMPARE(exits.count(), 1);
        QVERIFY(!m_editor->main()->isVisible());
        QVERIFY(!other->isVisible());
        QVERIFY(m_editor->dialogs().texts().isEmpty());
    }

    void drawnCells()
    {
        clickCell(0);
        clickCell(5);
        const QColor background = m_editor->main()->palette().color(QPalette::Window);
        // Hidden cells are recognised by this colour, so it must differ from both cell colours.
        QVERIFY(background != QColor(Qt::white) && background != QColor(Qt::black));
        auto *frame = control<QFrame>(QStringLiteral("Frame1"));

        QImage shot = m_editor->main()->grab().toImage();
        QCOMPARE(drawn(shot, pixelButton(0), {12, 12}), QColor(Qt::black));
        QCOMPARE(drawn(shot, pixelButton(1), {12, 12}), QColor(Qt::white));
        QCOMPARE(drawn(shot, pixelButton(5), {12, 12}), QColor(Qt::black));
        const QPoint dot0 = pixels()->memberRect(0).center();
        const QPoint dot1 = pixels()->memberRect(1).center();
        const QPoint dot5 = pixels()->memberRect(5).center();
        QCOMPARE(drawn(shot, frame, dot0), QColor(Qt::black));
        QCOMPARE(drawn(shot, frame, dot1), QColor(Qt::white));
        // The top left corner of a clear square lies on its grey outline, while its centre is
        // white.
        QCOMPARE(drawn(shot, frame, pixels()->memberRect(1).topLeft()), QColor(192, 192, 192));
        QCOMPARE(drawn(shot, frame, dot5), QColor(Qt::black));

        click("Command6");
        // The image is a snapshot, so it has to be taken again after the cells are hidden.
        shot = m_editor->main()->grab().toImage();
        QCOMPARE(drawn(shot, pixelButton(0), {12, 12}), QColor(Qt::black));
        QCOMPARE(drawn(shot, pixelButton(5), {12, 12}), background);
        QCOMPARE(drawn(shot, pixelButton(47), {12, 12}), background);
        QCOMPARE(drawn(shot, frame, dot5), QColor(Qt::white));
        // The outline of a hidden square goes with it, but for the edge it
        // shares with its visible neighbour.
        const QRect square5 = pixels()->memberRect(5);
        // Square 5 covers x from 48 to 56 and shares column 48 with square 4. The right edge at 56
        // is its own, so that is where the outline must be gone.
        QCOMPARE(drawn(shot, frame, {square5.right(), square5.center().y()}), QColor(Qt::white));
    }
};

// Widgets need the QApplication this macro creates. The moc file is included because the class
// with Q_OBJECT is declared in a source file.
QTEST_MAIN(TestEditorMain)
#include "tst_editormain.moc"
