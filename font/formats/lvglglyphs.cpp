/*
 * Turns the packed bits of an LVGL font into dots of the character cell, and cell glyphs back into
 * LVGL boxes. Going in, a code is looked up in the character maps, its bitmap is unpacked to one
 * value a pixel, and box and pixels are gathered until the font is placed as a whole. The bit
 * reader carries the state shared on the way, its position: plain and run-length reading both
 * advance it, so calls have to follow the order of the data. Running out of bits gives an empty
 * result.
 */
#include "font/formats/lvglglyphs.h"

#include "font/glyph.h"

#include <algorithm>

namespace font {

// The whole length is checked before the first bit is taken, so a false leaves m_bit where it was
// and lvglPixels() can read the same bits again by get(). Six pixels of 2 bits need 12 bits.
bool LvglBits::getEach(int bits, std::span<std::uint8_t> values)
{
    if (bits < 1 || bits > 8 ||
        m_bit + static_cast<std::size_t>(bits) * values.size() > m_bytes.size() * 8)
        return false;
    if (bits == 1) {
        for (std::uint8_t &value : values) {
            value = static_cast<std::uint8_t>((m_bytes[m_bit / 8] >> (7 - m_bit % 8)) & 1u);
            ++m_bit;
        }
        return true;
    }
    for (std::uint8_t &value : values) {
        unsigned read = 0;
        for (int i = 0; i < bits; ++i, ++m_bit)
            read = read << 1 | ((m_bytes[m_bit / 8] >> (7 - m_bit % 8)) & 1u);
        value = static_cast<std::uint8_t>(read);
    }
    return true;
}

// Reads all of the bits or none: a failed call leaves the position alone. A width of 0 gives 0,
// even at the very end of the bytes.
std::optional<std::uint32_t> LvglBits::get(int bits)
{
    if (bits < 0 || bits > 32 || m_bit + static_cast<std::size_t>(bits) > m_bytes.size() * 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < bits; ++i, ++m_bit) {
        const unsigned bit = (m_bytes[m_bit / 8] >> (7 - m_bit % 8)) & 1u;
        value = value << 1 | bit;
    }
    return value;
}

std::optional<std::int32_t> LvglBits::getSigned(int bits)
{
    const auto value = get(bits);
    if (!value)
        return std::nullopt;
    // Width 0 has no sign bit, and the shift below would be by -1.
    if (bits == 0)
        return 0;
    // Two's complement in the field's width.
    const auto raw = static_cast<std::int64_t>(*value);
    // With 4 bits sign is 8, so a raw 13 becomes 13 - 16 = -3 and a raw 7 stays 7. 64 bits leave
    // room for 2 * sign at a width of 32.
    const std::int64_t sign = std::int64_t(1) << (bits - 1);
    return static_cast<std::int32_t>(raw >= sign ? raw - 2 * sign : raw);
}

bool isLvglBpp(long long bpp)
{
    return bpp == 1 || bpp == 2 || bpp == 3 || bpp == 4 || bpp == 8;
}

long long LvglCharacterMap::glyphOf(long long code) const
{
    const long long offset = code - rangeStart;
    if (offset < 0 || offset >= rangeLength)
        return 0;
    switch (type) {
    case LvglMapType::Format0Tiny:
        return glyphIdStart + offset;
    case LvglMapType::Format0Full:
        return glyphIdStart + glyphOffsets[static_cast<std::size_t>(offset)];
    case LvglMapType::SparseTiny:
    case LvglMapType::SparseFull:
        // A search from the front, so the list need not be sorted; of a repeated code the first
        // place counts.
        for (long long i = 0; i < listLength; ++i) {
            if (codes[static_cast<std::size_t>(i)] != offset)
                continue;
            return type == LvglMapType::SparseTiny
                ? glyphIdStart + i
                : glyphIdStart + glyphOffsets[static_cast<std::size_t>(i)];
        }
        return 0;
    }
    return 0;
}

long long lvglGlyphOf(std::span<const LvglCharacterMap> maps, long long code)
{
    for (const LvglCharacterMap &map : maps) {
        if (const long long id = map.glyphOf(code); id != 0)
            return id;
    }
    return 0;
}

namespace {

// LVGL's run-length code: a pixel as it is; one that repeats the pixel before
// it starts a run, whose next ten pixels are a 1 bit each while they repeat
// it and a 0 bit where they stop, a new pixel following; an eleventh 1 bit is
// followed by a 6-bit count: so many calls more, the last of them reading a
// new pixel (none at a count of 0, the new pixel read at once).
class RunLengths
{
public:
    RunLengths(LvglBits &bits, int bpp) : m_bits(bits), m_bpp(bpp) { }

    // At 4 bits a pixel, the values 5 and 5, the bits 1, 1, 0 and the value 7 come out as 5, 5, 5,
    // 5, 7.
    std::optional<std::uint8_t> next()
    {
        switch (m_state) {
        case State::Single: {
            const auto value = m_bits.get(m_bpp);
            if (!value)
                return std::nullopt;
            // m_started keeps a first pixel of 0 from matching the initial m_previous and starting
            // a run that is not there.
            if (m_started && *value == m_previous) {
                m_count = 0;
                m_state = State::Repeated;
            }
            m_started = true;
            m_previous = static_cast<std::uint8_t>(*value);
            return m_previous;
        }
        case State::Repeated: {
            const auto more = m_bits.get(1);
            if (!more)
                return std::nullopt;
            ++m_count;
            if (*more == 0)
                return fresh();
            if (m_count == 11) {
                const auto counter = m_bits.get(6);
                if (!counter)
                    return std::nullopt;
                // From here m_count counts calls down: at 3, this call and the next two repeat the
                // pixel and the third reads a new one.
                m_count = static_cast<int>(*counter);
                if (m_count == 0)
                    return fresh();
                m_state = State::Counted;
            }
            return m_previous;
        }
        case State::Counted:
            if (--m_count == 0)
                return fresh();
            return m_previous;
        }
        return std::nullopt;
    }

private:
    enum class State { Single, Repeated, Counted };

    std::optional<std::uint8_t> fresh()
    {
        const auto value = m_bits.get(m_bpp);
        if (!value)
            return std::nullopt;
        m_previous = static_cast<std::uint8_t>(*value);
        m_state = State::Single;
        return m_previous;
    }

    LvglBits &m_bits;
    int m_bpp;
    State m_state = State::Single;
    bool m_started = false;
    std::uint8_t m_previous = 0;
    int m_count = 0;
};

} // namespace

std::optional<std::vector<std::uint8_t>> lvglPixels(LvglBits &bits, int width, int height, int bpp,
                                                    LvglCompression compression)
{
    const auto w = static_cast<std::size_t>(width);
    std::vector<std::uint8_t> pixels(w * static_cast<std::size_t>(height));
    if (compression == LvglCompression::None) {
        if (bits.getEach(bpp, pixels))
            return pixels;
        for (std::uint8_t &pixel : pixels) {
            const auto value = bits.get(bpp);
            if (!value)
                return std::nullopt;
            pixel = static_cast<std::uint8_t>(*value);
        }
        return pixels;
    }
    RunLengths runs(bits, bpp);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto value = runs.next();
        if (!value)
            return std::nullopt;
        // The prefilter stored each row XOR-ed with the row above it.
        pixels[i] = compression == LvglCompression::Rle && i >= w
            ? static_cast<std::uint8_t>(*value ^ pixels[i - w])
            : *value;
    }
    return pixels;
}

void LvglGlyphs::take(int code, const LvglGlyph &glyph)
{
    if (!isEditableCode(code))
        return;
    m_any = true;
    const auto index = static_cast<std::size_t>(code - FirstCode);
    BaselineGlyph &kept = m_kept[index];
    kept.code = code;
    kept.rows.clear();
    kept.rows.reserve(static_cast<std::size_t>(std::max(glyph.height, 0)));
    m_clipped[index] = false;
    // At 4 bits a pixel half is 8, so values 8 to 15 are dots.
    const unsigned half = 1u << (m_bpp - 1);
    for (int row = 0; row < glyph.height; ++row) {
        // Pixels run from the top row down, heights from the baseline up: a box 7 high at y 0 has
        // its rows at 6 to 0.
        BaselineRow baselineRow {glyph.y + glyph.height - 1 - row, 0};
        for (int column = 0; column < glyph.width; ++column) {
            const std::size_t at =
                static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.width) +
                static_cast<std::size_t>(column);
            if (glyph.pixels[at] < half)
                continue;
            const int cellColumn = glyph.x + column;
            // Bit 0 is the cell's left column. A lit pixel outside the cell marks the glyph as
            // clipped; empty margins do not.
            if (cellColumn >= 0 && cellColumn < GlyphColumns)
                baselineRow.columns |= static_cast<std::uint8_t>(1u << cellColumn);
            else
                m_clipped[index] = true;
        }
        if (baselineRow.columns != 0)
            kept.rows.push_back(baselineRow);
    }
}

PlacedFont LvglGlyphs::placed(int ascent, int descent, int shiftRows) const
{
    return placeFont(m_kept, m_clipped, ascent, descent, shiftRows);
}

LvglCellGlyph lvglCellGlyph(const GlyphTable &glyphs, int code)
{
    const std::optional<DotBox> box = dotBox(glyphs, code);
    if (!box)
        return {};
    // LVGL's y is the bottom row's height above the baseline: in a cell of 8 rows, a box ending in
    // row 6 gets 7 - 1 - 6 = 0, one ending in row 7 gets -1.
    LvglCellGlyph glyph {box->width(), box->height(), box->left, LvglAscent - 1 - box->bottom, {}};
    for (int row = box->top; row <= box->bottom; ++row)
        for (int column = box->left; column <= box->right; ++column)
            glyph.dots.push_back(glyphs.GetDot(code, row * GlyphColumns + column) != 0);
    return glyph;
}

} // namespace font
