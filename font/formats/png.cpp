/*
 * Decodes just enough of a PNG with zlib to tell which pixels of a regular grid are dark, and
 * writes one-bit black and white PNGs. readHeader() checks the signature and IHDR; the header it
 * gives goes to darkPixels() with the same file, which walks the chunks again from the start.
 * There each IDAT passes through one Inflater, whose output fills RowDecoder's row buffer; a full
 * row is unfiltered, sampled and kept as the row above the next. Palette and transparency chunks
 * fill a Colours that the decoder reads by reference. Damage in the file comes back as a Problem.
 */
#include "font/formats/png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace font::png {

namespace {

using Kind = Problem::Kind;

// Bounds chunk lengths as well as width and height, so that small additions to them (length + 4,
// size + step - 1) still fit in 32 bits.
constexpr std::uint32_t MaxSize = 0x7fffffffu;
constexpr std::size_t ChunkOverhead = 12; // length, type, check sum

// Unscoped, so that the values compare directly with the number read from IHDR, which may be none
// of these until allowedDepth() has passed it.
enum ColourType { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

// The caller makes sure that at + 4 bytes are there. Each byte goes through uint8_t first, since a
// negative char would otherwise spread its sign over the higher bits.
std::uint32_t bigEndian32(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 |
        std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
        std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 |
        std::uint32_t(std::uint8_t(bytes[at + 3]));
}

Problem problemOf(Kind kind, std::string_view chunk = {})
{
    return Problem {kind, std::string(chunk)};
}

// Both are views into the file, so they hold only as long as its bytes do.
struct Chunk
{
    std::string_view type;
    std::string_view data;
};

// Walks the chunks after the signature, checking each one's length against
// the file and its check sum.
class ChunkReader
{
public:
    // The file must be at least as long as the signature: next() subtracts m_at from the size
    // unsigned. readHeader() makes sure of it before it builds one.
    explicit ChunkReader(std::string_view file) : m_file(file), m_at(Signature.size()) { }

    // The next chunk, or a problem: Truncated where the file ends inside
    // one, or at its end without a chunk (ended() then).
    Problem next(Chunk &chunk)
    {
        // m_at never passes the end of the file, so the subtraction cannot wrap.
        if (m_file.size() - m_at < ChunkOverhead)
            return problemOf(Kind::Truncated);
        const std::uint32_t length = bigEndian32(m_file, m_at);
        const std::string_view type = m_file.substr(m_at + 4, 4);
        if (length > MaxSize)
            return problemOf(Kind::Damaged, type);
        // The overhead is known to fit by now, so it is taken from the file's side; adding it to
        // the length instead could wrap where size_t has 32 bits.
        if (m_file.size() - m_at - ChunkOverhead < length)
            return problemOf(Kind::Truncated);
        const std::string_view data = m_file.substr(m_at + 8, length);
        const std::uint32_t sum = bigEndian32(m_file, m_at + 8 + length);
        // The check sum covers the type and the data but not the length: 17 bytes for an IHDR of
        // 13.
        const auto typeAndData = reinterpret_cast<const Bytef *>(m_file.data() + m_at + 4);
        if (crc32(0, typeAndData, uInt(length + 4)) != sum)
            return problemOf(Kind::Damaged, type);
        // Moves on only once the chunk has passed: 25 bytes for an IHDR of 13. After a problem the
        // position stays where it was.
        m_at += ChunkOverhead + length;
        chunk = {type, data};
        return {};
    }

private:
    std::string_view m_file;
    std::size_t m_at;
};

// Samples a pixel. Grey and Palette fall to the default: a palette pixel is one index, whatever
// its colour holds.
int channelsOf(int colourType)
{
    switch (colourType) {
    case Rgb:
        return 3;
    case GreyAlpha:
        return 2;
    case Rgba:
        return 4;
    default:
        return 1;
    }
}

// Refuses unknown colour types too, so the decoder meets only the five above. Depths below 8 pass
// only for one-channel types, which sample() relies on.
bool allowedDepth(int colourType, int depth)
{
    switch (colourType) {
    case Grey:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case Palette:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case Rgb:
    case GreyAlpha:
    case Rgba:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// Bit 5 of the first letter is what tells capital from small: "PLTE" is critical (P is 0x50),
// "tEXt" is not (t is 0x74).
bool isCritical(std::string_view type)
{
    return (std::uint8_t(type[0]) & 0x20) == 0;
}

// The pixels of one interlace pass: the first column and row, and the steps to the next ones.
struct Pass
{
    std::uint32_t x0, y0, dx, dy;
};

// The passes share out each 8 x 8 tile without overlap, 1 + 1 + 2 + 4 + 8 + 16 + 32 = 64 pixels,
// so a grid pixel is met in one pass only.
constexpr std::array<Pass, 7> Adam7 {{
    {0, 0, 8, 8},
    {4, 0, 8, 8},
    {0, 4, 4, 8},
    {2, 0, 4, 4},
    {0, 2, 2, 4},
    {1, 0, 2, 2},
    {0, 1, 1, 2},
}};
// An image without interlace is treated as a single pass over every pixel, so the decoder needs no
// second path.
constexpr std::array<Pass, 1> Progressive {{{0, 0, 1, 1}}};

// How many columns or rows of the image a pass holds, rounded up: 10 columns from 2 in steps of 4
// give (10 - 2 + 3) / 4 = 2, columns 2 and 6. It is 0 where the image ends before the pass starts.
std::uint32_t passSpan(std::uint32_t size, std::uint32_t start, std::uint32_t step)
{
    return size > start ? (size - start + step - 1) / step : 0;
}

// The colours that tell a pixel dark: the palette with its alphas, or the
// one grey or colour that tRNS makes transparent.
struct Colours
{
    // Red, green, blue, alpha. Only the first paletteSize entries count; isDark() checks an index
    // against it.
    std::array<std::array<std::uint8_t, 4>, 256> palette {};
    int paletteSize = 0;
    bool hasTransparent = false;
    // At the image's own depth, not scaled to 8 bits, since it is compared with raw samples. Grey
    // uses the first value alone.
    std::array<std::uint32_t, 3> transparent {};
};

// Turns the image's filtered rows, as they come out of the inflater, back
// into pixels, pass by pass, and samples the grid's pixels of each row.
class RowDecoder
{
public:
    // Keeps references, so header, colours, grid and dark must outlive it; colours may still be
    // filled after this, as long as that is before the rows arrive. The dark vector must already
    // hold columns * rows entries. The initialisers build on each other and rely on the order the
    // members are declared in: channels, then pixel bits, then filter step.
    RowDecoder(const Header &header, const Colours &colours, const SampleGrid &grid,
               std::vector<bool> &dark)
        : m_header(header), m_colours(colours), m_grid(grid), m_dark(dark),
          m_channels(channelsOf(header.colourType)), m_pixelBits(m_channels * header.bitDepth),
          m_filterStep(std::max(1, m_pixelBits / 8)), m_max((1u << header.bitDepth) - 1u)
    {
        if (header.interlaced)
            m_passes.assign(Adam7.begin(), Adam7.end());
        else
            m_passes.assign(Progressive.begin(), Progressive.end());
        startPass(0);
    }

    bool done() const { return m_pass >= m_passes.size(); }
    bool failed() const { return m_failed; }
    bool paletteIndexOutOfRange() const { return m_badIndex; }

    // Takes inflated bytes; false once a row's filter type is none PNG has.
    bool take(const std::uint8_t *bytes, std::size_t size)
    {
        // A piece may end anywhere in a row: m_filled carries the place over to the next call.
        // Bytes left after the last row are dropped.
        while (size > 0 && !done()) {
            const std::size_t n = std::min(size, m_row.size() - m_filled);
            std::copy_n(bytes, n, m_row.begin() + std::ptrdiff_t(m_filled));
            m_filled += n;
            bytes += n;
            size -= n;
            if (m_filled == m_row.size() && !finishRow())
                return false;
        }
        return true;
    }

private:
    void startPass(std::size_t pass)
    {
        // Passes without pixels have no rows in the stream, not even filter bytes, so they are
        // skipped; otherwise the following rows would be read out of place. A 1 x 1 interlaced
        // image has only the first pass.
        for (m_pass = pass; m_pass < m_passes.size(); ++m_pass) {
            const Pass &p = m_passes[m_pass];
            m_width = passSpan(m_header.width, p.x0, p.dx);
            m_height = passSpan(m_header.height, p.y0, p.dy);
            if (m_width > 0 && m_height > 0)
                break;
        }
        if (done())
            return;
        // Rows are padded to whole bytes and led by their filter type: 10 pixels of 1 bit take 2
        // bytes, so the buffer has 3.
        const std::size_t bytes = (std::size_t(m_width) * std::size_t(m_pixelBits) + 7) / 8;
        m_row.assign(bytes + 1, 0);
        // The first row of each pass is filtered against a row of zeros, not against the last row
        // of the pass before.
        m_previous.assign(bytes + 1, 0);
        m_filled = 0;
        m_y = 0;
    }

    bool finishRow()
    {
        if (!unfilter()) {
            m_failed = true;
            return false;
        }
        // Must come before the swap, while m_row still holds the unfiltered pixels. After it they
        // serve as the row above, and the older row's buffer is overwritten in full by the next
        // one.
        sampleRow();
        std::swap(m_row, m_previous);
        m_filled = 0;
        if (++m_y == m_height)
            startPass(m_pass + 1);
        return true;
    }

    // Undoes the filter in place, from left to right, so that row[i - step] is already restored
    // when it is used. Sums wrap at 256 as PNG's filters need. The step is a whole pixel in bytes,
    // at least 1: 3 for 8-bit Rgb, 1 for 1-bit Grey. Every row must pass through here, sampled or
    // not, as the next may build on it.
    bool unfilter()
    {
        std::uint8_t *row = m_row.data() + 1;
        const std::uint8_t *above = m_previous.data() + 1;
        const std::size_t size = m_row.size() - 1;
        const std::size_t step = std::size_t(m_filterStep);
        switch (m_row[0]) {
        case 0:
            return true;
        case 1:
            // The first pixel has nothing to its left, so its bytes stand as they are.
            for (std::size_t i = step; i < size; ++i)
                row[i] = std::uint8_t(row[i] + row[i - step]);
            return true;
        case 2:
            for (std::size_t i = 0; i < size; ++i)
                row[i] = std::uint8_t(row[i] + above[i]);
            return true;
        case 3:
            for (std::size_t i = 0; i < size; ++i) {
                const unsigned left = i >= step ? row[i - step] : 0;
                // The sum is halved before it is cut to a byte: 200 and 100 give 150, where a sum
                // wrapped at 256 would give 22.
                row[i] = std::uint8_t(row[i] + (left + above[i]) / 2);
            }
            return true;
        case 4:
            for (std::size_t i = 0; i < size; ++i) {
                const int a = i >= step ? row[i - step] : 0;
                const int b = above[i];
                const int c = i >= step ? above[i - step] : 0;
                const int p = a + b - c;
                const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                // Takes whichever of left, above and above left is nearest to a + b - c, ties
                // going in that order. For a = 10, b = 20, c = 12, p is 18 and the distances are
                // 8, 2 and 6, so b is taken.
                const int predictor = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
                row[i] = std::uint8_t(row[i] + predictor);
            }
            return true;
        default:
            return false;
        }
    }

    // Maps the pass's row and the grid's columns through image coordinates. With offset 4 and step
    // 8, the third Adam7 pass has image row 4 as its row 0, which is grid row 0; grid column 0, at
    // x = 4, is its pixel (4 - 0) / 4 = 1. Grid pixels outside the image are never written and
    // stay false.
    void sampleRow()
    {
        const Pass &p = m_passes[m_pass];
        const std::uint64_t y = std::uint64_t(p.y0) + std::uint64_t(m_y) * p.dy;
        if (y < m_grid.offset || (y - m_grid.offset) % m_grid.step != 0)
            return;
        const std::uint64_t gridRow = (y - m_grid.offset) / m_grid.step;
        if (gridRow >= m_grid.rows)
            return;
        for (std::uint32_t column = 0; column < m_grid.columns; ++column) {
            const std::uint64_t x = m_grid.offset + std::uint64_t(column) * m_grid.step;
            // In an interlaced image this column may belong to another pass, which writes it when
            // its turn comes.
            if (x < p.x0 || (x - p.x0) % p.dx != 0)
                continue;
            const std::uint64_t i = (x - p.x0) / p.dx;
            if (i < m_width)
                m_dark[gridRow * m_grid.columns + column] = isDark(std::size_t(i));
        }
    }

    std::uint32_t sample(std::size_t pixel, int channel) const
    {
        const std::uint8_t *row = m_row.data() + 1;
        const int depth = m_header.bitDepth;
        // Pixels are packed from the highest bit down. At depth 2, pixel 5 starts at bit 10: byte
        // 1, shift 8 - 2 - 2 = 4. The channel plays no part, as these depths have just one.
        if (depth < 8) {
            const std::size_t bit = pixel * std::size_t(depth);
            const int shift = 8 - depth - int(bit % 8);
            return (row[bit / 8] >> shift) & m_max;
        }
        const std::size_t at = pixel * std::size_t(m_channels) + std::size_t(channel);
        if (depth == 8)
            return row[at];
        return std::uint32_t(row[2 * at]) << 8 | row[2 * at + 1];
    }

    // Laid over white: a pixel of brightness v and alpha a (both of max) is
    // v * a + max * (max - a), dark below half of max * max.
    bool isDark(std::size_t pixel)
    {
        // A palette's colours are 8-bit whatever the depth of its indices.
        const std::uint64_t max = m_header.colourType == Palette ? 255u : m_max;
        // The weights 299, 587 and 114 add up to 1000, so grey is scaled by 1000 to match. At
        // depth 16 the products pass 32 bits, hence the 64-bit sums.
        std::uint64_t luma = 0; // of 1000 * max
        std::uint64_t alpha = max;
        switch (m_header.colourType) {
        case Grey: {
            const std::uint32_t grey = sample(pixel, 0);
            luma = 1000u * std::uint64_t(grey);
            // With alpha 0 the pixel shows as plain white, so a transparent black is not dark.
            if (m_colours.hasTransparent && grey == m_colours.transparent[0])
                alpha = 0;
            break;
        }
        case GreyAlpha:
            luma = 1000u * std::uint64_t(sample(pixel, 0));
            alpha = sample(pixel, 1);
            break;
        case Rgb:
        case Rgba: {
            const std::uint32_t r = sample(pixel, 0), g = sample(pixel, 1), b = sample(pixel, 2);
            luma = 299u * std::uint64_t(r) + 587u * std::uint64_t(g) + 114u * std::uint64_t(b);
            if (m_header.colourType == Rgba)
                alpha = sample(pixel, 3);
            else if (m_colours.hasTransparent && r == m_colours.transparent[0] &&
                     g == m_colours.transparent[1] && b == m_colours.transparent[2])
                alpha = 0;
            break;
        }
        case Palette: {
            const std::uint32_t index = sample(pixel, 0);
            // Only noted, so decoding goes on; darkPixels() reports it once all rows are done.
            // Indices of pixels off the grid are not looked at.
            if (int(index) >= m_colours.paletteSize) {
                m_badIndex = true;
                return false;
            }
            const auto &entry = m_colours.palette[index];
            luma = 299u * entry[0] + 587u * entry[1] + 114u * entry[2];
            alpha = entry[3];
            break;
        }
        default:
            break;
        }
        const std::uint64_t shown = luma * alpha + 1000u * max * (max - alpha);
        // Doubled instead of halving the right side, which keeps it exact: in 8-bit grey 127 is
        // dark (2 * 127 = 254 < 255) and 128 is not.
        return 2 * shown < 1000u * max * max;
    }

    const Header &m_header;
    const Colours &m_colours;
    const SampleGrid &m_grid;
    std::vector<bool> &m_dark;
    const int m_channels;
    const int m_pixelBits;
    const int m_filterStep;
    const std::uint32_t m_max;
    std::vector<Pass> m_passes;
    // Past the last pass once everything is decoded; done() goes by this alone.
    std::size_t m_pass = 0;
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    std::uint32_t m_y = 0;
    std::vector<std::uint8_t> m_row;
    std::vector<std::uint8_t> m_previous;
    std::size_t m_filled = 0;
    bool m_failed = false;
    bool m_badIndex = false;
};

// One zlib stream across all IDAT chunks: its state lives on between calls to feed(), as a chunk
// may end anywhere in the stream. It is not copied, since two copies would both free the same zlib
// state.
class Inflater
{
public:
    Inflater() { m_ok = inflateInit(&m_stream) == Z_OK; }
    ~Inflater() { inflateEnd(&m_stream); }
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    bool ok() const { return m_ok; }
    bool ended() const { return m_ended; }

    // Inflates the data into the rows; false where the stream is damaged or
    // a row is.
    bool feed(std::string_view data, RowDecoder &rows)
    {
        // zlib's pointer is not const by default, but inflate() only reads its input.
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
        m_stream.avail_in = uInt(data.size());
        // Stops as soon as the last row is full, even if the stream has more to give.
        while (!m_ended && !rows.done()) {
            std::array<std::uint8_t, 32768> out;
            m_stream.next_out = out.data();
            m_stream.avail_out = uInt(out.size());
            const int status = inflate(&m_stream, Z_NO_FLUSH);
            const std::size_t produced = out.size() - m_stream.avail_out;
            // The final call can still have produced bytes, so they go to the rows below before
            // the loop ends.
            if (status == Z_STREAM_END)
                m_ended = true;
            else if (status != Z_OK && status != Z_BUF_ERROR)
                return false;
            if (!rows.take(out.data(), produced))
                return false;
            // The input is used up and nothing more came out: the rest is in the next IDAT.
            // Z_BUF_ERROR likewise only means that no progress was possible, not that the stream
            // is damaged.
            if (produced == 0 && m_stream.avail_in == 0)
                break;
            if (status == Z_BUF_ERROR && produced == 0)
                break;
        }
        return true;
    }

private:
    // Zeroed before inflateInit(), which then uses zlib's own allocator and sees no input yet.
    z_stream m_stream {};
    bool m_ok = false;
    bool m_ended = false;
};

void appendBigEndian32(std::string &out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xff);
}

void appendChunk(std::string &out, std::string_view type, std::string_view data)
{
    appendBigEndian32(out, std::uint32_t(data.size()));
    // Kept as an offset, not a pointer, since the appends may move the string's buffer. The length
    // written above counts the data alone, while the check sum takes in the type as well.
    const std::size_t start = out.size();
    out += type;
    out += data;
    const auto typeAndData = reinterpret_cast<const Bytef *>(out.data() + start);
    appendBigEndian32(out, std::uint32_t(crc32(0, typeAndData, uInt(out.size() - start))));
}

} // namespace

HeaderRead readHeader(std::string_view file)
{
    HeaderRead read;
    if (!file.starts_with(Signature)) {
        read.problem = problemOf(Kind::NotPng);
        return read;
    }
    ChunkReader chunks(file);
    Chunk chunk;
    if (Problem problem = chunks.next(chunk)) {
        read.problem = problem;
        return read;
    }
    // IHDR has to be the first chunk, and its size is checked before the fixed offsets below are
    // read.
    if (chunk.type != "IHDR" || chunk.data.size() != 13) {
        read.problem = problemOf(Kind::Damaged, "IHDR");
        return read;
    }
    Header &header = read.header;
    header.width = bigEndian32(chunk.data, 0);
    header.height = bigEndian32(chunk.data, 4);
    header.bitDepth = std::uint8_t(chunk.data[8]);
    header.colourType = std::uint8_t(chunk.data[9]);
    const int compression = std::uint8_t(chunk.data[10]);
    const int filter = std::uint8_t(chunk.data[11]);
    const int interlace = std::uint8_t(chunk.data[12]);
    header.interlaced = interlace == 1;
    // Everything the decoder takes for granted is settled here: sides of at least 1, a depth its
    // colour type allows and an interlace of 0 or 1. On a problem the fields stay filled with what
    // the file said.
    if (header.width == 0 || header.height == 0 || header.width > MaxSize ||
        header.height > MaxSize || !allowedDepth(header.colourType, header.bitDepth) ||
        compression != 0 || filter != 0 || interlace > 1)
        read.problem = problemOf(Kind::Damaged, "IHDR");
    return read;
}

// Needs a file that readHeader() took and the header it gave. On a problem, dark holds whatever
// was sampled up to then.
DarkPixels darkPixels(std::string_view file, const Header &header, const SampleGrid &grid)
{
    DarkPixels result;
    result.dark.assign(std::size_t(grid.columns) * grid.rows, false);
    Colours colours;
    ChunkReader chunks(file);
    Chunk chunk;
    chunks.next(chunk); // the header, read already
    Inflater inflater;
    RowDecoder rows(header, colours, grid, result.dark);
    bool dataSeen = false;
    bool dataEnded = false; // a chunk other than IDAT followed the IDATs
    // Ends with the last row, so chunks after the image data, IEND included, are not asked for.
    while (!rows.done()) {
        if (Problem problem = chunks.next(chunk)) {
            result.problem = problem;
            return result;
        }
        if (chunk.type == "IEND")
            break;
        if (chunk.type == "IDAT") {
            // IDATs must follow each other without a gap, and a palette image needs its PLTE
            // before them, since rows are sampled as soon as they are inflated.
            if (dataEnded || !inflater.ok() ||
                (header.colourType == Palette && colours.paletteSize == 0)) {
                result.problem = problemOf(
                    Kind::Damaged,
                    colours.paletteSize == 0 && header.colourType == Palette ? "PLTE" : "IDAT");
                return result;
            }
            dataSeen = true;
            if (!inflater.feed(chunk.data, rows)) {
                result.problem = problemOf(Kind::Damaged, "IDAT");
                return result;
            }
            // A stream that ends before the last row cannot be continued by another IDAT; the
            // check after the loop reports it.
            if (inflater.ended())
                break;
            continue;
        }
        // Stays false for chunks ahead of the first IDAT; any other chunk after one closes the
        // data.
        dataEnded = dataSeen;
        if (chunk.type == "PLTE") {
            if (chunk.data.size() % 3 != 0 || chunk.data.size() > 3 * 256 || chunk.data.empty()) {
                result.problem = problemOf(Kind::Damaged, "PLTE");
                return result;
            }
            colours.paletteSize = int(chunk.data.size() / 3);
            for (int i = 0; i < colours.paletteSize; ++i) {
                for (int c = 0; c < 3; ++c)
                    colours.palette[std::size_t(i)][std::size_t(c)] =
                        std::uint8_t(chunk.data[std::size_t(3 * i + c)]);
                // Opaque until a tRNS says otherwise. A tRNS may be shorter than the palette, and
                // the entries it leaves out keep this value.
                colours.palette[std::size_t(i)][3] = 255;
            }
        } else if (chunk.type == "tRNS") {
            if (header.colourType == Palette) {
                for (std::size_t i = 0; i < chunk.data.size() && i < 256; ++i)
                    colours.palette[i][3] = std::uint8_t(chunk.data[i]);
            } else if (header.colourType == Grey || header.colourType == Rgb) {
                // One 2-byte value a channel whatever the depth, so 2 bytes for Grey and 6 for
                // Rgb. Types with an alpha channel of their own pass over the chunk.
                const std::size_t values = header.colourType == Grey ? 1 : 3;
                if (chunk.data.size() != 2 * values) {
                    result.problem = problemOf(Kind::Damaged, "tRNS");
                    return result;
                }
                colours.hasTransparent = true;
                for (std::size_t i = 0; i < values; ++i)
                    colours.transparent[i] = std::uint32_t(std::uint8_t(chunk.data[2 * i])) << 8 |
                        std::uint8_t(chunk.data[2 * i + 1]);
            }
        } else if (isCritical(chunk.type)) {
            result.problem = problemOf(Kind::Unsupported, chunk.type);
            return result;
        }
    }
    // Reached with rows missing after an early IEND, with or without any IDAT, or after a stream
    // that ended too soon.
    if (!rows.done())
        result.problem = problemOf(Kind::Damaged, "IDAT");
    else if (rows.paletteIndexOutOfRange())
        result.problem = problemOf(Kind::Damaged, "PLTE");
    return result;
}

// The rows hold height times (width + 7) / 8 bytes without gaps, the highest bit the left pixel, a
// set bit white. A width of 96 takes 12 bytes a row.
std::string encodeBlackAndWhite(std::uint32_t width, std::uint32_t height,
                                const std::vector<std::uint8_t> &rows)
{
    const std::size_t rowBytes = (std::size_t(width) + 7) / 8;
    std::string raw;
    raw.reserve(height * (rowBytes + 1));
    for (std::uint32_t y = 0; y < height; ++y) {
        raw += '\0'; // no filter: the rows of a font sheet compress well as they are
        raw.append(reinterpret_cast<const char *>(rows.data()) + y * rowBytes, rowBytes);
    }
    // compressBound() gives the most that compress2() can need for this size; the string is then
    // cut to what was written.
    std::string packed(compressBound(uLong(raw.size())), '\0');
    uLongf packedSize = uLongf(packed.size());
    compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef *>(raw.data()), uLong(raw.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);

    std::string header;
    appendBigEndian32(header, width);
    appendBigEndian32(header, height);
    // The length is given because the bytes after the first are zeros, at which a plain literal
    // would end.
    header += std::string_view("\x01\x00\x00\x00\x00", 5); // 1 bit grey, no interlace

    std::string out(Signature);
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", packed);
    appendChunk(out, "IEND", {});
    return out;
}

} // namespace font::png
