const uint8_t tallBitmaps[] PROGMEM = {
  0xFF, 0xC0, 0x80 };
const GFXglyph tallGlyphs[] PROGMEM = {
  {     0,   1,  10,   6,    0,   -9 },   // 0x20 ' '
  {     2,   1,   1,   6,    0,    1 } }; // 0x21 '!'
const GFXfont tall PROGMEM = {
  (uint8_t  *)tallBitmaps,
  (GFXglyph *)tallGlyphs,
  32, 33, 12 };
