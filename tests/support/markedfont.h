#pragma once

#include "font/glyphtable.h"

#include <QByteArray>

// A font whose glyph pages carry a few bytes that show their order: the top
// left dot of code 32, the bottom right dot of code 112, which both pages
// send, and all of column 0 of code 191.
inline font::GlyphTable markedFont()
{
    font::GlyphTable glyphs;
    glyphs.SetDot(32, 0, 1);
    glyphs.SetDot(112, 47, 1);
    for (int row = 0; row < 8; ++row)
        glyphs.SetDot(191, row * 6, 1);
    return glyphs;
}

// The 486 column bytes of glyph page 1 or 2 of the marked font, as the
// display receives them.
inline QByteArray markedPage(int page)
{
    QByteArray bytes(486, '\0');
    if (page == 1) {
        bytes[0] = 1; // code 32, column 0, row 0
        bytes[485] = char(128); // code 112, column 5, row 7
    } else {
        bytes[5] = char(128); // code 112 again
        bytes[474] = char(255); // code 191, column 0
    }
    return bytes;
}
