/*
 * Checks that cutting a file into pieces never changes what a font reader makes of it. The data
 * function walks the format table and gathers, for each format that can read, the writer's output
 * and variants made by hand, some cut or altered from that output. Each file becomes a row holding
 * a format name and bytes. The test then reads those bytes with a single feed and again at ten
 * piece sizes, with a new reader each time, and compares the results field by field.
 */
#include "font/formats/bdf.h"
#include "font/formats/fontformats.h"
#include "font/formats/picturesheet.h"

#include "tests/support/randomfont.h"
#include "tests/support/readinpieces.h"

#include <QTest>

#include <string>
#include <utility>
#include <vector>

using font::FontFormat;
using font::GlyphTable;
using font::ReadResult;

namespace {

using Files = std::vector<std::pair<std::string, std::string>>; // what the file is, its bytes

// Searching resumes after the text just put in, so "\n" can become "\r\n" without its own "\n"
// being found again. An empty from would match forever.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The box is BBX's width, height, x and y offset. The rows are not checked against it, which lets
// callers pass rows that are overlong or not hex.
std::string bdfGlyph(const std::string &encoding, const std::string &box,
                     const std::vector<std::string> &rows)
{
    std::string text =
        "STARTCHAR g" + encoding + "\nENCODING " + encoding + "\nBBX " + box + "\nBITMAP\n";
    for (const std::string &row : rows)
        text += row + "\n";
    return text + "ENDCHAR\n";
}

// 7 rows above the baseline, 1 below, or the metrics given.
std::string bdfFont(const std::string &glyphs,
                    const std::string &metrics = "FONTBOUNDINGBOX 6 8 0 -1\n"
                                                 "STARTPROPERTIES 2\nFONT_ASCENT 7\n"
                                                 "FONT_DESCENT 1\nENDPROPERTIES\nCHARS 1\n")
{
    return "STARTFONT 2.1\n" + metrics + glyphs + "ENDFONT\n";
}

// The numbers are the end of the GFXfont: first code, last code and line advance. A glyph is
// bitmap offset, width, height, x advance, x offset and y offset.
std::string gfxHeader(const std::string &bitmap, const std::string &glyphs,
                      const std::string &numbers)
{
    return "#include <Adafruit_GFX.h>\n\nconst uint8_t tBitmaps[] PROGMEM = {" + bitmap +
        "};\n\nconst GFXglyph tGlyphs[] PROGMEM = {" + glyphs +
        "};\n\nconst GFXfont t PROGMEM = {(uint8_t *)tBitmaps, (GFXglyph *)tGlyphs, " + numbers +
        "};\n";
}

// Leaves a comma before the closing brace, which C allows.
std::string valueList(int count, int value)
{
    std::string list = "{";
    for (int i = 0; i < count; ++i)
        list += std::to_string(value) + ", ";
    return list + "}";
}

// Files of each format made by hand, beside those its writer writes: other
// line ends, lines and comments longer than what a reader keeps of them,
// files cut short, and files of the format that are no font to take.
Files handWritten(const FontFormat &format, const std::string &written)
{
    const std::string name(format.name);
    Files files {{"empty", {}}};
    // A format without a writer leaves written empty. The pixelkiln and png branches below index
    // into it, so those formats need a writer.
    if (!written.empty())
        files.push_back({"written, cut short", written.substr(0, written.size() / 2)});
    if (name == "pixelkiln") {
        // Line ends of two or three bytes can fall across two pieces, so a reader has to carry
        // what it saw from one feed to the next.
        files.push_back({"LF line ends", replaced(written, "\r\n", "\n")});
        files.push_back({"CR line ends", replaced(written, "\r\n", "\r")});
        files.push_back({"CR CR LF line ends", replaced(written, "\r\n", "\r\r\n")});
        files.push_back({"cut inside its first line", "PIXELKILN FO"});
        // "PIXELKILN FONT" is 14 bytes long, so the text put in its place is one byte longer.
        files.push_back({"a wrong first line", "PIXELKILN FONTS" + written.substr(14)});
    } else if (name == "bdf") {
        // Exactly BdfMaxLine characters: two digits and BdfMaxLine - 2 zeros. The CR added to it
        // below is thus the first character past the limit, as is the extra 0 in the next file.
        const std::string longRow = "F0" + std::string(font::BdfMaxLine - 2, '0');
        files.push_back({"LF line ends as CR LF", replaced(written, "\n", "\r\n")});
        files.push_back({"LF line ends as CR", replaced(written, "\n", "\r")});
        files.push_back({"rows as long as a line is kept, and a CR beyond",
                         bdfFont(bdfGlyph("65", "4 2 0 0", {longRow + "\r", longRow}))});
        files.push_back(
            {"a row one longer", bdfFont(bdfGlyph("65", "4 2 0 0", {longRow, longRow + "0"}))});
        // Both glyphs leave the 6-column cell. FF is 8 dots wide, two too many on the right; the
        // other box starts at column -1, so of C0's two dots the first is outside and the second
        // lands in column 0.
        files.push_back({"clipped glyphs, long comments",
                         bdfFont("COMMENT " + std::string(3000, 'x') + "\n" +
                                 bdfGlyph("33", "8 1 0 0", {"FF"}) +
                                 bdfGlyph("34", "2 2 -1 0", {"40", "C0"}))});
        files.push_back({"not hex", bdfFont(bdfGlyph("65", "6 1 0 0", {"GG"}))});
        // "ENDFONT" and its LF are 8 bytes: dropping 1 leaves the last line unended until finish,
        // dropping 8 removes it whole.
        files.push_back({"no line end after ENDFONT", written.substr(0, written.size() - 1)});
        files.push_back({"no ENDFONT", written.substr(0, written.size() - 8)});
        // Ten rows from 2 below the baseline up, more than the cell's 8, and with no ascent or
        // descent properties.
        files.push_back({"a tall font",
                         bdfFont(bdfGlyph("65", "1 10 0 -2", std::vector<std::string>(10, "80")),
                                 "FONTBOUNDINGBOX 6 12 0 -2\n")});
    } else if (name == "png") {
        std::string damaged = written;
        // Flips the lowest bit of the middle byte, keeping the length.
        damaged[damaged.size() / 2] ^= 1;
        files.push_back({"its signature alone", written.substr(0, 8)});
        files.push_back({"a byte of its image changed", damaged});
    } else if (name == "adafruit-gfx") {
        // Bits run on from row to row, highest first: 3 x 5 dots take 15 bits, so 0x57, 0xDA give
        // 010, 101, 111, 101, 101. The second glyph starts at byte 3, past the unused 0x80, and
        // takes five 1 bits from 0xF8.
        files.push_back({"proportional",
                         gfxHeader("0x57, 0xDA, 0x80, /* B */ 0xF8",
                                   "{0, 3, 5, 4, 0, -4}, {3, 1, 5, 2, 1, -4}", "0x41, 0x42, 7")});
        // The first glyph covers rows -9 to 0 around the baseline and the second row 1, 11 rows in
        // all.
        files.push_back({"taller than the cell",
                         gfxHeader("0xFF, 0xC0, 0x80", "{0, 1, 10, 6, 0, -9}, {2, 1, 1, 6, 0, 1}",
                                   "32, 33, 12")});
        files.push_back(
            {"decimal, casts, comments",
             "/* { not a list } */\nconst uint8_t mBitmaps[] PROGMEM = {\n 128 // one\n};\n"
             "const GFXglyph mGlyphs[] PROGMEM = {{0,1,1,6,0,-6}, {0, 1, 1, 6, (int8_t)5, -6}};\n"
             "const GFXfont m PROGMEM = {\n (uint8_t  *) mBitmaps, (GFXglyph *)mGlyphs,\n 31, "
             "0x20U, 8 };\n"});
    } else if (name == "u8g2") {
        // '!' and '-', encoded by hand as in tst_u8g2.
        files.push_back({"hand-encoded",
                         "const uint8_t f[] = {2,0,3,3,3,4,2,3,4,6,8,0,255,0,0,0,"
                         "0,0,0,0,0,0,0,33,6,57,233,168,4,45,5,140,239,32,0,0,0,"
                         "4,255,255,0,0};\n"});
    } else if (name == "c") {
        std::string rows = "const uint8_t cgrom[] = {\n";
        // Only 'L' has dots: 0x10 in rows 0 to 5, 0x1F in row 6, nothing in row 7. The 96 codes of
        // 8 rows make 768 values, a count that 6 columns a glyph would divide as well.
        for (int code = 32; code < 128; ++code)
            for (int row = 0; row < 8; ++row)
                rows += code != 'L' || row == 7 ? "0x00, " : row == 6 ? "0x1F, " : "0x10, ";
        files.push_back({"a row-packed table", rows + "\n};\n"});
        files.push_back({"a comment and a define before the array",
                         "/* a font */\n#define W 6\nconst unsigned char f[] = " +
                             valueList(960, 0x7f) + ";\n"});
        // 501 divides by neither 6 nor 8, so it is no whole number of glyphs by columns or by
        // rows.
        files.push_back({"501 values", "const unsigned char f[] = " + valueList(501, 1) + ";\n"});
        // substr(1) drops the list's opening brace so that 256 can go in front, for 960 values:
        // 160 glyphs of 6 columns.
        files.push_back({"a value over 255",
                         "const unsigned char f[] = {256, " + valueList(959, 1).substr(1) + ";\n"});
        files.push_back({"no array", "int main(void) { return 0; }\n"});
    }
    return files;
}

// The result every cut reading is measured against: one feed, then finish, with default options.
ReadResult readWhole(const FontFormat &format, std::string_view file)
{
    const auto reader = format.newReader({});
    reader->feed(file);
    return reader->finish();
}

} // namespace

// Every format of the table reads a file in pieces of any size as it reads
// it whole: what its writer writes, and files made by hand.
class TestReadInPieces : public QObject
{
    Q_OBJECT

private slots:
    void piecesReadAsWhole_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("file");
        for (const FontFormat &format : font::fontFormats()) {
            if (!format.reads())
                continue;
            const QString name = QString::fromUtf8(format.name.data(), format.name.size());
            Files files;
            std::string written;
            if (format.writes()) {
                // The empty extension comes first, so files.front() below is the plain written
                // file from which handWritten makes its variants.
                std::vector<std::string_view> extensions {{}};
                extensions.insert(extensions.end(), format.extensions.begin(),
                                  format.extensions.end());
                for (const std::string_view extension : extensions)
                    files.push_back(
                        {extension.empty() ? "written" : "written as ." + std::string(extension),
                         format.write(randomFont(22), {"pieces", extension})});
                written = files.front().second;
                files.push_back(
                    {"written, a blank font", format.write(GlyphTable(), {"blank", {}})});
                if (format.name == font::SheetFormatName)
                    files.push_back(
                        {"written at scale 3", format.write(randomFont(23), {"scaled", {}, 3})});
            }
            // A format that handWritten has no branch for still gets the empty file and, if it
            // writes, the one cut short.
            const Files made = handWritten(format, written);
            files.insert(files.end(), made.begin(), made.end());
            for (const auto &[what, bytes] : files)
                QTest::addRow("%s, %s", qPrintable(name), what.c_str())
                    << name << QByteArray::fromStdString(bytes);
        }
    }

    void piecesReadAsWhole()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, file);
        // The row's name was taken from the format table, which the dereference relies on.
        const FontFormat &read = *font::formatNamed(format.toStdString());
        const std::string bytes = file.toStdString();
        // The whole reading is not itself checked for success: a file that is refused passes if
        // every cut reading is refused alike.
        const ReadResult whole = readWhole(read, bytes);
        // Size 1 cuts between all bytes, the small odd sizes shift where the cuts fall, and 1023
        // to 1025 lie around a power of two. A file shorter than the size arrives in one piece.
        for (const std::size_t pieceSize : {1, 2, 3, 5, 7, 64, 1023, 1024, 1025, 4096}) {
            const ReadResult pieces = readInPieces(*read.newReader({}), bytes, pieceSize);
            // Null when no field differs, otherwise the field's name for the message.
            const char *differs = differingField(pieces, whole);
            QVERIFY2(!differs,
                     qPrintable(QStringLiteral("in pieces of %1, %2 differs")
                                    .arg(pieceSize)
                                    .arg(QLatin1String(differs))));
        }
    }
};

// Runs without an application object. The moc file is included after it because the Q_OBJECT class
// is defined in this source, not in a header.
QTEST_APPLESS_MAIN(TestReadInPieces)
#include "tst_readinpieces.moc"
