/*
 * Runs the fonts command and checks its tab-separated lines, its exit status and its messages,
 * then that kept answers do not change the list. The expected lines hold real paths under
 * /usr/share/fonts, so the results depend on the fonts installed on the machine. CommandRun is
 * started anew before each row and holds the console that the tests read.
 */
#include "tests/support/commandrun.h"

#include <QFile>
#include <QTest>

class FontsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void fontsListsTheInstalledFonts_data();
    void fontsListsTheInstalledFonts();
    void theListIsTheSameWithTheAnswersKept();

private:
    CommandRun m_cli;
};

void FontsTest::init()
{
    QVERIFY(m_cli.start());
}

void FontsTest::fontsListsTheInstalledFonts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // of the output, or the start of the error

    // The fields are family, style, file, kind with any pixel sizes, and whether a size fits the
    // cell, where "-" stands for none.
    QTest::newRow("an outline family")
        << QStringList {"fonts", "DejaVu Sans Mono"} << 0
        << "DejaVu Sans Mono\tBook\t" + DejaVuSansMono + "\toutline\t-\n";
    QTest::newRow("a bitmap family and style")
        << QStringList {"fonts", "Terminus:bold"} << 0
        << "Terminus\tBold\t/usr/share/fonts/opentype/terminus/terminus-bold.otb\tbitmap "
           "12,14,16,18,20,22,24,28,32\t-\n";
    QTest::newRow("all") << QStringList {"fonts"} << 0
                         << "DejaVu Sans Mono\tBook\t" + DejaVuSansMono + "\toutline\t-\n";
    // Debian's fontconfig rejects X11's bitmap fonts; their folders list them.
    QTest::newRow("an X11 bitmap font that fits the cell")
        << QStringList {"fonts", "Fixed"} << 0
        << "Fixed\tRegular\t/usr/share/fonts/X11/misc/5x8.pcf.gz\tbitmap 8\tfits 8\n";
    QTest::newRow("one that does not")
        << QStringList {"fonts", "Fixed:bold"} << 0
        << "Fixed\tBold\t/usr/share/fonts/X11/misc/7x13B.pcf.gz\tbitmap 13\t-\n";
    QTest::newRow("Clean at 8 pixels, of the narrowest file")
        << QStringList {"fonts", "Clean:pixelsize=8"} << 0
        << "Clean\tRegular\t/usr/share/fonts/X11/misc/clR5x8.pcf.gz\tbitmap 8\tfits 8\n";
    // A search that finds nothing ends with 1, wrong usage with 2; both leave the output empty.
    QTest::newRow("none") << QStringList {"fonts", "No Such Family"} << 1
                          << "No installed font matches \"No Such Family\".";
    QTest::newRow("two patterns") << QStringList {"fonts", "a", "b"} << 2
                                  << "pixelkiln: fonts takes no argument \"b\"";
}

void FontsTest::fontsListsTheInstalledFonts()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, line);
    QCOMPARE(m_cli.run(arguments), status);
    if (status == 0) {
        // The list may hold further fonts, so the line only has to be in it; an error has to begin
        // with the expected text but may go on after it.
        QVERIFY2(m_cli.console.output.contains(line), qPrintable(m_cli.console.output));
        QCOMPARE(m_cli.console.errors, QString());
    } else {
        QVERIFY2(m_cli.console.errors.startsWith(line), qPrintable(m_cli.console.errors));
        QCOMPARE(m_cli.console.output, QString());
    }
}

// Whether a bitmap font fits is judged once and kept in the cache folder;
// a list from the kept answers, or from a cache file that is of no use, is
// the list judged afresh.
void FontsTest::theListIsTheSameWithTheAnswersKept()
{
    const QString cache = m_cli.path(QStringLiteral("cache/pixelkiln/wholesizes"));
    // The result is not checked because the file may not exist yet; either way the next run has to
    // judge the fonts itself.
    QFile::remove(cache);
    QCOMPARE(m_cli.run({"fonts"}), 0);
    const QString judged = m_cli.console.output;
    // Without a font that fits, the comparisons below would not show that a positive answer
    // survives being kept.
    QVERIFY(judged.contains("\tfits 8\n"));
    QVERIFY(readFile(cache).contains(QFile::encodeName(X11Misc) + "5x8.pcf.gz\t"));
    // The null array marks the pass that uses the cache just written; the other content replaces
    // it with a broken one. The test below is isNull(), as isEmpty() would also skip a
    // deliberately empty file.
    for (const QByteArray &content : {QByteArray(), QByteArray("pixelkiln whole sizes 1\tx\n")}) {
        if (!content.isNull())
            QVERIFY(writeFile(cache, content));
        QVERIFY(m_cli.start());
        QCOMPARE(m_cli.run({"fonts"}), 0);
        // Compares the whole list, so the order of the fonts has to stay the same as well as the
        // answers.
        QCOMPARE(m_cli.console.output, judged);
        QCOMPARE(m_cli.console.errors, QString());
    }
}

QTEST_GUILESS_MAIN(FontsTest)
#include "tst_fonts.moc"
