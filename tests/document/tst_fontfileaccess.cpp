#include "document/fontdocument.h"
#include "document/fontfileaccess.h"
#include "document/formatmessages.h"
#include "font/formats/bdf.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/fontfile.h"
#include "font/formats/fontformats.h"

#include "tests/support/randomfont.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using editor::FontDocument;
using editor::FontFileRead;
using editor::FormatMessages;
using font::GlyphTable;
using Result = FontFileRead::Result;

Q_DECLARE_METATYPE(Result)

namespace {

QByteArray bytesOf(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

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
        QVERIFY(again.load(byDocument));
        QVERIFY(again.glyphs() == document.glyphs());
    }

    // A save by name fails as a save by extension does, and leaves the
    // file as it was.
    void namedSaveFailsAlike()
    {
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
        QByteArray wrongCount = "static const unsigned char f[] = {";
        for (int i = 0; i < 501; ++i)
            wrongCount += "1, ";
        wrongCount += "};\n";
        QTest::newRow("a PNG") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0x", 20)
                               << Result::NotRecognised;
        QTest::newRow("empty") << QByteArray() << Result::NotRecognised;
        QTest::newRow("C without an array")
            << QByteArray("int main(void) { return 0; }\n") << Result::NotRecognised;
        QTest::newRow("pixelkiln's own with a wrong first line")
            << "PIXELKILN FONTS\r\n" + good.mid(16) << Result::NotRecognised;
        QTest::newRow("C with an array of no font") << wrongCount << Result::ImportRefused;
        QTest::newRow("BDF without ENDFONT")
            << QByteArray("STARTFONT 2.1\n") << Result::ImportRefused;
        QTest::newRow("pixelkiln's own, cut short") << good.left(2000) << Result::Truncated;
        QTest::newRow("pixelkiln's own") << good << Result::Loaded;
    }

    void notRecognised()
    {
        QFETCH(QByteArray, content);
        QFETCH(Result, result);
        const QString path = m_scratch.filePath(QStringLiteral("lcd.png"));
        QVERIFY(writeFile(path, content));
        QCOMPARE(editor::readFontFile(path).result, result);

        FontDocument document;
        const editor::FileOutcome loaded = document.load(path);
        QCOMPARE(loaded.done, result == Result::Loaded);
        QCOMPARE(loaded.notRecognised, result == Result::NotRecognised);
        QCOMPARE(loaded.message == QStringLiteral("Invalid File Format!"),
                 result == Result::NotRecognised);
    }

    // The command line's words for the formats, from the table.
    void formatTexts()
    {
        QCOMPARE(FormatMessages::notRecognised(QStringLiteral("lcd.png")),
                 QStringLiteral("lcd.png is not a font file that pixelkiln reads (pixelkiln, BDF, "
                                "C source)"));
        QCOMPARE(FormatMessages::writtenFormatNames(), QStringLiteral("pixelkiln, bdf or c"));
        QCOMPARE(FormatMessages::readFormatTitles(), QStringLiteral("pixelkiln, BDF, C source"));
        QCOMPARE(FormatMessages::writtenExtensions(),
                 QStringLiteral(".bdf BDF; .h, .hpp, .c, .cpp C source"));
    }

private:
    QTemporaryDir m_scratch;
};

QTEST_GUILESS_MAIN(TestFontFileAccess)
#include "tst_fontfileaccess.moc"
