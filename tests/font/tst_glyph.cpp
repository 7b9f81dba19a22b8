/*
 * Checks the glyph transforms and the passage of a glyph into a font table and out again. Glyphs
 * are given as strings of 0 and 1, one per row, which are joined into the single line that
 * parseGlyphLine reads; a failure message goes the other way through glyphLine. Most transform
 * rows start from one shared glyph, so a changed dot in it means new expected rows.
 */
#include "font/formats/fontfile.h"
#include "font/glyph.h"

#include <QTest>

#include <initializer_list>
#include <string>

using font::Glyph;
using font::GlyphTransform;

Q_DECLARE_METATYPE(Glyph)
Q_DECLARE_METATYPE(GlyphTransform)

namespace font {

// A glyph in a failure message: its eight rows, top first.
char *toString(const Glyph &glyph)
{
    // QCOMPARE finds this overload through the argument's namespace, which is why it stands in
    // font. The line holds 48 characters, 6 to a row, so row 7 starts at 42.
    const std::string line = glyphLine(glyph);
    std::string rows;
    for (std::size_t row = 0; row < 8; ++row) {
        if (row > 0)
            rows += ' ';
        rows += line.substr(row * 6, 6);
    }
    // Qt Test frees the text with delete[], which fits the new[] inside qstrdup.
    return qstrdup(rows.c_str());
}

} // namespace font

namespace {

// Text that does not parse stops the run. The constant shape is built before main, so a slip in it
// ends the program before the first test.
Glyph rows(std::initializer_list<const char *> eight)
{
    std::string line;
    for (const char *row : eight)
        line += row;
    const auto glyph = font::parseGlyphLine(line);
    if (!glyph)
        qFatal("not a glyph: %s", line.c_str());
    return *glyph;
}

// Dots on all four edges, so that every shift loses some, and no symmetry, so
// that a mirror shows.
const Glyph shape =
    rows({"110001", "100000", "100000", "111100", "100000", "100000", "100000", "100011"});

} // namespace

class TestGlyph : public QObject
{
    Q_OBJECT

private slots:
    // A shift does not wrap round: the top row 110001 moved left becomes 100010, its first dot
    // lost and column 5 left blank.
    void transforms_data()
    {
        QTest::addColumn<GlyphTransform>("transform");
        QTest::addColumn<Glyph>("in");
        QTest::addColumn<Glyph>("out");
        using T = GlyphTransform;
        QTest::newRow("shift left loses column 0")
            << T::ShiftLeft << shape
            << rows({"100010", "000000", "000000", "111000", "000000", "000000", "000000",
                     "000110"});
        QTest::newRow("shift right loses column 5")
            << T::ShiftRight << shape
            << rows({"011000", "010000", "010000", "011110", "010000", "010000", "010000",
                     "010001"});
        QTest::newRow("shift up loses row 0") << T::ShiftUp << shape
                                              << rows({"100000", "100000", "111100", "100000",
                                                       "100000", "100000", "100011", "000000"});
        QTest::newRow("shift down loses row 7") << T::ShiftDown << shape
                                                << rows({"000000", "110001", "100000", "100000",
                                                         "111100", "100000", "100000", "100000"});
        QTest::newRow("invert") << T::Invert << shape
                                << rows({"001110", "011111", "011111", "000011", "011111", "011111",
                                         "011111", "011100"});
        QTest::newRow("invert a blank glyph") << T::Invert << Glyph {}
                                              << rows({"111111", "111111", "111111", "111111",
                                                       "111111", "111111", "111111", "111111"});
        QTest::newRow("mirror left-right") << T::MirrorLeftRight << shape
                                           << rows({"100011", "000001", "000001", "001111",
                                                    "000001", "000001", "000001", "110001"});
        QTest::newRow("mirror top-bottom") << T::MirrorTopBottom << shape
                                           << rows({"100011", "100000", "100000", "100000",
                                                    "111100", "100000", "100000", "110001"});
        QTest::newRow("clear") << T::Clear << shape << Glyph {};
    }

    void transforms()
    {
        QFETCH(GlyphTransform, transform);
        QFETCH(Glyph, in);
        QFETCH(Glyph, out);
        QCOMPARE(font::transformed(in, transform), out);
    }

    // A glyph goes into the table and comes out whole, touching no other code.
    void glyphInTable()
    {
        // Dots are numbered row by row: dot 5 ends row 0, 110001, while dots 6 and 7 begin row 1,
        // 100000, hence 1, 1 and 0. The neighbouring code 190 has to stay blank.
        font::GlyphTable glyphs;
        font::setGlyph(glyphs, 191, shape);
        QCOMPARE(font::glyphOf(glyphs, 191), shape);
        QCOMPARE(font::glyphOf(glyphs, 190), Glyph {});
        QCOMPARE(glyphs.GetDot(191, 5), 1);
        QCOMPARE(glyphs.GetDot(191, 6), 1);
        QCOMPARE(glyphs.GetDot(191, 7), 0);
    }
};

QTEST_APPLESS_MAIN(TestGlyph)
#include "tst_glyph.moc"
