/*
 * Reads a bitmap font out of Rust source written for the embedded-graphics crate, and writes one
 * back as source plus a raw image. On reading, finish() turns the bytes into tokens, parseFile()
 * finds the MonoFont initializers, and FontRead checks the fields of one, fetches its raw image
 * through the companion callback and lays the lit dots out by row above and below the baseline.
 * Fields and values are passed around as index ranges into a single token vector, so that vector
 * must outlive them and stay unchanged. Both directions take the character of each code from
 * glyphCharacters(), so a written mapping leads back to the same codes.
 */
#include "font/formats/embeddedgraphics.h"

#include "font/baselinesplit.h"
#include "font/formats/digits.h"
#include "font/formats/fontchoice.h"
#include "identifiers/identifier.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <vector>

namespace font {

namespace {

using Kind = ImportProblem::Kind;

// Past any field's range: values are held below it, so that no sum or
// product of them overflows.
constexpr long long PastAnyField = 1LL << 40;

// The text of a Number doubles as its mark: empty for a usable integer, "invalid" for a float or a
// literal without digits, which Expression then refuses.
struct Token
{
    enum class Type { End, Name, Number, String, Character, Punct };
    Type type = Type::End;
    std::string text; // a name, a punctuator
    std::u32string characters; // a string's or character literal's
    long long number = 0; // up to PastAnyField
    long long line = 1;

    // The type is compared as well as the text, so a string literal that holds a bracket or a
    // comma is not taken for punctuation.
    bool is(std::string_view punct) const { return type == Type::Punct && text == punct; }
    bool isName(std::string_view name) const { return type == Type::Name && text == name; }
};

// Bytes from 0x80 up count as letters, which keeps a name with UTF-8 characters in one token
// without decoding it. The parameter is unsigned because a negative char would fail that
// comparison.
bool isNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

bool isNameChar(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9');
}

// Rust source as tokens: names, integer literals, string and character
// literals with their escapes, punctuators. Comments (block comments nest, as
// Rust's do) and whitespace are passed over; a lifetime is a name.
class RustTokens
{
public:
    // The source is viewed, not copied, and must live until run() is done. The tokens own their
    // text and do not depend on it afterwards.
    explicit RustTokens(std::string_view text) : m_text(text) { }

    // Fills tokens and returns nothing on success, or the first problem met; after a problem the
    // list is incomplete and has no End token. Every branch below consumes at least one byte,
    // which is what ends the loop.
    std::optional<ImportProblem> run()
    {
        while (true) {
            if (auto problem = skipSpace(); problem)
                return problem;
            if (m_at >= m_text.size())
                break;
            Token token;
            token.line = m_line;
            const auto c = static_cast<unsigned char>(m_text[m_at]);
            // The prefixed literals are tested ahead of names, because b and r are name characters
            // too: b"x" would otherwise become a name followed by a string.
            if (c == '"' || (c == 'b' && peek(1) == '"')) {
                m_at += c == 'b' ? 2 : 1;
                if (auto problem = readString(token); problem)
                    return problem;
            } else if ((c == 'r' || (c == 'b' && peek(1) == 'r')) &&
                       (peek(c == 'b' ? 2 : 1) == '"' || peek(c == 'b' ? 2 : 1) == '#')) {
                m_at += c == 'b' ? 2 : 1;
                if (auto problem = readRawString(token); problem)
                    return problem;
            } else if (c == '\'') {
                readCharacterOrLifetime(token);
            } else if (c >= '0' && c <= '9') {
                readNumber(token);
            } else if (isNameStart(c)) {
                token.type = Token::Type::Name;
                while (m_at < m_text.size() && isNameChar(static_cast<unsigned char>(m_text[m_at])))
                    token.text += m_text[m_at++];
            } else {
                token.type = Token::Type::Punct;
                // The path separator is the one punctuator kept as a pair, so that a lone ":"
                // marks a type or a field's value and is not found inside a path. Others fall
                // apart into single characters.
                if (m_text.substr(m_at, 2) == "::") {
                    token.text = "::";
                    m_at += 2;
                } else {
                    token.text = std::string(1, m_text[m_at++]);
                }
            }
            tokens.push_back(std::move(token));
        }
        // The closing End token lets the parsing code look at the token after any other one
        // without a bounds check, and gives its loops a place to stop.
        Token end;
        end.line = m_line;
        tokens.push_back(end);
        return std::nullopt;
    }

    std::vector<Token> tokens;

private:
    // Past the end this gives a NUL, which equals no quote or bracket and has no digit value, so
    // lookahead near the end of the text fails quietly.
    char peek(std::size_t ahead) const
    {
        return m_at + ahead < m_text.size() ? m_text[m_at + ahead] : '\0';
    }

    // Line numbers are counted here, so code that may step over a line break has to come through
    // this method rather than raise m_at itself. The position must be inside the text.
    void advance()
    {
        if (m_text[m_at] == '\n')
            ++m_line;
        ++m_at;
    }

    std::optional<ImportProblem> skipSpace()
    {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                advance();
            } else if (c == '/' && peek(1) == '/') {
                // Stops in front of the line break, which the next turn of the loop passes with
                // advance() and so counts.
                while (m_at < m_text.size() && m_text[m_at] != '\n')
                    ++m_at;
            } else if (c == '/' && peek(1) == '*') {
                const long long line = m_line;
                int depth = 0;
                while (true) {
                    if (m_at >= m_text.size())
                        return problemOf(Kind::UnclosedComment, line);
                    if (m_text[m_at] == '/' && peek(1) == '*') {
                        ++depth;
                        m_at += 2;
                    } else if (m_text[m_at] == '*' && peek(1) == '/') {
                        m_at += 2;
                        if (--depth == 0)
                            break;
                    } else {
                        advance();
                    }
                }
            } else {
                break;
            }
        }
        return std::nullopt;
    }

    // One UTF-8 character of the source; a byte that starts none stands for
    // itself, as U+FFFD would lose what it was.
    char32_t sourceCharacter()
    {
        // The lead byte gives the length of the sequence; 0 marks a continuation byte (0x80 to
        // 0xBF), which cannot start a character.
        const auto first = static_cast<unsigned char>(m_text[m_at]);
        int length = first < 0x80 ? 1
            : first >= 0xF0       ? 4
            : first >= 0xE0       ? 3
            : first >= 0xC0       ? 2
                                  : 0;
        if (length == 0 || m_at + static_cast<std::size_t>(length) > m_text.size()) {
            advance();
            return first;
        }
        // The mask drops the length bits of the lead byte. For E2 82 AC the length is 3 and the
        // mask 0x0F, leaving 2; the next bytes add 0x02 and 0x2C, six bits at a time, which gives
        // 0x20AC.
        char32_t value = length == 1 ? first : first & (0x7Fu >> length);
        for (int i = 1; i < length; ++i) {
            const auto next =
                static_cast<unsigned char>(m_text[m_at + static_cast<std::size_t>(i)]);
            // The position has not moved yet, so a broken sequence uses up its first byte alone,
            // and the byte that did not fit is read again as a character of its own.
            if ((next & 0xC0) != 0x80) {
                advance();
                return first;
            }
            value = value << 6 | (next & 0x3F);
        }
        for (int i = 0; i < length; ++i)
            advance();
        return value;
    }

    // An escape after its backslash; none for one Rust does not have.
    std::optional<char32_t> escape()
    {
        // The position moves on even when the escape turns out bad. readString() gives up then,
        // and readCharacterOrLifetime() goes back to where it started.
        if (m_at >= m_text.size())
            return std::nullopt;
        const char c = m_text[m_at++];
        switch (c) {
        case 'n':
            return U'\n';
        case 'r':
            return U'\r';
        case 't':
            return U'\t';
        case '0':
            return U'\0';
        case '\\':
        case '"':
        case '\'':
            return static_cast<char32_t>(c);
        case 'x': {
            // Both digits are required: \x41 gives 4 * 16 + 1 = 65. At the end of the text peek()
            // yields no digit and the escape is refused.
            const int high = digitValue(peek(0));
            const int low = digitValue(peek(1));
            if (high >= 16 || low >= 16)
                return std::nullopt;
            m_at += 2;
            return static_cast<char32_t>(high * 16 + low);
        }
        case 'u': {
            if (peek(0) != '{')
                return std::nullopt;
            ++m_at;
            char32_t value = 0;
            int digits = 0;
            while (m_at < m_text.size() && m_text[m_at] != '}') {
                if (m_text[m_at] == '_') {
                    ++m_at;
                    continue;
                }
                const int digit = digitValue(m_text[m_at++]);
                if (digit >= 16 || ++digits > 6)
                    return std::nullopt;
                value = value * 16 + static_cast<char32_t>(digit);
            }
            // The loop also stops at the end of the text, so a missing brace is caught here,
            // together with an empty escape, a value past Unicode's last code point and the
            // surrogates.
            if (m_at >= m_text.size() || digits == 0 || value > 0x10FFFF ||
                (value >= 0xD800 && value <= 0xDFFF))
                return std::nullopt;
            ++m_at;
            return value;
        }
        default:
            return std::nullopt;
        }
    }

    // Expects the opening quote to be behind the position already. Characters are collected
    // decoded, so the indices used on a glyph mapping count characters and not bytes.
    std::optional<ImportProblem> readString(Token &token)
    {
        token.type = Token::Type::String;
        while (true) {
            if (m_at >= m_text.size())
                return problemOf(Kind::UnclosedLiteral, token.line, 0, 0, "string");
            const char c = m_text[m_at];
            if (c == '"') {
                ++m_at;
                return std::nullopt;
            }
            if (c != '\\') {
                token.characters += sourceCharacter();
                continue;
            }
            ++m_at;
            // A backslash before a line break joins the lines, leaving out
            // the next line's leading whitespace.
            if (peek(0) == '\n' || (peek(0) == '\r' && peek(1) == '\n')) {
                // Runs over blank lines as well, and through advance(), so that lines after a
                // continued string keep their right numbers.
                while (m_at < m_text.size() &&
                       (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\r' ||
                        m_text[m_at] == '\n'))
                    advance();
                continue;
            }
            const std::optional<char32_t> escaped = escape();
            if (!escaped)
                return problemOf(Kind::MissingField, m_line, 0, 0, "string escape");
            token.characters += *escaped;
        }
    }

    std::optional<ImportProblem> readRawString(Token &token)
    {
        token.type = Token::Type::String;
        // The number of hashes decides what closes the string: after r##" only a quote with two
        // hashes does, so a quote with one hash inside is content. Backslashes are content too, as
        // no escape is read here.
        std::size_t hashes = 0;
        while (peek(0) == '#') {
            ++hashes;
            ++m_at;
        }
        if (peek(0) != '"')
            return problemOf(Kind::UnclosedLiteral, token.line, 0, 0, "string");
        ++m_at;
        const std::string closing = '"' + std::string(hashes, '#');
        while (true) {
            if (m_at >= m_text.size())
                return problemOf(Kind::UnclosedLiteral, token.line, 0, 0, "string");
            if (m_text.substr(m_at, closing.size()) == closing) {
                m_at += closing.size();
                return std::nullopt;
            }
            token.characters += sourceCharacter();
        }
    }

    // Tells 'a' from 'a by looking for the closing quote after one character or escape. Without
    // it, the text after the quote is read again as a name.
    void readCharacterOrLifetime(Token &token)
    {
        ++m_at;
        const std::size_t start = m_at;
        const long long line = m_line;
        if (m_at < m_text.size() && m_text[m_at] != '\\' && m_text[m_at] != '\'') {
            const char32_t character = sourceCharacter();
            if (peek(0) == '\'') {
                ++m_at;
                token.type = Token::Type::Character;
                token.characters = character;
                return;
            }
        } else if (m_at < m_text.size() && m_text[m_at] == '\\') {
            ++m_at;
            if (const std::optional<char32_t> escaped = escape(); escaped && peek(0) == '\'') {
                ++m_at;
                token.type = Token::Type::Character;
                token.characters = *escaped;
                return;
            }
        }
        // A lifetime ('a, 'static), or a stray quote: a name of no use here.
        m_at = start;
        // The line goes back with the position, as the character tried may have been a line break,
        // which would be counted twice otherwise. The quote kept at the front of the text stops
        // 'static from matching the keyword static.
        m_line = line;
        token.type = Token::Type::Name;
        token.text = "'";
        while (m_at < m_text.size() && isNameChar(static_cast<unsigned char>(m_text[m_at])))
            token.text += m_text[m_at++];
    }

    // Reads the digits of a literal and passes over what is attached to them: 0x1F_u8 gives 31,
    // the underscore being skipped and u8 taken as a suffix.
    void readNumber(Token &token)
    {
        token.type = Token::Type::Number;
        int base = 10;
        if (m_text[m_at] == '0' && (peek(1) == 'x' || peek(1) == 'o' || peek(1) == 'b')) {
            base = peek(1) == 'x' ? 16 : peek(1) == 'o' ? 8 : 2;
            m_at += 2;
        }
        long long value = 0;
        bool digits = false;
        bool valid = true;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '_') {
                ++m_at;
                continue;
            }
            const int digit = digitValue(c);
            if (digit >= base)
                break;
            digits = true;
            // Holding the value at the limit after each digit keeps the next multiplication, by 16
            // at most, far inside 64 bits. A huge literal stays huge, so the later limit checks
            // still refuse it.
            value = std::min(value * base + digit, PastAnyField);
            ++m_at;
        }
        // A suffix (usize, u32) or a fraction: a float is no integer.
        if (m_at < m_text.size() && (m_text[m_at] == '.' && peek(1) >= '0' && peek(1) <= '9'))
            valid = false;
        // The whole suffix is consumed so that it does not turn up as a name after the number. A
        // dot belongs to the number only once a fraction was found, so the dots of 0..5 remain
        // punctuators.
        while (m_at < m_text.size() &&
               (isNameChar(static_cast<unsigned char>(m_text[m_at])) ||
                (!valid && m_text[m_at] == '.'))) {
            if (m_text[m_at] == 'e' || m_text[m_at] == 'f' || m_text[m_at] == '.')
                valid = valid && (m_text[m_at] != 'f');
            ++m_at;
        }
        token.number = value;
        if (!digits || !valid)
            token.text = "invalid";
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    long long m_line = 1;
};

// A stretch of tokens: a field's value, an initializer.
struct Span
{
    // Half open: begin is the first token's index and end the one past the last, so an empty
    // stretch has the two equal.
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The file's MonoFont initializers and its consts and statics, by name.
struct RustFile
{
    // One MonoFont { … } found in the source. The name is that of the const or static around it,
    // empty where there is none, and the first of two fields with one name is kept.
    struct Font
    {
        std::string name;
        long long line = 0;
        std::unordered_map<std::string, Span> fields;
    };
    std::vector<Font> fonts;
    std::unordered_map<std::string, Span> items; // the initializer of each const or static
};

// Where the bracket at begin closes: the token after it.
std::size_t pastGroup(const std::vector<Token> &tokens, std::size_t begin)
{
    // The token at begin must be an opening bracket. Brackets are counted without comparing their
    // kinds. For a group that is not closed the result is the index of the End token, so it can
    // still be used as an index.
    int depth = 0;
    for (std::size_t i = begin; i < tokens.size(); ++i) {
        const Token &token = tokens[i];
        if (token.is("(") || token.is("[") || token.is("{"))
            ++depth;
        else if ((token.is(")") || token.is("]") || token.is("}")) && --depth == 0)
            return i + 1;
        if (token.type == Token::Type::End)
            return i;
    }
    return tokens.size() - 1;
}

// The end of a value that starts at begin: the "," or closing bracket, or
// ";", at its own depth.
std::size_t valueEnd(const std::vector<Token> &tokens, std::size_t begin)
{
    // May return begin itself, for an empty value. Whole groups are jumped over, so the comma in
    // Size::new(6, 8) does not end the value it stands in.
    std::size_t i = begin;
    while (tokens[i].type != Token::Type::End) {
        const Token &token = tokens[i];
        if (token.is(",") || token.is(")") || token.is("]") || token.is("}") || token.is(";"))
            return i;
        if (token.is("(") || token.is("[") || token.is("{"))
            i = pastGroup(tokens, i);
        else
            ++i;
    }
    return i;
}

// Walks all tokens once and gathers declarations and fonts together, without understanding the
// rest of the source. It relies on the closing End token for its looks ahead.
RustFile parseFile(const std::vector<Token> &tokens)
{
    RustFile file;
    std::string declared; // the const or static whose type and value come
    for (std::size_t i = 0; tokens[i].type != Token::Type::End; ++i) {
        const Token &token = tokens[i];
        if ((token.isName("const") || token.isName("static")) &&
            tokens[i + 1].type == Token::Type::Name) {
            std::size_t name = i + 1;
            if (tokens[name].isName("mut"))
                ++name;
            // The colon separates a declaration from other uses of the keywords: "const fn" and
            // "*const u8" have no colon after the name and leave declared as it was.
            if (tokens[name].type == Token::Type::Name && tokens[name + 1].is(":")) {
                declared = tokens[name].text;
                i = name + 1;
            }
            continue;
        }
        // The walk goes on inside the value rather than past it, which is how a MonoFont in the
        // initializer is found while its name is still known. Further "=" tokens before the ";"
        // change nothing, since emplace keeps the first entry.
        if (token.is("=") && !declared.empty()) {
            file.items.emplace(declared, Span {i + 1, valueEnd(tokens, i + 1)});
        }
        if (token.is(";"))
            declared.clear();
        if (token.isName("MonoFont") && tokens[i + 1].is("{") &&
            (i == 0 || !tokens[i - 1].is(":"))) {
            RustFile::Font font;
            font.name = declared;
            font.line = token.line;
            // The index of the closing brace itself. If the brace is missing it is the last token
            // before End, and the loop below stays in bounds.
            const std::size_t close = pastGroup(tokens, i + 1) - 1;
            std::size_t at = i + 2;
            while (at < close) {
                if (tokens[at].type == Token::Type::Name && tokens[at + 1].is(":")) {
                    // The name is at at, the colon at at + 1 and the value from at + 2: for
                    // "baseline: 6," the span holds the one token 6 and ends at the comma.
                    const std::size_t end = valueEnd(tokens, at + 2);
                    font.fields.emplace(tokens[at].text, Span {at + 2, end});
                    at = end;
                } else {
                    at = valueEnd(tokens, at);
                }
                // valueEnd() may stop at another token than a comma without moving at all.
                // Stepping over whatever stands there guarantees that the loop gets on.
                if (at < close && tokens[at].is(","))
                    ++at;
                else if (at < close)
                    ++at;
            }
            file.fonts.push_back(std::move(font));
            // Fields are recorded already, so the walk resumes after the closing brace and does
            // not look for fonts nested in this one.
            i = close;
        }
    }
    return file;
}

// An integer expression of literals, character literals, "as" casts,
// parentheses and + - * /, as a field's value may be written
// ('?' as usize - ' ' as usize, 15 * 16); none for anything else.
class Expression
{
public:
    // Keeps a reference to the tokens, which must outlive the object. An Expression is good for
    // one call of value(), as evaluating moves m_at.
    Expression(const std::vector<Token> &tokens, Span span)
        : m_tokens(tokens), m_at(span.begin), m_end(span.end)
    { }

    std::optional<long long> value()
    {
        const std::optional<long long> result = sum();
        // All tokens of the span have to be used up: "8 + 1 foo" is refused rather than read as 9.
        if (!result || m_at != m_end)
            return std::nullopt;
        return result;
    }

private:
    // m_end is still a valid index, at the latest that of the End token, so holding the position
    // to it keeps the access in bounds. at() checks for the end of the span itself.
    const Token &current() const { return m_tokens[std::min(m_at, m_end)]; }
    bool at(std::string_view punct) const { return m_at < m_end && current().is(punct); }

    // The lowest precedence level; it calls product(), which calls unary(), so 2 + 3 * 4 gives 14.
    // Operators of one level group from the left. Each level keeps its result within PastAnyField
    // either way, which the others build on.
    std::optional<long long> sum()
    {
        std::optional<long long> left = product();
        while (left && (at("+") || at("-"))) {
            const bool plus = at("+");
            ++m_at;
            const std::optional<long long> right = product();
            if (!right)
                return std::nullopt;
            // Both operands are within 2^40 either way, so their sum stays within 2^41 and cannot
            // overflow before it is clamped.
            left = std::clamp(plus ? *left + *right : *left - *right, -PastAnyField, PastAnyField);
        }
        return left;
    }

    std::optional<long long> product()
    {
        std::optional<long long> left = unary();
        while (left && (at("*") || at("/"))) {
            const bool times = at("*");
            ++m_at;
            const std::optional<long long> right = unary();
            // Division by zero makes the expression no value instead of being carried out.
            if (!right || (!times && *right == 0))
                return std::nullopt;
            if (!times) {
                // Integer division truncates toward zero, as Rust's does: 7 / 2 is 3.
                left = *left / *right;
            } else if (*left != 0 && std::abs(*right) > PastAnyField / std::abs(*left)) {
                // The limit is tested by dividing, before anything is multiplied. The check for a
                // zero left side guards that division, and a product past the limit becomes the
                // limit with the sign it would have had.
                left = (*left < 0) != (*right < 0) ? -PastAnyField : PastAnyField;
            } else {
                left = *left * *right;
            }
        }
        return left;
    }

    // A minus sign, a group in parentheses or a single literal. The sign is handled by calling
    // itself, so - - 5 works, and any other token ends the evaluation with no value.
    std::optional<long long> unary()
    {
        if (at("-")) {
            ++m_at;
            const std::optional<long long> operand = unary();
            return operand ? std::optional<long long>(-*operand) : std::nullopt;
        }
        std::optional<long long> result;
        if (at("(")) {
            ++m_at;
            result = sum();
            if (!result || !at(")"))
                return std::nullopt;
            ++m_at;
        } else if (m_at < m_end && current().type == Token::Type::Number &&
                   current().text.empty()) {
            result = current().number;
            ++m_at;
        } else if (m_at < m_end && current().type == Token::Type::Character) {
            result = static_cast<long long>(current().characters.front());
            ++m_at;
        } else {
            return std::nullopt;
        }
        // Casts bind tighter than the operators, so they are passed here: '?' as usize - ' ' as
        // usize becomes 63 - 32 = 31. The value is left as it is. The loop allows casts in a row,
        // and the bound keeps the type's name inside the span.
        while (m_at + 1 < m_end && current().isName("as") &&
               m_tokens[m_at + 1].type == Token::Type::Name)
            m_at += 2;
        return result;
    }

    const std::vector<Token> &m_tokens;
    std::size_t m_at;
    std::size_t m_end;
};

// The arguments of a call at span's start, Path::to::name(a, b): none where
// the span is no call of a name ending in one of names, or has another
// number of arguments.
std::optional<std::vector<Span>> callArguments(const std::vector<Token> &tokens, Span span,
                                               std::initializer_list<std::string_view> names,
                                               std::size_t count)
{
    std::size_t at = span.begin;
    if (at < span.end && tokens[at].is("&"))
        ++at;
    std::string last;
    // Walks the path up to the opening parenthesis and remembers the last name, so
    // mono_font::mapping::StrGlyphMapping::new( leaves "new". The marks allowed besides names let
    // a generic argument stand in the path.
    while (at < span.end && !tokens[at].is("(")) {
        if (tokens[at].type == Token::Type::Name)
            last = tokens[at].text;
        else if (!tokens[at].is("::") && !tokens[at].is("<") && !tokens[at].is(">") &&
                 !tokens[at].is(","))
            return std::nullopt;
        ++at;
    }
    if (at >= span.end || std::ranges::find(names, last) == names.end())
        return std::nullopt;
    // The closing parenthesis must be the last token of the span, which rules out anything chained
    // after the call. The second test catches a call that is never closed.
    const std::size_t close = pastGroup(tokens, at) - 1;
    if (close + 1 != span.end || !tokens[close].is(")"))
        return std::nullopt;
    std::vector<Span> arguments;
    std::size_t begin = at + 1;
    while (begin < close) {
        const std::size_t end = valueEnd(tokens, begin);
        arguments.push_back({begin, end});
        // Stepping over the comma lands on close after a trailing one, so Size::new(6, 8,) has two
        // arguments still.
        begin = end < close ? end + 1 : end;
    }
    if (arguments.size() != count)
        return std::nullopt;
    return arguments;
}

std::optional<long long> integerOf(const std::vector<Token> &tokens, Span span)
{
    return Expression(tokens, span).value();
}

// A glyph mapping's entries: a range of characters from first, its glyphs'
// indices from index on.
struct MappingRange
{
    // Both ends are included; a single character has first equal to last.
    char32_t first = 0;
    char32_t last = 0;
    long long index = 0;
};

// glyphs is the number of glyphs all ranges take together, and replacement the index a Rust
// program shows for an unmapped character. Here the latter is only checked against the image.
struct Mapping
{
    std::vector<MappingRange> ranges;
    long long glyphs = 0;
    long long replacement = 0;
};

// Decodes the string form of a mapping: a NUL starts a range given by the next two characters, and
// any other character stands for itself. "\0az!" gives a to z the indices 0 to 25 and ! the index
// 26.
std::optional<Mapping> mappingOfString(const std::u32string &text, long long replacement)
{
    Mapping mapping;
    mapping.replacement = replacement;
    for (std::size_t i = 0; i < text.size(); ++i) {
        MappingRange range;
        range.index = mapping.glyphs;
        if (text[i] == U'\0') {
            // A NUL needs two characters after it, in ascending or equal order. The check comes
            // before they are read, and it keeps the subtraction below from wrapping around.
            if (i + 2 >= text.size() || text[i + 1] > text[i + 2])
                return std::nullopt;
            range.first = text[i + 1];
            range.last = text[i + 2];
            i += 2;
        } else {
            range.first = range.last = text[i];
        }
        mapping.ranges.push_back(range);
        // The next entry's first index. Repeated characters take up an index as well, so that
        // later entries still match their place in the image.
        mapping.glyphs += static_cast<long long>(range.last - range.first) + 1;
    }
    return mapping;
}

// The glyph index of a character: the first entry that holds it.
std::optional<long long> glyphIndex(const Mapping &mapping, char32_t character)
{
    for (const MappingRange &range : mapping.ranges) {
        if (character >= range.first && character <= range.last)
            return range.index + static_cast<long long>(character - range.first);
    }
    return std::nullopt;
}

// Whether the raw image's name stays in the font's folder or below it.
bool isNameAllowed(std::string_view name)
{
    // Refuses an absolute path with either kind of slash and a drive prefix such as c:. An empty
    // name is refused first, as front() needs a character.
    if (name.empty() || name.front() == '/' || name.front() == '\\' ||
        (name.size() >= 2 && name[1] == ':'))
        return false;
    std::size_t start = 0;
    // Each part between slashes is compared as a whole, so "a/../b" is refused and "a..b" is not.
    // The bound includes size() so that the part after a trailing slash, an empty one, is seen
    // before the loop ends.
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// Encodes by the number of payload bits, each following byte carrying six: U+20AC becomes E2 82
// AC. It is the counterpart of sourceCharacter(), needed because the raw file's name is kept as
// decoded characters.
std::string utf8(std::u32string_view text)
{
    std::string bytes;
    for (const char32_t c : text) {
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// Turns one parsed font into a ReadResult. It holds references to the tokens, the parsed file and
// the options, all of which must outlive it; m_line is set anew by each read(), so one object
// serves several fonts.
class FontRead
{
public:
    FontRead(const std::vector<Token> &tokens, const RustFile &file, const ReadOptions &options)
        : m_tokens(tokens), m_file(file), m_options(options)
    { }

    // Checks the fields in a fixed order and returns at the first that is wrong, with the line it
    // stands on. Later steps depend on earlier ones: the baseline is compared with the height, and
    // the image width is divided by the glyph width.
    ReadResult read(const RustFile::Font &font)
    {
        m_line = font.line;
        const auto field = [&](const char *name) -> std::optional<Span> {
            const auto found = font.fields.find(name);
            if (found == font.fields.end())
                return std::nullopt;
            return found->second;
        };
        // A field that is absent has no line of its own, so 0 stands for the line of the font's
        // MonoFont token.
        const auto missing = [&](std::string_view name, long long line = 0) {
            return refused(problemOf(Kind::MissingField, line ? line : m_line, 0, 0, name));
        };
        const auto lineOf = [&](Span span) { return m_tokens[span.begin].line; };

        // The size of a glyph, and where its baseline runs.
        const std::optional<Span> sizeField = field("character_size");
        if (!sizeField)
            return missing("character_size");
        const auto size = callArguments(m_tokens, *sizeField, {"new"}, 2);
        if (!size)
            return missing("character_size", lineOf(*sizeField));
        const std::optional<long long> width = integerOf(m_tokens, (*size)[0]);
        const std::optional<long long> height = integerOf(m_tokens, (*size)[1]);
        if (!width || !height || *width <= 0 || *height <= 0)
            return missing("character_size", lineOf(*sizeField));
        // The sides are bounded here, ahead of the products and the loops over rows and columns
        // that use them.
        if (*width > EmbeddedGraphicsMaxGlyphSide || *height > EmbeddedGraphicsMaxGlyphSide)
            return refused(problemOf(Kind::TooLarge, lineOf(*sizeField), std::max(*width, *height),
                                     EmbeddedGraphicsMaxGlyphSide, "character_size"));
        const std::optional<Span> baselineField = field("baseline");
        const std::optional<long long> baseline =
            baselineField ? integerOf(m_tokens, *baselineField) : std::nullopt;
        if (!baseline || *baseline < 0)
            return missing("baseline", baselineField ? lineOf(*baselineField) : 0);
        // Rows count from 0 at the top, so the last one allowed is height - 1: for a height of 8
        // the baseline may be 0 to 7.
        if (*baseline >= *height)
            return refused(problemOf(Kind::TooLarge, lineOf(*baselineField), *baseline, *height - 1,
                                     "baseline"));
        // Spacing only puts blank columns between glyphs, which the cell's
        // width has already; it must still be a number.
        if (const std::optional<Span> spacing = field("character_spacing")) {
            const std::optional<long long> value = integerOf(m_tokens, *spacing);
            if (!value || *value < 0)
                return missing("character_spacing", lineOf(*spacing));
        }

        // The image and its raw file.
        const std::optional<Span> imageField = field("image");
        if (!imageField)
            return missing("image");
        const auto image = callArguments(m_tokens, *imageField, {"new", "new_binary"}, 2);
        if (!image)
            return missing("image", lineOf(*imageField));
        std::optional<std::string> rawName;
        {
            // include_bytes!("…"): the name, the "!", the one string.
            const Span arg = (*image)[0];
            // The macro call is five tokens: include_bytes, "!", "(", the string and ")". Checking
            // the count first keeps the indexed looks inside the argument.
            if (arg.end - arg.begin == 5 && m_tokens[arg.begin].isName("include_bytes") &&
                m_tokens[arg.begin + 1].is("!") && m_tokens[arg.begin + 2].is("(") &&
                m_tokens[arg.begin + 3].type == Token::Type::String &&
                m_tokens[arg.begin + 4].is(")"))
                rawName = utf8(m_tokens[arg.begin + 3].characters);
        }
        if (!rawName)
            return missing("include_bytes", lineOf(*imageField));
        const std::optional<long long> imageWidth = integerOf(m_tokens, (*image)[1]);
        if (!imageWidth || *imageWidth <= 0)
            return missing("image width", lineOf(*imageField));
        if (*imageWidth > EmbeddedGraphicsMaxImageWidth)
            return refused(problemOf(Kind::TooLarge, lineOf(*imageField), *imageWidth,
                                     EmbeddedGraphicsMaxImageWidth, "image width"));
        // The image must hold a whole number of glyphs across, which the column arithmetic below
        // depends on: 96 / 6 gives 16, while 100 would leave 4 columns over.
        if (*imageWidth % *width != 0)
            return refused(problemOf(Kind::ImageWidth, lineOf(*imageField), *imageWidth, *width));

        // The mapping, before the raw file is read, so that a source that is
        // wrong in itself says so without it.
        const std::optional<Span> mappingField = field("glyph_mapping");
        if (!mappingField)
            return missing("glyph_mapping");
        std::optional<ImportProblem> mappingProblem;
        // Whenever no mapping comes back, mappingOf() has filled in the problem, so it can be
        // dereferenced in the next step.
        const std::optional<Mapping> mapping = mappingOf(*mappingField, mappingProblem);
        if (!mapping)
            return refused(*mappingProblem);

        // The name comes from the source being read, so it is checked before the callback gets to
        // see it.
        if (!isNameAllowed(*rawName))
            return refused(problemOf(Kind::RawNameRefused, lineOf(*imageField), 0, 0, *rawName));
        ReadOptions::Companion raw;
        if (m_options.companion)
            raw = m_options.companion(*rawName, EmbeddedGraphicsMaxImage);
        switch (raw.status) {
        case ReadOptions::Companion::Status::Read:
            break;
        case ReadOptions::Companion::Status::TooLarge:
            // The reported size is unsigned and is cut to PastAnyField before the conversion, so
            // that it cannot turn negative in the message.
            return refused(problemOf(Kind::TooLarge, lineOf(*imageField),
                                     static_cast<long long>(std::min<unsigned long long>(
                                         raw.size, static_cast<unsigned long long>(PastAnyField))),
                                     static_cast<long long>(EmbeddedGraphicsMaxImage), *rawName));
        case ReadOptions::Companion::Status::Unreadable:
        case ReadOptions::Companion::Status::NoFolder: {
            ImportProblem problem =
                problemOf(Kind::RawUnreadable, lineOf(*imageField), 0, 0, *rawName);
            problem.detail =
                raw.status == ReadOptions::Companion::Status::NoFolder ? std::string() : raw.reason;
            return refused(std::move(problem));
        }
        }
        // Rows are padded to whole bytes: a width of 96 takes 12 bytes and one of 100 takes 13.
        const long long bytesPerRow = (*imageWidth + 7) / 8;
        const auto rawSize = static_cast<long long>(raw.bytes.size());
        if (rawSize % bytesPerRow != 0)
            return refused(problemOf(Kind::RawSize, lineOf(*imageField), rawSize, bytesPerRow));
        const long long glyphsAcross = *imageWidth / *width;
        // Whole rows of glyphs only, since the division by the height drops a partial one. With
        // 960 bytes, 12 a row, and glyphs of 6 x 8, 16 across, this is 80 rows, 10 rows of glyphs
        // and 160 glyphs.
        const long long glyphs = rawSize / bytesPerRow / *height * glyphsAcross;
        // This check is what keeps lit() inside the raw bytes: any index glyphIndex() returns is
        // below mapping->glyphs, and so below the number of glyphs in the image.
        if (mapping->glyphs > glyphs)
            return refused(
                problemOf(Kind::MappingPastImage, lineOf(*mappingField), mapping->glyphs, glyphs));
        // An empty raw file ends here at the latest: it has 0 glyphs, and a replacement of 0 is
        // already past that.
        if (mapping->replacement >= glyphs)
            return refused(problemOf(Kind::MappingPastImage, lineOf(*mappingField),
                                     mapping->replacement, glyphs, "replacement"));

        // Each code's glyph, by its character.
        const std::array<char32_t, GlyphCount> names =
            glyphCharacters(m_options.characters ? &*m_options.characters : nullptr);
        std::array<BaselineGlyph, GlyphCount> kept {};
        std::array<bool, GlyphCount> clipped {};
        bool any = false;
        // Coordinates are pixels of the whole image. The highest bit of a byte is its leftmost
        // pixel, so x = 10 is bit 0x20 of the row's second byte.
        const auto lit = [&](long long x, long long y) {
            const auto byte = static_cast<unsigned char>(
                raw.bytes[static_cast<std::size_t>(y * bytesPerRow + x / 8)]);
            return (byte & (0x80u >> (x % 8))) != 0;
        };
        for (int code = FirstCode; code <= LastCode; ++code) {
            const auto index = static_cast<std::size_t>(code - FirstCode);
            kept[index].code = code;
            const std::optional<long long> glyph = glyphIndex(*mapping, names[index]);
            // A code whose character is not mapped stays without rows; the replacement glyph is
            // not put in its place.
            if (!glyph)
                continue;
            any = true;
            // Glyphs lie in the image row by row. With 16 across and a size of 6 x 8, glyph 33 is
            // the second in the third row: left is 1 * 6 = 6 and top is 2 * 8 = 16.
            const long long left = *glyph % glyphsAcross * *width;
            const long long top = *glyph / glyphsAcross * *height;
            for (long long row = 0; row < *height; ++row) {
                BaselineRow baselineRow;
                // Heights count upward from the baseline: with a baseline of 6, row 0 has y = 6,
                // row 6 has y = 0 and row 7 has y = -1.
                baselineRow.y = static_cast<int>(*baseline - row);
                for (long long column = 0; column < *width; ++column) {
                    if (!lit(left + column, top + row))
                        continue;
                    // The bit order turns round here, as the lowest bit of columns is the leftmost
                    // dot. A lit dot past the last column kept marks the glyph as clipped, while
                    // blank columns there cost nothing.
                    if (column < GlyphColumns)
                        baselineRow.columns |= static_cast<std::uint8_t>(1u << column);
                    else
                        clipped[index] = true;
                }
                if (baselineRow.columns != 0)
                    kept[index].rows.push_back(baselineRow);
            }
        }
        if (!any)
            return refused(problemOf(Kind::NoGlyphs, lineOf(*mappingField), 0, 0, "glyph_mapping"));
        // The baseline row counts as part of the ascent. With a height of 8 and a baseline of 6
        // the ascent is 7 and the descent 1, and the two add up to the height.
        const int ascent = static_cast<int>(*baseline) + 1;
        const int descent = static_cast<int>(*height) - ascent;
        return readOnBaseline(placeFont(kept, clipped, ascent, descent, m_options.shiftRows));
    }

private:
    // Accepts a mapping built on the spot from a string, or a name that leads to one. A name is
    // followed by calling itself on the initializer that parseFile() recorded.
    std::optional<Mapping> mappingOf(Span span, std::optional<ImportProblem> &problem,
                                     int depth = 0)
    {
        const long long line = m_tokens[span.begin].line;
        // Set before anything is tried, so that each plain return of no mapping below leaves a
        // problem behind. It holds for a string mappingOfString() refuses too.
        problem = problemOf(Kind::MissingField, line, 0, 0, "glyph_mapping");
        if (const auto arguments = callArguments(m_tokens, span, {"new"}, 2)) {
            const Span text = (*arguments)[0];
            const std::optional<long long> replacement = integerOf(m_tokens, (*arguments)[1]);
            if (text.end != text.begin + 1 || m_tokens[text.begin].type != Token::Type::String ||
                !replacement || *replacement < 0)
                return std::nullopt;
            return mappingOfString(m_tokens[text.begin].characters, *replacement);
        }
        // &NAME, &path::NAME: a const of the file, or one embedded-graphics has.
        std::size_t at = span.begin;
        if (at < span.end && m_tokens[at].is("&"))
            ++at;
        std::string name;
        for (; at < span.end; ++at) {
            if (m_tokens[at].type == Token::Type::Name)
                name = m_tokens[at].text;
            else if (!m_tokens[at].is("::"))
                return std::nullopt;
        }
        if (name.empty())
            return std::nullopt;
        // The file's own items come before the built-in name, so a const called ASCII in the
        // source wins. The depth limit ends consts that refer to each other in a circle; such a
        // name is then reported as unknown.
        if (const auto item = m_file.items.find(name); item != m_file.items.end() && depth < 4)
            return mappingOf(item->second, problem, depth + 1);
        // NUL, space and tilde make one range of 95 characters, and the replacement is index 63 -
        // 32 = 31, the question mark. The length is passed along because the string starts with a
        // NUL.
        if (name == "ASCII")
            return mappingOfString(std::u32string(U"\0 ~", 3), '?' - ' ');
        problem = problemOf(Kind::UnknownMapping, line, 0, 0, name);
        return std::nullopt;
    }

    const std::vector<Token> &m_tokens;
    const RustFile &m_file;
    const ReadOptions &m_options;
    long long m_line = 0;
};

// A character in a Rust string literal: printable ASCII as itself, a quote
// and a backslash escaped, anything else as \u{…}.
void appendEscaped(std::string &text, char32_t c)
{
    static constexpr char digits[] = "0123456789abcdef";
    if (c == U'"' || c == U'\\') {
        text += '\\';
        text += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
        text += static_cast<char>(c);
    } else {
        std::string hex;
        // Digits are put in front from the lowest up: 0xA0 gives "0", then "a0". The test for an
        // empty string makes zero come out as one digit.
        for (char32_t v = c; v != 0 || hex.empty(); v >>= 4)
            hex.insert(hex.begin(), digits[v & 0xF]);
        text += "\\u{" + hex + "}";
    }
}

// A file name in a Rust string literal: its UTF-8 as it is, but for quotes,
// backslashes and control characters.
std::string quotedName(std::string_view name)
{
    std::string text = "\"";
    // Works on bytes: those from 0x80 up are copied as they are, so UTF-8 sequences stay whole.
    // The casts to unsigned keep them from looking like control characters where char is signed.
    for (const char c : name) {
        if (c == '"' || c == '\\')
            text += std::string("\\") + c;
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            appendEscaped(text, static_cast<unsigned char>(c));
        else
            text += c;
    }
    return text + "\"";
}

} // namespace

// A plain search for two type names, without lexing, so it answers for any piece of text. Both
// have to be in the part passed in.
bool claimsEmbeddedGraphics(std::string_view start)
{
    return start.find("MonoFont") != std::string_view::npos &&
        start.find("ImageRaw") != std::string_view::npos;
}

// Gives every code a character other than NUL, which a mapping string needs because NUL starts a
// range there. Without a table each code stands for the character of the same number, and the
// second pass finds nothing to fill.
std::array<char32_t, GlyphCount> glyphCharacters(const std::array<char32_t, GlyphCount> *characters)
{
    std::array<char32_t, GlyphCount> names {};
    const auto taken = [&names](char32_t c) { return std::ranges::find(names, c) != names.end(); };
    const auto given = [characters](int code) -> char32_t {
        return characters ? (*characters)[static_cast<std::size_t>(code - FirstCode)]
                          : static_cast<char32_t>(code);
    };
    // Given characters are placed first, and a NUL in names means not set yet. Where two codes
    // have the same character the lower one keeps it, as a reader would take the first entry
    // anyway.
    for (int code = FirstCode; code <= LastCode; ++code) {
        const char32_t c = given(code);
        if (c != U'\0' && !taken(c))
            names[static_cast<std::size_t>(code - FirstCode)] = c;
    }
    const auto setElsewhere = [&](char32_t c) {
        for (int code = FirstCode; code <= LastCode; ++code)
            if (given(code) == c)
                return true;
        return false;
    };
    // What is left gets its own code as a character if that is still free, or else one from
    // Unicode's private use area: code 65 becomes U+E041. This has to follow the first pass, so
    // that it does not take a character given to a later code.
    for (int code = FirstCode; code <= LastCode; ++code) {
        char32_t &name = names[static_cast<std::size_t>(code - FirstCode)];
        if (name != U'\0')
            continue;
        const auto own = static_cast<char32_t>(code);
        name = !taken(own) && !setElsewhere(own) ? own : static_cast<char32_t>(0xE000 + code);
    }
    return names;
}

std::string rustConstName(std::string_view name)
{
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool capital = c >= 'A' && c <= 'Z';
        // A word break goes before a capital that follows a small letter or a digit: MyFont
        // becomes My_Font, and a run of capitals such as LCD stays together. This has to be done
        // before the case is lost below.
        if (capital && i > 0 &&
            ((name[i - 1] >= 'a' && name[i - 1] <= 'z') ||
             (name[i - 1] >= '0' && name[i - 1] <= '9')))
            words += '_';
        words += c;
    }
    identifiers::IdentifierRules rules;
    rules.others = identifiers::IdentifierRules::Others::JoinWords;
    rules.emptyName = "FONT";
    rules.digitPrefix = "FONT_";
    std::string identifier = identifiers::identifierOf(words, rules);
    // Changes ASCII letters only and does not depend on the locale.
    for (char &c : identifier)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return identifier;
}

// Runs the whole import once the data is there. The order is the size limit, the lexer, the parser
// and then the fonts, and a source without any MonoFont gives the separate status NotRecognised
// instead of a plain refusal.
ReadResult EmbeddedGraphicsReader::finish()
{
    if (m_file.tooLarge())
        return refused(problemOf(Kind::TooLarge, 0,
                                 static_cast<long long>(EmbeddedGraphicsMaxFile) + 1,
                                 static_cast<long long>(EmbeddedGraphicsMaxFile)));
    RustTokens lexer(m_file.bytes());
    if (auto problem = lexer.run(); problem)
        return refused(*problem);
    const RustFile file = parseFile(lexer.tokens);
    if (file.fonts.empty())
        return refused(problemOf(Kind::NoArray, 0), ReadResult::Status::NotRecognised);
    // The lexer, the parsed file and the reading object share the same tokens, so the first two
    // have to stay in scope as long as the last is used.
    FontRead reading(lexer.tokens, file, m_options);
    FontChoice choice(m_options.array);
    std::optional<ReadResult> firstRefusal;
    // Without a chosen name the fonts are tried in the order of the source and the first that
    // reads is taken. The first refusal is kept, so that a failure reports the earliest font's
    // problem and not the last one's.
    for (const RustFile::Font &font : file.fonts) {
        // Only the font asked for is read, as each reads a raw file of its own.
        if (!m_options.array.empty() && font.name != m_options.array)
            continue;
        ReadResult read = reading.read(font);
        if (read.ok()) {
            choice.take(font.name, std::move(read));
            break;
        }
        if (!firstRefusal)
            firstRefusal = std::move(read);
    }
    return std::move(choice).result(firstRefusal ? std::move(*firstRefusal) : ReadResult {});
}

// Writes the layout read() expects: 1 bit a pixel, glyphs in code order from FirstCode, row by
// row. The string starts as all zero bits, so only the lit dots need work.
std::string encodeEmbeddedGraphicsImage(const GlyphTable &glyphs)
{
    // There is no rounding up here as there is in read(), so the image width has to remain a
    // multiple of 8.
    constexpr int bytesPerRow = EmbeddedGraphicsImageWidth / 8;
    std::string image(static_cast<std::size_t>(bytesPerRow * EmbeddedGraphicsImageHeight), '\0');
    for (int code = FirstCode; code <= LastCode; ++code) {
        const int index = code - FirstCode;
        const int left = index % EmbeddedGraphicsGlyphsAcross * GlyphColumns;
        const int top = index / EmbeddedGraphicsGlyphsAcross * GlyphRows;
        for (int row = 0; row < GlyphRows; ++row) {
            for (int column = 0; column < GlyphColumns; ++column) {
                if (glyphs.GetDot(code, row * GlyphColumns + column) == 0)
                    continue;
                const int x = left + column;
                auto &byte = image[static_cast<std::size_t>((top + row) * bytesPerRow + x / 8)];
                // The byte goes through unsigned char so that a set high bit is not spread by sign
                // extension. OR keeps dots written earlier, as glyphs whose width is no multiple
                // of 8 share bytes.
                byte = static_cast<char>(static_cast<unsigned char>(byte) | (0x80u >> (x % 8)));
            }
        }
    }
    return image;
}

// Builds the source that goes with the image of encodeEmbeddedGraphicsImage(); rawName is the name
// under which the Rust compiler will look for that image.
std::string encodeEmbeddedGraphics(std::string_view name, std::string_view rawName,
                                   const std::array<char32_t, GlyphCount> *characters)
{
    const std::array<char32_t, GlyphCount> names = glyphCharacters(characters);
    // Runs of three characters or more that follow each other are ranges.
    std::string mapping;
    // The names are written in code order without leaving any out, so the index of an entry equals
    // the code less FirstCode, the place of its glyph in the image.
    for (std::size_t i = 0; i < names.size();) {
        std::size_t end = i + 1;
        while (end < names.size() && names[end] == names[end - 1] + 1)
            ++end;
        if (end - i >= 3) {
            mapping += "\\0";
            appendEscaped(mapping, names[i]);
            appendEscaped(mapping, names[end - 1]);
        } else {
            for (std::size_t j = i; j < end; ++j)
                appendEscaped(mapping, names[j]);
        }
        i = end;
    }
    const std::string constName = rustConstName(name);
    // The index of the question mark's code, its distance from FirstCode, since the mapping and
    // the image are both in code order.
    const std::string replacement = std::to_string('?' - FirstCode);
    std::string source;
    source += "// " + constName +
        ": a 6 x 8 font of codes 32 to 191 for embedded-graphics. Its raw image holds\n"
        "// the glyphs in code order, 16 a row, 1 bit a pixel, the highest bit leftmost.\n\n";
    source += "use embedded_graphics::{\n"
              "    geometry::Size,\n"
              "    image::ImageRaw,\n"
              "    mono_font::{mapping::StrGlyphMapping, DecorationDimensions, MonoFont},\n"
              "};\n\n";
    source += "pub const " + constName + ": MonoFont = MonoFont {\n";
    source += "    image: ImageRaw::new(include_bytes!(" + quotedName(rawName) + "), " +
        std::to_string(EmbeddedGraphicsImageWidth) + "),\n";
    source +=
        "    glyph_mapping: &StrGlyphMapping::new(\"" + mapping + "\", " + replacement + "),\n";
    source += "    character_size: Size::new(" + std::to_string(GlyphColumns) + ", " +
        std::to_string(GlyphRows) + "),\n";
    source += "    character_spacing: 0,\n";
    source += "    baseline: " + std::to_string(EmbeddedGraphicsBaseline) + ",\n";
    // The line under the text is drawn two rows below the baseline, and the one through it at half
    // the glyph's height, each one pixel thick. read() does not look at either field.
    source += "    underline: DecorationDimensions::new(" +
        std::to_string(EmbeddedGraphicsBaseline + 2) + ", 1),\n";
    source +=
        "    strikethrough: DecorationDimensions::new(" + std::to_string(GlyphRows / 2) + ", 1),\n";
    source += "};\n";
    return source;
}

} // namespace font
