#pragma once

#include "font/glyphtable.h"

#include <random>

// A font with every dot of every glyph set or clear at random, the same for
// the same seed.
inline font::GlyphTable randomFont(unsigned seed)
{
    font::GlyphTable glyphs;
    std::mt19937 random(seed);
    for (int code = font::FirstCode; code <= font::LastCode; ++code)
        for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel)
            glyphs.SetDot(code, pixel, static_cast<int>(random() % 2));
    return glyphs;
}
