/*
 * Checks how typed text becomes display character codes and which dots a code shows, for the two
 * character ROMs A00 and A02. The layout rows pass text through layOutText() and compare its
 * codes, line by line, with the expected ones, together with the characters the ROM lacks. The
 * pattern rows compare romPattern() with pictures made of '#' and '.', which pattern() turns into
 * bytes. The last test fills a custom set and checks that characterPattern() takes the low codes
 * from that set, but 'A' from the ROM.
 */
#include "patterneditor/lcdpreview/model/characterrom.h"
#include "patterneditor/lcdpreview/model/displaytext.h"

#include <QTest>

using lcdpreview::CharacterRom;
using lcdpreview::TextCell;

namespace {

constexpr int None = TextCell::NoCode;

using Lines = QList<QList<int>>;

// Keeps the codes alone and the division into lines. A line without cells stays as an empty inner
// list, which is how a text ending in a line break can be told from one that does not.
Lines codes(const lcdpreview::LaidOutText &text)
{
    Lines lines;
    for (const auto &line : text.lines) {
        QList<int> cells;
        for (const TextCell &cell : line)
            cells << cell.code;
        lines << cells;
    }
    return lines;
}

// A pattern drawn as the data sheet draws it, '#' a lit dot, top row first.
lcdpreview::CharacterPattern pattern(const QStringList &rows)
{
    // Bit 4 is the leftmost of the five dots and bit 0 the rightmost, so ".###." becomes 0x08 +
    // 0x04 + 0x02 = 0x0E. The bytes start at zero, so a '.' needs no step of its own. Each row
    // string needs at least five characters, because at(column) reads that far.
    lcdpreview::CharacterPattern bytes {};
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < 5; ++column)
            if (rows.at(row).at(column) == u'#')
                bytes.at(std::size_t(row)) |= std::uint8_t(0x10 >> column);
    return bytes;
}

} // namespace

// Lets QTest carry the ROM in a data column. It has to stand outside any namespace and before the
// first addColumn<CharacterRom>().
Q_DECLARE_METATYPE(CharacterRom)

class TestDisplayText : public QObject
{
    Q_OBJECT

private slots:
    void layOutText_data()
    {
        // The compiler halves the backslashes first: "\\n" in a row is a typed backslash and n,
        // while "\n" is a real line break. Both have to start a new line.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<CharacterRom>("rom");
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QString>("missing");

        const auto A00 = CharacterRom::A00;
        const auto A02 = CharacterRom::A02;
        QTest::newRow("custom characters") << "\\0\\3\\7" << A00 << Lines {{0, 3, 7}} << "";
        // Only \0 to \7 name custom characters, so here both typed characters stay as text. A02 is
        // used because A00 has no backslash to show.
        QTest::newRow("\\8 is no custom character") << "\\8" << A02 << Lines {{0x5C, '8'}} << "";
        QTest::newRow("any code") << "\\x41\\xff\\xA0\\x08" << A00 << Lines {{0x41, 0xFF, 0xA0, 8}}
                                  << "";
        QTest::newRow("\\x without two digits is text")
            << "\\xG1" << A02 << Lines {{0x5C, 'x', 'G', '1'}} << "";
        QTest::newRow("ASCII in A02")
            << "Az ~{}" << A02 << Lines {{'A', 'z', ' ', '~', '{', '}'}} << "";
        // A missing character still takes up a cell, so 'b' keeps its place in the third column.
        QTest::newRow("A00 has no tilde") << "a~b" << A00 << Lines {{'a', None, 'b'}} << "~";
        QTest::newRow("yen in A00") << "¥" << A00 << Lines {{0x5C}} << "";
        QTest::newRow("arrows in A00") << "→←" << A00 << Lines {{0x7E, 0x7F}} << "";
        QTest::newRow("arrows in A02") << "→←↑↓" << A02 << Lines {{0x1A, 0x1B, 0x18, 0x19}} << "";
        // Two typed backslashes make one cell. In A00 code 0x5C shows the yen sign, so the
        // backslash has to be reported as missing instead of being passed through as its ASCII
        // code.
        QTest::newRow("A00 has no backslash") << "\\\\" << A00 << Lines {{None}} << "\\";
        QTest::newRow("backslash in A02") << "\\\\" << A02 << Lines {{0x5C}} << "";
        QTest::newRow("yen in A02") << "¥" << A02 << Lines {{0xA5}} << "";
        QTest::newRow("Latin-1 in A02")
            << "äöüßÄé" << A02 << Lines {{0xE4, 0xF6, 0xFC, 0xDF, 0xC4, 0xE9}} << "";
        QTest::newRow("what A00 has of German")
            << "äöüß" << A00 << Lines {{0xE1, 0xEF, 0xF5, 0xE2}} << "";
        // ¬ is U+00AC, so taking Latin-1 values as codes throughout would wrongly give 0xAC here.
        QTest::newRow("A02's sign that is no Latin-1 one")
            << "a¬" << A02 << Lines {{'a', None}} << "¬";
        QTest::newRow("half-width katakana")
            << "ｱｶﾝﾞ｡" << A00 << Lines {{0xB1, 0xB6, 0xDD, 0xDE, 0xA1}} << "";
        QTest::newRow("full-width katakana")
            << "アカン゛。ー" << A00 << Lines {{0xB1, 0xB6, 0xDD, 0xDE, 0xA1, 0xB0}} << "";
        // The ROM has the voice marks as characters of their own, so one typed character becomes
        // two cells: ガ is カ (0xB6) followed by the mark 0xDE, and パ is ハ (0xCA) followed by 0xDF.
        QTest::newRow("voiced katakana")
            << "ガパヴ" << A00 << Lines {{0xB6, 0xDE, 0xCA, 0xDF, 0xB3, 0xDE}} << "";
        QTest::newRow("A02 has no katakana") << "アイ" << A02 << Lines {{None, None}} << "アイ";
        // The break at the end opens a third, empty line; it is not dropped.
        QTest::newRow("lines by \\n") << "ab\\ncd\\n"
                                      << A00 << Lines {{'a', 'b'}, {'c', 'd'}, {}} << "";
        QTest::newRow("lines by a line break") << "a\nb" << A02 << Lines {{'a'}, {'b'}} << "";
        QTest::newRow("a missing character named once")
            << "€x€\\n€" << A00 << Lines {{None, 'x', None}, {None}} << "€";
        QTest::newRow("a trailing backslash is text") << "a\\" << A02 << Lines {{'a', 0x5C}} << "";
    }

    void layOutText()
    {
        QFETCH(QString, typed);
        QFETCH(CharacterRom, rom);
        QFETCH(Lines, lines);
        QFETCH(QString, missing);

        const lcdpreview::LaidOutText text = lcdpreview::layOutText(typed.toStdU32String(), rom);
        QCOMPARE(codes(text), lines);
        // The missing characters are char32_t values in a container, so they go through a
        // std::u32string to be compared as a QString. Their order counts, as the row with "アイ"
        // shows.
        QCOMPARE(
            QString::fromStdU32String(std::u32string(text.missing.begin(), text.missing.end())),
            missing);
        // A cell without a code keeps the character, for the status line.
        for (const auto &line : text.lines)
            for (const TextCell &cell : line)
                QCOMPARE(cell.code == None, cell.character != 0);
    }

    // Patterns as the data sheet's tables draw them.
    void romPatterns_data()
    {
        QTest::addColumn<CharacterRom>("rom");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("rows");

        const auto A00 = CharacterRom::A00;
        const auto A02 = CharacterRom::A02;
        QTest::newRow("A00 right arrow")
            << A00 << 0x7E
            << QStringList {".....", "..#..", "...#.", "#####", "...#.", "..#..", ".....", "....."};
        QTest::newRow("A00 left arrow")
            << A00 << 0x7F
            << QStringList {".....", "..#..", ".#...", "#####", ".#...", "..#..", ".....", "....."};
        QTest::newRow("A00 yen") << A00 << 0x5C << QStringList {"#...#", ".#.#.", "#####", "..#..",
                                                                "#####", "..#..", "..#..", "....."};
        QTest::newRow("A00 A") << A00 << int('A') << QStringList {".###.", "#...#", "#...#", "#...#",
                                                             "#####", "#...#", "#...#", "....."};
        QTest::newRow("A00 katakana a")
            << A00 << 0xB1
            << QStringList {"#####", "....#", "..#.#", "..##.", "..#..", "..#..", ".#...", "....."};
        // With eight rows to a cell, the last picture row is the lowest dot line there is, and the
        // descender gets just that one.
        QTest::newRow("A00 g, its descender cut")
            << A00 << 0xE7
            << QStringList {".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#"};
        QTest::newRow("A00 full block")
            << A00 << 0xFF
            << QStringList {"#####", "#####", "#####", "#####", "#####", "#####", "#####", "#####"};
        QTest::newRow("A00 empty column")
            << A00 << 0x80
            << QStringList {".....", ".....", ".....", ".....", ".....", ".....", ".....", "....."};
        QTest::newRow("A02 backslash")
            << A02 << 0x5C
            << QStringList {".....", ".....", "#....", ".#...", "..#..", "...#.", "....#", "....."};
        QTest::newRow("A02 a umlaut")
            << A02 << 0xE4
            << QStringList {".....", ".#.#.", ".....", ".###.", "....#", ".####", "#...#", ".####"};
        QTest::newRow("A02 A umlaut")
            << A02 << 0xC4
            << QStringList {".#.#.", ".....", "..#..", ".#.#.", "#...#", "#####", "#...#", "#...#"};
    }

    void romPatterns()
    {
        QFETCH(CharacterRom, rom);
        QFETCH(int, code);
        QFETCH(QStringList, rows);
        QCOMPARE(lcdpreview::romPattern(rom, code), pattern(rows));
    }

    // Codes 0 to 7 show the set's characters and 8 to 15 the same again,
    // whatever the ROM.
    void customCodesShowTheSet()
    {
        // Each slot starts with a different byte, so a mixed-up slot shows at once: slot 1 begins
        // with 5, slot 7 with 35 % 32 = 3. The remainder keeps a byte within the five dots of a
        // row.
        patterneditor::CustomSet set = patterneditor::emptySet();
        for (int slot = 0; slot < patterneditor::SlotCount; ++slot)
            for (int row = 0; row < patterneditor::CellRows; ++row)
                set[std::size_t(slot)].grid.setRowByte(row,
                                                       std::uint8_t((slot * 5 + row * 3) % 32));
        for (const CharacterRom rom : {CharacterRom::A00, CharacterRom::A02}) {
            for (int code = 0; code < lcdpreview::CgramCodes; ++code) {
                // Code 11, for example, has to show slot 11 % 8 = 3.
                const lcdpreview::CharacterPattern shown =
                    lcdpreview::characterPattern(code, rom, set);
                for (int row = 0; row < patterneditor::CellRows; ++row)
                    QCOMPARE(shown.at(std::size_t(row)),
                             set[std::size_t(code % 8)].grid.rowByte(row));
            }
            QCOMPARE(lcdpreview::characterPattern('A', rom, set), lcdpreview::romPattern(rom, 'A'));
        }
    }
};

// No application object is created, which is enough while the tests only call functions on plain
// values. A test that draws or needs an event loop would need another main.
QTEST_APPLESS_MAIN(TestDisplayText)
#include "tst_displaytext.moc"
