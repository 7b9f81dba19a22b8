#include "display/image/screenimage.h"

#include <algorithm>

namespace display {

namespace {

struct Look
{
    QRgb set;
    QRgb clear;
    QRgb glass;
};

// A yellow-green backlit panel and a grey unlit one.
constexpr Look LitLook {qRgb(0x1c, 0x2a, 0x10), qRgb(0x9c, 0xc0, 0x3c), qRgb(0xae, 0xd0, 0x4c)};
constexpr Look UnlitLook {qRgb(0x22, 0x26, 0x22), qRgb(0x8a, 0x90, 0x84), qRgb(0x96, 0x9c, 0x90)};

} // namespace

QImage screenImage(const DisplayModel &display, int scale, bool lit)
{
    const Look &look = lit ? LitLook : UnlitLook;
    scale = std::max(1, scale);
    QImage image(DisplayModel::Width * scale, DisplayModel::Height * scale, QImage::Format_RGB32);
    image.fill(look.glass);
    const int gap = scale >= 3 ? 1 : 0;
    const int size = scale - gap;
    for (int y = 0; y < DisplayModel::Height; ++y) {
        for (int x = 0; x < DisplayModel::Width; ++x) {
            const QRgb colour = display.dot(x, y) ? look.set : look.clear;
            for (int dy = 0; dy < size; ++dy) {
                auto *line = reinterpret_cast<QRgb *>(image.scanLine(y * scale + dy));
                std::fill_n(line + x * scale, size, colour);
            }
        }
    }
    return image;
}

} // namespace display
