#pragma once

#include "font/formats/cpreprocessor.h"
#include "font/formats/fontchoice.h"
#include "font/formats/fontreader.h"
#include "font/formats/readoptions.h"
#include "font/glyphtable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace font {

// Reads the C or C++ source of a firmware's LCD font: a table of bytes,
// each glyph its column bytes (column 0 first, bit 0 the top row, as the
// display takes it) or its row bytes (row 0 first, one bit a column).
//
// The source is read as its compiler's preprocessor reads it (CPreprocessor):
// the lines an #if leaves out are no part of it, and a macro of an integer is
// that integer. A font is a brace-enclosed list whose items are integer
// literals (hex, decimal, octal, 0b binary, with u/l suffixes and ' digit
// separators), Arduino's B01010 constants, each perhaps with one sign and a
// cast such as (uint8_t), or lists of the same kind, nested to any depth; a
// trailing comma is fine. A list ends at the brace that closes its own
// opening brace. A list that holds anything else is given up at the token
// that spoils it, and the search for the next opening brace goes on from
// that token: the data list of a struct initializer (".bits = {...}") can
// still be a font, a list nested before the spoiling token cannot.
//
// The declaration before the list names it (the name before its first [ or
// its =) and tells its shape: the inner dimension ([96][6], [][FONT_WIDTH],
// std::array<std::array<uint8_t, 5>, 96>) the bytes a glyph, the outer one
// the number of glyphs; qualifiers, PROGMEM and __attribute__((...)) are
// passed over. How the values make glyphs is tableShape's to say: by a font
// header, the declaration, the options or a guess. A run of at least
// MinimumGlyphArrays lists of 5, 6, 7 or 8 values, each declared with that
// one dimension, is one font, a glyph a list, named by its first.
//
// The first list that is a font is read, or the one the options name;
// the others that are fonts are named in the result. Fed in pieces of any
// size. Only the values that can land in codes 32 to 191 are kept, in a
// buffer of fixed size, and a literal is taken digit by digit, so a huge
// file or literal costs no more memory than a small one.
class CArrayReader : public FontReader
{
public:
    explicit CArrayReader(ReadOptions options = {})
        : m_options(std::move(options)), m_source(m_options.defines), m_choice(m_options.array)
    { }

    bool feed(std::string_view bytes) override;
    bool needsMore() const override { return !m_done; }
    // Read for the first list read whole whose values are bytes and that is
    // a font (or the one of the name the options give); lists before it
    // that are not are passed over. Else Refused with the problem of the
    // first list plainly meant for a font (tableShape's strong problems, or
    // a bad value), else of the first shorter one, with its line (from 1):
    // ValueTooLarge (limit 255) or NegativeValue for the first bad value, a
    // value beyond 64 bits reading as the largest long long, or NotInteger
    // for a number that is no integer (1e9, 0.5; word its spelling), or
    // tableShape's problem. With a name asked for, the problem of that list,
    // or NoSuchArray naming the fonts there are. Refused with the
    // preprocessor's problem where it found one before any font.
    // NotRecognised, with the problem NoArray, when there is none (line 0,
    // or the line of a list that never closed), and for a file with a NUL
    // byte or one longer than 16 MiB where no font came first: such a file
    // is no C source of a font.
    ReadResult finish() override;

public:
    // A font made of one array a glyph has at least this many.
    static constexpr int MinimumGlyphArrays = 10;

    // The most values --skip passes over.
    static constexpr long long MostSkipped = 4096;

private:
    // How far the search goes: far beyond any font source.
    static constexpr long long LongestSource = 16LL << 20;
    static constexpr int LargestGlyphBytes = 8;
    // The values of a table up to code 191 of any shape read, after what
    // --skip passes over: a header, a width table and glyphs of up to 32
    // columns of two pages; and as many again for the list that follows a
    // run of glyph arrays, until it is told whether it ends the run.
    static constexpr std::size_t TableValues = MostSkipped + 16384;
    static constexpr std::size_t KeptValues = 2 * TableValues;
    static constexpr std::size_t KeptDimensions = 4;

    enum class List {
        Searching,
        Open,
        AfterComma,
        AfterSign,
        CastOpen, // "(" before a value
        CastType, // "(uint8_t"
        AfterCast, // "(uint8_t)"
        AfterItem,
    };

    // What a declaration says of its list; -1 for a dimension it leaves
    // open or names by a macro not defined in the file.
    struct Declared
    {
        long long m_glyphs = 0; // 0: not given
        long long m_glyphBytes = 0; // 0: not given
        long long m_single = 0; // the one dimension of "glyph_A[5]"
    };

    void readTokens();
    void take(const CToken &token);
    void punctuator(char c, long long line);
    void otherToken();
    void identifierToken(const CToken &token);
    void numberToken(const CToken &token);
    void numberOutsideList(long long value);
    void value(std::uint64_t value, bool overflow, long long line);
    void resetDeclaration();
    void openList(long long line);
    void giveUp();
    void problem(ImportProblem::Kind kind, long long value, long long line);
    void refuse(const ImportProblem &refusal, bool strong, const std::string &name);
    void complete();
    void endRun();
    void consider(std::size_t from, long long count, long long line, const Declared &declared,
                  const std::string &name);
    void endSearch();

    ReadOptions m_options;
    CPreprocessor m_source;
    bool m_done = false;
    ReadResult m_result;
    long long m_bytesRead = 0;
    // The first list that was no font, told where none is: of the strong
    // problems first; the one of the name asked for before any.
    static constexpr int NamedRefusal = 3;
    int m_refusalRank = 0; // 0: none, 1 weak, 2 strong, 3 of the name asked for
    ImportProblem m_refusal;
    FontChoice m_choice;

    // The name of the declaration being read: the last name outside
    // brackets, and the one before its first [ or its =.
    std::string m_lastName;
    std::string m_declarationName;
    std::string m_listName;

    // The declaration since the last ';' or list: its [dimensions] and the
    // numbers of its std::array<...> arguments, innermost first.
    std::array<long long, KeptDimensions> m_dimensions {};
    std::size_t m_dimensionCount = 0;
    bool m_inBracket = false;
    long long m_bracketValue = -1;
    int m_bracketTokens = 0; // more than one: no number read
    long long m_angleDepth = 0;
    std::array<long long, KeptDimensions> m_templateArguments {};
    std::size_t m_templateCount = 0;

    List m_list = List::Searching;
    Declared m_declared;
    long long m_depth = 0;
    long long m_listLine = 0;
    long long m_count = 0;
    bool m_negative = false;
    bool m_hasProblem = false;
    ImportProblem m_problem;

    // A run of arrays of one glyph each, kept at the start of m_values; the
    // list being read is kept after it.
    int m_runGlyphBytes = 0;
    long long m_runGlyphs = 0;
    long long m_runLine = 0;
    std::string m_runName;
    std::size_t m_base = 0;
    std::array<std::uint8_t, KeptValues> m_values {};
};

} // namespace font
