/*
 * Drives the pattern editor's window with simulated mouse and keyboard input and checks that the
 * 40 check boxes, the small preview squares and the text line built from them agree. Each test,
 * and each row of a data table, gets a new window from init(), so what carries over is the
 * application object and its clipboard. Helpers find controls by object name, click, type and read
 * states back; the tests cover layout, tab order, the line, its context menu and how the program
 * ends.
 */
#include "patterneditor/window/main.h"
#include "platform/dotsquareset.h"

#include "tests/support/control.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// A line is the name, " data " and eight hex values, one for each row of boxes from the top. Box i
// lies in row i / 5 and column i % 5, and its dot adds 16 >> (i % 5) to that row's value, so a
// full row gives 16 + 8 + 4 + 2 + 1 = 31, written $1F.
const QString startLine = QStringLiteral("Char0 data $0,$0,$0,$0,$0,$0,$0,$0");

// The worked example: a heart-like shape in rows 1 to 5.
const QList<int> exampleCells {6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 27};
// Boxes 6 and 8 are columns 1 and 3 of row 1: 8 + 2 = 10, $A. Boxes 10 to 19 fill rows 2 and 3
// ($1F each), 21 to 23 give 8 + 4 + 2 = 14, $E, and 27 gives 4. Hex digits are capitals without a
// leading zero.
const QString exampleLine = QStringLiteral("Char0 data $0,$A,$1F,$1F,$E,$4,$0,$0");

} // namespace

class TestPatternEditorMain : public QObject
{
    Q_OBJECT

private:
    // Made by init() and destroyed by cleanup(). The helpers below use it unchecked, so they work
    // only while a window exists; programEndsWithStatusZero() drops it early and calls none of
    // them.
    std::unique_ptr<patterneditor::Main> m_main;

    // The leading :: in the body is needed: this member hides the free function of the same name,
    // and an unqualified call would find the member again.
    template<class T> T *control(const QString &name) const
    {
        return ::control<T>(m_main.get(), name);
    }
    QCheckBox *px(int i) const { return control<QCheckBox>(QStringLiteral("Px_%1").arg(i)); }
    platform::DotSquareSet *pixel() const
    {
        return control<platform::DotSquareSet>(QStringLiteral("Pixel"));
    }
    QLineEdit *charName() const { return control<QLineEdit>(QStringLiteral("CharName")); }
    QLineEdit *code() const { return control<QLineEdit>(QStringLiteral("Code")); }
    // With no position given, QTest clicks the centre of the box. The click passes through Qt's
    // event handling, so it fires the same signals as a user's click.
    void clickBox(int i) const { QTest::mouseClick(px(i), Qt::LeftButton); }
    // Types over the whole text of a box, as a user would.
    static void typeInto(QLineEdit *box, const QString &text)
    {
        box->setFocus();
        box->selectAll();
        // Typing over a selection would replace it anyway, but an empty text types no key at all;
        // the Backspace is what empties the box for the "empty name" row.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    // Gives an empty string when no widget has the focus, so a comparison with a control's name
    // fails instead of dereferencing null.
    QString focusName() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->objectName() : QString();
    }
    // The squares mirror the boxes; true when each is filled exactly when
    // its box is checked.
    bool squaresMirrorBoxes() const
    {
        for (int i = 0; i < 40; ++i) {
            // A greyed box counts as not checked here, so this holds for it only if its square is
            // hollow. greyedBoxLeavesItsSquare() therefore calls it only once the box is plainly
            // unchecked again.
            if (pixel()->isMemberFilled(i) != (px(i)->checkState() == Qt::Checked))
                return false;
        }
        return true;
    }

    // The squares on screen: where a box is checked its square is black,
    // elsewhere white inside a grey outline. Empty when they all agree.
    QString drawnSquaresDisagree() const
    {
        auto *frame = control<QFrame>(QStringLiteral("Frame2"));
        const QImage shot = m_main->grab().toImage();
        QStringList wrong;
        for (int i = 0; i < 40; ++i) {
            // memberRect() is in the coordinates of Frame2, the squares' parent, while the picture
            // shows the whole window, so each point is mapped from the frame to the window first.
            // The mapped points index the picture's pixels directly, which fits a device pixel
            // ratio of 1.
            const QRect square = pixel()->memberRect(i);
            const bool lit = px(i)->checkState() == Qt::Checked;
            const QPoint centre = frame->mapTo(m_main.get(), square.center());
            const QPoint corner = frame->mapTo(m_main.get(), square.topLeft());
            if (shot.pixelColor(centre) != (lit ? QColor(Qt::black) : QColor(Qt::white)) ||
                (!lit && shot.pixelColor(corner) != QColor(192, 192, 192)))
                wrong << QString::number(i);
        }
        return wrong.join(QLatin1Char(' '));
    }
    // The result is in ascending order and leaves out greyed boxes, so the lists it is compared
    // with have to be ascending too.
    QList<int> checkedBoxes() const
    {
        QList<int> checked;
        for (int i = 0; i < 40; ++i) {
            if (px(i)->checkState() == Qt::Checked)
                checked << i;
        }
        return checked;
    }
    // Opens Code's context menu as a right click in it does.
    QMenu *openCodeMenu() const
    {
        const QPoint at = code()->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, code()->mapToGlobal(at));
        // sendEvent() returns only after the handler has run, and the menu is looked up straight
        // afterwards. The handler must therefore open it without blocking; a menu run with exec()
        // would hold this call until it was closed.
        QCoreApplication::sendEvent(code(), &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // QVERIFY cannot be used here because it expands to a bare return, which a function
        // returning a pointer does not allow. qFatal() ends the whole test run instead.
        if (!menu || !menu->isVisible())
            qFatal("Code shows no context menu");
        return menu;
    }
    // Opens the menu and clicks its entry, which closes it.
    void chooseFromCodeMenu(const QString &entry) const
    {
        QMenu *menu = openCodeMenu();
        for (QAction *action : menu->actions()) {
            // The text must match exactly, including any mnemonic mark or shortcut text the action
            // carries.
            if (action->text() == entry) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                // A failure here or in the QFAIL below is recorded but leaves only this helper;
                // the calling test runs on to its own checks.
                QVERIFY(!menu->isVisible());
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("no entry ") + entry));
    }

private slots:
    void init()
    {
        m_main = std::make_unique<patterneditor::Main>();
        m_main->show();
        // Keyboard focus needs an active window. Without this wait QApplication::focusWidget()
        // could still be null when a test sends its first key.
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    }

    // Runs after every test and data row, also after a failed one. Where the test has dropped the
    // window itself, this reset does nothing.
    void cleanup() { m_main.reset(); }

    void startState()
    {
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Dotwren"));
        for (int i = 0; i < 40; ++i) {
            QCOMPARE(px(i)->checkState(), Qt::Unchecked);
            QVERIFY(px(i)->text().isEmpty());
            QVERIFY(px(i)->isVisible());
            QVERIFY(!pixel()->isMemberFilled(i));
            QVERIFY(pixel()->isMemberVisible(i));
        }
        QCOMPARE(pixel()->count(), 40);
        QCOMPARE(charName()->text(), QStringLiteral("Char0"));
        QCOMPARE(code()->text(), startLine);
        // tabOrder() and spaceBarClicksFocusedBox() build on this: they send their first key to
        // whatever has the focus at the start and expect it to be Px_0.
        QCOMPARE(focusName(), QStringLiteral("Px_0"));
    }

    // A twip is 1/1440 inch, which makes 15 to a pixel at 96 dpi: 4428 / 15 = 295.2, taken as 295,
    // and 3000 / 15 = 200. Equal minimum and maximum sizes are what keep the window from being
    // resized.
    void windowFrame()
    {
        // 4428 x 3000 twips, fixed, with a close box only.
        QCOMPARE(m_main->size(), QSize(295, 200));
        QCOMPARE(m_main->minimumSize(), m_main->maximumSize());
        const Qt::WindowFlags flags = m_main->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    // Boxes start at x = 8 + 16 * column and y = 8 + 16 * row for rows 0 to 6, so Px_34 (row 6,
    // column 4) is at 72, 104. Row 7 would fall on 120 by that rule but stands at 128. A null
    // QString() in the text column means that the text is not checked.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Frame1") << "Frame1" << QString() << QRect(0, 0, 89, 161);
        QTest::newRow("Frame2 overlaps Frame1") << "Frame2" << QString() << QRect(88, 0, 57, 89);
        QTest::newRow("Label1 under the cursor line") << "Label1"
                                                      << "(Cursor Line)" << QRect(8, 144, 65, 17);
        QTest::newRow("Command1") << "Command1"
                                  << "Done" << QRect(152, 8, 81, 25);
        QTest::newRow("Label2") << "Label2"
                                << "Name:" << QRect(96, 96, 49, 17);
        QTest::newRow("CharName") << "CharName"
                                  << "Char0" << QRect(96, 112, 49, 19);
        QTest::newRow("Code along the bottom") << "Code" << startLine << QRect(0, 176, 289, 19);
        QTest::newRow("Label3") << "Label3" << QString() << QRect(160, 48, 121, 113);
        // Boxes overlap their neighbours by a pixel; the cursor line stands
        // lower than the step from row to row.
        QTest::newRow("Px_0") << "Px_0" << QString() << QRect(8, 8, 17, 17);
        QTest::newRow("Px_1") << "Px_1" << QString() << QRect(24, 8, 17, 17);
        QTest::newRow("Px_4") << "Px_4" << QString() << QRect(72, 8, 17, 17);
        QTest::newRow("Px_5") << "Px_5" << QString() << QRect(8, 24, 17, 17);
        QTest::newRow("Px_34, row 6") << "Px_34" << QString() << QRect(72, 104, 17, 17);
        QTest::newRow("Px_35, cursor line") << "Px_35" << QString() << QRect(8, 128, 17, 17);
        QTest::newRow("Px_39") << "Px_39" << QString() << QRect(72, 128, 17, 17);
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        auto *widget = control<QWidget>(name);
        QCOMPARE(widget->geometry(), geometry);
        QVERIFY(widget->isVisible());
        // isNull(), not isEmpty(): an empty but non-null text would still be compared. The frames
        // have no text to compare, and the text of Label3 is left to description().
        if (!text.isNull())
            QCOMPARE(widget->property("text").toString(), text);
    }

    // Squares step by 8 pixels but are 9 wide, so neighbours share an edge. Square 34 lies at 8 +
    // 8 * 4 = 40 and 8 + 8 * 6 = 56; the last row is at 72 where the step alone would give 64, the
    // same 8 pixel drop as the boxes have.
    void previewSquares()
    {
        QCOMPARE(pixel()->parentWidget(), control<QWidget>(QStringLiteral("Frame2")));
        QCOMPARE(pixel()->memberRect(0), QRect(8, 8, 9, 9));
        QCOMPARE(pixel()->memberRect(1), QRect(16, 8, 9, 9));
        QCOMPARE(pixel()->memberRect(34), QRect(40, 56, 9, 9));
        QCOMPARE(pixel()->memberRect(35), QRect(8, 72, 9, 9));
        QCOMPARE(pixel()->memberRect(39), QRect(40, 72, 9, 9));
    }

    void captionsFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Label1") << "Label1";
        QTest::newRow("Label2") << "Label2";
        QTest::newRow("Command1") << "Command1";
    }

    void captionsFit()
    {
        QFETCH(QString, name);
        auto *widget = control<QWidget>(name);
        const QString caption = widget->property("text").toString();
        const int needed = widget->fontMetrics().horizontalAdvance(caption);
        // Measures with the widget's own font, so the result depends on the fonts the machine
        // offers; the message gives the width that was needed.
        QVERIFY2(needed <= widget->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 pixels").arg(needed)));
    }

    void description()
    {
        auto *label = control<QLabel>(QStringLiteral("Label3"));
        const QString text = label->text();
        QVERIFY(text.contains(QStringLiteral("Dotwren developers")));
        QVERIFY(text.contains(QStringLiteral("HD44780")));
        // All of it fits the label's area.
        const QRect needed = label->fontMetrics().boundingRect(
            label->contentsRect(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        // boundingRect() wraps at the label's width and lets the rectangle grow downwards past the
        // label when the text is too long, so contains() catches text that would be cut off at the
        // bottom.
        QVERIFY2(label->contentsRect().contains(needed),
                 qPrintable(QStringLiteral("%1x%2").arg(needed.width()).arg(needed.height())));
    }

    void backgrounds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("white");
        QTest::newRow("Frame1") << "Frame1" << true;
        QTest::newRow("Frame2") << "Frame2" << true;
        QTest::newRow("Px_0") << "Px_0" << true;
        QTest::newRow("Px_39") << "Px_39" << true;
        QTest::newRow("Label1") << "Label1" << true;
        QTest::newRow("Label2") << "Label2" << false;
        QTest::newRow("Label3") << "Label3" << false;
    }

    // A control that is not white must not fill its background at all, so that the window shows
    // through it. That is why the second colour check reads the window's palette and not the
    // widget's.
    void backgrounds()
    {
        QFETCH(QString, name);
        QFETCH(bool, white);
        auto *widget = control<QWidget>(name);
        QCOMPARE(widget->autoFillBackground(), white);
        if (white)
            QCOMPARE(widget->palette().color(QPalette::Window), QColor(Qt::white));
        else
            QVERIFY(m_main->palette().color(QPalette::Window) != QColor(Qt::white));
    }

    // Walks one full round: 34 boxes, Code, the 5 cursor line boxes, CharName, Command1 and back
    // to Px_0, 43 steps in all. The list starts at Px_1 because Px_0 has the focus before the
    // first Tab.
    void tabOrder()
    {
        QStringList expected;
        for (int i = 1; i <= 34; ++i)
            expected << QStringLiteral("Px_%1").arg(i);
        expected << QStringLiteral("Code");
        for (int i = 35; i <= 39; ++i)
            expected << QStringLiteral("Px_%1").arg(i);
        expected << QStringLiteral("CharName") << QStringLiteral("Command1")
                 << QStringLiteral("Px_0");

        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // The focus widget is asked for anew at each step, so every key goes to the control
            // the previous Tab reached.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusName();
        }
        QCOMPARE(visited, expected);
        // The round ended on Px_0, so one step back has to wrap around to the last stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("Command1"));
        // Tabbing changes nothing.
        QCOMPARE(code()->text(), startLine);
        QVERIFY(squaresMirrorBoxes());
    }

    void clicksOnOneBox_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("line");
        // Box 0 is column 0 of row 0, worth 16 = $10. Box 37 is row 7, column 2, and box 22 is row
        // 4, column 2, both worth 4, so the $4 appears in the eighth and the fifth value.
        QTest::newRow("top left, once")
            << 0 << 1 << true << QStringLiteral("Char0 data $10,$0,$0,$0,$0,$0,$0,$0");
        QTest::newRow("top left, twice") << 0 << 2 << false << startLine;
        QTest::newRow("middle of the cursor line")
            << 37 << 1 << true << QStringLiteral("Char0 data $0,$0,$0,$0,$0,$0,$0,$4");
        // Every click turns the box over, however many came before.
        const QString lit = QStringLiteral("Char0 data $0,$0,$0,$0,$4,$0,$0,$0");
        for (int clicks = 1; clicks <= 10; ++clicks) {
            const bool odd = clicks % 2 == 1;
            QTest::addRow("box 22, %d click%s", clicks, clicks == 1 ? "" : "s")
                << 22 << clicks << odd << (odd ? lit : startLine);
        }
    }

    void clicksOnOneBox()
    {
        QFETCH(int, box);
        QFETCH(int, clicks);
        QFETCH(bool, filled);
        QFETCH(QString, line);
        for (int click = 0; click < clicks; ++click)
            clickBox(box);
        QCOMPARE(px(box)->checkState(), filled ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(pixel()->isMemberFilled(box), filled);
        QVERIFY(squaresMirrorBoxes());
        QCOMPARE(code()->text(), line);
    }

    void spaceBarClicksFocusedBox()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(px(0)->checkState(), Qt::Checked);
        QVERIFY(pixel()->isMemberFilled(0));
        QCOMPARE(code()->text(), QStringLiteral("Char0 data $10,$0,$0,$0,$0,$0,$0,$0"));
    }

    void workedExampleByClicks()
    {
        for (int cell : exampleCells)
            clickBox(cell);
        QCOMPARE(code()->text(), exampleLine);
        QVERIFY(squaresMirrorBoxes());
        // The second round turns every box over, so each row becomes 31 minus its old value: $A
        // becomes 31 - 10 = 21 = $15, $E becomes $11, $4 becomes $1B, and the empty rows become
        // $1F.
        for (int i = 0; i < 40; ++i)
            clickBox(i);
        QCOMPARE(code()->text(), QStringLiteral("Char0 data $1F,$15,$0,$0,$11,$1B,$1F,$1F"));
        QVERIFY(squaresMirrorBoxes());
    }

    // In "clearing a dot", boxes 12 and 13 first give row 2 the value 4 + 2 = $6; the click on 12
    // takes the 4 away again and leaves $2. The names show that the text is put in front of " data
    // " unchanged, blanks and quotes included.
    void nameTakesEffectAtNextClick_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("line");
        QTest::newRow("setting a dot")
            << QList<int> {} << "Smiley" << 12 << "Smiley data $0,$0,$4,$0,$0,$0,$0,$0";
        QTest::newRow("clearing a dot")
            << QList<int> {12, 13} << "Smiley" << 12 << "Smiley data $0,$0,$2,$0,$0,$0,$0,$0";
        QTest::newRow("another box than before")
            << QList<int> {0} << "Arrow" << 39 << "Arrow data $10,$0,$0,$0,$0,$0,$0,$1";
        QTest::newRow("empty name") << QList<int> {} << "" << 0 << " data $10,$0,$0,$0,$0,$0,$0,$0";
        QTest::newRow("blanks kept")
            << QList<int> {} << "  big  A " << 4 << "  big  A  data $1,$0,$0,$0,$0,$0,$0,$0";
        QTest::newRow("any character") << QList<int> {} << "x$1,\"data\";" << 4
                                       << "x$1,\"data\"; data $1,$0,$0,$0,$0,$0,$0,$0";
    }

    void nameTakesEffectAtNextClick()
    {
        QFETCH(QList<int>, before);
        QFETCH(QString, name);
        QFETCH(int, box);
        QFETCH(QString, line);
        for (int cell : before)
            clickBox(cell);
        // Typing a name must not touch the line. The old line, still starting with Char0, is
        // compared after the typing, and only the click further down may bring the new name in.
        const QString old = code()->text();

        typeInto(charName(), name);
        QCOMPARE(charName()->text(), name);
        QCOMPARE(code()->text(), old);
        QVERIFY(squaresMirrorBoxes());

        clickBox(box);
        QCOMPARE(code()->text(), line);
        QCOMPARE(charName()->text(), name);
    }

    void longNameReachesCodeWhole()
    {
        // QLineEdit cuts its text at 32767 characters unless maxLength is raised. 40000 is above
        // that, so the test passes only if both the name box and the code box have a higher limit;
        // the code box must hold 29 characters more than the name.
        const QString name(40000, QLatin1Char('n'));
        charName()->setText(name);
        QCOMPARE(charName()->text(), name);
        clickBox(39);
        QCOMPARE(code()->text(), name + QStringLiteral(" data $0,$0,$0,$0,$0,$0,$0,$1"));
    }

    void handEditOfCodeLastsUntilNextClick()
    {
        clickBox(3);
        QVERIFY(!code()->isReadOnly());
        // The typed text replaces the line without being read back into the boxes. The next click
        // then rebuilds the whole line from the boxes: box 3 gives $2 in row 0 and box 5 gives $10
        // in row 1.
        typeInto(code(), QStringLiteral("my own text"));
        QCOMPARE(code()->text(), QStringLiteral("my own text"));
        QCOMPARE(px(3)->checkState(), Qt::Checked);
        QVERIFY(squaresMirrorBoxes());

        clickBox(5);
        QCOMPARE(code()->text(), QStringLiteral("Char0 data $2,$10,$0,$0,$0,$0,$0,$0"));
    }

    void codeLineCanBeCopied()
    {
        clickBox(0);
        code()->setFocus();
        code()->selectAll();
        QCOMPARE(code()->selectedText(), QStringLiteral("Char0 data $10,$0,$0,$0,$0,$0,$0,$0"));
        // Sends the platform's own key sequence for Copy, so the test does not depend on one
        // particular shortcut.
        QTest::keySequence(code(), QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Char0 data $10,$0,$0,$0,$0,$0,$0,$0"));
    }

    void codeMenuEntries()
    {
        clickBox(0);
        code()->setFocus();
        code()->setSelection(0, 5);
        // The box's own entries, enabled as the box has them now.
        const std::unique_ptr<QMenu> standard(code()->createStandardContextMenu());
        QStringList expected {"Copy as C", "Copy as Arduino", "Copy as MicroPython",
                              "Set Boxes from Clipboard", "---"};
        for (const QAction *action : standard->actions())
            expected << (action->isSeparator() ? "---" : action->text()) +
                    (action->isEnabled() ? "" : " (disabled)");

        // The expected list is complete and ordered: the four added entries and a separator come
        // first, then the standard ones. A missing, extra, moved or wrongly disabled entry shows
        // up as a difference.
        QMenu *menu = openCodeMenu();
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries << (action->isSeparator() ? "---" : action->text()) +
                    (action->isEnabled() ? "" : " (disabled)");
        QCOMPARE(entries, expected);
        menu->close();

        // Opening it changes nothing.
        QCOMPARE(code()->text(), QStringLiteral("Char0 data $10,$0,$0,$0,$0,$0,$0,$0"));
        QCOMPARE(code()->selectedText(), QStringLiteral("Char0"));
        QCOMPARE(checkedBoxes(), QList<int> {0});
    }

    // The name in the box is "my heart", and each form turns the blank into an underscore to get
    // an identifier. The same row value is written in the form's own way: 10 is 0x0A in C and
    // MicroPython and B01010 for Arduino.
    void copyForms_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("copied");
        QTest::newRow("C") << "Copy as C"
                           << "uint8_t my_heart[8] = {0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, "
                              "0x00, 0x00};";
        QTest::newRow("Arduino") << "Copy as Arduino"
                                 << "byte my_heart[8] = {B00000, B01010, B11111, B11111, B01110, "
                                    "B00100, B00000, B00000};";
        QTest::newRow("MicroPython")
            << "Copy as MicroPython"
            << "my_heart = bytearray([0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00])";
    }

    void copyForms()
    {
        // The form is built from the name box as it is now, as the next
        // click would build the line; copying itself rebuilds nothing.
        QFETCH(QString, entry);
        QFETCH(QString, copied);
        for (int cell : exampleCells)
            clickBox(cell);
        typeInto(charName(), QStringLiteral("my heart"));
        // Emptied first, so that text left by an earlier row or test cannot pass for the result of
        // this entry.
        QApplication::clipboard()->clear();

        chooseFromCodeMenu(entry);
        QCOMPARE(QApplication::clipboard()->text(), copied);
        // The line still says Char0 although the box says "my heart": copying reads the name box
        // without rebuilding the line.
        QCOMPARE(code()->text(), exampleLine);
        QCOMPARE(checkedBoxes(), exampleCells);
    }

    void setBoxesFromClipboard_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<QString>("line");
        // mid(5) cuts "Char0" off the example line and keeps the rest from " data" on. Expecting
        // "Smiley" in front of it shows that the name Heart on the clipboard is not taken over.
        QTest::newRow("code line of another name") << "Heart data $0,$A,$1F,$1F,$E,$4,$0,$0"
                                                   << exampleCells << "Smiley" + exampleLine.mid(5);
        QTest::newRow("Arduino array")
            << "byte heart[8] = {B00000, B01010, B11111, B11111, B01110, B00100, B00000, B00000};"
            << exampleCells << "Smiley" + exampleLine.mid(5);
        // 0x10 is column 0 of row 0 (box 0), 0x01 is column 4 of row 1 (5 + 4 = 9), and 0x11 is
        // both ends of row 7 (boxes 35 and 39). Hex values and plain zeros are mixed in one list.
        QTest::newRow("MicroPython list, corners")
            << "bytearray([0x10, 0x01, 0, 0, 0, 0, 0, 0x11])" << QList<int> {0, 9, 35, 39}
            << "Smiley data $10,$1,$0,$0,$0,$0,$0,$11";
        QTest::newRow("all clear")
            << "0 0 0 0 0 0 0 0" << QList<int> {} << "Smiley data $0,$0,$0,$0,$0,$0,$0,$0";
    }

    void setBoxesFromClipboard()
    {
        // Rebuilt as a click rebuilds it: the name box's name, the hand
        // edit gone, and the boxes set before are cleared.
        QFETCH(QString, clipboard);
        QFETCH(QList<int>, checked);
        QFETCH(QString, line);
        // Boxes 1 and 38 are in none of the expected lists, so they must be cleared in every row;
        // 12 is in the example shape and must stay set there.
        for (int cell : {1, 12, 38})
            clickBox(cell);
        typeInto(charName(), QStringLiteral("Smiley"));
        typeInto(code(), QStringLiteral("my own text"));
        QApplication::clipboard()->setText(clipboard);

        chooseFromCodeMenu(QStringLiteral("Set Boxes from Clipboard"));
        QCOMPARE(checkedBoxes(), checked);
        QCOMPARE(code()->text(), line);
        QVERIFY(squaresMirrorBoxes());
        const QString wrong = drawnSquaresDisagree();
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("squares ") + wrong));
        QCOMPARE(QApplication::clipboard()->text(), clipboard);

        // The boxes go on from there.
        clickBox(2);
        // Box 2 is in none of the expected lists, so this click sets it and adds 4 to the first
        // value: $0 becomes $4, and $10 becomes $14.
        QCOMPARE(checkedBoxes().contains(2), !checked.contains(2));
        QVERIFY(code()->text() != line);
    }

    void refusedClipboardChangesNothing_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("seven values") << "Char0 data $0,$A,$1F,$1F,$E,$4,$0";
        // $20 is 32, one more than five dots can make. A single such value has to refuse the whole
        // text; the seven good ones must not be applied either.
        QTest::newRow("a value above 31") << "Char0 data $0,$A,$1F,$20,$E,$4,$0,$0";
        QTest::newRow("no numbers") << "Smiley";
        QTest::newRow("empty") << "";
    }

    void refusedClipboardChangesNothing()
    {
        QFETCH(QString, clipboard);
        for (int cell : exampleCells)
            clickBox(cell);
        typeInto(charName(), QStringLiteral("Smiley"));
        // The hand-typed text serves as a marker: if the refused paste rebuilt the line after all,
        // the text would be gone even though the boxes still looked right.
        typeInto(code(), QStringLiteral("my own text"));
        QApplication::clipboard()->setText(clipboard);

        chooseFromCodeMenu(QStringLiteral("Set Boxes from Clipboard"));
        QCOMPARE(checkedBoxes(), exampleCells);
        QCOMPARE(code()->text(), QStringLiteral("my own text"));
        QCOMPARE(charName()->text(), QStringLiteral("Smiley"));
        QVERIFY(squaresMirrorBoxes());
        const QString wrong = drawnSquaresDisagree();
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("squares ") + wrong));
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
    }

    void greyedBoxLeavesItsSquare_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::newRow("filled square stays filled") << true;
        QTest::newRow("hollow square stays hollow") << false;
    }

    void greyedBoxLeavesItsSquare()
    {
        // dotwren never greys a box itself; a box greyed from outside still
        // reaches the click handler.
        QFETCH(bool, filled);
        // Box 0 stays checked throughout as a control dot. Box 7 is row 1, column 2, so it would
        // add $4 to the second value if it counted.
        clickBox(0);
        if (filled)
            clickBox(7);
        charName()->setText(QStringLiteral("Grey"));
        QCheckBox *box = px(7);
        box->setTristate(true);
        box->setCheckState(Qt::PartiallyChecked);
        // setCheckState() does not emit clicked(), so the signal is emitted by hand to reach the
        // handler with the box greyed. The handler must leave the square alone yet still rebuild
        // the line, with the new name and the greyed box counted as clear.
        emit box->clicked(false);
        QCOMPARE(pixel()->isMemberFilled(7), filled);
        QCOMPARE(code()->text(), QStringLiteral("Grey data $10,$0,$0,$0,$0,$0,$0,$0"));

        // A user click on it checks it; clicking never greys.
        clickBox(7);
        QCOMPARE(box->checkState(), Qt::Checked);
        QVERIFY(pixel()->isMemberFilled(7));
        QCOMPARE(code()->text(), QStringLiteral("Grey data $10,$4,$0,$0,$0,$0,$0,$0"));
        // The box is still tristate here. Qt's plain three-state cycle goes from checked to
        // unchecked and then to partially checked, so the second click would grey it; the test
        // demands unchecked, checked, unchecked instead.
        for (int click = 0; click < 3; ++click) {
            clickBox(7);
            QVERIFY(box->checkState() != Qt::PartiallyChecked);
        }
        QCOMPARE(box->checkState(), Qt::Unchecked);
        QVERIFY(squaresMirrorBoxes());
    }

    // A box's whole rectangle takes the click where no neighbour covers it,
    // past the square the style draws too: its point farthest from the top
    // left that is its own.
    void boxTakesAClickAnywhere_data()
    {
        QTest::addColumn<int>("box");
        QTest::newRow("Px(0)") << 0;
        QTest::newRow("Px(39)") << 39;
    }

    void boxTakesAClickAnywhere()
    {
        QFETCH(int, box);
        QCheckBox *check = px(box);
        // Its sum of -2 is below that of any real point, so the first hit always replaces it, and
        // if the box is covered everywhere the check after the loops fails.
        QPoint farthest(-1, -1);
        for (int y = 0; y < check->height(); ++y) {
            for (int x = 0; x < check->width(); ++x) {
                // childAt() names the topmost control at a point, so pixels shared with an
                // overlapping neighbour count only for the one on top. Of points with equal x + y
                // the first found is kept.
                if (x + y > farthest.x() + farthest.y() &&
                    m_main->childAt(check->mapTo(m_main.get(), QPoint(x, y))) == check)
                    farthest = QPoint(x, y);
            }
        }
        // The box is 17 pixels each way, 0 to 16, so a sum of 16 is the diagonal from top right to
        // bottom left. The point clicked must lie on it or beyond.
        QVERIFY(farthest.x() + farthest.y() >= 16);
        QTest::mouseClick(check, Qt::LeftButton, {}, farthest);
        QVERIFY(check->isChecked());
        QVERIFY(pixel()->isMemberFilled(box));
    }

    void doneEndsAtOnce()
    {
        clickBox(0);
        // The spy records only what is emitted after it is made, so it has to exist before the
        // click. Both checks follow the click directly, so nothing may wait for the event loop or
        // ask a question first.
        QSignalSpy exits(m_main.get(), &patterneditor::Main::exitRequested);
        QTest::mouseClick(control<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton);
        QCOMPARE(exits.count(), 1);
        QVERIFY(!m_main->isVisible());
    }

    void programEndsWithStatusZero_data()
    {
        QTest::addColumn<bool>("done");
        QTest::newRow("close box") << false;
        QTest::newRow("Done") << true;
    }

    void programEndsWithStatusZero()
    {
        QFETCH(bool, done);
        m_main.reset(); // closing the program's window must close the last one
        // QVERIFY inside a lambda would leave only the lambda while the event loop ran on. The
        // lambdas note the reason here and stop the loop with -1, and the check comes after run()
        // has returned.
        QString failure;
        QTimer stuck;
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, &stuck, [&failure] {
            failure = QStringLiteral("still running after 10 s");
            QCoreApplication::exit(-1);
        });
        stuck.start(10000);
        // Done ends the program at once, not only by closing the last window:
        // another window still open must not keep it running.
        QWidget otherWindow;
        // Left hidden in the close box case, where closing the program's window must count as
        // closing the last one.
        if (done)
            otherWindow.show();
        // Queued before run() is called and carried out once its event loop turns, as run() does
        // not return until the program ends. Capturing the locals by reference works because they
        // outlive that loop.
        QTimer::singleShot(0, [&] {
            patterneditor::Main *window = nullptr;
            // run() makes its own window and does not hand it out, so it is searched for among the
            // top-level widgets, and only a visible one is accepted.
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *main = qobject_cast<patterneditor::Main *>(widget);
                if (main && main->isVisible())
                    window = main;
            }
            if (!window || !QTest::qWaitForWindowExposed(window)) {
                failure = QStringLiteral("the window did not show");
                QCoreApplication::exit(-1);
                return;
            }
            if (done) {
                QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")),
                                  Qt::LeftButton);
            } else {
                // What the platform sends when the close box is clicked.
                QCloseEvent close;
                QCoreApplication::sendEvent(window->windowHandle(), &close);
            }
        });

        const int status = patterneditor::run(*qApp);
        // Checked before the status, so that a timeout or a missing window is reported in words
        // and not just as -1.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(status, 0);
    }

    void drawnPreviewMirrorsBoxes()
    {
        for (int cell : exampleCells)
            clickBox(cell);
        auto *frame = control<QFrame>(QStringLiteral("Frame2"));
        const QImage shot = m_main->grab().toImage();
        for (int i = 0; i < 40; ++i) {
            const QRect square = pixel()->memberRect(i);
            const QColor centre = shot.pixelColor(frame->mapTo(m_main.get(), square.center()));
            const bool lit = px(i)->checkState() == Qt::Checked;
            QCOMPARE(centre, lit ? QColor(Qt::black) : QColor(Qt::white));
            // The top left pixel is shared with the squares above and to the left, so a clear
            // square's grey outline has to show even beside a black one. Square 20 is clear and
            // shares its corner pixel with square 15, which is lit.
            if (!lit) {
                const QPoint corner = frame->mapTo(m_main.get(), square.topLeft());
                QCOMPARE(shot.pixelColor(corner), QColor(192, 192, 192));
            }
        }
        // The gap above the cursor line is the frame's white.
        const QPoint gap(pixel()->memberRect(35).center().x(), pixel()->memberRect(35).top() - 3);
        QCOMPARE(shot.pixelColor(frame->mapTo(m_main.get(), gap)), QColor(Qt::white));
    }
};

// Supplies a full QApplication, which widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPatternEditorMain)
#include "tst_patterneditormain.moc"
