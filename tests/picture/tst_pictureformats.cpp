#include "picture/pictureformats.h"
#include "platform/pictureimage.h"

#include <QImage>
#include <QTest>

Q_DECLARE_METATYPE(picture::Picture)
Q_DECLARE_METATYPE(picture::PictureFormat)

class PictureFormatsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each format, read back by Qt's own readers, holds the picture as it
    // was: PNG with its alpha where it has one; BMP and PPM its colours;
    // PBM black where a pixel is darker than middle grey. Odd widths catch
    // the padding of BMP's rows and PBM's last byte of a row.
    void picturesReadBack_data()
    {
        QTest::addColumn<picture::Picture>("written");
        QTest::addColumn<picture::PictureFormat>("format");
        picture::Picture screen(120, 32, picture::rgb(150, 190, 60));
        for (int x = 0; x < screen.width(); x += 3)
            screen.setPixel(x, x % screen.height(), picture::rgb(20, 40, 10));
        picture::Picture glass(7, 5, picture::rgba(255, 255, 255, 0), false);
        glass.setPixel(3, 2, picture::rgba(10, 200, 30, 128));
        picture::Picture odd(9, 3, picture::rgb(250, 250, 250));
        odd.setPixel(0, 0, picture::rgb(0, 0, 0));
        odd.setPixel(8, 1, picture::rgb(100, 100, 100));
        odd.setPixel(8, 2, picture::rgb(10, 90, 250));
        using picture::PictureFormat;
        for (const PictureFormat format :
             {PictureFormat::Png, PictureFormat::Bmp, PictureFormat::Ppm, PictureFormat::Pbm}) {
            const QByteArray name(picture::extensionOf(format).data());
            QTest::addRow("the screen, %s", name.constData()) << screen << format;
            QTest::addRow("9 pixels wide, %s", name.constData()) << odd << format;
        }
        QTest::newRow("with alpha, png") << glass << PictureFormat::Png;
        // More colours than a palette of 16 holds: written as RGB.
        picture::Picture gradient(40, 2);
        for (int x = 0; x < gradient.width(); ++x)
            gradient.setPixel(x, 1, picture::rgb(x * 6, 255 - x * 6, x));
        QTest::newRow("40 colours, png") << gradient << PictureFormat::Png;
    }

    void picturesReadBack()
    {
        QFETCH(picture::Picture, written);
        QFETCH(picture::PictureFormat, format);
        const std::optional<std::string> bytes = picture::encode(written, format);
        QVERIFY(bytes);
        const QImage read = QImage::fromData(QByteArray(bytes->data(), qsizetype(bytes->size())),
                                             picture::extensionOf(format).data());
        QCOMPARE(read.size(), QSize(written.width(), written.height()));
        QCOMPARE(read.hasAlphaChannel(),
                 format == picture::PictureFormat::Png && !written.opaque());
        QImage expected = platform::imageOf(written);
        if (format == picture::PictureFormat::Pbm) {
            for (int y = 0; y < expected.height(); ++y)
                for (int x = 0; x < expected.width(); ++x)
                    expected.setPixel(x, y,
                                      qGray(expected.pixel(x, y)) < 128 ? qRgb(0, 0, 0)
                                                                        : qRgb(255, 255, 255));
        }
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    }

    // An empty picture is no file; a picture crosses to the toolkit and back
    // as it is.
    void edges()
    {
        QVERIFY(!picture::encode(picture::Picture(), picture::PictureFormat::Png));
        QVERIFY(!picture::encode(picture::Picture(0, 4), picture::PictureFormat::Bmp));
        QImage grey(5, 3, QImage::Format_Grayscale8);
        grey.fill(90);
        const picture::Picture fromGrey = platform::pictureOf(grey);
        QVERIFY(fromGrey.opaque());
        QCOMPARE(fromGrey.pixel(4, 2), picture::rgb(90, 90, 90));
        picture::Picture glass(2, 2, picture::rgba(1, 2, 3, 40), false);
        QCOMPARE(platform::pictureOf(platform::imageOf(glass)), glass);
        QCOMPARE(picture::formatOfExtension("PBM"), picture::PictureFormat::Pbm);
        QVERIFY(!picture::formatOfExtension("jpg"));
    }
};

QTEST_MAIN(PictureFormatsTest)
#include "tst_pictureformats.moc"
