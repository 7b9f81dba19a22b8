// Fuzz target for the C array reader: whatever the bytes, the reader must
// not crash, must read the same in pieces of any size as whole, must not ask
// for more once it has a font, and a font it accepts must come back
// unchanged through the header writer. The array's name made from the same
// bytes must be an identifier.

#include "font/formats/carrayreader.h"
#include "font/formats/cheaderwriter.h"

#include "tests/support/readwhole.h"

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool same(const font::ReadResult &a, const font::ReadResult &b)
{
    return a.status == b.status && a.problem.kind == b.problem.kind &&
        a.problem.line == b.problem.line && a.problem.value == b.problem.value &&
        a.problem.limit == b.problem.limit && a.problem.word == b.problem.word &&
        a.glyphs == b.glyphs && a.clippedCodes == b.clippedCodes;
}

bool isIdentifier(const std::string &name)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (name.empty() || !letter(name.front()) || name.back() == '_' ||
        name.find("__") != std::string::npos)
        return false;
    for (const char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_')
            return false;
    return true;
}

// The bytes fed in pieces of 1 to max bytes, their sizes drawn from seed.
font::ReadResult inPieces(std::string_view bytes, unsigned seed, std::size_t max)
{
    std::minstd_rand random(seed);
    font::CArrayReader reader;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t size = 1 + random() % max;
        if (!reader.feed(bytes.substr(at, size)))
            break;
        at += size;
    }
    return reader.finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using Kind = font::ImportProblem::Kind;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);

    font::CArrayReader reader;
    reader.feed(bytes);
    const bool wantedMore = reader.needsMore();
    const font::ReadResult whole = reader.finish();
    require(!reader.needsMore());
    require(!whole.ok() || !wantedMore);
    if (!whole.ok()) {
        const Kind kind = whole.problem.kind;
        require(kind == Kind::NoArray || kind == Kind::WrongCount || kind == Kind::GlyphSize ||
                kind == Kind::UnknownLayout || kind == Kind::TallGlyphs ||
                kind == Kind::VariableWidth || kind == Kind::ValueTooLarge ||
                kind == Kind::NegativeValue || kind == Kind::NotInteger ||
                kind == Kind::UnclosedComment || kind == Kind::UnclosedLiteral ||
                kind == Kind::UnclosedConditional || kind == Kind::UnmatchedDirective ||
                kind == Kind::BadDirective || kind == Kind::DivisionByZero ||
                kind == Kind::TooLarge);
        require(whole.problem.line >= (kind == Kind::NoArray ? 0 : 1));
        require(kind != Kind::ValueTooLarge || whole.problem.value > 255);
        require(kind != Kind::NegativeValue || whole.problem.value < 0);
        require(whole.glyphs == font::GlyphTable());
    }

    const unsigned seed = static_cast<unsigned>(size) * 31u + (size > 0 ? data[0] : 0u);
    require(same(inPieces(bytes, seed, 64), whole));
    if (size <= 4096)
        require(same(inPieces(bytes, seed, 1), whole));

    const std::string name = font::cIdentifier(bytes.substr(0, 40));
    require(isIdentifier(name));
    if (whole.ok()) {
        const font::ReadResult again =
            readWhole<font::CArrayReader>(font::encodeCHeader(whole.glyphs, name));
        require(again.ok());
        require(again.glyphs == whole.glyphs);
    }
    return 0;
}
