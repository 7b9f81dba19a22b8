/*
 * Builds pictures filled with one colour and enlarges them by whole factors, raising negative
 * sizes to 0 and scales below 1 to 1.
 */
#include "picture/picture.h"

#include <algorithm>

namespace picture {

Picture::Picture(int width, int height, Colour fill, bool opaque)
    : m_width(std::max(0, width)), m_height(std::max(0, height)), m_opaque(opaque),
      m_pixels(std::size_t(m_width) * std::size_t(m_height), fill)
{ }

Picture Picture::scaled(int scale) const
{
    scale = std::max(1, scale);
    Picture larger(m_width * scale, m_height * scale, 0, m_opaque);
    for (int y = 0; y < larger.m_height; ++y) {
        // Integer division repeats the source: at scale 3, rows 0 to 2 read row 0, and row 3 reads
        // row 1.
        const Colour *from = row(y / scale);
        Colour *to = larger.row(y);
        for (int x = 0; x < larger.m_width; ++x)
            to[x] = from[x / scale];
    }
    return larger;
}

} // namespace picture
