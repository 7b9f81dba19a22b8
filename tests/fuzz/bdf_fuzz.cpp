// Fuzz target for the BDF reader: whatever the bytes, the reader must not
// crash, must read the same in pieces of any sizes as whole, must report a
// problem within the file and a font only whole, and a font it accepts must
// come back unchanged through the writer.

#include "font/formats/bdf.h"

#include "tests/support/readwhole.h"

#include <algorithm>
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

bool sameResult(const font::ReadResult &a, const font::ReadResult &b)
{
    return a.status == b.status && a.glyphs == b.glyphs && a.clippedCodes == b.clippedCodes &&
        a.problem.kind == b.problem.kind && a.problem.line == b.problem.line &&
        a.problem.value == b.problem.value && a.problem.limit == b.problem.limit &&
        a.problem.word == b.problem.word;
}

// The pieces are cut where a generator seeded from the bytes says, so that
// a run is repeatable: mostly short pieces, now and then one past the line
// the reader keeps.
font::ReadResult readInPieces(std::string_view bytes)
{
    std::uint32_t seed = 2166136261u;
    for (const char c : bytes)
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    std::minstd_rand random(seed);
    font::BdfReader reader;
    while (!bytes.empty() && reader.needsMore()) {
        const std::size_t most = random() % 8 == 0 ? 3 * font::BdfMaxLine : 16;
        const std::size_t size = std::min<std::size_t>(bytes.size(), 1 + random() % most);
        const bool more = reader.feed(bytes.substr(0, size));
        require(more == reader.needsMore());
        bytes.remove_prefix(size);
    }
    return reader.finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const font::ReadResult whole = readWhole<font::BdfReader>(bytes);
    require(sameResult(readInPieces(bytes), whole));

    // An LF, a CR or both end a line.
    const long long lines = std::count(bytes.begin(), bytes.end(), '\n') +
        std::count(bytes.begin(), bytes.end(), '\r') + 1;
    if (!whole.ok()) {
        require(whole.problem.line >= 0 && whole.problem.line <= lines);
        require(whole.glyphs == font::GlyphTable());
        require(whole.clippedCodes.empty());
        return 0;
    }
    require(std::is_sorted(whole.clippedCodes.begin(), whole.clippedCodes.end()));
    require(std::adjacent_find(whole.clippedCodes.begin(), whole.clippedCodes.end()) ==
            whole.clippedCodes.end());
    for (const int code : whole.clippedCodes)
        require(font::isEditableCode(code));

    const std::string written = font::encodeBdf(whole.glyphs, "fuzz");
    const font::ReadResult again = readWhole<font::BdfReader>(written);
    require(again.ok());
    require(again.glyphs == whole.glyphs);
    require(again.clippedCodes.empty());
    return 0;
}
