/*
 * Cuts C source into tokens as it arrives in pieces. feed hands over a piece, nextOfAnyState gives
 * tokens until it returns false, and then the next piece or finish is due. prepare turns a piece
 * into m_buffer, with one kind of line end and no spliced lines; m_state says what the byte at
 * m_at belongs to, so a token cut by a piece's end goes on in the next. A token's text is a view
 * into the buffer or m_heldText, so it must be used before the tokenizer goes on. literalBytes
 * decodes the text of string and character tokens.
 */
#include "font/formats/ctokenizer.h"

#include "font/formats/digits.h"

#include <algorithm>
#include <limits>

namespace font {

namespace {

using Kind = CToken::Kind;

constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
constexpr bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// GCC and Clang take '$' and any UTF-8 byte in a name.
constexpr bool isNameStart(char c)
{
    // The cast matters where char is signed: byte 0xC3 would be negative and fail the test.
    return isLetter(c) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}
constexpr bool isExponent(char c)
{
    return c == 'e' || c == 'E' || c == 'p' || c == 'P';
}

// What a byte may begin, looked up once for the bytes between tokens and in
// names, which are most of a source.
// A lone punctuator is one that begins no longer one, no comment and no
// number: the commas and braces of a table.
enum class ByteClass : std::uint8_t { Other, Blank, LineEnd, NameStart, Digit, LonePunctuator };
// CR has no class of its own, as stage has made each one an LF before a byte is looked up. Quotes
// and the starts of longer punctuators stay Other, and between sorts them out.
constexpr std::array<ByteClass, 256> byteClasses = [] {
    std::array<ByteClass, 256> classes {};
    for (int c = 0; c < 256; ++c) {
        const char byte = static_cast<char>(c);
        if (byte == ' ' || byte == '\t' || byte == '\v' || byte == '\f')
            classes[static_cast<std::size_t>(c)] = ByteClass::Blank;
        else if (byte == '\n')
            classes[static_cast<std::size_t>(c)] = ByteClass::LineEnd;
        else if (isNameStart(byte))
            classes[static_cast<std::size_t>(c)] = ByteClass::NameStart;
        else if (isDigit(byte))
            classes[static_cast<std::size_t>(c)] = ByteClass::Digit;
        else if (std::string_view(",{}()[];?~").find(byte) != std::string_view::npos)
            classes[static_cast<std::size_t>(c)] = ByteClass::LonePunctuator;
    }
    return classes;
}();
// The bytes that go on a preprocessing number whatever came before them.
constexpr std::array<bool, 256> numberContinuations = [] {
    // '+' and '-' are left out because they go on a number only after an exponent letter, which
    // the code that uses the table checks itself.
    std::array<bool, 256> continuations {};
    for (int c = 0; c < 256; ++c) {
        const char byte = static_cast<char>(c);
        continuations[static_cast<std::size_t>(c)] =
            isLetter(byte) || isDigit(byte) || byte == '_' || byte == '.' || byte == '\'';
    }
    return continuations;
}();
constexpr std::array<std::uint8_t, 256> hexDigitValues = [] {
    std::array<std::uint8_t, 256> values {};
    // The cap makes 16 the one value that says a byte is no hex digit.
    for (int c = 0; c < 256; ++c)
        values[static_cast<std::size_t>(c)] =
            static_cast<std::uint8_t>(std::min(digitValue(static_cast<char>(c)), 16));
    return values;
}();
constexpr ByteClass classOf(char c)
{
    return byteClasses[static_cast<unsigned char>(c)];
}
constexpr bool continuesName(char c)
{
    const ByteClass byteClass = classOf(c);
    return byteClass == ByteClass::NameStart || byteClass == ByteClass::Digit;
}

// A raw string's delimiter holds no blank, control character, parenthesis or
// backslash.
constexpr bool isRawDelimiterChar(char c)
{
    return c > ' ' && c < 0x7f && c != '(' && c != ')' && c != '\\';
}

// The characters that may begin a punctuator of more than one: up to three
// characters tell which it is.
constexpr std::array<bool, 256> longPunctuatorStarts = [] {
    std::array<bool, 256> starts {};
    for (const char c : std::string_view("/.<>-+&|=!*%^#:"))
        starts[static_cast<unsigned char>(c)] = true;
    return starts;
}();

// The length of the longest punctuator that the characters ahead begin with.
inline std::size_t punctuatorLength(std::string_view ahead)
{
    // '\0' stands for a character that is not there; it matches none of those compared below.
    const char second = ahead.size() > 1 ? ahead[1] : '\0';
    const char third = ahead.size() > 2 ? ahead[2] : '\0';
    switch (ahead.front()) {
    case '<': // <<= <=> << <=
        if (second == '<' || second == '=')
            return third == (second == '<' ? '=' : '>') ? 3 : 2;
        return 1;
    case '>': // >>= >> >=
        if (second == '>')
            return third == '=' ? 3 : 2;
        return second == '=' ? 2 : 1;
    case '-': // ->* -> -- -=
        if (second == '>')
            return third == '*' ? 3 : 2;
        return second == '-' || second == '=' ? 2 : 1;
    case '.': // ... .*
        // Two dots are no punctuator: ".." gives a length of 1, and the second dot is looked at
        // anew.
        if (second == '.' && third == '.')
            return 3;
        return second == '*' ? 2 : 1;
    case '+':
    case '&':
    case '|':
        return second == ahead.front() || second == '=' ? 2 : 1;
    case '#':
    case ':':
        return second == ahead.front() ? 2 : 1;
    case '=':
    case '!':
    case '*':
    case '/':
    case '%':
    case '^':
        return second == '=' ? 2 : 1;
    default:
        return 1;
    }
}

bool isStringPrefix(std::string_view name)
{
    return name == "L" || name == "u" || name == "U" || name == "u8";
}
// R goes with strings only, so name asks this just for a double quote.
bool isRawPrefix(std::string_view name)
{
    return name == "R" || name == "LR" || name == "uR" || name == "UR" || name == "u8R";
}

} // namespace

// Starts afresh with a number's first character, a digit or '.'. A digit from 1 to 9 leaves the
// base and phase at their defaults.
void CTokenizer::Literal::start(char first)
{
    *this = Literal();
    if (first == '.') {
        m_valid = false; // ".5"
    } else if (first == '0') {
        m_phase = Phase::Zero; // "0" alone is an octal literal
        m_base = 8;
    } else {
        m_value = static_cast<std::uint64_t>(first - '0');
    }
}

// Checks the literal a character at a time, so a piece's end may cut it anywhere. Once invalid it
// stays so, while the token itself goes on: number decides where that ends.
void CTokenizer::Literal::take(char c)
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
        // No return here: the same character is still to be read as a digit or suffix. In 08 the 8
        // is no octal digit, falls through to the suffixes and makes the literal invalid.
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
            // 1''0 becomes invalid at its second separator.
            m_valid = !m_separatorLast;
            m_separatorLast = true;
            return;
        }
        const int digit = digitValue(c);
        if (digit < m_base) {
            m_separatorLast = false;
            // Later characters are still checked, but the value is no longer touched.
            if (m_overflow)
                return;
            const auto base = static_cast<std::uint64_t>(m_base);
            const auto add = static_cast<std::uint64_t>(digit);
            // Tested before multiplying, which would wrap around. In base 10, 1844674407370955161
            // followed by a 5 still fits, and by a 6 does not.
            if (m_value > (std::numeric_limits<std::uint64_t>::max() - add) / base)
                m_overflow = true;
            else
                m_value = m_value * base + add;
            return;
        }
        // A separator needs a digit after it: 1'u is invalid.
        if (m_separatorLast) {
            m_valid = false;
            return;
        }
        m_phase = Phase::Suffix;
    }

    // u, l, ul, lu, ll, ull, llu in either case, but ll not mixed.
    if (c == 'u' || c == 'U') {
        // A second u is invalid. Clearing m_longLast lets lul be refused at its second l.
        m_valid = !m_unsigned;
        m_unsigned = true;
        m_longLast = false;
    } else if (c == 'l' || c == 'L') {
        if (m_longs == 0) {
            m_longs = 1;
            m_longLetter = c;
            m_longLast = true;
        } else {
            // The second l must follow the first directly and be the same letter; a third finds
            // m_longs at 2 and is refused.
            m_valid = m_longs == 1 && m_longLast && c == m_longLetter;
            m_longs = 2;
        }
    } else {
        // 1.5 and 1e5 end up here: they are numbers, but no integers.
        m_valid = false;
    }
}

// longestText limits the text kept of a token, not the token, whose rest is still read and
// counted. The reserve is capped so that a large limit does not take its memory at once.
CTokenizer::CTokenizer(std::size_t longestText) : m_longest(longestText)
{
    m_heldText.reserve(std::min<std::size_t>(longestText, 1024));
}

// Only the view is stored, so the bytes must stay in place until nextOfAnyState has returned
// false. Feeding another piece while one still waits replaces it.
void CTokenizer::feed(std::string_view piece)
{
    m_piece = piece;
    m_pieceWaiting = true;
}

// To be called after the last piece. What was kept back for a next one, such as a backslash or a
// cut token, is settled by the calls of nextOfAnyState that follow.
void CTokenizer::finish()
{
    m_finished = true;
}

// True with a token, false when a further piece is needed or the source has ended. A handler
// returns false both when it has used up the buffer and when it only changed the state; the loop
// goes round and tells the two apart by m_at.
bool CTokenizer::nextOfAnyState(CToken &token)
{
    for (;;) {
        if (m_at >= m_buffer.size()) {
            // After finish one more prepare is due even without a piece: it writes out a backslash
            // kept back and sets m_lastStaged, by which the handlers know that a token cannot go
            // on.
            if (m_pieceWaiting || (m_finished && !m_lastStaged)) {
                // Once a buffer, as a second leaveBuffer would keep the token's text twice.
                if (!m_bufferLeft)
                    leaveBuffer();
                prepare();
                continue;
            }
            if (!m_finished) {
                if (!m_bufferLeft)
                    leaveBuffer();
                return false;
            }
            return endOfSource(token);
        }
        switch (m_state) {
        case State::Between:
            if (between(token))
                return true;
            break;
        case State::Prefix:
            if (prefix(token))
                return true;
            break;
        case State::QuoteAfterNumber:
            if (quoteAfterNumber(token))
                return true;
            break;
        case State::LineComment:
            lineComment();
            break;
        case State::BlockComment:
            blockComment();
            break;
        case State::Name:
            if (name(token))
                return true;
            break;
        case State::Number:
            if (number(token))
                return true;
            break;
        case State::Quoted:
            if (quoted(token))
                return true;
            break;
        case State::RawDelimiter:
            if (rawDelimiter(token))
                return true;
            break;
        case State::RawBody:
            if (rawBody(token))
                return true;
            break;
        }
    }
}

// The piece read is used up: its lines are counted, and the token under way
// keeps its text, as the piece may be gone when the next one comes.
void CTokenizer::leaveBuffer()
{
    m_bufferLeft = true;
    lineAt(m_buffer.size());
    // A prefix keeps its characters in m_prefix, and comments and blanks need no text.
    if (m_state == State::Name || m_state == State::Number || m_state == State::Quoted ||
        m_state == State::RawDelimiter || m_state == State::RawBody) {
        // A token held already covers this buffer from its start; one that began here, only from
        // m_tokenStart.
        keepText(m_buffer.substr(m_held ? 0 : m_tokenStart));
        m_held = true;
    }
}

// Whether the piece is read as it stands: no CR, no splice, and no backslash
// at its end that the next piece may splice.
bool CTokenizer::isPlain(std::string_view raw) const
{
    if (raw.find('\r') != std::string_view::npos)
        return false;
    for (std::size_t at = raw.find('\\'); at != std::string_view::npos;
         at = raw.find('\\', at + 1)) {
        // A backslash in last place counts unless the source ends there; elsewhere only one before
        // an LF does. One before a CR was caught above.
        if (at + 1 == raw.size() ? !m_lastStaged : raw[at + 1] == '\n')
            return false;
    }
    return true;
}

void CTokenizer::prepare()
{
    std::string_view raw;
    if (m_pieceWaiting) {
        raw = m_piece;
        m_pieceWaiting = false;
    }
    // Set before isPlain and stage, which read it: what is prepared after finish is the last text.
    m_lastStaged = m_finished;
    m_bufferLeft = false;
    m_at = 0;
    m_nextSplice = 0;
    // Their positions belong to the buffer before, and leaveBuffer has counted them by now.
    m_splices.clear();

    if (m_sourceStart) {
        // A UTF-8 byte-order mark, perhaps cut between pieces, is no part of
        // the first line, so that a directive there is still one.
        static constexpr std::string_view mark = "\xEF\xBB\xBF";
        std::string begun = m_rawCarry;
        begun += raw.substr(0, mark.size());
        // As long as what has come is a beginning of the mark, even an empty one, it is carried
        // and the buffer stays empty.
        if (begun.size() < mark.size() && mark.starts_with(begun) && !m_lastStaged) {
            m_rawCarry = begun;
            m_buffer = {};
            return;
        }
        m_sourceStart = false;
        if (begun.starts_with(mark)) {
            // With one byte of the mark carried, two are still in raw.
            raw.remove_prefix(mark.size() - m_rawCarry.size());
            m_rawCarry.clear();
        }
    }
    // The LF of a CR LF cut between pieces: the CR has been dealt with as the whole line end.
    if (m_afterCarriageReturn && !raw.empty()) {
        m_afterCarriageReturn = false;
        if (raw.front() == '\n')
            raw.remove_prefix(1);
    }

    // A plain piece is read where it lies, without a copy, so m_buffer then points into the bytes
    // given to feed.
    if (m_rawCarry.empty() && isPlain(raw)) {
        m_buffer = raw;
        return;
    }
    m_staged.clear();
    stage(raw);
    m_buffer = m_staged;
}

// A line end is CR LF, LF or a lone CR, each read as one LF; a backslash
// right before a line end joins the two lines, wherever it is, as the
// compiler's second translation phase does.
void CTokenizer::stage(std::string_view raw)
{
    std::string carried; // a byte-order mark's first bytes, or a backslash
    // Emptied at once, as the code below may have to carry something anew.
    carried.swap(m_rawCarry);
    if (carried != "\\") {
        m_staged += carried;
    } else if (raw.empty() && !m_lastStaged) {
        // An empty piece decides nothing, so the backslash waits on.
        m_rawCarry = carried;
    } else if (!raw.empty() && (raw.front() == '\n' || raw.front() == '\r')) {
        // A splice cut between two pieces: nothing is written, and its position is noted for
        // lineAt.
        m_splices.push_back(m_staged.size());
        if (raw.front() == '\r' && raw.size() == 1)
            m_afterCarriageReturn = true;
        raw.remove_prefix(raw.starts_with("\r\n") ? 2 : 1);
    } else {
        m_staged += '\\';
    }
    const std::size_t size = raw.size();
    for (std::size_t i = 0; i < size; ++i) {
        std::size_t special = i;
        while (special < size && raw[special] != '\r' && raw[special] != '\\')
            ++special;
        m_staged.append(raw.substr(i, special - i));
        if (special == size)
            break;
        i = special;
        const char c = raw[i];
        if (c == '\r') {
            m_staged += '\n';
            if (i + 1 < size && raw[i + 1] == '\n')
                ++i;
            else if (i + 1 == size)
                m_afterCarriageReturn = true;
        } else if (c == '\\' && i + 1 < size && (raw[i + 1] == '\n' || raw[i + 1] == '\r')) {
            // The position is that of the character after the splice: in ab, backslash, LF, c it
            // is 2, where c will be written, so c counts as on the next line.
            m_splices.push_back(m_staged.size());
            ++i;
            if (raw[i] == '\r') {
                if (i + 1 < size && raw[i + 1] == '\n')
                    ++i;
                else if (i + 1 == size)
                    m_afterCarriageReturn = true;
            }
        } else if (c == '\\' && i + 1 == size && !m_lastStaged) {
            m_rawCarry = "\\"; // a line end may come next
        } else {
            // A backslash before anything but a line end is text, and so is one at the source's
            // end.
            m_staged += c;
        }
    }
}

// The line ends passed are counted where they are passed; the splices, which
// lie anywhere, as a position past them is asked for.
inline long long CTokenizer::lineAt(std::size_t position)
{
    // Goes forward only, so the positions within a buffer must be asked for in rising order.
    while (m_nextSplice < m_splices.size() && m_splices[m_nextSplice] <= position) {
        ++m_line;
        ++m_nextSplice;
    }
    return m_line;
}

// Whether the characters ahead, up to three, tell the token they begin: a
// punctuator that none longer begins with, a comment or a number; at the
// source's end, whatever they are.
inline bool CTokenizer::decided(std::string_view ahead) const
{
    // A third character may make these <<=, >>=, ->*, <=> or an ellipsis.
    static constexpr std::string_view undecided[] = {"<<", ">>", "->", "<=", ".."};
    if (m_lastStaged || ahead.size() >= 3)
        return true;
    if (ahead.size() == 1)
        return !longPunctuatorStarts[static_cast<unsigned char>(ahead.front())];
    return std::ranges::find(undecided, ahead) == std::end(undecided);
}

// Notes the token's start, its line and the flags before it, since it may end some pieces later.
// The flags are cleared at once, so that the next token does not take them over.
void CTokenizer::startToken(State state)
{
    m_state = state;
    m_tokenStart = m_at;
    m_tokenLine = lineAt(m_at);
    m_tokenLineStart = m_lineStart;
    m_tokenSpace = m_space;
    m_lineStart = false;
    m_space = false;
    m_held = false;
    m_heldText.clear();
    m_heldLength = 0;
}

// m_heldLength grows by the whole part even where the text is cut, so that finishToken can tell
// that it was.
void CTokenizer::keepText(std::string_view part)
{
    if (m_heldText.size() < m_longest)
        m_heldText.append(part.substr(0, m_longest - m_heldText.size()));
    m_heldLength += part.size();
}

// For a token that lies whole in the buffer, so no text is copied. The token passed in may still
// hold the number of the one before, hence the resets; plainInteger sets its own values after this
// call.
inline void CTokenizer::fill(CToken &token, Kind kind, std::size_t start, std::size_t end)
{
    token.kind = kind;
    token.line = lineAt(start);
    token.lineStart = m_lineStart;
    token.spaceBefore = m_space;
    m_lineStart = false;
    m_space = false;
    const std::size_t length = end - start;
    token.text = m_buffer.substr(start, std::min(length, m_longest));
    token.textCut = length > m_longest;
    token.integer = false;
    token.value = 0;
    token.overflow = false;
    token.unclosed = false;
}

// Ends a token begun by startToken or prefix; end is one past its last character in this buffer, 0
// where all of it is held. The state goes back to Between and unclosed to false, so callers that
// need others set them afterwards.
void CTokenizer::finishToken(CToken &token, Kind kind, std::size_t end)
{
    token.kind = kind;
    token.line = m_tokenLine;
    token.lineStart = m_tokenLineStart;
    token.spaceBefore = m_tokenSpace;
    if (m_held) {
        keepText(m_buffer.substr(0, end));
        token.text = m_heldText;
        token.textCut = m_heldLength > m_longest;
    } else {
        const std::size_t length = end - m_tokenStart;
        token.text = m_buffer.substr(m_tokenStart, std::min(length, m_longest));
        token.textCut = length > m_longest;
    }
    // m_literal still holds the last number when other tokens end, hence the test of the kind.
    token.integer = kind == Kind::Number && m_literal.isInteger();
    token.value = token.integer ? m_literal.m_value : 0;
    token.overflow = token.integer && m_literal.m_overflow;
    token.unclosed = false;
    m_held = false;
    m_state = State::Between;
}

// Skips blanks and begins the next token. One that surely lies whole in the buffer is filled in at
// once; for the others the state is set and its handler goes on.
bool CTokenizer::between(CToken &token)
{
    const std::string_view text = m_buffer;
    std::size_t at = m_at;
    bool lineStart = m_lineStart;
    bool space = m_space;
    long long line = m_line;
    ByteClass byteClass = ByteClass::Other;
    for (; at < text.size(); ++at) {
        byteClass = classOf(text[at]);
        if (byteClass == ByteClass::LineEnd) {
            lineStart = true;
            ++line;
        } else if (byteClass != ByteClass::Blank) {
            break;
        }
    }
    // Line ends count as space too, and a blank seen at the end of the buffer before is not
    // forgotten.
    space = space || at != m_at;
    m_at = at;
    m_lineStart = lineStart;
    m_space = space;
    m_line = line;
    if (at >= text.size())
        return false;
    const char c = text[at];
    if (byteClass == ByteClass::NameStart) {
        std::size_t end = at + 1;
        while (end < text.size() && continuesName(text[end]))
            ++end;
        // A name the piece holds whole, and no literal's prefix.
        if (end < text.size() && text[end] != '"' && text[end] != '\'') {
            fill(token, Kind::Name, at, end);
            m_at = end;
            return true;
        }
        // The name may go on in the next piece or be a prefix, as in L"x". m_tokenStart is set
        // before m_at moves on, so the first character is part of the text.
        startToken(State::Name);
        ++m_at;
        return name(token);
    }
    if (byteClass == ByteClass::LonePunctuator) {
        fill(token, Kind::Punctuator, at, at + 1);
        m_at = at + 1;
        return true;
    }
    if (byteClass == ByteClass::Digit) {
        // Changes nothing when it returns false, so the state machine can begin at the same digit.
        if (plainInteger(token, at))
            return true;
        startToken(State::Number);
        m_literal.start(c);
        m_lastChar = c;
        ++m_at;
        return number(token);
    }
    if (c == '"' || c == '\'') {
        startToken(State::Quoted);
        m_quote = c;
        m_quotedKind = c == '"' ? Kind::String : Kind::Character;
        m_escape = false;
        ++m_at;
        return quoted(token);
    }
    // What is left is a punctuator, a comment or a number such as .5; a character that begins
    // nothing in C becomes a punctuator of length 1.
    return punctuator(token);
}

// The values of a table are mostly short hex and decimal literals that the
// piece holds whole: those are read here in one go, and the number's state
// machine takes the rest (suffixes, separators, octal, one that the piece's
// end may cut).
bool CTokenizer::plainInteger(CToken &token, std::size_t at)
{
    const std::string_view text = m_buffer;
    // 15 hex or 18 decimal digits cannot overflow 64 bits.
    constexpr std::size_t mostHexDigits = 15;
    constexpr std::size_t mostDecimalDigits = 18;
    std::uint64_t value = 0;
    std::size_t end = at + 1;
    // A lone 0 takes neither branch and keeps the value 0. In 017 the 1 is found to go on the
    // number below, which sends it to the state machine.
    if (text[at] == '0' && end < text.size() && (text[end] == 'x' || text[end] == 'X')) {
        const std::size_t digits = ++end;
        // A 16th digit is not taken here; it goes on the number, so the test below hands the whole
        // literal over.
        for (; end < text.size() && end - digits < mostHexDigits; ++end) {
            const unsigned digit = hexDigitValues[static_cast<unsigned char>(text[end])];
            if (digit >= 16)
                break;
            value = value * 16 + digit;
        }
        if (end == digits)
            return false;
    } else if (text[at] != '0') {
        value = static_cast<unsigned>(text[at] - '0');
        for (; end < text.size() && end - at < mostDecimalDigits && isDigit(text[end]); ++end)
            value = value * 10 + static_cast<unsigned>(text[end] - '0');
    }
    if (end >= text.size())
        return false;
    // 0x1e+5 is one preprocessing number, so 0x1e must not be given out alone. In 12+5 the 2
    // before the sign is no exponent letter, and 12 is a token.
    const char after = text[end];
    if (numberContinuations[static_cast<unsigned char>(after)] ||
        ((after == '+' || after == '-') && isExponent(text[end - 1])))
        return false;
    // fill clears integer and value, so they are set after it.
    fill(token, Kind::Number, at, end);
    token.integer = true;
    token.value = value;
    m_at = end;
    return true;
}

bool CTokenizer::punctuator(CToken &token)
{
    const std::string_view ahead = m_buffer.substr(m_at, 3);
    // Undecided means fewer than three characters are left, so they fit m_prefix. Each keeps its
    // line, as a splice may lie between them.
    if (!decided(ahead)) {
        startToken(State::Prefix);
        m_prefixLength = 0;
        for (; m_at < m_buffer.size(); ++m_at) {
            m_prefixLines[m_prefixLength] = lineAt(m_at);
            m_prefix[m_prefixLength++] = m_buffer[m_at];
        }
        return false;
    }
    const char c = ahead.front();
    // A comment is no token: m_lineStart is left as it is, so a # after it still counts as first
    // on its line.
    if (c == '/' && ahead.size() > 1 && (ahead[1] == '/' || ahead[1] == '*')) {
        m_state = ahead[1] == '/' ? State::LineComment : State::BlockComment;
        m_commentLine = lineAt(m_at);
        m_star = false;
        m_at += 2;
        return false;
    }
    if (c == '.' && ahead.size() > 1 && isDigit(ahead[1])) {
        startToken(State::Number);
        m_literal.start(c);
        m_lastChar = c;
        ++m_at;
        return number(token);
    }
    const std::size_t start = m_at;
    m_at += punctuatorLength(ahead);
    fill(token, Kind::Punctuator, start, m_at);
    return true;
}

// The prefix held from the piece before, with what this piece begins with.
bool CTokenizer::prefix(CToken &token)
{
    // Works on a copy, as it is not yet known how much of this piece belongs to the token. With
    // '<' held and "= 1" to come, the copy is "<= ".
    std::array<char, 3> spelling = m_prefix;
    std::size_t length = m_prefixLength;
    for (std::size_t at = m_at; length < spelling.size() && at < m_buffer.size(); ++at)
        spelling[length++] = m_buffer[at];
    const std::string_view ahead(spelling.data(), length);
    if (!decided(ahead)) {
        for (; m_at < m_buffer.size(); ++m_at) {
            m_prefixLines[m_prefixLength] = lineAt(m_at);
            m_prefix[m_prefixLength++] = m_buffer[m_at];
        }
        return false;
    }
    // Moves over what the token took from this buffer only: for that <=, with its '<' held, m_at
    // moves by 1.
    const auto fromBuffer = [this](std::size_t used) {
        if (used > m_prefixLength)
            m_at += used - m_prefixLength;
    };
    if (ahead.starts_with("//") || ahead.starts_with("/*")) {
        // No token after all: a directive may still follow the comment.
        fromBuffer(2);
        // startToken cleared the flag for a token that now turns out to be none.
        m_lineStart = m_tokenLineStart;
        m_state = ahead[1] == '/' ? State::LineComment : State::BlockComment;
        m_commentLine = m_prefixLines[0];
        m_star = false;
        return false;
    }
    if (ahead.size() > 1 && ahead[0] == '.' && isDigit(ahead[1])) {
        // The token began in the piece before: its text so far is the dot.
        m_state = State::Number;
        m_held = true;
        m_heldText.assign(1, '.');
        m_heldLength = 1;
        m_literal.start('.');
        m_lastChar = '.';
        return number(token);
    }
    const std::size_t used = punctuatorLength(ahead);
    fromBuffer(used);
    token = CToken();
    token.kind = Kind::Punctuator;
    token.line = m_tokenLine;
    token.lineStart = m_tokenLineStart;
    token.spaceBefore = m_tokenSpace;
    // The characters may come from two pieces, so the text is put together in m_heldText.
    m_heldText.assign(ahead.substr(0, used));
    token.text = m_heldText;
    // ".." is two dots: the second may begin a number.
    if (used < m_prefixLength) {
        // The state stays Prefix with the second dot in first place, so the next call looks at it
        // with what follows: ".." held and a "5" to come give '.' and then .5.
        m_prefixLength -= used;
        std::copy_n(m_prefix.begin() + static_cast<std::ptrdiff_t>(used), m_prefixLength,
                    m_prefix.begin());
        std::copy_n(m_prefixLines.begin() + static_cast<std::ptrdiff_t>(used), m_prefixLength,
                    m_prefixLines.begin());
        m_tokenLine = m_prefixLines[0];
        m_tokenLineStart = false;
        m_tokenSpace = false;
    } else {
        m_state = State::Between;
    }
    return true;
}

// Reached after number has given back a quote that ended a piece. That piece is gone, so the
// literal starts from held text, with the line noted at the time.
bool CTokenizer::quoteAfterNumber(CToken &token)
{
    m_state = State::Quoted;
    m_tokenLine = m_quoteLine;
    m_tokenLineStart = false;
    m_tokenSpace = false;
    m_held = true;
    m_heldText.assign(1, '\'');
    m_heldLength = 1;
    m_quote = '\'';
    m_quotedKind = Kind::Character;
    m_escape = false;
    return quoted(token);
}

bool CTokenizer::name(CToken &token)
{
    const std::string_view text = m_buffer;
    while (m_at < text.size() && continuesName(text[m_at]))
        ++m_at;
    // The name may go on in the next piece, or a quote there may make it a prefix; only the
    // source's end settles it here.
    if (m_at >= text.size() && !m_lastStaged)
        return false;
    // u8"...", L'x', R"(...)": a prefix of at most three letters.
    const std::size_t here = m_at - (m_held ? 0 : m_tokenStart);
    if (m_at < text.size() && (text[m_at] == '"' || text[m_at] == '\'') &&
        m_heldLength + here <= 3) {
        // Puts together a prefix cut between pieces: with u held and 8" in this buffer, the
        // spelling is u8.
        std::array<char, 3> spelling {};
        std::copy_n(m_heldText.begin(), m_heldText.size(), spelling.begin());
        std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(m_at - here), here,
                    spelling.begin() + static_cast<std::ptrdiff_t>(m_heldText.size()));
        const std::string_view prefix(spelling.data(), m_heldLength + here);
        const char quote = text[m_at];
        // The token still starts at its prefix, so its text includes the R by which literalBytes
        // knows a raw string.
        if (quote == '"' && isRawPrefix(prefix)) {
            ++m_at;
            m_state = State::RawDelimiter;
            m_delimiterLength = 0;
            return rawDelimiter(token);
        }
        if (isStringPrefix(prefix)) {
            ++m_at;
            m_state = State::Quoted;
            m_quote = quote;
            m_quotedKind = quote == '"' ? Kind::String : Kind::Character;
            m_escape = false;
            return quoted(token);
        }
    }
    // A quote after any other name is not passed; between begins a new token with it.
    finishToken(token, Kind::Name, m_at);
    return true;
}

bool CTokenizer::number(CToken &token)
{
    // A preprocessing number: 0x1e+5 is one, and no integer.
    const std::string_view text = m_buffer;
    // The piece before ended in a quote after the number; the first character here tells whether
    // that was a digit separator.
    if (m_numberQuote) {
        if (m_at >= text.size() && !m_lastStaged)
            return false;
        m_numberQuote = false;
        const char after = m_at < text.size() ? text[m_at] : '\0';
        if (isLetter(after) || isDigit(after) || after == '_') {
            m_literal.take('\'');
            m_literal.take(after);
            m_lastChar = after;
            ++m_at;
        } else {
            // The quote opens a character literal, after the number.
            if (m_heldText.size() == m_heldLength)
                m_heldText.pop_back();
            // leaveBuffer kept the quote with the number's text. It leaves the length in any case,
            // but the text only where nothing was cut, as a cut text does not end in it.
            --m_heldLength;
            finishToken(token, Kind::Number, 0);
            // Set after finishToken, which puts the state to Between.
            m_state = State::QuoteAfterNumber;
            return true;
        }
    }
    // Digits far below 64 bits go straight into the value.
    constexpr std::uint64_t safeValue = std::numeric_limits<std::uint64_t>::max() / 32;
    while (m_at < text.size()) {
        const char c = text[m_at];
        const int digit = digitValue(c);
        if (m_literal.m_phase == Literal::Phase::Digits && digit < m_literal.m_base &&
            m_literal.m_value < safeValue && m_literal.m_valid && !m_literal.m_overflow) {
            m_literal.m_value = m_literal.m_value * static_cast<unsigned>(m_literal.m_base) +
                static_cast<unsigned>(digit);
            m_literal.m_separatorLast = false;
            m_lastChar = c;
            ++m_at;
            continue;
        }
        // take handles the rest: base prefixes, suffixes, and digits once the value has grown
        // large.
        if (isLetter(c) || isDigit(c) || c == '_' || c == '.' ||
            ((c == '+' || c == '-') && isExponent(m_lastChar))) {
            m_literal.take(c);
            m_lastChar = c;
            ++m_at;
            continue;
        }
        if (c != '\'')
            break;
        // A digit separator, or the quote of a character literal.
        if (m_at + 1 >= text.size()) {
            if (m_lastStaged)
                break;
            // The line is noted now, as the splices of this buffer are gone when the quote turns
            // out to open a literal.
            m_quoteLine = lineAt(m_at);
            m_numberQuote = true;
            ++m_at;
            return false;
        }
        // 1'000 goes on, while in 1'+' the quote ends the number and is left for between.
        const char after = text[m_at + 1];
        if (!isLetter(after) && !isDigit(after) && after != '_')
            break;
        m_literal.take(c);
        m_literal.take(after);
        m_lastChar = after;
        m_at += 2;
    }
    if (m_at >= text.size() && !m_lastStaged)
        return false;
    finishToken(token, Kind::Number, m_at);
    return true;
}

// The opening quote is passed already. m_escape, m_quote and m_quotedKind are members, so the
// literal can go on in the next piece.
bool CTokenizer::quoted(CToken &token)
{
    const std::string_view text = m_buffer;
    while (m_at < text.size()) {
        const char c = text[m_at];
        if (c == '\n') { // not closed: it ends with its line
            // The LF is not passed, so between counts it and marks the next token as first on its
            // line.
            finishToken(token, m_quotedKind, m_at);
            token.unclosed = true;
            return true;
        }
        ++m_at;
        // An escaped character does not close the literal, and an escaped backslash does not
        // escape what follows it.
        if (m_escape) {
            m_escape = false;
        } else if (c == '\\') {
            m_escape = true;
        } else if (c == m_quote) {
            finishToken(token, m_quotedKind, m_at);
            return true;
        }
    }
    return false;
}

bool CTokenizer::rawDelimiter(CToken &token)
{
    const std::string_view text = m_buffer;
    while (m_at < text.size()) {
        const char c = text[m_at];
        if (c == '(') {
            ++m_at;
            m_state = State::RawBody;
            m_rawMatch = -1;
            return rawBody(token);
        }
        // A delimiter longer than m_delimiter can hold is refused too. The character is not
        // passed, as quoted must see it: it may be the LF that ends the literal.
        if (!isRawDelimiterChar(c) || m_delimiterLength == m_delimiter.size()) {
            // No raw string after all: an ordinary one from its quote.
            m_state = State::Quoted;
            m_quote = '"';
            m_quotedKind = Kind::String;
            m_escape = false;
            return quoted(token);
        }
        m_delimiter[m_delimiterLength++] = c;
        ++m_at;
    }
    return false;
}

// m_rawMatch is -1 outside a possible end, else the number of delimiter characters matched since a
// ')'. For R"ab(x)ab" it is 0 at the ')', 1 at a and 2 at b, and the quote then closes the
// literal.
bool CTokenizer::rawBody(CToken &token)
{
    const std::string_view text = m_buffer;
    while (m_at < text.size()) {
        const char c = text[m_at++];
        // Line ends are part of the text here, so between does not get to count them.
        if (c == '\n')
            ++m_line;
        // The delimiter holds no ')', so a mismatch can only restart at one.
        if (m_rawMatch >= 0) {
            const auto matched = static_cast<std::size_t>(m_rawMatch);
            if (matched < m_delimiterLength && c == m_delimiter[matched]) {
                ++m_rawMatch;
                continue;
            }
            if (matched == m_delimiterLength && c == '"') {
                finishToken(token, Kind::String, m_at);
                return true;
            }
            // No continue here: the character that broke the match may itself be the ')' of the
            // real end, as in "))ab".
            m_rawMatch = -1;
        }
        if (c == ')')
            m_rawMatch = 0;
    }
    return false;
}

void CTokenizer::lineComment()
{
    const std::size_t end = m_buffer.find('\n', m_at);
    if (end == std::string_view::npos) {
        m_at = m_buffer.size();
        return;
    }
    // The LF is left for between, which counts it. A spliced comment needs no care, as stage has
    // joined its lines.
    m_at = end;
    m_state = State::Between;
    m_space = true;
}

void CTokenizer::blockComment()
{
    // m_star says that the buffer before ended in a '*' of the comment. There must be a byte at
    // m_at, which nextOfAnyState has checked.
    if (m_star && m_buffer[m_at] == '/') {
        ++m_at;
        m_state = State::Between;
        m_space = true;
        return;
    }
    // A comment's lines often begin with '*': its '/' is the rarer byte to
    // look for.
    std::size_t end = m_buffer.size();
    for (std::size_t slash = m_buffer.find('/', m_at); slash != std::string_view::npos;
         slash = m_buffer.find('/', slash + 1)) {
        if (slash > m_at && m_buffer[slash - 1] == '*') {
            end = slash - 1;
            break;
        }
    }
    m_line += std::count(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_at),
                         m_buffer.begin() + static_cast<std::ptrdiff_t>(end), '\n');
    if (end == m_buffer.size()) {
        // The '/' that closes the comment may be the next piece's first byte.
        m_star = m_buffer.back() == '*';
        m_at = end;
        return;
    }
    m_at = end + 2;
    m_state = State::Between;
    m_space = true;
}

// Called with the last buffer used up, to settle what is still under way. Once nothing is, the
// state is Between or LineComment, and m_ended is set.
bool CTokenizer::endOfSource(CToken &token)
{
    switch (m_state) {
    case State::Between:
    case State::LineComment:
        m_ended = true;
        return false;
    case State::Prefix:
        // m_lastStaged is set by now, so the held characters count as decided.
        return prefix(token);
    case State::QuoteAfterNumber:
        // quoted finds no more text and returns false with the state at Quoted, so the second call
        // gives the lone quote as an unclosed literal.
        return quoteAfterNumber(token) || endOfSource(token);
    case State::BlockComment:
        // Makes the next call end the source instead of giving the comment again.
        m_state = State::Between;
        token = CToken();
        token.kind = Kind::UnclosedComment;
        token.line = m_commentLine;
        return true;
    case State::Name:
        finishToken(token, Kind::Name, m_at);
        return true;
    case State::Number:
        return number(token);
    case State::Quoted:
    case State::RawDelimiter:
    case State::RawBody:
        // m_at is the buffer's end, so the text runs to the last byte whether some of it was held
        // or not. unclosed is set after finishToken, which clears it.
        finishToken(token, m_state == State::Quoted ? m_quotedKind : Kind::String, m_at);
        token.unclosed = true;
        return true;
    }
    return false;
}

// Works out the bytes that a literal's text stands for. An escape that is no byte stops it, with
// the error and the bytes before it; text without a quote gives no bytes.
LiteralBytes literalBytes(const CToken &literal)
{
    LiteralBytes result;
    std::string_view text = literal.text;
    const std::size_t quote = text.find_first_of("\"'");
    if (quote == std::string_view::npos)
        return result;
    const bool raw = quote > 0 && text[quote - 1] == 'R';
    text.remove_prefix(quote + 1);
    if (raw) {
        const std::size_t open = text.find('(');
        if (open == std::string_view::npos)
            return result;
        const std::string_view delimiter = text.substr(0, open);
        // A closed raw string ends in ')', the delimiter and the quote, so the delimiter's length
        // plus 2 comes off: R"ab(x)ab" leaves x. Its body has no escapes and is taken as it
        // stands.
        text.remove_prefix(open + 1);
        if (!literal.unclosed)
            text.remove_suffix(std::min(text.size(), delimiter.size() + 2));
        result.bytes = text;
        return result;
    }
    // Only a closed literal ends in its quote; an unclosed one would lose a byte of its text.
    if (!literal.unclosed && !text.empty())
        text.remove_suffix(1);
    const auto fail = [&result](LiteralBytes::Error error, long long value) {
        result.error = error;
        result.value = value;
        return result;
    };
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at++];
        if (c != '\\') {
            result.bytes += c;
            continue;
        }
        // A backslash with nothing after it, as an unclosed literal may have, is dropped.
        if (at >= text.size())
            break;
        const char escaped = text[at];
        if (escaped >= '0' && escaped <= '7') {
            // At most three octal digits belong to the escape: \1234 is the byte 83 and then a 4.
            // \400 would be 256 and is too large.
            unsigned value = 0;
            for (int digits = 0;
                 digits < 3 && at < text.size() && text[at] >= '0' && text[at] <= '7';
                 ++digits, ++at)
                value = value * 8 + static_cast<unsigned>(text[at] - '0');
            if (value > 255)
                return fail(LiteralBytes::Error::TooLarge, value);
            result.bytes += static_cast<char>(value);
            continue;
        }
        ++at;
        if (escaped == 'x') {
            long long value = 0;
            int digits = 0;
            // A hex escape takes as many digits as follow. The cap keeps a long row of them from
            // overflowing and lies far above 255, so the escape is still reported as too large.
            for (; at < text.size() && digitValue(text[at]) < 16; ++at, ++digits)
                value = std::min(value * 16 + digitValue(text[at]), 1LL << 40);
            if (digits == 0)
                return fail(LiteralBytes::Error::NoHexDigits, 0);
            if (value > 255)
                return fail(LiteralBytes::Error::TooLarge, value);
            result.bytes += static_cast<char>(value);
            continue;
        }
        // The two strings go together by position: a letter added to one needs its byte at the
        // same place in the other.
        static constexpr std::string_view names = "abfnrtv";
        static constexpr std::string_view values = "\a\b\f\n\r\t\v";
        const std::size_t named = names.find(escaped);
        // Any other escaped character stands for itself, such as a quote or a backslash.
        result.bytes += named == std::string_view::npos ? escaped : values[named];
    }
    return result;
}

} // namespace font
