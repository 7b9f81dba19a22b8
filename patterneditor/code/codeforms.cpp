#include "patterneditor/code/codeforms.h"

#include "identifiers/identifier.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace patterneditor {

namespace {

using identifiers::IdentifierRules;
using identifiers::Language;

// The forms are C, Arduino's C++ and MicroPython; the types they name are
// reserved too: byte byte[8] does not compile. So are the names a sketch has
// from the Arduino core, in every form, since the C form is pasted into
// sketches as well: binary.h's #define B101 5 makes byte B101[8] into
// byte 5[8]. One rule keeps the name alike in the three forms.
constexpr Language formLanguages[] = {Language::C, Language::Cpp, Language::Python};
constexpr std::string_view formTypes[] = {"uint8_t", "bytearray"};
constexpr IdentifierRules formRules {
    .others = IdentifierRules::Others::Underscore,
    .emptyName = "Char0",
    .digitPrefix = "_",
    .reservedSuffix = "_",
    .languages = formLanguages,
    .stdintNames = false,
    .arduinoNames = true,
    .alsoReserved = formTypes,
};

bool isAsciiWordChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Letters of other scripts are letters too: "Größe8" is one word.
bool isWordChar(char c)
{
    return isAsciiWordChar(c) || static_cast<unsigned char>(c) >= 0x80;
}

void appendHexByte(std::string &out, unsigned value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    out += "0x";
    out += digits[value / 16 % 16];
    out += digits[value % 16];
}

void appendBinaryRow(std::string &out, const char *prefix, unsigned value)
{
    out += prefix;
    for (int column = 0; column < CellColumns; ++column)
        out += (value & (1u << (CellColumns - 1 - column))) ? '1' : '0';
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

// Anything above this is refused alike; the sum stops growing there.
constexpr unsigned long long valueCap = 1000;

// The value of a word that is a number, else none. Digits in base, then at
// most a C suffix of u and l, when suffix is allowed.
std::optional<unsigned long long> digitsValue(std::string_view digits, int base, bool suffix)
{
    unsigned long long value = 0;
    std::size_t i = 0;
    for (; i < digits.size() && digitValue(digits[i]) < base; ++i)
        value = std::min(value * base + unsigned(digitValue(digits[i])), valueCap);
    if (i == 0)
        return std::nullopt;
    const std::string_view rest = digits.substr(i);
    if (!rest.empty() &&
        (!suffix || rest.size() > 3 || rest.find_first_not_of("uUlL") != rest.npos))
        return std::nullopt;
    return value;
}

std::optional<unsigned long long> numberValue(std::string_view word)
{
    if (word.starts_with('$'))
        return digitsValue(word.substr(1), 16, false);
    if (word.starts_with("0x") || word.starts_with("0X"))
        return digitsValue(word.substr(2), 16, true);
    if (word.starts_with("0b") || word.starts_with("0B"))
        return digitsValue(word.substr(2), 2, true);
    if (!word.empty() && isDigit(word.front()))
        return digitsValue(word, 10, true);
    if (word.starts_with('B'))
        return digitsValue(word.substr(1), 2, false);
    return std::nullopt;
}

struct Token
{
    std::string_view text; // a word, or one character of punctuation
    bool word = false;
    bool negative = false; // a - right before the word
};

std::vector<Token> tokens(std::string_view text)
{
    std::vector<Token> list;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const bool dollar = c == '$' && i + 1 < text.size() && isWordChar(text[i + 1]);
        if (dollar || isWordChar(c)) {
            std::size_t end = i + 1;
            while (end < text.size() && isWordChar(text[end]))
                ++end;
            // In 0-7 the - is a range or a subtraction, not a sign.
            const bool negative =
                i > 0 && text[i - 1] == '-' && (i < 2 || !isWordChar(text[i - 2]));
            list.push_back({text.substr(i, end - i), true, negative});
            i = end;
        } else {
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                list.push_back({text.substr(i, 1), false, false});
            ++i;
        }
    }
    return list;
}

bool isDataWord(const Token &token)
{
    if (!token.word || token.text.size() != 4)
        return false;
    return std::equal(token.text.begin(), token.text.end(), "data", [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
    });
}

bool isPunctuation(const std::vector<Token> &list, std::size_t index, char c)
{
    return index < list.size() && !list[index].word && list[index].text.front() == c;
}

} // namespace

std::string rowList(RowNotation notation, const CellGrid &grid)
{
    std::string list;
    for (int row = 0; row < CellRows; ++row) {
        if (row > 0)
            list += ", ";
        const unsigned byte = grid.rowByte(row);
        switch (notation) {
        case RowNotation::Hex:
            appendHexByte(list, byte);
            break;
        case RowNotation::ArduinoBinary:
            appendBinaryRow(list, "B", byte);
            break;
        case RowNotation::Binary:
            appendBinaryRow(list, "0b", byte);
            break;
        }
    }
    return list;
}

std::string codeIdentifier(const std::string &name)
{
    return identifiers::identifierOf(name, formRules);
}

std::string makeCodeForm(CodeForm form, const std::string &name, const CellGrid &grid)
{
    const std::string identifier = codeIdentifier(name);
    switch (form) {
    case CodeForm::C:
        // Not const: LiquidCrystal's createChar(uint8_t, uint8_t[]) takes no
        // const array, and drivers that take a const one take this too.
        return "uint8_t " + identifier + "[8] = {" + rowList(RowNotation::Hex, grid) + "};";
    case CodeForm::Arduino:
        return "byte " + identifier + "[8] = {" + rowList(RowNotation::ArduinoBinary, grid) + "};";
    case CodeForm::MicroPython:
        return identifier + " = bytearray([" + rowList(RowNotation::Hex, grid) + "])";
    }
    return {};
}

std::optional<RowBytes> readRowBytes(const std::string &text)
{
    const std::vector<Token> list = tokens(text);

    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        if (isDataWord(list[i]) && list[i + 1].word && numberValue(list[i + 1].text))
            start = i + 1;
    }

    RowBytes rows {};
    std::size_t found = 0;
    for (std::size_t i = start; i < list.size() && found < rows.size(); ++i) {
        if (!list[i].word)
            continue;
        const std::optional<unsigned long long> value = numberValue(list[i].text);
        if (!value)
            continue;
        const bool arraySize = i >= 2 && isPunctuation(list, i - 1, '[') &&
            (list[i - 2].word || isPunctuation(list, i - 2, ']')) &&
            isPunctuation(list, i + 1, ']');
        const bool declaredName = list[i].text.starts_with('B') &&
            (isPunctuation(list, i + 1, '[') || isPunctuation(list, i + 1, '='));
        if (arraySize || declaredName)
            continue;
        if (list[i].negative || *value > 31)
            return std::nullopt;
        rows[found++] = static_cast<std::uint8_t>(*value);
    }
    if (found < rows.size())
        return std::nullopt;
    return rows;
}

} // namespace patterneditor
