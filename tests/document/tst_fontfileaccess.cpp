/*
 * Checks what reaches the disk and what the user is told when fonts are saved and loaded. Fonts
 * from fixed seeds go out through the document or through writeFontFile, and the bytes are
 * compared with the encoders' own output. Made-up good and bad files go in, and the outcome's
 * flags and message are compared, in many cases word for word. A test with a _data partner runs
 * once for each of its rows. All share one scratch folder, so a file left by one row is still
 * there for the next.
 */
#include "document/files/filewrite.h"
#include "document/fontdocument.h"
#include "document/fontfileaccess.h"
#include "document/formatmessages.h"
#include "font/formats/bdf.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/fontfile.h"
#include "font/formats/fontformats.h"
#include "font/formats/picturesheet.h"

#include "tests/support/randomfont.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using editor::FontDocument;
using editor::FontFileRead;
using editor::FormatMessages;
using font::GlyphTable;
using Result = FontFileRead::Result;

// Lets a QTest column hold the enum in a QVariant; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Result)

namespace {

QByteArray bytesOf(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

// A picture sheet with an empty chunk of the type, of a wrong check sum,
// before its IEND; or, for no type, the sheet cut before its IEND.
QByteArray sheetWith(const std::string &type)
{
    const std::string sheet = font::encodePictureSheet(randomFont(7), 2);
    // A PNG chunk is a four-byte length, a four-byte type, its data and a four-byte check sum, so
    // the chunk starts four bytes before its type.
    const std::size_t end = sheet.rfind("IEND") - 4;
    if (type.empty())
        return bytesOf(sheet.substr(0, end));
    // The length is given because the literal starts with a NUL, at which a plain string
    // constructor would stop. With the type and four zero bytes of check sum the chunk comes to 12
    // bytes.
    std::string chunk("\0\0\0\0", 4);
    chunk += type;
    chunk += std::string(4, '\0');
    return bytesOf(sheet.substr(0, end) + chunk + sheet.substr(end));
}

// A file that cannot be opened gives no bytes, the same as an empty file, so compare the result
// with content that has some.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestFontFileAccess : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, and does not run the test if
    // the check fails.
    void init() { QVERIFY(m_scratch.isValid()); }

    // A format asked for by name is written whatever the file's extension;
    // the writer still names a C array after the file and makes a .c a
    // source file.
    void writesTheFormatNamed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        const GlyphTable glyphs = randomFont(31);
        QTest::newRow("BDF as .txt") << "lcd.txt"
                                     << "bdf" << bytesOf(font::encodeBdf(glyphs, "lcd"));
        QTest::newRow("pixelkiln's own as .h")
            << "lcd.h"
            << "pixelkiln" << bytesOf(font::encodeFontFile(glyphs));
        QTest::newRow("pixelkiln's own as .bdf")
            << "lcd.bdf"
            << "pixelkiln" << bytesOf(font::encodeFontFile(glyphs));
        QTest::newRow("C as .fnt") << "lcd-font.fnt"
                                   << "c" << bytesOf(font::encodeCHeader(glyphs, "lcd-font"));
        QTest::newRow("C as .c, a source")
            << "lcd.c"
            << "c" << bytesOf(font::encodeCHeader(glyphs, "lcd", font::CSource::Yes));
        QTest::newRow("C without an extension")
            << "lcd"
            << "c" << bytesOf(font::encodeCHeader(glyphs, "lcd"));
    }

    void writesTheFormatNamed()
    {
        QFETCH(QString, file);
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        const font::FontFormat *named = font::formatNamed(format.toStdString());
        QVERIFY(named != nullptr);
        FontDocument document;
        document.replaceFont(randomFont(31));

        // Two folders keep both files under the same base name, which the C writer puts into the
        // array's name; different names would make the bytes differ.
        const QString byDocument = m_scratch.filePath(QStringLiteral("document/") + file);
        const QString byAccess = m_scratch.filePath(QStringLiteral("access/") + file);
        QVERIFY(QDir(m_scratch.path()).mkpath(QStringLiteral("document")));
        QVERIFY(QDir(m_scratch.path()).mkpath(QStringLiteral("access")));
        const editor::FileOutcome saved = document.save(byDocument, *named);
        QVERIFY2(saved, qPrintable(saved.message));
        QVERIFY(saved.message.isEmpty());
        QVERIFY(editor::writeFontFile(byAccess, document.glyphs(), *named));
        QCOMPARE(readFile(byDocument), bytes);
        QCOMPARE(readFile(byAccess), bytes);

        // And it loads back, told by its content.
        FontDocument again;
        // Loading is given no format: in two rows lcd.h and lcd.bdf hold pixelkiln's own format
        // and must still be read as that.
        QVERIFY(again.load(byDocument));
        QVERIFY(again.glyphs() == document.glyphs());
    }

    // A save by name fails as a save by extension does, and leaves the
    // file as it was.
    void namedSaveFailsAlike()
    {
        // A folder stands where the file should go, so neither save can write. The second save
        // goes by the .bdf ending while the first asks for C, and the message must not depend on
        // which format was used.
        const QString folder = m_scratch.filePath(QStringLiteral("lcd.bdf"));
        QVERIFY(QDir().mkpath(folder));
        FontDocument document;
        const editor::FileOutcome byName = document.save(folder, *font::formatNamed("c"));
        QVERIFY(!byName);
        QCOMPARE(byName.message, document.save(folder).message);
        QVERIFY(QFileInfo(folder).isDir());
    }

    // What no format's reader recognises is told apart from a file of a
    // format that its reader refuses; the Load window keeps its message.
    void notRecognised_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Result>("result");
        const QByteArray good = bytesOf(font::encodeFontFile(randomFont(32)));
        // 501 values are read as a C array but fit no font, so the reader refuses the file instead
        // of leaving it unrecognised.
        QByteArray wrongCount = "static const unsigned char f[] = {";
        for (int i = 0; i < 501; ++i)
            wrongCount += "1, ";
        wrongCount += "};\n";
        QTest::newRow("a GIF") << QByteArray("GIF89a\x60\0\x50\0\0\0\0", 13)
                               << Result::NotRecognised;
        // Eight bytes of signature, four of length, four of type and four of the header's data
        // make 20. The signature is enough to have the file taken for a PNG, which is then
        // refused.
        QTest::newRow("a PNG cut short in its header")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0x", 20) << Result::ImportRefused;
        QTest::newRow("empty") << QByteArray() << Result::NotRecognised;
        QTest::newRow("C without an array")
            << QByteArray("int main(void) { return 0; }\n") << Result::NotRecognised;
        // The true first line, with its line end, is 16 bytes long; it is swapped for one with an
        // S more, and the rest of the file stays good.
        QTest::newRow("pixelkiln's own with a wrong first line")
            << "PIXELKILN FONTS\r\n" + good.mid(16) << Result::NotRecognised;
        QTest::newRow("C with an array of no font") << wrongCount << Result::ImportRefused;
        QTest::newRow("BDF without ENDFONT")
            << QByteArray("STARTFONT 2.1\n") << Result::ImportRefused;
        // pixelkiln's own format has a result of its own for a file that ends early, where the cut
        // PNG and BDF above give ImportRefused.
        QTest::newRow("pixelkiln's own, cut short") << good.left(2000) << Result::Truncated;
        QTest::newRow("pixelkiln's own") << good << Result::Loaded;
    }

    void notRecognised()
    {
        QFETCH(QByteArray, content);
        QFETCH(Result, result);
        // The name says PNG in every row, so only the content can lead to the results expected.
        const QString path = m_scratch.filePath(QStringLiteral("lcd.png"));
        QVERIFY(writeFile(path, content));
        QCOMPARE(editor::readFontFile(path).result, result);

        FontDocument document;
        const editor::FileOutcome loaded = document.load(path);
        // done and notRecognised both follow from the one result, and the short message goes with
        // NotRecognised alone; a refused or truncated file must say something else.
        QCOMPARE(loaded.done, result == Result::Loaded);
        QCOMPARE(loaded.notRecognised, result == Result::NotRecognised);
        QCOMPARE(loaded.message == QStringLiteral("Invalid File Format!"),
                 result == Result::NotRecognised);
    }

    // A name of bytes that are no UTF-8 comes through as it is: decoded and
    // encoded again byte for byte, written under it and read back.
    void namesThatAreNoText_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("escaped"); // holds bytes of no character
        QTest::newRow("ASCII") << QByteArray("lcd.fnt") << false;
        QTest::newRow("UTF-8") << QByteArray("gr\xc3\xbc\xc3\x9f.fnt") << false;
        QTest::newRow("Latin-1") << QByteArray("latin\xe9.fnt") << true;
        QTest::newRow("ff fe") << QByteArray("\xff\xfe") << true;
        // 0xC3 wants one more byte and the name ends.
        QTest::newRow("a cut sequence") << QByteArray("a\xc3") << true;
        // Two bytes for a character that takes one, which UTF-8 forbids.
        QTest::newRow("an overlong NUL") << QByteArray("\xc0\x80.fnt") << true;
        // Would decode to U+D800, which is half of a pair and no character.
        QTest::newRow("a surrogate's bytes") << QByteArray("\xed\xa0\x80.fnt") << true;
    }

    void namesThatAreNoText()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, escaped);
        const QString decoded = files::pathFromBytes(name);
        QCOMPARE(files::pathBytes(decoded), name);
        QCOMPARE(files::holdsEscapedBytes(decoded), escaped);
#ifdef Q_OS_UNIX
        const QString path = m_scratch.path() + u'/' + decoded;
        FontDocument document;
        document.replaceFont(randomFont(5));
        QVERIFY(document.save(path));
        QVERIFY(QDir(m_scratch.path()).entryList(QDir::Files).size() >= 1);
        // From here the file is looked up by its raw bytes through the system calls, so a decoding
        // and an encoding that were wrong in the same way could not hide.
        const QByteArray folder = QFile::encodeName(m_scratch.path()) + '/';
        struct stat status;
        QCOMPARE(::stat((folder + name).constData(), &status), 0);
        QCOMPARE(status.st_size, static_cast<off_t>(font::FontFileSize));
        FontDocument loaded;
        QVERIFY(loaded.load(path));
        QVERIFY(loaded.glyphs() == randomFont(5));
        QVERIFY(::unlink((folder + name).constData()) == 0);
#endif
    }

    // What a refused file's message says, word for word after its name, the
    // line where there is one.
    void refusalMessages_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size"); // of a sparse file; 0: the content's
        QTest::addColumn<QString>("message");
        // Only the first line is real; the test grows the file to the size given, and the limit in
        // the message is 1 MiB.
        QTest::newRow("a pixelkiln font of 20 GB")
            << QByteArray("PIXELKILN FONT\r\n") << Q_INT64_C(20000000000)
            << ": the file is 20000000000 bytes, more than any pixelkiln font takes (at most "
               "1048576 bytes); the font was not changed.";
        QTest::newRow("an Adafruit GFX header of 17 MiB")
            << QByteArray("const GFXfont f PROGMEM = {") << Q_INT64_C(17825792)
            << ": the file is 17825792 bytes, more than any Adafruit GFX font takes (at most "
               "16777216 bytes); the font was not changed.";
        QTest::newRow("an ENCODING that is no number")
            << QByteArray("STARTFONT 2.1\nFONTBOUNDINGBOX 6 8 0 -1\nSTARTCHAR A\nENCODING x\n")
            << Q_INT64_C(0)
            << ", line 4: an ENCODING line is missing, out of place or incomplete; the font was "
               "not changed.";
        QTest::newRow("a BBX that is no box")
            << QByteArray("STARTFONT 2.1\nFONTBOUNDINGBOX 6 8 0 -1\nSTARTCHAR A\nENCODING 65\n"
                          "BBX 6\n")
            << Q_INT64_C(0)
            << ", line 5: a BBX line is missing, out of place or incomplete; the font was not "
               "changed.";
        QByteArray table = "const unsigned char font[160][6] = {\n";
        for (int i = 0; i < 959; ++i)
            table += "0, ";
        table += "\n1e9};\n";
        QTest::newRow("a C table with 1e9")
            << table << Q_INT64_C(0)
            << ", line 3: 1e9 is no whole number, but a column byte is 0 to 255; the font was not "
               "changed.";
        QTest::newRow("a picture sheet of 65 MiB")
            << QByteArray("\x89PNG\r\n\x1a\n") << Q_INT64_C(68157440)
            << ": the file is 68157440 bytes, more than any PNG picture sheet font takes (at most "
               "67108864 bytes); the font was not changed.";
        QTest::newRow("a picture sheet cut short")
            << sheetWith({}) << Q_INT64_C(0)
            << ": the file ends before the picture does (at its IEND chunk); the font was not "
               "changed.";
        // A capital first letter marks a PNG chunk as critical, so libpng may not pass over it;
        // compare teXt in pictureSheetNotes.
        QTest::newRow("a picture sheet with a damaged critical chunk")
            << sheetWith("CRIT") << Q_INT64_C(0)
            << ": libpng cannot read the picture: CRIT: CRC error; the font was not changed.";
    }

    void refusalMessages()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        const QString path = m_scratch.filePath(QStringLiteral("refused.fnt"));
        QVERIFY(writeFile(path, content));
        // Grows the file without writing the bytes, so on a file system with sparse files 20 GB
        // take next to no disk space.
        if (size > 0)
            QVERIFY(QFile(path).resize(size));
        FontDocument document;
        document.replaceFont(randomFont(4));
        const editor::FileOutcome loaded = document.load(path);
        QVERIFY(!loaded.done);
        QCOMPARE(loaded.message, path + message);
        QVERIFY(document.glyphs() == randomFont(4));
    }

    // A good load of a C table says how it was read where the file did not
    // say it all, the codes it left blank and the glyphs that lost dots.
    void tableNotes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("note");
        const auto table = [](const char *declaration, int count, const char *value) {
            QByteArray text = QByteArray(declaration) + " = {";
            for (int i = 0; i < count; ++i)
                text += QByteArray(value) + ", ";
            return text + "};\n";
        };
        const auto lsb = static_cast<int>(font::ReadOptions::Layout::RowsLsb);
        const auto guess = static_cast<int>(font::ReadOptions::Layout::Guess);
        QTest::newRow("160 glyphs of 6: nothing to say")
            << table("const uint8_t f[]", 960, "0x7F") << guess << QString();
        // 92 glyphs from code 32 end at 123, which leaves 124 to 191 blank.
        QTest::newRow("92 glyphs of [][6]")
            << table("const uint8_t F6x8[][6]", 92 * 6, "0x7F") << guess
            << "The table has no glyphs for codes 124 to 191, which were left blank.";
        QTest::newRow("159 glyphs of [][5]: one code blank")
            << table("const uint8_t f[][5]", 159 * 5, "0x7F") << guess
            << "The table has no glyph for code 191, which was left blank.";
        // 768 bytes divide into 96 glyphs of 8 as well as 128 of 6, so the size alone does not
        // settle the layout and the note has to say how it was read. 96 glyphs from code 32 end at
        // 127. %1 stands for the path, which the test fills in.
        QTest::newRow("768 values below 64")
            << table("const uint8_t f[]", 768, "0x10") << guess
            << "%1 was read as 96 glyphs of 8 rows from code 32; on the command line, --layout "
               "and --first read it otherwise. The rows of %1 were read with the highest bit as "
               "the left column, as its glyphs suggest; on the command line, --layout rows-lsb "
               "reads them the other way. On the command line, --layout columns8 reads its 8 bytes "
               "a "
               "glyph as columns instead. The table has no glyphs for codes 128 to 191, which "
               "were left blank.";
        // 0x81 sets the first and the last of eight dots in a row. The cell is 6 wide, so each of
        // the 160 glyphs loses dots, and codes 32 to 191 are all listed.
        QTest::newRow("8 dots wide, rows told")
            << table("const uint8_t f[160][8]", 160 * 8, "0x81") << lsb
            << "160 glyphs of %1 had dots outside the 6 x 8 cell, which were left out: codes " +
                [] {
                    QStringList codes;
                    for (int code = 32; code <= 191; ++code)
                        codes << QString::number(code);
                    return codes.join(QStringLiteral(", "));
                }() +
                ".";
    }

    void tableNotes()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, layout);
        QFETCH(QString, note);
        const QString path = m_scratch.filePath(QStringLiteral("font.h"));
        QVERIFY(writeFile(path, content));
        font::ReadOptions options;
        options.layout = static_cast<font::ReadOptions::Layout>(layout);
        FontDocument document;
        const editor::FileOutcome loaded = document.load(path, options);
        QVERIFY2(loaded.done, qPrintable(loaded.message));
        // arg() fills every %1 at once but warns when there is none, so notes without one are
        // compared as they are.
        QCOMPARE(loaded.message, note.contains(u"%1") ? note.arg(path) : note);
    }

    // A sheet in which libpng passed over a damaged ancillary chunk loads,
    // with libpng's warning as a note.
    void pictureSheetNotes()
    {
        const QString path = m_scratch.filePath(QStringLiteral("sheet.png"));
        // The small first letter of teXt marks the chunk as ancillary, so its wrong check sum
        // costs the chunk and not the picture. The font expected below is the one sheetWith draws
        // from seed 7.
        QVERIFY(writeFile(path, sheetWith("teXt")));
        FontDocument document;
        const editor::FileOutcome loaded = document.load(path);
        QVERIFY2(loaded.done, qPrintable(loaded.message));
        QVERIFY(document.glyphs() == randomFont(7));
        QCOMPARE(loaded.message,
                 QStringLiteral("libpng passed over what it could not use in %1: teXt: CRC error.")
                     .arg(path));
    }

    // A picture written as a PNG by libpng reads back as it was, its alpha
    // kept where it has one; an empty picture is no PNG.
    void picturesAsPng_data()
    {
        QTest::addColumn<QImage>("picture");
        QImage screen(120, 32, QImage::Format_RGB32);
        screen.fill(qRgb(150, 190, 60));
        for (int x = 0; x < screen.width(); x += 3)
            screen.setPixel(x, x % screen.height(), qRgb(20, 40, 10));
        QTest::newRow("the screen, opaque") << screen;
        QImage glass(7, 5, QImage::Format_ARGB32);
        // Clear all over but for one half-transparent dot, which would not come back the same if
        // alpha were reduced to on or off.
        glass.fill(qRgba(255, 255, 255, 0));
        glass.setPixel(3, 2, qRgba(10, 200, 30, 128));
        QTest::newRow("with alpha") << glass;
        // Qt pads each row of a QImage to a multiple of four bytes: 9 grey pixels take 12, so a
        // writer that ignored the padding would slant the picture.
        QImage grey(9, 4, QImage::Format_Grayscale8);
        grey.fill(90);
        QTest::newRow("grey, of an odd width") << grey;
    }

    void picturesAsPng()
    {
        QFETCH(QImage, picture);
        const std::optional<QByteArray> png = files::encodePng(picture);
        QVERIFY(png);
        QVERIFY(png->startsWith("\x89PNG\r\n\x1a\n"));
        // Read back by Qt and not by the project's own code, and compared as ARGB32 below, since
        // the reader may choose another pixel format than the picture had.
        const QImage read = QImage::fromData(*png, "PNG");
        QCOMPARE(read.hasAlphaChannel(), picture.hasAlphaChannel());
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
                 picture.convertToFormat(QImage::Format_ARGB32));
        QVERIFY(!files::encodePng(QImage()));
    }

    // The command line's words for the formats, from the table.
    void formatTexts()
    {
        // These strings spell out the formats in order, so a format added, renamed or moved has to
        // be changed here too.
        QCOMPARE(
            FormatMessages::notRecognised(QStringLiteral("lcd.png")),
            QStringLiteral("lcd.png is not a font file that pixelkiln reads (pixelkiln, BDF, PNG "
                           "picture sheet, Adafruit GFX, u8g2, C source)"));
        QCOMPARE(FormatMessages::writtenFormatNames(),
                 QStringLiteral("pixelkiln, bdf, png, adafruit-gfx, u8g2 or c"));
        QCOMPARE(FormatMessages::readFormatTitles(),
                 QStringLiteral("pixelkiln, BDF, PNG picture sheet, Adafruit GFX, u8g2, C source"));
        // No extension in this list stands for pixelkiln, Adafruit GFX or u8g2, though all three
        // can be written by name.
        QCOMPARE(FormatMessages::writtenExtensions(),
                 QStringLiteral(".bdf BDF; .png PNG picture sheet; .h, .hpp, .c, .cpp C source"));
    }

private:
    // One folder for the life of the test object, removed with it, so tests that must not meet use
    // different names in it.
    QTemporaryDir m_scratch;
};

QTEST_GUILESS_MAIN(TestFontFileAccess)
#include "tst_fontfileaccess.moc"
