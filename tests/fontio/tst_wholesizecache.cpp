/*
 * Checks that WholeSizeCache gives a stored answer again only while the font's file and the
 * judge's name stay the same. The tests work on copies of X11 fonts in a temporary folder and
 * build caches one after another on one cache file, so an answer passes between them only through
 * save(). The judge handed to the caches counts its calls in m_judged, and that count tells a
 * stored answer from one worked out anew. init() must come first: it makes the folder, copies the
 * font and clears the count.
 */
#include "fontio/fontimporter.h"
#include "fontio/wholesizecache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include <vector>

using fontio::WholeSizeCache;

namespace {

const QString Misc = QStringLiteral("/usr/share/fonts/X11/misc/");
// Three of X11's small fonts, each its own answer.
const QString Fits8 = Misc + QStringLiteral("5x8.pcf.gz");
const QString Fits7 = Misc + QStringLiteral("5x7.pcf.gz");
const QString FitsNone = Misc + QStringLiteral("6x10.pcf.gz");

fontimport::InstalledFont bitmapFont(const QString &path, int pixels)
{
    fontimport::InstalledFont font;
    font.family = "Fixed";
    font.style = "Regular";
    font.file = QFile::encodeName(path).toStdString();
    font.scalable = false;
    font.pixelSizes = {pixels};
    return font;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An existing file is truncated and refilled, not replaced, so it keeps its inode. A short write
// counts as failure.
bool writeTo(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
        file.write(bytes) == bytes.size();
}

timespec modificationTimeOf(const QString &path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return status.st_mtim;
}

bool setModificationTime(const QString &path, const timespec &time)
{
    // The first entry is the access time, the second the modification time. The change time cannot
    // be chosen: the system sets it to now, so a rewrite with its old time put back can still be
    // noticed.
    const timespec times[2] = {time, time};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace

class WholeSizeCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void anAnswerIsKeptWhileTheFileIsUnchanged_data();
    void anAnswerIsKeptWhileTheFileIsUnchanged();
    void aCacheFileNotOfItsOwnIsIgnored_data();
    void aCacheFileNotOfItsOwnIsIgnored();
    void answersOfFontsNotAskedForAreKeptWhileTheyAreUnchanged();
    void onlySmallBitmapFontsAreJudged();

private:
    // Each call makes a separate cache on the same path, sharing only the file and the counter.
    // The judge captures this, so a cache must not outlive the test object.
    WholeSizeCache cache(const std::string &judgeName = "judge 1")
    {
        return WholeSizeCache(m_cachePath, judgeName,
                              [this](const fontimport::InstalledFont &font) {
                                  ++m_judged;
                                  return fontio::FontImporter::wholeSizes(font);
                              });
    }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_cachePath;
    QString m_font; // a copy of Fits8
    int m_judged = 0;
};

void WholeSizeCacheTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    // The folders cache/pixelkiln are not made here, so a first save() has to create them.
    m_cachePath = m_folder->filePath(QStringLiteral("cache/pixelkiln/wholesizes"));
    m_font = m_folder->filePath(QStringLiteral("font.pcf.gz"));
    QVERIFY(QFile::copy(Fits8, m_font));
    m_judged = 0;
}

void WholeSizeCacheTest::anAnswerIsKeptWhileTheFileIsUnchanged_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<std::vector<int>>("sizes");
    QTest::addColumn<int>("judged"); // again, after the change

    QTest::newRow("unchanged") << "" << std::vector<int> {8} << 0;
    QTest::newRow("replaced by another font") << "replace" << std::vector<int> {7} << 1;
    QTest::newRow("replaced, its modification time put back")
        << "replace keeping time" << std::vector<int> {7} << 1;
    // Path, size, inode and modification time all stay; only the change time differs, and the same
    // bytes give 8 again after one more judging.
    QTest::newRow("written over in place, its size and time the same")
        << "rewrite keeping time" << std::vector<int> {8} << 1;
    QTest::newRow("touched") << "touch" << std::vector<int> {8} << 1;
    QTest::newRow("removed") << "remove" << std::vector<int> {} << 1;
    QTest::newRow("judged by another program") << "judge" << std::vector<int> {8} << 1;
}

void WholeSizeCacheTest::anAnswerIsKeptWhileTheFileIsUnchanged()
{
    QFETCH(QString, change);
    QFETCH(std::vector<int>, sizes);
    QFETCH(int, judged);
    // The 8 is only what the font claims: once Fits7 has replaced the file, this same object is
    // answered with 7.
    const fontimport::InstalledFont font = bitmapFont(m_font, 8);
    {
        WholeSizeCache first = cache();
        QCOMPARE(first.wholeSizes(font), std::vector<int> {8});
        QCOMPARE(first.wholeSizes(font), std::vector<int> {8});
        QCOMPARE(m_judged, 1);
        QVERIFY(first.save());
    }
    // The file system's clock moves in ticks: a change in the same tick as
    // the copy would leave its change time as it was.
    QTest::qWait(20);
    const QString other = m_folder->filePath(QStringLiteral("other.pcf.gz"));
    const timespec judgedTime = modificationTimeOf(m_font);
    if (change.startsWith(QStringLiteral("replace"))) {
        QVERIFY(QFile::copy(Fits7, other));
        if (change.endsWith(QStringLiteral("keeping time")))
            QVERIFY(setModificationTime(other, judgedTime));
        // rename() puts the new file over the old one, where QFile::rename() would refuse an
        // existing target. m_font then has another inode.
        QVERIFY(::rename(QFile::encodeName(other).constData(),
                         QFile::encodeName(m_font).constData()) == 0);
    } else if (change == QStringLiteral("rewrite keeping time")) {
        QVERIFY(writeTo(m_font, contentOf(Fits8)));
        QVERIFY(setModificationTime(m_font, judgedTime));
    } else if (change == QStringLiteral("touch")) {
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(m_font).constData(), nullptr, 0) == 0);
    } else if (change == QStringLiteral("remove")) {
        QVERIFY(QFile::remove(m_font));
    }
    WholeSizeCache second = cache(change == QStringLiteral("judge") ? "judge 2" : "judge 1");
    QCOMPARE(second.wholeSizes(font), sizes);
    // m_judged still holds the first cache's call: touched gives 1 + 1 = 2, unchanged 1 + 0 = 1.
    QCOMPARE(m_judged, 1 + judged);
    // The answer judged again is the one kept from then on.
    QVERIFY(second.save());
    QCOMPARE(cache(change == QStringLiteral("judge") ? "judge 2" : "judge 1").wholeSizes(font),
             sizes);
    // No answer is kept for a missing file, so the third cache judges once more: 1 + 1 + 1 = 3.
    QCOMPARE(m_judged, 1 + judged + (change == QStringLiteral("remove") ? 1 : 0));
}

void WholeSizeCacheTest::aCacheFileNotOfItsOwnIsIgnored_data()
{
    // $FONT stands for the font's file, its face and its stamp as they are:
    // a line taken would answer 7, where the font fits 8.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<std::vector<int>>("sizes");

    const QByteArray heading = "pixelkiln whole sizes 1\tjudge 1\n";
    QTest::newRow("its own, which is taken") << heading + "$FONT\t7\n" << std::vector<int> {7};
    // A null array means no file is written at all; the next row's empty one is not null and gives
    // a file of zero bytes.
    QTest::newRow("none") << QByteArray() << std::vector<int> {8};
    QTest::newRow("empty") << QByteArray("") << std::vector<int> {8};
    // The length is given because the text holds zero bytes, and the constructor would otherwise
    // stop at the first.
    QTest::newRow("another format")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << std::vector<int> {8};
    QTest::newRow("a newer form") << QByteArray("pixelkiln whole sizes 2\tjudge 1\n$FONT\t7\n")
                                  << std::vector<int> {8};
    QTest::newRow("another judge's")
        << QByteArray("pixelkiln whole sizes 1\tjudge 2\n$FONT\t7\n") << std::vector<int> {8};
    QTest::newRow("a line cut short") << heading + "$FONT\t7" << std::vector<int> {8};
    QTest::newRow("a size that is no number") << heading + "$FONT\t7,x\n" << std::vector<int> {8};
    QTest::newRow("a field too many") << heading + "$FONT\t7\t9\n" << std::vector<int> {8};
    // The first line is good, yet 8 is expected: one bad line voids the whole file.
    QTest::newRow("a stamp that is no number") << heading + "$FONT\t7\n" +
            "/a\t0\t1\t2\tthree\t4\t8\n" << std::vector<int> {8};
    // This word tells the test to make a folder at the cache's path; it is not written as content.
    QTest::newRow("a folder") << QByteArray("folder") << std::vector<int> {8};
}

void WholeSizeCacheTest::aCacheFileNotOfItsOwnIsIgnored()
{
    QFETCH(QByteArray, content);
    QFETCH(std::vector<int>, sizes);
    QVERIFY(QDir().mkpath(QFileInfo(m_cachePath).absolutePath()));
    struct stat status
    {
    };
    QCOMPARE(::stat(QFile::encodeName(m_font).constData(), &status), 0);
    // Widening to 64 bits comes before the multiplication, so a narrower type cannot overflow: 2 s
    // and 5 ns give 2000000005.
    const auto nanoseconds = [](const timespec &time) {
        return QByteArray::number(qint64(time.tv_sec) * 1000000000 + time.tv_nsec);
    };
    // The order is path, face, size, inode, modification time, change time. It must match the
    // cache's own, or the row whose line is to be taken fails.
    content.replace("$FONT",
                    QFile::encodeName(m_font) + "\t0\t" +
                        QByteArray::number(qint64(status.st_size)) + '\t' +
                        QByteArray::number(qint64(status.st_ino)) + '\t' +
                        nanoseconds(status.st_mtim) + '\t' + nanoseconds(status.st_ctim));
    const bool folder = content == "folder";
    if (folder)
        QVERIFY(QDir().mkpath(m_cachePath));
    else if (!content.isNull())
        QVERIFY(writeTo(m_cachePath, content));
    const fontimport::InstalledFont font = bitmapFont(m_font, 8);
    WholeSizeCache first = cache();
    QCOMPARE(first.wholeSizes(font), sizes);
    const int judged = sizes == std::vector<int> {8} ? 1 : 0;
    QCOMPARE(m_judged, judged);
    // A folder in its place is left alone; a file is written anew.
    QCOMPARE(first.save(), !folder);
    QCOMPARE(cache().wholeSizes(font), sizes);
    // With a folder there nothing could be saved, so the second cache judges again; otherwise it
    // finds the answer in the file.
    QCOMPARE(m_judged, folder ? 2 : judged);
}

void WholeSizeCacheTest::answersOfFontsNotAskedForAreKeptWhileTheyAreUnchanged()
{
    const QString second = m_folder->filePath(QStringLiteral("second.pcf.gz"));
    const QString third = m_folder->filePath(QStringLiteral("third.pcf.gz"));
    QVERIFY(QFile::copy(FitsNone, second));
    QVERIFY(QFile::copy(Fits7, third));
    {
        WholeSizeCache all = cache();
        QCOMPARE(all.wholeSizes(bitmapFont(m_font, 8)), std::vector<int> {8});
        // Fitting no size is an answer too, and is kept like the others.
        QCOMPARE(all.wholeSizes(bitmapFont(second, 10)), std::vector<int> {});
        QCOMPARE(all.wholeSizes(bitmapFont(third, 7)), std::vector<int> {7});
        QVERIFY(all.save());
    }
    QTest::qWait(20);
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(m_font).constData(), nullptr, 0) == 0);
    QVERIFY(QFile::remove(third));
    {
        WholeSizeCache one = cache();
        QCOMPARE(one.wholeSizes(bitmapFont(m_font, 8)), std::vector<int> {8});
        // Only m_font was asked for here, so saving must carry over the answer of the unchanged
        // second font and drop that of the removed third.
        QVERIFY(one.save());
    }
    QCOMPARE(m_judged, 4);
    WholeSizeCache later = cache();
    QCOMPARE(later.wholeSizes(bitmapFont(second, 10)), std::vector<int> {});
    QCOMPARE(m_judged, 4);
    // A font gone is no longer kept.
    QVERIFY(!contentOf(m_cachePath).contains("third"));
}

void WholeSizeCacheTest::onlySmallBitmapFontsAreJudged()
{
    fontimport::InstalledFont outline = bitmapFont(m_font, 8);
    outline.scalable = true;
    outline.pixelSizes.clear();
    WholeSizeCache judged = cache();
    QCOMPARE(judged.wholeSizes(outline), std::vector<int> {});
    // A font of 13 pixels is too large to be judged, whereas one of 10 is judged in the test
    // above.
    QCOMPARE(judged.wholeSizes(bitmapFont(m_font, 13)), std::vector<int> {});
    QCOMPARE(m_judged, 0);
    // With no answers to keep, save() succeeds without making a file.
    QVERIFY(judged.save());
    QVERIFY(!QFile::exists(m_cachePath));
}

QTEST_GUILESS_MAIN(WholeSizeCacheTest)
#include "tst_wholesizecache.moc"
