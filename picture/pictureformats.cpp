/*
 * Turns a picture into the bytes of a PNG, BMP, PPM or PBM file, and maps formats to file name
 * extensions and back. encode() turns empty pictures away and hands the others to the encoder of
 * the format, so the encoders can count on at least one row and one column. PNG tries a palette
 * first and falls back to full colour through png::encode; the other three build their bytes here,
 * header first, and drop the alpha. A std::string serves as the byte buffer throughout.
 */
#include "picture/pictureformats.h"

#include "png/pngwriter.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace picture {

namespace {

// In the order of PictureFormat's enumerators: a position here is cast to the format and back, so
// a new format must take the same place in both lists.
constexpr std::array Extensions {std::string_view("png"), std::string_view("bmp"),
                                 std::string_view("ppm"), std::string_view("pbm")};

// An opaque picture of at most 16 colours, as the screen's pictures are,
// goes as a palette: a fraction of the bytes, and of the time deflate takes.
std::optional<std::string> encodePaletted(const Picture &picture)
{
    // In order of first appearance; a colour's position is the index its pixels get.
    std::vector<Colour> colours;
    std::string indices(std::size_t(picture.width()) * std::size_t(picture.height()), '\0');
    std::size_t at = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const Colour *row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x, ++at) {
            // Pixels that differ only in the ignored alpha must share an entry: 0x00102030 and
            // 0xff102030 both become 0xff102030.
            const Colour colour = row[x] | 0xff000000u;
            auto found = std::find(colours.begin(), colours.end(), colour);
            if (found == colours.end()) {
                // The seventeenth distinct colour ends the attempt, so an index stays within 0 to
                // 15.
                if (colours.size() == 16)
                    return std::nullopt;
                // The insertion may move the vector's storage, so found is taken anew from its
                // result.
                found = colours.insert(colours.end(), colour);
            }
            indices[at] = char(found - colours.begin());
        }
    }
    // An index takes one byte, so a row takes width() bytes. The pointer leads into indices, which
    // has to stay alive and unchanged until the encoding is done.
    png::Picture paletted {
        std::uint32_t(picture.width()), std::uint32_t(picture.height()),
        png::PixelLayout::Palette,      reinterpret_cast<const std::uint8_t *>(indices.data()),
        std::size_t(picture.width()),   {}};
    // Three bytes a colour, so the colour of index i starts at byte 3 * i of the palette.
    for (const Colour colour : colours) {
        paletted.palette.push_back(std::uint8_t(red(colour)));
        paletted.palette.push_back(std::uint8_t(green(colour)));
        paletted.palette.push_back(std::uint8_t(blue(colour)));
    }
    return png::encode(paletted);
}

std::optional<std::string> encodePng(const Picture &picture)
{
    if (picture.opaque()) {
        // No result, whether for too many colours or because png::encode gave none, leads on to
        // the full colour path below.
        if (std::optional<std::string> paletted = encodePaletted(picture))
            return paletted;
    }
    // Also the bytes a pixel takes in the row size passed below: a row of 10 pixels has 30 bytes
    // when opaque, 40 with alpha.
    const std::size_t channels = picture.opaque() ? 3 : 4;
    std::string pixels;
    pixels.reserve(std::size_t(picture.width()) * std::size_t(picture.height()) * channels);
    for (int y = 0; y < picture.height(); ++y) {
        const Colour *row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            pixels += char(red(row[x]));
            pixels += char(green(row[x]));
            pixels += char(blue(row[x]));
            if (channels == 4)
                pixels += char(alpha(row[x]));
        }
    }
    return png::encode({std::uint32_t(picture.width()),
                        std::uint32_t(picture.height()),
                        picture.opaque() ? png::PixelLayout::Rgb : png::PixelLayout::Rgba,
                        reinterpret_cast<const std::uint8_t *>(pixels.data()),
                        std::size_t(picture.width()) * channels,
                        {}});
}

// Appends the lowest size bytes of value, the lowest first: 40 in 4 bytes gives 28 00 00 00 in
// hexadecimal. size may be at most 4, as shifting a 32-bit value by 32 or more is undefined.
void appendLittleEndian(std::string &bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xff);
}

// A BITMAPINFOHEADER file: rows from the bottom up, blue green red, each row
// padded to 4 bytes.
std::string encodeBmp(const Picture &picture)
{
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes, and 18 with its low two bits
    // cleared is 16; a width of 4 needs 12 and stays at 12.
    const std::uint32_t rowBytes = (std::uint32_t(picture.width()) * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * std::uint32_t(picture.height());
    constexpr std::uint32_t HeaderBytes = 14 + 40;
    std::string bytes = "BM";
    // The file header's fields after "BM": the size of the whole file, four reserved bytes, and
    // the offset of the first pixel, 54.
    appendLittleEndian(bytes, HeaderBytes + pixelBytes, 4);
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, HeaderBytes, 4);
    // The info header opens with its own size; the order and width of the fields from here on are
    // fixed by the format.
    appendLittleEndian(bytes, 40, 4);
    appendLittleEndian(bytes, std::uint32_t(picture.width()), 4);
    // A positive height tells a reader that the bottom row comes first, so the sign here and the
    // direction of the loop below belong together.
    appendLittleEndian(bytes, std::uint32_t(picture.height()), 4);
    appendLittleEndian(bytes, 1, 2); // planes
    appendLittleEndian(bytes, 24, 2); // bits a pixel
    appendLittleEndian(bytes, 0, 4); // no compression
    appendLittleEndian(bytes, pixelBytes, 4);
    // The field counts pixels a metre: 72 / 0.0254 is about 2835. Across first, then down.
    appendLittleEndian(bytes, 2835, 4); // 72 dots an inch
    appendLittleEndian(bytes, 2835, 4);
    // Colours used and colours that matter, both 0: pixels of 24 bits need no palette.
    appendLittleEndian(bytes, 0, 4);
    appendLittleEndian(bytes, 0, 4);
    for (int y = picture.height() - 1; y >= 0; --y) {
        const Colour *row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            bytes += char(blue(row[x]));
            bytes += char(green(row[x]));
            bytes += char(red(row[x]));
        }
        // Brings the row to rowBytes, so that the pixel bytes add up to the pixelBytes announced
        // in the header.
        bytes.append(rowBytes - std::uint32_t(picture.width()) * 3, '\0');
    }
    return bytes;
}

// The lines P6 and P4 have in common; what follows the size differs, so the callers add it.
std::string header(const char *magic, const Picture &picture)
{
    return std::string(magic) + '\n' + std::to_string(picture.width()) + ' ' +
        std::to_string(picture.height()) + '\n';
}

std::string encodePpm(const Picture &picture)
{
    // P6 also states its greatest sample value, which P4 lacks. The pixel bytes must follow
    // directly after that one newline.
    std::string bytes = header("P6", picture) + "255\n";
    for (int y = 0; y < picture.height(); ++y) {
        const Colour *row = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            bytes += char(red(row[x]));
            bytes += char(green(row[x]));
            bytes += char(blue(row[x]));
        }
    }
    return bytes;
}

// Black and white by a threshold, where dithering would speckle the dots:
// a lit dot of the screen is dark, and prints black.
std::string encodePbm(const Picture &picture)
{
    std::string bytes = header("P4", picture);
    for (int y = 0; y < picture.height(); ++y) {
        const Colour *row = picture.row(y);
        // Bits start afresh with each row, as P4 gives every row whole bytes of its own.
        unsigned int bits = 0;
        int count = 0;
        for (int x = 0; x < picture.width(); ++x) {
            // The weights add up to 32, so grey stays within 0 to 255. Pure green gives 4080 / 32
            // = 127 and prints black; yellow gives 6885 / 32 = 215 and stays white.
            const int grey = (red(row[x]) * 11 + green(row[x]) * 16 + blue(row[x]) * 5) / 32;
            bits = (bits << 1) | (grey < 128 ? 1u : 0u);
            // The leftmost of the eight pixels has been shifted up to the highest bit, where P4
            // expects it.
            if (++count == 8) {
                bytes += char(bits);
                bits = 0;
                count = 0;
            }
        }
        // Moves the bits left over to the top of the last byte: a width of 10 leaves 2 bits,
        // shifted up by 6, with zeros as padding.
        if (count > 0)
            bytes += char(bits << (8 - count));
    }
    return bytes;
}

} // namespace

std::optional<PictureFormat> formatOfExtension(std::string_view extension)
{
    std::string lower(extension);
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can have outside ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const auto found = std::find(Extensions.begin(), Extensions.end(), lower);
    if (found == Extensions.end())
        return std::nullopt;
    return PictureFormat(found - Extensions.begin());
}

std::string_view extensionOf(PictureFormat format)
{
    // There is no range check: format has to be one of the enumerators.
    return Extensions[std::size_t(format)];
}

std::optional<std::string> encode(const Picture &picture, PictureFormat format)
{
    if (picture.isEmpty())
        return std::nullopt;
    // Without a default label a compiler can warn of an enumerator that has no case; the return
    // after the switch serves values outside the enumeration.
    switch (format) {
    case PictureFormat::Png:
        return encodePng(picture);
    case PictureFormat::Bmp:
        return encodeBmp(picture);
    case PictureFormat::Ppm:
        return encodePpm(picture);
    case PictureFormat::Pbm:
        return encodePbm(picture);
    }
    return std::nullopt;
}

} // namespace picture
