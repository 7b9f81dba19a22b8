/*
 * Converts between UTF-8 bytes and code points. decodeUtf8 takes a whole text or nothing, while
 * encodeUtf8 writes one code point and checks nothing, so its caller must pass one that decodeUtf8
 * would accept.
 */
#include "charset/set/utf8.h"

namespace charset {

std::optional<std::u32string> decodeUtf8(std::string_view text)
{
    std::u32string characters;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int following = 0;
        char32_t character = 0;
        char32_t least = 0;
        // The high bits of the first byte tell how many bytes follow, and least is the smallest
        // number that needs that length. For C3 A4, 0x03 is kept, then 0x03 << 6 | 0x24 gives
        // U+00E4.
        if (lead < 0x80) {
            character = lead;
        } else if ((lead & 0xe0) == 0xc0) {
            following = 1;
            character = lead & 0x1f;
            least = 0x80;
        } else if ((lead & 0xf0) == 0xe0) {
            following = 2;
            character = lead & 0x0f;
            least = 0x800;
        } else if ((lead & 0xf8) == 0xf0) {
            following = 3;
            character = lead & 0x07;
            least = 0x10000;
        } else {
            return std::nullopt;
        }
        // i is below the size here, so the subtraction cannot wrap; without this check the loop
        // would read past the end.
        if (text.size() - i <= static_cast<std::size_t>(following) && following > 0)
            return std::nullopt;
        for (int k = 1; k <= following; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xc0) != 0x80)
                return std::nullopt;
            character = (character << 6) | (next & 0x3f);
        }
        // C0 80 decodes to 0, below its least of 0x80, and is refused.
        if (character < least || character > 0x10ffff ||
            (character >= 0xd800 && character <= 0xdfff))
            return std::nullopt;
        characters.push_back(character);
        i += static_cast<std::size_t>(following) + 1;
    }
    return characters;
}

std::string encodeUtf8(char32_t character)
{
    std::string bytes;
    const auto put = [&bytes](char32_t value) { bytes.push_back(static_cast<char>(value)); };
    // U+20AC takes the three-byte branch and becomes E2 82 AC.
    if (character < 0x80) {
        put(character);
    } else if (character < 0x800) {
        put(0xc0 | (character >> 6));
        put(0x80 | (character & 0x3f));
    } else if (character < 0x10000) {
        put(0xe0 | (character >> 12));
        put(0x80 | ((character >> 6) & 0x3f));
        put(0x80 | (character & 0x3f));
    } else {
        put(0xf0 | (character >> 18));
        put(0x80 | ((character >> 12) & 0x3f));
        put(0x80 | ((character >> 6) & 0x3f));
        put(0x80 | (character & 0x3f));
    }
    return bytes;
}

} // namespace charset
