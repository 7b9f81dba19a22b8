#include <Adafruit_GFX.h>
const uint8_t bBitmaps[] PROGMEM = {0xFF};
const GFXglyph bGlyphs[] PROGMEM = {{9, 1, 1, 6, 0, -6}, {0, -1, 1, 6, 0, 300}};
const GFXfont b PROGMEM = {(uint8_t *)bBitmaps, (GFXglyph *)bGlyphs, 0x20, 0x22, 8};
