/*
 * Exercises fontio::save and fontio::load end to end, on real files in a temporary folder. Most
 * tests write a file, either through save or as hand-made bytes, load it again, and compare the
 * glyphs, the failure's kind and message, or the notes. Expected glyphs are never stored:
 * randomFont is called again with the same seed, so it has to give the same table for the same
 * number. All tests share one scratch folder, so a file or folder left by one is still there for
 * the next. The saves that take a RecoveryStore are also checked for what they put into it.
 */
#include "font/formats/bdf.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/fontfile.h"
#include "font/formats/fontformats.h"
#include "font/formats/picturesheet.h"
#include "font/glyph.h"
#include "fontio/fontfiles.h"
#include "fontio/formatmessages.h"
#include "platform/files/filewrite.h"
#include "recovery/recoverystore.h"

#include "tests/support/filesizelimit.h"
#include "tests/support/randomfont.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using font::GlyphTable;
using fontio::FormatMessages;
using fontio::LoadRequest;
using Kind = fontio::LoadFailure::Kind;

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(LoadRequest::FreeType)

namespace {

QByteArray bytesOf(const std::string &text)
{
    // The string's own length is used, not its first NUL, so encoded fonts with zero bytes in them
    // come through whole.
    return QByteArray::fromStdString(text);
}

// A picture sheet with an empty chunk of the type, of a wrong check sum,
// before its IEND; or, for no type, the sheet cut before its IEND.
QByteArray sheetWith(const std::string &type)
{
    // The seed 7 is part of the contract: pictureSheetNotes compares what it loads with
    // randomFont(7).
    const std::string sheet = font::encodePictureSheet(randomFont(7), 2);
    // A PNG chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC. Going 4 back from
    // the type therefore lands on the start of the IEND chunk, and rfind takes the last match in
    // case the picture's data holds the same letters.
    const std::size_t end = sheet.rfind("IEND") - 4;
    if (type.empty())
        return bytesOf(sheet.substr(0, end));
    // The count is given because a literal that starts with NUL would otherwise make an empty
    // string. These four bytes are the chunk's length, 0, so the CRC follows the type directly.
    std::string chunk("\0\0\0\0", 4);
    chunk += type;
    // Four zero bytes stand where the CRC goes; they do not match the types used here, so libpng
    // reports a CRC error. Whether that is fatal hangs on the case of the type's first letter:
    // upper case as in CRIT is critical, lower case as in teXt is ancillary.
    chunk += std::string(4, '\0');
    return bytesOf(sheet.substr(0, end) + chunk + sheet.substr(end));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file, so a comparison
    // with non-empty bytes fails in both cases.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // WriteOnly empties a file that is already there, which lets the rows of one test write to the
    // same path one after another.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QString DejaVuSansMono =
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");

} // namespace

// QtTest runs the private slots in the order they are declared. A slot ending in _data fills the
// rows for the slot of the same name, which then runs once a row.
class TestFontFiles : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each row, and does not run the row if it
    // fails, so no test works with a folder that could not be made.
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
        // The second argument is the font's name inside the file. The test expects save to derive
        // it from the file name without its extension, here lcd from lcd.txt.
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
        // The subfolder keeps these files apart from the rest of the scratch folder:
        // namedSaveFailsAlike makes a folder called lcd.bdf, the name that one of the rows here
        // saves a file under.
        QVERIFY(QDir(m_scratch.path()).mkpath(QStringLiteral("written")));
        const QString path = m_scratch.filePath(QStringLiteral("written/") + file);
        const fontio::SaveResult saved = fontio::save(path, randomFont(31), named);
        QVERIFY2(saved, qPrintable(saved.message));
        QVERIFY(saved.notes.isEmpty());
        // Compared byte for byte with the encoder's own output, so save may add nothing to it, and
        // the encoders must give the same bytes on each call.
        QCOMPARE(readFile(path), bytes);

        // And it loads back, told by its content.
        const fontio::LoadResult again = fontio::load(path);
        QVERIFY(again);
        QVERIFY(again.loaded->glyphs == randomFont(31));
        // This compares addresses, not names: load has to hand back the same table entry that
        // formatNamed found.
        QCOMPARE(again.loaded->format, named);
    }

    // A save by name fails as a save by extension does, and leaves the
    // file as it was.
    void namedSaveFailsAlike()
    {
        // A folder stands where the file should go, which makes the save fail whatever the format.
        // Its .bdf ending gives the second save below another format than the "c" asked for by
        // name, yet both must say the same.
        const QString folder = m_scratch.filePath(QStringLiteral("lcd.bdf"));
        QVERIFY(QDir().mkpath(folder));
        const fontio::SaveResult byName =
            fontio::save(folder, GlyphTable(), font::formatNamed("c"));
        QVERIFY(!byName);
        QCOMPARE(byName.message, fontio::save(folder, GlyphTable()).message);
        QCOMPARE(byName.message,
                 QStringLiteral("Could not save %1: it is not a regular file (it is a folder); "
                                "nothing was replaced.")
                     .arg(folder));
        QVERIFY(QFileInfo(folder).isDir());
    }

    // What no format's reader recognises is told apart from a file of a
    // format that its reader refuses.
    void notRecognised_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result"); // a failure's kind, or -1 for a font
        const QByteArray good = bytesOf(font::encodeFontFile(randomFont(32)));
        // Builds a well-formed C array of 501 values. 501 is 3 x 167, so it does not divide by 5,
        // 6 or 8, the bytes a glyph in the tables of tableNotes_data.
        QByteArray wrongCount = "static const unsigned char f[] = {";
        for (int i = 0; i < 501; ++i)
            wrongCount += "1, ";
        wrongCount += "};\n";
        // The length is spelled out because the bytes hold NULs: 6 for the signature and version
        // and 7 for the screen descriptor make 13.
        QTest::newRow("a GIF") << QByteArray("GIF89a\x60\0\x50\0\0\0\0", 13)
                               << int(Kind::NotRecognised);
        // 8 bytes of signature, 4 of length, 4 of type and 4 of width make 20, so the header stops
        // before the height. The signature is whole, which is why the file counts as a PNG that is
        // refused and not as an unknown one.
        QTest::newRow("a PNG cut short in its header")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0x", 20) << int(Kind::Refused);
        QTest::newRow("empty") << QByteArray() << int(Kind::NotRecognised);
        QTest::newRow("C without an array")
            << QByteArray("int main(void) { return 0; }\n") << int(Kind::NotRecognised);
        QTest::newRow("prose with an apostrophe")
            << QByteArray("Don't load me: I am no font.\n") << int(Kind::NotRecognised);
        QTest::newRow("a comment never closed, before any list")
            << QByteArray("/* notes\n") << int(Kind::NotRecognised);
        QTest::newRow("a quote never closed inside a list")
            << QByteArray("const unsigned char f[] = { 1, 'x, 2 };\n") << int(Kind::Refused);
        // The right first line, "PIXELKILN FONT" with its CR and LF, is 16 bytes; mid(16) drops it
        // and the wrong line takes its place, while the rest of the font stays intact.
        QTest::newRow("pixelkiln's own with a wrong first line")
            << "PIXELKILN FONTS\r\n" + good.mid(16) << int(Kind::NotRecognised);
        QTest::newRow("C with an array of no font") << wrongCount << int(Kind::Refused);
        QTest::newRow("BDF without ENDFONT") << QByteArray("STARTFONT 2.1\n") << int(Kind::Refused);
        // A font of pixelkiln's own that ends too early has a kind of its own, Truncated, apart
        // from Refused.
        QTest::newRow("pixelkiln's own, cut short") << good.left(2000) << int(Kind::Truncated);
        QTest::newRow("pixelkiln's own") << good << -1;
    }

    void notRecognised()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        // Each row is stored under a .png name, whatever it holds, so the outcomes have to come
        // from the content: the last row loads although it is no PNG.
        const QString path = m_scratch.filePath(QStringLiteral("lcd.png"));
        QVERIFY(writeFile(path, content));
        const fontio::LoadResult loaded = fontio::load(path);
        QCOMPARE(bool(loaded), result == -1);
        // The kind is looked at only after a failure, as a good load has none to compare.
        if (!loaded)
            QCOMPARE(int(loaded.failure.kind), result);
        if (result == int(Kind::NotRecognised))
            QCOMPARE(loaded.failure.message, FormatMessages::notRecognised(path));
    }

    // A name of bytes that are no UTF-8 comes through as it is: decoded and
    // encoded again byte for byte, written under it and read back.
    void namesThatAreNoText_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("escaped"); // holds bytes of no character
        QTest::newRow("ASCII") << QByteArray("lcd.fnt") << false;
        QTest::newRow("UTF-8") << QByteArray("gr\xc3\xbc\xc3\x9f.fnt") << false;
        // In UTF-8, e9 opens a sequence of three bytes, but a full stop follows it, so the byte
        // belongs to no character.
        QTest::newRow("Latin-1") << QByteArray("latin\xe9.fnt") << true;
        QTest::newRow("ff fe") << QByteArray("\xff\xfe") << true;
        // c3 announces one more byte and the name ends there.
        QTest::newRow("a cut sequence") << QByteArray("a\xc3") << true;
        // c0 80 would spell U+0000 in two bytes, which UTF-8 forbids; decoding it to a NUL would
        // lose the original bytes and cut the path short.
        QTest::newRow("an overlong NUL") << QByteArray("\xc0\x80.fnt") << true;
        // ed a0 80 would be U+D800, half of a surrogate pair, which UTF-8 does not allow. A
        // decoder that let it through could not tell it from a real UTF-16 unit.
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
        QVERIFY(fontio::save(path, randomFont(5)));
        QVERIFY(QDir(m_scratch.path()).entryList(QDir::Files).size() >= 1);
        // The path for stat is put together from bytes, with the name never passing through
        // QString, so the check does not depend on the decoding it is meant to test.
        const QByteArray folder = QFile::encodeName(m_scratch.path()) + '/';
        struct stat status;
        QCOMPARE(::stat((folder + name).constData(), &status), 0);
        // The size holds for each row, also for the two names without an extension, so those too
        // must be written as pixelkiln's own format.
        QCOMPARE(status.st_size, static_cast<off_t>(font::FontFileSize));
        const fontio::LoadResult loaded = fontio::load(path);
        QVERIFY(loaded);
        QVERIFY(loaded.loaded->glyphs == randomFont(5));
        // Removing the file matters to a later test: the ASCII row writes lcd.fnt into the shared
        // folder, and saveKeepsWhatItReplaced needs that name to be free for its first save.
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
        // 20000000000 does not fit in 32 bits, so the size has to stay a 64-bit number all the way
        // into the message.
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
        // Growing the file leaves the recognisable start in place and fills the rest with zeros,
        // so a size of gigabytes need not be written out.
        if (size > 0)
            QVERIFY(QFile(path).resize(size));
        const fontio::LoadResult loaded = fontio::load(path);
        QVERIFY(!loaded);
        QCOMPARE(loaded.failure.kind, Kind::Refused);
        // The rows begin with a colon, or with a comma and the line, because the path is put
        // straight in front of them.
        QCOMPARE(loaded.failure.message, path + message);
    }

    // A good load of a C table says how it was read where the file did not
    // say it all, the codes it left blank and the glyphs that lost dots.
    void tableNotes_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("note");
        // Repeats one value count times in a C array; the comma after the last value is legal C.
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
        // Codes run from 32 to 191, 160 in all. 92 glyphs fill 32 to 123, so 124 is the first
        // blank one.
        QTest::newRow("92 glyphs of [][6]")
            << table("const uint8_t F6x8[][6]", 92 * 6, "0x7F") << guess
            << "%1 has no glyphs for codes 124 to 191, which were left blank.";
        // 159 glyphs fill 32 to 190 and leave one code, which needs the singular wording.
        QTest::newRow("159 glyphs of [][5]: one code blank")
            << table("const uint8_t f[][5]", 159 * 5, "0x7F") << guess
            << "%1 has no glyph for code 191, which was left blank.";
        // 768 is 96 x 8 but also 128 x 6, and the declaration gives no glyph size, so the reader
        // has to say what it chose. 96 glyphs from code 32 end at 127. The text here is several
        // notes, joined as the test joins them.
        QTest::newRow("768 values below 64")
            << table("const uint8_t f[]", 768, "0x10") << guess
            << "%1 was read as 96 glyphs of 8 rows from code 32; on the command line, --layout "
               "and --first read it otherwise. The rows of %1 were read with the highest bit as "
               "the left column, as its glyphs suggest; on the command line, --layout rows-lsb "
               "reads them the other way. On the command line, --layout columns8 reads its 8 bytes "
               "a "
               "glyph as columns instead. The table has no glyphs for codes 128 to 191, which "
               "were left blank.";
        // 0x81 sets the lowest and the highest bit, the dots in columns 0 and 7 of a row. The cell
        // has columns 0 to 5, so each of the 160 glyphs loses a dot and the note lists every code.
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
        LoadRequest request;
        request.options = options;
        const fontio::LoadResult loaded = fontio::load(path, request);
        QVERIFY2(loaded, qPrintable(loaded.failure.message));
        // The notes come one a note, never joined.
        const QString expected = note.contains(u"%1") ? note.arg(path) : note;
        // Joining with a space checks the notes' order as well as their words; with no notes the
        // result is empty, as the first row expects.
        QCOMPARE(loaded.loaded->notes.join(u' '), expected);
        for (const QString &one : loaded.loaded->notes)
            QVERIFY(!one.contains(u'\n'));
    }

    // What no format of the table reads goes to FreeType only where the
    // request lets it: not at all, told apart for a window of its own, or
    // imported, with no format of the table and the import's notes.
    void freeTypeAsAsked_data()
    {
        QTest::addColumn<LoadRequest::FreeType>("freeType");
        QTest::addColumn<int>("result"); // a failure's kind, or -1 for a font
        QTest::newRow("the table alone") << LoadRequest::FreeType::No << int(Kind::NotRecognised);
        QTest::newRow("told") << LoadRequest::FreeType::Tell << int(Kind::OnlyFreeType);
        QTest::newRow("imported") << LoadRequest::FreeType::Import << -1;
    }

    void freeTypeAsAsked()
    {
        QFETCH(LoadRequest::FreeType, freeType);
        QFETCH(int, result);
        LoadRequest request;
        request.freeType = freeType;
        // The codes to import are worked out from the request's own characters, so this must run
        // again if a test changes those settings.
        request.import.settings.codes =
            fontimport::codesWithCharacters(request.import.settings.characters);
        // The system's font is read where it lies; the test has no skip, so the font must be
        // installed at that path.
        const fontio::LoadResult loaded = fontio::load(DejaVuSansMono, request);
        QCOMPARE(bool(loaded), result == -1);
        if (!loaded) {
            QCOMPARE(int(loaded.failure.kind), result);
            // A failed load has no font to look at, so the checks below are for the import alone.
            return;
        }
        QCOMPARE(loaded.loaded->format, nullptr);
        QCOMPARE(loaded.loaded->file, DejaVuSansMono);
        QVERIFY(loaded.loaded->fitted.has_value());
        // A default Glyph stands for a blank one, so this asks that the import really drew
        // something for the letter.
        QVERIFY(font::glyphOf(loaded.loaded->glyphs, 'A') != font::Glyph {});
        QVERIFY(!loaded.loaded->notes.isEmpty());
    }

    // Neither the table nor FreeType: one message that names both.
    void noFontForEither()
    {
        const QString path = m_scratch.filePath(QStringLiteral("noise.bin"));
        // The data begins with NUL, so its length has to be given; 12 takes in the literal's
        // closing NUL.
        QVERIFY(writeFile(path, QByteArray("\0\1\2 no font", 12)));
        LoadRequest request;
        request.freeType = LoadRequest::FreeType::Import;
        const fontio::LoadResult loaded = fontio::load(path, request);
        QVERIFY(!loaded);
        QCOMPARE(loaded.failure.kind, Kind::NotRecognised);
        QVERIFY2(loaded.failure.message.contains(u"nor one that FreeType reads"),
                 qPrintable(loaded.failure.message));
        // Tell must not claim a font for FreeType that FreeType cannot read: the kind stays
        // NotRecognised and does not become OnlyFreeType.
        request.freeType = LoadRequest::FreeType::Tell;
        QCOMPARE(fontio::load(path, request).failure.kind, Kind::NotRecognised);
    }

    // A save keeps what it replaced in the store it is given, and nothing
    // where the save fails or nothing was there.
    void saveKeepsWhatItReplaced()
    {
        const recovery::RecoveryStore store(m_scratch.filePath(QStringLiteral("net")));
        const QString path = m_scratch.filePath(QStringLiteral("lcd.fnt"));
        // A null format leaves the choice to the extension. Nothing exists at the path yet, so the
        // store must still be empty afterwards.
        QVERIFY(fontio::save(path, randomFont(1), nullptr, {}, &store));
        QVERIFY(store.entries().isEmpty());
        // Read before the second save, as afterwards these bytes are only in the store.
        const QByteArray first = readFile(path);
        const fontio::SaveResult saved = fontio::save(path, randomFont(2), nullptr, {}, &store);
        QVERIFY2(saved, qPrintable(saved.message));
        QVERIFY(saved.notes.isEmpty());
        QCOMPARE(store.entries().size(), 1);
        QCOMPARE(store.entries().front().originalPath, QFileInfo(path).absoluteFilePath());
        QCOMPARE(recovery::RecoveryStore::content(store.entries().front()), first);

        const QString folder = m_scratch.filePath(QStringLiteral("a folder.fnt"));
        QVERIFY(QDir().mkpath(folder));
        // This save fails because a folder is in the way, and the count below must stay at 1: a
        // failed save adds no entry.
        QVERIFY(!fontio::save(folder, randomFont(3), nullptr, {}, &store));
        QCOMPARE(store.entries().size(), 1);
    }

    // An embedded-graphics font is its source and the raw image beside it:
    // saved, both are written and both kept in the safety net; loaded, the
    // image is found beside the source; a save that fails for either leaves
    // both old files as they were.
    void fontOfTwoFiles()
    {
        // A store folder of its own, so that the entries counted below are not mixed with those of
        // saveKeepsWhatItReplaced.
        const recovery::RecoveryStore store(m_scratch.filePath(QStringLiteral("net of two")));
        const font::FontFormat *format = font::formatNamed("embedded-graphics");
        QVERIFY(format != nullptr);
        const QString source = m_scratch.filePath(QStringLiteral("lcd font.rs"));
        const QString raw = m_scratch.filePath(QStringLiteral("lcd font.raw"));
        QVERIFY(fontio::save(source, randomFont(4), nullptr, {}, &store));
        QVERIFY(readFile(source).contains("include_bytes!(\"lcd font.raw\")"));
        // 160 glyphs of 6 x 8 dots at one bit each are 7680 bits, or 960 bytes.
        QCOMPARE(readFile(raw).size(), 960);
        const fontio::LoadResult loaded = fontio::load(source);
        QVERIFY2(loaded, qPrintable(loaded.failure.message));
        QCOMPARE(loaded.loaded->format, format);
        QVERIFY(loaded.loaded->glyphs == randomFont(4));

        const QByteArray oldSource = readFile(source);
        const QByteArray oldRaw = readFile(raw);
        const fontio::SaveResult saved = fontio::save(source, randomFont(5), format, {}, &store);
        QVERIFY2(saved, qPrintable(saved.message));
        // The contents are gathered first and then searched, so the test does not depend on which
        // of the two files the store lists first.
        QList<QByteArray> kept;
        for (const recovery::RecoveryEntry &entry : store.entries())
            kept << recovery::RecoveryStore::content(entry).value_or(QByteArray());
        QCOMPARE(store.entries().size(), 2);
        QVERIFY(kept.contains(oldSource));
        QVERIFY(kept.contains(oldRaw));

#ifdef Q_OS_UNIX
        // Room for the source, not for the image.
        const QByteArray before = readFile(source);
        const QByteArray beforeRaw = readFile(raw);
        {
            // The limit is the source's size and 16 bytes of slack. The image's 960 bytes must be
            // above it, so this works only while the source stays more than 16 bytes shorter than
            // the image. The block ends the limit's life before the later saves.
            FileSizeLimit limit(static_cast<rlim_t>(before.size() + 16));
            const fontio::SaveResult failed = fontio::save(source, randomFont(6), format);
            QVERIFY(!failed);
            QVERIFY2(failed.message.contains(QStringLiteral("lcd font.raw")),
                     qPrintable(failed.message));
        }
        QCOMPARE(readFile(source), before);
        QCOMPARE(readFile(raw), beforeRaw);
        // Hidden files are listed too, so a temporary file left behind by the failed save would
        // show up here.
        QCOMPARE(QDir(m_scratch.path()).entryList(QDir::Hidden | QDir::Files).filter(".pixelkiln"),
                 QStringList());
#endif
        // A folder where the image goes: nothing is replaced.
        const QString other = m_scratch.filePath(QStringLiteral("other.rs"));
        QVERIFY(fontio::save(other, randomFont(7)));
        const QByteArray otherBefore = readFile(other);
        // remove succeeds only if the file is there, so this also proves that saving other.rs
        // wrote its image.
        QVERIFY(QFile::remove(m_scratch.filePath(QStringLiteral("other.raw"))));
        QVERIFY(QDir().mkpath(m_scratch.filePath(QStringLiteral("other.raw"))));
        QVERIFY(!fontio::save(other, randomFont(8)));
        QCOMPARE(readFile(other), otherBefore);

        // Without its image, the source is refused, and says which file it lacks.
        QVERIFY(QDir(m_scratch.filePath(QStringLiteral("other.raw"))).removeRecursively());
        const fontio::LoadResult missing = fontio::load(other);
        QVERIFY(!missing);
        QVERIFY2(missing.failure.message.contains(QStringLiteral("other.raw")),
                 qPrintable(missing.failure.message));
    }

    // A sheet in which libpng passed over a damaged ancillary chunk loads,
    // with libpng's warning as a note.
    void pictureSheetNotes()
    {
        const QString path = m_scratch.filePath(QStringLiteral("sheet.png"));
        QVERIFY(writeFile(path, sheetWith("teXt")));
        // The damaged chunk sits just before IEND, after the picture's data, so the glyphs must
        // come out complete despite the warning.
        const fontio::LoadResult loaded = fontio::load(path);
        QVERIFY2(loaded, qPrintable(loaded.failure.message));
        QVERIFY(loaded.loaded->glyphs == randomFont(7));
        QCOMPARE(
            loaded.loaded->notes,
            QStringList {
                QStringLiteral("libpng passed over what it could not use in %1: teXt: CRC error.")
                    .arg(path)});
    }

    // The command line's words for the formats, from the table.
    void formatTexts()
    {
        // These texts are spelled out in full, in the table's order, so a format added, renamed or
        // moved there needs a change here as well.
        QCOMPARE(
            FormatMessages::notRecognised(QStringLiteral("lcd.png")),
            QStringLiteral("lcd.png is not a font file that pixelkiln reads (pixelkiln, BDF, PNG "
                           "picture sheet, Adafruit GFX, u8g2, LVGL, LVGL binary, MicroPython module, "
           "embedded-graphics MonoFont, C source)"));
        // glcd appears among the written formats but not among the titles of those read, so the
        // two lists cannot be checked against each other.
        QCOMPARE(FormatMessages::writtenFormatNames(),
                 QStringLiteral("pixelkiln, bdf, png, adafruit-gfx, u8g2, lvgl, lvgl-bin, glcd, micropython, "
           "embedded-graphics or c"));
        QCOMPARE(FormatMessages::readFormatTitles(),
                 QStringLiteral("pixelkiln, BDF, PNG picture sheet, Adafruit GFX, u8g2, LVGL, "
                                "LVGL binary, MicroPython module, embedded-graphics MonoFont, "
                                "C source"));
        // Formats such as lvgl and glcd can be written by name but have no extension in this list;
        // .h and .c stand for plain C source.
        QCOMPARE(FormatMessages::writtenExtensions(),
                 QStringLiteral(".bdf BDF; .png PNG picture sheet; .bin LVGL binary; .py MicroPython "
                                "module; .rs embedded-graphics MonoFont; .h, .hpp, .c, .cpp C "
                                "source"));
    }

private:
    // Made once with the test object and deleted with it, not renewed for each test; a new test
    // should pick file names that no other one relies on.
    QTemporaryDir m_scratch;
};

// Starts the tests without a GUI application, so they need no display. The moc file included after
// it is needed because the Q_OBJECT class is defined in a .cpp.
QTEST_GUILESS_MAIN(TestFontFiles)
#include "tst_fontio.moc"
