#pragma once

#include <cstdint>
#include <vector>

namespace picture {

// A colour as 0xAARRGGBB, alpha not premultiplied: the layout of the
// toolkit's 32-bit pictures, so a picture crosses to them as it is.
using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue)
{
    return 0xff000000u | (Colour(red & 0xff) << 16) | (Colour(green & 0xff) << 8) |
        Colour(blue & 0xff);
}
constexpr Colour rgba(int red, int green, int blue, int alpha)
{
    return (Colour(alpha & 0xff) << 24) | (rgb(red, green, blue) & 0xffffffu);
}
constexpr int red(Colour colour)
{
    return int((colour >> 16) & 0xff);
}
constexpr int green(Colour colour)
{
    return int((colour >> 8) & 0xff);
}
constexpr int blue(Colour colour)
{
    return int(colour & 0xff);
}
constexpr int alpha(Colour colour)
{
    return int(colour >> 24);
}

// Pixels row after row, the top row first. An opaque picture's alpha is
// ignored: it is written without one.
class Picture
{
public:
    Picture() = default;
    Picture(int width, int height, Colour fill = rgb(0, 0, 0), bool opaque = true);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool isEmpty() const { return m_width == 0 || m_height == 0; }
    bool opaque() const { return m_opaque; }

    Colour pixel(int x, int y) const { return m_pixels[index(x, y)]; }
    void setPixel(int x, int y, Colour colour) { m_pixels[index(x, y)] = colour; }
    // The pixels of a row, width() of them.
    Colour *row(int y) { return m_pixels.data() + index(0, y); }
    const Colour *row(int y) const { return m_pixels.data() + index(0, y); }

    // The picture with every pixel made a square of scale pixels.
    Picture scaled(int scale) const;

    bool operator==(const Picture &) const = default;

private:
    std::size_t index(int x, int y) const
    {
        return std::size_t(y) * std::size_t(m_width) + std::size_t(x);
    }

    int m_width = 0;
    int m_height = 0;
    bool m_opaque = true;
    std::vector<Colour> m_pixels;
};

} // namespace picture
