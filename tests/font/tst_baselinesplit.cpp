#include "font/baselinesplit.h"

#include <QTest>

#include <array>
#include <optional>
#include <vector>

using font::BaselineGlyph;
using font::BaselineSplit;
using Glyphs = std::vector<BaselineGlyph>;

Q_DECLARE_METATYPE(Glyphs)

namespace {

// A glyph drawn from its top row, at y = top, down: '#' a dot, column 0 first.
BaselineGlyph drawn(int code, int top, const std::vector<const char *> &rows)
{
    BaselineGlyph glyph {code, {}};
    int y = top;
    for (const char *row : rows) {
        std::uint8_t columns = 0;
        for (int column = 0; row[column] != '\0'; ++column) {
            if (row[column] == '#')
                columns |= static_cast<std::uint8_t>(1u << column);
        }
        glyph.rows.push_back({y--, columns});
    }
    return glyph;
}

// A bar of one dot a row from y = top down to y = bottom.
BaselineGlyph bar(int code, int top, int bottom)
{
    return drawn(code, top,
                 std::vector<const char *>(static_cast<std::size_t>(top - bottom + 1), "#"));
}

} // namespace

class TestBaselineSplit : public QObject
{
    Q_OBJECT

private slots:
    void choice_data()
    {
        QTest::addColumn<int>("fontAscent");
        QTest::addColumn<int>("fontDescent");
        QTest::addColumn<Glyphs>("glyphs");
        QTest::addColumn<int>("ascent");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<long long>("lost");

        // A font that fits keeps its ascent, whatever its dots would prefer.
        QTest::newRow("8 rows, 7 above the baseline")
            << 7 << 1 << Glyphs {bar('E', 6, -1)} << 7 << false << 0LL;
        QTest::newRow("8 rows, all above the baseline")
            << 8 << 0 << Glyphs {bar('E', 7, 0)} << 8 << false << 0LL;
        QTest::newRow("6 rows start at the top, though a dot above them is cut")
            << 5 << 1 << Glyphs {bar('|', 5, -2)} << 5 << false << 1LL;

        // Capitals of 8 rows on the baseline, as Terminus 12 draws them.
        QTest::newRow("capitals of 8 rows: all 8 above, where 7 and 1 cut their top")
            << 10 << 2 << Glyphs {bar('5', 7, 0), bar('b', 7, 0), bar('a', 4, 0)} << 8 << true
            << 0LL;
        // Descenders of 2 rows and capitals of 6, as misc-fixed 6x9 draws them.
        QTest::newRow("descenders of 2 rows: 6 above and 2 below, where 7 and 1 cut them")
            << 7 << 2 << Glyphs {bar('A', 5, 0), bar('g', 3, -2), bar('q', 3, -2)} << 6 << true
            << 0LL;
        QTest::newRow("no split loses nothing: the fewest dots")
            << 10 << 2 << Glyphs {bar('E', 7, 0), bar('g', 4, -2), bar('p', 4, -2), bar('q', 4, -2)}
            << 6 << true << 2LL;
        QTest::newRow("dots are counted, not rows")
            << 7 << 2 << Glyphs {bar('T', 6, 0), drawn('g', 1, {"#", "#", "#", "######"})} << 6
            << true << 1LL;

        QTest::newRow("a tie: the larger ascent")
            << 7 << 2 << Glyphs {bar('|', 6, -2)} << 7 << true << 1LL;
        QTest::newRow("a tie of nothing lost: as high as the font's ascent allows")
            << 10 << 2 << Glyphs {bar('-', 3, 0)} << 8 << true << 0LL;
        QTest::newRow("no glyph: as high as the font's ascent allows")
            << 12 << 4 << Glyphs {} << 8 << true << 0LL;
        QTest::newRow("no more rows above the baseline than the font's ascent")
            << 6 << 4 << Glyphs {bar('\'', 7, 6)} << 6 << true << 2LL;
        QTest::newRow("no more rows below the baseline than the font's descent")
            << 12 << 1 << Glyphs {bar(',', 0, -2)} << 7 << true << 1LL;

        // Only the printable ASCII glyphs decide.
        QTest::newRow("codes 32, 127 and above do not count")
            << 7 << 2 << Glyphs {bar('A', 6, 0), bar(32, 3, -2), bar(127, 3, -2), bar(191, 3, -2)}
            << 7 << true << 0LL;
        QTest::newRow("codes 33 and 126 count")
            << 7 << 2 << Glyphs {bar('A', 6, 0), bar(33, 3, -2), bar(126, 3, -2)} << 6 << true
            << 1LL;
    }

    void choice()
    {
        QFETCH(int, fontAscent);
        QFETCH(int, fontDescent);
        QFETCH(Glyphs, glyphs);
        const BaselineSplit split = font::chooseBaselineSplit(fontAscent, fontDescent, glyphs);
        QTEST(split.ascent, "ascent");
        QTEST(split.chosen, "chosen");
        QTEST(split.lostDots, "lost");
        QCOMPARE(split.fontHeight, fontAscent + fontDescent);
        QCOMPARE(split.descent(), 8 - split.ascent);
    }

    // Where the split puts a glyph's rows, and what it leaves out.
    void placement()
    {
        BaselineSplit split;
        split.ascent = 6;
        font::GlyphTable table;
        QVERIFY(!font::placeOnBaseline(table, drawn('g', 5, {"#.....", ".....#"}), split));
        QCOMPARE(table.GetDot('g', 0), 1); // y = 5: row 0
        QCOMPARE(table.GetDot('g', 6 + 5), 1); // y = 4: row 1, column 5
        QVERIFY(font::placeOnBaseline(table, drawn('q', -2, {"#", "#"}), split));
        QCOMPARE(table.GetDot('q', 7 * 6), 1); // y = -2: row 7
        for (int pixel = 0; pixel < 7 * 6; ++pixel)
            QCOMPARE(table.GetDot('q', pixel), 0);
        QVERIFY(font::placeOnBaseline(table, drawn('j', 6, {"#"}), split));
        QCOMPARE(table.GetDot('j', 0), 0);
    }

    // A font as its reader found it, placed: the split chosen or given, the
    // shift, and the codes that lost dots on either account.
    void placedFont_data()
    {
        QTest::addColumn<int>("shift");
        QTest::addColumn<bool>("given"); // the reader's own split of 7 above
        QTest::addColumn<int>("ascent");
        QTest::addColumn<QList<int>>("clipped");
        // 'A' of 10 rows standing on the baseline, 'g' 2 below it, and '|'
        // with dots left of the cell as its reader says.
        QTest::newRow("chosen") << 0 << false << 8 << QList<int> {'A', 'g', '|'};
        QTest::newRow("chosen, moved down 2") << 2 << false << 10 << QList<int> {'A', 'g', '|'};
        QTest::newRow("given") << 0 << true << 7 << QList<int> {'A', 'g', '|'};
        QTest::newRow("given, moved up 1") << -1 << true << 6 << QList<int> {'A', '|'};
    }

    void placedFont()
    {
        QFETCH(int, shift);
        QFETCH(bool, given);
        std::array<BaselineGlyph, font::GlyphCount> glyphs {};
        std::array<bool, font::GlyphCount> sideways {};
        glyphs['A' - 32] = bar('A', 9, 0);
        glyphs['g' - 32] = bar('g', 2, -2);
        glyphs['|' - 32] = bar('|', 3, 0);
        sideways['|' - 32] = true;
        std::optional<BaselineSplit> split;
        if (given) {
            split.emplace();
            split->ascent = 7;
        }
        const font::PlacedFont placed = font::placeFont(glyphs, sideways, 10, 2, shift, split);
        QTEST(placed.split.ascent, "ascent");
        QCOMPARE(placed.split.shiftedBy, shift);
        QTEST(QList<int>(placed.clippedCodes.begin(), placed.clippedCodes.end()), "clipped");
        // The bar of '|' is whole: its clipped dots were left of the cell.
        const int baseline = placed.split.cellRow(0);
        for (int row = 0; row < 8; ++row)
            QCOMPARE(placed.glyphs.GetDot('|', row * 6),
                     row <= baseline && row >= baseline - 3 ? 1 : 0);
    }
};

QTEST_APPLESS_MAIN(TestBaselineSplit)
#include "tst_baselinesplit.moc"
