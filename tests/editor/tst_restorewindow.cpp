/*
 * Checks that a font the editor replaced can be had back from its recovery store: through the
 * window that lists the entries, after a Save over an existing file, and as the font a new editor
 * starts with. init gives each test its own editor over an emptied data folder, with scripted
 * dialogs that collect the texts of message boxes. The tests put fonts in the store or let a Save
 * do it, act on the window or the document, then compare glyph tables, undo steps and collected
 * texts. The environment set in initTestCase must stand before the first editor opens.
 */
#include "editor/main.h"
#include "editor/restorewindow.h"
#include "font/formats/fontfile.h"
#include "startup/editor/editorstart.h"
#include "tests/support/randomfont.h"
#include "tests/support/scripteddialogs.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

QByteArray fontBytes(const font::GlyphTable &glyphs)
{
    return QByteArray::fromStdString(font::encodeFontFile(glyphs));
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // WriteOnly empties a file that is there already. write returns -1 on failure and may write
    // less than asked, so only the full count is success; the file closes as it goes out of scope.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Looks only at actions added to the window itself, and at all their shortcuts, not just the
// first. Returns null where none has the key, so callers check before they trigger.
QAction *actionWithKey(QWidget &window, const QKeySequence &key)
{
    for (QAction *action : window.actions()) {
        if (action->shortcuts().contains(key))
            return action;
    }
    return nullptr;
}

} // namespace

// The editor's safety net as the user meets it: Restore… in the grid's menu,
// Save keeping what it replaces, and never a box about the net itself.
class RestoreWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void restoreIsOneUndoStep_data();
    void restoreIsOneUndoStep();
    void saveKeepsWhatItReplaced();
    void failedKeepIsSaidOnce();
    void startsWithAnEntry();
    void entriesShowWhole();

private:
    QTemporaryDir m_home;
    std::unique_ptr<platform::ScriptedDialogs> m_dialogs;
    std::unique_ptr<startup::Editor> m_editor;
};

void RestoreWindowTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set once for the whole run, before an editor exists, so that the user's own files stay out
    // of the tests. init checks that the store's folder did land below m_home.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
}

void RestoreWindowTest::init()
{
    // Entries left by the test before would change the rows and counts that the next one checks.
    // The config folder is not emptied and lasts as long as m_home.
    QDir(m_home.filePath(QStringLiteral("data"))).removeRecursively();
    m_dialogs = std::make_unique<platform::ScriptedDialogs>();
    m_editor = startup::openEditor(*m_dialogs, QString(), settings::SettingsFile::forUser());
    QVERIFY(m_editor->services.store.folder().startsWith(m_home.path()));
}

void RestoreWindowTest::cleanup()
{
    // The editor was opened on a reference to the dialogs, so it goes first.
    m_editor.reset();
    m_dialogs.reset();
}

void RestoreWindowTest::restoreIsOneUndoStep_data()
{
    QTest::addColumn<bool>("throughList"); // a double click on the entry, else the button
    QTest::addColumn<int>("row");
    QTest::newRow("the newest, by the button") << false << 0;
    QTest::newRow("an older one, by a double click") << true << 1;
}

void RestoreWindowTest::restoreIsOneUndoStep()
{
    QFETCH(bool, throughList);
    QFETCH(int, row);
    const recovery::RecoveryStore &store = m_editor->services.store;
    // The store lists the newest first: the font of seed 32, kept last, becomes row 0 and that of
    // seed 31 row 1. The files named here need not exist.
    QVERIFY(store.keepReplaced(m_home.filePath(QStringLiteral("older.fnt")),
                               fontBytes(randomFont(31))));
    QVERIFY(store.keepReplaced(m_home.filePath(QStringLiteral("newer.fnt")),
                               fontBytes(randomFont(32))));
    editor::Main &window = m_editor->window;
    document::FontDocument &document = m_editor->services.document;
    // An edit on the empty font, so that the undo steps below have two states to tell apart: the
    // font with this dot, and the empty one.
    document.toggleDot(65, 7);
    const font::GlyphTable edited = document.glyphs();

    QAction *restore = actionWithKey(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    QVERIFY(restore);
    QVERIFY(restore->isEnabled());
    QVERIFY(window.findChild<QMenu *>()->actions().contains(restore));
    restore->trigger();
    auto *dialog = window.findChild<editor::RestoreWindow *>(QStringLiteral("Restore"));
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("Entries"));
    QVERIFY(list);
    QCOMPARE(list->count(), 2);
    // The text of an entry starts with its number, counted from 1, and ends with the name of the
    // file it came from.
    QVERIFY(list->item(0)->text().startsWith(QStringLiteral("1  ")));
    QVERIFY(list->item(0)->text().endsWith(QStringLiteral("newer.fnt")));
    QVERIFY(list->item(1)->text().endsWith(QStringLiteral("older.fnt")));

    list->setCurrentRow(row);
    if (throughList) {
        // The signal is emitted by hand, with the item it would carry; which mouse gesture raises
        // it depends on the widget style.
        emit list->itemActivated(list->item(row));
    } else {
        auto *button = dialog->findChild<QPushButton *>(QStringLiteral("RestoreButton"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QVERIFY(m_dialogs->texts().isEmpty());
    // The same seed gives the same font, so the expected one is made again: row 0 is seed 32, row
    // 1 seed 31.
    QVERIFY(document.glyphs() == randomFont(row == 0 ? 32 : 31));
    QCOMPARE(window.selectedCode(), 33);

    // One step back is the font as it was edited, and one more the edit.
    QAction *undo = actionWithKey(window, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY(undo);
    undo->trigger();
    QVERIFY(document.glyphs() == edited);
    undo->trigger();
    // Exactly two steps lie behind the restored font. Had the restore been recorded as several,
    // this would still be some state in between.
    QVERIFY(document.glyphs() == font::GlyphTable());
    QVERIFY(!document.history().canUndo());
}

void RestoreWindowTest::saveKeepsWhatItReplaced()
{
    const QString path = m_home.filePath(QStringLiteral("lcd.fnt"));
    // The length is given because the text holds a zero byte, where a plain C string would end: 15
    // letters and spaces, the zero and the line feed make 17. The store has to keep any bytes, not
    // only fonts.
    const QByteArray before("not even a font\0\n", 17);
    QVERIFY(writeFile(path, before));
    m_editor->services.document.replaceFont(randomFont(5));
    m_editor->window.SaveFile(path);
    QVERIFY(m_dialogs->texts().isEmpty());
    const QList<recovery::RecoveryEntry> entries = m_editor->services.store.entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].originalPath, path);
    QCOMPARE(recovery::RecoveryStore::content(entries[0]), std::optional<QByteArray>(before));
}

void RestoreWindowTest::failedKeepIsSaidOnce()
{
    // The recovery folder's name is taken by a file.
    const QString folder = m_editor->services.store.folder();
    // Only the parent is made as a folder. A file then takes the last name of the path, so the
    // store can neither create its folder nor write into it.
    QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
    QVERIFY(writeFile(folder, "in the way"));
    QSignalSpy failed(&m_editor->services.recovery, &document::FontRecovery::keepFailed);
    m_editor->services.document.toggleDot(40, 2);
    m_editor->services.recovery.flush();
    QCOMPARE(failed.count(), 1);
    // Not in the middle of the edit: once the edit is done, one box.
    QVERIFY(m_dialogs->texts().isEmpty());
    // The box waits for the event loop, while keepFailed has come already, inside flush.
    QCoreApplication::processEvents();
    QCOMPARE(m_dialogs->texts().size(), 1);
    QVERIFY(m_dialogs->texts()[0].contains(m_editor->services.recovery.fontFilePath()));
    // Another dot, so that there is something new to keep. The signal comes a second time, but the
    // number of boxes stays at one.
    m_editor->services.document.toggleDot(40, 3);
    m_editor->services.recovery.flush();
    QCoreApplication::processEvents();
    QCOMPARE(failed.count(), 2);
    QCOMPARE(m_dialogs->texts().size(), 1);
    // A Save still saves, and says that its old content could not be kept.
    const QString path = m_home.filePath(QStringLiteral("saved.fnt"));
    QVERIFY(writeFile(path, "old"));
    m_editor->window.SaveFile(path);
    QCOMPARE(m_dialogs->texts().size(), 2);
    QVERIFY(m_dialogs->texts()[1].startsWith(QStringLiteral("Could not keep a copy in")));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), fontBytes(m_editor->services.document.glyphs()));
    QFile::remove(folder);
}

void RestoreWindowTest::startsWithAnEntry()
{
    QVERIFY(m_editor->services.store.keepReplaced(QStringLiteral("/tmp/twelve.fnt"),
                                                  fontBytes(randomFont(12))));
    // A copy, since the store it comes from is destroyed with the editor on the next line.
    const recovery::RecoveryEntry entry = m_editor->services.store.entries().at(0);
    // Without this the assignment below would open the second editor while the first still exists.
    m_editor.reset();
    m_editor = startup::openEditor(*m_dialogs, entry, settings::SettingsFile::forUser());
    QVERIFY(m_dialogs->texts().isEmpty());
    QVERIFY(m_editor->services.document.glyphs() == randomFont(12));
    // Here the entry is the font the editor begins with, not a change to another one, so there is
    // nothing to undo. A restore from the window does add a step.
    QVERIFY(!m_editor->services.document.history().canUndo());
}

// No entry is cut off: "the font of the la…" tells nothing.
void RestoreWindowTest::entriesShowWhole()
{
    const recovery::RecoveryStore &store = m_editor->services.store;
    const QString deep = m_home.filePath(QStringLiteral("a/rather/deep/folder/of/firmware/fonts/"
                                                        "for/the/display/lcd-font-latin1.fnt"));
    QVERIFY(store.keepReplaced(deep, fontBytes(randomFont(3))));
    QVERIFY(store.keepReplaced(m_home.filePath(QStringLiteral("b.fnt")), fontBytes(randomFont(4))));
    // On the stack in spite of its parent: it is destroyed at the end of the test, while the
    // editor's window still lives, and so leaves the parent's list of children before that could
    // delete it.
    editor::RestoreWindow window(store.entries(), &m_editor->window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *list = window.findChild<QListWidget *>(QStringLiteral("Entries"));
    QVERIFY(list);
    // The short line fits; the long one, wider than the screen lets the
    // window be, wraps at its slashes onto more lines, none cut off.
    const int lineHeight = list->visualItemRect(list->item(0)).height();
    const QListWidgetItem *longest = list->item(1);
    QVERIFY(list->fontMetrics().horizontalAdvance(list->item(0)->text()) <=
            list->viewport()->width());
    const int advance = list->fontMetrics().horizontalAdvance(longest->text());
    // Rounded up: a text 950 px wide in a view of 400 px gives 1349 / 400, so 3 lines. Breaking
    // only at slashes can take more lines but not fewer, hence the row may be higher than that.
    const int lines = (advance + list->viewport()->width() - 1) / list->viewport()->width();
    QVERIFY2(list->visualItemRect(longest).height() >= lines * list->fontMetrics().height(),
             qPrintable(QStringLiteral("%1 lines of %2 px in a row of %3 px")
                            .arg(lines)
                            .arg(lineHeight)
                            .arg(list->visualItemRect(longest).height())));
}

QTEST_MAIN(RestoreWindowTest)
#include "tst_restorewindow.moc"
