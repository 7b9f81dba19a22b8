#pragma once

#include "font/formats/ctokenizer.h"
#include "font/formats/readoptions.h"
#include "font/formats/readresult.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace font {

// Whether the text is a name --define may give a macro: ASCII letters,
// digits and underscores, not a digit first, and not "defined".
bool isMacroName(std::string_view text);
// The value of an integer literal as C spells it (0x1F, 017, 0b101, 31u),
// with a minus sign before it or none; none for anything else, or for a
// value a long long does not hold.
std::optional<long long> integerOf(std::string_view text);

// The tokens of C source that a compiler would see, as far as pixelkiln
// needs them: the lines that #if, #ifdef, #ifndef, #elif, #elifdef,
// #elifndef and #else leave out are passed over, and so are #include,
// #pragma and every other directive. #define defines a macro and #undef
// drops it. In the code, a macro whose expansion is an integer expression
// is read as that integer (a '-' before it where it is negative) on the line
// of its name, one of nothing is passed over, as PROGMEM often is, and any
// other is left as its name; a macro of a function (NAME(x) ...) is known to
// #ifdef and defined, and expanded nowhere.
//
// #if takes integers, character literals, defined NAME and defined(NAME),
// macros, expanded as the compiler expands them, ! ~ unary + and -, * / % + -
// << >> < > <= >= == != & ^ | && || ?: and parentheses, in 64 bits; a name
// the file never defines is 0 there, as in C, and so is __has_include(...)
// and what else asks of the compiler, and the call of a macro of a function
// the file never defines (LV_VERSION_CHECK(8, 2, 0)), as pixelkiln reads no
// other file.
//
// The first problem ends the tokens: an #elif, #else or #endif with no open
// #if, or after its #else; a file that ends in an #if; an #if that is no
// expression or divides by zero; a directive that needs a name and has
// none; a comment, string or character literal not closed; more macros,
// #if nesting or expansion than any font source holds (TooLarge). Memory
// stays bounded: macros, their bodies and a directive's tokens are kept up
// to limits of their own, and a name is told by as much of it as the
// tokenizer keeps.
class CPreprocessor
{
public:
    // defines are macros defined before the source's first line, as a
    // compiler's -D defines them; a name that is no macro name is passed
    // over. A tolerant preprocessor, for a source cut off anywhere (the
    // start of a file), raises no problem but a bound's and reads on as best
    // it can.
    explicit CPreprocessor(std::span<const ReadOptions::Define> defines = {},
                           std::size_t longestText = CTokenizer::DefaultLongestText,
                           bool tolerant = false);

    // As for the tokenizer: feed a piece, take its tokens until next says
    // false, then the next piece or finish.
    void feed(std::string_view piece);
    void finish();
    // The next token of the code; false where the piece is used up, the
    // source has ended or a problem was found.
    bool next(CToken &token);
    const std::optional<ImportProblem> &problem() const { return m_problem; }

public:
    static constexpr std::size_t MaxMacros = 4096;
    static constexpr std::size_t MaxBodyTokens = 64;
    static constexpr std::size_t MaxDirectiveTokens = 256;
    static constexpr std::size_t MaxDirectiveText = 1024; // of the tokens' texts together
    static constexpr std::size_t MaxNesting = 256;
    static constexpr std::size_t MaxExpansion = 1024;

private:
    enum class Directive {
        None,
        If,
        Ifdef,
        Ifndef,
        Elif,
        Elifdef,
        Elifndef,
        Else,
        Endif,
        Define,
        Undef,
        Other,
    };

    // A token of a directive or a macro's body, kept past its piece.
    struct Kept
    {
        CToken::Kind kind = CToken::Kind::End;
        std::string text;
        bool spaceBefore = false;
        bool integer = false;
        bool overflow = false;
        bool unclosed = false;
        std::uint64_t value = 0;
        CToken token() const;
    };

    struct Macro
    {
        std::string name;
        // An object-like macro's body; a function's macro, or one of a body
        // too long to keep, is not expanded.
        bool expands = true;
        std::vector<Kept> body;
        // Its value in the code, worked out once each time the macros change.
        unsigned long long valueGeneration = 0;
        std::optional<long long> value;
    };

    struct NameHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const
        {
            return std::hash<std::string_view> {}(name);
        }
    };

    struct Conditional
    {
        Directive directive = Directive::If;
        long long line = 0;
        bool parentActive = true;
        bool active = false; // its lines now are read
        bool taken = false; // a branch of it was read, or none may be
        long long elseLine = 0; // where its #else was, 0 before one
    };

    bool active() const { return m_conditionals.empty() || m_conditionals.back().active; }
    void fail(ImportProblem::Kind kind, long long line, std::string_view word, long long value = 0,
              long long limit = 0);
    void startDirective(const CToken &hash);
    void takeDirectiveToken(const CToken &token);
    void endDirective();
    void conditional();
    void define();
    bool condition();
    static std::string_view wordOf(Directive directive);
    bool expanded(CToken &token);
    std::optional<long long> macroValue(Macro &macro);
    void define(std::string_view name, std::vector<Kept> body, bool expands);

    class Expression;
    friend class Expression;

    CTokenizer m_tokens;
    bool m_tolerant = false;
    std::optional<ImportProblem> m_problem;
    std::unordered_map<std::string, Macro, NameHash, std::equal_to<>> m_macros;
    // The macros by their first character: most names of the code are none,
    // and this tells so without hashing them.
    std::array<std::uint16_t, 256> m_macroStarts {};
    bool mayBeMacro(std::string_view name) const
    {
        return !name.empty() && m_macroStarts[static_cast<unsigned char>(name.front())] != 0;
    }
    unsigned long long m_generation = 1;
    std::vector<Conditional> m_conditionals;

    bool m_inDirective = false;
    Directive m_directive = Directive::None;
    long long m_directiveLine = 0;
    std::vector<Kept> m_directiveTokens;
    std::size_t m_directiveCount = 0; // tokens given, kept or not
    std::size_t m_directiveText = 0;
    bool m_directiveCut = false;

    // The value of a negative macro read in the code, after its minus sign.
    std::optional<CToken> m_afterSign;
};

} // namespace font
