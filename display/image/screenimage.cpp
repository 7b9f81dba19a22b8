/*
 * Paints each dot of the display model as a square on a picture first filled with the glass
 * colour, which stays visible wherever the squares leave a gap.
 */
#include "display/image/screenimage.h"

#include <algorithm>

namespace display {

namespace {

struct Look
{
    picture::Colour set;
    picture::Colour clear;
    picture::Colour glass;
};

// A yellow-green backlit panel and a grey unlit one.
constexpr Look LitLook {picture::rgb(0x1c, 0x2a, 0x10), picture::rgb(0x9c, 0xc0, 0x3c), picture::rgb(0xae, 0xd0, 0x4c)};
constexpr Look UnlitLook {picture::rgb(0x22, 0x26, 0x22), picture::rgb(0x8a, 0x90, 0x84), picture::rgb(0x96, 0x9c, 0x90)};

} // namespace

picture::Picture screenImage(const DisplayModel &display, int scale, bool lit)
{
    const Look &look = lit ? LitLook : UnlitLook;
    // A scale of 0 or less is taken as 1, so the picture is never empty.
    scale = std::max(1, scale);
    picture::Picture image(DisplayModel::Width * scale, DisplayModel::Height * scale, look.glass);
    // At scale 4 a dot is 3 x 3 pixels, with glass to its right and below it. At scale 1 a gap
    // would leave no dot at all.
    const int gap = scale >= 3 ? 1 : 0;
    const int size = scale - gap;
    for (int y = 0; y < DisplayModel::Height; ++y) {
        for (int x = 0; x < DisplayModel::Width; ++x) {
            const picture::Colour colour = display.dot(x, y) ? look.set : look.clear;
            for (int dy = 0; dy < size; ++dy) {
                picture::Colour *line = image.row(y * scale + dy);
                std::fill_n(line + x * scale, size, colour);
            }
        }
    }
    return image;
}

} // namespace display
