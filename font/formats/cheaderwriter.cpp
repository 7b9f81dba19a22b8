#include "font/formats/cheaderwriter.h"

#include "identifiers/identifier.h"

namespace font {

namespace {

using identifiers::IdentifierRules;
using identifiers::Language;

// A header is read by C and C++ compilers, and its array sits beside a
// program's own function and the C++ library's namespace, and in an Arduino
// sketch beside the core's macros and functions (HIGH, B101, delay).
constexpr Language headerLanguages[] = {Language::C, Language::Cpp};
constexpr std::string_view headerNames[] = {"main", "std"};
constexpr IdentifierRules headerRules {
    .others = IdentifierRules::Others::JoinWords,
    .emptyName = "font",
    .digitPrefix = "font_",
    .reservedSuffix = "_font",
    .languages = headerLanguages,
    .stdintNames = true,
    .arduinoNames = true,
    .alsoReserved = headerNames,
};

std::string upperCase(std::string text)
{
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The character of a code as a C character literal, which never ends in a
// backslash and never holds "*/".
std::string characterOf(int code)
{
    if (code < 32 || code > 126)
        return {};
    if (code == '\'')
        return "'\\''";
    if (code == '\\')
        return "'\\\\'";
    return {'\'', static_cast<char>(code), '\''};
}

} // namespace

std::string cIdentifier(std::string_view name)
{
    return identifiers::identifierOf(name, headerRules);
}

std::string cIncludeGuard(std::string_view identifier)
{
    return "PIXELKILN_" + upperCase(std::string(identifier)) + "_H";
}

std::string cFlashIncludes()
{
    // Adafruit GFX's glcdfont.c does the same; PROGMEM may come from a
    // platform's own pgmspace.h, which is left alone.
    return "#include <stdint.h>\n\n#ifdef __AVR__\n#include <avr/pgmspace.h>\n#else\n"
           "#ifndef PROGMEM\n#define PROGMEM\n#endif\n#endif\n\n";
}

std::string cHexByte(unsigned value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return {'0', 'x', digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

std::string cGlyphPicture(const GlyphTable &glyphs, int code, std::string_view indent)
{
    std::string picture(indent);
    picture += "/* code " + std::to_string(code);
    if (const std::string character = characterOf(code); !character.empty())
        picture += " " + character;
    picture += "\n";
    for (int row = 0; row < GlyphRows; ++row) {
        picture += indent;
        picture += " * ";
        for (int column = 0; column < GlyphColumns; ++column)
            picture += glyphs.GetDot(code, row * GlyphColumns + column) != 0 ? '#' : '.';
        picture += "\n";
    }
    picture += indent;
    picture += " */\n";
    return picture;
}

std::string cColumnBytes(const GlyphTable &glyphs, int code)
{
    std::string bytes;
    for (int column = 0; column < GlyphColumns; ++column) {
        unsigned byte = 0;
        for (int row = 0; row < GlyphRows; ++row)
            if (glyphs.GetDot(code, row * GlyphColumns + column) != 0)
                byte |= 1u << row;
        if (column > 0)
            bytes += ", ";
        bytes += cHexByte(byte);
    }
    return bytes;
}

std::string encodeCHeader(const GlyphTable &glyphs, std::string_view name, CSource source)
{
    const std::string identifier = cIdentifier(name);
    const std::string guard = cIncludeGuard(identifier);
    const int byteCount = GlyphCount * GlyphColumns;

    std::string header;
    header += "/* " + identifier + ": a font of the 120 x 32 serial graphic LCD, from pixelkiln.\n";
    header += " *\n";
    header += " * 160 glyphs, codes 32 to 191, six column bytes a glyph, as the display\n";
    header += " * receives them: column 0 first, bit 0 the top row, bit 7 the bottom one.\n";
    header += " * Code c, column x is " + identifier + "[(c - 32) * 6 + x].\n";
    header += " *\n";
    header += " * On AVR the array stays in flash (PROGMEM), out of the little RAM, and\n";
    header += " * is read with pgm_read_byte(&" + identifier + "[(c - 32) * 6 + x]).\n";
    header += " */\n";
    header += "#ifndef " + guard + "\n#define " + guard + "\n\n" + cFlashIncludes();
    // static: in C a const array at file scope is an external definition, and
    // two files of one program that include the header would clash; static
    // gives it internal linkage in C as in C++, and neither GCC nor Clang
    // warns of a static const that comes from a header and goes unused.
    const std::string array = identifier + "[" + std::to_string(byteCount) + "]";
    if (source == CSource::Yes) // extern: in C++ a const array is otherwise file-local
        header += "extern const uint8_t " + array + " PROGMEM;\n\nconst uint8_t " + array +
            " PROGMEM = {\n";
    else
        header += "static const uint8_t " + array + " PROGMEM = {\n";
    for (int code = FirstCode; code <= LastCode; ++code)
        header += cGlyphPicture(glyphs, code, "    ") + "    " + cColumnBytes(glyphs, code) + ",\n";
    header += "};\n\n#endif\n";
    return header;
}

} // namespace font
