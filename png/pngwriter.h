#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace png {

enum class PixelLayout {
    // 1 bit a pixel, 0 black and 1 white, the leftmost pixel in each byte's
    // highest bit
    BlackAndWhite,
    Rgb, // 3 bytes a pixel: red, green, blue
    // 8 bits a pixel, an index into the palette; written with as few bits
    // as the palette's size needs
    Palette,
    Rgba, // 4 bytes a pixel: red, green, blue and alpha, not premultiplied
};

// Pixels in memory, row after row, each row stride bytes after the last.
struct Picture
{
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    PixelLayout layout = PixelLayout::Rgb;
    const std::uint8_t *pixels = nullptr;
    std::size_t stride = 0;
    // For Palette: red, green, blue of each colour, at most 256 of them.
    std::vector<std::uint8_t> palette;
};

// The picture as a PNG file, written by libpng at its best compression, not
// interlaced; none where libpng refuses it (an empty picture, or no memory).
std::optional<std::string> encode(const Picture &picture);

} // namespace png
