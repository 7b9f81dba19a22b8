#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace font {

// One token of C or C++ source as the compiler's preprocessor sees it: line
// splices gone, a comment taken for a blank.
struct CToken
{
    enum class Kind {
        End, // none: the source has ended
        Name, // letters, digits, '_', '$' and UTF-8 bytes, as GCC and Clang take them
        // A preprocessing number: an integer literal (hex, octal, decimal, 0b
        // binary, u/l suffixes, ' digit separators) or one that is none (1.5,
        // 1e9, 0x1G, 08)
        Number,
        String, // its prefix (u8, L, R) and quotes with it; a raw string too
        Character,
        Punctuator, // the longest C or C++ punctuator there: "<<=" is one
        UnclosedComment, // the source ended in a "/*" comment; line is where it began
    };

    Kind kind = Kind::End;
    long long line = 1; // from 1, where it begins; a lone CR ends a line too
    bool lineStart = false; // the first token of its line
    bool spaceBefore = false; // a blank, line end or comment right before it
    // Its spelling, up to the tokenizer's longest text; textCut where it is
    // longer. A view that lasts until the next token is asked for.
    std::string_view text;
    bool textCut = false;
    // Number: whether it is an integer literal, and its value; overflow for
    // one that 64 bits do not hold.
    bool integer = false;
    std::uint64_t value = 0;
    bool overflow = false;
    // String, Character: no closing quote before the line's end, or the
    // source's.
    bool unclosed = false;

    bool is(std::string_view punctuator) const
    {
        // The first character tells most punctuators apart, without a call
        // to compare the rest.
        return kind == Kind::Punctuator && text.size() == punctuator.size() &&
            (text.empty() || text.front() == punctuator.front()) && text == punctuator;
    }
    // An integer's value, or largest where it is more, so that a reader's
    // arithmetic on it cannot overflow.
    long long valueUpTo(long long largest) const
    {
        const auto most = static_cast<std::uint64_t>(largest);
        return static_cast<long long>(overflow || value > most ? most : value);
    }
};

// The bytes a string or character literal stands for, escapes read ("\x41",
// "\101", "\n"); a raw string's as they stand. Its prefix and quotes are
// left out, and so is the 0 the compiler adds to a string.
struct LiteralBytes
{
    enum class Error {
        None,
        NoHexDigits, // "\x" with no digit after it
        TooLarge, // an escape past 255: value
    };
    std::string bytes;
    Error error = Error::None;
    long long value = 0;
};
LiteralBytes literalBytes(const CToken &literal);

// Splits C source into tokens. A line ends in LF, CR LF or a lone CR, and a
// UTF-8 byte-order mark before the first line is passed over. It takes the
// source in pieces of any size and hands out the tokens of each as they
// complete; across pieces it keeps only the token under way, its text up to
// the longest text, so that a source of any size costs a bounded memory.
//
// feed a piece, then take tokens with next until it says false; then the
// next piece, or finish and the last tokens. A source fed whole may be
// finished at once.
class CTokenizer
{
public:
    static constexpr std::size_t DefaultLongestText = 256;

    explicit CTokenizer(std::size_t longestText = DefaultLongestText);

    void feed(std::string_view piece);
    void finish();
    // The next token; false where the piece is used up, or the source ended
    // (ended()).
    bool next(CToken &token)
    {
        // Most tokens come between others, in the piece being read.
        if (m_state == State::Between && m_at < m_buffer.size() && between(token))
            return true;
        return nextOfAnyState(token);
    }
    bool ended() const { return m_ended; }

private:
    enum class State {
        Between,
        // At a piece's end, one or two characters that may begin a longer
        // punctuator, a comment or a number: m_prefix
        Prefix,
        QuoteAfterNumber, // a character literal's quote, right after a number
        LineComment,
        BlockComment,
        Name,
        Number,
        Quoted,
        RawDelimiter,
        RawBody,
    };

    // An integer literal, checked and valued as its characters arrive.
    struct Literal
    {
        enum class Phase { Zero, Prefix, Digits, Suffix };
        void start(char first);
        void take(char c);
        bool isInteger() const { return m_valid && m_phase != Phase::Prefix && !m_separatorLast; }

        Phase m_phase = Phase::Digits;
        int m_base = 10;
        std::uint64_t m_value = 0;
        bool m_overflow = false;
        bool m_valid = true;
        bool m_separatorLast = false;
        bool m_unsigned = false;
        int m_longs = 0;
        char m_longLetter = 0;
        bool m_longLast = false;
    };

    static constexpr std::size_t LongestRawDelimiter = 16;

    bool nextOfAnyState(CToken &token);
    void leaveBuffer();
    bool isPlain(std::string_view raw) const;
    void prepare();
    void stage(std::string_view raw);
    long long lineAt(std::size_t position);
    bool decided(std::string_view ahead) const;
    void startToken(State state);
    void keepText(std::string_view part);
    void fill(CToken &token, CToken::Kind kind, std::size_t start, std::size_t end);
    void finishToken(CToken &token, CToken::Kind kind, std::size_t end);
    bool between(CToken &token);
    bool plainInteger(CToken &token, std::size_t at);
    bool punctuator(CToken &token);
    bool prefix(CToken &token);
    bool quoteAfterNumber(CToken &token);
    bool name(CToken &token);
    bool number(CToken &token);
    bool quoted(CToken &token);
    bool rawDelimiter(CToken &token);
    bool rawBody(CToken &token);
    void lineComment();
    void blockComment();
    bool endOfSource(CToken &token);

    std::size_t m_longest;

    // The pieces: the one given, and what is read of it, its line ends and
    // splices made plain where it has any.
    std::string_view m_piece;
    bool m_pieceWaiting = false;
    bool m_finished = false;
    bool m_ended = false;
    bool m_lastStaged = false; // no piece comes after the one read
    bool m_bufferLeft = false;
    bool m_sourceStart = true; // a UTF-8 byte-order mark may come
    bool m_afterCarriageReturn = false; // an LF next ends no line
    std::string_view m_buffer;
    std::size_t m_at = 0;
    std::string m_staged;
    std::vector<std::size_t> m_splices; // where a line was spliced in m_buffer, ascending
    // Bytes held back for the next piece: a backslash that a line end may
    // follow, or the first bytes of a byte-order mark.
    std::string m_rawCarry;

    // The line reached, and the next splice to pass in m_buffer.
    long long m_line = 1;
    std::size_t m_nextSplice = 0;

    // The token under way.
    State m_state = State::Between;
    bool m_lineStart = true;
    bool m_space = false;
    std::size_t m_tokenStart = 0;
    long long m_tokenLine = 1;
    bool m_tokenLineStart = false;
    bool m_tokenSpace = false;
    bool m_held = false; // begun in an earlier piece: its text so far in m_heldText
    std::string m_heldText;
    std::size_t m_heldLength = 0;
    CToken::Kind m_quotedKind = CToken::Kind::String;
    char m_quote = 0;
    bool m_escape = false;
    std::array<char, 3> m_prefix {};
    std::array<long long, 3> m_prefixLines {};
    std::size_t m_prefixLength = 0;
    Literal m_literal;
    char m_lastChar = 0;
    bool m_numberQuote = false; // the piece ended in a quote right after the number
    long long m_quoteLine = 0;
    std::array<char, LongestRawDelimiter> m_delimiter {};
    std::size_t m_delimiterLength = 0;
    int m_rawMatch = -1; // characters of ")delimiter" matched, -1 for none
    bool m_star = false; // a block comment's last character was '*'
    long long m_commentLine = 0;
};

} // namespace font
