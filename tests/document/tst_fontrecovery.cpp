/*
 * Checks that work can be brought back: the font of each editor, the font before a change of the
 * whole font, and the files a save writes over. A FontRecovery watches a FontDocument and writes
 * to a RecoveryStore when the event loop has run for a while, on flush, or when it is destroyed;
 * fontio::save hands replaced files to the same store. The tests then read the store's list and
 * its files, and some damage them by hand first. Each test gets a new folder, and a recovery has
 * to be destroyed before the document it watches.
 */
#include "document/fontrecovery.h"
#include "font/formats/fontfile.h"
#include "fontio/fontfiles.h"
#include "tests/support/randomfont.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

using recovery::RecoveryEntry;
using recovery::RecoveryStore;

namespace {

QByteArray fontBytes(const font::GlyphTable &glyphs)
{
    return QByteArray::fromStdString(font::encodeFontFile(glyphs));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Bytes no font reader would make up: every value, NUL and line ends too.
QByteArray oddBytes(int seed)
{
    QByteArray bytes;
    // 7 has no factor in common with 256, so the first 256 steps reach every byte value once; the
    // seed only shifts where the run begins. oddBytes(1) starts 13, 20, 27.
    // fullStoreDropsTheOldest counts on the length of 300.
    for (int i = 0; i < 300; ++i)
        bytes += char((i * 7 + seed * 13) % 256);
    return bytes;
}

} // namespace

// The safety net of the editor's font and of the files a save replaces,
// in a scratch folder.
class FontRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fontFollowsEditsCoalesced();
    void pendingChangeIsKeptAtTheEnd();
    void loadedFileIsNoChange();
    void twoEditorsKeepTheirOwn();
    void fontBeforeAChangeOfTheWholeFontIsKept();
    void failedKeepIsOnlySignalled();
    void replacedFilesAreKept_data();
    void replacedFilesAreKept();
    void saveKeepsWhatItReplaced_data();
    void saveKeepsWhatItReplaced();
    void halfWrittenEntriesAreNotListed();
    void replacementsAtOnceAreAllKept();
    void fullStoreDropsTheOldest();
    void nothingInTheFolderIsTrusted();
    void listIsNewestFirst();
    void namesAreEscaped();
    void relativeDataHomeIsIgnored();
    void settingTurnsItOff_data();
    void settingTurnsItOff();
    void restoreIsOneStep();

private:
    // Declared before the store so that it is destroyed after it, the order cleanup keeps too.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<RecoveryStore> m_store;
    QString storeFolder() const { return m_folder->filePath(QStringLiteral("store")); }
};

void FontRecoveryTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // The store's folder is named but not made, so a test can find it absent, put a file in its
    // place, or make it first.
    m_store = std::make_unique<RecoveryStore>(storeFolder());
}

void FontRecoveryTest::cleanup()
{
    m_store.reset();
    m_folder.reset();
}

void FontRecoveryTest::fontFollowsEditsCoalesced()
{
    document::FontDocument document;
    // The recovery is declared after the document so that it goes first: its end may still write
    // the document's font.
    document::FontRecovery recovery(document, *m_store);
    QSignalSpy kept(&recovery, &document::FontRecovery::fontKept);
    document.toggleDot(65, 0);
    document.transformGlyph(66, font::GlyphTransform::Invert);
    document.replaceFont(randomFont(3));
    document.toggleDot(67, 5);
    // Nothing written on the interface's path: the edits wait together.
    QVERIFY(recovery.pending());
    QVERIFY(!QFile::exists(recovery.fontFilePath()));
    // Runs the event loop until the signal comes, or fails after Qt's default of five seconds.
    QVERIFY(kept.wait());
    QCOMPARE(kept.count(), 1);
    QVERIFY(!recovery.pending());
    QCOMPARE(readFile(recovery.fontFilePath()), fontBytes(document.glyphs()));

    // The next edit is kept again, as the font stands then.
    document.undo();
    QVERIFY(kept.wait());
    QCOMPARE(kept.count(), 2);
    QCOMPARE(readFile(recovery.fontFilePath()), fontBytes(document.glyphs()));
    // The editor's font, beside the font before the load.
    const QList<RecoveryEntry> entries = m_store->entries();
    // replaceFont ran over a font that already had dots, so that font was kept as FontBefore; the
    // editor's font was written again after it and comes first.
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[1].kind, RecoveryEntry::Kind::FontBefore);
    QCOMPARE(entries[0].kind, RecoveryEntry::Kind::EditorFont);
    QCOMPARE(entries[0].editor, RecoveryEntry::Editor::Running);
    QVERIFY(RecoveryStore::entryName(entries[0]).endsWith(QStringLiteral(", running")));
}

void FontRecoveryTest::pendingChangeIsKeptAtTheEnd()
{
    document::FontDocument document;
    QString path;
    {
        // The block ends the recovery with its change still waiting; the destructor must write it,
        // with no event loop to help.
        document::FontRecovery recovery(document, *m_store);
        document.replaceFont(randomFont(11));
        QVERIFY(recovery.pending());
        path = recovery.fontFilePath();
    }
    QCOMPARE(readFile(path), fontBytes(randomFont(11)));
    const QList<RecoveryEntry> entries = m_store->entries();
    // The document was blank before the load, and a blank font is not kept as FontBefore, so the
    // editor's font is the only entry.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].editor, RecoveryEntry::Editor::Ended);
    QVERIFY(RecoveryStore::entryName(entries[0]).endsWith(QStringLiteral(", ended")));
}

void FontRecoveryTest::loadedFileIsNoChange()
{
    // The one font of the store of earlier versions is listed as ever.
    QVERIFY(QDir().mkpath(storeFolder()));
    const QString legacy = storeFolder() + QStringLiteral("/font.pkf");
    QVERIFY(writeFile(legacy, fontBytes(randomFont(1))));
    document::FontDocument document;
    {
        document::FontRecovery recovery(document, *m_store);
        document.replaceFont(randomFont(2));
        // Without this the end of the block would write the change, as the test above shows, and
        // the list would have a second entry.
        recovery.forgetPending();
    }
    const QList<RecoveryEntry> entries = m_store->entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].kind, RecoveryEntry::Kind::LastFont);
    QCOMPARE(RecoveryStore::content(entries[0]),
             std::optional<QByteArray>(fontBytes(randomFont(1))));
}

// Two editors at once each keep their own font; the one that ended says so,
// and one that ended without a word (a crash) too.
void FontRecoveryTest::twoEditorsKeepTheirOwn()
{
    document::FontDocument first;
    document::FontDocument second;
    // Held by pointer so that this editor can end in the middle of the test while its document and
    // the other editor live on.
    auto a = std::make_unique<document::FontRecovery>(first, *m_store);
    document::FontRecovery b(second, *m_store);
    first.replaceFont(randomFont(1));
    // flush writes at once instead of waiting for the event loop. The two editors take turns, so a
    // file shared between them would show the wrong font.
    a->flush();
    second.replaceFont(randomFont(2));
    b.flush();
    first.replaceFont(randomFont(3));
    a->flush();
    second.replaceFont(randomFont(4));
    b.flush();
    const QString aPath = a->fontFilePath();
    QCOMPARE(readFile(aPath), fontBytes(randomFont(3)));
    QCOMPARE(readFile(b.fontFilePath()), fontBytes(randomFont(4)));
    // Loading fonts 3 and 4 over 1 and 2 can leave FontBefore entries in the list as well, so only
    // the editors' fonts are picked out.
    const auto editorEntries = [this] {
        QList<RecoveryEntry> editors;
        for (const RecoveryEntry &entry : m_store->entries())
            if (entry.kind == RecoveryEntry::Kind::EditorFont)
                editors << entry;
        return editors;
    };
    QCOMPARE(editorEntries().size(), 2);
    for (const RecoveryEntry &entry : editorEntries())
        QCOMPARE(entry.editor, RecoveryEntry::Editor::Running);

    a.reset();
    QList<RecoveryEntry> editors = editorEntries();
    QCOMPARE(editors.size(), 2);
    // Searches editors as it is at the call, so the list read again further down is seen. The path
    // has to be in the list, since the result of the search is dereferenced.
    const auto of = [&](const QString &path) {
        return *std::find_if(editors.begin(), editors.end(),
                             [&](const RecoveryEntry &entry) { return entry.file == path; });
    };
    QCOMPARE(of(aPath).editor, RecoveryEntry::Editor::Ended);
    QCOMPARE(of(b.fontFilePath()).editor, RecoveryEntry::Editor::Running);
    QCOMPARE(RecoveryStore::content(of(aPath)),
             std::optional<QByteArray>(fontBytes(randomFont(3))));

    // A note that never heard of the end: the editor stopped without one.
    const QString note = aPath.chopped(4) + QStringLiteral(".json");
    QByteArray text = readFile(note);
    // Needs the note to hold the pair exactly so, without a space after the colon. Turning the
    // flag back leaves the note as a crash would.
    text.replace("\"ended\":true", "\"ended\":false");
    QVERIFY(writeFile(note, text));
    editors = editorEntries();
    QCOMPARE(of(aPath).editor, RecoveryEntry::Editor::DidNotEnd);
    QVERIFY(RecoveryStore::entryName(of(aPath)).endsWith(QStringLiteral(", did not end")));
}

// An import, a Clear, the end: the imported font comes back.
void FontRecoveryTest::fontBeforeAChangeOfTheWholeFontIsKept()
{
    document::FontDocument document;
    {
        document::FontRecovery recovery(document, *m_store);
        document.replaceFont(randomFont(7), QStringLiteral("Import Font"));
        // The imported font replaced a blank one, so nothing was kept yet; this Clear is what
        // keeps it as the font before.
        document.clearFont();
        // A blank font, and the same font again, keep nothing more.
        document.replaceFont(randomFont(7));
        // Font 7 is in the store already, so clearing it again adds no second copy.
        document.clearFont();
    }
    // The editor's own font is in the store as well, written when the block ended, and is filtered
    // out here.
    QList<RecoveryEntry> before;
    for (const RecoveryEntry &entry : m_store->entries())
        if (entry.kind == RecoveryEntry::Kind::FontBefore)
            before << entry;
    QCOMPARE(before.size(), 1);
    QCOMPARE(before[0].change, document::FontDocument::tr("Clear Font"));
    QCOMPARE(RecoveryStore::entryName(before[0]), QStringLiteral("the font before Clear Font"));
    QCOMPARE(RecoveryStore::content(before[0]),
             std::optional<QByteArray>(fontBytes(randomFont(7))));
}

void FontRecoveryTest::failedKeepIsOnlySignalled()
{
    // The store's folder is a file: nothing can be made under it.
    QVERIFY(writeFile(storeFolder(), "in the way"));
    document::FontDocument document;
    document::FontRecovery recovery(document, *m_store);
    QSignalSpy failed(&recovery, &document::FontRecovery::keepFailed);
    QSignalSpy kept(&recovery, &document::FontRecovery::fontKept);
    document.toggleDot(65, 3);
    recovery.flush();
    // A failed write ends in one signal, whose message names the file, and not in an error to
    // whoever made the edit.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(kept.count(), 0);
    QVERIFY(failed[0][0].toString().contains(recovery.fontFilePath()));
    QVERIFY(!recovery.pending());
    // The edit itself stands, and undoes as ever.
    QCOMPARE(document.glyphs().GetDot(65, 3), 1);
    QVERIFY(document.undo());
    QCOMPARE(readFile(storeFolder()), QByteArray("in the way"));
}

void FontRecoveryTest::replacedFilesAreKept_data()
{
    QTest::addColumn<int>("replaced");
    QTest::newRow("one") << 1;
    QTest::newRow("as many as are kept") << RecoveryStore::KeptFiles;
    QTest::newRow("more than are kept") << RecoveryStore::KeptFiles + 5;
}

void FontRecoveryTest::replacedFilesAreKept()
{
    QFETCH(int, replaced);
    for (int i = 0; i < replaced; ++i) {
        // i goes into both the name and the content, so an entry that paired one file's note with
        // another's content would show.
        const QString path = m_folder->filePath(QStringLiteral("font%1.fnt").arg(i));
        QVERIFY(m_store->keepReplaced(path, oddBytes(i)));
    }
    const QList<RecoveryEntry> entries = m_store->entries();
    // Each entry is two files, a content and its note, which is why the folder is expected to hold
    // 2 * kept files at the end.
    const int kept = std::min(replaced, RecoveryStore::KeptFiles);
    QCOMPARE(entries.size(), kept);
    // Newest first; the oldest were dropped.
    for (int n = 0; n < kept; ++n) {
        // With KeptFiles + 5 files, i runs from KeptFiles + 4 down to 5, so files 0 to 4 are the
        // ones dropped.
        const int i = replaced - 1 - n;
        QCOMPARE(entries[n].kind, RecoveryEntry::Kind::Replaced);
        QCOMPARE(entries[n].originalPath,
                 QDir(m_folder->path()).absoluteFilePath(QStringLiteral("font%1.fnt").arg(i)));
        QCOMPARE(RecoveryStore::content(entries[n]), std::optional<QByteArray>(oddBytes(i)));
        QVERIFY(entries[n].time.isValid());
        // Two files can be kept within one tick of the clock, so equal times are allowed.
        if (n > 0)
            QVERIFY(entries[n].time <= entries[n - 1].time);
    }
    // Nothing left behind of those dropped.
    QCOMPARE(QDir(storeFolder() + QStringLiteral("/replaced")).entryList(QDir::Files).size(),
             2 * kept);
}

void FontRecoveryTest::saveKeepsWhatItReplaced_data()
{
    QTest::addColumn<bool>("existed");
    QTest::addColumn<bool>("canWrite");
    QTest::addColumn<int>("entries");
    QTest::newRow("a file replaced") << true << true << 1;
    QTest::newRow("a new file") << false << true << 0;
    QTest::newRow("a save that failed") << true << false << 0;
}

void FontRecoveryTest::saveKeepsWhatItReplaced()
{
    QFETCH(bool, existed);
    QFETCH(bool, canWrite);
    QFETCH(int, entries);
    QString path = m_folder->filePath(QStringLiteral("lcd.fnt"));
    const QByteArray before = oddBytes(5);
    if (existed)
        QVERIFY(writeFile(path, before));
    if (!canWrite) {
        // A save over a folder fails and replaces nothing.
        path = m_folder->filePath(QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(path));
    }
    const fontio::SaveResult saved = fontio::save(path, randomFont(8), nullptr, {}, m_store.get());
    QCOMPARE(saved.done, canWrite);
    const QList<RecoveryEntry> kept = m_store->entries();
    QCOMPARE(kept.size(), entries);
    if (entries > 0) {
        // The store must have what the file held before the save, not the font just written.
        QCOMPARE(RecoveryStore::content(kept[0]), std::optional<QByteArray>(before));
        QCOMPARE(kept[0].originalPath, path);
        QCOMPARE(readFile(path), fontBytes(randomFont(8)));
        QVERIFY(saved.notes.isEmpty());
    }
}

void FontRecoveryTest::halfWrittenEntriesAreNotListed()
{
    QVERIFY(m_store->keepReplaced(m_folder->filePath(QStringLiteral("a.fnt")), oddBytes(1)));
    const QString replaced = storeFolder() + QStringLiteral("/replaced/");
    // A crash after the content and before its note, long ago; a content
    // another program writes now; a note cut short.
    const QString old = replaced + QStringLiteral("20000101T000000000-000001-1-0.content");
    // Its name carries the same old date as the other, but the file is written now. One is removed
    // and the other stays, so age has to be taken from the file's time and not from its name.
    const QString now = replaced + QStringLiteral("20000101T000000000-000002-1-0.content");
    QVERIFY(writeFile(old, oddBytes(2)));
    QFile file(old);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1),
                             QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(writeFile(now, oddBytes(3)));
    QVERIFY(writeFile(replaced + QStringLiteral("x.content"), oddBytes(3)));
    QVERIFY(writeFile(replaced + QStringLiteral("x.json"), "{\"path\":\"/x"));
    QCOMPARE(m_store->entries().size(), 1);
    // By the end of this keep and the listing after it the day-old leftover must be gone, while
    // the new one, which may still be waiting for its note, stays.
    QVERIFY(m_store->keepReplaced(m_folder->filePath(QStringLiteral("b.fnt")), oddBytes(4)));
    const QList<RecoveryEntry> entries = m_store->entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(RecoveryStore::content(entries[0]), std::optional<QByteArray>(oddBytes(4)));
    QVERIFY(!QFile::exists(old));
    QVERIFY(QFile::exists(now));
}

// Many programs keep their replaced files at once, as a make -j or a
// script's & does: every one is kept, and no content is left without its
// note.
void FontRecoveryTest::replacementsAtOnceAreAllKept()
{
    constexpr int AtOnce = 16;
    for (int round = 0; round < 4; ++round) {
        // All sixteen are started before any is waited for, so that their writes can overlap. The
        // pointers are needed because a QProcess cannot be copied or moved.
        std::vector<std::unique_ptr<QProcess>> keepers;
        for (int i = 0; i < AtOnce; ++i) {
            auto keeper = std::make_unique<QProcess>();
            // The helper takes the store's folder, the path and the content as text, and ends with
            // 0 only if the file was kept.
            keeper->start(QStringLiteral(PK_RECOVERY_KEEPER),
                          {storeFolder(),
                           m_folder->filePath(QStringLiteral("r%1-%2.fnt").arg(round).arg(i)),
                           QStringLiteral("content %1 %2").arg(round).arg(i)});
            keepers.push_back(std::move(keeper));
        }
        for (const auto &keeper : keepers) {
            QVERIFY(keeper->waitForFinished(60000));
            QCOMPARE(keeper->exitCode(), 0);
        }
        const QList<RecoveryEntry> entries = m_store->entries();
        QSet<QString> paths;
        // The newest sixteen entries have to be this round's, which needs KeptFiles to be at least
        // AtOnce. The names go into a set, so one listed twice would leave it short of 16.
        for (const RecoveryEntry &entry : entries.mid(0, AtOnce)) {
            paths << QFileInfo(entry.originalPath).fileName();
            QCOMPARE(
                RecoveryStore::content(entry)->startsWith("content " + QByteArray::number(round)),
                true);
        }
        QCOMPARE(paths.size(), AtOnce);
        const QDir replaced(storeFolder() + QStringLiteral("/replaced"));
        const QStringList contents = replaced.entryList({QStringLiteral("*.content")}, QDir::Files);
        const QStringList notes = replaced.entryList({QStringLiteral("*.json")}, QDir::Files);
        // Dropping old entries must take content and note together, also when several programs do
        // it at once.
        QCOMPARE(contents.size(), notes.size());
        QVERIFY(entries.size() <= RecoveryStore::KeptFiles);
        // These names start with a dot, so they are listed only with QDir::Hidden.
        QVERIFY(
            replaced.entryList({QStringLiteral(".new-*")}, QDir::Files | QDir::Hidden).isEmpty());
    }
}

// A store that is full makes room for the newest by dropping the oldest.
void FontRecoveryTest::fullStoreDropsTheOldest()
{
    // Room for 1000 bytes of content: three of 300 make 900, and a fourth would make 1200. The
    // three left are files 7, 6 and 5.
    const RecoveryStore store(storeFolder(), true, 1000);
    for (int i = 0; i < 8; ++i)
        QVERIFY(
            store.keepReplaced(m_folder->filePath(QStringLiteral("f%1.fnt").arg(i)), oddBytes(i)));
    const QList<RecoveryEntry> entries = store.entries();
    QCOMPARE(entries.size(), 3); // 300 bytes each
    for (int n = 0; n < 3; ++n)
        QCOMPARE(RecoveryStore::content(entries[n]), std::optional<QByteArray>(oddBytes(7 - n)));
}

// Links and files that are not what their names say are passed over or
// refused, never followed.
void FontRecoveryTest::nothingInTheFolderIsTrusted()
{
    const QString outside = m_folder->filePath(QStringLiteral("outside"));
    QVERIFY(writeFile(outside, "keep me"));
    QVERIFY(m_store->keepReplaced(m_folder->filePath(QStringLiteral("a.fnt")), oddBytes(1)));
    // This copy keeps the path while the files change under it, so content() is tested with an
    // entry that was listed earlier.
    RecoveryEntry entry = m_store->entries().at(0);

    // A content cut or grown after its note: not restored.
    QVERIFY(writeFile(entry.file, oddBytes(1) + "more"));
    QString reason;
    // The file is now four bytes longer than when its note was written, and the reason has to
    // point to the note.
    QVERIFY(!RecoveryStore::content(entry, &reason));
    QVERIFY(reason.contains(QStringLiteral("note")));

    // A content grown to 2 GiB (sparse, no disk taken): refused whole, not
    // cut to what a font may be.
    {
        QFile grown(entry.file);
        QVERIFY(grown.resize(qint64(2) << 30));
    }
    QVERIFY(!RecoveryStore::content(entry, &reason));
    QVERIFY2(reason.contains(QStringLiteral("more than")), qPrintable(reason));

    // A content that links elsewhere: not listed, and not read.
    QVERIFY(QFile::remove(entry.file));
    QVERIFY(QFile::link(outside, entry.file));
    QVERIFY(m_store->entries().isEmpty());
    // The old entry still names the path, so reading has to refuse the link itself and not count
    // on the list to leave it out.
    QVERIFY(!RecoveryStore::content(entry, &reason));

    // The folder of replaced files as a link: nothing is written there.
    const QString replaced = storeFolder() + QStringLiteral("/replaced");
    QVERIFY(QDir(replaced).removeRecursively());
    const QString elsewhere = m_folder->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QFile::link(elsewhere, replaced));
    const files::FileWrite kept =
        m_store->keepReplaced(m_folder->filePath(QStringLiteral("b.fnt")), oddBytes(2));
    QVERIFY(!kept);
    QVERIFY(kept.reason.contains(QStringLiteral("symbolic link")));
    QVERIFY(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden).isEmpty());

    // An editor's font that links elsewhere is not written through.
    document::FontDocument document;
    document::FontRecovery recovery(document, *m_store);
    document.toggleDot(65, 0);
    recovery.flush();
    // The first flush made a plain file; it is swapped for a link to outside, and the next edit
    // gives flush something to write.
    QVERIFY(QFile::remove(recovery.fontFilePath()));
    QVERIFY(QFile::link(outside, recovery.fontFilePath()));
    document.toggleDot(65, 1);
    recovery.flush();
    QCOMPARE(readFile(outside), QByteArray("keep me"));
    QVERIFY(!QFileInfo(recovery.fontFilePath()).isSymLink());
    QCOMPARE(QFileInfo(storeFolder()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFileDevice::Permissions());
}

void FontRecoveryTest::listIsNewestFirst()
{
    QVERIFY(QDir().mkpath(storeFolder()));
    // The store of earlier versions' font, dated back, before a replaced file.
    const QString legacy = storeFolder() + QStringLiteral("/font.pkf");
    QVERIFY(writeFile(legacy, fontBytes(randomFont(4))));
    QFile font(legacy);
    QVERIFY(font.open(QIODevice::ReadWrite));
    QVERIFY(font.setFileTime(QDateTime::currentDateTime().addDays(-1),
                             QFileDevice::FileModificationTime));
    font.close();
    QVERIFY(m_store->keepReplaced(m_folder->filePath(QStringLiteral("old.fnt")), oddBytes(1)));
    QVERIFY(m_store->keepReplaced(m_folder->filePath(QStringLiteral("new.fnt")), oddBytes(2)));
    // A note that claims a time to come sorts by when it was written.
    const QList<RecoveryEntry> written = m_store->entries();
    // written[1] is old.fnt, as the newest comes first. Taking off .content, eight characters,
    // gives the stem it shares with its note.
    const QString note = written[1].file.chopped(8) + QStringLiteral(".json");
    QByteArray text = readFile(note);
    // Puts 2999 wherever this year stands in the note. If the claim were believed, old.fnt would
    // come first.
    text.replace(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy")).toLatin1(),
                 "2999");
    QVERIFY(QFile::remove(note));
    QVERIFY(writeFile(note, text));
    QFile noteFile(note);
    QVERIFY(noteFile.open(QIODevice::ReadWrite));
    // The rewritten note would otherwise be the newest file of all; set to a second before old.fnt
    // was kept, it sorts old.fnt below new.fnt again.
    QVERIFY(noteFile.setFileTime(written[1].time.addSecs(-1), QFileDevice::FileModificationTime));
    noteFile.close();
    const QList<RecoveryEntry> entries = m_store->entries();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(QFileInfo(entries[0].originalPath).fileName(), QStringLiteral("new.fnt"));
    QCOMPARE(QFileInfo(entries[1].originalPath).fileName(), QStringLiteral("old.fnt"));
    QCOMPARE(entries[2].kind, RecoveryEntry::Kind::LastFont);
    QCOMPARE(RecoveryStore::content(entries[2]),
             std::optional<QByteArray>(fontBytes(randomFont(4))));
    QCOMPARE(m_store->entry(entries[1].id)->file, entries[1].file);
}

void FontRecoveryTest::namesAreEscaped()
{
    // A path can hold line ends, tabs and even a NUL. Shown raw they could break up a list with
    // one line an entry, so the name has to turn each into a visible escape.
    QVERIFY(m_store->keepReplaced(
        QStringLiteral("/tmp/a\nb\tc") + QChar(0) + QStringLiteral("d.fnt"), oddBytes(1)));
    QCOMPARE(RecoveryStore::entryName(m_store->entries().at(0)),
             QStringLiteral("/tmp/a\\nb\\tc\\x00d.fnt"));
}

void FontRecoveryTest::relativeDataHomeIsIgnored()
{
    const QByteArray was = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "relative/data");
    const QString folder = RecoveryStore::userFolder();
    // The variable is put back before anything is compared, since a failing QCOMPARE leaves the
    // function at once and later tests would run with the relative path.
    qputenv("XDG_DATA_HOME", was);
    QCOMPARE(folder, QDir::homePath() + QStringLiteral("/.local/share/pixelkiln/recovery"));
    // With the variable back the folder follows it; this holds only when the test is run with
    // XDG_DATA_HOME set to an absolute path.
    QCOMPARE(RecoveryStore::userFolder(),
             QString::fromLocal8Bit(was) + QStringLiteral("/pixelkiln/recovery"));
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "relative/config");
    const QString settingsPath = settings::SettingsFile::forUser().path();
    qputenv("XDG_CONFIG_HOME", config);
    QCOMPARE(settingsPath, QDir::homePath() + QStringLiteral("/.config/pixelkiln/pixelkiln.ini"));
}

void FontRecoveryTest::settingTurnsItOff_data()
{
    QTest::addColumn<QByteArray>("settings"); // none: no settings file
    QTest::addColumn<bool>("enabled");
    // Only an explicit false turns recovery off; a missing file and a file without the section
    // leave it on.
    QTest::newRow("no settings file") << QByteArray() << true;
    QTest::newRow("other settings") << QByteArray("[ports]\nCOM1=/dev/ttyUSB0\n") << true;
    QTest::newRow("on") << QByteArray("[recovery]\nenabled=true\n") << true;
    QTest::newRow("off") << QByteArray("[recovery]\nenabled=false\n") << false;
}

void FontRecoveryTest::settingTurnsItOff()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, enabled);
    const QString settingsFile = m_folder->filePath(QStringLiteral("pixelkiln.ini"));
    if (!settings.isEmpty())
        QVERIFY(writeFile(settingsFile, settings));
    QCOMPARE(RecoveryStore::enabledIn(settings::SettingsFile(settingsFile)), enabled);

    RecoveryStore store(storeFolder(),
                        RecoveryStore::enabledIn(settings::SettingsFile(settingsFile)));
    document::FontDocument document;
    const QString path = m_folder->filePath(QStringLiteral("lcd.fnt"));
    // The file has to exist before the save, or there would be nothing to replace and no entry for
    // it even with recovery on.
    QVERIFY(writeFile(path, oddBytes(6)));
    {
        document::FontRecovery recovery(document, store);
        document.replaceFont(randomFont(6));
        QCOMPARE(recovery.pending(), enabled);
        QVERIFY(fontio::save(path, document.glyphs(), nullptr, {}, &store));
    }
    // The two are the replaced lcd.fnt and the editor's font written at the end of the block; the
    // document was blank before, so no FontBefore is added. Switched off, the store does not even
    // make its folder.
    QCOMPARE(store.entries().size(), enabled ? 2 : 0);
    QCOMPARE(QFileInfo::exists(storeFolder()), enabled);
}

void FontRecoveryTest::restoreIsOneStep()
{
    QVERIFY(m_store->keepReplaced(m_folder->filePath(QStringLiteral("a.fnt")),
                                  fontBytes(randomFont(21))));
    document::FontDocument document;
    document.replaceFont(randomFont(20));
    // Starts the history afresh, so the restore below is its first step and undoing it leads to
    // font 20 with nothing further to undo.
    document.startHistoryHere();
    document::FontRecovery recovery(document, *m_store);
    const fontio::LoadResult restored = recovery.restore(m_store->entries().at(0));
    QVERIFY2(restored, qPrintable(restored.failure.message));
    QVERIFY(document.glyphs() == randomFont(21));
    QCOMPARE(document.history().count(), 1);
    // A step of the whole font undoes with no code, so this is true though the undo took place;
    // the next line shows that it did.
    QVERIFY(!document.undo());
    QVERIFY(document.glyphs() == randomFont(20));
    QVERIFY(!document.history().canUndo());

    // Content that is no font changes nothing and says so.
    QVERIFY(m_store->keepReplaced(m_folder->filePath(QStringLiteral("b.fnt")), "no font"));
    // The entry kept last comes first, so at(0) is now b.fnt.
    const fontio::LoadResult refused = recovery.restore(m_store->entries().at(0));
    QVERIFY(!refused);
    QVERIFY(!refused.failure.message.isEmpty());
    QVERIFY(document.glyphs() == randomFont(20));
}

QTEST_MAIN(FontRecoveryTest)
#include "tst_fontrecovery.moc"
