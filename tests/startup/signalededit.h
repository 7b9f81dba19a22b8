#pragma once

#include "font/glyphtable.h"

#include <array>

// The change that signalededitor makes to its blank font: a slanted stroke
// in K, one dot at a time.
constexpr int SignaledCode = 'K';
constexpr std::array<int, 6> SignaledPixels {5, 10, 15, 20, 25, 30};

inline font::GlyphTable signaledFont()
{
    font::GlyphTable glyphs;
    for (const int pixel : SignaledPixels)
        glyphs.SetDot(SignaledCode, pixel, 1);
    return glyphs;
}
