#include "font/formats/picturesheet.h"

#include "font/formats/png.h"

#include <algorithm>
#include <vector>

namespace font {

namespace {

using Kind = ImportProblem::Kind;

ReadResult refused(Kind kind, long long value = 0, long long limit = 0, std::string word = {})
{
    ReadResult result;
    result.status = ReadResult::Status::Refused;
    result.problem.kind = kind;
    result.problem.value = value;
    result.problem.limit = limit;
    result.problem.word = std::move(word);
    return result;
}

ReadResult refused(const png::Problem &problem)
{
    switch (problem.kind) {
    case png::Problem::Kind::Truncated:
        return refused(Kind::PictureTruncated);
    case png::Problem::Kind::Unsupported:
        return refused(Kind::PictureUnsupported, 0, 0, problem.chunk);
    case png::Problem::Kind::None:
    case png::Problem::Kind::NotPng:
    case png::Problem::Kind::Damaged:
        break;
    }
    return refused(Kind::PictureDamaged, 0, 0, problem.chunk);
}

// The scale of a sheet of this size, or 0 for none.
int scaleOf(const png::Header &header)
{
    if (header.width % SheetDotsAcross != 0)
        return 0;
    const std::uint32_t scale = header.width / SheetDotsAcross;
    if (scale < 1 || scale > SheetMaxScale || header.height != scale * SheetDotsDown)
        return 0;
    return int(scale);
}

} // namespace

bool PictureSheetReader::feed(std::string_view bytes)
{
    return m_file.take(bytes);
}

ReadResult PictureSheetReader::finish()
{
    if (m_file.tooLarge())
        return refused(Kind::TooLarge, (long long)SheetMaxFile + 1, (long long)SheetMaxFile);
    const png::HeaderRead header = png::readHeader(m_file.bytes());
    if (header.problem.kind == png::Problem::Kind::NotPng)
        return {};
    if (header.problem)
        return refused(header.problem);
    const int scale = scaleOf(header.header);
    if (scale == 0)
        return refused(Kind::SheetSize, header.header.width, header.header.height);

    const png::SampleGrid grid {std::uint32_t(scale), std::uint32_t(scale / 2),
                                std::uint32_t(SheetDotsAcross), std::uint32_t(SheetDotsDown)};
    const png::DarkPixels pixels = png::darkPixels(m_file.bytes(), header.header, grid);
    if (pixels.problem)
        return refused(pixels.problem);

    ReadResult result;
    result.status = ReadResult::Status::Read;
    for (int code = FirstCode; code <= LastCode; ++code) {
        const int across = (code - FirstCode) % SheetGlyphsAcross * GlyphColumns;
        const int down = (code - FirstCode) / SheetGlyphsAcross * GlyphRows;
        for (int pixel = 0; pixel < PixelsPerGlyph; ++pixel) {
            const int x = across + pixel % GlyphColumns;
            const int y = down + pixel / GlyphColumns;
            if (pixels.dark[std::size_t(y * SheetDotsAcross + x)])
                result.glyphs.SetDot(code, pixel, 1);
        }
    }
    return result;
}

std::string encodePictureSheet(const GlyphTable &glyphs, int scale)
{
    scale = std::clamp(scale, 1, SheetMaxScale);
    const std::uint32_t width = std::uint32_t(SheetDotsAcross * scale);
    const std::uint32_t height = std::uint32_t(SheetDotsDown * scale);
    const std::size_t rowBytes = (width + 7) / 8;
    // White everywhere, then the set dots cleared to black.
    std::vector<std::uint8_t> rows(rowBytes * height, 0xff);
    for (int code = FirstCode; code <= LastCode; ++code) {
        const int across = (code - FirstCode) % SheetGlyphsAcross * GlyphColumns;
        const int down = (code - FirstCode) / SheetGlyphsAcross * GlyphRows;
        for (int pixel = 0; pixel < PixelsPerGlyph; ++pixel) {
            if (!glyphs.GetDot(code, pixel))
                continue;
            const std::size_t x0 = std::size_t(across + pixel % GlyphColumns) * std::size_t(scale);
            const std::size_t y0 = std::size_t(down + pixel / GlyphColumns) * std::size_t(scale);
            for (std::size_t y = y0; y < y0 + std::size_t(scale); ++y) {
                for (std::size_t x = x0; x < x0 + std::size_t(scale); ++x)
                    rows[y * rowBytes + x / 8] &= std::uint8_t(~(0x80u >> (x % 8)));
            }
        }
    }
    return png::encodeBlackAndWhite(width, height, rows);
}

} // namespace font
