/*
 * Writes saved fonts, and altered copies of them, into a temporary folder and compares the type
 * name the MIME database gives each with the expected one. The rows separate the two ways of
 * recognition: some can be known only by their first bytes, one only by its name. A last test
 * checks that the font type is registered as a kind of plain text.
 */
#include "font/formats/fontfile.h"

#include "tests/support/randomfont.h"

#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QTest>

#include <string>

// The file type as the desktop sees it: QMimeDatabase reads the database that
// update-mime-database built of the installed package (XDG_DATA_DIRS, set by
// the build), as a file manager's does before it opens a file with pixelkiln.
namespace {

const QString fontType = QStringLiteral("application/x-pixelkiln-font");

QByteArray savedFont()
{
    // The size is passed along so that a zero byte in the encoded font would not cut the array
    // short.
    const std::string file = font::encodeFontFile(randomFont(15));
    return QByteArray(file.data(), static_cast<qsizetype>(file.size()));
}

} // namespace

class TestFileType : public QObject
{
    Q_OBJECT

private slots:
    void knownByNameAndContent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("type");

        QByteArray lf = savedFont();
        lf.replace("\r\n", "\n");
        QByteArray cr = savedFont();
        cr.replace("\r\n", "\r");
        // One added letter turns FONT into FONTS, so a rule that compares only the beginning of
        // the line would still match and fail this row.
        QByteArray otherFirstLine = savedFont();
        otherFirstLine.replace("PIXELKILN FONT\r\n", "PIXELKILN FONTS\r\n");

        QTest::newRow("saved, *.fnt") << "lcd.fnt" << savedFont() << fontType;
        QTest::newRow("saved, *.FNT") << "LCD.FNT" << savedFont() << fontType;
        QTest::newRow("saved, no extension") << "lcd" << savedFont() << fontType;
        QTest::newRow("LF line ends, no extension") << "lcd" << lf << fontType;
        QTest::newRow("CR line ends, no extension") << "lcd" << cr << fontType;
        QTest::newRow("longer first line, no extension")
            << "lcd" << otherFirstLine << QStringLiteral("text/plain");
        // With no content to look at, the name alone has to decide.
        QTest::newRow("empty, *.fnt") << "new.fnt" << QByteArray() << fontType;
    }

    void knownByNameAndContent()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, type);

        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        // QFile buffers what it writes; closing puts the bytes on disk before the database reads
        // the file.
        file.close();

        QCOMPARE(QMimeDatabase().mimeTypeForFile(file.fileName()).name(), type);
    }

    // Text editors offer to open a font too.
    void isText()
    {
        const QMimeType type = QMimeDatabase().mimeTypeForName(fontType);
        QVERIFY(type.isValid());
        QVERIFY(type.inherits(QStringLiteral("text/plain")));
    }
};

QTEST_MAIN(TestFileType)
#include "tst_filetype.moc"
