#include "font/formats/carrayreader.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace font {

namespace {

constexpr std::array<long long, 5> acceptedGlyphCounts {95, 96, 128, 160, 256};
constexpr long long largestByte = 255;
constexpr long long largestValue = std::numeric_limits<long long>::max();

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}
bool isLetter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// GCC and Clang take '$' and any UTF-8 byte in an identifier.
bool isIdentifierChar(unsigned char c)
{
    return isLetter(c) || isDigit(c) || c == '_' || c == '$' || c >= 0x80;
}

int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99; // a digit of no base
}

bool isRawPrefix(std::string_view identifier)
{
    return identifier == "R" || identifier == "LR" || identifier == "uR" || identifier == "UR" ||
        identifier == "u8R";
}

// A raw string's delimiter holds no blank, control character, parenthesis or
// backslash.
bool isRawDelimiterChar(unsigned char c)
{
    return c > ' ' && c < 0x7f && c != '(' && c != ')' && c != '\\';
}

} // namespace

void CArrayReader::Literal::start(char first)
{
    *this = Literal();
    if (first == '0') {
        m_phase = Phase::Zero; // "0" alone is an octal literal
        m_base = 8;
    } else {
        m_value = static_cast<std::uint64_t>(first - '0');
    }
}

void CArrayReader::Literal::take(char c)
{
    if (!m_valid)
        return;
    switch (m_phase) {
    case Phase::Zero:
        if (c == 'x' || c == 'X' || c == 'b' || c == 'B') {
            m_base = c == 'x' || c == 'X' ? 16 : 2;
            m_phase = Phase::Prefix;
            return;
        }
        m_phase = Phase::Digits;
        break;
    case Phase::Prefix: // a digit must follow 0x or 0b, not a separator
        if (digitValue(c) >= m_base) {
            m_valid = false;
            return;
        }
        m_phase = Phase::Digits;
        break;
    case Phase::Digits:
    case Phase::Suffix:
        break;
    }

    if (m_phase == Phase::Digits) {
        if (c == '\'') {
            m_valid = !m_separatorLast;
            m_separatorLast = true;
            return;
        }
        const int digit = digitValue(c);
        if (digit < m_base) {
            m_separatorLast = false;
            if (m_overflow)
                return;
            const auto base = static_cast<std::uint64_t>(m_base);
            const auto add = static_cast<std::uint64_t>(digit);
            if (m_value > (std::numeric_limits<std::uint64_t>::max() - add) / base)
                m_overflow = true;
            else
                m_value = m_value * base + add;
            return;
        }
        if (m_separatorLast) {
            m_valid = false;
            return;
        }
        m_phase = Phase::Suffix;
    }

    // u, l, ul, lu, ll, ull, llu in either case, but ll not mixed.
    if (c == 'u' || c == 'U') {
        m_valid = !m_unsigned;
        m_unsigned = true;
        m_longLast = false;
    } else if (c == 'l' || c == 'L') {
        if (m_longs == 0) {
            m_longs = 1;
            m_longLetter = c;
            m_longLast = true;
        } else {
            m_valid = m_longs == 1 && m_longLast && c == m_longLetter;
            m_longs = 2;
        }
    } else {
        m_valid = false;
    }
}

bool CArrayReader::feed(std::string_view bytes)
{
    for (const char c : bytes) {
        if (m_done)
            return false;
        // Font sources are small text: a NUL byte says the file is binary,
        // and a search past LongestSource would only keep the user waiting
        // on a disk image picked by mistake.
        if (c == '\0' || ++m_bytesRead > LongestSource) {
            finish();
            return false;
        }
        take(static_cast<unsigned char>(c));
    }
    return !m_done;
}

// A UTF-8 byte-order mark before the first line is no part of it, so a
// directive there is still one.
void CArrayReader::take(unsigned char c)
{
    static constexpr std::array<unsigned char, 3> byteOrderMark {0xEF, 0xBB, 0xBF};
    if (m_byteOrderMark >= 0) {
        const auto matched = static_cast<std::size_t>(m_byteOrderMark);
        if (c == byteOrderMark[matched]) {
            m_byteOrderMark = matched + 1 == byteOrderMark.size() ? -1 : m_byteOrderMark + 1;
            return;
        }
        m_byteOrderMark = -1;
        for (std::size_t i = 0; i < matched; ++i)
            joinLines(byteOrderMark[i]);
    }
    joinLines(c);
}

// A backslash right before a line end joins the two lines, wherever it is, as
// the compiler's second translation phase does. A line end is CR LF, LF or a
// lone CR; each reaches the lexer as one LF.
void CArrayReader::joinLines(unsigned char c)
{
    if (m_afterCarriageReturn) {
        m_afterCarriageReturn = false;
        if (c == '\n')
            return;
    }
    if (c == '\r' || c == '\n') {
        m_afterCarriageReturn = c == '\r';
        if (m_heldBackslash) {
            m_heldBackslash = false;
            ++m_line;
            return;
        }
        lex('\n');
        return;
    }
    if (m_heldBackslash) {
        m_heldBackslash = false;
        lex('\\');
    }
    if (c == '\\')
        m_heldBackslash = true;
    else
        lex(c);
}

void CArrayReader::lex(unsigned char c)
{
    if (m_done)
        return;
    if (c == '\n')
        ++m_line;
    step(c);
}

void CArrayReader::step(unsigned char c)
{
    switch (m_lex) {
    case Lex::Code:
        code(c);
        return;
    case Lex::Slash:
        if (c == '/' || c == '*') {
            m_lex = c == '/' ? Lex::LineComment : Lex::BlockComment;
            return;
        }
        m_lex = Lex::Code;
        otherToken(); // the slash itself
        code(c);
        return;
    case Lex::LineComment:
        if (c == '\n') {
            m_lex = Lex::Code;
            code(c);
        }
        return;
    case Lex::BlockComment:
        if (c == '*')
            m_lex = Lex::BlockStar;
        return;
    case Lex::BlockStar:
        if (c == '/')
            m_lex = Lex::Code;
        else if (c != '*')
            m_lex = Lex::BlockComment;
        return;
    case Lex::Quoted:
    case Lex::QuotedEscape:
        if (c == '\n') { // unterminated: it ends with its line
            m_lex = Lex::Code;
            code(c);
        } else if (m_lex == Lex::QuotedEscape) {
            m_lex = Lex::Quoted;
        } else if (c == '\\') {
            m_lex = Lex::QuotedEscape;
        } else if (c == static_cast<unsigned char>(m_quote)) {
            m_lex = Lex::Code;
        }
        return;
    case Lex::RawDelimiter:
        if (c == '(') {
            m_lex = Lex::RawBody;
            m_rawMatch = -1;
        } else if (isRawDelimiterChar(c) && m_rawLength < m_rawDelimiter.size()) {
            m_rawDelimiter[m_rawLength++] = static_cast<char>(c);
        } else { // no raw string after all
            m_lex = Lex::Code;
            code(c);
        }
        return;
    case Lex::RawBody:
        // The delimiter holds no ')', so a mismatch can only restart at one.
        if (m_rawMatch >= 0) {
            const auto matched = static_cast<std::size_t>(m_rawMatch);
            if (matched < m_rawLength && c == static_cast<unsigned char>(m_rawDelimiter[matched])) {
                ++m_rawMatch;
                return;
            }
            if (matched == m_rawLength && c == '"') {
                m_lex = Lex::Code;
                return;
            }
            m_rawMatch = -1;
        }
        if (c == ')')
            m_rawMatch = 0;
        return;
    case Lex::Identifier:
        if (isIdentifierChar(c)) {
            if (m_identifierLength < m_identifier.size())
                m_identifier[m_identifierLength++] = static_cast<char>(c);
            return;
        }
        m_lex = Lex::Code;
        if (c == '"' && isRawPrefix(std::string_view(m_identifier.data(), m_identifierLength))) {
            m_lex = Lex::RawDelimiter;
            m_rawLength = 0;
            return;
        }
        code(c);
        return;
    case Lex::Number:
        // A preprocessing number: 0x1e+5 is one, and no integer.
        if (c == '\'') {
            m_lex = Lex::NumberQuote;
            return;
        }
        if (isLetter(c) || isDigit(c) || c == '_' || c == '.' ||
            ((c == '+' || c == '-') &&
             (m_lastNumberChar == 'e' || m_lastNumberChar == 'E' || m_lastNumberChar == 'p' ||
              m_lastNumberChar == 'P'))) {
            m_literal.take(static_cast<char>(c));
            m_lastNumberChar = static_cast<char>(c);
            return;
        }
        m_lex = Lex::Code;
        endNumber();
        code(c);
        return;
    case Lex::NumberQuote:
        if (isLetter(c) || isDigit(c) || c == '_') {
            m_literal.take('\'');
            m_literal.take(static_cast<char>(c));
            m_lastNumberChar = static_cast<char>(c);
            m_lex = Lex::Number;
            return;
        }
        // Not a digit separator: the quote opens a character literal.
        m_lex = Lex::Code;
        endNumber();
        code('\'');
        step(c);
        return;
    }
}

void CArrayReader::code(unsigned char c)
{
    switch (c) {
    case '\n':
        m_atLineStart = true;
        m_inDirective = false;
        return;
    case ' ':
    case '\t':
    case '\v':
    case '\f':
        return;
    case '/':
        m_lex = Lex::Slash;
        return;
    case '"':
    case '\'':
        m_quote = static_cast<char>(c);
        m_lex = Lex::Quoted;
        otherToken();
        return;
    case '#':
        if (m_atLineStart) {
            m_atLineStart = false;
            m_inDirective = true;
            return;
        }
        otherToken();
        return;
    case '{':
    case '}':
    case ',':
    case '+':
    case '-':
        punctuator(static_cast<char>(c));
        return;
    default:
        break;
    }
    if (isDigit(c)) {
        m_atLineStart = false;
        m_lex = Lex::Number;
        m_literal.start(static_cast<char>(c));
        m_literalLine = m_line;
        m_lastNumberChar = static_cast<char>(c);
        return;
    }
    if (isIdentifierChar(c)) {
        m_lex = Lex::Identifier;
        m_identifier[0] = static_cast<char>(c);
        m_identifierLength = 1;
    }
    otherToken();
}

void CArrayReader::otherToken()
{
    m_atLineStart = false;
    if (!m_inDirective && m_list != List::Searching)
        giveUp();
}

void CArrayReader::punctuator(char c)
{
    m_atLineStart = false;
    if (m_inDirective)
        return;
    switch (m_list) {
    case List::Searching:
        if (c == '{')
            openList();
        return;
    case List::Open:
    case List::AfterComma:
        if (c == '{') {
            ++m_depth;
            m_list = List::Open;
            return;
        }
        if (c == '+' || c == '-') {
            m_negative = c == '-';
            m_list = List::AfterSign;
            return;
        }
        if (c == '}' && m_list == List::AfterComma) // a trailing comma
            break;
        giveUp(); // "{}", "{,", ",,"
        return;
    case List::AfterSign:
        giveUp();
        return;
    case List::AfterItem:
        if (c == ',') {
            m_list = List::AfterComma;
            return;
        }
        if (c == '}')
            break;
        giveUp();
        if (c == '{') // "{1 {": the search goes on from the spoiling brace
            openList();
        return;
    }

    if (--m_depth == 0)
        complete();
    else
        m_list = List::AfterItem;
}

void CArrayReader::endNumber()
{
    if (m_inDirective || m_list == List::Searching)
        return;
    if (!m_literal.isInteger() || m_list == List::AfterItem) {
        giveUp();
        return;
    }
    const std::uint64_t value = m_literal.m_value;
    if (m_literal.m_overflow || (!m_negative && value > largestByte)) {
        problem(ImportProblem::Kind::ValueTooLarge,
                m_literal.m_overflow || value > static_cast<std::uint64_t>(largestValue)
                    ? largestValue
                    : static_cast<long long>(value),
                m_literalLine);
    } else if (m_negative && value != 0) {
        // -2^63 is the last negative value a long long holds.
        const std::uint64_t largestMagnitude = static_cast<std::uint64_t>(largestValue) + 1;
        problem(ImportProblem::Kind::NegativeValue,
                value >= largestMagnitude ? std::numeric_limits<long long>::min()
                                          : -static_cast<long long>(value),
                m_literalLine);
    } else if (m_count < static_cast<long long>(KeptValues)) {
        m_values[static_cast<std::size_t>(m_count)] = static_cast<std::uint8_t>(value);
    }
    if (m_count < largestValue)
        ++m_count;
    m_negative = false;
    m_list = List::AfterItem;
}

void CArrayReader::openList()
{
    m_list = List::Open;
    m_depth = 1;
    m_listLine = m_line;
    m_count = 0;
    m_negative = false;
    m_hasProblem = false;
}

void CArrayReader::giveUp()
{
    m_list = List::Searching;
    m_depth = 0;
}

void CArrayReader::problem(ImportProblem::Kind kind, long long value, long long line)
{
    if (m_hasProblem)
        return;
    m_hasProblem = true;
    m_problem = ImportProblem();
    m_problem.kind = kind;
    m_problem.value = value;
    m_problem.line = line;
    if (kind == ImportProblem::Kind::ValueTooLarge)
        m_problem.limit = largestByte;
}

void CArrayReader::complete()
{
    // A list that is no font does not end the search: a firmware source may
    // hold a small table, or a frame buffer "{0}", before its font. The first
    // refusal is told only where no later list is a font.
    const auto keepLooking = [this](const ImportProblem &refusal) {
        if (!m_refused) {
            m_refused = true;
            m_refusal = refusal;
        }
        giveUp();
    };
    if (m_hasProblem) {
        keepLooking(m_problem);
        return;
    }
    // Six columns a glyph before five: 960 is read as 160 glyphs of six.
    long long glyphs = 0;
    int columns = 0;
    for (const int bytesPerGlyph : {GlyphColumns, GlyphColumns - 1}) {
        for (const long long count : acceptedGlyphCounts) {
            if (columns == 0 && m_count == count * bytesPerGlyph) {
                glyphs = count;
                columns = bytesPerGlyph;
            }
        }
    }
    if (columns == 0) {
        if (m_count < SmallestFont) { // too short for any font: not one
            giveUp();
            return;
        }
        ImportProblem wrongCount;
        wrongCount.kind = ImportProblem::Kind::WrongCount;
        wrongCount.value = m_count;
        wrongCount.line = m_listLine;
        keepLooking(wrongCount);
        return;
    }
    m_done = true;
    m_result = ReadResult();
    const int firstCode = glyphs == 128 || glyphs == 256 ? 0 : FirstCode;
    const int lastCode = std::min<int>(LastCode, firstCode + static_cast<int>(glyphs) - 1);
    for (int code = std::max(firstCode, FirstCode); code <= lastCode; ++code) {
        for (int column = 0; column < columns; ++column) {
            const auto at = static_cast<std::size_t>((code - firstCode) * columns + column);
            for (int row = 0; row < GlyphRows; ++row)
                m_result.glyphs.SetDot(code, row * GlyphColumns + column,
                                       (m_values[at] >> row) & 1);
        }
    }
    m_result.status = ReadResult::Status::Read;
}

ReadResult CArrayReader::finish()
{
    if (!m_done) {
        m_done = true;
        m_result = ReadResult();
        if (m_refused) {
            m_result.status = ReadResult::Status::Refused;
            m_result.problem = m_refusal;
        } else {
            m_result.problem.kind = ImportProblem::Kind::NoArray;
            m_result.problem.line = m_list == List::Searching ? 0 : m_listLine;
        }
    }
    return m_result;
}

} // namespace font
