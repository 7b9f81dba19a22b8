#include "png/pngwriter.h"

#include <png.h>

#include <csetjmp>

namespace png {

namespace {

struct Output
{
    std::string bytes;
};

[[noreturn]] void onError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) { }

void onWrite(png_structp png, png_bytep data, std::size_t size)
{
    auto *output = static_cast<Output *>(png_get_io_ptr(png));
    bool written = true;
    try {
        output->bytes.append(reinterpret_cast<const char *>(data), size);
    } catch (...) {
        written = false;
    }
    if (!written)
        png_error(png, "out of memory");
}

// Without a function of its own, libpng would flush the output as a FILE.
void onFlush(png_structp) { }

// The one frame that calls setjmp: an error jumps back here, across libpng's
// frames and onWrite(), which holds no object with a destructor when it
// calls png_error().
bool writePicture(png_structp png, png_infop info, const Picture &picture)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    const bool blackAndWhite = picture.layout == PixelLayout::BlackAndWhite;
    const bool palette = picture.layout == PixelLayout::Palette;
    const int colourType = blackAndWhite     ? PNG_COLOR_TYPE_GRAY
        : palette                            ? PNG_COLOR_TYPE_PALETTE
        : picture.layout == PixelLayout::Rgb ? PNG_COLOR_TYPE_RGB
                                             : PNG_COLOR_TYPE_RGB_ALPHA;
    const std::size_t colours = picture.palette.size() / 3;
    if (palette && (colours == 0 || colours > 256))
        return false;
    // A screen of three colours needs 2 bits a pixel; libpng packs the
    // indices into them (png_set_packing).
    const int depth = blackAndWhite ? 1
        : !palette                  ? 8
        : colours <= 2              ? 1
        : colours <= 4              ? 2
        : colours <= 16             ? 4
                                    : 8;
    png_set_IHDR(png, info, picture.width, picture.height, depth, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> entries(colours);
    for (std::size_t i = 0; i < colours; ++i)
        entries[i] = {picture.palette[3 * i], picture.palette[3 * i + 1],
                      picture.palette[3 * i + 2]};
    if (palette)
        png_set_PLTE(png, info, entries.data(), int(colours));
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    if (palette && depth < 8)
        png_set_packing(png);
    for (std::uint32_t y = 0; y < picture.height; ++y)
        png_write_row(png, picture.pixels + std::size_t(y) * picture.stride);
    png_write_end(png, info);
    return true;
}

} // namespace

std::optional<std::string> encode(const Picture &picture)
{
    Output output;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    bool written = false;
    if (info != nullptr) {
        png_set_write_fn(png, &output, onWrite, onFlush);
        written = writePicture(png, info, picture);
    }
    png_destroy_write_struct(&png, &info);
    if (!written)
        return std::nullopt;
    return std::move(output.bytes);
}

} // namespace png
