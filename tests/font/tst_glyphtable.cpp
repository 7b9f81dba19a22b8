/*
 * Tests that a font::GlyphTable starts blank, keeps its dots apart, and can be toggled and
 * cleared, and that font::NumberText writes whole numbers as expected. The table tests each build
 * their own table, so they share no state and may run in any order. countSet() sums the dots over
 * a range of codes.
 */
#include "font/glyphtable.h"
#include "font/numbertext.h"

#include <QTest>

#include <random>

using font::GlyphTable;

class TestGlyphTable : public QObject
{
    Q_OBJECT

private:
    // The sum is a count because GetDot gives 0 or 1. Both ends are included, so the same code
    // given twice counts one glyph.
    static int countSet(const GlyphTable &table, int firstCode, int lastCode)
    {
        int set = 0;
        for (int code = firstCode; code <= lastCode; ++code)
            for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel)
                set += table.GetDot(code, pixel);
        return set;
    }

private slots:
    void newTableIsBlank()
    {
        const GlyphTable table;
        QCOMPARE(countSet(table, font::FirstCode, font::BlankCode), 0);
    }

    void dotsAreIndependent()
    {
        GlyphTable table;
        table.SetDot(65, 0, 1);
        // The last code and the last of the 48 dots, where an index that runs over would show.
        table.SetDot(191, 47, 1);
        QCOMPARE(table.GetDot(65, 0), 1);
        QCOMPARE(table.GetDot(191, 47), 1);
        QCOMPARE(countSet(table, font::FirstCode, font::BlankCode), 2);
        table.SetDot(65, 0, 0);
        QCOMPARE(table.GetDot(65, 0), 0);
    }

    void toggleTwiceRestores()
    {
        GlyphTable table;
        table.SetDot(40, 7, 1);
        const GlyphTable before = table;

        table.ToggleDot(40, 7);
        QCOMPARE(table.GetDot(40, 7), 0);
        table.ToggleDot(40, 7);
        table.ToggleDot(32, 0);
        QCOMPARE(table.GetDot(32, 0), 1);
        table.ToggleDot(32, 0);
        QVERIFY(table == before);
    }

    void clearFontBlanksEveryGlyph()
    {
        GlyphTable table;
        // The fixed seed sets the same dots on each run.
        std::mt19937 random(7);
        for (int n = 0; n < 2000; ++n) {
            const int code = font::FirstCode + static_cast<int>(random() % font::GlyphCount);
            table.ToggleDot(code, static_cast<int>(random() % font::PixelsPerGlyph));
        }
        QVERIFY(countSet(table, font::FirstCode, font::LastCode) > 0);
        // BlankCode lies outside the range toggled above.
        QCOMPARE(countSet(table, font::BlankCode, font::BlankCode), 0);

        table.ClearFont();
        QVERIFY(table == GlyphTable());
    }

    void numberText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << " 0";
        QTest::newRow("code 33") << 33 << " 33";
        QTest::newRow("code 191") << 191 << " 191";
        QTest::newRow("negative has no blank") << -4 << "-4";
    }

    void numberText()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(font::NumberText(value)), text);
    }
};

QTEST_APPLESS_MAIN(TestGlyphTable)
#include "tst_glyphtable.moc"
