#include "document/fontrecovery.h"
#include "font/formats/fontfile.h"
#include "fontio/fontfiles.h"
#include "tests/support/randomfont.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
    void earlierRunsFontIsKeptOnTheFirstChange();
    void failedKeepIsOnlySignalled();
    void replacedFilesAreKept_data();
    void replacedFilesAreKept();
    void saveKeepsWhatItReplaced_data();
    void saveKeepsWhatItReplaced();
    void halfWrittenEntriesAreNotListed();
    void listIsNewestFirst();
    void settingTurnsItOff_data();
    void settingTurnsItOff();
    void restoreIsOneStep();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<RecoveryStore> m_store;
    QString storeFolder() const { return m_folder->filePath(QStringLiteral("store")); }
};

void FontRecoveryTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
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
    document::FontRecovery recovery(document, *m_store);
    QSignalSpy kept(&recovery, &document::FontRecovery::fontKept);
    document.toggleDot(65, 0);
    document.transformGlyph(66, font::GlyphTransform::Invert);
    document.replaceFont(randomFont(3));
    document.toggleDot(67, 5);
    // Nothing written on the interface's path: the edits wait together.
    QVERIFY(recovery.pending());
    QVERIFY(!QFile::exists(m_store->fontFilePath()));
    QVERIFY(kept.wait());
    QCOMPARE(kept.count(), 1);
    QVERIFY(!recovery.pending());
    QCOMPARE(readFile(m_store->fontFilePath()), fontBytes(document.glyphs()));

    // The next edit is kept again, as the font stands then.
    document.undo();
    QVERIFY(kept.wait());
    QCOMPARE(kept.count(), 2);
    QCOMPARE(readFile(m_store->fontFilePath()), fontBytes(document.glyphs()));
    const QList<RecoveryEntry> entries = m_store->entries();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].kind, RecoveryEntry::Kind::LastFont);
}

void FontRecoveryTest::pendingChangeIsKeptAtTheEnd()
{
    document::FontDocument document;
    {
        document::FontRecovery recovery(document, *m_store);
        document.replaceFont(randomFont(11));
        QVERIFY(recovery.pending());
    }
    QCOMPARE(readFile(m_store->fontFilePath()), fontBytes(randomFont(11)));
}

void FontRecoveryTest::loadedFileIsNoChange()
{
    QVERIFY(QDir().mkpath(storeFolder()));
    QVERIFY(writeFile(m_store->fontFilePath(), fontBytes(randomFont(1))));
    document::FontDocument document;
    {
        document::FontRecovery recovery(document, *m_store);
        document.replaceFont(randomFont(2));
        recovery.forgetPending();
    }
    // The last run's font is still there to be brought back.
    QCOMPARE(readFile(m_store->fontFilePath()), fontBytes(randomFont(1)));
}

void FontRecoveryTest::earlierRunsFontIsKeptOnTheFirstChange()
{
    QVERIFY(m_store->keepFont(fontBytes(randomFont(1))));
    const QDateTime earlier = QFileInfo(m_store->fontFilePath()).lastModified();
    document::FontDocument document;
    {
        document::FontRecovery recovery(document, *m_store);
        document.replaceFont(randomFont(2));
        recovery.flush();
        document.replaceFont(randomFont(3));
        recovery.flush();
    }
    // The earlier run's font once, not this run's first keep.
    const QList<RecoveryEntry> entries = m_store->entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].kind, RecoveryEntry::Kind::LastFont);
    QCOMPARE(RecoveryStore::content(entries[0]),
             std::optional<QByteArray>(fontBytes(randomFont(3))));
    QCOMPARE(entries[1].kind, RecoveryEntry::Kind::EarlierFont);
    QCOMPARE(entries[1].time, earlier);
    QCOMPARE(RecoveryStore::content(entries[1]),
             std::optional<QByteArray>(fontBytes(randomFont(1))));
    QCOMPARE(RecoveryStore::entryName(entries[1]), QStringLiteral("the font of an earlier run"));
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
    QCOMPARE(failed.count(), 1);
    QCOMPARE(kept.count(), 0);
    QVERIFY(failed[0][0].toString().contains(m_store->fontFilePath()));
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
        const QString path = m_folder->filePath(QStringLiteral("font%1.fnt").arg(i));
        QVERIFY(m_store->keepReplaced(path, oddBytes(i)));
    }
    const QList<RecoveryEntry> entries = m_store->entries();
    const int kept = std::min(replaced, RecoveryStore::KeptFiles);
    QCOMPARE(entries.size(), kept);
    // Newest first; the oldest were dropped.
    for (int n = 0; n < kept; ++n) {
        const int i = replaced - 1 - n;
        QCOMPARE(entries[n].kind, RecoveryEntry::Kind::Replaced);
        QCOMPARE(entries[n].originalPath,
                 QDir(m_folder->path()).absoluteFilePath(QStringLiteral("font%1.fnt").arg(i)));
        QCOMPARE(RecoveryStore::content(entries[n]), std::optional<QByteArray>(oddBytes(i)));
        QVERIFY(entries[n].time.isValid());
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
    // A crash after the content and before its note, and a note cut short.
    QVERIFY(writeFile(replaced + QStringLiteral("999999999999998-0000.content"), oddBytes(2)));
    QVERIFY(writeFile(replaced + QStringLiteral("999999999999999-0000.content"), oddBytes(3)));
    QVERIFY(writeFile(replaced + QStringLiteral("999999999999999-0000.json"), "{\"path\":\"/x"));
    QCOMPARE(m_store->entries().size(), 1);
    QVERIFY(m_store->keepReplaced(m_folder->filePath(QStringLiteral("b.fnt")), oddBytes(4)));
    const QList<RecoveryEntry> entries = m_store->entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(RecoveryStore::content(entries[0]), std::optional<QByteArray>(oddBytes(4)));
    QVERIFY(!QFile::exists(replaced + QStringLiteral("999999999999998-0000.content")));
}

void FontRecoveryTest::listIsNewestFirst()
{
    QVERIFY(m_store->keepReplaced(m_folder->filePath(QStringLiteral("old.fnt")), oddBytes(1)));
    QVERIFY(m_store->keepFont(fontBytes(randomFont(4))));
    // The font file is dated back, before the replaced file.
    QFile font(m_store->fontFilePath());
    QVERIFY(font.open(QIODevice::ReadWrite));
    QVERIFY(font.setFileTime(QDateTime::currentDateTime().addDays(-1),
                             QFileDevice::FileModificationTime));
    font.close();
    QList<RecoveryEntry> entries = m_store->entries();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].kind, RecoveryEntry::Kind::Replaced);
    QCOMPARE(entries[1].kind, RecoveryEntry::Kind::LastFont);
    QCOMPARE(RecoveryStore::content(entries[1]),
             std::optional<QByteArray>(fontBytes(randomFont(4))));
}

void FontRecoveryTest::settingTurnsItOff_data()
{
    QTest::addColumn<QByteArray>("settings"); // none: no settings file
    QTest::addColumn<bool>("enabled");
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
    QVERIFY(writeFile(path, oddBytes(6)));
    {
        document::FontRecovery recovery(document, store);
        document.replaceFont(randomFont(6));
        QCOMPARE(recovery.pending(), enabled);
        QVERIFY(fontio::save(path, document.glyphs(), nullptr, {}, &store));
    }
    QCOMPARE(store.entries().size(), enabled ? 2 : 0);
    QCOMPARE(QFileInfo::exists(storeFolder()), enabled);
}

void FontRecoveryTest::restoreIsOneStep()
{
    QVERIFY(m_store->keepReplaced(m_folder->filePath(QStringLiteral("a.fnt")),
                                  fontBytes(randomFont(21))));
    document::FontDocument document;
    document.replaceFont(randomFont(20));
    document.startHistoryHere();
    document::FontRecovery recovery(document, *m_store);
    const fontio::LoadResult restored = recovery.restore(m_store->entries().at(0));
    QVERIFY2(restored, qPrintable(restored.failure.message));
    QVERIFY(document.glyphs() == randomFont(21));
    QCOMPARE(document.history().count(), 1);
    QVERIFY(!document.undo());
    QVERIFY(document.glyphs() == randomFont(20));
    QVERIFY(!document.history().canUndo());

    // Content that is no font changes nothing and says so.
    QVERIFY(m_store->keepReplaced(m_folder->filePath(QStringLiteral("b.fnt")), "no font"));
    const fontio::LoadResult refused = recovery.restore(m_store->entries().at(0));
    QVERIFY(!refused);
    QVERIFY(!refused.failure.message.isEmpty());
    QVERIFY(document.glyphs() == randomFont(20));
}

QTEST_MAIN(FontRecoveryTest)
#include "tst_fontrecovery.moc"
