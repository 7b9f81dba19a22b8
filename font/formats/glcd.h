#pragma once

#include "font/glyphtable.h"

#include <string>
#include <string_view>

namespace font {

// A C header of the font as SSD1306Ascii's and openGLCD's fonts are, in the
// FontCreator layout, so that oled.setFont(name) shows it: the array named by
// cIdentifier(name), in flash on AVR as the C header's is, starting with the
// header 0x00, 0x00 (the size bytes of a font of fixed width), the width 6,
// the height 8, the first code 0x20 and the count 160, then the six column
// bytes of each glyph, bit 0 the top row, each under a picture of its dots.
// It is read back as C source.
std::string encodeGlcd(const GlyphTable &glyphs, std::string_view name);

} // namespace font
