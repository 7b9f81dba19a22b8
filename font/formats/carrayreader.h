#pragma once

#include "font/formats/fontreader.h"
#include "font/glyphtable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace font {

// Reads the C or C++ source of a firmware's LCD font: one byte per glyph
// column, column 0 first, bit 0 the top row, as the display takes it.
//
// The font is the first brace-enclosed list whose items are integer literals
// (hex, decimal, octal, 0b binary, with u/l suffixes and ' digit separators),
// each perhaps with one sign, or lists of the same kind, nested to any depth;
// a trailing comma is fine. Comments, string and character literals (raw
// strings too) and preprocessor lines, with their continuations, neither open
// nor end a list. The first list ends at the brace that closes its own
// opening brace. A list that holds anything else is given up at the token
// that spoils it, and the search for the next opening brace goes on from
// that token: the data list of a struct initializer (".bits = {...}") can
// still be the first list, a list nested before the spoiling token cannot.
//
// The number of values N gives the shape: N = 6 g is g glyphs of 6 columns,
// else N = 5 g is g glyphs of 5 columns with column 5 blank, for g in 95, 96,
// 128, 160 and 256. An array of 128 or 256 glyphs starts at code 0, any other
// at code 32; glyphs outside codes 32 to 191 are dropped.
//
// Fed in pieces of any size. Only the values that can land in codes 32 to
// 191 are kept, in a buffer of fixed size, and a literal is taken digit by
// digit, so a huge file or literal costs no more memory than a small one.
// Reading stops at the end of the first list.
class CArrayReader : public FontReader
{
public:
    bool feed(std::string_view bytes) override;
    bool needsMore() const override { return !m_done; }
    // Read for the first list read whole whose values are bytes and whose
    // shape is one of those above; lists before it that are not are passed
    // over. Else Refused with the problem of the first list of at least 475
    // values, or with a bad value, with its line (from 1): ValueTooLarge
    // (limit 255) or NegativeValue for the first bad value, a value beyond
    // 64 bits reading as the largest long long; WrongCount with N and the
    // line of the list's opening brace. NotRecognised, with the problem
    // NoArray, when there is none (line 0, or the line of a list that never
    // closed), and for a file with a NUL byte or one longer than 16 MiB where
    // no font came first: such a file is no C source of a font.
    ReadResult finish() override;

private:
    // The shortest font: 95 glyphs of five columns.
    static constexpr long long SmallestFont = 95 * 5;
    // How far the search goes: far beyond any font source.
    static constexpr long long LongestSource = 16LL << 20;
    // The values of an array of 256 six-column glyphs up to code 191.
    static constexpr std::size_t KeptValues = (LastCode + 1) * GlyphColumns;
    static constexpr std::size_t LongestRawDelimiter = 16;

    enum class Lex {
        Code,
        Slash,
        LineComment,
        BlockComment,
        BlockStar,
        Quoted,
        QuotedEscape,
        RawDelimiter,
        RawBody,
        Identifier,
        Number,
        NumberQuote,
    };
    enum class List { Searching, Open, AfterComma, AfterSign, AfterItem };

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

    void take(unsigned char c);
    void joinLines(unsigned char c);
    void lex(unsigned char c);
    void step(unsigned char c);
    void code(unsigned char c);
    void punctuator(char c);
    void otherToken();
    void endNumber();
    void openList();
    void giveUp();
    void problem(ImportProblem::Kind kind, long long value, long long line);
    void complete();

    bool m_done = false;
    ReadResult m_result;
    long long m_bytesRead = 0;
    bool m_refused = false; // a list that was no font, told where none is
    ImportProblem m_refusal;

    long long m_line = 1;
    int m_byteOrderMark = 0; // bytes of a UTF-8 byte-order mark matched; -1 past it
    bool m_heldBackslash = false;
    bool m_afterCarriageReturn = false;

    Lex m_lex = Lex::Code;
    bool m_atLineStart = true;
    bool m_inDirective = false;
    char m_quote = 0;
    std::array<char, 4> m_identifier {};
    std::size_t m_identifierLength = 0; // up to the size of m_identifier
    std::array<char, LongestRawDelimiter> m_rawDelimiter {};
    std::size_t m_rawLength = 0;
    int m_rawMatch = -1; // characters of ")delimiter" matched, -1 for none
    char m_lastNumberChar = 0;
    Literal m_literal;
    long long m_literalLine = 0;

    List m_list = List::Searching;
    long long m_depth = 0;
    long long m_listLine = 0;
    long long m_count = 0;
    bool m_negative = false;
    bool m_hasProblem = false;
    ImportProblem m_problem;
    std::array<std::uint8_t, KeptValues> m_values {};
};

} // namespace font
