#include "font/formats/carrayreader.h"

#include "font/formats/csourcetext.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>

namespace font {

namespace {

// The glyph counts of the fonts firmware most often holds: a count that the
// other readings of a table do not give makes a reading sure.
constexpr std::array<long long, 5> commonGlyphCounts {95, 96, 128, 160, 256};
constexpr int capitalA = 'A';
constexpr int capitalZ = 'Z';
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

// A digit of no base is past every base.
int digitValue(char c)
{
    const int value = hexDigitValue(c);
    return value < 0 ? 99 : value;
}

bool isCommonCount(long long glyphs)
{
    return std::ranges::find(commonGlyphCounts, glyphs) != commonGlyphCounts.end();
}

// Arduino's binary.h names every byte from B0 to B11111111, with leading
// zeros up to eight digits.
std::optional<std::uint64_t> arduinoBinary(std::string_view name)
{
    if (name.size() < 2 || name.size() > 9 || name[0] != 'B')
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : name.substr(1)) {
        if (c != '0' && c != '1')
            return std::nullopt;
        value = value * 2 + static_cast<std::uint64_t>(c - '0');
    }
    return value;
}

int bitLength(int value)
{
    int bits = 0;
    while (value >> bits)
        ++bits;
    return bits;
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
    m_spelling[m_spelled++] = first;
    if (first == '0') {
        m_phase = Phase::Zero; // "0" alone is an octal literal
        m_base = 8;
    } else {
        m_value = static_cast<std::uint64_t>(first - '0');
    }
}

void CArrayReader::Literal::take(char c)
{
    if (m_spelled < m_spelling.size())
        m_spelling[m_spelled++] = c;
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
            if (m_identifier.m_length < m_identifier.m_text.size())
                m_identifier.m_text[m_identifier.m_length++] = static_cast<char>(c);
            else
                m_identifierTooLong = true;
            return;
        }
        m_lex = Lex::Code;
        if (c == '"' && !m_identifierTooLong && isRawPrefix(m_identifier.view())) {
            otherToken();
            m_lex = Lex::RawDelimiter;
            m_rawLength = 0;
            return;
        }
        identifierToken();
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
        if (m_inDirective)
            endDirective();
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
            m_directive = Directive::Start;
            return;
        }
        otherToken();
        return;
    case '{':
    case '}':
    case ',':
    case '+':
    case '-':
    case '(':
    case ')':
    case '[':
    case ']':
    case '<':
    case '>':
    case ';':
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
        m_atLineStart = false;
        m_lex = Lex::Identifier;
        m_identifier.m_text[0] = static_cast<char>(c);
        m_identifier.m_length = 1;
        m_identifierTooLong = false;
        return;
    }
    otherToken();
}

void CArrayReader::otherToken()
{
    m_atLineStart = false;
    if (m_inDirective) {
        m_directive = Directive::Other;
        return;
    }
    if (m_list != List::Searching)
        giveUp();
    else if (m_inBracket)
        m_bracketTokens += 2; // "[2 * 6]": no dimension that is read
}

void CArrayReader::identifierToken()
{
    m_atLineStart = false;
    if (m_inDirective) {
        directiveToken(true, false, 0);
        return;
    }
    const std::string_view name = m_identifierTooLong ? std::string_view() : m_identifier.view();
    switch (m_list) {
    case List::Searching:
        if (m_inBracket) {
            ++m_bracketTokens;
            m_bracketValue = macroValue(name);
        } else if (m_angleDepth > 0 && m_templateCount < m_templateArguments.size()) {
            if (const long long defined = macroValue(name); defined > 0)
                m_templateArguments[m_templateCount++] = defined;
        }
        return;
    case List::Open:
    case List::AfterComma:
    case List::AfterSign:
    case List::AfterCast:
        if (const std::optional<std::uint64_t> binary = arduinoBinary(name)) {
            value(*binary, false, m_line);
            return;
        }
        break;
    case List::CastOpen:
    case List::CastType: // "(unsigned char)" is two names
        m_list = List::CastType;
        return;
    case List::AfterItem:
        break;
    }
    giveUp();
}

void CArrayReader::directiveToken(bool isName, bool isNumber, long long number)
{
    switch (m_directive) {
    case Directive::Start:
        m_directive =
            isName && m_identifier.view() == "define" ? Directive::Define : Directive::Other;
        return;
    case Directive::Define:
        if (isName && !m_identifierTooLong) {
            m_newMacro.m_name = m_identifier;
            m_directive = Directive::Name;
            return;
        }
        break;
    case Directive::Name:
        if (isNumber) {
            m_newMacro.m_value = number;
            m_directive = Directive::Value;
            return;
        }
        break;
    case Directive::None:
    case Directive::Value:
    case Directive::Other:
        break;
    }
    m_directive = Directive::Other;
}

// A macro defined again takes its new value; past KeptMacros names, no more
// are kept, and a dimension that names one is read as not given.
void CArrayReader::endDirective()
{
    if (m_directive == Directive::Value) {
        const auto kept =
            std::find_if(m_macros.begin(), m_macros.begin() + m_macroCount, [this](const Macro &m) {
                return m.m_name.view() == m_newMacro.m_name.view();
            });
        if (kept != m_macros.begin() + m_macroCount)
            kept->m_value = m_newMacro.m_value;
        else if (m_macroCount < m_macros.size())
            m_macros[m_macroCount++] = m_newMacro;
    }
    m_directive = Directive::None;
}

long long CArrayReader::macroValue(std::string_view name) const
{
    for (std::size_t i = 0; i < m_macroCount; ++i) {
        if (!name.empty() && m_macros[i].m_name.view() == name)
            return m_macros[i].m_value;
    }
    return -1;
}

void CArrayReader::resetDeclaration()
{
    m_dimensionCount = 0;
    m_inBracket = false;
    m_angleDepth = 0;
    m_templateCount = 0;
}

void CArrayReader::punctuator(char c)
{
    m_atLineStart = false;
    if (m_inDirective) {
        m_directive = Directive::Other;
        return;
    }
    switch (m_list) {
    case List::Searching:
        switch (c) {
        case '{':
            openList();
            return;
        case '}':
        case ';':
            resetDeclaration();
            return;
        case '[':
            m_inBracket = true;
            m_bracketValue = -1;
            m_bracketTokens = 0;
            return;
        case ']':
            if (m_inBracket && m_dimensionCount < m_dimensions.size())
                m_dimensions[m_dimensionCount++] = m_bracketTokens == 1 ? m_bracketValue : -1;
            m_inBracket = false;
            return;
        case '<':
            ++m_angleDepth;
            return;
        case '>':
            if (m_angleDepth > 0)
                --m_angleDepth;
            return;
        default:
            if (m_inBracket)
                m_bracketTokens += 2;
            return;
        }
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
        if (c == '(') {
            m_list = List::CastOpen;
            return;
        }
        if (c == '}' && m_list == List::AfterComma) // a trailing comma
            break;
        giveUp(); // "{}", "{,", ",,"
        return;
    case List::AfterSign:
        if (c == '(') {
            m_list = List::CastOpen;
            return;
        }
        giveUp();
        return;
    case List::AfterCast:
        if (c == '+' || c == '-') {
            m_negative = c == '-';
            m_list = List::AfterSign;
            return;
        }
        giveUp();
        return;
    case List::CastType:
        if (c == ')') {
            m_list = List::AfterCast;
            return;
        }
        giveUp();
        return;
    case List::CastOpen:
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
    const bool integer = m_literal.isInteger() && !m_literal.m_overflow;
    const long long number =
        integer && m_literal.m_value <= static_cast<std::uint64_t>(largestValue)
        ? static_cast<long long>(m_literal.m_value)
        : -1;
    if (m_inDirective) {
        directiveToken(false, number >= 0, number);
        return;
    }
    if (m_list == List::Searching) {
        numberOutsideList(number);
        return;
    }
    if (m_list != List::Open && m_list != List::AfterComma && m_list != List::AfterSign &&
        m_list != List::AfterCast) {
        giveUp();
        return;
    }
    if (!m_literal.isInteger()) {
        // A number in a value's place that is no integer: the list is no
        // font, and says why where no list is.
        problem(ImportProblem::Kind::NotInteger, 0, m_literalLine);
        if (m_problem.kind == ImportProblem::Kind::NotInteger && m_problem.word.empty())
            m_problem.word = m_literal.spelling();
        if (m_count < largestValue)
            ++m_count;
        m_negative = false;
        m_list = List::AfterItem;
        return;
    }
    value(m_literal.m_value, m_literal.m_overflow, m_literalLine);
}

void CArrayReader::numberOutsideList(long long number)
{
    if (m_inBracket) {
        ++m_bracketTokens;
        m_bracketValue = number;
    } else if (m_angleDepth > 0 && m_templateCount < m_templateArguments.size()) {
        m_templateArguments[m_templateCount++] = number;
    }
}

void CArrayReader::value(std::uint64_t value, bool overflow, long long line)
{
    if (overflow || (!m_negative && value > largestByte)) {
        problem(ImportProblem::Kind::ValueTooLarge,
                overflow || value > static_cast<std::uint64_t>(largestValue)
                    ? largestValue
                    : static_cast<long long>(value),
                line);
    } else if (m_negative && value != 0) {
        // -2^63 is the last negative value a long long holds.
        const std::uint64_t largestMagnitude = static_cast<std::uint64_t>(largestValue) + 1;
        problem(ImportProblem::Kind::NegativeValue,
                value >= largestMagnitude ? std::numeric_limits<long long>::min()
                                          : -static_cast<long long>(value),
                line);
    } else {
        m_largest = std::max(m_largest, static_cast<int>(value));
        const auto at = m_base + static_cast<std::size_t>(std::min<long long>(m_count, KeptValues));
        if (at < KeptValues)
            m_values[at] = static_cast<std::uint8_t>(value);
    }
    if (m_count < largestValue)
        ++m_count;
    m_negative = false;
    m_list = List::AfterItem;
}

void CArrayReader::openList()
{
    // "[96][6]": glyphs and bytes a glyph; std::array<std::array<uint8_t, 6>,
    // 96> names them the other way round, and std::array<uint8_t, 6> f[96]
    // one of each.
    const auto given = [](long long dimension) { return dimension > 0 ? dimension : 0; };
    m_declared = Declared();
    if (m_dimensionCount >= 2) {
        m_declared.m_glyphs = m_dimensionCount == 2 ? given(m_dimensions[0]) : 0;
        m_declared.m_glyphBytes = given(m_dimensions[m_dimensionCount - 1]);
    } else if (m_dimensionCount == 1 && m_templateCount >= 1) {
        m_declared.m_glyphs = given(m_dimensions[0]);
        m_declared.m_glyphBytes = given(m_templateArguments[0]);
    } else if (m_templateCount >= 2) {
        m_declared.m_glyphBytes = given(m_templateArguments[0]);
        m_declared.m_glyphs = given(m_templateArguments[1]);
    } else if (m_dimensionCount == 1) {
        m_declared.m_single = given(m_dimensions[0]);
    } else if (m_templateCount == 1) {
        m_declared.m_single = given(m_templateArguments[0]);
    }
    resetDeclaration();

    m_list = List::Open;
    m_depth = 1;
    m_listLine = m_line;
    m_count = 0;
    m_largest = 0;
    m_negative = false;
    m_hasProblem = false;
    m_base = m_runGlyphs > 0
        ? static_cast<std::size_t>(std::min<long long>(m_runGlyphs * m_runGlyphBytes,
                                                       static_cast<long long>(TableValues)))
        : 0;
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

// A list that is no font does not end the search: a firmware source may hold
// a small table, or a frame buffer "{0}", before its font. The first refusal
// is told only where no later list is a font.
void CArrayReader::refuse(const ImportProblem &refusal)
{
    if (!m_refused) {
        m_refused = true;
        m_refusal = refusal;
    }
}

void CArrayReader::complete()
{
    giveUp();
    const long long single = m_declared.m_single;
    if (!m_hasProblem && single >= GlyphColumns - 1 && single <= LargestGlyphBytes &&
        m_count == single) {
        if (m_runGlyphs > 0 && m_runGlyphBytes == single) {
            ++m_runGlyphs;
            m_runLargest = std::max(m_runLargest, m_largest);
            return;
        }
        if (m_runGlyphs > 0 && endRun())
            return;
        std::copy_n(m_values.begin() + static_cast<std::ptrdiff_t>(m_base), single,
                    m_values.begin());
        m_base = 0;
        m_runGlyphBytes = static_cast<int>(single);
        m_runGlyphs = 1;
        m_runLine = m_listLine;
        m_runLargest = m_largest;
        return;
    }
    if (m_runGlyphs > 0 && endRun())
        return;
    if (m_hasProblem) {
        refuse(m_problem);
        return;
    }
    m_done = readTable(m_base, m_count, m_largest, m_declared, m_listLine);
}

// The run of glyph arrays ends: it is the font when it is long enough.
bool CArrayReader::endRun()
{
    if (m_runGlyphs >= MinimumGlyphArrays) {
        Declared declared;
        declared.m_glyphBytes = m_runGlyphBytes;
        declared.m_glyphs = m_runGlyphs;
        if (readTable(0, m_runGlyphs * m_runGlyphBytes, m_runLargest, declared, m_runLine)) {
            m_done = true;
            return true;
        }
    }
    m_runGlyphs = 0;
    m_runGlyphBytes = 0;
    return false;
}

bool CArrayReader::readTable(std::size_t from, long long count, int largest,
                             const Declared &declared, long long line)
{
    using Layout = ReadOptions::Layout;
    const auto at = [this, from, count](long long i) -> std::uint8_t {
        const auto index = from + static_cast<std::size_t>(std::min<long long>(i, KeptValues));
        return i < count && index < KeptValues ? m_values[index] : 0;
    };
    const auto refused = [this, line](ImportProblem::Kind kind, long long value, long long limit) {
        ImportProblem refusal;
        refusal.kind = kind;
        refusal.value = value;
        refusal.limit = limit;
        refusal.line = line;
        refuse(refusal);
        return false;
    };
    const Layout layout = m_options.layout;
    const bool rowsAsked = layout == Layout::RowsMsb || layout == Layout::RowsLsb;
    const bool shapeDeclared = declared.m_glyphBytes > 0;

    TableReading reading;
    long long glyphs = 0;
    int glyphBytes = 0;
    int width = GlyphColumns;
    long long start = 0;
    int firstCode = FirstCode;
    // openGLCD's fonts (System5x7): a size, 0 for a font of fixed width,
    // width, height, first code and count; for a font of varying width a
    // width a glyph next; then the columns of each glyph, a byte for each 8
    // rows.
    const long long headerSize = at(0) * 256LL + at(1);
    const long long headerWidth = at(2);
    const long long headerHeight = at(3);
    const long long headerGlyphs = at(5);
    const long long bytesPerColumn = (headerHeight + GlyphRows - 1) / GlyphRows;
    const bool headerFits = !shapeDeclared && count > HeaderBytes + headerGlyphs &&
        headerHeight > 0 && headerGlyphs > 0 && at(4) + headerGlyphs <= MostGlyphs;
    if (headerFits && headerSize != 0) {
        long long columns = 0;
        for (long long glyph = 0; glyph < headerGlyphs; ++glyph)
            columns += at(HeaderBytes + glyph);
        if (count == HeaderBytes + headerGlyphs + columns * bytesPerColumn)
            return refused(ImportProblem::Kind::VariableWidth, 0, 0);
    }
    const bool fixedHeader = headerFits && headerSize == 0 && headerWidth > 0 &&
        headerWidth <= LargestGlyphBytes &&
        count == HeaderBytes + headerGlyphs * headerWidth * bytesPerColumn;
    if (fixedHeader && headerHeight > GlyphRows)
        return refused(ImportProblem::Kind::TallGlyphs, headerHeight, GlyphRows);
    if (fixedHeader) {
        glyphBytes = static_cast<int>(headerWidth);
        width = glyphBytes;
        glyphs = headerGlyphs;
        start = HeaderBytes;
        firstCode = at(4);
    } else {
        if (shapeDeclared ? count < FewestDeclaredGlyphs * declared.m_glyphBytes
                          : count < SmallestFont)
            return false; // too short for any font: not one
        if (layout == Layout::Columns5 || layout == Layout::Columns6 ||
            layout == Layout::Columns8) {
            glyphBytes = layout == Layout::Columns5 ? 5 : layout == Layout::Columns6 ? 6 : 8;
        } else if (shapeDeclared) {
            if (declared.m_glyphBytes < GlyphColumns - 1 ||
                declared.m_glyphBytes > LargestGlyphBytes)
                return refused(ImportProblem::Kind::GlyphSize, declared.m_glyphBytes, 0);
            glyphBytes = static_cast<int>(declared.m_glyphBytes);
            if (glyphBytes > GlyphColumns || rowsAsked)
                reading.bits = TableReading::Bits::RowsMsb;
        } else if (rowsAsked) {
            glyphBytes = LargestGlyphBytes;
            reading.bits = TableReading::Bits::RowsMsb;
        } else {
            // Six columns a glyph before five, and a common count before
            // any other: 960 values are 160 glyphs of six, 480 are 96 of
            // five. Eight values a glyph below 64 each are rows of a font
            // at most six dots wide.
            const auto fits = [count](int bytes) {
                return count % bytes == 0 && count / bytes <= MostGlyphs;
            };
            const auto common = [&](int bytes) {
                return fits(bytes) && isCommonCount(count / bytes);
            };
            for (const int bytes : {GlyphColumns, GlyphColumns - 1}) {
                if (glyphBytes == 0 && common(bytes))
                    glyphBytes = bytes;
            }
            if (largest < 64 && fits(LargestGlyphBytes) &&
                (common(LargestGlyphBytes) || glyphBytes == 0)) {
                glyphBytes = LargestGlyphBytes;
                reading.bits = TableReading::Bits::RowsMsb;
            }
            for (const int bytes : {GlyphColumns, GlyphColumns - 1}) {
                if (glyphBytes == 0 && fits(bytes))
                    glyphBytes = bytes;
            }
            if (glyphBytes == 0) {
                if (fits(LargestGlyphBytes))
                    return refused(ImportProblem::Kind::UnknownLayout, count, 0);
                return refused(ImportProblem::Kind::WrongCount, count, 0);
            }
            reading.shapeGuessed = !common(glyphBytes);
            for (const int bytes : {GlyphColumns, GlyphColumns - 1, LargestGlyphBytes}) {
                if (bytes != glyphBytes && common(bytes))
                    reading.shapeGuessed = true;
            }
        }
        const long long limit = shapeDeclared || layout != Layout::Guess ? glyphBytes : 0;
        glyphs = declared.m_glyphs > 0 ? declared.m_glyphs : count / glyphBytes;
        if (declared.m_glyphs > 0 ? count > glyphs * glyphBytes : count % glyphBytes != 0)
            return refused(ImportProblem::Kind::WrongCount, count, limit);
        if (glyphs > MostGlyphs)
            return refused(ImportProblem::Kind::WrongCount, count, limit);
        firstCode = glyphs == 128 || glyphs == 256 ? 0 : FirstCode;
    }
    if (m_options.firstCode)
        firstCode = *m_options.firstCode;

    const bool rows = reading.bits != TableReading::Bits::Columns;
    if (rows) {
        width = std::max(GlyphColumns - 1, bitLength(largest));
        if (layout == Layout::RowsLsb || layout == Layout::RowsMsb) {
            reading.bits = layout == Layout::RowsLsb ? TableReading::Bits::RowsLsb
                                                     : TableReading::Bits::RowsMsb;
        } else {
            // A font's capitals lean on their left column (B, D, E, F, H, K,
            // L, M, N, P, R), so the left column is the edge bit with more
            // dots in them; all glyphs count where the table has no capitals.
            const auto dotsAt = [&](int bit, bool capitalsOnly) {
                long long dots = 0;
                for (long long glyph = 0; glyph < glyphs; ++glyph) {
                    const long long code = firstCode + glyph;
                    if (capitalsOnly && (code < capitalA || code > capitalZ))
                        continue;
                    for (int row = 0; row < glyphBytes; ++row)
                        dots += (at(start + glyph * glyphBytes + row) >> bit) & 1;
                }
                return dots;
            };
            const bool capitals = firstCode <= capitalZ && firstCode + glyphs > capitalA;
            reading.bits = dotsAt(0, capitals) > dotsAt(width - 1, capitals)
                ? TableReading::Bits::RowsLsb
                : TableReading::Bits::RowsMsb;
            reading.bitOrderGuessed = true;
        }
    }

    m_result = ReadResult();
    for (long long glyph = 0; glyph < glyphs; ++glyph) {
        const long long code = firstCode + glyph;
        if (code < FirstCode || code > LastCode)
            continue;
        bool lost = false;
        for (int i = 0; i < glyphBytes; ++i) {
            const std::uint8_t byte = at(start + glyph * glyphBytes + i);
            for (int bit = 0; bit < (rows ? width : GlyphRows); ++bit) {
                if (!((byte >> bit) & 1))
                    continue;
                const int column = !rows                          ? i
                    : reading.bits == TableReading::Bits::RowsLsb ? bit
                                                                  : width - 1 - bit;
                const int row = rows ? i : bit;
                if (column >= GlyphColumns || row >= GlyphRows)
                    lost = true;
                else
                    m_result.glyphs.SetDot(static_cast<int>(code), row * GlyphColumns + column, 1);
            }
        }
        if (lost)
            m_result.clippedCodes.push_back(static_cast<int>(code));
    }
    reading.glyphs = static_cast<int>(glyphs);
    reading.bytesPerGlyph = glyphBytes;
    reading.firstCode = firstCode;
    m_result.reading = reading;
    m_result.status = ReadResult::Status::Read;
    return true;
}

ReadResult CArrayReader::finish()
{
    // A name at the very end still spoils its list.
    if (!m_done && m_lex == Lex::Identifier) {
        m_lex = Lex::Code;
        identifierToken();
    }
    if (!m_done && m_runGlyphs > 0)
        endRun();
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
