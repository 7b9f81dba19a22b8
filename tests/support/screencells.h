#pragma once

#include "font/glyphtable.h"
#include "lcdlink/bytes/lcdbytes.h"

#include <QByteArray>
#include <QColor>
#include <QImage>

// Whether a pixel of a picture of the screen shows a set dot: set dots are
// far darker than clear ones, lit or not.
inline bool isSetDotColour(QRgb pixel)
{
    return qGray(pixel) < 0x60;
}

// The six column bytes that a picture of the display's screen shows in a
// cell (0 to 79, 20 a line), scale pixels a dot: set dots are the dark ones.
inline QByteArray cellColumns(const QImage &image, int cell, int scale = 1)
{
    QByteArray columns;
    for (int x = 0; x < 6; ++x) {
        int column = 0;
        for (int y = 0; y < 8; ++y)
            column |= int(isSetDotColour(
                          image.pixel((cell % 20 * 6 + x) * scale, (cell / 20 * 8 + y) * scale)))
                << y;
        columns.append(static_cast<char>(column));
    }
    return columns;
}

// The column bytes of a glyph, as the display draws it.
inline QByteArray glyphColumns(const font::GlyphTable &glyphs, int code)
{
    QByteArray columns;
    for (int column = 0; column < 6; ++column)
        columns.append(static_cast<char>(lcdlink::columnByte(glyphs, code, column)));
    return columns;
}
