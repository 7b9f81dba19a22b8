#include "font/formats/picturesheet.h"

#include "png/pngreader.h"
#include "png/pngwriter.h"

#include <algorithm>
#include <bitset>
#include <new>
#include <utility>
#include <vector>

namespace font {

namespace {

using Kind = ImportProblem::Kind;

// A sheet needs no ancillary chunk, but an image editor may write a colour
// profile or text of some size with it; past these, libpng passes over the
// chunk, or refuses the file where it cannot. The rows of the largest sheet
// take less than a megabyte.
constexpr std::size_t MaxChunkBytes = 4 * 1024 * 1024;
constexpr std::uint32_t MaxKeptChunks = 100;
constexpr std::size_t MaxMemory = 16 * 1024 * 1024;
constexpr std::uint32_t LargestWidth = SheetDotsAcross * SheetMaxScale;
constexpr std::uint32_t LargestHeight = SheetDotsDown * SheetMaxScale;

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

// libpng's error alone can be vague ("Invalid IHDR data"): the warnings
// before it say what was wrong.
std::string reasonOf(const png::Reader &png)
{
    std::string reason;
    for (const std::string &warning : png.warnings())
        reason += warning + "; ";
    return reason + png.error();
}

// The scale of a sheet of this size, or 0 for none.
int scaleOf(std::uint32_t width, std::uint32_t height)
{
    if (width % SheetDotsAcross != 0)
        return 0;
    const std::uint32_t scale = width / SheetDotsAcross;
    if (scale < 1 || scale > SheetMaxScale || height != scale * SheetDotsDown)
        return 0;
    return int(scale);
}

// Laid over white: a pixel of brightness v and alpha a (both of 255) shows
// v * a + 255 * (255 - a), dark below half of 255 * 255.
bool isDark(const std::uint8_t *rgba)
{
    const std::uint64_t luma = 299u * rgba[0] + 587u * rgba[1] + 114u * rgba[2]; // of 1000 * 255
    const std::uint64_t alpha = rgba[3];
    const std::uint64_t shown = luma * alpha + 1000u * 255u * (255u - alpha);
    return 2 * shown < 1000u * 255u * 255u;
}

// The dot centres of a sheet's picture, taken from the rows as libpng hands
// them over: a dot's pixel (scale / 2 of its scale x scale) across and down.
class DotCentres : public png::PixelSink
{
public:
    bool takeSize(std::uint32_t width, std::uint32_t height) noexcept override
    {
        m_width = width;
        m_height = height;
        m_scale = scaleOf(width, height);
        return m_scale != 0;
    }

    void takeRow(const png::Row &row) noexcept override
    {
        const std::uint32_t scale = std::uint32_t(m_scale);
        const std::uint32_t offset = scale / 2;
        if (row.y < offset || (row.y - offset) % scale != 0)
            return;
        const std::uint32_t dotRow = (row.y - offset) / scale;
        if (dotRow >= std::uint32_t(SheetDotsDown))
            return;
        for (std::uint32_t column = 0; column < std::uint32_t(SheetDotsAcross); ++column) {
            const std::uint32_t x = offset + column * scale;
            if (x < row.firstColumn || (x - row.firstColumn) % row.columnStep != 0)
                continue;
            const std::size_t pixel = (x - row.firstColumn) / row.columnStep;
            if (pixel < row.pixels())
                m_dark[dotRow * SheetDotsAcross + column] = isDark(&row.rgba[4 * pixel]);
        }
    }

    std::uint32_t width() const { return m_width; }
    std::uint32_t height() const { return m_height; }
    bool dark(int x, int y) const { return m_dark[std::size_t(y * SheetDotsAcross + x)]; }

private:
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    int m_scale = 0;
    std::bitset<SheetDotsAcross * SheetDotsDown> m_dark;
};

} // namespace

struct PictureSheetReader::Decoding
{
    DotCentres dots;
    // Past the largest sheet, libpng refuses the header itself.
    png::Reader png {dots, {LargestWidth, LargestHeight, MaxChunkBytes, MaxKeptChunks, MaxMemory}};
    std::size_t bytes = 0;
    bool tooLarge = false;
    bool notPng = false;
};

PictureSheetReader::PictureSheetReader() : m_decoding(std::make_unique<Decoding>()) { }

PictureSheetReader::~PictureSheetReader() = default;

bool PictureSheetReader::feed(std::string_view bytes)
{
    Decoding &d = *m_decoding;
    if (!needsMore())
        return false;
    if (bytes.size() > SheetMaxFile - d.bytes) {
        d.tooLarge = true;
        return false;
    }
    for (std::size_t at = d.bytes; at < png::Signature.size() && at - d.bytes < bytes.size();
         ++at) {
        if (bytes[at - d.bytes] != png::Signature[at]) {
            d.notPng = true;
            return false;
        }
    }
    d.bytes += bytes.size();
    return d.png.feed(bytes);
}

bool PictureSheetReader::needsMore() const
{
    const Decoding &d = *m_decoding;
    return !d.tooLarge && !d.notPng && d.png.state() == png::Reader::State::Reading;
}

ReadResult PictureSheetReader::finish()
{
    Decoding &d = *m_decoding;
    if (d.tooLarge)
        return refused(Kind::TooLarge, (long long)SheetMaxFile + 1, (long long)SheetMaxFile);
    if (d.notPng || d.bytes < png::Signature.size())
        return {};
    d.png.finish();
    switch (d.png.state()) {
    case png::Reader::State::Reading:
        return refused(Kind::PictureTruncated);
    case png::Reader::State::Stopped:
        return refused(Kind::SheetSize, d.dots.width(), d.dots.height());
    case png::Reader::State::Failed:
        if (d.png.width() > LargestWidth || d.png.height() > LargestHeight)
            return refused(Kind::SheetSize, d.png.width(), d.png.height());
        return refused(Kind::PictureDamaged, 0, 0, reasonOf(d.png));
    case png::Reader::State::Ended:
        break;
    }

    ReadResult result;
    result.status = ReadResult::Status::Read;
    for (int code = FirstCode; code <= LastCode; ++code) {
        const int across = (code - FirstCode) % SheetGlyphsAcross * GlyphColumns;
        const int down = (code - FirstCode) / SheetGlyphsAcross * GlyphRows;
        for (int pixel = 0; pixel < PixelsPerGlyph; ++pixel) {
            if (d.dots.dark(across + pixel % GlyphColumns, down + pixel / GlyphColumns))
                result.glyphs.SetDot(code, pixel, 1);
        }
    }
    result.pngWarnings = d.png.warnings();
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
    std::optional<std::string> png =
        png::encode({width, height, png::PixelLayout::BlackAndWhite, rows.data(), rowBytes, {}});
    // libpng refuses a sheet's rows only when it runs out of memory.
    if (!png)
        throw std::bad_alloc();
    return std::move(*png);
}

} // namespace font
