// Fuzz target for the font file reader: whatever the bytes, the reader must
// not crash, must agree with a plain reading of the same rules, must read
// the same in pieces as whole, and a font it accepts must come back
// unchanged through the writer.

#include "font/formats/fontfile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Status = font::ReadResult::Status;

// What a reading came to, with the glyph lines read even where the file was
// cut short.
struct Reading
{
    Status status;
    int glyphLines;
    font::GlyphTable glyphs;
};

Reading readWhole(std::string_view bytes)
{
    font::FontFileReader reader;
    reader.feed(bytes);
    const font::ReadResult read = reader.finish();
    return {read.status, read.glyphLines, read.glyphs};
}

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The rules read the plain way: split the whole file into lines at CR CR LF,
// CR LF, a lone CR or a lone LF (a last line needs no line end), check the
// first line, and set every dot whose character is not "0" or is missing.
Reading plainReading(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && bytes.substr(i + 1, 2) == "\r\n")
                i += 2;
            else if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            line += c;
            open = true;
        }
    }
    if (open)
        lines.push_back(line);

    Reading read {Status::NotRecognised, 0, {}};
    if (lines.empty() || lines[0] != font::FontFileHeader)
        return read;
    const int glyphLines = std::min<int>(font::GlyphCount, static_cast<int>(lines.size()) - 1);
    for (int n = 0; n < glyphLines; ++n) {
        const std::string &glyph = lines[static_cast<std::size_t>(n) + 1];
        for (int p = 0; p < font::PixelsPerGlyph; ++p) {
            const bool clear = static_cast<std::size_t>(p) < glyph.size() &&
                glyph[static_cast<std::size_t>(p)] == '0';
            read.glyphs.SetDot(font::FirstCode + n, p, clear ? 0 : 1);
        }
    }
    read.glyphLines = glyphLines;
    read.status = glyphLines == font::GlyphCount ? Status::Read : Status::Truncated;
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const Reading whole = readWhole(bytes);
    require(whole.glyphLines >= 0 && whole.glyphLines <= font::GlyphCount);
    require((whole.status == Status::Read) == (whole.glyphLines == font::GlyphCount));
    const Reading plain = plainReading(bytes);
    require(plain.status == whole.status);
    if (whole.status != Status::NotRecognised)
        require(plain.glyphLines == whole.glyphLines);
    // A table is handed on only when whole.
    if (whole.status == Status::Read) {
        for (int n = 0; n < whole.glyphLines; ++n)
            for (int p = 0; p < font::PixelsPerGlyph; ++p)
                require(plain.glyphs.GetDot(font::FirstCode + n, p) ==
                        whole.glyphs.GetDot(font::FirstCode + n, p));
    }

    // The same bytes in two pieces, split where the first byte says.
    font::FontFileReader pieces;
    const std::size_t split = size == 0 ? 0 : data[0] % (size + 1);
    if (pieces.feed(bytes.substr(0, split)))
        pieces.feed(bytes.substr(split));
    const font::ReadResult inPieces = pieces.finish();
    require(inPieces.status == whole.status);
    require(inPieces.glyphLines == whole.glyphLines);

    if (whole.status == Status::Read) {
        require(inPieces.glyphs == whole.glyphs);
        const std::string written = font::encodeFontFile(whole.glyphs);
        require(written.size() == font::FontFileSize);
        const Reading again = readWhole(written);
        require(again.status == Status::Read);
        require(again.glyphs == whole.glyphs);
    }
    return 0;
}
