/*
 * Checks the bytes meant for the display without a port or a window. Expected values come from
 * hand-written tables or from columnsOf(), which works out a glyph's columns from its single dots
 * and so does not depend on the functions under test. The tests build up from one column to glyph
 * pages, commands and page numbers, and end with a whole download compared byte by byte.
 */
#include "lcdlink/bytes/lcdbytes.h"
#include "tests/support/randomfont.h"

#include <QTest>

using namespace lcdlink;

// QTest keeps the values of its data columns as metatypes, so Bytes has to be one for addColumn
// and QFETCH.
Q_DECLARE_METATYPE(Bytes)

namespace {

// Takes ints so that tables can mix plain numbers and characters without casts. Values must lie
// within 0 to 255, as the cast drops higher bits.
Bytes bytes(std::initializer_list<int> values)
{
    Bytes result;
    for (int value : values)
        result.push_back(static_cast<std::uint8_t>(value));
    return result;
}

// A glyph's six column bytes, row r of a column being bit r.
Bytes columnsOf(const font::GlyphTable &glyphs, int code)
{
    Bytes columns;
    for (int column = 0; column < 6; ++column) {
        int value = 0;
        // Dots are numbered row by row, six to a row: dot 9 is row 1, column 3, and adds 1 << 1 =
        // 2 to column 3.
        for (int row = 0; row < 8; ++row)
            value += glyphs.GetDot(code, row * 6 + column) << row;
        columns.push_back(static_cast<std::uint8_t>(value));
    }
    return columns;
}

// Glyphs lie one after another, six bytes each, so glyph 33 takes bytes 198 to 203. In a page of
// 486 bytes the index must stay within 0 to 80.
Bytes glyphBytes(const Bytes &data, int glyphInPage)
{
    return Bytes(data.begin() + 6 * glyphInPage, data.begin() + 6 * glyphInPage + 6);
}

} // namespace

class TestLcdBytes : public QObject
{
    Q_OBJECT

private slots:
    void columnBytes_data()
    {
        QTest::addColumn<QList<int>>("setPixels");
        QTest::addColumn<Bytes>("columns");
        QTest::newRow("none") << QList<int> {} << bytes({0, 0, 0, 0, 0, 0});
        QTest::newRow("top left") << QList<int> {0} << bytes({1, 0, 0, 0, 0, 0});
        // Dot 47 is row 7, column 5 (7 * 6 + 5), so the last byte has only bit 7 set, which is
        // 128.
        QTest::newRow("bottom right") << QList<int> {47} << bytes({0, 0, 0, 0, 0, 128});
        // Dots 0, 6 and so on to 42 fill all eight rows of column 0, giving 255; 43 to 47 set only
        // the bottom row of the other columns, giving 128 each.
        QTest::newRow("column 0 and row 7")
            << QList<int> {0, 6, 12, 18, 24, 30, 36, 42, 43, 44, 45, 46, 47}
            << bytes({255, 128, 128, 128, 128, 128});
        QTest::newRow("row 1, column 3") << QList<int> {9} << bytes({0, 0, 0, 2, 0, 0});
    }

    void columnBytes()
    {
        QFETCH(QList<int>, setPixels);
        QFETCH(Bytes, columns);
        font::GlyphTable glyphs;
        for (int pixel : setPixels)
            glyphs.SetDot(65, pixel, 1);
        // Page 1 starts at code 32, so code 65 is glyph 33 of the page. The same columns are then
        // asked for one by one, to check that both functions agree.
        const Bytes page1 = glyphPageData(glyphs, 1);
        QCOMPARE(glyphBytes(page1, 65 - 32), columns);
        for (int column = 0; column < 6; ++column)
            QCOMPARE(columnByte(glyphs, 65, column), columns[static_cast<std::size_t>(column)]);
    }

    void emptyFontPages()
    {
        const font::GlyphTable blank;
        // A page is 81 glyphs of 6 bytes, 486 in all, even when nothing is drawn.
        QCOMPARE(glyphPageData(blank, 1), Bytes(486, 0));
        QCOMPARE(glyphPageData(blank, 2), Bytes(486, 0));
    }

    // Page 1 holds codes 32 to 112 and page 2 codes 112 to 192. The pattern gives neighbouring
    // codes different glyphs, so a page that started one code too early or late would fail.
    void pagesShareCode112AndEndBlank()
    {
        font::GlyphTable glyphs;
        for (int code = 32; code <= 191; ++code)
            for (int pixel = 0; pixel < 48; ++pixel)
                glyphs.SetDot(code, pixel, (code + pixel) % 3 == 0);
        const Bytes page1 = glyphPageData(glyphs, 1);
        const Bytes page2 = glyphPageData(glyphs, 2);
        QCOMPARE(int(page1.size()), 486);
        QCOMPARE(int(page2.size()), 486);
        for (int glyph = 0; glyph < 81; ++glyph) {
            QCOMPARE(glyphBytes(page1, glyph), columnsOf(glyphs, 32 + glyph));
            // Glyph 80 of page 2 is code 192, beyond the codes filled above, so it is left out
            // here and checked on its own below.
            if (glyph < 80)
                QCOMPARE(glyphBytes(page2, glyph), columnsOf(glyphs, 112 + glyph));
        }
        // Without this, two blank glyphs would pass the next comparison.
        QVERIFY(glyphBytes(page1, 80) != Bytes(6, 0));
        QCOMPARE(glyphBytes(page1, 80), glyphBytes(page2, 0)); // code 112 in both
        QCOMPARE(glyphBytes(page2, 80), Bytes(6, 0)); // code 192 is always blank
    }

    // Page and font numbers go out as decimal digits in ASCII, closed by a space: page 17 becomes
    // 49, 55, 32. The two-digit rows would catch a number sent as a single byte or character.
    void commands_data()
    {
        QTest::addColumn<Bytes>("actual");
        QTest::addColumn<Bytes>("expected");
        QTest::newRow("header") << uploadHeader() << bytes({27, 68, 71});
        QTest::newRow("store page 0") << pageStoreCommand(0) << bytes({27, 88, 48, 32});
        QTest::newRow("store page 1") << pageStoreCommand(1) << bytes({27, 88, 49, 32});
        QTest::newRow("store page 2") << pageStoreCommand(2) << bytes({27, 88, 50, 32});
        QTest::newRow("store page 11") << pageStoreCommand(11) << bytes({27, 88, 49, 49, 32});
        QTest::newRow("store page 16") << pageStoreCommand(16) << bytes({27, 88, 49, 54, 32});
        QTest::newRow("store page 17") << pageStoreCommand(17) << bytes({27, 88, 49, 55, 32});
        QTest::newRow("font 0") << clearAndFontSelectCommand(0) << bytes({12, 32, 27, 70, 48, 32});
        QTest::newRow("font 4") << clearAndFontSelectCommand(4) << bytes({12, 32, 27, 70, 52, 32});
        QTest::newRow("font 32") << clearAndFontSelectCommand(32)
                                 << bytes({12, 32, 27, 70, 51, 50, 32});
        QTest::newRow("backlight on") << backlightOn() << bytes({14});
        QTest::newRow("backlight off") << backlightOff() << bytes({15});
        const QByteArray text = "Hello! The Quick   Brown Fox Jumps OverThe Lazy Dog.";
        QTest::newRow("test text") << testText() << Bytes(text.begin(), text.end());
    }

    void commands()
    {
        QFETCH(Bytes, actual);
        QFETCH(Bytes, expected);
        QCOMPARE(actual, expected);
    }

    // Pair k begins at page 2k and uses font 4k, so k = 3 gives page 6 and font 12.
    void pagePairNumbers_data()
    {
        QTest::addColumn<int>("pagePair");
        QTest::addColumn<int>("firstPage");
        QTest::addColumn<int>("font");
        QTest::newRow("k = 0") << 0 << 0 << 0;
        QTest::newRow("k = 1") << 1 << 2 << 4;
        QTest::newRow("k = 3") << 3 << 6 << 12;
        QTest::newRow("k = 8") << 8 << 16 << 32;
    }

    void pagePairNumbers()
    {
        QFETCH(int, pagePair);
        QFETCH(int, firstPage);
        QFETCH(int, font);
        QCOMPARE(firstLcdPage(pagePair), firstPage);
        QCOMPARE(fontNumber(pagePair), font);
    }

    // What the download window and the commands send, in the display's order:
    // written out here byte by byte from the commands.
    void fullDownloadSequence()
    {
        using Kind = DownloadStep::Kind;
        const font::GlyphTable glyphs = randomFont(7);
        const Bytes text = bytes({'H', 'i'});
        // Pair 3 means pages 6 and 7 and font 12, the digits that appear in the commands below.
        const DownloadSequence sequence = fullDownload(glyphs, 3, text);
        QList<Kind> kinds;
        for (const DownloadStep &step : sequence)
            kinds << step.kind;
        QCOMPARE(
            kinds,
            (QList<Kind> {Kind::UploadHeader, Kind::Pause, Kind::GlyphPageData, Kind::PageStore,
                          Kind::UploadHeader, Kind::Pause, Kind::GlyphPageData, Kind::PageStore,
                          Kind::ClearAndFontSelect, Kind::Text}));
        Bytes expected = bytes({27, 'D', 'G'});
        for (int code = 32; code <= 112; ++code) {
            const Bytes columns = columnsOf(glyphs, code);
            expected.insert(expected.end(), columns.begin(), columns.end());
        }
        for (int value : std::initializer_list<int> {27, 'X', '6', ' ', 27, 'D', 'G'})
            expected.push_back(static_cast<std::uint8_t>(value));
        // Starts at 112 again because both pages carry that code, and runs on to 192, whose six
        // bytes are zero.
        for (int code = 112; code <= 192; ++code) {
            const Bytes columns = columnsOf(glyphs, code);
            expected.insert(expected.end(), columns.begin(), columns.end());
        }
        for (int value : std::initializer_list<int> {27, 'X', '7', ' ', 12, ' ', 27, 'F', '1', '2',
                                                     ' ', 'H', 'i'})
            expected.push_back(static_cast<std::uint8_t>(value));
        QCOMPARE(sequenceBytes(sequence), expected);
        // The pause is a step of its own but adds nothing to the byte stream, which is why the
        // expected bytes have no trace of it.
        QVERIFY(sequence[1].bytes.empty());

        // A single page upload is the same header, pause and data without a store command, so the
        // glyph data is the third step.
        const DownloadSequence preview = glyphPageUpload(glyphs, 2);
        QCOMPARE(preview.size(), std::size_t(3));
        QCOMPARE(preview[2].bytes, glyphPageData(glyphs, 2));
    }
};

// The tests only call functions on values in memory, so no application object is needed.
QTEST_APPLESS_MAIN(TestLcdBytes)
#include "tst_lcdbytes.moc"
