// Fuzz target for the font file reader: whatever the bytes, the reader must
// not crash, must read the same in pieces as whole, and a font it accepts
// must come back unchanged through the writer.

#include "fontfile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const font::FontFileContents whole = font::decodeFontFile(bytes);
    require(whole.glyphLines >= 0 && whole.glyphLines <= font::GlyphCount);
    require((whole.status == font::FontFileReader::Status::Complete) ==
            (whole.glyphLines == font::GlyphCount));

    // The same bytes in two pieces, split where the first byte says.
    font::FontFileReader pieces;
    const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
    if (pieces.feed(bytes.substr(0, split)))
        pieces.feed(bytes.substr(split));
    require(pieces.finish() == whole.status);
    require(pieces.glyphLines() == whole.glyphLines);

    if (whole.status == font::FontFileReader::Status::Complete) {
        require(pieces.glyphs() == whole.glyphs);
        const std::string written = font::encodeFontFile(whole.glyphs);
        require(written.size() == font::FontFileSize);
        const font::FontFileContents again = font::decodeFontFile(written);
        require(again.status == font::FontFileReader::Status::Complete);
        require(again.glyphs == whole.glyphs);
    }
    return 0;
}
