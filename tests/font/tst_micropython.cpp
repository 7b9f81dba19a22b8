/*
 * Checks the MicroPython font format in both directions: glyph tables are encoded to a Python
 * module and read back, and modules kept as text are read or refused. readModule carries a text
 * through one reader to its result, which the tests compare with a GlyphTable, a problem kind and
 * a word. One test has python3 import the encoded module and compares what get_ch returns with
 * dots taken straight from the table, so it does not depend on the reader. The handwritten modules
 * share text constants that single rows alter by search and replace.
 */
#include "charset/set/characterset.h"
#include "font/formats/fontformats.h"
#include "font/formats/micropython.h"

#include "tests/support/markedfont.h"
#include "tests/support/randomfont.h"
#include "tests/support/readinpieces.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>
#include <string>

using font::GlyphTable;
using font::ReadResult;
using Kind = font::ImportProblem::Kind;
using Characters = std::array<char32_t, font::GlyphCount>;

// The macro specialises a Qt template, so these lines stand at global scope, ahead of the unnamed
// namespace. The alias Characters keeps the comma of the array type out of the macro argument,
// which the preprocessor would otherwise split in two.
Q_DECLARE_METATYPE(GlyphTable)
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(std::optional<Characters>)

namespace {

// With no characters given, a code stands for the character of the same number, so 65 is "A". The
// options are filled in before the reader is built from them, and finish() comes after the whole
// text is fed.
ReadResult readModule(const std::string &text, std::optional<Characters> characters = {})
{
    font::ReadOptions options;
    options.characters = characters;
    font::MicroPythonReader reader(options);
    reader.feed(text);
    return reader.finish();
}

// The font as the module gives it: a code whose character the set lacks is
// left out, and reads back blank.
GlyphTable withoutCodes(GlyphTable glyphs, const std::optional<Characters> &characters)
{
    if (!characters)
        return glyphs;
    // Codes below FirstSetCode keep their dots whatever the array holds for them. The array starts
    // at FirstCode, hence the subtraction, and an entry of 0 marks a code without a character.
    for (int code = charset::FirstSetCode; code <= font::LastCode; ++code)
        if ((*characters)[std::size_t(code - font::FirstCode)] == 0)
            for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel)
                glyphs.SetDot(code, pixel, 0);
    return glyphs;
}

// A module of one glyph drawn by hand: functions, then _font with the
// default glyph at 0 and the glyph of "A" at 4 + the default's bytes.
std::string handModule(const std::string &functions, const std::string &font,
                       const std::string &index)
{
    // Callers pass bare values. The newlines added here put _font and _index at the start of a
    // line even when the functions text does not end with one.
    return "# by hand\n" + functions + "\n_font = " + font + "\n_index = " + index +
        "\n\ndef get_ch(ch):\n    return None\n";
}

// The rows below change this text by position of a match: the first "8" is the height, the first
// "7" the baseline, the first "True" hmap, the first "False" reverse, the first "65" min_ch and
// the last "65" max_ch. A new function or number placed earlier would shift those edits to the
// wrong value.
const std::string functionsA = "def height():\n    return 8\n\ndef baseline():\n    return 7\n\n"
                               "def hmap():\n    return True\n\ndef reverse():\n"
                               "    return False\n\ndef min_ch():\n    return 65\n\n"
                               "def max_ch():\n    return 65\n";
// Default glyph: width 1, eight rows of 0. "A": width 6, rows 0x70 0x88...
const std::string fontA =
    "(\n    b'\\x01\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00'  # default\n"
    "    b'\\x06\\x00\\x70\\x88\\x88\\xf8\\x88\\x88\\x88\\x00'\n)";
// Two offsets of 16 bits, low byte first: the default glyph at 0, then "A" at 0x000a = 10, since
// the default takes 2 bytes of width and 8 rows of one byte. With min_ch() 65, character 65 has
// the second entry.
const std::string indexA = "b'\\x00\\x00\\x0a\\x00'";

// The table expected of the handwritten modules. Codes other than "A" stay blank, so a dot read
// into one of them fails the comparison.
GlyphTable glyphA()
{
    GlyphTable glyphs;
    const char *rows[] = {".###..", "#...#.", "#...#.", "#####.",
                          "#...#.", "#...#.", "#...#.", "......"};
    // Dots are numbered along the rows, six to a row: row 1, column 4 is dot 10, a '#' in the
    // drawing.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 6; ++column)
            glyphs.SetDot('A', row * 6 + column, rows[row][column] == '#' ? 1 : 0);
    return glyphs;
}

Characters setCharacters(const charset::CharacterSet &set)
{
    const auto all = set.codeCharacters();
    Characters characters {};
    // Copied index by index, so entry i must stand for code FirstCode + i on both sides.
    for (std::size_t i = 0; i < characters.size(); ++i)
        characters[i] = all[i];
    return characters;
}

} // namespace

// QTest runs a slot ending in _data first and then its partner once for each row it added. A
// failed QCOMPARE or QVERIFY returns from the slot, which ends that row and lets the next one run.
class TestMicroPython : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<GlyphTable>("glyphs");
        QTest::addColumn<std::optional<Characters>>("characters");
        // Which index the module must hold: _index where codes are characters, _sparse where a set
        // is given, Latin-1 included.
        QTest::addColumn<bool>("sparse");
        QTest::newRow("random, codes as characters") << randomFont(36) << std::optional<Characters>()
                                                     << false;
        QTest::newRow("marked, codes as characters") << markedFont() << std::optional<Characters>()
                                                     << false;
        QTest::newRow("random, Latin-1") << randomFont(37)
                                         << std::optional(setCharacters(charset::CharacterSet::latin1()))
                                         << true;
        QTest::newRow("random, code page 437")
            << randomFont(38) << std::optional(setCharacters(charset::CharacterSet::cp437())) << true;
    }

    // Written, told by its content and read back with the same characters,
    // it is the font, less the codes that stand for no character.
    void roundTrip()
    {
        QFETCH(GlyphTable, glyphs);
        QFETCH(std::optional<Characters>, characters);
        QFETCH(bool, sparse);
        // The encoder takes a plain pointer, null for codes as characters. It points into the
        // local optional, which outlives the call.
        const std::string written =
            font::encodeMicroPython(glyphs, characters ? &*characters : nullptr);
        QCOMPARE(font::formatOfContent(written).name, std::string_view("micropython"));
        // The leading newline ties the match to the start of a line, so a use of the name inside a
        // function does not count. Testing both names shows that one index is written and the
        // other is not.
        QCOMPARE(written.find("\n_sparse = (") != std::string::npos, sparse);
        QCOMPARE(written.find("\n_index = (") != std::string::npos, !sparse);
        const ReadResult read = readModule(written, characters);
        QVERIFY2(read.ok(), qPrintable(QString::number(int(read.problem.kind))));
        QCOMPARE(read.glyphs, withoutCodes(glyphs, characters));
        QVERIFY(read.clippedCodes.empty());
        // The same text once more through a second reader, fed by readInPieces. A token cut at the
        // end of a piece must give the same glyphs as the whole text, which the lines above have
        // already compared with the font.
        font::ReadOptions options;
        options.characters = characters;
        font::MicroPythonReader reader(options);
        const ReadResult inPieces = readInPieces(reader, written, 7);
        QCOMPARE(inPieces.glyphs, read.glyphs);
    }

    // python3 imports the module and calls get_ch for every character of
    // codes 32 to 191 as the set gives them, and one the font lacks.
    void importedByPython_data()
    {
        QTest::addColumn<std::optional<Characters>>("characters");
        QTest::newRow("codes as characters") << std::optional<Characters>();
        QTest::newRow("code page 437, sparse")
            << std::optional(setCharacters(charset::CharacterSet::cp437()));
    }

    void importedByPython()
    {
        QFETCH(std::optional<Characters>, characters);
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        // Declared before the process, so it is destroyed after it: QTemporaryDir deletes the
        // folder in its destructor, and Python needs the module there while it runs.
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const GlyphTable glyphs = randomFont(39);
        const std::string module =
            font::encodeMicroPython(glyphs, characters ? &*characters : nullptr);
        QFile file(folder.filePath("lcdfont.py"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(module.data(), qint64(module.size())), qint64(module.size()));
        // Closing flushes the buffered bytes to disk before Python opens the module.
        file.close();
        // One line a character: its code point, height, width, then the rows.
        const char *script =
            "import sys, lcdfont\n"
            "for line in sys.stdin:\n"
            "    ch = chr(int(line))\n"
            "    view, height, width = lcdfont.get_ch(ch)\n"
            "    print(ord(ch), height, width, ' '.join(str(b) for b in bytes(view)))\n"
            "print(lcdfont.height(), lcdfont.baseline(), lcdfont.max_width(), lcdfont.hmap(),\n"
            "      lcdfont.reverse(), lcdfont.monospaced(), lcdfont.min_ch(), lcdfont.max_ch())\n";
        QString input;
        // Codes whose character is 0 are passed over here and again in the comparing loop below.
        // The two loops must skip alike, or every later line of output would be compared with the
        // wrong code.
        for (int code = font::FirstCode; code <= font::LastCode; ++code) {
            const char32_t character = code < 128 || !characters
                ? char32_t(code)
                : (*characters)[std::size_t(code - font::FirstCode)];
            if (character != 0)
                input += QString::number(character) + u'\n';
        }
        // Two characters without a glyph. 0x4E00 lies above max_ch() in both rows; 0x7F0 does so
        // for codes as characters, but with code page 437 it falls inside the range, between
        // entries of the sparse index.
        input += QString::number(0x4E00) + u'\n' + QString::number(0x7F0) + u'\n';
        QProcess process;
        // With -c, Python looks for modules in its working directory first, which is how import
        // lcdfont finds the file just written.
        process.setWorkingDirectory(folder.path());
        process.start(python, {"-c", script});
        QVERIFY(process.waitForStarted());
        process.write(input.toUtf8());
        // Ends the script's loop over stdin. Without the end of input Python would go on waiting,
        // and waitForFinished would give up after 60 seconds.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(60000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
        // Trimming drops the last newline, so the split leaves no empty item at the end and line n
        // answers input n.
        const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');

        // The rows decoded as the module's layout says: a byte a row, the
        // highest bit the left dot.
        const auto rowsOf = [&](int code) {
            // Each byte is preceded by a space, so the result follows directly on "8 6". A row
            // with dots in columns 1 to 3 gives 0x40 | 0x20 | 0x10 = 112. The two lowest bits stay
            // 0, as a glyph has six columns.
            QByteArray rows;
            for (int row = 0; row < 8; ++row) {
                int byte = 0;
                for (int column = 0; column < 6; ++column)
                    if (glyphs.GetDot(code, row * 6 + column))
                        byte |= 0x80 >> column;
                rows += ' ' + QByteArray::number(byte);
            }
            return rows;
        };
        int at = 0;
        for (int code = font::FirstCode; code <= font::LastCode; ++code) {
            const char32_t character = code < 128 || !characters
                ? char32_t(code)
                : (*characters)[std::size_t(code - font::FirstCode)];
            if (character == 0)
                continue;
            // value() gives an empty array past the end of the list, so output that is too short
            // fails the comparison instead of reading out of range.
            QCOMPARE(lines.value(at++), QByteArray::number(character) + " 8 6" + rowsOf(code));
        }
        // 0x4E00 and 0x7F0 in decimal: both must come back with the rows of the question mark, the
        // writer's default glyph.
        QCOMPARE(lines.value(at++), "19968 8 6" + rowsOf('?'));
        QCOMPARE(lines.value(at++), "2032 8 6" + rowsOf('?'));
        // 9619 is U+2593, which code page 437 has at code 178. max_ch() is thus the highest
        // character of the set and not the character of the last code.
        const QByteArray last = characters ? "9619" : "191";
        QCOMPARE(lines.value(at), "8 7 6 True False True 32 " + last);
    }

    // Modules in the shapes font_to_py writes, by hand: the layouts, a
    // sparse index, the Python spellings of the same bytes.
    void reads_data()
    {
        QTest::addColumn<std::string>("module");
        QTest::addColumn<GlyphTable>("glyphs");
        QTest::newRow("hmap, parentheses and comments") << handModule(functionsA, fontA, indexA)
                                                       << glyphA();
        // The same twenty bytes as fontA, spelled otherwise: \0 for \x00, p for \x70 and, in the
        // index, \n for the offset 10.
        QTest::newRow("backslash continuation, one-line functions, double quotes")
            << handModule("def height(): return 8\ndef baseline(): return 7\n"
                          "def hmap(): return True\ndef reverse(): return False\n"
                          "def min_ch(): return 65\ndef max_ch(): return 65\n",
                          "\\\nb'\\x01\\x00\\0\\0\\0\\0\\0\\0\\0\\0'\\\n"
                          "b\"\\x06\\x00p\\x88\\x88\\xf8\\x88\\x88\\x88\\x00\"",
                          "b'\\x00\\x00\\n\\x00'")
            << glyphA();
        // With reverse() true, bit 0 is the left dot: 0x0e sets columns 1 to 3, as 0x70 does in
        // the other order.
        QTest::newRow("hmap reversed")
            << handModule(std::string(functionsA).replace(functionsA.find("False"), 5, "True"),
                          "b'\\x01\\x00\\0\\0\\0\\0\\0\\0\\0\\0'"
                          "b'\\x06\\x00\\x0e\\x11\\x11\\x1f\\x11\\x11\\x11\\x00'",
                          indexA)
            << glyphA();
        // Vertical: a column a byte, bit 0 the top dot; the default glyph
        // 1 column.
        QTest::newRow("vmap")
            << handModule(std::string(functionsA).replace(functionsA.find("True"), 4, "False"),
                          "b'\\x01\\x00\\x00\\x06\\x00\\x7e\\x09\\x09\\x09\\x7e\\x00'",
                          "b'\\x00\\x00\\x03\\x00'")
            << glyphA();
        // An entry of the sparse index is a character and an offset, 16 bits each: 0x0041 at 10.
        // This module has neither min_ch, max_ch nor get_ch and must still be recognised.
        QTest::newRow("sparse")
            << std::string("def height():\n    return 8\ndef baseline():\n    return 7\n"
                           "def hmap():\n    return True\ndef reverse():\n    return False\n"
                           "_font = " +
                           fontA + "\n_sparse = b'\\x41\\x00\\x0a\\x00'\n")
            << glyphA();
        // 10 rows, the baseline under row 8: the top row of the capitals is
        // the cell's, two rows below are lost.
        GlyphTable tall = glyphA();
        // Ten rows need two bytes a column, so the default glyph takes 2 + 2 bytes and "A" starts
        // at 4. The second byte of each pair holds rows 8 and 9.
        QTest::newRow("10 rows, vmap of two pages")
            << handModule("def height():\n    return 10\ndef baseline():\n    return 8\n"
                          "def hmap():\n    return False\ndef reverse():\n    return False\n"
                          "def min_ch():\n    return 65\ndef max_ch():\n    return 65\n",
                          "b'\\x01\\x00\\x00\\x00"
                          "\\x06\\x00\\x7e\\x00\\x09\\x00\\x09\\x00\\x09\\x00\\x7e\\x00\\x00\\x00'",
                          "b'\\x00\\x00\\x04\\x00'")
            << tall;
    }

    void reads()
    {
        QFETCH(std::string, module);
        QFETCH(GlyphTable, glyphs);
        QCOMPARE(font::formatOfContent(module).name, std::string_view("micropython"));
        const ReadResult read = readModule(module);
        QVERIFY2(read.ok(), qPrintable(QString::number(int(read.problem.kind)) + " " +
                                       QString::fromStdString(read.problem.word)));
        QCOMPARE(read.glyphs, glyphs);
    }

    // Each refused with its reason, the font left as it was.
    void hostile_data()
    {
        QTest::addColumn<std::string>("module");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<std::string>("word");
        // Offset 0x0040 = 64 in a _font of 20 bytes.
        QTest::newRow("an index past _font")
            << handModule(functionsA, fontA, "b'\\x00\\x00\\x40\\x00'") << Kind::IndexPastFont
            << std::string();
        // A width of 17 needs 3 bytes a row, 24 in all, but only 8 follow the width.
        QTest::newRow("a width that runs past _font")
            << handModule(functionsA,
                          "b'\\x01\\x00\\0\\0\\0\\0\\0\\0\\0\\0'"
                          "b'\\x11\\x00\\x70\\x88\\x88\\xf8\\x88\\x88\\x88\\x00'",
                          indexA)
            << Kind::GlyphPastEnd << std::string();
        // The width at offset 10 is 0x0100 = 256, and _font ends right after it. Expecting
        // TooLarge means that the width is judged before the length of the data.
        QTest::newRow("a width past any glyph")
            << handModule(functionsA, "b'\\x01\\x00\\0\\0\\0\\0\\0\\0\\0\\0\\x00\\x01'",
                          indexA)
            << Kind::TooLarge << std::string("width");
        QTest::newRow("a bytes literal cut short")
            << handModule(functionsA, "(\n    b'\\x01\\x00\\x00\n)", indexA) << Kind::BadBytesLiteral
            << std::string("unclosed");
        QTest::newRow("a hex escape of one digit")
            << handModule(functionsA, "b'\\x1'", indexA) << Kind::BadBytesLiteral
            << std::string("\\x1'");
        QTest::newRow("an escape Python has not")
            << handModule(functionsA, "b'\\q'", indexA) << Kind::BadBytesLiteral
            << std::string("\\q");
        // Here the C++ compiler resolves the escapes, so the module holds two raw bytes, unlike
        // the doubled backslashes of the other rows, which leave the escape to the reader.
        QTest::newRow("a character that is not ASCII")
            << handModule(functionsA, "b'\xc3\xa4'", indexA) << Kind::BadBytesLiteral
            << std::string("character");
        QTest::newRow("_font of no bytes literal")
            << handModule(functionsA, "bytes(10)", indexA) << Kind::BadValue << std::string("_font");
        // One offset covers the default glyph alone; characters 65 to 65 need a second.
        QTest::newRow("an index shorter than its characters")
            << handModule(functionsA, fontA, "b'\\x00\\x00'") << Kind::ArrayTruncated
            << std::string("_index");
        QTest::newRow("a sparse index of no whole entries")
            << std::string("def height():\n    return 8\ndef hmap():\n    return True\n"
                           "def get_ch(ch):\n    pass\n_font = " +
                           fontA + "\n_sparse = b'\\x41\\x00\\x0a'\n")
            << Kind::ArrayTruncated << std::string("_sparse");
        QTest::newRow("no height()")
            << handModule(std::string(functionsA).substr(functionsA.find("def baseline")), fontA,
                          indexA)
            << Kind::MissingName << std::string("height()");
        QTest::newRow("no _font") << functionsA + "\ndef get_ch(ch):\n    pass\n_index = " + indexA
                                  << Kind::MissingName << std::string("_font");
        QTest::newRow("a height that is no number")
            << handModule(std::string(functionsA).replace(functionsA.find("8"), 1, "_h"), fontA,
                          indexA)
            << Kind::BadValue << std::string("height()");
        QTest::newRow("a baseline below the glyphs")
            << handModule(std::string(functionsA).replace(functionsA.find("7"), 1, "9"), fontA,
                          indexA)
            << Kind::BaselineOutside << std::string();
        QTest::newRow("max_ch() below min_ch()")
            << handModule(std::string(functionsA).replace(functionsA.rfind("65"), 2, "64"), fontA,
                          indexA)
            << Kind::BadValue << std::string("max_ch()");
        // The first replacement makes the text one character longer, so the position of the last
        // "65", taken from the unchanged constant, is moved on by 1. Both limits become 900, a
        // range that holds no code of the font.
        QTest::newRow("no glyph of a code from 32 to 191")
            << handModule(std::string(functionsA).replace(functionsA.find("65"), 2, "900")
                              .replace(functionsA.rfind("65") + 1, 2, "900"),
                          fontA, indexA)
            << Kind::NoGlyphs << std::string();
    }

    void hostile()
    {
        QFETCH(std::string, module);
        QFETCH(Kind, kind);
        QFETCH(std::string, word);
        const ReadResult read = readModule(module);
        QCOMPARE(read.status, ReadResult::Status::Refused);
        QCOMPARE(read.problem.kind, kind);
        QCOMPARE(read.problem.word, word);
        // A refusal leaves the table blank, even when some glyphs could be read before the fault.
        QCOMPARE(read.glyphs, GlyphTable());
    }

    // A C header that happens to name get_ch is no module, nor a module
    // C source.
    void toldApart()
    {
        QCOMPARE(font::formatOfContent("static const uint8_t f[] = {1, 2};\n").name,
                 std::string_view("c"));
        QCOMPARE(font::formatOfContent(handModule(functionsA, fontA, indexA)).name,
                 std::string_view("micropython"));
        const font::FontFormat &format = font::formatForExtension("py");
        QCOMPARE(format.name, std::string_view("micropython"));
        QCOMPARE(format.title, std::string_view("MicroPython module"));
    }
};

// The class is declared in this source file, so its moc output is included below it; the tests
// need no GUI application.
QTEST_GUILESS_MAIN(TestMicroPython)
#include "tst_micropython.moc"
