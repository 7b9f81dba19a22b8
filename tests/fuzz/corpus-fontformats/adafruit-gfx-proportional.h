// A proportional font of two glyphs, 7 rows apart
#include <Adafruit_GFX.h>
const uint8_t tBitmaps[] PROGMEM = {0x57, 0xDA, 0x80, /* B */ 0xF8};
const GFXglyph tGlyphs[] PROGMEM = {{0, 3, 5, 4, 0, -4}, {3, 1, 5, 2, 1, -4}};
const GFXfont t PROGMEM = {(uint8_t *)tBitmaps, (GFXglyph *)tGlyphs, 0x41, 0x42, 7};
