/*
 * Builds the text of a C header that holds the font as one flat byte array: six header bytes, then
 * six column bytes for each code from 32 to 191. The name is first made a C identifier, and the
 * include guard, the array and the usage note all take that result, so they agree.
 */
#include "font/formats/glcd.h"

#include "font/formats/cheaderwriter.h"

namespace font {

std::string encodeGlcd(const GlyphTable &glyphs, std::string_view name)
{
    const std::string identifier = cIdentifier(name);
    const std::string guard = cIncludeGuard(identifier + "_GLCD");
    const std::string count = std::to_string(GlyphCount);

    std::string header;
    header += "/* " + identifier + ": a font of the 120 x 32 serial graphic LCD, from pixelkiln,\n";
    header += " * in the FontCreator layout of SSD1306Ascii's and openGLCD's fonts:\n";
    header += " * oled.setFont(" + identifier + ") in SSD1306Ascii.\n";
    header += " *\n";
    header += " * Six header bytes: the size 0x00 0x00 of a font of fixed width, the\n";
    header += " * width 6, the height 8, the first code 0x20 and the count " + count + ";\n";
    header += " * then six column bytes a glyph, codes 32 to 191, column 0 first, bit 0\n";
    // For code 65, column 0, this gives index 6 + 33 * 6 = 204.
    header += " * the top row. Code c, column x is " + identifier + "[6 + (c - 32) * 6 + x].\n";
    header += " */\n";
    header += "#ifndef " + guard + "\n#define " + guard + "\n\n" + cFlashIncludes();
    // static, as the C header's array is: one for each file that includes it.
    header += "static const uint8_t " + identifier + "[] PROGMEM = {\n";
    header += "    0x00, 0x00, /* size: 0, the width is fixed */\n";
    header += "    " + std::to_string(GlyphColumns) + ", /* width */\n";
    header += "    " + std::to_string(GlyphRows) + ", /* height */\n";
    header += "    " + cHexByte(FirstCode) + ", /* first code */\n";
    header += "    " + count + ", /* count */\n";
    // Each glyph's picture stands above its bytes. The last glyph gets a bare newline, so no comma
    // is left before the closing brace.
    for (int code = FirstCode; code <= LastCode; ++code)
        header += cGlyphPicture(glyphs, code, "    ") + "    " + cColumnBytes(glyphs, code) +
            (code < LastCode ? ",\n" : "\n");
    header += "};\n\n#endif\n";
    return header;
}

} // namespace font
