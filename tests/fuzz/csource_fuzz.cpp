// Fuzz target for the C source tokenizer and its preprocessor: whatever the
// bytes, neither may crash, each must give the same tokens and the same
// problem in pieces of any size as whole, a token's line never goes back and
// its text is within the tokenizer's bound, and the macro of a --define taken
// from the bytes changes nothing of that.

#include "font/formats/cpreprocessor.h"
#include "font/formats/ctokenizer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t LongestText = 64;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Token
{
    font::CToken::Kind kind;
    long long line;
    bool lineStart;
    bool spaceBefore;
    std::string text;
    bool textCut;
    bool integer;
    std::uint64_t value;
    bool overflow;
    bool unclosed;
    bool operator==(const Token &) const = default;
};

struct Read
{
    std::vector<Token> tokens;
    std::optional<font::ImportProblem> problem;
};

bool sameProblem(const std::optional<font::ImportProblem> &a,
                 const std::optional<font::ImportProblem> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a ||
        (a->kind == b->kind && a->line == b->line && a->value == b->value && a->limit == b->limit &&
         a->word == b->word);
}

// Every token as it comes, checked against the one before, the pieces' sizes
// drawn from seed (0: whole).
template<class Source> Read readAll(Source &source, std::string_view bytes, unsigned seed)
{
    Read read;
    font::CToken token;
    long long line = 1;
    const auto take = [&] {
        while (source.next(token)) {
            require(token.kind != font::CToken::Kind::End);
            require(token.line >= line);
            line = token.line;
            require(token.text.size() <= LongestText);
            require(!token.textCut || token.text.size() == LongestText);
            require(!token.text.empty() || token.kind == font::CToken::Kind::UnclosedComment);
            read.tokens.push_back({token.kind, token.line, token.lineStart, token.spaceBefore,
                                   std::string(token.text), token.textCut, token.integer,
                                   token.value, token.overflow, token.unclosed});
        }
    };
    if (seed == 0) {
        source.feed(bytes);
        source.finish();
        take();
        return read;
    }
    std::minstd_rand random(seed);
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string piece(bytes.substr(at, 1 + random() % 16));
        source.feed(piece);
        take();
        at += piece.size();
    }
    source.finish();
    take();
    return read;
}

Read tokenized(std::string_view bytes, unsigned seed)
{
    font::CTokenizer tokens(LongestText);
    Read read = readAll(tokens, bytes, seed);
    require(tokens.ended());
    return read;
}

Read preprocessed(std::string_view bytes, unsigned seed,
                  const std::vector<font::ReadOptions::Define> &defines)
{
    font::CPreprocessor source(defines, LongestText);
    Read read = readAll(source, bytes, seed);
    read.problem = source.problem();
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const unsigned seed = 1 + static_cast<unsigned>(size) * 31u + (size > 0 ? data[0] : 0u);

    const Read whole = tokenized(bytes, 0);
    require(tokenized(bytes, seed).tokens == whole.tokens);

    // The first byte names a macro of the source's own letters, if it has one.
    std::vector<font::ReadOptions::Define> defines;
    if (size > 1 && data[0] >= 'A' && data[0] <= 'Z')
        defines.push_back({std::string(1, static_cast<char>(data[0])), data[1]});
    const Read code = preprocessed(bytes, 0, defines);
    const Read pieces = preprocessed(bytes, seed, defines);
    require(pieces.tokens == code.tokens);
    require(sameProblem(pieces.problem, code.problem));

    const long long lines = std::count(bytes.begin(), bytes.end(), '\n') +
        std::count(bytes.begin(), bytes.end(), '\r') + 1;
    if (code.problem) {
        require(code.problem->line >= 0 && code.problem->line <= lines);
        require(!code.problem->word.empty());
    }
    // The code is what the tokenizer gave, less what the preprocessor left
    // out: never more tokens than that, bar the sign of a negative macro.
    std::size_t signs = 0;
    for (const Token &token : code.tokens)
        signs += token.kind == font::CToken::Kind::Punctuator && token.text == "-";
    require(code.tokens.size() <= whole.tokens.size() + signs);
    return 0;
}
