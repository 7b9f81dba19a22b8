/*
 * Offers a glyph in two forms at once, a text line and a drawn picture, and reads one back from
 * the text alone, so a clipboard that holds just an image yields no glyph.
 */
#include "editor/glyphclipboard.h"

#include "font/formats/fontfile.h"

#include <QMimeData>

namespace editor {

QMimeData *glyphMimeData(const font::Glyph &glyph)
{
    auto *data = new QMimeData;
    data->setText(QString::fromStdString(font::glyphLine(glyph)));
    data->setImageData(glyphImage(glyph));
    return data;
}

std::optional<font::Glyph> glyphFromMimeData(const QMimeData *data)
{
    if (!data || !data->hasText())
        return std::nullopt;
    return font::parseGlyphLine(data->text().toStdString());
}

QImage glyphImage(const font::Glyph &glyph)
{
    QImage image(font::GlyphColumns * dotPixels, font::GlyphRows * dotPixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel) {
        if (!glyph[static_cast<std::size_t>(pixel)])
            continue;
        // Pixels run row by row: of six columns, pixel 8 is column 2 of row 1, so its square
        // starts at (16, 8).
        const int left = pixel % font::GlyphColumns * dotPixels;
        const int top = pixel / font::GlyphColumns * dotPixels;
        for (int y = top; y < top + dotPixels; ++y)
            for (int x = left; x < left + dotPixels; ++x)
                image.setPixelColor(x, y, Qt::black);
    }
    return image;
}

} // namespace editor
