#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace font::png {

constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";

struct Header
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
    bool interlaced = false;
};

// Why a PNG file was not read.
struct Problem
{
    enum class Kind {
        None,
        NotPng, // no PNG signature
        Truncated, // the file ends before the last row of its image
        Damaged, // chunk = the chunk whose content or check sum is wrong
        Unsupported, // chunk = a critical chunk no decoder of PNG 1.2 knows
    };
    Kind kind = Kind::None;
    std::string chunk;

    explicit operator bool() const { return kind != Kind::None; }
};

struct HeaderRead
{
    Header header;
    Problem problem;
};

// The file's IHDR, checked: sizes from 1 to 2^31 - 1, a bit depth its colour
// type allows, no compression, filter or interlace method PNG does not
// define.
HeaderRead readHeader(std::string_view file);

// Which pixels a sample grid takes: those at (offset + i * step) across and
// down, columns by rows of them.
struct SampleGrid
{
    std::uint32_t step = 1;
    std::uint32_t offset = 0;
    std::uint32_t columns = 0;
    std::uint32_t rows = 0;
};

struct DarkPixels
{
    // rows x columns, row by row: true where the pixel is darker than half
    // brightness once laid over white.
    std::vector<bool> dark;
    Problem problem;
};

// Decodes the image of a file whose header readHeader gave, interlaced or
// not, of any colour type and bit depth, and tells for the grid's pixels
// whether each is dark. Only two rows of the image are held at a time, so a
// large image costs time, not memory. The grid lies within the image.
DarkPixels darkPixels(std::string_view file, const Header &header, const SampleGrid &grid);

// A greyscale PNG of one bit a pixel, 0 black and 1 white; rows holds
// height rows of (width + 7) / 8 bytes, the leftmost pixel in each byte's
// highest bit.
std::string encodeBlackAndWhite(std::uint32_t width, std::uint32_t height,
                                const std::vector<std::uint8_t> &rows);

} // namespace font::png
