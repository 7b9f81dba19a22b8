// Fuzz target for the u8g2 reader: whatever the bytes, the reader
// must not crash, must read the same in pieces as whole, must hand out a
// font only when read, and a font it accepts must come back unchanged
// through the writer.

#include "font/formats/u8g2.h"

#include "tests/support/readwhole.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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

font::ReadResult readInPieces(std::string_view bytes, std::size_t size)
{
    font::U8g2Reader reader;
    while (!bytes.empty() && reader.needsMore()) {
        const std::size_t piece = std::min(bytes.size(), size);
        reader.feed(bytes.substr(0, piece));
        bytes.remove_prefix(piece);
    }
    return reader.finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const font::ReadResult whole = readWhole<font::U8g2Reader>(bytes);
    require(sameResult(readInPieces(bytes, 1 + size % 7), whole));

    // A lone CR ends a line of C too.
    const long long lines = std::count(bytes.begin(), bytes.end(), '\n') +
        std::count(bytes.begin(), bytes.end(), '\r') + 1;
    if (!whole.ok()) {
        require(whole.problem.line >= 0 && whole.problem.line <= lines);
        require(whole.glyphs == font::GlyphTable());
        require(whole.clippedCodes.empty());
        return 0;
    }
    require(std::is_sorted(whole.clippedCodes.begin(), whole.clippedCodes.end()));
    for (const int code : whole.clippedCodes)
        require(font::isEditableCode(code));

    const std::string written = font::encodeU8g2(whole.glyphs, "fuzz");
    const font::ReadResult again = readWhole<font::U8g2Reader>(written);
    require(again.ok());
    require(again.glyphs == whole.glyphs);
    require(again.clippedCodes.empty());
    return 0;
}
