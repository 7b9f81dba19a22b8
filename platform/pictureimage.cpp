/*
 * Converts between Picture and QImage by copying 32-bit pixels row by row, carrying over whether
 * the picture is opaque.
 */
#include "platform/pictureimage.h"

#include <algorithm>

namespace platform {

QImage imageOf(const picture::Picture &picture)
{
    QImage image(picture.width(), picture.height(),
                 picture.opaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        const picture::Colour *row = picture.row(y);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // An opaque picture's top byte is forced to ff, whatever it held: 0x00123456 becomes
        // 0xff123456.
        if (picture.opaque())
            std::transform(row, row + picture.width(), line,
                           [](picture::Colour colour) { return colour | 0xff000000u; });
        else
            std::copy_n(row, picture.width(), line);
    }
    return image;
}

picture::Picture pictureOf(const QImage &image)
{
    // Asked of the image as given, since the ARGB32 copy below always has an alpha channel.
    const bool opaque = !image.hasAlphaChannel();
    // Whatever the source format, each pixel is now one QRgb, which the row copy relies on.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    picture::Picture picture(pixels.width(), pixels.height(), 0, opaque);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        std::copy_n(line, pixels.width(), picture.row(y));
    }
    return picture;
}

} // namespace platform
