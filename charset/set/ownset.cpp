/*
 * Reads a user's character set from UTF-8 text and writes it back as text. The reader keeps a
 * running code that starts at 128: a line sets its character there and moves on by one, and a line
 * that names a code moves the running code first. The first bad line ends the reading with an
 * error that carries its line number. Characters that have an ASCII code of their own are accepted
 * but reported as unreachable. The completed table goes to CharacterSet::own, whose record of the
 * user's characters is what the writer goes by.
 */
#include "charset/set/ownset.h"

#include "charset/set/utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace charset {

namespace {

bool isControl(char32_t character)
{
    // U+0000 is among those refused, which the table relies on, as zero there means that nothing
    // was set.
    return character < 0x20 || (character >= 0x7f && character <= 0x9f);
}

// What stands between a code and its character.
bool isSeparator(char32_t character)
{
    return character == U' ' || character == U'\t';
}

bool isDigit(char32_t character)
{
    return character >= U'0' && character <= U'9';
}

// A word that begins as a number does: the line meant to give a code.
bool beginsAsCode(std::u32string_view word)
{
    // A minus counts as the start of a number, so "-5 x" is reported as a code out of range and
    // not as too many characters.
    if (word.starts_with(U'-'))
        word.remove_prefix(1);
    return !word.empty() && isDigit(word.front());
}

struct CodeNamed
{
    enum class Kind { Code, NoDigits, NotACode, TooLarge } kind;
    int code = 0;
};

// "0x84" or "132".
CodeNamed codeNamed(std::u32string_view word)
{
    std::string digits;
    for (const char32_t character : word) {
        if (character > 0x7f)
            return {CodeNamed::Kind::NotACode};
        digits.push_back(static_cast<char>(character));
    }
    int base = 10;
    // from_chars does not know the 0x prefix, so it is removed and the base set instead: "0x84" is
    // read as "84" in base 16, which is 132.
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.erase(0, 2);
        base = 16;
        if (digits.empty())
            return {CodeNamed::Kind::NoDigits};
    }
    int code = 0;
    const auto [end, failure] =
        std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
    // Asked before the general failure, so that a number too large for an int is reported as out
    // of range and not as malformed.
    if (failure == std::errc::result_out_of_range)
        return {CodeNamed::Kind::TooLarge};
    // Parsing stops at the first character that does not fit, so "12a" succeeds with 12; comparing
    // the end turns it away.
    if (failure != std::errc() || end != digits.data() + digits.size())
        return {CodeNamed::Kind::NotACode};
    return {CodeNamed::Kind::Code, code};
}

} // namespace

OwnSetRead readOwnSet(std::string_view text)
{
    SetCharacters characters {};
    std::vector<UnreachableCode> unreachable;
    int next = FirstSetCode;
    int lineNumber = 0;
    // Takes the line number by reference, so an error names the line being read at that moment.
    const auto refuse = [&](OwnSetError::Kind kind, int code = 0, char32_t character = 0,
                            std::u32string_view written = {}) {
        return OwnSetRead {std::nullopt,
                           {kind, lineNumber, code, character, std::u32string(written)}};
    };
    std::size_t start = 0;
    // Skips a UTF-8 byte order mark, which would otherwise count as part of the first line.
    if (text.starts_with("\xef\xbb\xbf"))
        start = 3;
    while (start < text.size()) {
        ++lineNumber;
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // On a last line without a line feed this passes the end of the text and stops the loop.
        start = end + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        const std::optional<std::u32string> decoded = decodeUtf8(line);
        if (!decoded)
            return refuse(OwnSetError::Kind::NotUtf8);
        std::u32string_view characterText = *decoded;
        if (characterText.empty()) {
            // An empty line leaves its code to Latin-1: a character, an empty line and another
            // character set 128 and 130. The range is checked only when a character is set, so
            // empty lines past 191 do no harm.
            ++next;
            continue;
        }
        // A line of one character is that character, a digit too; a longer
        // one that begins with a digit gives a code first.
        const std::size_t separator =
            std::find_if(characterText.begin() + 1, characterText.end(), isSeparator) -
            characterText.begin();
        // The search for a separator starts at the second character, so a line that is just a
        // space sets the space itself.
        const std::u32string_view word = characterText.substr(0, separator);
        if (characterText.size() > 1 && beginsAsCode(word)) {
            const CodeNamed code = codeNamed(word);
            switch (code.kind) {
            case CodeNamed::Kind::NoDigits:
                return refuse(OwnSetError::Kind::NoDigits, 0, 0, word);
            case CodeNamed::Kind::NotACode:
                return refuse(OwnSetError::Kind::NotACode, 0, 0, word);
            case CodeNamed::Kind::TooLarge:
                return refuse(OwnSetError::Kind::CodeOutOfRange, 0, 0, word);
            case CodeNamed::Kind::Code:
                break;
            }
            if (code.code < FirstSetCode || code.code > LastCode)
                return refuse(OwnSetError::Kind::CodeOutOfRange, code.code, 0, word);
            // Lines without a code carry on from here: after "0x90 x" the next line sets 0x91.
            next = code.code;
            characterText.remove_prefix(word.size());
            while (!characterText.empty() && isSeparator(characterText.front()))
                characterText.remove_prefix(1);
            if (characterText.empty())
                return refuse(OwnSetError::Kind::NoCharacter, code.code, 0, word);
        }
        if (characterText.size() > 1)
            return refuse(OwnSetError::Kind::MoreThanOneCharacter, 0, 0, characterText);
        const char32_t character = characterText.front();
        if (isControl(character))
            return refuse(OwnSetError::Kind::ControlCharacter, 0, character);
        if (next > LastCode)
            return refuse(OwnSetError::Kind::PastLastCode, next, character);
        const auto already = std::find(characters.begin(), characters.end(), character);
        // Repeating a character on the code it already has is accepted; on another code it is
        // refused, and the error names the code that had it first. This keeps the promise of
        // uniqueness that CharacterSet::own asks of its caller.
        if (already != characters.end() && already - characters.begin() != next - FirstSetCode)
            return refuse(OwnSetError::Kind::SetTwice,
                          FirstSetCode + static_cast<int>(already - characters.begin()), character);
        characters[static_cast<std::size_t>(next - FirstSetCode)] = character;
        if (hasOwnCode(character))
            unreachable.push_back({lineNumber, next, character});
        ++next;
    }
    return {CharacterSet::own(characters), {}, std::move(unreachable)};
}

// Each line names its code, so the codes left out need no empty lines. A set that is not the
// user's own has nothing recorded and gives an empty text.
std::string writeOwnSet(const CharacterSet &set)
{
    std::string text;
    const SetCharacters &characters = set.ownCharacters();
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == 0)
            continue;
        // The longest result, such as "0xBF ", takes five characters and the terminator.
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X ", FirstSetCode + static_cast<int>(i));
        text += code;
        text += encodeUtf8(characters[i]);
        text += '\n';
    }
    return text;
}

} // namespace charset
