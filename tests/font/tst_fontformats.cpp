/*
 * Checks the table of font formats from the outside: how an entry is found by name, by file
 * extension and by content, and what its writer and reader do with a font. The lookups are driven
 * by rows that name the expected format, and nameOf turns the entry found into text to compare.
 * The write test sets the table's writers against the encoders called directly; the round trip
 * feeds what was written to the content lookup and to new readers. Fonts come from randomFont with
 * a fixed seed, so two calls with one seed must give the same font.
 */
#include "font/formats/adafruitgfx.h"
#include "font/formats/bdf.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/fontfile.h"
#include "font/formats/fontformats.h"
#include "font/formats/picturesheet.h"
#include "font/formats/u8g2.h"

#include "tests/support/randomfont.h"
#include "tests/support/readinpieces.h"

#include <QTest>

#include <set>
#include <string>

using font::FontFormat;
using font::GlyphTable;
using Status = font::ReadResult::Status;

// addColumn and QFETCH go through Qt's meta-type system, which has to know the type; the macro
// must stand outside any namespace.
Q_DECLARE_METATYPE(Status)

namespace {

// A null format gives a null QString, equal to the QString() that rows use for no match, so a
// failed lookup shows as an empty name instead of a crash.
QString nameOf(const FontFormat *format)
{
    return format == nullptr ? QString()
                             : QString::fromUtf8(format->name.data(), format->name.size());
}

// Stops the whole run on an unknown name, since a reference cannot stand for no format.
const FontFormat &theFormat(const QString &name)
{
    const FontFormat *named = font::formatNamed(name.toStdString());
    if (named == nullptr)
        qFatal("no format %s", qPrintable(name));
    return *named;
}

// Copies by length, so the zero bytes inside the PNG rows survive.
std::string bytesOf(const QByteArray &bytes)
{
    return bytes.toStdString();
}

} // namespace

// Qt Test runs the private slots as tests; where a slot has a twin ending in _data, the twin runs
// first and the slot then runs once per row. Columns are fetched by name and type, so addColumn
// and QFETCH must be changed together.
class TestFontFormats : public QObject
{
    Q_OBJECT

private slots:
    // Every format has a name of its own that finds it, a title and a way
    // in or out; an extension belongs to one format, and every magic fits in
    // what the file access reads to tell the format.
    void table()
    {
        // The second member of what insert returns is false for a value already present. Views
        // compare by their characters, so a shared name fails wherever the two texts are stored.
        std::set<std::string_view> names;
        std::set<std::string_view> extensions;
        for (const FontFormat &format : font::fontFormats()) {
            QVERIFY(names.insert(format.name).second);
            // Compares addresses: the lookup has to return this very entry, so fontFormats must
            // hand out the same storage on each call.
            QCOMPARE(font::formatNamed(format.name), &format);
            QVERIFY(!format.title.empty());
            QVERIFY(format.reads() || format.writes());
            QVERIFY(format.magic.size() <= font::MagicLength);
            for (const std::string_view extension : format.extensions) {
                QVERIFY(extensions.insert(extension).second);
                QCOMPARE(&font::formatForExtension(extension), &format);
            }
        }
        QCOMPARE(font::fontFormats().front().name, std::string_view("pixelkiln"));
    }

    // Names match without regard to case but otherwise exactly: BDF finds bdf, while "bdf " with
    // its blank finds nothing.
    void byName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format"); // empty: none
        QTest::newRow("pixelkiln") << "pixelkiln"
                                   << "pixelkiln";
        QTest::newRow("bdf") << "bdf"
                             << "bdf";
        QTest::newRow("c") << "c"
                           << "c";
        QTest::newRow("in capitals") << "BDF"
                                     << "bdf";
        QTest::newRow("adafruit-gfx") << "adafruit-gfx"
                                      << "adafruit-gfx";
        // This title differs from the name only in its capitals and in a blank for the hyphen, so
        // the row shows that nothing but case is forgiven.
        QTest::newRow("Adafruit GFX, a title") << "Adafruit GFX" << QString();
        QTest::newRow("u8g2") << "u8g2"
                              << "u8g2";
        QTest::newRow("U8G2, in capitals") << "U8G2"
                                           << "u8g2";
        QTest::newRow("a title is no name") << "C source" << QString();
        QTest::newRow("an extension is no name") << "h" << QString();
        QTest::newRow("png") << "png"
                             << "png";
        QTest::newRow("unknown") << "gif" << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("with a blank") << "bdf " << QString();
    }

    void byName()
    {
        QFETCH(QString, name);
        QFETCH(QString, format);
        QCOMPARE(nameOf(font::formatNamed(name.toStdString())), format);
    }

    // This lookup cannot fail: it returns a reference, and an extension that is missing or belongs
    // to no format gives pixelkiln. The extensions h and c lead to the c format although
    // adafruit-gfx and u8g2 are written to such files too; those are told apart by content.
    void byExtension_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("format");
        QTest::newRow("bdf") << "bdf"
                             << "bdf";
        QTest::newRow("BDF") << "BDF"
                             << "bdf";
        QTest::newRow("h") << "h"
                           << "c";
        QTest::newRow("hpp") << "hpp"
                             << "c";
        QTest::newRow("c") << "c"
                           << "c";
        QTest::newRow("cpp") << "cpp"
                             << "c";
        QTest::newRow("Cpp") << "Cpp"
                             << "c";
        QTest::newRow("fnt, pixelkiln's own for any other") << "fnt"
                                                            << "pixelkiln";
        QTest::newRow("none") << QString() << "pixelkiln";
        QTest::newRow("png") << "png"
                             << "png";
        QTest::newRow("PNG") << "PNG"
                             << "png";
        QTest::newRow("cc is not C") << "cc"
                                     << "pixelkiln";
        QTest::newRow("a format's name is no extension") << "pixelkiln"
                                                         << "pixelkiln";
    }

    void byExtension()
    {
        QFETCH(QString, extension);
        QFETCH(QString, format);
        QCOMPARE(nameOf(&font::formatForExtension(extension.toStdString())), format);
    }

    // Content that matches nothing gives c, even when it is empty, so c here means no match rather
    // than proof of C source. The magic is compared exactly: lower case, a leading blank or a
    // missing last byte is enough to lose it.
    void byContent_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("format");
        QTest::newRow("pixelkiln's own")
            << QByteArray::fromStdString(font::encodeFontFile(GlyphTable())) << "pixelkiln";
        // Only the start is compared, so the extra S does no harm here. The reader is stricter and
        // answers NotRecognised to the same first line in readStatus_data.
        QTest::newRow("its first line, longer") << QByteArray("PIXELKILN FONTS\r\n") << "pixelkiln";
        QTest::newRow("its first line, cut short") << QByteArray("PIXELKILN FON") << "c";
        QTest::newRow("its first line in lower case") << QByteArray("pixelkiln font\r\n") << "c";
        QTest::newRow("BDF") << QByteArray("STARTFONT 2.1\nFONT -x-\n") << "bdf";
        QTest::newRow("STARTFONT alone") << QByteArray("STARTFONT") << "bdf";
        QTest::newRow("STARTFONT after a blank") << QByteArray(" STARTFONT 2.1\n") << "c";
        QTest::newRow("C source") << QByteArray("/* lcd */\n#include <stdint.h>\n") << "c";
        // The length 16 is given because the data holds zero bytes; built from the pointer alone,
        // the array would end before the first of them, after 8 bytes.
        QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "png";
        QTest::newRow("a PNG's signature cut short") << QByteArray("\x89PNG\r\n") << "c";
        QTest::newRow("empty") << QByteArray() << "c";
    }

    void byContent()
    {
        QFETCH(QByteArray, start);
        QFETCH(QString, format);
        QCOMPARE(nameOf(&font::formatOfContent(bytesOf(start.left(font::MagicLength)))), format);
    }

    // A format that claims its files by content is asked about as much of
    // the start as the file access reads, and no more.
    void claimedByContent_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("format");
        // The comment's opening and SniffLength letters already fill the span that is looked at,
        // so whatever is appended starts past it and must go unseen.
        const QByteArray comment = "/* " + QByteArray(int(font::SniffLength), 'x') + " */\n";
        QTest::newRow("GFXfont") << QByteArray("/* lcd */\nconst GFXfont lcd PROGMEM = {")
                                 << "adafruit-gfx";
        QTest::newRow("fontconvert's first line")
            << QByteArray("const uint8_t FreeMono9pt7bBitmaps[] PROGMEM = {\n") << "adafruit-gfx";
        QTest::newRow("GFXfont past the start") << comment + "const GFXfont lcd = {"
                                                << "c";
        QTest::newRow("a column table") << QByteArray("const uint8_t font[] PROGMEM = {") << "c";
        QTest::newRow("U8G2_FONT_SECTION")
            << QByteArray("const uint8_t lcd[1262] U8G2_FONT_SECTION(\"lcd\") = \n  \"\\240")
            << "u8g2";
        QTest::newRow("U8G2_FONT_SECTION past the start")
            << comment + "const uint8_t lcd[] U8G2_FONT_SECTION(\"lcd\") = {"
            << "c";
        // No marker word appears in this row, so the claim has to rest on the values in the
        // string. The plain text of the next row is not claimed and stays with c.
        QTest::newRow("a u8g2 header in a string")
            << QByteArray("const char lcd[] = \"\\240\\0\\2\\2\\3\\4\\3\\4\\4\\6\\10\\0\\377"
                          "\\6\\377\\6\\0\\1\\32\\2\\61\\4\\321 \\5\";")
            << "u8g2";
        QTest::newRow("a string of text")
            << QByteArray("const char lcd[] = \"hello, display\";") << "c";
        QTest::newRow("BDF naming GFXfont, told first")
            << QByteArray("STARTFONT 2.1\nCOMMENT GFXfont\n") << "bdf";
    }

    void claimedByContent()
    {
        QFETCH(QByteArray, start);
        QFETCH(QString, format);
        // The start goes in uncut, unlike in byContent, so the lookup itself must stop at
        // SniffLength; otherwise the rows with the long comment would be claimed.
        QCOMPARE(nameOf(&font::formatOfContent(bytesOf(start))), format);
    }

    // The table writes exactly what each format's writer writes, the
    // extension choosing between a C header and a C source.
    void writtenBytes_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("bytes");
        // Seed 21 and the name lcd-font are repeated in writtenBytes; changing them in one place
        // alone makes the rows fail.
        const GlyphTable glyphs = randomFont(21);
        const auto bytes = [](const std::string &text) { return QByteArray::fromStdString(text); };
        const QByteArray header = bytes(font::encodeCHeader(glyphs, "lcd-font"));
        const QByteArray source =
            bytes(font::encodeCHeader(glyphs, "lcd-font", font::CSource::Yes));
        QTest::newRow("pixelkiln") << "pixelkiln"
                                   << "fnt" << bytes(font::encodeFontFile(glyphs));
        QTest::newRow("bdf") << "bdf"
                             << "bdf" << bytes(font::encodeBdf(glyphs, "lcd-font"));
        QTest::newRow("c, .h") << "c"
                               << "h" << header;
        QTest::newRow("c, .hpp") << "c"
                                 << "hpp" << header;
        QTest::newRow("c, .c") << "c"
                               << "c" << source;
        QTest::newRow("c, .cpp") << "c"
                                 << "cpp" << source;
        QTest::newRow("c, .CPP") << "c"
                                 << "CPP" << source;
        QTest::newRow("c, another extension") << "c"
                                              << "txt" << header;
        QTest::newRow("adafruit-gfx, .h")
            << "adafruit-gfx"
            << "h" << bytes(font::encodeAdafruitGfx(glyphs, "lcd-font"));
        QTest::newRow("u8g2, .c") << "u8g2"
                                  << "c" << bytes(font::encodeU8g2(glyphs, "lcd-font"));
        QTest::newRow("png, .png") << "png"
                                   << "png" << bytes(font::encodePictureSheet(glyphs));
        // The extension does not override the format: BDF written to a .fnt file is still BDF.
        QTest::newRow("bdf, another extension")
            << "bdf"
            << "fnt" << bytes(font::encodeBdf(glyphs, "lcd-font"));
    }

    void writtenBytes()
    {
        QFETCH(QString, format);
        QFETCH(QString, extension);
        QFETCH(QByteArray, bytes);
        const std::string written =
            theFormat(format).write(randomFont(21), {"lcd-font", extension.toStdString()});
        QCOMPARE(QByteArray::fromStdString(written), bytes);
    }

    // What each writer writes is told as its own format again, and its
    // reader gives back the same font, whole and in pieces.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("extension");
        for (const FontFormat &format : font::fontFormats()) {
            if (!format.reads() || !format.writes())
                continue;
            const QString name = nameOf(&format);
            // The row with an empty extension makes the writer work without that hint; the rows
            // after it take the format's own extensions in turn.
            QTest::addRow("%s", qPrintable(name)) << name << QString();
            for (const std::string_view extension : format.extensions) {
                const QString own = QString::fromUtf8(extension.data(), extension.size());
                QTest::addRow("%s, .%s", qPrintable(name), qPrintable(own)) << name << own;
            }
        }
    }

    void roundTrip()
    {
        QFETCH(QString, format);
        QFETCH(QString, extension);
        const FontFormat &written = theFormat(format);
        const GlyphTable glyphs = randomFont(22);
        const std::string ext = extension.toStdString();
        const font::WriteOptions options {"round trip", ext};
        const std::string file = written.write(glyphs, options);
        // A writer has to put what marks its format within the first SniffLength bytes, or its own
        // file would be taken for another format.
        QCOMPARE(&font::formatOfContent(std::string_view(file).substr(0, font::SniffLength)),
                 &written);
        // The files written beside it, as the file access finds them by name.
        font::ReadOptions readOptions;
        if (written.writeCompanions) {
            std::vector<font::CompanionFile> companions = written.writeCompanions(glyphs, options);
            // The list is captured by value because it is local to this block, while the reader
            // calls the function after the block has ended. A name is the base name from the
            // options plus a suffix; one that matches no companion stays Unreadable.
            readOptions.companion = [companions](std::string_view name, std::size_t) {
                font::ReadOptions::Companion found;
                found.status = font::ReadOptions::Companion::Status::Unreadable;
                for (const font::CompanionFile &companion : companions) {
                    if (name == "round trip" + companion.suffix) {
                        found.status = font::ReadOptions::Companion::Status::Read;
                        found.bytes = companion.bytes;
                    }
                }
                return found;
            };
        }
        // The file goes in at once, then 7 bytes and 1 byte at a time, so that numbers, words and
        // line ends are split between pieces. Each size gets a new reader, so nothing carries over
        // from the run before.
        for (const std::size_t pieceSize : {file.size(), std::size_t(7), std::size_t(1)}) {
            const font::ReadResult read =
                readInPieces(*written.newReader(readOptions), file, pieceSize);
            QCOMPARE(read.status, Status::Read);
            QVERIFY(read.glyphs == glyphs);
            QVERIFY(read.clippedCodes.empty());
        }
    }

    // A reader tells content that is not its format at all from a file of
    // its format that it refuses.
    void readStatus_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Status>("status");
        const QByteArray font = QByteArray::fromStdString(font::encodeFontFile(randomFont(23)));
        QByteArray shortArray = "const unsigned char f[] = {";
        for (int i = 0; i < 501; ++i)
            shortArray += "0x01, ";
        shortArray += "};\n";
        QTest::newRow("pixelkiln's own") << "pixelkiln" << font << Status::Read;
        // mid(16) drops the proper first line, 14 characters and CR LF, so that only this line is
        // wrong and the rest of the file is intact.
        QTest::newRow("a wrong first line")
            << "pixelkiln"
            << "PIXELKILN FONTS\r\n" + font.mid(16) << Status::NotRecognised;
        QTest::newRow("empty, as pixelkiln's own")
            << "pixelkiln" << QByteArray() << Status::NotRecognised;
        // The whole file is Read in the first row, so the cut at 3000 bytes alone leads to
        // Truncated. BDF that ends early is Refused instead.
        QTest::newRow("cut short") << "pixelkiln" << font.left(3000) << Status::Truncated;
        QTest::newRow("BDF without a glyph")
            << "bdf" << QByteArray("STARTFONT 2.1\nFONTBOUNDINGBOX 6 8 0 -1\nCHARS 0\nENDFONT\n")
            << Status::Refused;
        QTest::newRow("BDF cut short") << "bdf" << QByteArray("STARTFONT 2.1\n") << Status::Refused;
        QTest::newRow("C without an array")
            << "c" << QByteArray("int main(void) { return 0; }\n") << Status::NotRecognised;
        QTest::newRow("a PNG, as C")
            << "c" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << Status::NotRecognised;
        QTest::newRow("C with 501 values") << "c" << shortArray << Status::Refused;
        QTest::newRow("C with a value over 255")
            << "c" << QByteArray("{256}") + shortArray << Status::Refused;
    }

    void readStatus()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, file);
        QFETCH(Status, status);
        const font::ReadResult read =
            readInPieces(*theFormat(format).newReader({}), bytesOf(file), 64);
        QCOMPARE(read.status, status);
        QCOMPARE(read.ok(), status == Status::Read);
        // A failed read must hand back a blank table, not the glyphs parsed before the failure, so
        // a caller cannot end up with half a font.
        if (!read.ok())
            QVERIFY(read.glyphs == GlyphTable());
    }
};

QTEST_APPLESS_MAIN(TestFontFormats)
#include "tst_fontformats.moc"
