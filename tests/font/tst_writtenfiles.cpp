/*
 * Checks each font writer through a data-driven Qt test: sameBytes_data() lays out one row per
 * font and writer setting, and sameBytes() runs once for each row. A run picks the font from the
 * row's file name, looks up the writer by format name, writes the font in memory and compares the
 * result with the kept file of that name. The file name thus serves as row label, path and font
 * choice at once.
 */
#include "font/formats/fontformats.h"
#include "tests/support/markedfont.h"
#include "tests/support/randomfont.h"

#include <QFile>
#include <QImage>
#include <QObject>
#include <QTest>

#include <array>

// Every writer's bytes for two fonts, held against the files it wrote when
// they were first kept in tests/font/written. PNG is held by its pixels, as
// another encoder may pack the same picture otherwise. With
// PK_REWRITE_WRITTEN set, the files are written anew instead.
class WrittenFilesTest : public QObject
{
    Q_OBJECT

private:
    static QString writtenPath(const QString &name)
    {
        return QStringLiteral(PK_WRITTEN_DIR "/") + name;
    }

    // Keeps codes below 127 as they are and moves the rest up by 32, so 126 stays 126 while 128
    // becomes 160 and 191 becomes 223.
    static std::array<char32_t, font::GlyphCount> latin1()
    {
        std::array<char32_t, font::GlyphCount> characters {};
        for (int code = font::FirstCode; code <= font::LastCode; ++code)
            characters[code - font::FirstCode] = code < 127 ? char32_t(code) : char32_t(code + 32);
        return characters;
    }

private slots:
    void sameBytes_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("characters");
        QTest::addColumn<QString>("file");
        const struct
        {
            const char *format;
            const char *extension;
            int scale;
            bool characters;
        } rows[] = {
            {"pixelkiln", "fnt", 1, false}, {"bdf", "bdf", 1, false},
            {"bdf", "bdf", 1, true},        {"c", "h", 1, false},
            {"c", "c", 1, false},           {"adafruit-gfx", "h", 1, false},
            {"u8g2", "c", 1, false},        {"png", "png", 1, false},
            {"png", "png", 3, false},       {"lvgl", "c", 1, false},
            {"lvgl-bin", "bin", 1, false},
            {"u8g2", "c", 1, false},        {"glcd", "h", 1, false},
            {"micropython", "py", 1, false}, {"micropython", "py", 1, true},
            {"png", "png", 1, false},
            {"png", "png", 3, false},
        };
        for (const char *fontName : {"random", "marked"}) {
            for (const auto &row : rows) {
                // The scale and character parts are empty when not in use: "random-png-x3.png"
                // against "marked-bdf.bdf" or "marked-bdf-latin1.bdf".
                const QString file =
                    QStringLiteral("%1-%2%3%4.%5")
                        .arg(fontName, row.format,
                             row.scale > 1 ? QStringLiteral("-x%1").arg(row.scale) : QString(),
                             row.characters ? QStringLiteral("-latin1") : QString(), row.extension);
                // The values must follow the order and types of the columns added above; the C
                // strings are stored as QString.
                QTest::newRow(qPrintable(file))
                    << row.format << row.extension << row.scale << row.characters << file;
            }
        }
    }

    void sameBytes()
    {
        QFETCH(QString, format);
        QFETCH(QString, extension);
        QFETCH(int, scale);
        QFETCH(bool, characters);
        QFETCH(QString, file);
        // Any name that does not begin with "random" gets the marked font, so a further font needs
        // its own case here.
        const font::GlyphTable glyphs = file.startsWith("random") ? randomFont(30) : markedFont();
        const font::FontFormat *written = font::formatNamed(format.toStdString());
        QVERIFY(written != nullptr && written->writes());
        const auto own = latin1();
        const std::string ext = extension.toStdString();
        // The options point at own, which must therefore outlive the write call.
        font::WriteOptions options {"lcd-font", ext, scale, characters ? &own : nullptr};
        // The conversion goes by length, so zero bytes in the binary formats survive.
        const QByteArray bytes = QByteArray::fromStdString(written->write(glyphs, options));

        QFile kept(writtenPath(file));
        // Nothing is compared in this mode; a row fails only if its file can't be opened or fully
        // written.
        if (qEnvironmentVariableIsSet("PK_REWRITE_WRITTEN")) {
            QVERIFY(kept.open(QIODevice::WriteOnly));
            QCOMPARE(kept.write(bytes), bytes.size());
            return;
        }
        QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
        const QByteArray expected = kept.readAll();
        if (format != "png") {
            QCOMPARE(bytes, expected);
            return;
        }
        const QImage picture = QImage::fromData(bytes, "PNG");
        const QImage keptPicture = QImage::fromData(expected, "PNG");
        // Two null images would compare equal, so undecodable data has to fail here.
        QVERIFY(!picture.isNull() && !keptPicture.isNull());
        QCOMPARE(picture.size(), keptPicture.size());
        // QImage equality also depends on the pixel format, so both are brought to one format
        // first.
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
                 keptPicture.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(WrittenFilesTest)
#include "tst_writtenfiles.moc"
