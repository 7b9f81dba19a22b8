#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace charset {

// The characters of UTF-8 text; none where it is not UTF-8: a byte that
// begins no character, a sequence cut short or longer than it need be, a
// surrogate or a number past U+10FFFF.
std::optional<std::u32string> decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t character);

} // namespace charset
