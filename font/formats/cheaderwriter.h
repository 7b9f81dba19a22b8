#pragma once

#include "font/glyphtable.h"

#include <string>
#include <string_view>

namespace font {

// The array's name made from a file's base name ("lcd_font" for "lcd-font"):
// letters and digits are kept, every run of other characters becomes one
// underscore and underscores at either end are dropped, so the name is never
// reserved (no leading underscore, no double one). An empty result becomes
// "font", one that starts with a digit gets "font_" before it, and one that is
// a C or C++ keyword, "main", "std", a name <stdint.h> may declare (as
// identifiers::isStdintName tells) or one a sketch has from the Arduino core
// (identifiers::isArduinoName: "HIGH", "B101", "delay") gets "_font" after.
std::string cIdentifier(std::string_view name);

// A C header (C99 and C++) holding one array of the 960 column bytes of codes
// 32 to 191, as the display receives them, each glyph under a comment with
// its code, its character and a picture of its dots. name is the file's base
// name; the array is named by cIdentifier(name). On AVR the array is put in
// flash with PROGMEM from <avr/pgmspace.h> and read with pgm_read_byte, as
// Adafruit GFX's glcdfont.c does; elsewhere PROGMEM is defined empty unless
// the platform defines it.
//
// A header (CSource::No) defines the array static, for each file that
// includes it. A source file (CSource::Yes, for a .c or .cpp) defines it
// once for the program, with external linkage, after a declaration that
// other files may copy: compiled on its own, a static array that nothing in
// the file reads would draw a warning.
enum class CSource { No, Yes };
std::string encodeCHeader(const GlyphTable &glyphs, std::string_view name,
                          CSource source = CSource::No);

// The pieces the C headers of pixelkiln's formats share.
//
// The include guard of a header whose array is identifier: prefixed, so that
// a font named "font" does not take a guard as common as FONT_H.
std::string cIncludeGuard(std::string_view identifier);
// <stdint.h>, then PROGMEM: from <avr/pgmspace.h> on AVR, elsewhere defined
// empty unless the platform defines it.
std::string cFlashIncludes();
// "0x7E"
std::string cHexByte(unsigned value);
// A glyph's comment, indented: its code, its character and a picture of its
// dots, a row a line, "#" for a set dot.
std::string cGlyphPicture(const GlyphTable &glyphs, int code, std::string_view indent);
// The glyph's six column bytes as the display receives them, column 0 first,
// bit 0 the top row: "0x00, 0x7E, 0x11, 0x11, 0x7E, 0x00".
std::string cColumnBytes(const GlyphTable &glyphs, int code);

} // namespace font
