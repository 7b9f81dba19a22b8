#include<Adafruit_GFX.h>

    const uint8_t brokenBitmaps[] PROGMEM = {0x80};

const GFXglyph brokenGlyphs[] PROGMEM = {{0, 1, 1, 6, 0, -6}}; // 0x41 'A'

const GFXfont broken PROGMEM = {(uint8_t *)brokenBitmaps, (GFXglyph *)brokenGlyphs, 0x41, 0x42, 8};

const uint8_t FreeSans9pt7bBitmaps[] PROGMEM = {0x80};

const GFXglyph FreeSans9pt7bGlyphs[] PROGMEM = {{0, 1, 1, 6, 0, -6}}; // 0x41 'A'

const GFXfont FreeSans9pt7b PROGMEM = {(uint8_t *)FreeSans9pt7bBitmaps,
                                       (GFXglyph *)FreeSans9pt7bGlyphs, 0x41, 0x41, 8};

const uint8_t SmallBitmaps[] PROGMEM = {0x80};

const GFXglyph SmallGlyphs[] PROGMEM = {{0, 1, 1, 6, 1, -6}}; // 0x41 'A'

const GFXfont Small PROGMEM = {(uint8_t *)SmallBitmaps, (GFXglyph *)SmallGlyphs, 0x41, 0x41, 8};

const uint8_t TinyBitmaps[] PROGMEM = {0x80};

const GFXglyph TinyGlyphs[] PROGMEM = {{0, 1, 1, 6, 2, -6}}; // 0x41 'A'

const GFXfont Tiny PROGMEM = {(uint8_t *)TinyBitmaps, (GFXglyph *)TinyGlyphs, 0x41, 0x41, 8};
