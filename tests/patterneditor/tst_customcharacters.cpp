/*
 * Drives the pattern editor as a user does, with clicks and shortcuts sent to its widgets, and
 * checks that the boxes, the name, the code line and the side windows all follow one SetDocument.
 * Most tests act on the Main window that init() builds afresh, with scripted answers in place of
 * file dialogs and a temporary folder as home. Two go another way: the history test uses a
 * document without a window, and the program test drops the fixture's window and calls run().
 * Undo, files, the recovery store, the display preview, Big Digits and the clipboard are each
 * covered on the way.
 */
#include "patterneditor/bigdigitswindow/bigdigitswindow.h"
#include "patterneditor/lcdpreview/window/displaypanel.h"
#include "patterneditor/lcdpreview/window/displaypreview.h"
#include "patterneditor/set/setdocument.h"
#include "patterneditor/setwindow/characterswindow.h"
#include "patterneditor/window/main.h"
#include "recovery/recoverystore.h"

#include "tests/support/control.h"
#include "tests/support/scripteddialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using patterneditor::CellGrid;
using patterneditor::CellState;
using patterneditor::SetDocument;

namespace {

CellGrid gridOf(std::initializer_list<int> lit)
{
    CellGrid grid;
    for (const int cell : lit)
        grid.setState(cell, CellState::Checked);
    return grid;
}

// A file that can't be opened reads as empty, so the caller's comparison fails on the content and
// needs no check of its own.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestCustomCharacters : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<patterneditor::Main> m_main;
    platform::ScriptedDialogs m_dialogs;

    QCheckBox *px(int i) const { return control<QCheckBox>(m_main.get(), QStringLiteral("Px_%1").arg(i)); }
    QLineEdit *charName() const { return control<QLineEdit>(m_main.get(), "CharName"); }
    QLineEdit *code() const { return control<QLineEdit>(m_main.get(), "Code"); }
    SetDocument &set() const { return m_main->customSet(); }

private slots:
    void init()
    {
        // The home folder and both variables must be in place before Main is built, so that
        // whatever looks them up from then on finds this test's own folders. A new folder for each
        // test also means that no recovery entry is left over from the test before.
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath(QStringLiteral("data"))));
        m_dialogs.clear();
        m_main = std::make_unique<patterneditor::Main>();
        m_main->setDialogs(m_dialogs);
        m_main->show();
        // Shortcuts and keyboard focus need an active window, and a window that has only been
        // shown may not be active yet.
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
    }
    // The window goes while its home folder still exists; the folder is replaced in the next
    // init().
    void cleanup() { m_main.reset(); }

    // Every change of the set is one step back; a name typed is one step,
    // and picking a slot is none. Undo shows the slot it changed.
    void historyCoversEveryChange()
    {
        // The steps made here are the grid, the name, the invert, the move, the copy and the
        // mirror. Six undos further down take them back, and canUndo() is then false, which also
        // proves that pick() and the refused move left no step.
        SetDocument document;
        document.setGrid(gridOf({0, 1}));
        document.setName("b");
        document.setName("ba");
        document.setName("bar");
        document.pick(4);
        document.invert(4);
        QCOMPARE(document.character(4).grid.state(0), CellState::Checked);
        // Slot 4 is all lit after the invert, so a lit cell 0 in slot 5 shows that the character
        // moved. The current slot goes with it.
        QVERIFY(document.move(4, 1));
        QCOMPARE(document.current(), 5);
        QVERIFY(document.character(5).grid.state(0) == CellState::Checked);
        // Slot 7 is the last one, so there is nowhere further down to move to.
        QVERIFY(!document.move(7, 1));
        QVERIFY(document.duplicate(0));
        QCOMPARE(document.current(), 1);
        QVERIFY(document.character(1).grid == gridOf({0, 1}));
        // Mirroring takes column c to 4 - c, so cells 0 and 1 become 4 and 3.
        document.mirror(1);
        QVERIFY(document.character(1).grid == gridOf({4, 3}));

        document.undo(); // the mirror
        QCOMPARE(document.current(), 1);
        QVERIFY(document.character(1).grid == gridOf({0, 1}));
        document.undo(); // the copy
        document.undo(); // the move
        // Undoing the move puts the lit character back in slot 4, yet the document shows slot 5,
        // the other slot that the move touched.
        QCOMPARE(document.current(), 5);
        QVERIFY(document.character(4).grid.state(0) == CellState::Checked);
        document.undo(); // the invert
        document.undo(); // "bar", in one step
        QCOMPARE(document.current(), 0);
        QCOMPARE(document.character(0).name, std::string("Char0"));
        // Undoing the name must leave the grid alone, since the two were separate steps on the
        // same slot.
        QVERIFY(document.character(0).grid == gridOf({0, 1}));
        document.undo();
        QVERIFY(!document.canUndo());
        QVERIFY(document.character(0).grid == CellGrid());
        document.redo();
        document.redo();
        QCOMPARE(document.character(0).name, std::string("bar"));
    }

    // Alt+N picks a slot wherever the focus is, the name box too, and the
    // boxes, the name and the code line show it; a tick changes that slot.
    void keysPickSlotsAndUndoAnywhere_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("a box") << "Px_0";
        QTest::newRow("the name box") << "CharName";
        QTest::newRow("the code line") << "Code";
    }

    void keysPickSlotsAndUndoAnywhere()
    {
        QFETCH(QString, focus);
        // Cell 6 is ticked in slot 0 to tell the slots apart: it must vanish from the boxes when
        // slot 3 is shown and come back with Alt+0.
        QTest::mouseClick(px(6), Qt::LeftButton);
        QWidget *focused = control<QWidget>(m_main.get(), focus);
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_3, Qt::AltModifier);
        QCOMPARE(set().current(), 3);
        QCOMPARE(charName()->text(), QStringLiteral("Char3"));
        QVERIFY(!px(6)->isChecked());
        QCOMPARE(code()->text(), QStringLiteral("Char3 data $0,$0,$0,$0,$0,$0,$0,$0"));
        QTest::mouseClick(px(0), Qt::LeftButton);
        QVERIFY(set().character(3).grid == gridOf({0}));
        QVERIFY(set().character(0).grid == gridOf({6}));

        // The click on a box may have taken the focus, so it is set again before the keys. In a
        // line edit, Ctrl+Z is normally the edit's own undo; here it has to take back the tick in
        // the set instead.
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(set().character(3).grid == CellGrid());
        QVERIFY(!px(0)->isChecked());
        QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(px(0)->isChecked());
        QTest::keyClick(focused, Qt::Key_0, Qt::AltModifier);
        QVERIFY(px(6)->isChecked());
        QCOMPARE(charName()->text(), QStringLiteral("Char0"));
    }

    // Ctrl+E opens the Characters window from the name box; a click there
    // picks a slot, and its buttons act on it.
    void charactersWindowShowsTheSet()
    {
        charName()->setFocus();
        // The X goes after the name already in the box, which gives "Char0X", and the list must
        // show it although the window is opened only afterwards.
        QTest::keyClicks(charName(), QStringLiteral("X"));
        QTest::keyClick(charName(), Qt::Key_E, Qt::ControlModifier);
        auto *window = m_main->findChild<patterneditor::CharactersWindow *>();
        QVERIFY(window && window->isVisible());
        auto *list = control<QListWidget>(window, "slots");
        QCOMPARE(list->count(), 8);
        QCOMPARE(list->item(0)->text(), QStringLiteral("0   Char0X data $0,$0,$0,$0,$0,$0,$0,$0"));
        QCOMPARE(list->item(7)->text(), QStringLiteral("7   Char7 data $0,$0,$0,$0,$0,$0,$0,$0"));

        // An item view takes its mouse events on the viewport, and visualItemRect() gives the
        // item's place in the viewport's coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(2)).center());
        QCOMPARE(set().current(), 2);
        QCOMPARE(charName()->text(), QStringLiteral("Char2"));
        QCOMPARE(control<QLabel>(window, "shown")->text(), QStringLiteral("The boxes show slot 2, Char2."));
        control<QPushButton>(window, "invert")->click();
        QVERIFY(px(0)->isChecked() && px(39)->isChecked());
        QCOMPARE(list->item(2)->text(),
                 QStringLiteral("2   Char2 data $1F,$1F,$1F,$1F,$1F,$1F,$1F,$1F"));
        // Moving down carries the inverted character from slot 2 to slot 3. The current slot, the
        // boxes and the selected row of the list must all go along.
        control<QPushButton>(window, "moveDown")->click();
        QCOMPARE(set().current(), 3);
        QVERIFY(px(0)->isChecked());
        QCOMPARE(list->currentRow(), 3);
    }

    // Save Set writes the eight code lines and keeps what the file held;
    // Open Set reads them back, and a file that is no set is refused with its
    // line, the set as it was.
    void setFileBothWays()
    {
        const QString path = m_home->filePath(QStringLiteral("icons.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("what the file held\n");
        old.close();
        // Cell 12 is row 2, column 2, worth 4, which is why the third value of the saved line is
        // $4.
        QTest::mouseClick(px(12), Qt::LeftButton);
        // The answer has to be scripted before the key is pressed, because the dialog is asked for
        // while the key is being handled.
        m_dialogs.scriptSaveChoice({path, {}});
        QTest::keyClick(code(), Qt::Key_S, Qt::ControlModifier);
        const QByteArray written = readAll(path);
        QVERIFY2(written.startsWith("Char0 data $0,$0,$4,$0,$0,$0,$0,$0\nChar1 data "), written.constData());
        QCOMPARE(written.count('\n'), 8);
        const recovery::RecoveryStore store(recovery::RecoveryStore::userFolder());
        // Saving over a file puts its former bytes into the recovery store, where they must be
        // found whole, line end included.
        QVERIFY(!store.entries().isEmpty());
        QCOMPARE(recovery::RecoveryStore::content(store.entries().constFirst()).value_or(QByteArray()),
                 QByteArray("what the file held\n"));

        // Unticking cell 12 makes the set differ from the file, so a tick after opening can only
        // have come from the file.
        QTest::mouseClick(px(12), Qt::LeftButton);
        m_dialogs.scriptOpenChoice(path);
        QTest::keyClick(charName(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(px(12)->isChecked());

        QByteArray broken = written;
        // Only slot 1's line holds this text, and it is the second line of the file. That is the
        // line number the message must name.
        broken.replace("Char1 data $0", "Char1 $0");
        const QString bad = m_home->filePath(QStringLiteral("bad.txt"));
        QFile badFile(bad);
        QVERIFY(badFile.open(QIODevice::WriteOnly));
        badFile.write(broken);
        badFile.close();
        // Cell 13 is lit here but not in the file. If the refused file had been loaded even in
        // part, this tick could be lost.
        QTest::mouseClick(px(13), Qt::LeftButton);
        m_dialogs.scriptOpenChoice(bad);
        QTest::keyClick(px(0), Qt::Key_O, Qt::ControlModifier);
        // The list was emptied in init(), so a count of one also shows that the save and the first
        // opening put up no message.
        QCOMPARE(m_dialogs.texts().size(), 1);
        QVERIFY2(m_dialogs.texts().constFirst().startsWith(
                     bad + QStringLiteral(" is no character set: line 2 is no code line")),
                 qPrintable(m_dialogs.texts().constFirst()));
        QVERIFY(px(12)->isChecked() && px(13)->isChecked());
    }

    // dotwren FILE opens the set; what it ended with goes to the safety net,
    // which lists it as dotwren's.
    void theProgramOpensASetAndKeepsItAtTheEnd()
    {
        // run() is to show a window of its own, and the search below takes any visible Main, so
        // the fixture's window has to go first.
        m_main.reset();
        patterneditor::CustomSet set = patterneditor::emptySet();
        // 0x11 is bits 4 and 0, the two outer columns of the top row.
        set[5].grid.setRowByte(0, 0x11);
        const QString path = m_home->filePath(QStringLiteral("given.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(patterneditor::writeSetFile(set)));
        file.close();
        QString shown;
        // run() doesn't return until the program ends, so the checks on its window are queued
        // beforehand and happen inside its event loop. The lambda may hold shown by reference
        // because run() returns before shown goes out of scope.
        QTimer::singleShot(0, [&shown] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *main = qobject_cast<patterneditor::Main *>(window);
                if (!main || !main->isVisible())
                    continue;
                main->customSet().pick(5);
                shown = ::control<QLineEdit>(main, "Code")->text();
                // Nothing else in this test ends the program: without this click run() would not
                // come back.
                QTest::mouseClick(::control<QPushButton>(main, "Command1"), Qt::LeftButton);
            }
        });
        QCOMPARE(patterneditor::run(*qApp, path), 0);
        QCOMPARE(shown, QStringLiteral("Char5 data $11,$0,$0,$0,$0,$0,$0,$0"));
        const recovery::RecoveryStore store(recovery::RecoveryStore::userFolder());
        const QList<recovery::RecoveryEntry> entries = store.entries();
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.constFirst().kind, recovery::RecoveryEntry::Kind::CharacterSet);
        QCOMPARE(recovery::RecoveryStore::entryName(entries.constFirst()),
                 QStringLiteral("dotwren's eight characters when it ended"));
        // The set was only looked at, as pick() changes no character, so the entry must hold the
        // same bytes as the file that was given.
        QCOMPARE(recovery::RecoveryStore::content(entries.constFirst()).value_or(QByteArray()),
                 QByteArray::fromStdString(patterneditor::writeSetFile(set)));
    }

    // Ctrl+P, from the name box, shows the set on a character LCD: a tick
    // lights its dot there at once, and a click on the character picks its
    // slot.
    void displayPreviewShowsTheSet()
    {
        QTest::keyClick(charName(), Qt::Key_2, Qt::AltModifier);
        charName()->setFocus();
        QTest::keyClick(charName(), Qt::Key_P, Qt::ControlModifier);
        auto *preview = m_main->findChild<lcdpreview::DisplayPreview *>();
        QVERIFY(preview && preview->isVisible());
        auto *text = control<QLineEdit>(preview, "text");
        // The doubled backslash is C++ quoting; the box receives A\2, an A followed by the
        // character of slot 2. That puts code 2 in column 1.
        text->setText(QStringLiteral("A\\2"));
        auto *display = control<lcdpreview::DisplayPanel>(preview, "display");
        QCOMPARE(display->codeAt(0, 1), 2);
        const QPoint dot = display->dotCentre(0, 1, 0, 0); // row 0, column 0 of slot 2
        // Each call grabs the display anew, so the colours before and after the tick come from two
        // separate drawings.
        const auto colour = [&] { return display->grab().toImage().pixelColor(dot); };
        const QColor before = colour();
        QTest::mouseClick(px(0), Qt::LeftButton);
        QVERIFY(colour() != before);

        // Slot 5 is picked first, because with slot 2 still current the click on the display would
        // have nothing to change.
        QTest::keyClick(charName(), Qt::Key_5, Qt::AltModifier);
        QCOMPARE(set().current(), 5);
        QTest::mouseClick(display, Qt::LeftButton, {}, dot);
        QCOMPARE(set().current(), 2);
        QVERIFY(px(0)->isChecked());
    }

    // Ctrl+B, from the code line, opens Big Digits; its design, used, is one
    // step back.
    void bigDigitsOpenFromAnyBox()
    {
        code()->setFocus();
        QTest::keyClick(code(), Qt::Key_B, Qt::ControlModifier);
        auto *window = m_main->findChild<patterneditor::BigDigitsWindow *>();
        QVERIFY(window && window->isVisible());
        // This is a copy, not a reference, so it keeps the old characters while the design
        // overwrites the slots.
        const patterneditor::CustomSet before = set().set();
        control<QPushButton>(window, "useDesign")->click();
        QVERIFY(!(set().set() == before));
        QTest::keyClick(charName(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(set().set() == before);
    }

    // Set from Clipboard reads several characters into the slots from 0.
    void setFromClipboardReadsAForm()
    {
        // Each array name becomes a slot's name and each B value a row. Row 4 of note, B11110, is
        // 0x1E, and the top row of bell, B00100, lights cell 2, which is the box checked at the
        // end.
        QGuiApplication::clipboard()->setText(QStringLiteral(
            "byte bell[8] = {B00100, B01110, B01110, B01110, B11111, B00000, B00100, B00000};\n"
            "byte note[8] = {B00010, B00011, B00010, B01110, B11110, B01100, B00000, B00000};\n"));
        m_main->showCharacters()->setFromClipboard();
        QCOMPARE(set().character(0).name, std::string("bell"));
        QCOMPARE(set().character(1).name, std::string("note"));
        QCOMPARE(set().character(1).grid.rowByte(4), std::uint8_t(0x1E));
        QCOMPARE(charName()->text(), QStringLiteral("bell"));
        QVERIFY(px(2)->isChecked());
    }
};

QTEST_MAIN(TestCustomCharacters)
#include "tst_customcharacters.moc"
