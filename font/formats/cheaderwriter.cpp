#include "font/formats/cheaderwriter.h"

#include <algorithm>

namespace font {

namespace {

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}
bool isLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr std::string_view avoidedNames[] = {
    // C to C23; the keywords with a leading underscore cannot come out of
    // cIdentifier.
    "auto", "break", "case", "char", "const", "continue", "default", "do", "double", "else", "enum",
    "extern", "float", "for", "goto", "if", "inline", "int", "long", "register", "restrict",
    "return", "short", "signed", "sizeof", "static", "struct", "switch", "typedef", "union",
    "unsigned", "void", "volatile", "while", "alignas", "alignof", "bool", "constexpr", "false",
    "nullptr", "static_assert", "thread_local", "true", "typeof", "typeof_unqual",
    // C++20, with the alternative tokens
    "and", "and_eq", "asm", "bitand", "bitor", "catch", "char8_t", "char16_t", "char32_t", "class",
    "compl", "concept", "consteval", "constinit", "const_cast", "co_await", "co_return", "co_yield",
    "decltype", "delete", "dynamic_cast", "explicit", "export", "friend", "mutable", "namespace",
    "new", "noexcept", "not", "not_eq", "operator", "or", "or_eq", "private", "protected", "public",
    "reinterpret_cast", "requires", "static_cast", "template", "this", "throw", "try", "typeid",
    "typename", "using", "virtual", "wchar_t", "xor", "xor_eq",
    // A program's own function, the C++ library's namespace, and the limits
    // <stdint.h> defines besides those of its own types.
    "main", "std", "SIZE_MAX", "SIZE_WIDTH", "PTRDIFF_MIN", "PTRDIFF_MAX", "PTRDIFF_WIDTH",
    "SIG_ATOMIC_MIN", "SIG_ATOMIC_MAX", "SIG_ATOMIC_WIDTH", "WCHAR_MIN", "WCHAR_MAX", "WCHAR_WIDTH",
    "WINT_MIN", "WINT_MAX", "WINT_WIDTH"};

bool isAvoided(std::string_view name)
{
    if (std::find(std::begin(avoidedNames), std::end(avoidedNames), name) != std::end(avoidedNames))
        return true;
    if (name.ends_with("_t"))
        return true;
    if (!name.starts_with("INT") && !name.starts_with("UINT"))
        return false;
    return name.ends_with("_MAX") || name.ends_with("_MIN") || name.ends_with("_WIDTH") ||
        name.ends_with("_C");
}

std::string upperCase(std::string text)
{
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string hexByte(unsigned value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return {'0', 'x', digits[(value >> 4) & 0xF], digits[value & 0xF]};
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
    std::string identifier;
    bool gap = false;
    for (const char c : name) {
        if (isLetter(static_cast<unsigned char>(c)) || isDigit(static_cast<unsigned char>(c))) {
            if (gap && !identifier.empty())
                identifier += '_';
            identifier += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    if (identifier.empty())
        return "font";
    if (isDigit(static_cast<unsigned char>(identifier.front())))
        identifier.insert(0, "font_");
    if (isAvoided(identifier))
        identifier += "_font";
    return identifier;
}

std::string encodeCHeader(const GlyphTable &glyphs, std::string_view name, CSource source)
{
    const std::string identifier = cIdentifier(name);
    // Prefixed, so that a font named "font" does not take a guard as common
    // as FONT_H.
    const std::string guard = "PIXELKILN_" + upperCase(identifier) + "_H";
    const int byteCount = GlyphCount * GlyphColumns;

    std::string header;
    header += "/* " + identifier + ": a font of the 120 x 32 serial graphic LCD, from pixelkiln.\n";
    header += " *\n";
    header += " * 160 glyphs, codes 32 to 191, six column bytes a glyph, as the display\n";
    header += " * receives them: column 0 first, bit 0 the top row, bit 7 the bottom one.\n";
    header += " * Code c, column x is " + identifier + "[(c - 32) * 6 + x].\n";
    header += " */\n";
    header += "#ifndef " + guard + "\n#define " + guard + "\n\n#include <stdint.h>\n\n";
    // static: in C a const array at file scope is an external definition, and
    // two files of one program that include the header would clash; static
    // gives it internal linkage in C as in C++, and neither GCC nor Clang
    // warns of a static const that comes from a header and goes unused.
    const std::string array = identifier + "[" + std::to_string(byteCount) + "]";
    if (source == CSource::Yes) // extern: in C++ a const array is otherwise file-local
        header += "extern const uint8_t " + array + ";\n\nconst uint8_t " + array + " = {\n";
    else
        header += "static const uint8_t " + array + " = {\n";
    for (int code = FirstCode; code <= LastCode; ++code) {
        header += "    /* code " + std::to_string(code);
        if (const std::string character = characterOf(code); !character.empty())
            header += " " + character;
        header += "\n";
        for (int row = 0; row < GlyphRows; ++row) {
            header += "     * ";
            for (int column = 0; column < GlyphColumns; ++column)
                header += glyphs.GetDot(code, row * GlyphColumns + column) != 0 ? '#' : '.';
            header += "\n";
        }
        header += "     */\n    ";
        for (int column = 0; column < GlyphColumns; ++column) {
            unsigned byte = 0;
            for (int row = 0; row < GlyphRows; ++row)
                if (glyphs.GetDot(code, row * GlyphColumns + column) != 0)
                    byte |= 1u << row;
            header += hexByte(byte);
            header += column + 1 < GlyphColumns ? ", " : ",\n";
        }
    }
    header += "};\n\n#endif\n";
    return header;
}

} // namespace font
