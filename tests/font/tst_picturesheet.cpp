/*
 * Checks the font as a PNG picture sheet of 16 by 10 glyphs, each dot a square block of pixels.
 * Written sheets are decoded by Qt and by the reader; sheets for reading come from Qt's PNG writer
 * or are put together byte by byte, which gives control over filters, interlacing, chunks and
 * check sums. The chunk helpers cut and splice finished PNG data to make damaged files from a
 * sound one. dotAt fixes where a dot lies and is shared by drawing and checking, and fonts are
 * rebuilt from their seed wherever data and test function both need them.
 */
#include "font/formats/picturesheet.h"

#include "tests/support/randomfont.h"
#include "tests/support/readwhole.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTest>

#include <zlib.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

using font::GlyphTable;
using Kind = font::ImportProblem::Kind;
using Status = font::ReadResult::Status;

// Lets QTest hold the kind in a data column; the other column types here are Qt's own or built in.
Q_DECLARE_METATYPE(Kind)

namespace {

// The top left pixel of a dot of the sheet.
QPoint dotAt(int code, int pixel, int scale)
{
    // Glyphs run sixteen to a row, each 6 by 8 dots. Code 65 has index 33, so column 1 and row 2;
    // its dot 13 is column 1, row 2 of the glyph. At scale 3 that is pixel ((6 + 1) * 3, (16 + 2)
    // * 3) = (21, 54).
    const int index = code - font::FirstCode;
    return QPoint((index % 16 * 6 + pixel % 6) * scale, (index / 16 * 8 + pixel / 6) * scale);
}

// A sheet drawn with Qt: every pixel of a dot its ink or its paper, and then
// each pixel the touch-up gives, where one is given.
QImage drawnSheet(const GlyphTable &glyphs, int scale, QImage::Format format, QColor ink,
                  QColor paper,
                  const std::function<void(QImage &, QPoint dot, int scale)> &touchUp = {})
{
    // Drawn with full colour and alpha and converted once at the end, because setPixelColor does
    // not work on indexed images. The new image is uninitialised, but 160 glyphs of 48 dots cover
    // all of its 96 x 80 dots.
    QImage image(96 * scale, 80 * scale, QImage::Format_ARGB32);
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel) {
            const QPoint dot = dotAt(code, pixel, scale);
            const QColor colour = glyphs.GetDot(code, pixel) ? ink : paper;
            for (int y = 0; y < scale; ++y)
                for (int x = 0; x < scale; ++x)
                    image.setPixelColor(dot + QPoint(x, y), colour);
            // Called once the block of the dot is filled, so that the touch-up is not painted
            // over.
            if (touchUp)
                touchUp(image, dot, scale);
        }
    }
    return image.convertToFormat(format);
}

std::string pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // QVERIFY returns without a value and cannot stand in a function that returns a string, so a
    // failed write aborts the run.
    if (!writer.write(image))
        qFatal("Qt wrote no PNG: %s", qPrintable(writer.errorString()));
    return bytes.toStdString();
}

// Appends the four bytes of a PNG integer, highest first: 192 becomes 00 00 00 c0.
void appendBigEndian(std::string &out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char(value >> shift & 0xff);
}

void appendChunk(std::string &out, const std::string &type, const std::string &data)
{
    // The length counts the data alone, while the check sum covers type and data but not the
    // length.
    appendBigEndian(out, quint32(data.size()));
    const std::string typed = type + data;
    out += typed;
    appendBigEndian(
        out, quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.data()), uInt(typed.size()))));
}

// An 8-bit greyscale PNG written by hand, interlaced or not, each row
// filtered with the filter type its row number picks in turn, so that all
// five are decoded: what Qt writes uses whichever libpng likes.
std::string handWrittenPng(const QImage &grey, bool interlaced)
{
    struct Pass
    {
        int x0, y0, dx, dy;
    };
    // The seven passes of PNG interlacing as start and step in x and y. The progressive image is a
    // single pass that takes every pixel, so one loop serves both.
    const std::vector<Pass> passes = interlaced
        ? std::vector<Pass> {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                             {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
        : std::vector<Pass> {{0, 0, 1, 1}};
    std::string raw;
    int rowNumber = 0;
    for (const Pass &pass : passes) {
        // Starts empty in each pass: a filter looks at the row before in the same pass, and the
        // first row of a pass has zeros above it.
        std::vector<int> above;
        for (int y = pass.y0; y < grey.height(); y += pass.dy) {
            std::vector<int> row;
            for (int x = pass.x0; x < grey.width(); x += pass.dx)
                row.push_back(qGray(grey.pixel(x, y)));
            // A pass without columns has no rows in the data, not even filter bytes.
            if (row.empty())
                break;
            if (above.empty())
                above.assign(row.size(), 0);
            // The count runs on over the passes, so a pass of few rows does not begin with filter
            // 0 again.
            const int filter = rowNumber++ % 5;
            raw += char(filter);
            for (std::size_t i = 0; i < row.size(); ++i) {
                // Left, above and above left. One byte is one pixel at 8-bit grey, so the left
                // neighbour is one step back; outside the image it counts as 0.
                const int a = i > 0 ? row[i - 1] : 0, b = above[i], c = i > 0 ? above[i - 1] : 0;
                const int p = a + b - c;
                // The neighbour nearest to a + b - c, with ties going to a before b before c. The
                // decoder breaks ties in this order too, so another order would decode to other
                // values.
                const int paeth =
                    std::abs(p - a) <= std::abs(p - b) && std::abs(p - a) <= std::abs(p - c) ? a
                    : std::abs(p - b) <= std::abs(p - c)                                     ? b
                                                                                             : c;
                const std::array<int, 5> predictors {0, a, b, (a + b) / 2, paeth};
                // Differences wrap modulo 256: a pixel of 30 predicted as 220 is stored as 66, and
                // 220 + 66 = 286 wraps back to 30.
                raw += char((row[i] - predictors[std::size_t(filter)]) & 0xff);
            }
            // Keeps the pixel values and not the filtered bytes, since the decoder predicts from
            // rows it has already restored.
            above = row;
        }
    }
    std::string packed(compressBound(uLong(raw.size())), '\0');
    // Holds the room on the way into compress and the bytes used on the way out, to which the
    // string is then cut.
    uLongf size = uLongf(packed.size());
    compress(reinterpret_cast<Bytef *>(packed.data()), &size,
             reinterpret_cast<const Bytef *>(raw.data()), uLong(raw.size()));
    packed.resize(size);

    std::string header;
    appendBigEndian(header, quint32(grey.width()));
    appendBigEndian(header, quint32(grey.height()));
    // Bit depth 8, colour type 0 for grey, compression 0 and filter method 0, then the interlace
    // byte. The length is given because the text holds zero bytes.
    header += std::string("\x08\x00\x00\x00", 4) + char(interlaced ? 1 : 0);
    std::string png("\x89PNG\r\n\x1a\n");
    appendChunk(png, "IHDR", header);
    // Two IDAT chunks: the image data may be split anywhere.
    appendChunk(png, "IDAT", packed.substr(0, packed.size() / 3));
    appendChunk(png, "IDAT", packed.substr(packed.size() / 3));
    appendChunk(png, "IEND", {});
    return png;
}

font::ReadResult readSheet(const std::string &png)
{
    return readWhole<font::PictureSheetReader>(png);
}

// The chunk of the type in a PNG: where its length starts, or npos.
std::size_t chunkAt(const std::string &png, const std::string &type)
{
    // Takes the first place where the four letters occur and steps back over the length field in
    // front of them.
    const std::size_t at = png.find(type);
    return at == std::string::npos ? at : at - 4;
}

std::string withChunkBefore(const std::string &png, const std::string &before,
                            const std::string &type, const std::string &data)
{
    // The chunk must be present, as substr throws for npos. With nested calls that name the same
    // chunk, the inner one's addition comes first in the file.
    const std::size_t at = chunkAt(png, before);
    std::string changed = png.substr(0, at);
    appendChunk(changed, type, data);
    return changed + png.substr(at);
}

// The length of the chunk's data, of a chunk of less than 64 KiB.
std::size_t chunkLength(const std::string &png, const std::string &type)
{
    const std::size_t at = chunkAt(png, type);
    // Reads the two low bytes of the four. The casts keep a byte of 0x80 or more from turning
    // negative: 03 00 gives 768, a palette of 256 colours.
    return std::size_t(std::uint8_t(png[at + 2])) << 8 | std::uint8_t(png[at + 3]);
}

std::string withoutChunk(std::string png, const std::string &type)
{
    // The 12 bytes are length, type and check sum, 4 each.
    return png.erase(chunkAt(png, type), 12 + chunkLength(png, type));
}

} // namespace

class TestPictureSheet : public QObject
{
    Q_OBJECT

private slots:
    // What is written is a PNG that Qt decodes to the sheet: 96·N x 80·N,
    // code 32 at the top left, 48 starting the second row, 191 at the
    // bottom right, set dots black and clear ones white, all of each dot's
    // N x N pixels.
    void writtenAsQtReadsIt_data()
    {
        QTest::addColumn<int>("scale");
        QTest::newRow("1") << 1;
        QTest::newRow("3") << 3;
        QTest::newRow("32, the largest") << 32;
    }

    void writtenAsQtReadsIt()
    {
        QFETCH(int, scale);
        const GlyphTable glyphs = randomFont(31);
        const std::string png = font::encodePictureSheet(glyphs, scale);
        const QImage image = QImage::fromData(QByteArray::fromStdString(png), "PNG");
        QCOMPARE(image.size(), QSize(96 * scale, 80 * scale));
        for (int code = font::FirstCode; code <= font::LastCode; ++code) {
            for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel) {
                const QRgb expected =
                    glyphs.GetDot(code, pixel) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                const QPoint dot = dotAt(code, pixel, scale);
                // Opposite corners of the block show that the dot fills its square; at scale 1
                // both are the same pixel.
                for (const QPoint corner : {QPoint(0, 0), QPoint(scale - 1, scale - 1)})
                    QCOMPARE(image.pixel(dot + corner), expected);
            }
        }
        // Ties dotAt to fixed numbers, since the loop above would also pass if writer and helper
        // misplaced the dots in the same way. Code 191 has index 159: column 15, row 9, so its
        // last dot is (90 + 5, 72 + 7).
        QCOMPARE(dotAt(48, 0, 1), QPoint(0, 8));
        QCOMPARE(dotAt(191, 47, 1), QPoint(95, 79));
    }

    // Each scale's sheet reads back as the font, its dots told by their
    // centre pixel whether N is odd or even.
    void roundTrip_data()
    {
        QTest::addColumn<int>("scale");
        for (const int scale : {1, 2, 5, 8, 32})
            QTest::addRow("%d", scale) << scale;
    }

    void roundTrip()
    {
        QFETCH(int, scale);
        // Another font for each scale: the seed is 33 at scale 1 and 64 at scale 32.
        const GlyphTable glyphs = randomFont(32 + unsigned(scale));
        const font::ReadResult read = readSheet(font::encodePictureSheet(glyphs, scale));
        QCOMPARE(read.status, Status::Read);
        QVERIFY(read.glyphs == glyphs);
    }

    // A sheet from an image editor: any colour type and bit depth Qt writes,
    // colours that are not black and white, transparency laid over white,
    // and edges that only the centre pixel ignores.
    void readsWhatImageEditorsWrite_data()
    {
        QTest::addColumn<QImage>("image");
        const GlyphTable glyphs = randomFont(40);
        const QColor black(Qt::black), white(Qt::white);
        QTest::newRow("1 bit") << drawnSheet(glyphs, 1, QImage::Format_Mono, black, white);
        QTest::newRow("8-bit grey")
            << drawnSheet(glyphs, 2, QImage::Format_Grayscale8, black, white);
        QTest::newRow("16-bit grey")
            << drawnSheet(glyphs, 2, QImage::Format_Grayscale16, black, white);
        QTest::newRow("palette") << drawnSheet(glyphs, 3, QImage::Format_Indexed8,
                                               QColor(0, 0, 128), white);
        // Neither colour is a grey: by qGray they come to 60 and 226, clearly dark and clearly
        // light.
        QTest::newRow("RGB, dark and light colours") << drawnSheet(
            glyphs, 3, QImage::Format_RGB32, QColor(120, 20, 60), QColor(250, 240, 130));
        // The clear dots are black with alpha 0. A reader that dropped the alpha would take the
        // whole sheet for ink.
        QTest::newRow("RGBA, clear dots transparent")
            << drawnSheet(glyphs, 2, QImage::Format_ARGB32, black, QColor(0, 0, 0, 0));
        // Over white, black at alpha 204 gives 255 - 204 = 51, which is dark, and at alpha 77
        // gives 178, which is light.
        QTest::newRow("RGBA, black at 80 % and at 30 %") << drawnSheet(
            glyphs, 2, QImage::Format_ARGB32, QColor(0, 0, 0, 204), QColor(0, 0, 0, 77));
        QTest::newRow("16-bit RGBA")
            << drawnSheet(glyphs, 2, QImage::Format_RGBA64, black, QColor(255, 255, 255, 0));
        QTest::newRow("grey 127 is dark, 128 is not") << drawnSheet(
            glyphs, 1, QImage::Format_Grayscale8, QColor(127, 127, 127), QColor(128, 128, 128));
        QTest::newRow("soft edges")
            << drawnSheet(glyphs, 5, QImage::Format_RGB32, black, white,
                          [](QImage &image, QPoint dot, int scale) {
                              // The top row and both side columns are painted, 13 of the 25 pixels
                              // and none darker than 128. A set dot is therefore mostly light, and
                              // a reader that went by the majority of pixels or by a corner would
                              // lose it.
                              for (int i = 0; i < scale; ++i) {
                                  image.setPixelColor(dot + QPoint(i, 0), Qt::gray);
                                  image.setPixelColor(dot + QPoint(0, i), Qt::darkGray);
                                  image.setPixelColor(dot + QPoint(scale - 1, i), Qt::lightGray);
                              }
                          });
        QTest::addRow("a centre pixel of an even scale is below and right of the middle")
            << drawnSheet(glyphs, 4, QImage::Format_Grayscale8, white, white,
                          [&glyphs](QImage &image, QPoint dot, int) {
                              // Undoes dotAt at scale 4, because the touch-up is given only the
                              // position. Dot (28, 72) gives index 1 + 2 * 16 = 33 and pixel 1 + 2
                              // * 6 = 13. Ink and paper are both white, so the single black pixel
                              // at (2, 2) is all that marks a set dot.
                              const int index = dot.x() / 4 / 6 + dot.y() / 4 / 8 * 16;
                              const int pixel = dot.x() / 4 % 6 + dot.y() / 4 % 8 * 6;
                              if (glyphs.GetDot(index + font::FirstCode, pixel))
                                  image.setPixelColor(dot + QPoint(2, 2), Qt::black);
                          });
    }

    void readsWhatImageEditorsWrite()
    {
        QFETCH(QImage, image);
        const font::ReadResult read = readSheet(pngOf(image));
        QCOMPARE(read.status, Status::Read);
        // The image column does not carry the font, so it is made again from the seed used in the
        // data function; the two seeds must stay equal.
        QVERIFY(read.glyphs == randomFont(40));
    }

    // Rows filtered by each of PNG's five filters, and the seven passes of
    // an interlaced image, in pieces of any size.
    void readsEveryFilterAndInterlace_data()
    {
        QTest::addColumn<bool>("interlaced");
        QTest::addColumn<int>("scale");
        QTest::newRow("progressive") << false << 3;
        QTest::newRow("interlaced") << true << 3;
        // At scale 1 each pixel is a dot of its own, so a pixel put in the wrong place by any pass
        // can change the font.
        QTest::newRow("interlaced, scale 1") << true << 1;
    }

    void readsEveryFilterAndInterlace()
    {
        QFETCH(bool, interlaced);
        QFETCH(int, scale);
        const GlyphTable glyphs = randomFont(41);
        const QImage grey = drawnSheet(glyphs, scale, QImage::Format_Grayscale8, QColor(30, 30, 30),
                                       QColor(220, 220, 220));
        const std::string png = handWrittenPng(grey, interlaced);
        // The whole file at once, byte by byte, and in hundreds. Single bytes split the signature,
        // the chunk lengths and the check sums; substr shortens the last piece. Each size gets a
        // new reader.
        for (const std::size_t piece : {png.size(), std::size_t(1), std::size_t(100)}) {
            font::PictureSheetReader reader;
            for (std::size_t at = 0; at < png.size(); at += piece)
                reader.feed(std::string_view(png).substr(at, piece));
            const font::ReadResult read = reader.finish();
            QCOMPARE(read.status, Status::Read);
            QVERIFY(read.glyphs == glyphs);
        }
    }

    // A PNG that is no sheet, or no whole PNG, is refused by what is wrong,
    // never read past its end: a picture that libpng refuses with libpng's
    // reason, the warnings that led to its error first.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("reason"); // what the word holds, or empty for no word
        QTest::addColumn<qlonglong>("width");
        // Width and height are the picture's size for SheetSize and 0 for the other kinds.
        QTest::addColumn<qlonglong>("height");
        const auto bytes = [](const std::string &text) { return QByteArray::fromStdString(text); };
        const auto blank = [](int width, int height) {
            QImage image(width, height, QImage::Format_Grayscale8);
            image.fill(Qt::white);
            return image;
        };
        const std::string sheet = font::encodePictureSheet(randomFont(42), 2);
        const std::size_t data = chunkAt(sheet, "IDAT");
        const auto changed = [&sheet](std::size_t at, char value) {
            std::string copy = sheet;
            copy[at] = value;
            return copy;
        };

        QTest::newRow("a pixel too wide")
            << bytes(pngOf(blank(97, 80))) << Kind::SheetSize << QString() << 97LL << 80LL;
        QTest::newRow("a pixel too high")
            << bytes(pngOf(blank(96, 81))) << Kind::SheetSize << QString() << 96LL << 81LL;
        // Both sides are multiples of a sheet's, but 192 means scale 2 and 80 means scale 1.
        QTest::newRow("twice as wide only")
            << bytes(pngOf(blank(192, 80))) << Kind::SheetSize << QString() << 192LL << 80LL;
        // Scale 32 is the largest, 3072 x 2560. The picture must still be refused for its size,
        // with its width and height reported, and not as damaged.
        QTest::newRow("scale 33, past libpng's limits")
            << bytes(pngOf(blank(96 * 33, 80 * 33))) << Kind::SheetSize << QString() << 3168LL
            << 2640LL;
        QTest::newRow("wider than the largest sheet, as high as the smallest")
            << bytes(pngOf(blank(96 * 40, 80))) << Kind::SheetSize << QString() << 3840LL << 80LL;
        QTest::newRow("the screen's picture")
            << bytes(pngOf(blank(120, 32))) << Kind::SheetSize << QString() << 120LL << 32LL;
        // A complete signature is enough to be taken for a PNG, so this is a truncated picture and
        // not an unrecognised file.
        QTest::newRow("the signature alone")
            << bytes(sheet.substr(0, 8)) << Kind::PictureTruncated << QString() << 0LL << 0LL;
        QTest::newRow("cut in the header")
            << bytes(sheet.substr(0, 20)) << Kind::PictureTruncated << QString() << 0LL << 0LL;
        QTest::newRow("cut in the image data") << bytes(sheet.substr(0, data + 20))
                                               << Kind::PictureTruncated << QString() << 0LL << 0LL;
        // All dots are there by now, yet the file has to be complete to be accepted.
        QTest::newRow("the image whole, no IEND")
            << bytes(sheet.substr(0, chunkAt(sheet, "IEND"))) << Kind::PictureTruncated << QString()
            << 0LL << 0LL;
        // Byte 29 is the first of the header's check sum: 8 bytes of signature, 4 of length, 4 of
        // type and 13 of data come before it.
        QTest::newRow("a wrong header check sum")
            << bytes(changed(29, char(sheet[29] ^ 1))) << Kind::PictureDamaged << "IHDR: CRC error"
            << 0LL << 0LL;
        // The byte before IEND's length field, which is the last byte of the image data's check
        // sum.
        const std::size_t imageSum = chunkAt(sheet, "IEND") - 1;
        QTest::newRow("a wrong image check sum")
            << bytes(changed(imageSum, char(sheet[imageSum] ^ 1))) << Kind::PictureDamaged
            << "IDAT: CRC error" << 0LL << 0LL;
        // Each header with a check sum that fits it: the fields' bytes changed.
        const auto header = [&sheet](std::initializer_list<std::pair<int, char>> changes) {
            // The 13 header bytes start at 16, and the next chunk at 33. Within them, 0 to 3 are
            // the width, 4 to 7 the height, 8 the bit depth, 9 the colour type, 11 the filter
            // method and 12 the interlace method.
            std::string fields = sheet.substr(16, 13);
            for (const auto &[at, value] : changes)
                fields[std::size_t(at)] = value;
            std::string png = sheet.substr(0, 8);
            appendChunk(png, "IHDR", fields);
            return QByteArray::fromStdString(png + sheet.substr(33));
        };
        QTest::newRow("a bit depth of 3")
            << header({{8, 3}}) << Kind::PictureDamaged << "bit depth" << 0LL << 0LL;
        QTest::newRow("16-bit palette")
            << header({{8, 16}, {9, 3}}) << Kind::PictureDamaged << "bit depth" << 0LL << 0LL;
        QTest::newRow("colour type 5")
            << header({{8, 8}, {9, 5}}) << Kind::PictureDamaged << "color type" << 0LL << 0LL;
        QTest::newRow("interlace method 2")
            << header({{12, 2}}) << Kind::PictureDamaged << "interlace" << 0LL << 0LL;
        QTest::newRow("a filter method of 1")
            << header({{11, 1}}) << Kind::PictureDamaged << "filter" << 0LL << 0LL;
        // The sheet is 192 pixels wide, 00 00 00 c0, so clearing the last byte is enough to make
        // the width 0.
        QTest::newRow("a width of 0")
            << header({{3, 0}}) << Kind::PictureDamaged << "width" << 0LL << 0LL;
        QTest::newRow("a height past 2^31")
            << header({{4, char(0x80)}}) << Kind::PictureDamaged << "out of range" << 0LL << 0LL;
        QTest::newRow("an image chunk length past 2^31")
            << bytes(changed(data, char(0x80))) << Kind::PictureDamaged << "out of range" << 0LL
            << 0LL;
        QTest::newRow("the end before the image data")
            << bytes(sheet.substr(0, data) + sheet.substr(chunkAt(sheet, "IEND")))
            << Kind::PictureDamaged << "IEND" << 0LL << 0LL;
        // The capital first letter marks a chunk as critical, one that a decoder may not pass over
        // when it does not know it.
        QTest::newRow("an unknown critical chunk")
            << bytes(withChunkBefore(sheet, "IDAT", "ABCD", "x")) << Kind::PictureDamaged << "ABCD"
            << 0LL << 0LL;
        // 96 x 80 is a proper sheet at scale 1, so the size is no reason to refuse it and the
        // missing palette is.
        QImage red(96, 80, QImage::Format_RGB32);
        red.fill(Qt::red);
        QTest::newRow("a palette image without a palette")
            << bytes(withoutChunk(pngOf(red.convertToFormat(QImage::Format_Indexed8)), "PLTE"))
            << Kind::PictureDamaged << "PLTE" << 0LL << 0LL;
        // libpng holds no chunk of more than the 16 MiB it may take.
        QTest::newRow("a text chunk of 16 MiB")
            << bytes(withChunkBefore(sheet, "IDAT", "tEXt",
                                     "Comment" + std::string(1, '\0') +
                                         std::string(16 * 1024 * 1024, 'x')))
            << Kind::PictureDamaged << "memory" << 0LL << 0LL;
    }

    void refused()
    {
        QFETCH(QByteArray, file);
        QFETCH(Kind, kind);
        QFETCH(QString, reason);
        const font::ReadResult read = readSheet(file.toStdString());
        QCOMPARE(read.status, Status::Refused);
        QCOMPARE(read.problem.kind, kind);
        const QString word = QString::fromStdString(read.problem.word);
        if (reason.isEmpty())
            QCOMPARE(word, QString());
        else
            QVERIFY2(word.contains(reason, Qt::CaseInsensitive), qPrintable(word));
        // QTEST compares with the column of that name in the current row; a wrong size is reported
        // as value for the width and limit for the height.
        QTEST(read.problem.value, "width");
        QTEST(read.problem.limit, "height");
        QVERIFY(read.glyphs == GlyphTable());
    }

    // Chunks an editor adds that a decoder may pass over (text, gamma, its
    // own), before and between the image data, read without a word.
    void passesOverAncillaryChunks()
    {
        const GlyphTable glyphs = randomFont(43);
        // Both added chunks have types that begin with a small letter, which marks them as
        // ancillary. The explicit 13 keeps the zero byte between keyword and text.
        const std::string sheet = font::encodePictureSheet(glyphs, 2);
        const std::string png = withChunkBefore(
            withChunkBefore(sheet, "IDAT", "tEXt", std::string("Software\0GIMP", 13)), "IDAT",
            "prVt", "x");
        const font::ReadResult read = readSheet(png);
        QCOMPARE(read.status, Status::Read);
        QVERIFY(read.glyphs == glyphs);
        QCOMPARE(read.pngWarnings, std::vector<std::string>());
    }

    // Damage in an ancillary chunk is libpng's to pass over: the sheet reads
    // as libpng reads it, without the chunk, and its warning comes with the
    // font. A palette's tRNS longer than the palette, taken, would make
    // every dot transparent and the font blank.
    void passesOverDamagedAncillaryChunks_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("warnings");
        const GlyphTable glyphs = randomFont(44);
        const std::string sheet = font::encodePictureSheet(glyphs, 2);
        const std::string palette = pngOf(
            drawnSheet(glyphs, 2, QImage::Format_RGB32, Qt::black, Qt::white)
                .convertToFormat(QImage::Format_Indexed8, {qRgb(0, 0, 0), qRgb(255, 255, 255)}));
        // The palette image must have no tRNS of its own, or the one added below would be a
        // second.
        QVERIFY(chunkAt(palette, "tRNS") == std::string::npos);
        // Three bytes a colour. The count is taken from the file and not assumed to be 2, so that
        // one entry more is sure to be too many.
        const std::size_t entries = chunkLength(palette, "PLTE") / 3;
        QVERIFY(entries >= 2 && entries < 256);
        QTest::newRow("tRNS longer than the palette")
            << QByteArray::fromStdString(
                   withChunkBefore(palette, "IDAT", "tRNS", std::string(entries + 1, '\0')))
            << QStringList {"tRNS: invalid"};
        std::string text = withChunkBefore(sheet, "IDAT", "tEXt", std::string("Title\0x", 7));
        // Changes the last byte of the text chunk's check sum, which lies directly before the
        // length of the image data.
        text[chunkAt(text, "IDAT") - 1] ^= 1;
        QTest::newRow("a text chunk's check sum wrong")
            << QByteArray::fromStdString(text) << QStringList {"tEXt: CRC error"};
        // gAMA holds 4 bytes and tIME 7, so both lengths are wrong. The time stamp stands after
        // the image data, so warnings must be gathered up to the end of the file, and in file
        // order.
        QTest::newRow("a gamma chunk of 3 bytes, and a time stamp of 2")
            << QByteArray::fromStdString(withChunkBefore(
                   withChunkBefore(sheet, "IDAT", "gAMA", "abc"), "IEND", "tIME", "ab"))
            << QStringList {"gAMA: invalid", "tIME: invalid"};
    }

    void passesOverDamagedAncillaryChunks()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, warnings);
        const font::ReadResult read = readSheet(file.toStdString());
        QCOMPARE(read.status, Status::Read);
        QVERIFY(read.glyphs == randomFont(44));
        QStringList given;
        for (const std::string &warning : read.pngWarnings)
            given << QString::fromStdString(warning);
        // The whole list is compared, so a further warning fails as a missing one does.
        QCOMPARE(given, warnings);
    }

    // Data that does not begin as a PNG, an empty file included, is not recognised instead of
    // refused.
    void notAPng()
    {
        QCOMPARE(readSheet("GIF89a").status, Status::NotRecognised);
        QCOMPARE(readSheet({}).status, Status::NotRecognised);
    }
};

QTEST_GUILESS_MAIN(TestPictureSheet)
#include "tst_picturesheet.moc"
