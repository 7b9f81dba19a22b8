/*
 * Reads and writes LVGL's binary font format, a run of little-endian tables whose glyphs are
 * packed bit by bit. The reader gathers the whole file first; finish() then takes head, cmap, loca
 * and glyf strictly in that order through one cursor, because the head's field widths and offset
 * format decide how the later tables are read. Each code goes through the character maps to a
 * glyph id, through loca to an offset in glyf, and from there to fields and pixels. The encoder
 * runs the other way, measuring the cells first so that the field widths are known before a glyph
 * is written. Offsets inside a table count from its length field, not from its body.
 */
#include "font/formats/lvglbinary.h"

#include "font/formats/bitfields.h"
#include "font/formats/lvglglyphs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace font {

namespace {

using Kind = ImportProblem::Kind;

// The head table as lv_font_conv writes it: its length and tag, then
//   8 version (4)  12 tables after it (2)  14 size  16 ascent  18 descent
//  20 typo ascent  22 typo descent  24 line gap  26 min y  28 max y
//  30 default advance  32 kerning scale (2 each)
//  34 loca format  35 glyph id format  36 advance format  37 bpp
//  38 x/y bits  39 w/h bits  40 advance bits  41 compression  42 subpixels
//  43 padding (1 each)  44 underline position  46 underline thickness (2 each)
constexpr std::size_t HeadLength = 48;
// The least of it that the glyphs need: up to the compression.
constexpr std::size_t HeadNeeded = 42;
// The length and tag in front of each table. It is part of the table's stated length, so the first
// byte of a body is at offset 8.
constexpr std::size_t TableHeader = 8;
// A map's entry in cmap: data offset at 0, first code at 4, range length at 8, first glyph id at
// 10, list length at 12 and format at 14.
constexpr std::size_t SubtableHeader = 16;

// Goes from the last byte to the first so that the last one ends up highest: 34 12 with size 2
// gives 0x1234. The span is not bounds checked, so callers must first make sure that at + size
// lies within it; size is at most 4.
std::uint32_t little(std::span<const std::uint8_t> bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// The narrowing to 16 bits restores the sign: FF FF is 65535 as read and -1 as returned.
std::int32_t littleSigned16(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(little(bytes, at, 2)));
}

struct Table
{
    std::span<const std::uint8_t> bytes; // with its length and tag
    std::size_t at = 0; // in the file
};

// A cursor over the file that hands out its tables in sequence. Each success moves it on by the
// table's length; a failure leaves it in place and sets the problem.
class Tables
{
public:
    explicit Tables(std::span<const std::uint8_t> file) : m_file(file) { }

    // The next table, which must have the tag.
    std::optional<Table> next(std::string_view tag)
    {
        // The size test comes first, as the tag and the length read below need all 8 bytes.
        if (m_at + TableHeader > m_file.size() ||
            !std::ranges::equal(m_file.subspan(m_at + 4, 4), tag,
                                [](std::uint8_t a, char b) { return a == std::uint8_t(b); })) {
            m_problem = problemOf(Kind::MissingTable, 0, static_cast<long long>(m_at), 0, tag);
            return std::nullopt;
        }
        const std::uint32_t length = little(m_file, m_at, 4);
        // A length includes these 8 bytes, so a smaller one, such as 0, could not carry the cursor
        // past the table's own header.
        if (length < TableHeader) {
            m_problem = problemOf(Kind::FieldCount, 0, length, TableHeader, tag);
            return std::nullopt;
        }
        // The test above has shown that m_at is within the file, so this subtraction cannot wrap.
        if (length > m_file.size() - m_at) {
            m_problem = problemOf(Kind::TablePastEnd, 0, static_cast<long long>(m_at) + length,
                                  static_cast<long long>(m_file.size()), tag);
            return std::nullopt;
        }
        Table table {m_file.subspan(m_at, length), m_at};
        m_at += length;
        return table;
    }

    // Holds a value once next() has returned nothing, which is when finish() dereferences it.
    const std::optional<ImportProblem> &problem() const { return m_problem; }

private:
    std::span<const std::uint8_t> m_file;
    // Where the next table starts; it never passes the file's size, as a length is checked before
    // it is added.
    std::size_t m_at = 0;
    std::optional<ImportProblem> m_problem;
};

// Bits from the highest of each byte down.
class BitWriter
{
public:
    // Takes the low bits of value, highest first, and opens a zeroed byte whenever the last is
    // full. Putting 5 in 3 bits gives A0, and then 1 in 1 bit makes it B0. bits may be at most 32,
    // as a wider shift is undefined.
    void put(std::uint32_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i, ++m_bit) {
            if (m_bit % 8 == 0)
                m_bytes.push_back(0);
            if ((value >> i) & 1u)
                m_bytes.back() |= static_cast<std::uint8_t>(0x80u >> (m_bit % 8));
        }
    }
    // Two's complement cut to the field: -1 in 4 bits is 1111. bits must be below 32 for the
    // mask's shift.
    void putSigned(int value, int bits)
    {
        put(static_cast<std::uint32_t>(value) & ((1u << bits) - 1u), bits);
    }
    // Moves the bytes out without resetting the bit count, so a writer is finished after this; the
    // encoder makes a new one for each glyph.
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_bit = 0;
};

// Keeps only the low size bytes, so a negative number cast to unsigned comes out in two's
// complement: -1 in 2 bytes is FF FF.
void putLittle(std::string &bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A table's bytes with its length and tag before them, padded to 4 bytes.
std::string table(std::string_view tag, std::string body)
{
    // Padding comes before the length is written, so that the length covers it and leads straight
    // to the next table. A body of 5 bytes gets 3 more and a length of 16.
    while ((body.size() + TableHeader) % 4 != 0)
        body += '\0';
    std::string bytes;
    putLittle(bytes, static_cast<std::uint32_t>(body.size() + TableHeader), 4);
    bytes += tag;
    return bytes + body;
}

} // namespace

// Judges by the length the header states, not by how much of the table is in start, so the first 8
// bytes are enough.
bool claimsLvglBinary(std::string_view start)
{
    if (start.size() < TableHeader || start.substr(4, 4) != "head")
        return false;
    const auto bytes =
        std::span(reinterpret_cast<const std::uint8_t *>(start.data()), start.size());
    return little(bytes, 0, 4) >= HeadNeeded;
}

bool LvglBinaryReader::feed(std::string_view bytes)
{
    return m_file.take(bytes);
}

// Checks each count, width and offset against the bytes there are before using it, since the reads
// themselves are unchecked. The first thing found wrong ends the import with its problem.
ReadResult LvglBinaryReader::finish()
{
    if (m_file.tooLarge())
        return refused(problemOf(Kind::TooLarge, 0, static_cast<long long>(LvglBinaryMaxFile) + 1,
                                 static_cast<long long>(LvglBinaryMaxFile)));
    const std::string_view file = m_file.bytes();
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t *>(file.data()), file.size());
    Tables tables(bytes);
    const auto head = tables.next("head");
    // A file that does not open with a head tag is not this format at all; one that does but has a
    // bad length is this format, damaged, and is Refused.
    if (!head)
        return refused(*tables.problem(),
                       file.size() < TableHeader || file.substr(4, 4) != "head"
                           ? ReadResult::Status::NotRecognised
                           : ReadResult::Status::Refused);
    const auto h = head->bytes;
    // The fields below go up to byte 41, so 42 bytes are enough to read them; the full length is
    // what the problem reports as expected.
    if (h.size() < HeadNeeded)
        return refused(problemOf(Kind::FieldCount, 0, static_cast<long long>(h.size()),
                                 static_cast<long long>(HeadLength), "head"));
    const auto ascent = static_cast<int>(little(h, 16, 2));
    const int descent = littleSigned16(h, 18);
    const int locaFormat = h[34];
    const int bpp = h[37];
    const int xyBits = h[38];
    const int whBits = h[39];
    const int advanceBits = h[40];
    const int compression = h[41];
    if (!isLvglBpp(bpp))
        return refused(problemOf(Kind::UnknownSetting, 0, bpp, 0, "bpp"));
    if (compression > 2)
        return refused(problemOf(Kind::UnknownSetting, 0, compression, 0, "compression"));
    if (locaFormat > 1)
        return refused(problemOf(Kind::UnknownSetting, 0, locaFormat, 0, "indexToLocFormat"));
    for (const int bits : {xyBits, whBits, advanceBits})
        if (bits > LvglBinaryMaxFieldBits)
            return refused(problemOf(Kind::TooLarge, 0, bits, LvglBinaryMaxFieldBits, "bits"));

    const auto cmap = tables.next("cmap");
    if (!cmap)
        return refused(*tables.problem());
    const auto c = cmap->bytes;
    if (c.size() < TableHeader + 4)
        return refused(problemOf(Kind::FieldCount, 0, static_cast<long long>(c.size()),
                                 static_cast<long long>(TableHeader + 4), "cmap"));
    const std::uint32_t subtables = little(c, 8, 4);
    // Dividing the room avoids multiplying an unchecked 32-bit count. A cmap of 28 bytes has (28 -
    // 12) / 16 = 1 place. The bound also limits the reservation and the loop below.
    const std::size_t subtableRoom = (c.size() - TableHeader - 4) / SubtableHeader;
    if (subtables > subtableRoom)
        return refused(problemOf(Kind::FieldCount, 0, subtables,
                                 static_cast<long long>(subtableRoom), "cmap"));
    // The lists of the maps, kept for the maps' spans into them.
    std::vector<std::vector<long long>> lists;
    // A map adds at most two lists, its codes and its glyph offsets, so this is room for all of
    // them. The lists must live until the last lvglGlyphOf call.
    lists.reserve(2 * subtables);
    std::vector<LvglCharacterMap> maps;
    for (std::uint32_t i = 0; i < subtables; ++i) {
        const std::size_t at = TableHeader + 4 + SubtableHeader * i;
        LvglCharacterMap map;
        const std::uint32_t dataOffset = little(c, at, 4);
        map.rangeStart = little(c, at + 4, 4);
        map.rangeLength = little(c, at + 8, 2);
        map.glyphIdStart = little(c, at + 10, 2);
        map.listLength = little(c, at + 12, 2);
        const int type = c[at + 14];
        if (type > 3)
            return refused(problemOf(Kind::UnknownSetting, 0, type, 0, "format"));
        map.type = static_cast<LvglMapType>(type);
        const bool sparse =
            map.type == LvglMapType::SparseFull || map.type == LvglMapType::SparseTiny;
        const bool full =
            map.type == LvglMapType::Format0Full || map.type == LvglMapType::SparseFull;
        // Format 0 full: a byte a code; sparse: the codes in 2 bytes each,
        // then for full ones the offsets in 2 bytes each.
        const long long entries = sparse ? map.listLength : full ? map.rangeLength : 0;
        const int entrySize = sparse ? 2 : 1;
        // A sparse full map of 3 codes needs 3 * 2 * 2 = 12 bytes: codes in bytes 0 to 5, offsets
        // in 6 to 11. A tiny format 0 map needs none, so its data offset does not matter.
        const long long needed = entries * entrySize * (sparse && full ? 2 : 1);
        // An offset past the table gives no room instead of wrapping round in the subtraction.
        const long long room =
            dataOffset > c.size() ? 0 : static_cast<long long>(c.size() - dataOffset);
        if (needed > room)
            return refused(problemOf(Kind::FieldCount, 0, entries, room / entrySize,
                                     sparse ? "entries" : "range_length"));
        // first is in bytes from the map's data and size is the width of an entry. The check of
        // needed against room covers each read made here.
        const auto listAt = [&](long long first, int size) {
            std::vector<long long> values;
            for (long long k = 0; k < entries; ++k)
                values.push_back(
                    little(c, dataOffset + static_cast<std::size_t>(first + k * size), size));
            return values;
        };
        if (sparse) {
            lists.push_back(listAt(0, 2));
            map.codes = lists.back();
        }
        if (full) {
            lists.push_back(sparse ? listAt(entries * 2, 2) : listAt(0, 1));
            map.glyphOffsets = lists.back();
        }
        maps.push_back(map);
    }

    const auto loca = tables.next("loca");
    if (!loca)
        return refused(*tables.problem());
    const auto l = loca->bytes;
    if (l.size() < TableHeader + 4)
        return refused(problemOf(Kind::FieldCount, 0, static_cast<long long>(l.size()),
                                 static_cast<long long>(TableHeader + 4), "loca"));
    // Format 0 stores offsets in 2 bytes, format 1 in 4.
    const int offsetSize = locaFormat == 0 ? 2 : 4;
    const std::uint32_t glyphCount = little(l, 8, 4);
    const std::size_t locaRoom =
        (l.size() - TableHeader - 4) / static_cast<std::size_t>(offsetSize);
    if (glyphCount > locaRoom)
        return refused(
            problemOf(Kind::FieldCount, 0, glyphCount, static_cast<long long>(locaRoom), "loca"));

    const auto glyf = tables.next("glyf");
    if (!glyf)
        return refused(*tables.problem());
    const auto g = glyf->bytes;
    const auto glyfSize = static_cast<long long>(g.size());

    LvglGlyphs placed(bpp);
    for (int code = FirstCode; code <= LastCode; ++code) {
        const long long id = lvglGlyphOf(maps, code);
        // Id 0 stands for no glyph, so the code is left out rather than refused.
        if (id == 0)
            continue;
        if (id < 0 || id >= static_cast<long long>(glyphCount))
            return refused(problemOf(Kind::BadGlyphId, 0, code, id));
        const std::uint32_t offset =
            little(l, TableHeader + 4 + static_cast<std::size_t>(id) * offsetSize, offsetSize);
        // Offsets count from the glyf table's length field, so one below 8 would point into its
        // header.
        if (offset < TableHeader || offset >= g.size())
            return refused(problemOf(Kind::BitmapPastEnd, 0, offset, glyfSize));
        // Glyphs start on a byte, but the fields inside run on without alignment, so from here the
        // position is in bits.
        LvglBits bits(g, std::size_t(offset) * 8);
        // The fields have to be read in this order, as each read moves the position on. The
        // advance is not used further, but must be read to reach x.
        const auto advance = bits.get(advanceBits);
        const auto x = bits.getSigned(xyBits);
        const auto y = bits.getSigned(xyBits);
        const auto width = bits.get(whBits);
        const auto height = bits.get(whBits);
        if (!advance || !x || !y || !width || !height)
            return refused(problemOf(Kind::BitmapPastEnd, 0, glyfSize + 1, glyfSize));
        // Bounds the box before its pixels are unpacked, as 16-bit fields could ask for far more.
        if (*width > LvglMaxBoxSide || *height > LvglMaxBoxSide)
            return refused(
                problemOf(Kind::TooLarge, 0, std::max(*width, *height), LvglMaxBoxSide, "glyph"));
        LvglGlyph glyph {static_cast<int>(*width), static_cast<int>(*height), *x, *y, {}};
        // Kept because the position moves while pixels are read, and the end reported below is
        // worked out from here.
        const std::size_t start = bits.bit();
        auto pixels = lvglPixels(bits, glyph.width, glyph.height, bpp,
                                 static_cast<LvglCompression>(compression));
        if (!pixels) {
            if (compression != 0)
                return refused(problemOf(Kind::CompressedPastEnd, 0, code));
            // Rounds up to whole bytes: from bit 100, a box of 5 by 7 at 1 bit a pixel ends at bit
            // 135, so 17 bytes are needed. A compressed bitmap's length cannot be told this way,
            // so its problem names the code instead.
            const auto end = static_cast<long long>(
                (start + std::size_t(glyph.width) * std::size_t(glyph.height) * std::size_t(bpp) +
                 7) /
                8);
            return refused(problemOf(Kind::BitmapPastEnd, 0, end, glyfSize));
        }
        glyph.pixels = std::move(*pixels);
        placed.take(code, glyph);
    }
    if (!placed.any())
        return refused(problemOf(Kind::NoGlyphs, 0, 0, 0, "cmap"));
    // The head gives the descent as a negative number, so -1 becomes 1 row below the baseline. The
    // clamps keep a wild header value from asking for a huge cell.
    return readOnBaseline(
        placed.placed(std::clamp(ascent, 0, 1024), std::clamp(-descent, 0, 1024), m_shiftRows));
}

// Works in two passes, since the head states one set of field widths for all glyphs: the first
// finds the extremes over the cells, the second packs the glyphs with the widths that follow.
std::string encodeLvglBinary(const GlyphTable &glyphs)
{
    std::array<LvglCellGlyph, GlyphCount> cells;
    int lowest = 0;
    int highest = 0;
    int side = 0;
    for (int code = FirstCode; code <= LastCode; ++code) {
        LvglCellGlyph &cell = cells[static_cast<std::size_t>(code - FirstCode)];
        cell = lvglCellGlyph(glyphs, code);
        // x and y share one field width, so they are measured together; box width and height
        // likewise.
        lowest = std::min({lowest, cell.x, cell.y});
        highest = std::max({highest, cell.x, cell.y});
        side = std::max({side, cell.width, cell.height});
    }
    const int xyBits = signedBits(lowest, highest);
    const int whBits = unsignedBits(side);
    const int advanceBits = unsignedBits(GlyphColumns);

    // Glyph 0 is none: no advance, no box.
    std::string glyf;
    std::vector<std::uint32_t> offsets;
    // Id n holds code FirstCode + n - 1, so 65 is glyph 34. This must agree with the first glyph
    // id in the cmap below.
    for (int id = 0; id <= GlyphCount; ++id) {
        BitWriter bits;
        if (id == 0) {
            bits.put(0, advanceBits + 2 * xyBits + 2 * whBits);
        } else {
            const LvglCellGlyph &cell = cells[static_cast<std::size_t>(id - 1)];
            bits.put(GlyphColumns, advanceBits);
            bits.putSigned(cell.x, xyBits);
            bits.putSigned(cell.y, xyBits);
            bits.put(static_cast<std::uint32_t>(cell.width), whBits);
            bits.put(static_cast<std::uint32_t>(cell.height), whBits);
            for (const bool dot : cell.dots)
                bits.put(dot ? 1 : 0, 1);
        }
        // Taken before the glyph is appended, so it is the glyph's start. The header that table()
        // adds later is already counted, which makes the first offset 8.
        offsets.push_back(static_cast<std::uint32_t>(TableHeader + glyf.size()));
        const std::vector<std::uint8_t> data = bits.take();
        glyf.append(data.begin(), data.end());
    }

    std::string head;
    putLittle(head, 1, 4); // version
    putLittle(head, 3, 2); // cmap, loca and glyf; no kern
    putLittle(head, GlyphRows, 2);
    putLittle(head, LvglAscent, 2);
    putLittle(head, static_cast<std::uint32_t>(-LvglDescent), 2);
    putLittle(head, LvglAscent, 2);
    putLittle(head, static_cast<std::uint32_t>(-LvglDescent), 2);
    putLittle(head, 0, 2); // line gap
    putLittle(head, static_cast<std::uint32_t>(-LvglDescent), 2); // min y
    putLittle(head, LvglAscent, 2); // max y
    putLittle(head, GlyphColumns, 2); // default advance
    putLittle(head, 0, 2); // kerning scale: no kerning
    // Has to match the 2 bytes written for each offset in loca below.
    head += '\0'; // 2-byte offsets in loca
    head += '\0'; // 1-byte glyph ids
    head += '\0'; // whole-pixel advances
    head += '\1'; // bpp
    // These three must be the widths the glyphs were packed with above; a reader has no other way
    // to find where a field ends.
    head += static_cast<char>(xyBits);
    head += static_cast<char>(whBits);
    head += static_cast<char>(advanceBits);
    head += '\0'; // no compression
    head += '\0'; // no subpixels
    head += '\0';
    putLittle(head, static_cast<std::uint32_t>(-LvglDescent), 2); // underline position
    putLittle(head, 1, 2); // underline thickness

    std::string cmap;
    putLittle(cmap, 1, 4);
    putLittle(cmap, 0, 4); // a tiny format 0 subtable has no data
    putLittle(cmap, FirstCode, 4);
    putLittle(cmap, GlyphCount, 2);
    // Codes map to ids in sequence from 1, as id 0 is kept for no glyph.
    putLittle(cmap, 1, 2); // the first glyph id
    putLittle(cmap, 0, 2);
    cmap += '\2'; // format 0 tiny
    cmap += '\0';

    std::string loca;
    putLittle(loca, static_cast<std::uint32_t>(offsets.size()), 4);
    for (const std::uint32_t offset : offsets)
        putLittle(loca, offset, 2);

    // The reader expects the tables in just this order and looks for each where the one before it
    // ends.
    return table("head", std::move(head)) + table("cmap", std::move(cmap)) +
        table("loca", std::move(loca)) + table("glyf", std::move(glyf));
}

} // namespace font
