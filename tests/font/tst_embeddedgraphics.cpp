/*
 * Tests the embedded-graphics font format in both directions: a GlyphTable is written as Rust
 * source plus a raw image and read back, and hand-made Rust sources must be placed, clipped or
 * refused. The reading tests mostly build a source with monoFont, pass it to readSource with the
 * options of withFiles, whose callback takes the place of the file system, and inspect the
 * ReadResult. Written output is also judged by mappingCharacters and rawDot, which decode the
 * mapping and the image without calling the reader. Further tests cover the name of the Rust const
 * and the characters that name the codes.
 */
#include "font/formats/bdf.h"
#include "font/formats/embeddedgraphics.h"
#include "font/formats/fontformats.h"

#include "tests/support/markedfont.h"
#include "tests/support/randomfont.h"
#include "tests/support/readinpieces.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

using font::GlyphTable;
using font::ReadOptions;
using font::ReadResult;
using Kind = font::ImportProblem::Kind;
using Status = ReadResult::Status;
using Characters = std::array<char32_t, font::GlyphCount>;

// QTest keeps table cells by metatype, so the types used as columns below are declared here,
// outside any namespace.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Status)
Q_DECLARE_METATYPE(GlyphTable)
Q_DECLARE_METATYPE(std::optional<Characters>)

namespace {

// The raw files a test offers by name; a name it lacks is missing.
ReadOptions withFiles(std::map<std::string, std::string> files,
                      std::vector<std::string> *asked = nullptr)
{
    // The callback owns a copy of files, so it stays usable after this function returns and in
    // copies of the options. asked is only a pointer: the vector must outlive each reader made
    // from these options.
    ReadOptions options;
    options.companion = [files, asked](std::string_view name, std::size_t limit) {
        // Noted before the lookup, so a name that is missing from files is recorded as well.
        if (asked)
            asked->emplace_back(name);
        ReadOptions::Companion companion;
        const auto found = files.find(std::string(name));
        if (found == files.end()) {
            companion.status = ReadOptions::Companion::Status::Unreadable;
            companion.reason = "no such file";
        } else if (found->second.size() > limit) {
            // Only the size is passed on, without bytes. A file of exactly limit bytes still
            // counts as fitting.
            companion.status = ReadOptions::Companion::Status::TooLarge;
            companion.size = found->second.size();
        } else {
            companion.status = ReadOptions::Companion::Status::Read;
            companion.bytes = found->second;
        }
        return companion;
    };
    return options;
}

ReadResult readSource(const std::string &source, ReadOptions options)
{
    // Feeds the whole source as one piece; roundTrip covers feeding byte by byte.
    font::EmbeddedGraphicsReader reader(std::move(options));
    reader.feed(source);
    return reader.finish();
}

// A decoder of its own, from the format's description: the characters of a
// Rust string literal with \0, \u{…}, \\ and \" escapes, a "\0" and the two
// characters after it a range.
std::u32string mappingCharacters(const std::string &source)
{
    const std::string start = "StrGlyphMapping::new(\"";
    std::size_t at = source.find(start);
    if (at == std::string::npos)
        return {};
    at += start.size();
    std::u32string literal;
    while (at < source.size() && source[at] != '"') {
        if (source[at] != '\\') {
            literal += static_cast<unsigned char>(source[at++]);
            continue;
        }
        const char escape = source[at + 1];
        if (escape == '0') {
            literal += U'\0';
            at += 2;
        } else if (escape == 'u') {
            const std::size_t close = source.find('}', at);
            literal += static_cast<char32_t>(std::stoul(source.substr(at + 3, close - at - 3), nullptr, 16));
            at = close + 1;
        } else {
            literal += static_cast<unsigned char>(escape);
            at += 2;
        }
    }
    std::u32string characters;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] == U'\0') {
            // Both ends belong to the range. The NUL itself is no character of the mapping, and
            // the loop's own step together with i += 2 passes over all three.
            for (char32_t c = literal[i + 1]; c <= literal[i + 2]; ++c)
                characters += c;
            i += 2;
        } else {
            characters += literal[i];
        }
    }
    return characters;
}

// A glyph from the raw image of 96 pixels a row, 12 bytes, the highest bit
// leftmost, glyph i at column i % 16 and row i / 16 of glyphs.
bool rawDot(const std::string &raw, int glyph, int row, int column)
{
    // Worked example: glyph 33 ('A') is in image column 1, row 2. Its dot at row 0, column 3 has x
    // = 6 + 3 = 9 and y = 16, so it is in byte 16 * 12 + 1 = 193 under the mask 0x80 >> 1 = 0x40.
    const int x = glyph % 16 * 6 + column;
    const int y = glyph / 16 * 8 + row;
    return (static_cast<unsigned char>(raw.at(static_cast<std::size_t>(y * 12 + x / 8))) &
            (0x80 >> (x % 8))) != 0;
}

// An own character set: the codes from 128 on given characters that run on,
// that stand alone, one that ASCII has already and some none.
Characters ownSet()
{
    // Starts with zeros, and U'\0' means that a code has no character. The loop below stops at
    // 126, so code 127 keeps none.
    Characters characters {};
    for (int code = font::FirstCode; code <= 126; ++code)
        characters[code - font::FirstCode] = static_cast<char32_t>(code);
    // Codes divisible by 5 get none, such as 130 and 155; the others run on, so 128 becomes
    // U+0480. The three lines after this one overwrite single codes, 150 and 160 among those just
    // left empty, so they must come after the loop.
    for (int code = 128; code <= 191; ++code)
        characters[code - font::FirstCode] = code % 5 == 0 ? U'\0' : static_cast<char32_t>(0x400 + code);
    // A duplicate on purpose: code 65 already has 'A', and the earlier code keeps it.
    characters[150 - font::FirstCode] = U'A';
    characters[151 - font::FirstCode] = U'€';
    characters[160 - font::FirstCode] = 0x9B; // the own number of code 155, which has none
    return characters;
}

// X11's 5x8 as BDF, through gzip and pcf2bdf; none where it is not installed.
std::optional<GlyphTable> x11FiveByEight(const QTemporaryDir &scratch)
{
    // Gives none at the first step that fails, whether a program, the font file or the BDF
    // reading, so that the caller can leave the row out instead of failing. scratch has to exist
    // until the files in it have been read.
    const QString packed = QStringLiteral("/usr/share/fonts/X11/misc/5x8.pcf.gz");
    const QString pcf = scratch.filePath(QStringLiteral("5x8.pcf"));
    const QString bdf = scratch.filePath(QStringLiteral("5x8.bdf"));
    // Checked before any process starts, so a machine without the font or without pcf2bdf leaves
    // nothing behind in scratch.
    if (!QFile::exists(packed) ||
        QStandardPaths::findExecutable(QStringLiteral("pcf2bdf")).isEmpty())
        return std::nullopt;
    // gzip writes to its standard output, which goes to the scratch file, so the installed font is
    // left as it is.
    QProcess gzip;
    gzip.setStandardOutputFile(pcf);
    gzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), packed});
    QProcess convert;
    if (!gzip.waitForFinished() || gzip.exitCode() != 0)
        return std::nullopt;
    // Started only after gzip has finished, since it reads the file gzip writes.
    convert.start(QStringLiteral("pcf2bdf"), {QStringLiteral("-o"), bdf, pcf});
    if (!convert.waitForFinished() || convert.exitCode() != 0)
        return std::nullopt;
    QFile file(bdf);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    font::BdfReader reader;
    reader.feed(file.readAll().toStdString());
    const ReadResult read = reader.finish();
    if (!read.ok())
        return std::nullopt;
    return read.glyphs;
}

// A MonoFont as a hand-written one looks: its fields given as text.
std::string monoFont(const std::string &image, const std::string &mapping,
                     const std::string &size = "Size::new(6, 8)", const std::string &baseline = "6")
{
    // The arguments are pasted in unchanged, so a test can pass an expression, an unknown name or
    // an unfinished string. The defaults describe a 6 x 8 glyph with its baseline at 6, and a test
    // overrides just the field it is about.
    return "use embedded_graphics::{geometry::Size, image::ImageRaw,\n"
           "    mono_font::{mapping::StrGlyphMapping, DecorationDimensions, MonoFont}};\n\n"
           "pub const FONT: MonoFont<'static> = MonoFont {\n"
           "    image: " + image + ",\n"
           "    glyph_mapping: " + mapping + ",\n"
           "    character_size: " + size + ",\n"
           "    character_spacing: 0,\n"
           "    baseline: " + baseline + ",\n"
           "    underline: DecorationDimensions::new(8, 1),\n"
           "    strikethrough: DecorationDimensions::new(4, 1),\n"
           "};\n";
}

// 96 pixels make 16 glyphs of width 6 to a row. 160 glyphs need 10 such rows of 8 pixel rows, 80
// in all, at 12 bytes each: the 960 bytes used as the full image below.
const std::string FullImage = "ImageRaw::new(include_bytes!(\"f.raw\"), 96)";
// The range from U+0020 to U+00BF has 160 characters, one for each glyph of the full image. The
// replacement 31 is the place of '?', 0x3F - 0x20.
const std::string FullMapping = "&StrGlyphMapping::new(\"\\0 \\u{bf}\", 31)";

} // namespace

// QTest runs the private slots as tests. A slot named with _data fills the table of the slot
// without that ending, which then runs once for each row and fetches its cells by column name.
class TestEmbeddedGraphics : public QObject
{
    Q_OBJECT

private slots:
    // The font written and read back is the same font, in every set of
    // characters, and an independent decoder of the image and the mapping
    // finds each code's glyph where the description puts it.
    void roundTrip_data()
    {
        QTest::addColumn<GlyphTable>("glyphs");
        QTest::addColumn<std::optional<Characters>>("characters");
        // QTest needs a cell to have exactly its column's type, so the missing set is a typed
        // optional and not a bare std::nullopt.
        const std::optional<Characters> own = std::nullopt;
        QTest::newRow("blank") << GlyphTable() << own;
        QTest::newRow("random") << randomFont(34) << own;
        QTest::newRow("marked") << markedFont() << own;
        QTest::newRow("random, an own set") << randomFont(35) << std::optional(ownSet());
        QTest::newRow("marked, an own set") << markedFont() << std::optional(ownSet());
        // Adds its row only where the font could be made, so the table is one row shorter on other
        // machines.
        if (const std::optional<GlyphTable> x11 = x11FiveByEight(m_scratch))
            QTest::newRow("X11's 5x8") << *x11 << own;
    }

    void roundTrip()
    {
        QFETCH(GlyphTable, glyphs);
        QFETCH(std::optional<Characters>, characters);
        // Goes through the format registry, as a caller that knows only the name would.
        // writeCompanions is checked too, because it is called further down.
        const font::FontFormat *format = font::formatNamed("embedded-graphics");
        QVERIFY(format && format->writeCompanions);
        // The options hold a pointer into the local characters, or null for no set, so characters
        // must live as long as options is used.
        font::WriteOptions options {"lcd-font", "rs", 1, characters ? &*characters : nullptr};
        options.fileBaseName = "lcd-font";
        const std::string source = format->write(glyphs, options);
        const std::vector<font::CompanionFile> companions = format->writeCompanions(glyphs, options);
        QCOMPARE(companions.size(), std::size_t(1));
        QCOMPARE(companions[0].suffix, std::string(".raw"));
        const std::string &raw = companions[0].bytes;
        // 160 glyphs of 6 x 8 dots at one bit each: 12 bytes a row times 80 rows, with no padding.
        QCOMPARE(raw.size(), std::size_t(960));
        // The const is named from the file name: the hyphen becomes an underscore and the letters
        // upper case.
        QVERIFY(source.find("pub const LCD_FONT: MonoFont = MonoFont {") != std::string::npos);
        QVERIFY(source.find("include_bytes!(\"lcd-font.raw\"), 96)") != std::string::npos);
        QVERIFY(source.find("baseline: 6,") != std::string::npos);
        // Compares addresses: recognising the source by its content must give the very same format
        // object as asking for it by name.
        QCOMPARE(&font::formatOfContent(source), format);

        const std::u32string mapped = mappingCharacters(source);
        // One character for each code, even where the set gives none or repeats one; otherwise the
        // later places in the image would shift.
        QCOMPARE(mapped.size(), std::size_t(font::GlyphCount));
        // Each code's glyph is the image's in its place; the mapping names the
        // place by the code's character, where the set gives one no earlier
        // code has.
        std::u32string seen;
        for (int code = font::FirstCode; code <= font::LastCode; ++code) {
            const int index = code - font::FirstCode;
            const char32_t given = characters ? (*characters)[index] : char32_t(code);
            // With ownSet this skips code 150, whose 'A' has been seen at code 65, and code 155,
            // which has no character.
            if (given != U'\0' && seen.find(given) == std::u32string::npos)
                QCOMPARE(mapped.find(given), std::size_t(index));
            seen += given;
            // Pixels are counted along the rows, so pixel 47 is row 7, column 5. The image is
            // checked for codes skipped above as well.
            for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel)
                QCOMPARE(rawDot(raw, index, pixel / 6, pixel % 6), glyphs.GetDot(code, pixel) != 0);
        }
        // Place 31 is code 63, which is '?' in the plain set and in ownSet.
        QCOMPARE(mapped[static_cast<std::size_t>(31)], U'?');

        ReadOptions read = withFiles({{"lcd-font.raw", raw}});
        // The source names glyphs by character, so the reader needs the same set to find the codes
        // again.
        read.characters = characters;
        // One-byte pieces split the source at each possible point, so names, escapes and numbers
        // must survive being cut between two calls of feed.
        for (const std::size_t piece : {source.size(), std::size_t(1)}) {
            font::EmbeddedGraphicsReader reader(read);
            const ReadResult back = readInPieces(reader, source, piece);
            QCOMPARE(back.status, Status::Read);
            QVERIFY(back.glyphs == glyphs);
            QVERIFY(back.clippedCodes.empty());
        }
    }

    // Names of the Rust const, from file names.
    void constName_data()
    {
        // An underscore comes where a lower-case letter meets an upper-case one, but not before a
        // digit: "lcdFont2x" gives LCD_FONT2X. A Rust name may not begin with a digit, hence FONT_
        // before 5X8. The dropped "ä" leaves no underscore at the end.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("hyphen") << "lcd-font" << "LCD_FONT";
        QTest::newRow("camel case") << "lcdFont2x" << "LCD_FONT2X";
        QTest::newRow("digit first") << "5x8" << "FONT_5X8";
        QTest::newRow("nothing left") << "--" << "FONT";
        QTest::newRow("non-ASCII") << "schrift-ä" << "SCHRIFT";
    }

    void constName()
    {
        // The name goes in as UTF-8, so "ä" arrives as two bytes, neither of which may reach the
        // const's name.
        QFETCH(QString, file);
        QTEST(QString::fromStdString(font::rustConstName(file.toStdString())), "name");
    }

    // Fonts in the shapes other programs write them: where their dots land
    // in the cell.
    void placement_data()
    {
        // picture is the whole cell of code, 8 rows of 6 columns with '#' for a set dot. clipped
        // lists the codes that lost dots outside the cell.
        QTest::addColumn<std::string>("source");
        QTest::addColumn<std::string>("raw");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("picture");
        QTest::addColumn<QList<int>>("clipped");

        // Two 5 x 7 glyphs "AB" side by side, 10 pixels, 2 bytes a row: the
        // glyph's top row is the cell's, its baseline under row 6.
        std::string twoGlyphs;
        for (const char *row : {"0100011110", "1010010001", "1111011110", "1010010001",
                                "1010010001", "1010011110", "0000000000"}) {
            // The ten pixels fill a 16-bit value from the top, leaving the low 6 bits as padding.
            // The first row has bits 14 and 10 to 7 set, which is 0x4780, stored as 0x47 and then
            // 0x80.
            unsigned value = 0;
            for (int i = 0; i < 10; ++i)
                value |= (row[i] == '1' ? 1u : 0u) << (15 - i);
            twoGlyphs += static_cast<char>(value >> 8);
            twoGlyphs += static_cast<char>(value & 0xFF);
        }
        // The range from A to B puts 'B' second, at x 5 to 9. Its five columns take the left of
        // the cell, and the sixth column and eighth row stay blank.
        QTest::newRow("5 x 7, inline range, new_binary")
            << monoFont("ImageRaw::new_binary(include_bytes!(\"f.raw\"), 10)",
                        "&StrGlyphMapping::new(\"\\0AB\", 0)", "Size::new(5, 7)")
            << twoGlyphs << 66
            << QStringList {"####..", "#...#.", "####..", "#...#.", "#...#.", "####..", "......",
                            "......"}
            << QList<int>();
        // The mapping a const of its own, its replacement worked out from
        // characters, the width a product.
        QTest::newRow("mapping const, expressions")
            << "const MAPPING: StrGlyphMapping<'static> = StrGlyphMapping::new(\"BA\", 'A' as usize - "
               "'A' as usize);\n" +
                monoFont("ImageRaw::new(include_bytes!(\"f.raw\"), 5 * 2)", "&MAPPING",
                         "Size::new(5, 7)")
            << twoGlyphs << 66
            << QStringList {".#....", "#.#...", "####..", "#.#...", "#.#...", "#.#...", "......",
                            "......"}
            << QList<int>();
        // A 7-wide glyph: its seventh column is outside the cell.
        QTest::newRow("7 wide, seventh column clipped")
            << monoFont("ImageRaw::new(include_bytes!(\"f.raw\"), 7)",
                        "&StrGlyphMapping::new(\"x\", 0)", "Size::new(7, 2)", "1")
            << std::string("\x81\x7E", 2) << int('x')
            << QStringList {"#.....", ".#####", "......", "......", "......", "......", "......",
                            "......"}
            << QList<int> {int('x')};
        // embedded-graphics' own ASCII mapping, a 6 x 10 font whose baseline
        // is under row 7: taller than the cell, its split chosen by its dots.
        // 16 glyphs a row, 6 rows of them; '!' the second glyph, x 6 to 11.
        std::string tall(static_cast<std::size_t>(12 * 60), '\0');
        // Row 2 starts at byte 24. 0x03 sets x 6 and 7, and 0xF0 in the next byte sets x 8 to 11:
        // together the full width of the second glyph.
        tall[12 * 2] = '\x03';
        tall[12 * 2 + 1] = '\xF0';
        // Bit 0x10 of byte 1 is x = 11, the glyph's last column.
        for (int row = 3; row <= 9; ++row)
            tall[static_cast<std::size_t>(12 * row + 1)] = '\x10';
        // The dots of '!' fill rows 2 to 9, exactly eight rows. Leaving out the two blank rows at
        // the top brings them to cell rows 0 to 7, so nothing is clipped.
        QTest::newRow("ASCII mapping, 6 x 10")
            << monoFont("ImageRaw::new(include_bytes!(\"f.raw\"), 96)", "&ASCII",
                        "Size::new(6, 10)", "7")
            << tall << int('!')
            << QStringList {"######", ".....#", ".....#", ".....#", ".....#", ".....#", ".....#",
                            ".....#"}
            << QList<int>();
    }

    void placement()
    {
        QFETCH(std::string, source);
        QFETCH(std::string, raw);
        QFETCH(int, code);
        QFETCH(QStringList, picture);
        const ReadResult read = readSource(source, withFiles({{"f.raw", raw}}));
        // Shows the offending word when a source that should be read is refused.
        QVERIFY2(read.ok(), read.problem.word.c_str());
        QStringList drawn;
        // Draws the cell as text in the form of the picture column, so that a failure shows the
        // rows.
        for (int row = 0; row < font::GlyphRows; ++row) {
            QString line;
            for (int column = 0; column < font::GlyphColumns; ++column)
                line += read.glyphs.GetDot(code, row * 6 + column) ? u'#' : u'.';
            drawn << line;
        }
        QCOMPARE(drawn, picture);
        QFETCH(QList<int>, clipped);
        QCOMPARE(QList<int>(read.clippedCodes.begin(), read.clippedCodes.end()), clipped);
    }

    // What a reader refuses, and that it says why.
    void refused_data()
    {
        // raw without a value means that the file is missing. word is the name or field the
        // problem has to point at, empty where none is expected.
        QTest::addColumn<std::string>("source");
        QTest::addColumn<std::optional<std::string>>("raw");
        QTest::addColumn<Status>("status");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("word");
        // A blank image of the right size, so in the rows that use it the file's length fits
        // FullImage and FullMapping.
        const std::optional<std::string> full = std::string(960, '\0');
        const std::optional<std::string> none = std::nullopt;
        // Without a MonoFont the source is not recognised as this format at all, which differs
        // from recognising and refusing it.
        QTest::newRow("no MonoFont") << std::string("fn main() { let image = ImageRaw::new(&[], 8); }")
                           << full << Status::NotRecognised << Kind::NoArray << QString();
        // 96 bytes are 8 pixel rows, one row of 16 glyphs, where the mapping names 160.
        QTest::newRow("raw image shorter than the mapping needs")
            << monoFont(FullImage, FullMapping) << std::optional(std::string(12 * 8, '\0'))
            << Status::Refused << Kind::MappingPastImage << QString();
        // U+0020 to U+00FF are 224 characters, more than the 160 glyphs in the image.
        QTest::newRow("mapping of more glyphs than the image holds")
            << monoFont(FullImage, "&StrGlyphMapping::new(\"\\0 \\u{ff}\", 31)") << full
            << Status::Refused << Kind::MappingPastImage << QString();
        // Places count from 0, so 160 is the first one past the last glyph, 159.
        QTest::newRow("replacement past the image")
            << monoFont(FullImage, "&StrGlyphMapping::new(\"\\0 \\u{bf}\", 160)") << full
            << Status::Refused << Kind::MappingPastImage << "replacement";
        QTest::newRow("raw image missing") << monoFont(FullImage, FullMapping) << none << Status::Refused
                                 << Kind::RawUnreadable << "f.raw";
        QTest::newRow("raw name leads out by ..")
            << monoFont("ImageRaw::new(include_bytes!(\"fonts/../../f.raw\"), 96)", FullMapping)
            << full << Status::Refused << Kind::RawNameRefused << "fonts/../../f.raw";
        QTest::newRow("raw name absolute")
            << monoFont("ImageRaw::new(include_bytes!(\"/etc/passwd\"), 96)", FullMapping) << full
            << Status::Refused << Kind::RawNameRefused << "/etc/passwd";
        // Four backslashes here are two in the Rust source and one in the name, so the word must
        // be the name after its escapes are decoded.
        QTest::newRow("raw name of a drive")
            << monoFont("ImageRaw::new(include_bytes!(\"C:\\\\f.raw\"), 96)", FullMapping) << full
            << Status::Refused << Kind::RawNameRefused << "C:\\f.raw";
        // 100 / 6 leaves a remainder of 4 pixels.
        QTest::newRow("width no whole number of glyphs")
            << monoFont("ImageRaw::new(include_bytes!(\"f.raw\"), 100)", FullMapping) << full
            << Status::Refused << Kind::ImageWidth << QString();
        // One byte more than 80 rows of 12.
        QTest::newRow("raw image no whole number of rows")
            << monoFont(FullImage, FullMapping) << std::optional(std::string(961, '\0'))
            << Status::Refused << Kind::RawSize << QString();
        // The rows are 0 to 7, so 8 is the first value below the glyph.
        QTest::newRow("baseline below the glyph")
            << monoFont(FullImage, FullMapping, "Size::new(6, 8)", "8") << full << Status::Refused
            << Kind::TooLarge << "baseline";
        // The image's 80 rows could not hold a glyph of 300 either; the problem to report is the
        // size itself.
        QTest::newRow("glyph too large") << monoFont(FullImage, FullMapping, "Size::new(6, 300)") << full
                               << Status::Refused << Kind::TooLarge << "character_size";
        // A width of 0 has to be caught before the image width is divided by it.
        QTest::newRow("glyph of no width") << monoFont(FullImage, FullMapping, "Size::new(0, 8)") << full
                                 << Status::Refused << Kind::MissingField << "character_size";
        QTest::newRow("image of no include_bytes")
            << monoFont("ImageRaw::new(DATA, 96)", FullMapping) << full << Status::Refused
            << Kind::MissingField << "include_bytes";
        QTest::newRow("baseline no number") << monoFont(FullImage, FullMapping, "Size::new(6, 8)", "BASE")
                                  << full << Status::Refused << Kind::MissingField << "baseline";
        QTest::newRow("mapping unknown") << monoFont(FullImage, "&mapping::ISO_8859_15") << full
                               << Status::Refused << Kind::UnknownMapping << "ISO_8859_15";
        // The range runs from '~' (0x7E) to the blank (0x20). It is refused, not taken as an empty
        // range.
        QTest::newRow("mapping's range backwards")
            << monoFont(FullImage, "&StrGlyphMapping::new(\"\\0~ \", 31)") << full
            << Status::Refused << Kind::MissingField << "glyph_mapping";
        // The mapping is well formed, but no code has U+4E00, so there would be nothing to import.
        QTest::newRow("mapping of no code's character")
            << monoFont(FullImage, "&StrGlyphMapping::new(\"\\u{4e00}\", 0)") << full
            << Status::Refused << Kind::NoGlyphs << "glyph_mapping";
        QTest::newRow("comment never closed") << "/* MonoFont ImageRaw /* */" + monoFont(FullImage, FullMapping)
                                    << full << Status::Refused << Kind::UnclosedComment << QString();
        // No quote follows in the text monoFont adds, so the string runs to the end of the source.
        QTest::newRow("string never closed") << monoFont(FullImage, "&StrGlyphMapping::new(\"\\0 ")
                                   << full << Status::Refused << Kind::UnclosedLiteral << "string";
    }

    void refused()
    {
        QFETCH(std::string, source);
        QFETCH(std::optional<std::string>, raw);
        std::map<std::string, std::string> files;
        // The same good image is offered under each name, the refused ones included. A reader that
        // asked for "/etc/passwd" would get its bytes, so the refusal must come from the name
        // alone.
        if (raw) {
            for (const char *name : {"f.raw", "fonts/../../f.raw", "/etc/passwd", "C:\\f.raw"})
                files.emplace(name, *raw);
        }
        const ReadResult read = readSource(source, withFiles(files));
        QTEST(read.status, "status");
        QTEST(read.problem.kind, "kind");
        QTEST(QString::fromStdString(read.problem.word), "word");
        // A failed read gives a blank table, with no glyphs from the part already read.
        QVERIFY(read.glyphs == GlyphTable());
        // A refusal names the line it is about, counted from 1. This is not asked of an unclosed
        // comment, nor of a source that was not recognised.
        if (read.status == Status::Refused && read.problem.kind != Kind::UnclosedComment)
            QVERIFY(read.problem.line > 0);
    }

    // The raw image's name as the file access is asked for it: relative,
    // below the font's folder; none asked for a source that is wrong in
    // itself, nor without a folder to look in.
    void rawNameAsked()
    {
        std::vector<std::string> asked;
        const std::string raw(960, '\0');
        // The name is passed on as written, with "./" still in it. Comparing the whole list also
        // shows that the file is asked for exactly once.
        const ReadResult below = readSource(
            monoFont("ImageRaw::new(include_bytes!(\"raw/./f.raw\"), 96)", FullMapping),
            withFiles({{"raw/./f.raw", raw}}, &asked));
        QCOMPARE(below.status, Status::Read);
        QCOMPARE(asked, std::vector<std::string> {"raw/./f.raw"});

        // The list is shared with the read above and has to be empty before the next one.
        asked.clear();
        // A baseline of 9 lies below the 8 rows of the glyph. The result is not looked at, only
        // that the file was never asked for.
        readSource(monoFont(FullImage, FullMapping, "Size::new(6, 8)", "9"),
                   withFiles({{"f.raw", raw}}, &asked));
        QVERIFY(asked.empty());

        // Default options carry no companion callback from this test, and the problem then has no
        // detail, such as the reason withFiles gives.
        const ReadResult noFolder = readSource(monoFont(FullImage, FullMapping), {});
        QCOMPARE(noFolder.problem.kind, Kind::RawUnreadable);
        QVERIFY(noFolder.problem.detail.empty());
    }

    // The characters each code is named by: none alike, the set's own where
    // it has one.
    void glyphCharacters()
    {
        const Characters own = ownSet();
        const Characters names = font::glyphCharacters(&own);
        // Compares each pair once. Two codes with the same character could not be told apart in a
        // mapping.
        for (std::size_t i = 0; i < names.size(); ++i)
            for (std::size_t j = i + 1; j < names.size(); ++j)
                QVERIFY(names[i] != names[j]);
        QCOMPARE(names[65 - 32], U'A');
        // A code whose character is taken by an earlier one falls back to its own number.
        QCOMPARE(names[150 - 32], char32_t(150)); // 'A' is code 65's
        QCOMPARE(names[151 - 32], U'€');
        QCOMPARE(names[127 - 32], char32_t(127));
        // 155 is 0x9B, which code 160 has as its set character, so the own number is no way out
        // and 0xE000 is added, giving U+E09B. Code 160 comes later, so the whole set must be
        // considered before 155 is settled.
        QCOMPARE(names[155 - 32], char32_t(0xE000 + 155)); // code 160 has U+009B
        QCOMPARE(names[160 - 32], char32_t(0x9B));
        // Without a set, each code is named by its own number.
        const Characters identity = font::glyphCharacters(nullptr);
        for (int code = font::FirstCode; code <= font::LastCode; ++code)
            QCOMPARE(identity[code - font::FirstCode], char32_t(code));
    }

private:
    // Holds the unpacked and converted X11 font. The directory is removed when the test object is
    // destroyed.
    QTemporaryDir m_scratch;
};

// Sets up an application object without a GUI, so the test runs without a display. The moc output
// is included after it because the class is defined in this source file.
QTEST_GUILESS_MAIN(TestEmbeddedGraphics)
#include "tst_embeddedgraphics.moc"
