#include "font/formats/carrayreader.h"

#include "font/formats/ctableshape.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>

namespace font {

namespace {

constexpr long long largestByte = 255;
constexpr long long largestValue = std::numeric_limits<long long>::max();
// What a message shows of a number that is no integer.
constexpr std::size_t SpelledNumber = 24;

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

} // namespace

bool CArrayReader::feed(std::string_view bytes)
{
    if (m_done)
        return false;
    // Font sources are small text: a NUL byte says the file is binary, and a
    // search past LongestSource would only keep the user waiting on a disk
    // image picked by mistake.
    std::size_t usable = std::min(bytes.find('\0'), bytes.size());
    usable = std::min(usable, static_cast<std::size_t>(LongestSource - m_bytesRead));
    m_bytesRead += static_cast<long long>(usable);
    m_source.feed(bytes.substr(0, usable));
    readTokens();
    if (usable < bytes.size())
        endSearch();
    return !m_done;
}

void CArrayReader::readTokens()
{
    CToken token;
    while (!m_done && m_source.next(token))
        take(token);
    if (!m_done && m_source.problem()) {
        // An apostrophe that closes no character literal before any list is
        // prose ("don't"), and a comment never closed hides the rest of the
        // file: neither holds a font to refuse.
        const ImportProblem &problem = *m_source.problem();
        const bool prose =
            (problem.kind == ImportProblem::Kind::UnclosedLiteral && problem.word == "character") ||
            problem.kind == ImportProblem::Kind::UnclosedComment;
        if (m_choice.chosen() || (prose && m_list == List::Searching && m_refusalRank == 0)) {
            endSearch();
            return;
        }
        m_done = true;
        m_result = refused(*m_source.problem());
    }
}

void CArrayReader::take(const CToken &token)
{
    switch (token.kind) {
    case CToken::Kind::Name:
        return identifierToken(token);
    case CToken::Kind::Number:
        return numberToken(token);
    case CToken::Kind::Punctuator:
        // "<<" and ">>" are two angle brackets of a declaration.
        if (token.text == "<<" || token.text == ">>") {
            punctuator(token.text[0], token.line);
            return punctuator(token.text[1], token.line);
        }
        if (token.text.size() == 1) {
            switch (token.text[0]) {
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
            case '=':
                return punctuator(token.text[0], token.line);
            default:
                break;
            }
        }
        return otherToken();
    default:
        return otherToken();
    }
}

void CArrayReader::otherToken()
{
    if (m_list != List::Searching)
        giveUp();
    else if (m_inBracket)
        m_bracketTokens += 2; // "[2 * 6]": no dimension that is read
}

// A name in a dimension is one no macro of the file gives a value.
void CArrayReader::identifierToken(const CToken &token)
{
    switch (m_list) {
    case List::Searching:
        if (m_inBracket) {
            ++m_bracketTokens;
            m_bracketValue = -1;
        } else if (m_angleDepth == 0) {
            m_lastName = token.text;
        }
        return;
    case List::Open:
    case List::AfterComma:
    case List::AfterSign:
    case List::AfterCast:
        if (const std::optional<std::uint64_t> binary = arduinoBinary(token.text)) {
            value(*binary, false, token.line);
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

void CArrayReader::resetDeclaration()
{
    m_lastName.clear();
    m_declarationName.clear();
    m_dimensionCount = 0;
    m_inBracket = false;
    m_angleDepth = 0;
    m_templateCount = 0;
}

void CArrayReader::punctuator(char c, long long line)
{
    switch (m_list) {
    case List::Searching:
        switch (c) {
        case '{':
            openList(line);
            return;
        case '}':
        case ';':
            resetDeclaration();
            return;
        case '=':
            if (m_declarationName.empty())
                m_declarationName = m_lastName;
            return;
        case '[':
            if (m_declarationName.empty())
                m_declarationName = m_lastName;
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
            openList(line);
        return;
    }

    if (--m_depth == 0)
        complete();
    else
        m_list = List::AfterItem;
}

void CArrayReader::numberToken(const CToken &token)
{
    const bool integer = token.integer && !token.overflow;
    const long long number = integer && token.value <= static_cast<std::uint64_t>(largestValue)
        ? static_cast<long long>(token.value)
        : -1;
    if (m_list == List::Searching) {
        numberOutsideList(number);
        return;
    }
    if (m_list != List::Open && m_list != List::AfterComma && m_list != List::AfterSign &&
        m_list != List::AfterCast) {
        giveUp();
        return;
    }
    if (!token.integer) {
        // A number in a value's place that is no integer: the list is no
        // font, and says why where no list is.
        problem(ImportProblem::Kind::NotInteger, 0, token.line);
        if (m_problem.kind == ImportProblem::Kind::NotInteger && m_problem.word.empty())
            m_problem.word = token.text.substr(0, SpelledNumber);
        if (m_count < largestValue)
            ++m_count;
        m_negative = false;
        m_list = List::AfterItem;
        return;
    }
    value(token.value, token.overflow, token.line);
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
        const auto at = m_base + static_cast<std::size_t>(std::min<long long>(m_count, KeptValues));
        if (at < KeptValues)
            m_values[at] = static_cast<std::uint8_t>(value);
    }
    if (m_count < largestValue)
        ++m_count;
    m_negative = false;
    m_list = List::AfterItem;
}

void CArrayReader::openList(long long line)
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
    m_listName = m_declarationName.empty() ? m_lastName : m_declarationName;
    resetDeclaration();

    m_list = List::Open;
    m_depth = 1;
    m_listLine = line;
    m_count = 0;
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
// a small table, or a frame buffer "{0}", before its font. A refusal is told
// only where no later list is a font.
void CArrayReader::refuse(const ImportProblem &refusal, bool strong, const std::string &name)
{
    int rank = strong ? 2 : 1;
    if (!m_options.array.empty())
        rank = name == m_options.array ? NamedRefusal : 0;
    if (rank > m_refusalRank) {
        m_refusalRank = rank;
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
            return;
        }
        if (m_runGlyphs > 0)
            endRun();
        std::copy_n(m_values.begin() + static_cast<std::ptrdiff_t>(m_base), single,
                    m_values.begin());
        m_base = 0;
        m_runGlyphBytes = static_cast<int>(single);
        m_runGlyphs = 1;
        m_runLine = m_listLine;
        m_runName = m_listName;
        return;
    }
    if (m_runGlyphs > 0)
        endRun();
    if (m_hasProblem) {
        refuse(m_problem, true, m_listName);
        return;
    }
    consider(m_base, m_count, m_listLine, m_declared, m_listName);
}

// The run of glyph arrays ends: it is a font when it is long enough.
void CArrayReader::endRun()
{
    if (m_runGlyphs >= MinimumGlyphArrays) {
        Declared declared;
        declared.m_glyphBytes = m_runGlyphBytes;
        declared.m_glyphs = m_runGlyphs;
        consider(0, m_runGlyphs * m_runGlyphBytes, m_runLine, declared, m_runName);
    }
    m_runGlyphs = 0;
    m_runGlyphBytes = 0;
}

// A list read whole: the font, one of the others, or no font.
void CArrayReader::consider(std::size_t from, long long count, long long line,
                            const Declared &declared, const std::string &name)
{
    TableList list;
    list.values = std::span<const std::uint8_t>(m_values).subspan(from);
    list.count = count;
    list.line = line;
    list.declaredGlyphs = declared.m_glyphs;
    list.declaredGlyphBytes = declared.m_glyphBytes;
    const TableVerdict verdict = tableShape(list, m_options);
    if (!verdict.shape) {
        if (verdict.problem)
            refuse(*verdict.problem, verdict.strong, name);
        return;
    }
    // Only the font chosen is decoded; of the others the name is enough.
    const bool chosen = !m_choice.chosen() && (m_options.array.empty() || name == m_options.array);
    ReadResult read;
    read.status = ReadResult::Status::Read;
    m_choice.take(name, chosen ? readTable(list, *verdict.shape, m_options) : std::move(read));
}

ReadResult CArrayReader::finish()
{
    if (!m_done) {
        m_source.finish();
        readTokens();
    }
    endSearch();
    return m_result;
}

void CArrayReader::endSearch()
{
    if (!m_done && m_runGlyphs > 0)
        endRun();
    if (m_done)
        return;
    m_done = true;
    ReadResult otherwise;
    if (m_refusalRank > 0) {
        otherwise = refused(m_refusal);
    } else {
        otherwise.problem.kind = ImportProblem::Kind::NoArray;
        otherwise.problem.line = m_list == List::Searching ? 0 : m_listLine;
    }
    // The array asked for by name says what is wrong with it, where it is
    // there.
    m_result = m_refusalRank == NamedRefusal && !m_choice.chosen()
        ? std::move(otherwise)
        : std::move(m_choice).result(std::move(otherwise));
}

} // namespace font
