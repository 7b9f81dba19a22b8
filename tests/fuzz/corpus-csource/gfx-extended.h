#pragma once
#include <Adafruit_GFX.h>
#define SMALL_USE_EXTENDED 0
const uint8_t smallBitmaps[] PROGMEM = {
    0xE0, /* 0x21 exclam */
#if (SMALL_USE_EXTENDED)
    0xFF, 0x80, /* 0xA1 exclamdown */
#endif /* (SMALL_USE_EXTENDED) */
};
const GFXglyph smallGlyphs[] PROGMEM = {
    {0, 1, 3, 2, 0, -3}, /* 0x21 exclam */
#if (SMALL_USE_EXTENDED)
    {1, 1, 9, 2, 0, -8}, /* 0xA1 exclamdown */
#endif
};
const GFXfont small PROGMEM = {(uint8_t *)smallBitmaps, (GFXglyph *)smallGlyphs, 0x21, 0x21, 6};
