#include "charset/set/ownset.h"

#include "charset/set/utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace charset {

namespace {

bool isControl(char32_t character)
{
    return character < 0x20 || (character >= 0x7f && character <= 0x9f);
}

// "0x84" or "132": a code the line names before a blank.
std::optional<int> codeNamed(std::u32string_view word)
{
    std::string digits;
    for (const char32_t character : word) {
        if (character > 0x7f)
            return std::nullopt;
        digits.push_back(static_cast<char>(character));
    }
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.erase(0, 2);
        base = 16;
    }
    int code = 0;
    const auto [end, failure] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
    if (failure != std::errc() || end != digits.data() + digits.size() || digits.empty())
        return std::nullopt;
    return code;
}

} // namespace

OwnSetRead readOwnSet(std::string_view text)
{
    SetCharacters characters {};
    int next = FirstSetCode;
    int lineNumber = 0;
    const auto refuse = [&](OwnSetError::Kind kind, int code = 0, char32_t character = 0) {
        return OwnSetRead {std::nullopt, {kind, lineNumber, code, character}};
    };
    std::size_t start = 0;
    if (text.starts_with("\xef\xbb\xbf"))
        start = 3;
    while (start < text.size()) {
        ++lineNumber;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::optional<std::u32string> decoded = decodeUtf8(line);
        if (!decoded)
            return refuse(OwnSetError::Kind::NotUtf8);
        std::u32string_view characterText = *decoded;
        const std::size_t blank = characterText.find(U' ');
        if (blank != std::u32string_view::npos && blank > 0) {
            const std::optional<int> code = codeNamed(characterText.substr(0, blank));
            if (code) {
                if (*code < FirstSetCode || *code > LastCode)
                    return refuse(OwnSetError::Kind::CodeOutOfRange, *code);
                next = *code;
                characterText.remove_prefix(blank);
                while (characterText.starts_with(U' '))
                    characterText.remove_prefix(1);
            }
        }
        if (characterText.empty()) {
            ++next;
            continue;
        }
        if (characterText.size() > 1)
            return refuse(OwnSetError::Kind::MoreThanOneCharacter);
        const char32_t character = characterText.front();
        if (isControl(character))
            return refuse(OwnSetError::Kind::ControlCharacter, 0, character);
        if (next > LastCode)
            return refuse(OwnSetError::Kind::PastLastCode, next, character);
        const auto already = std::find(characters.begin(), characters.end(), character);
        if (already != characters.end() && already - characters.begin() != next - FirstSetCode)
            return refuse(OwnSetError::Kind::SetTwice,
                          FirstSetCode + static_cast<int>(already - characters.begin()), character);
        characters[static_cast<std::size_t>(next - FirstSetCode)] = character;
        ++next;
    }
    return {CharacterSet::own(characters), {}};
}

std::string writeOwnSet(const CharacterSet &set)
{
    std::string text;
    const SetCharacters &characters = set.ownCharacters();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == 0)
            continue;
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X ", FirstSetCode + static_cast<int>(i));
        text += code;
        text += encodeUtf8(characters[i]);
        text += '\n';
    }
    return text;
}

} // namespace charset
