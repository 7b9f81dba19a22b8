/*
 * Checks how glyphs rendered from a font face become cells of 8 rows by 6 columns, and how a pixel
 * size is chosen so that they fit and stay readable. The faces are fakes that compute each bitmap
 * from a character and a size, so an expected cell or size follows from arithmetic alone and needs
 * no installed font. A test builds a face and settings, runs the import or the size search, and
 * compares the resulting glyph table and its report. One test feeds the size found back into the
 * import, because the two have to agree on what is lost. Most tests take their cases from a table
 * of rows, where the expected values stand beside the input.
 */
#include "fontimport/cell/cellimport.h"
#include "fontimport/cell/readability.h"

#include "font/glyph.h"
#include "tests/support/fakeface.h"

#include <QTest>

using fontimport::FaceMetrics;
using fontimport::GlyphBitmap;
using fontimport::ImportSettings;

namespace {

// The cell of a code as 8 rows of 6 characters, '#' a set dot.
QStringList cellOf(const font::GlyphTable &glyphs, int code)
{
    // Dots are numbered row by row from the top left, so row 4, column 1 is dot 4 * 6 + 1 = 25.
    // Text rows let a case be written as a picture of the cell.
    QStringList rows;
    for (int row = 0; row < font::GlyphRows; ++row) {
        QString text;
        for (int column = 0; column < font::GlyphColumns; ++column)
            text += glyphs.GetDot(code, row * font::GlyphColumns + column) ? u'#' : u'.';
        rows << text;
    }
    return rows;
}

// The test tables hold QStringList, while bitmapOf takes its rows as std::string.
std::vector<std::string> rowsOf(const QStringList &rows)
{
    std::vector<std::string> result;
    for (const QString &row : rows)
        result.push_back(row.toStdString());
    return result;
}

// A face whose every glyph is the same bitmap, at any size.
FakeFace sameGlyphFace(const GlyphBitmap &glyph, FaceMetrics metrics)
{
    // Both lambdas capture by value: the face outlives this call, and references to the parameters
    // would dangle.
    return FakeFace([glyph](char32_t, int) { return glyph; }, [metrics](int) { return metrics; });
}

// A font drawn in proportion to its size: capitals and digits three
// quarters of it high, descenders a quarter below the baseline, glyphs half
// as wide as it is high (times widthEighths / 4) with a column between them.
FakeFace scaledFace(int widthEighths = 4)
{
    // At size 9 a capital is 4 wide and 6 high; a descender is 6 / 2 + 2 = 5 high with its lowest
    // row 2 below the baseline. Divisions round down, so the expected sizes in the tables depend
    // on this exact arithmetic.
    return FakeFace(
        [widthEighths](char32_t character, int size) {
            // At least one column, as a small size would otherwise round down to a glyph without
            // dots.
            const int width = std::max(1, size * widthEighths / 8);
            const int capital = size * 3 / 4;
            const int below = size / 4;
            if (character == U'g' || character == U'j' || character == U'p' || character == U'q' ||
                character == U'y')
                return blockOf(width, capital / 2 + below, -below, width + 1);
            return blockOf(width, capital, 0, width + 1);
        },
        [](int size) {
            // The ascent and descent equal what the glyphs really reach, so ascent + descent is
            // the height the cell must hold: 6 + 2 = 8 at size 9, 7 + 2 = 9 at size 10.
            return FaceMetrics {size * 3 / 4, size / 4};
        });
}

// One dot for each code, at a place that differs between neighbouring codes. A glyph kept from
// this table can thus be told from an empty one, from the next code's and from the blocks the
// tests import.
font::GlyphTable markedTable()
{
    font::GlyphTable table;
    for (int code = font::FirstCode; code <= font::LastCode; ++code)
        table.SetDot(code, code % font::PixelsPerGlyph, 1);
    return table;
}

} // namespace

// Qt Test runs the private slots as tests, and calls a slot ending in _data before its namesake to
// fill the rows that one runs over. There are no fields: each test builds its own face and
// settings, so the tests don't depend on their order.
class CellImportTest : public QObject
{
    Q_OBJECT

private slots:
    void codesStandForAsciiAndLatin1_data();
    void codesStandForAsciiAndLatin1();
    void glyphsArePlacedInTheCell_data();
    void glyphsArePlacedInTheCell();
    void codesNotFilledKeepTheirGlyphs();
    void missingCharactersAreListed();
    void lostDotsAreListed_data();
    void lostDotsAreListed();
    void aGlyphThatCannotBeRenderedFailsTheImport();
    void fittedSize_data();
    void fittedSize();
    void fittedSizeOfAFaceThatCannotBeSet();
    void shapes_data();
    void shapes();
    void fittedSizeReadsBest_data();
    void fittedSizeReadsBest();
};

void CellImportTest::codesStandForAsciiAndLatin1_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("character"); // -1 for none

    QTest::newRow("blank") << 32 << 0x20;
    QTest::newRow("tilde") << 126 << 0x7e;
    // A control character, yet it has a mapping, unlike the codes from 128 to 159, which are
    // controls in Latin-1.
    QTest::newRow("delete") << 127 << 0x7f;
    QTest::newRow("first of the upper half") << 128 << -1;
    QTest::newRow("last before Latin-1") << 159 << -1;
    QTest::newRow("no-break space") << 160 << 0xa0;
    QTest::newRow("inverted question mark") << 191 << 0xbf;
    QTest::newRow("below the font") << 31 << -1;
    QTest::newRow("past the font") << 192 << -1;
}

void CellImportTest::codesStandForAsciiAndLatin1()
{
    QFETCH(int, code);
    QFETCH(int, character);
    const std::optional<char32_t> mapped = fontimport::characterOf(code);
    // An empty result becomes -1, which no character equals, so that one integer comparison covers
    // both outcomes.
    QCOMPARE(mapped ? static_cast<int>(*mapped) : -1, character);
}

void CellImportTest::glyphsArePlacedInTheCell_data()
{
    // The baseline lies below the first ascent rows of the cell, so a bitmap's first row lands in
    // cell row ascent - top + shiftRows, and its first column in left + shiftColumns, plus any
    // centring. The first case gives row 7 - 3 = 4 and column 1.
    QTest::addColumn<QStringList>("bitmap");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("advance");
    QTest::addColumn<int>("ascent");
    QTest::addColumn<int>("descent");
    QTest::addColumn<int>("shiftColumns");
    QTest::addColumn<int>("shiftRows");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QStringList>("cell");

    const QStringList bar {"##", "#.", "#."};
    QTest::newRow("by its bearing and top") << bar << 1 << 3 << 6 << 7 << 1 << 0 << 0 << false
                                            << QStringList {"......", "......", "......", "......",
                                                            ".##...", ".#....", ".#....", "......"};
    QTest::newRow("a short font's ascent at the top row")
        << bar << 0 << 5 << 6 << 5 << 1 << 0 << 0 << false
        << QStringList {"##....", "#.....", "#.....", "......",
                        "......", "......", "......", "......"};
    QTest::newRow("below the baseline") << bar << 0 << 0 << 6 << 5 << 3 << 0 << 0 << false
                                        << QStringList {"......", "......", "......", "......",
                                                        "......", "##....", "#.....", "#....."};
    // 10 rows, the top 2 without a dot: the split keeps the bar whole and
    // the font's ascent as high as it goes.
    QTest::newRow("a tall font split where it loses nothing")
        << bar << 0 << 3 << 6 << 8 << 2 << 0 << 0 << false
        << QStringList {"......", "......", "......", "......",
                        "......", "##....", "#.....", "#....."};
    // Half the spare columns go to the left: (6 - 4) / 2 = 1.
    QTest::newRow("an advance of 4 centred")
        << bar << 0 << 3 << 4 << 7 << 1 << 0 << 0 << false
        << QStringList {"......", "......", "......", "......",
                        ".##...", ".#....", ".#....", "......"};
    // The one spare column halves to 0, so it stays at the right.
    QTest::newRow("an advance of 5 not moved")
        << bar << 0 << 3 << 5 << 7 << 1 << 0 << 0 << false
        << QStringList {"......", "......", "......", "......",
                        "##....", "#.....", "#.....", "......"};
    QTest::newRow("an advance of 2 centred")
        << bar << 0 << 3 << 2 << 7 << 1 << 0 << 0 << false
        << QStringList {"......", "......", "......", "......",
                        "..##..", "..#...", "..#...", "......"};
    // Centred by 1, its dots would reach column 6.
    QTest::newRow("an advance of 4 with 6 columns of dots not moved")
        << QStringList {"######"} << 0 << 1 << 4 << 7 << 1 << 0 << 0 << false
        << QStringList {"......", "......", "......", "......",
                        "......", "......", "######", "......"};
    // Negative row shifts go up: the bar starts at row 7 - 3 - 3 = 1 and column 0 + 2 = 2.
    QTest::newRow("shifted right and up") << bar << 0 << 3 << 6 << 7 << 1 << 2 << -3 << false
                                          << QStringList {"......", "..##..", "..#...", "..#...",
                                                          "......", "......", "......", "......"};
    QTest::newRow("shifted left and down") << bar << 3 << 3 << 6 << 7 << 1 << -2 << 1 << false
                                           << QStringList {"......", "......", "......", "......",
                                                           "......", ".##...", ".#....", ".#...."};
    // Bold also sets the dot to the right of each set dot: ## becomes ### and #. becomes ##.
    QTest::newRow("bold") << bar << 0 << 3 << 6 << 7 << 1 << 0 << 0 << true
                          << QStringList {"......", "......", "......", "......",
                                          "###...", "##....", "##....", "......"};
}

void CellImportTest::glyphsArePlacedInTheCell()
{
    QFETCH(QStringList, bitmap);
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, advance);
    QFETCH(int, ascent);
    QFETCH(int, descent);
    QFETCH(int, shiftColumns);
    QFETCH(int, shiftRows);
    QFETCH(bool, bold);
    QFETCH(QStringList, cell);

    FakeFace face =
        sameGlyphFace(bitmapOf(rowsOf(bitmap), left, top, advance), FaceMetrics {ascent, descent});
    ImportSettings settings;
    settings.shiftColumns = shiftColumns;
    settings.shiftRows = shiftRows;
    settings.bold = bold;
    const fontimport::CellImport imported = fontimport::importGlyphs(face, {}, settings);
    QVERIFY(imported.ok);
    QCOMPARE(cellOf(imported.glyphs, 'A'), cell);
    // 0xbf is the last code of the font, in the Latin-1 part; as the face draws one bitmap for all
    // characters, its cell must equal that of 'A'.
    QCOMPARE(cellOf(imported.glyphs, 0xbf), cell);
    QVERIFY(imported.report.clippedCodes.empty());
    // The shift is reported as given, apart from the split itself.
    QCOMPARE(imported.report.split.shiftedBy, shiftRows);
}

void CellImportTest::codesNotFilledKeepTheirGlyphs()
{
    FakeFace face = sameGlyphFace(blockOf(2, 2, 0, 6), FaceMetrics {7, 1});
    const font::GlyphTable old = markedTable();
    ImportSettings settings;
    // 130 is asked for but stands for no character, so it must keep its old glyph like the codes
    // that are not listed.
    settings.codes = {'A', 'B', 130, 165};
    const fontimport::CellImport imported = fontimport::importGlyphs(face, old, settings);
    QVERIFY(imported.ok);
    // A block 2 high standing on the baseline fills rows 5 and 6, the last two of the 7 above it.
    const QStringList block {"......", "......", "......", "......",
                             "......", "##....", "##....", "......"};
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        if (code == 'A' || code == 'B' || code == 165)
            QCOMPARE(cellOf(imported.glyphs, code), block);
        else
            QCOMPARE(cellOf(imported.glyphs, code), cellOf(old, code));
    }
}

void CellImportTest::missingCharactersAreListed()
{
    FakeFace face = sameGlyphFace(blockOf(2, 2, 0, 6), FaceMetrics {7, 1});
    // Characters the face lacks don't fail the import, unlike those it cannot render: their codes
    // are reported in ascending order and their old glyphs stay.
    face.missing = {U'~', U'\u00a9'};
    const font::GlyphTable old = markedTable();
    const fontimport::CellImport imported = fontimport::importGlyphs(face, old, {});
    QVERIFY(imported.ok);
    QCOMPARE(imported.report.missingCodes, (std::vector<int> {126, 169}));
    QCOMPARE(cellOf(imported.glyphs, 126), cellOf(old, 126));
    QCOMPARE(cellOf(imported.glyphs, 169), cellOf(old, 169));
    // A neighbouring code that the face does have must change, or an import that wrote nothing
    // would pass the checks above.
    QVERIFY(cellOf(imported.glyphs, 125) != cellOf(old, 125));
}

void CellImportTest::lostDotsAreListed_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<bool>("lost");

    // Exactly the whole cell: columns 0 to 5, and 7 rows above the baseline with 1 below it.
    QTest::newRow("6 wide") << 6 << 0 << 8 << -1 << false;
    QTest::newRow("7 wide") << 7 << 0 << 1 << 0 << true;
    // Its first column falls at -1. The advance is the full 6 columns, so no centring moves it
    // back in.
    QTest::newRow("left of the cell") << 2 << -1 << 1 << 0 << true;
    // No split can hold 9 rows in 8; with 7 rows above the baseline, the top one falls at row -1.
    QTest::newRow("9 high") << 1 << 0 << 9 << -1 << true;
}

void CellImportTest::lostDotsAreListed()
{
    QFETCH(int, width);
    QFETCH(int, left);
    QFETCH(int, height);
    QFETCH(int, bottom);
    QFETCH(bool, lost);

    // Only the glyph of 'W' has the dots; the others are one dot.
    FakeFace face(
        [=](char32_t character, int) {
            return character == U'W' ? blockOf(width, height, bottom, 6, left)
                                     : blockOf(1, 1, 0, 6);
        },
        [](int) {
            return FaceMetrics {7, 1};
        });
    const fontimport::CellImport imported = fontimport::importGlyphs(face, {}, {});
    QVERIFY(imported.ok);
    // Comparing the whole list also proves that the one-dot glyphs of the other codes are not
    // reported.
    QCOMPARE(imported.report.clippedCodes, lost ? std::vector<int> {'W'} : std::vector<int> {});
}

// A failed import is all or nothing. The codes before 'Q' could be rendered, yet the table handed
// back must equal the old one, with no mix of old and new glyphs.
void CellImportTest::aGlyphThatCannotBeRenderedFailsTheImport()
{
    FakeFace face = sameGlyphFace(blockOf(2, 2, 0, 6), FaceMetrics {7, 1});
    face.broken = {U'Q'};
    const font::GlyphTable old = markedTable();
    const fontimport::CellImport imported = fontimport::importGlyphs(face, old, {});
    QVERIFY(!imported.ok);
    QCOMPARE(imported.failedCharacter, std::optional<char32_t>(U'Q'));
    QCOMPARE(imported.glyphs, old);
}

void CellImportTest::fittedSize_data()
{
    QTest::addColumn<int>("widthEighths");
    // An empty list makes the face an outline, which can be set at any size; otherwise only the
    // listed sizes may be chosen.
    QTest::addColumn<QList<int>>("strikes");
    QTest::addColumn<int>("shiftRows");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("fits");

    // At 9 the capitals are 6 rows high and descend 2; at 10 they are 7 high.
    QTest::newRow("outline: the largest that fits") << 4 << QList<int>() << 0 << 9 << true;
    // As wide as high: 6 columns at 6, 7 at 7.
    QTest::newRow("outline: wide glyphs") << 8 << QList<int>() << 0 << 6 << true;
    // Size 9 would fit but is no strike, and 10 needs 7 + 2 = 9 rows, which leaves 6.
    QTest::newRow("bitmap: among the strikes") << 4 << QList<int> {6, 10, 13} << 0 << 6 << true;
    // At 10 the font is 9 rows high, one too many; at 12 it is 9 + 3 = 12, four too many. A size
    // is still given, with lostDots above 0.
    QTest::newRow("bitmap: none fits, the fewest lost")
        << 4 << QList<int> {10, 12} << 0 << 10 << false;
    // The size is the font's: moved down, it keeps it, and its descenders
    // leave the cell.
    QTest::newRow("outline: shifted down") << 4 << QList<int>() << 2 << 9 << true;
}

void CellImportTest::fittedSize()
{
    QFETCH(int, widthEighths);
    QFETCH(QList<int>, strikes);
    QFETCH(int, shiftRows);
    QFETCH(int, size);
    QFETCH(bool, fits);

    FakeFace face = scaledFace(widthEighths);
    face.strikes.assign(strikes.begin(), strikes.end());
    ImportSettings settings;
    settings.shiftRows = shiftRows;
    const std::optional<fontimport::FittedSize> fitted = fontimport::fittedSize(face, settings);
    QVERIFY(fitted);
    QCOMPARE(fitted->pixelSize, size);
    QCOMPARE(fitted->lostDots == 0, fits);

    // What it found is what the import at that size gives.
    settings.render.pixelSize = fitted->pixelSize;
    // The search leaves shiftRows out of its count, but the import applies it. At size 9 a
    // descender fills rows 3 to 7; moved down by 2 it reaches row 9, so its code is clipped
    // although the size itself fits.
    const fontimport::CellImport imported = fontimport::importGlyphs(face, {}, settings);
    QVERIFY(imported.ok);
    QCOMPARE(imported.report.clippedCodes.empty(), fits && shiftRows == 0);
}

void CellImportTest::fittedSizeOfAFaceThatCannotBeSet()
{
    FakeFace face = scaledFace();
    // A single glyph that cannot be rendered leaves no size at all, which differs from a size that
    // loses dots.
    face.broken = {U'g'};
    QVERIFY(!fontimport::fittedSize(face, {}));
}

void CellImportTest::shapes_data()
{
    QTest::addColumn<QStringList>("rows");
    // The grain is the narrowest gap, in pixels, that still separates two strokes or counts as a
    // hole.
    QTest::addColumn<int>("grain");
    // How many strokes a row crosses, and in the next column how many a column crosses. The count
    // must hold for enough of the rows or columns, not just for one of them.
    QTest::addColumn<int>("rowRuns");
    QTest::addColumn<int>("columnRuns");
    QTest::addColumn<int>("holes");

    QTest::newRow("m: three stems") << QStringList {"####.", "#.#.#", "#.#.#", "#.#.#"} << 1 << 3
                                    << 1 << 0;
    QTest::newRow("a block") << QStringList {"#####", "#####", "#####"} << 1 << 1 << 1 << 0;
    // Two of the four rows cross two strokes, which is enough to count; in the C below only two of
    // eight do, and it is not.
    QTest::newRow("o: a hole") << QStringList {".###.", "#...#", "#...#", ".###."} << 1 << 2 << 2
                               << 1;
    // Blanks that touch only at a corner are apart, as in an o of rounded
    // corners; one open at a side is no hole.
    QTest::newRow("a hole closed but for a corner")
        << QStringList {"####.", "#...#", "#...#", ".###."} << 1 << 2 << 2 << 1;
    QTest::newRow("a hole open at the top")
        << QStringList {"##.##", "#...#", "#...#", "#####"} << 1 << 2 << 2 << 0;
    // The two right columns each cross the three arms, while no row crosses more than one stroke.
    QTest::newRow("E: three arms") << QStringList {"###", "#..", "###", "#..", "###"} << 1 << 1
                                   << 3 << 0;
    // A terminal that few rows cross is no stroke of its own.
    QTest::newRow("C with a terminal")
        << QStringList {".###", "#..#", "#...", "#...", "#...", "#...", "#..#", ".###"} << 1 << 1
        << 2 << 0;
    // Finer than the grain: a gap of one pixel joins, a hole of one is none.
    QTest::newRow("a gap finer than the grain")
        << QStringList {"##.##", "##.##", "##.##"} << 2 << 1 << 1 << 0;
    QTest::newRow("a gap as wide as the grain")
        << QStringList {"##..##", "##..##", "##..##"} << 2 << 2 << 1 << 0;
    QTest::newRow("a hole finer than the grain")
        << QStringList {"######", "##.###", "######"} << 2 << 1 << 1 << 0;
}

void CellImportTest::shapes()
{
    QFETCH(QStringList, rows);
    QFETCH(int, grain);
    QFETCH(int, rowRuns);
    QFETCH(int, columnRuns);
    QFETCH(int, holes);
    // Bearing, top and advance are 0 because a shape is taken from the width, height and dots
    // alone.
    const GlyphBitmap glyph = bitmapOf(rowsOf(rows), 0, 0, 0);
    const fontimport::Shape shape =
        fontimport::shapeOf({glyph.width, glyph.height, glyph.dots}, grain);
    QCOMPARE(shape.rowRuns, rowRuns);
    QCOMPARE(shape.columnRuns, columnRuns);
    QCOMPARE(shape.holes, holes);
}

void CellImportTest::fittedSizeReadsBest_data()
{
    // With 9, m is a block at 9 and has stems at 8, so 8 must win though 9 fits too. With 0 no
    // small size keeps the stems, so nothing is gained below 9.
    QTest::addColumn<int>("stemsBelow"); // m keeps its three stems below this size
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("merged");
    QTest::addColumn<bool>("alike"); // m's block is every other glyph's

    // scaledFace fits at 9 at most; there m is a block.
    QTest::newRow("a smaller size keeps m's stems") << 9 << 8 << QList<int>() << false;
    QTest::newRow("m a block at every size: the largest")
        << 0 << 9 << QList<int> {'m'} << true;
}

void CellImportTest::fittedSizeReadsBest()
{
    QFETCH(int, stemsBelow);
    QFETCH(int, size);
    QFETCH(QList<int>, merged);
    QFETCH(bool, alike);

    // The font's m has three stems, which come out at small sizes as a block
    // of its width.
    FakeFace scaled = scaledFace();
    // This face refers to scaled, which therefore has to be declared first and live as long.
    FakeFace face(
        [&scaled, stemsBelow](char32_t character, int pixels) {
            const GlyphBitmap drawn = scaled.render(character, {pixels, {}, {}}).value();
            // Characters other than m come from scaledFace unchanged. For m, sizes from stemsBelow
            // up to ReferenceSize give the plain block; from ReferenceSize on the stems are drawn,
            // as the form the small sizes are judged against.
            if (character != U'm' || (pixels < fontimport::ReferenceSize && pixels >= stemsBelow))
                return drawn;
            // Half a capital's height: 3 rows at size 8, where a capital has 6.
            const int height = pixels * 3 / 8;
            // Stems and gaps are equally wide: at small sizes #.#.# takes 5 columns, at
            // ReferenceSize and above 5 * 8 = 40.
            const int stem = pixels >= fontimport::ReferenceSize ? 8 : 1;
            std::vector<std::string> rows(static_cast<std::size_t>(height));
            for (std::string &row : rows) {
                for (int i = 0; i < 3; ++i)
                    row += std::string(static_cast<std::size_t>(stem), '#') +
                        (i < 2 ? std::string(static_cast<std::size_t>(stem), '.') : "");
            }
            // A top equal to the height stands the glyph on the baseline.
            return bitmapOf(rows, 0, height, static_cast<int>(rows.front().size()) + 1);
        },
        [](int pixels) { return FaceMetrics {pixels * 3 / 4, pixels / 4}; });
    const std::optional<fontimport::FittedSize> fitted = fontimport::fittedSize(face, {});
    QVERIFY(fitted);
    // Readability only decides between sizes that fit, so the chosen one may not lose a dot.
    QCOMPARE(fitted->lostDots, 0);
    QCOMPARE(fitted->pixelSize, size);
    QCOMPARE(QList<int>(fitted->mergedCodes.begin(), fitted->mergedCodes.end()), merged);
    // The other letters share blocks among themselves at every size, ReferenceSize included, and
    // are not expected to form a group; only m, distinct there and a block here, brings one about.
    QCOMPARE(fitted->alikeCodes.size(), alike ? 1u : 0u);
    if (alike)
        QVERIFY(std::ranges::find(fitted->alikeCodes.front(), int('m')) !=
                fitted->alikeCodes.front().end());
}

// The class is defined in a source file, so the output of moc has to be included after it for its
// meta-object code to be compiled.
QTEST_MAIN(CellImportTest)
#include "tst_cellimport.moc"
