// Fuzz target for the picture sheet reader and libpng's reading under it:
// whatever the bytes, the reader must not crash, must read the same in
// pieces as whole, warnings and reasons alike, must hand out a font only
// when read, and a font it accepts must come back unchanged through the
// writer. Each input is read as it is and with the check sums of its chunks
// made right, so that mutations reach libpng's decoding behind them.

#include "font/formats/picturesheet.h"

#include "tests/support/readwhole.h"

#include <zlib.h>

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
    return a.status == b.status && a.glyphs == b.glyphs && a.problem.kind == b.problem.kind &&
        a.problem.value == b.problem.value && a.problem.limit == b.problem.limit &&
        a.problem.word == b.problem.word && a.pngWarnings == b.pngWarnings;
}

font::ReadResult readInPieces(std::string_view bytes, std::size_t size)
{
    font::PictureSheetReader reader;
    while (!bytes.empty() && reader.needsMore()) {
        const std::size_t piece = std::min(bytes.size(), size);
        reader.feed(bytes.substr(0, piece));
        bytes.remove_prefix(piece);
    }
    return reader.finish();
}

std::uint32_t bigEndian32(const std::string &bytes, std::size_t at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 |
        std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
        std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
}

std::string withRightSums(std::string png)
{
    std::size_t at = 8;
    while (png.size() >= at + 12) {
        const std::uint32_t length = bigEndian32(png, at);
        if (png.size() - at - 12 < length)
            break;
        const auto typeAndData = reinterpret_cast<const Bytef *>(png.data() + at + 4);
        const std::uint32_t sum = std::uint32_t(crc32(0, typeAndData, uInt(length + 4)));
        for (int i = 0; i < 4; ++i)
            png[at + 8 + length + std::size_t(i)] = char(sum >> (24 - 8 * i) & 0xff);
        at += 12 + length;
    }
    return png;
}

void check(std::string_view bytes)
{
    const font::ReadResult whole = readWhole<font::PictureSheetReader>(bytes);
    require(sameResult(readInPieces(bytes, 1 + bytes.size() % 97), whole));
    if (!whole.ok()) {
        require(whole.glyphs == font::GlyphTable());
        return;
    }
    const font::ReadResult again = readWhole<font::PictureSheetReader>(
        font::encodePictureSheet(whole.glyphs, 1 + int(bytes.size() % 4)));
    require(again.ok());
    require(again.glyphs == whole.glyphs);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    check(bytes);
    check(withRightSums(bytes));
    return 0;
}
