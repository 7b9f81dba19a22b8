#include "font/formats/carrayreader.h"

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
// What a message shows of a number that is no integer.
constexpr std::size_t SpelledNumber = 24;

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
        if (prose && m_list == List::Searching && !m_refused) {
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
    resetDeclaration();

    m_list = List::Open;
    m_depth = 1;
    m_listLine = line;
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
    const auto refuseTable = [this, line](ImportProblem::Kind kind, long long value,
                                          long long limit) {
        refuse(problemOf(kind, line, value, limit));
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
            return refuseTable(ImportProblem::Kind::VariableWidth, 0, 0);
    }
    const bool fixedHeader = headerFits && headerSize == 0 && headerWidth > 0 &&
        headerWidth <= LargestGlyphBytes &&
        count == HeaderBytes + headerGlyphs * headerWidth * bytesPerColumn;
    if (fixedHeader && headerHeight > GlyphRows)
        return refuseTable(ImportProblem::Kind::TallGlyphs, headerHeight, GlyphRows);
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
        if (layout == Layout::Columns) {
            glyphBytes = m_options.columns;
        } else if (shapeDeclared) {
            if (declared.m_glyphBytes < GlyphColumns - 1 ||
                declared.m_glyphBytes > LargestGlyphBytes)
                return refuseTable(ImportProblem::Kind::GlyphSize, declared.m_glyphBytes, 0);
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
                    return refuseTable(ImportProblem::Kind::UnknownLayout, count, 0);
                return refuseTable(ImportProblem::Kind::WrongCount, count, 0);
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
            return refuseTable(ImportProblem::Kind::WrongCount, count, limit);
        if (glyphs > MostGlyphs)
            return refuseTable(ImportProblem::Kind::WrongCount, count, limit);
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
    m_result = ReadResult();
    if (m_refused) {
        m_result.status = ReadResult::Status::Refused;
        m_result.problem = m_refusal;
    } else {
        m_result.problem.kind = ImportProblem::Kind::NoArray;
        m_result.problem.line = m_list == List::Searching ? 0 : m_listLine;
    }
}

} // namespace font
