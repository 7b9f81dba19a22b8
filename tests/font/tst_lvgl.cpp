/*
 * Tests LVGL fonts in both forms, C source and binary. Fonts from the encoders are read back,
 * compiled with gcc and walked, or decoded by decodedBinary(), which shares no code with the
 * reader. lvglSource() and lvglBinary() build fonts of other shapes, both from madeGlyphs(), which
 * turns a GlyphTable and a Shape into bitmaps, their offsets and glyph ids. The hostile tests
 * damage good files and check the problem reported. Several tests edit the C text by exact
 * wording, so lvglSource() and those tests have to change together.
 */
#include "font/formats/adafruitgfx.h"
#include "font/formats/fontformats.h"
#include "font/formats/lvgl.h"
#include "font/formats/lvglbinary.h"

#include "tests/support/markedfont.h"
#include "tests/support/randomfont.h"
#include "tests/support/readinpieces.h"
#include "tests/support/readwhole.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using font::GlyphTable;
using font::ImportProblem;
using font::ReadResult;
using Kind = ImportProblem::Kind;

// Both types are columns of test data below, and QTest keeps such values through Qt's meta-type
// system, which has to know them.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(GlyphTable)

namespace {

// X11's 5x8 as pixelkiln converts it, kept as an Adafruit GFX header in the
// fuzzing corpus (its first byte chooses the reader there).
GlyphTable x11Font5x8()
{
    // PK_CORPUS_DIR has to be a string literal, since it is joined to the file name at compile
    // time.
    QFile file(QStringLiteral(PK_CORPUS_DIR "/adafruit-gfx-exported-5x8.h"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll().mid(1);
    const ReadResult read = readWhole<font::AdafruitGfxReader>(bytes.toStdString());
    // A file that cannot be opened or read gives a blank table and no failure here;
    // fontsOfX11Read() is the test that notices.
    return read.ok() ? read.glyphs : GlyphTable();
}

// The opposite of a blank table: with each dot set, no row or column at a glyph's edge can be
// trimmed away.
GlyphTable fullFont()
{
    GlyphTable glyphs;
    for (int code = font::FirstCode; code <= font::LastCode; ++code)
        for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel)
            glyphs.SetDot(code, pixel, 1);
    return glyphs;
}

ReadResult readLvgl(const std::string &text)
{
    return readWhole<font::LvglReader>(text);
}

ReadResult readBinary(const std::string &bytes)
{
    return readWhole<font::LvglBinaryReader>(bytes);
}

// Bits from each byte's highest down, as LVGL packs them.
class Bits
{
public:
    // m_bit counts the bits written so far. A new zero byte begins when it is a multiple of 8, so
    // the unused low bits of the last byte stay 0. In an empty Bits, put(6, 5) gives the byte
    // 00110000; put(0xF, 4) after it makes that 00110111 and starts a second byte, 10000000.
    void put(std::uint32_t value, int bits)
    {
        for (int i = bits - 1; i >= 0; --i, ++m_bit) {
            if (m_bit % 8 == 0)
                m_bytes.push_back(0);
            if ((value >> i) & 1u)
                m_bytes.back() = static_cast<std::uint8_t>(m_bytes.back() | (0x80u >> (m_bit % 8)));
        }
    }
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_bit = 0;
};

// LVGL's run-length code from its description, the plain way: the first
// pixel as it is; a pixel equal to the one before it starts a run, each
// further repeat a 1 bit, a 0 bit then a new pixel ending it; the eleventh
// 1 bit is followed by a 6-bit count c, after which c - 1 repeats follow and
// the c-th pixel is read anew.
void putRunLengths(Bits &bits, const std::vector<std::uint8_t> &pixels, int bpp)
{
    // An empty glyph takes no bits, and the lines below need a first pixel.
    if (pixels.empty())
        return;
    bits.put(pixels[0], bpp);
    std::uint8_t previous = pixels[0];
    std::size_t i = 1;
    while (i < pixels.size()) {
        // Written in full even when it repeats the one before, as that repeat is what tells a
        // decoder that a run has begun. The pixels A A A B come out as A, A, 1, 0, B.
        bits.put(pixels[i], bpp);
        if (pixels[i] != previous) {
            previous = pixels[i++];
            continue;
        }
        ++i;
        int ones = 0;
        // Stops at ten, so that the eleventh repeat is left for the 1 bit that brings in the
        // count.
        while (i < pixels.size() && pixels[i] == previous && ones < 10) {
            bits.put(1, 1);
            ++ones;
            ++i;
        }
        // The same pixel still being next means that the loop above stopped at its limit of ten
        // and not at the end of the run.
        if (i < pixels.size() && pixels[i] == previous) {
            bits.put(1, 1);
            ++i;
            std::size_t repeats = 0;
            // At most 62, since one more than this is written and 6 bits hold no more than 63.
            // With 48 equal pixels the first two are written in full, ten 1 bits take i to 12 and
            // the eleventh to 13, which leaves 35 repeats and a count of 36.
            while (i + repeats < pixels.size() && pixels[i + repeats] == previous && repeats < 62)
                ++repeats;
            bits.put(static_cast<std::uint32_t>(repeats + 1), 6);
            i += repeats;
        } else if (i < pixels.size()) {
            bits.put(0, 1);
        } else {
            // The run reached the last pixel. No 0 bit is needed, as the size of the box tells a
            // decoder when to stop.
            break;
        }
        // Both ends of a run, the 0 bit and the count, are followed by a pixel in full. It becomes
        // previous without starting a run, so an equal pixel after it is again written in full.
        if (i < pixels.size()) {
            bits.put(pixels[i], bpp);
            previous = pixels[i++];
        }
    }
}

// How a hand-made font is laid out: LVGL's own settings.
struct Shape
{
    // A pixel is kept in one byte, so this may be at most 8, and madeGlyphs() shifts by bpp - 1,
    // so it must be at least 1.
    int bpp = 1;
    // 0 is plain pixels, 1 is run lengths of rows XORed with the row above, 2 is run lengths
    // alone.
    int compression = 0; // bitmap_format
    int map = 2; // the cmap type: 0 format 0 full, 1 sparse full, 2 format 0 tiny, 3 sparse tiny
};

// Codes a sparse map leaves out: they read blank.
bool leftOut(const Shape &shape, int code)
{
    // Two codes out of 160 are missing, which leaves the list_length of 158 that a row of
    // hostileC_data() searches for.
    return (shape.map == 1 || shape.map == 3) && (code == 127 || code == 150);
}

// Each glyph's whole cell as its box, ids from the last code down so that
// a full map's offsets matter, every pixel's value at or past half where
// the dot is set and below it where it is not.
struct Made
{
    // The glyphs' bytes joined in the order of their ids, each glyph starting on a byte of its
    // own.
    std::vector<std::uint8_t> bitmap;
    // The byte in bitmap where the glyph starts. Id 0 has no entry here; lvglSource() and
    // lvglBinary() put an empty glyph in its place.
    std::vector<std::size_t> index; // by glyph id - 1
    std::vector<int> ids; // by code - 32
};

// Packs each glyph and stores it under its id, then joins them in the order of the ids. The seed
// only picks the pixels' shades, and the same arguments give the same bytes each time, which
// hostileC_data() needs when it calls lvglSource() twice for one row.
Made madeGlyphs(const GlyphTable &glyphs, const Shape &shape, unsigned seed)
{
    std::mt19937 random(seed);
    // The middle of the range of values. At 4 bpp it is 8, so set dots get 8 to 15 and clear ones
    // 0 to 7; at 1 bpp it is 1, and the values can only be 1 and 0.
    const unsigned half = 1u << (shape.bpp - 1);
    Made made;
    made.ids.assign(font::GlyphCount, 0);
    std::vector<std::vector<std::uint8_t>> bitmaps(font::GlyphCount);
    // A tiny sparse map gives the codes of its list the ids in turn: those it
    // leaves out get the last ones, which no code maps to.
    int listed = 0;
    int unlisted = font::GlyphCount;
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        // Code 32 gets id 1 under a tiny format 0 map and 160 under either full map. Under a
        // sparse tiny map codes 32 to 126 get 1 to 95, 127 gets 160, 128 goes on with 96, and 150
        // gets 159.
        const int id = shape.map == 2 ? code - font::FirstCode + 1
            : shape.map == 3          ? (leftOut(shape, code) ? unlisted-- : ++listed)
                                      : font::LastCode - code + 1;
        made.ids[code - font::FirstCode] = id;
        std::vector<std::uint8_t> pixels;
        for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel) {
            const bool dot = glyphs.GetDot(code, pixel) != 0;
            // Runs, so that the code's counts are used as well as its bits.
            const unsigned value = dot ? (random() % 4 == 0 ? half + random() % half : 2 * half - 1)
                                       : (random() % 4 == 0 ? random() % half : 0);
            pixels.push_back(static_cast<std::uint8_t>(value));
        }
        Bits bits;
        if (shape.compression == 0) {
            for (const std::uint8_t value : pixels)
                bits.put(value, shape.bpp);
        } else {
            std::vector<std::uint8_t> filtered = pixels;
            // Both values of the XOR come from pixels, which is left as it was, so the direction
            // of the loop does not matter. The first row has none above it and stays plain: the
            // last i used is 6.
            if (shape.compression == 1)
                for (std::size_t i = filtered.size(); i-- > font::GlyphColumns;)
                    filtered[i] = static_cast<std::uint8_t>(pixels[i] ^ pixels[i - font::GlyphColumns]);
            putRunLengths(bits, filtered, shape.bpp);
        }
        // Under each kind of map the ids are 1 to 160 with no repeats, so each slot is filled
        // once.
        bitmaps[static_cast<std::size_t>(id - 1)] = bits.m_bytes;
    }
    for (const auto &bytes : bitmaps) {
        // Taken before the bytes are added, so it is where this glyph starts. At 1 bpp without
        // compression 48 dots make 6 bytes, and the starts are 0, 6, 12 and so on.
        made.index.push_back(made.bitmap.size());
        made.bitmap.insert(made.bitmap.end(), bytes.begin(), bytes.end());
    }
    return made;
}

// madeGlyphs() still packs the codes that a sparse map leaves out, but no code leads to those
// bitmaps. The table is taken by value, so the caller's font keeps its dots.
GlyphTable expectedFont(GlyphTable glyphs, const Shape &shape)
{
    for (int code = font::FirstCode; code <= font::LastCode; ++code)
        if (leftOut(shape, code))
            for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel)
                glyphs.SetDot(code, pixel, 0);
    return glyphs;
}

std::string list(const std::vector<long long> &values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(values[i]);
    return text;
}

// An LVGL C font in lv_font_conv's shape, of the shape given.
std::string lvglSource(const GlyphTable &glyphs, const Shape &shape, unsigned seed = 1)
{
    const Made made = madeGlyphs(glyphs, shape, seed);
    std::string text = "#include \"lvgl/lvgl.h\"\n\n"
                       "static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {\n    ";
    text += list(std::vector<long long>(made.bitmap.begin(), made.bitmap.end()));
    // Glyph 0 is an empty box, so that the made glyphs start at id 1, the glyph_id_start of the
    // map below.
    text += "\n};\n\nstatic const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {\n"
            "    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0}";
    // LVGL counts adv_w in sixteenths of a pixel, so 96 is the cell's 6 columns. With ofs_y = -1
    // the box's bottom row lies one below the baseline, in step with base_line = 1 further down.
    for (const std::size_t index : made.index)
        text += ",\n    {.bitmap_index = " + std::to_string(index) +
            ", .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1}";
    text += "\n};\n\n";
    std::vector<long long> codes;
    std::vector<long long> offsets;
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        const int id = made.ids[code - font::FirstCode];
        // A map adds its offsets to glyph_id_start, which is 1, hence id - 1. A full format 0 map
        // has an offset for each code of the range. A sparse one has entries only for the codes it
        // lists, and both lists grow together so that the same place in each belongs to the same
        // code.
        if (shape.map == 0) {
            offsets.push_back(id - 1);
        } else if (!leftOut(shape, code)) {
            codes.push_back(code - font::FirstCode);
            offsets.push_back(id - 1);
        }
    }
    // Indexed by shape.map, so the order has to be that of the numbers given at Shape.
    static const char *types[] = {"LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL",
                                  "LV_FONT_FMT_TXT_CMAP_SPARSE_FULL",
                                  "LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY",
                                  "LV_FONT_FMT_TXT_CMAP_SPARSE_TINY"};
    // Sparse maps need the list of codes and full ones the list of offsets: map 1 has both, map 2
    // has neither.
    const bool sparse = shape.map == 1 || shape.map == 3;
    const bool full = shape.map == 0 || shape.map == 1;
    if (sparse)
        text += "static const uint16_t unicode_list_0[] = {" + list(codes) + "};\n";
    if (full)
        text += "static const uint8_t glyph_id_ofs_list_0[] = {" + list(offsets) + "};\n";
    text += "static const lv_font_fmt_txt_cmap_t cmaps[] = {\n    {.range_start = 32, "
            ".range_length = 160, .glyph_id_start = 1, .unicode_list = " +
        std::string(sparse ? "unicode_list_0" : "NULL") +
        ", .glyph_id_ofs_list = " + std::string(full ? "glyph_id_ofs_list_0" : "NULL") +
        ", .list_length = " + std::to_string(sparse ? codes.size() : 0) +
        ", .type = " + types[shape.map] + "}\n};\n\n";
    // Both branches open the descriptor's brace and only one closes it, so a reader has to follow
    // the #if and take a single branch.
    text += "#if LVGL_VERSION_MAJOR >= 8\nstatic const lv_font_fmt_txt_dsc_t font_dsc = {\n#else\n"
            "static lv_font_fmt_txt_dsc_t font_dsc = {\n#endif\n"
            "    .glyph_bitmap = glyph_bitmap, .glyph_dsc = glyph_dsc, .cmaps = cmaps,\n"
            "    .kern_dsc = NULL, .kern_scale = 0, .cmap_num = 1, .bpp = " +
        std::to_string(shape.bpp) + ", .kern_classes = 0, .bitmap_format = " +
        std::to_string(shape.compression) +
        "\n};\n\n"
        "const lv_font_t made_font = {\n"
        "    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,\n"
        "    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,\n"
        "    .line_height = 8, .base_line = 1,\n"
        "#if LV_VERSION_CHECK(7, 4, 0) || LVGL_VERSION_MAJOR >= 8\n"
        "    .underline_position = -1, .underline_thickness = 1,\n#endif\n"
        "    .dsc = &font_dsc,\n    .user_data = NULL,\n};\n";
    return text;
}

// Lowest byte first: 160 in 2 bytes is A0 00.
void putLittle(std::string &bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string binaryTable(const char *tag, std::string body)
{
    std::string bytes;
    // The length counts its own 4 bytes and the 4 of the tag as well as the body, so the head's 40
    // bytes give 48.
    putLittle(bytes, static_cast<std::uint32_t>(body.size() + 8), 4);
    return bytes + tag + body;
}

// An LVGL binary font of the shape given, with 4-byte offsets and a kern
// table at the end that a reader passes over; the last glyph's box is the
// cell's unless lastBox gives its sides.
std::string lvglBinary(const GlyphTable &glyphs, const Shape &shape, unsigned seed = 1,
                       std::uint32_t lastBox = 0)
{
    const Made made = madeGlyphs(glyphs, shape, seed);
    std::string head;
    putLittle(head, 1, 4);
    // The tables after the head: cmap, loca, glyf and kern.
    putLittle(head, 4, 2);
    putLittle(head, 8, 2);
    // Seven rows above the baseline and, as 0xFFFF is -1 in 16 bits, one below it.
    putLittle(head, 7, 2);
    putLittle(head, 0xFFFF, 2);
    head += std::string(14, '\0');
    head += '\1'; // 4-byte offsets
    head += '\0';
    head += '\0';
    // With the 8 bytes of length and tag in front, this is byte 37 of the file and the compression
    // is byte 41, the places that decodedBinary() and hostileBinary_data() use.
    head += static_cast<char>(shape.bpp);
    head += '\x04'; // x and y
    head += '\x05'; // width and height
    head += '\x05'; // advance
    head += static_cast<char>(shape.compression);
    head += std::string(6, '\0');

    std::vector<long long> codes;
    std::vector<long long> offsets;
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        const int id = made.ids[code - font::FirstCode];
        if (shape.map == 0) {
            offsets.push_back(id - 1);
        } else if (!leftOut(shape, code)) {
            codes.push_back(code - font::FirstCode);
            offsets.push_back(id - 1);
        }
    }
    const bool sparse = shape.map == 1 || shape.map == 3;
    const bool full = shape.map == 0 || shape.map == 1;
    std::string data;
    // All the codes come first, each less 32, and then all the offsets. An offset takes 2 bytes in
    // a sparse map and 1 in a full format 0 map, where the largest is 159.
    if (sparse)
        for (const long long code : codes)
            putLittle(data, static_cast<std::uint32_t>(code), 2);
    if (full)
        for (const long long offset : offsets)
            putLittle(data, static_cast<std::uint32_t>(offset), sparse ? 2 : 1);
    std::string cmap;
    putLittle(cmap, 1, 4);
    // The data's place from the start of the table: 8 bytes of length and tag, 4 for the number of
    // subtables and 16 for the header of the only one. A tiny format 0 map has no data and gets 0.
    putLittle(cmap, data.empty() ? 0 : 8 + 4 + 16, 4);
    putLittle(cmap, 32, 4);
    putLittle(cmap, 160, 2);
    putLittle(cmap, 1, 2);
    putLittle(cmap, static_cast<std::uint32_t>(sparse ? codes.size() : 0), 2);
    cmap += static_cast<char>(shape.map);
    cmap += '\0';
    cmap += data;

    std::string glyf;
    // Places count from the start of the table, so glyph 0 is at 8, past the length and tag. Its
    // five zero bytes put glyph 1 at 13.
    std::vector<std::uint32_t> locations = {8};
    glyf += std::string(5, '\0');
    for (std::size_t id = 0; id < made.index.size(); ++id) {
        locations.push_back(static_cast<std::uint32_t>(8 + glyf.size()));
        // A glyph's bytes end where the next one's begin; the last glyph has no next one and runs
        // to the end of the bitmap.
        const std::size_t end = id + 1 < made.index.size() ? made.index[id + 1] : made.bitmap.size();
        const bool last = id + 1 == made.index.size();
        // Fields of 5, 4, 4, 5 and 5 bits: the bitmap starts past a byte's
        // edge, as it does in most of lv_font_conv's files.
        Bits bits;
        // The widths have to be those put in the head: 5 for the advance, 4 each for x and y, 5
        // each for width and height. They make 23 bits, so the bitmap starts in the last bit of
        // the third byte.
        bits.put(6, 5);
        bits.put(0, 4);
        bits.put(0xF, 4); // y = -1
        // The compressed row of hostileBinary_data() passes 31, the most that 5 bits hold: a box
        // of 961 pixels where only 48 were packed.
        bits.put(last && lastBox ? lastBox : 6, 5);
        bits.put(last && lastBox ? lastBox : 8, 5);
        // Whole bytes are copied, with the zero bits that fill up the last one; those come after
        // the glyph's last pixel.
        for (std::size_t i = made.index[id]; i < end; ++i)
            bits.put(made.bitmap[i], 8);
        glyf.append(bits.m_bytes.begin(), bits.m_bytes.end());
    }
    std::string loca;
    // 161 entries: glyph 0 and the 160 made glyphs.
    putLittle(loca, static_cast<std::uint32_t>(locations.size()), 4);
    for (const std::uint32_t location : locations)
        putLittle(loca, location, 4);
    std::string kern(4, '\0');
    return binaryTable("head", head) + binaryTable("cmap", cmap) + binaryTable("loca", loca) +
        binaryTable("glyf", glyf) + binaryTable("kern", kern);
}

// The written binary font read from its description: the tables in their
// order, the glyph of each code through the one tiny format 0 subtable, its
// fields and its dots at 1 bit each.
GlyphTable decodedBinary(const std::string &file, QString &problem)
{
    // at() throws for a place past the end of the file, so a wrong offset cannot pick up stray
    // memory.
    const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(file.at(at)); };
    const auto number = [&](std::size_t at, int size) {
        // Works from the last byte back to the first because the file has the lowest byte first:
        // A0 00 gives 160.
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i)
            value = value << 8 | byte(at + static_cast<std::size_t>(i));
        return value;
    };
    std::size_t at = 0;
    std::size_t starts[4] = {};
    // Each table's length includes its own 8 bytes, so adding it leads to the next table. Decoding
    // goes on after a mismatch, and a later one replaces the text of an earlier one; problem stays
    // empty only if every check passes.
    for (int i = 0; i < 4; ++i) {
        starts[i] = at;
        const char *tags[] = {"head", "cmap", "loca", "glyf"};
        if (file.substr(at + 4, 4) != tags[i])
            problem = QStringLiteral("table %1 is not %2").arg(i).arg(tags[i]);
        at += number(at, 4);
    }
    // The glyf table has to be the last: nothing may follow it, not even a kern table.
    if (at != file.size())
        problem = QStringLiteral("the tables end at %1 of %2 bytes").arg(at).arg(file.size());
    const std::size_t head = starts[0];
    // 48 is the 8 bytes of length and tag and the head's 40. The last check is for three more
    // tables: cmap, loca and glyf.
    if (number(head, 4) != 48 || number(head + 16, 2) != 7 || number(head + 18, 2) != 0xFFFF ||
        byte(head + 37) != 1 || byte(head + 41) != 0 || number(head + 12, 2) != 3)
        problem = QStringLiteral("the head is not that of a 1 bpp font of 7 + 1 rows");
    const int xyBits = byte(head + 38);
    const int whBits = byte(head + 39);
    const int advanceBits = byte(head + 40);
    const std::size_t cmap = starts[1];
    if (number(cmap + 8, 4) != 1 || number(cmap + 16, 4) != 32 || number(cmap + 20, 2) != 160 ||
        byte(cmap + 26) != 2)
        problem = QStringLiteral("the cmap is not one tiny map of codes 32 to 191");
    const std::uint32_t firstId = number(cmap + 22, 2);
    GlyphTable glyphs;
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        const std::uint32_t id = firstId + std::uint32_t(code - font::FirstCode);
        // The loca entries start after 8 bytes of length and tag and 4 of count. They are read as
        // 2 bytes each, where lvglBinary() writes 4, and count from the start of the glyf table.
        const std::size_t glyph = starts[3] + number(starts[2] + 12 + 2 * id, 2);
        std::size_t bit = glyph * 8;
        // bit is shared by all the reads of one glyph and only moves forward, so the fields have
        // to be read in the file's order: advance, x, y, width, height, then the dots.
        const auto get = [&](int bits) {
            std::uint32_t value = 0;
            for (int i = 0; i < bits; ++i, ++bit)
                value = value << 1 | ((byte(bit / 8) >> (7 - bit % 8)) & 1u);
            return value;
        };
        const auto getSigned = [&](int bits) {
            const auto value = static_cast<int>(get(bits));
            // Two's complement in a field of the given width: 15 in 4 bits is not below 8, so it
            // stands for 15 - 16 = -1.
            return value >= 1 << (bits - 1) ? value - (1 << bits) : value;
        };
        if (get(advanceBits) != 6)
            problem = QStringLiteral("code %1 does not advance 6").arg(code);
        const int x = getSigned(xyBits);
        const int y = getSigned(xyBits);
        const int w = static_cast<int>(get(whBits));
        const int h = static_cast<int>(get(whBits));
        // y is the height of the box's bottom row over the baseline, so y + h - 1 - row is the
        // height of this row, and height 6 is the top row of the cell. With y = -1 and h = 8, row
        // 0 has height 6 and goes to cell row 0, and row 7 has height -1 and goes to cell row 7.
        // Clear dots are read too, to keep bit in step.
        for (int row = 0; row < h; ++row)
            for (int column = 0; column < w; ++column)
                if (get(1) != 0)
                    glyphs.SetDot(code, (6 - (y + h - 1 - row)) * 6 + x + column, 1);
    }
    return glyphs;
}

// LVGL's types as LVGL 8 and 9 declare them in lv_font.h and
// lv_font_fmt_txt.h, for the compiler alone: LVGL_VERSION_MAJOR and _MINOR
// come from the command line.
constexpr const char *standInLvgl = R"(#ifndef LVGL_H
#define LVGL_H
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>
#define LVGL_VERSION_PATCH 0
#define LV_VERSION_CHECK(x, y, z) (x == LVGL_VERSION_MAJOR && (y < LVGL_VERSION_MINOR || (y == LVGL_VERSION_MINOR && z <= LVGL_VERSION_PATCH)))
#define LV_ATTRIBUTE_LARGE_CONST
enum { LV_FONT_SUBPX_NONE, LV_FONT_SUBPX_HOR, LV_FONT_SUBPX_VER, LV_FONT_SUBPX_BOTH };
struct _lv_font_t;
typedef struct {
    uint16_t adv_w;
    uint16_t box_w;
    uint16_t box_h;
    int16_t ofs_x;
    int16_t ofs_y;
    uint8_t bpp;
} lv_font_glyph_dsc_t;
#if LVGL_VERSION_MAJOR == 8
typedef int16_t lv_coord_t;
typedef struct _lv_font_t {
    bool (*get_glyph_dsc)(const struct _lv_font_t *, lv_font_glyph_dsc_t *, uint32_t, uint32_t);
    const uint8_t * (*get_glyph_bitmap)(const struct _lv_font_t *, uint32_t);
    lv_coord_t line_height;
    lv_coord_t base_line;
    uint8_t subpx : 2;
    int8_t underline_position;
    int8_t underline_thickness;
    const void * dsc;
    const struct _lv_font_t * fallback;
    void * user_data;
} lv_font_t;
const uint8_t * lv_font_get_bitmap_fmt_txt(const lv_font_t * font, uint32_t letter);
#else
typedef struct _lv_draw_buf_t lv_draw_buf_t;
typedef struct _lv_font_t lv_font_t;
struct _lv_font_t {
    bool (*get_glyph_dsc)(const lv_font_t *, lv_font_glyph_dsc_t *, uint32_t, uint32_t);
    const void * (*get_glyph_bitmap)(lv_font_glyph_dsc_t *, lv_draw_buf_t *);
    void (*release_glyph)(const lv_font_t *, lv_font_glyph_dsc_t *);
    int32_t line_height;
    int32_t base_line;
    uint8_t subpx : 2;
    uint8_t kerning : 1;
#if LVGL_VERSION_MINOR >= 3
    uint8_t static_bitmap : 1;
#endif
    int8_t underline_position;
    int8_t underline_thickness;
    const void * dsc;
    const lv_font_t * fallback;
    void * user_data;
};
const void * lv_font_get_bitmap_fmt_txt(lv_font_glyph_dsc_t * g_dsc, lv_draw_buf_t * draw_buf);
#endif
bool lv_font_get_glyph_dsc_fmt_txt(const lv_font_t * font, lv_font_glyph_dsc_t * dsc_out,
                                   uint32_t unicode_letter, uint32_t unicode_letter_next);
typedef struct {
    uint32_t bitmap_index : 20;
    uint32_t adv_w : 12;
    uint8_t box_w;
    uint8_t box_h;
    int8_t ofs_x;
    int8_t ofs_y;
} lv_font_fmt_txt_glyph_dsc_t;
typedef enum {
    LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL,
    LV_FONT_FMT_TXT_CMAP_SPARSE_FULL,
    LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY,
    LV_FONT_FMT_TXT_CMAP_SPARSE_TINY,
} lv_font_fmt_txt_cmap_type_t;
typedef struct {
    uint32_t range_start;
    uint16_t range_length;
    uint16_t glyph_id_start;
    const uint16_t * unicode_list;
    const void * glyph_id_ofs_list;
    uint16_t list_length;
    lv_font_fmt_txt_cmap_type_t type;
} lv_font_fmt_txt_cmap_t;
#if LVGL_VERSION_MAJOR == 8
typedef struct {
    uint32_t last_letter;
    uint32_t last_glyph_id;
} lv_font_fmt_txt_glyph_cache_t;
#endif
typedef struct {
    const uint8_t * glyph_bitmap;
    const lv_font_fmt_txt_glyph_dsc_t * glyph_dsc;
    const lv_font_fmt_txt_cmap_t * cmaps;
    const void * kern_dsc;
    uint16_t kern_scale;
    uint16_t cmap_num : 9;
    uint16_t bpp : 4;
    uint16_t kern_classes : 1;
    uint16_t bitmap_format : 2;
#if LVGL_VERSION_MAJOR == 8
    lv_font_fmt_txt_glyph_cache_t * cache;
#endif
} lv_font_fmt_txt_dsc_t;
#endif
)";

// Walks the compiled font through its structs as LVGL would, and prints each
// glyph's 8 rows of 6 dots in the cell (line_height - base_line rows above
// the baseline).
constexpr const char *walkFont = R"(#include "lvgl.h"
#include <stdio.h>
extern const lv_font_t lcd_font;
#if LVGL_VERSION_MAJOR == 8
const uint8_t * lv_font_get_bitmap_fmt_txt(const lv_font_t * font, uint32_t letter)
{ (void)font; (void)letter; return NULL; }
#else
const void * lv_font_get_bitmap_fmt_txt(lv_font_glyph_dsc_t * g, lv_draw_buf_t * b)
{ (void)g; (void)b; return NULL; }
#endif
bool lv_font_get_glyph_dsc_fmt_txt(const lv_font_t * f, lv_font_glyph_dsc_t * d, uint32_t a, uint32_t b)
{ (void)f; (void)d; (void)a; (void)b; return false; }
int main(void)
{
    const lv_font_fmt_txt_dsc_t * dsc = lcd_font.dsc;
    const int above = lcd_font.line_height - lcd_font.base_line;
    for (uint32_t code = 32; code <= 191; ++code) {
        const lv_font_fmt_txt_cmap_t * map = &dsc->cmaps[0];
        if (dsc->cmap_num != 1 || map->type != LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY || dsc->bpp != 1)
            return 1;
        const lv_font_fmt_txt_glyph_dsc_t * g =
            &dsc->glyph_dsc[map->glyph_id_start + code - map->range_start];
        char cell[8][7];
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 6; ++c)
                cell[r][c] = '.';
            cell[r][6] = 0;
        }
        for (int i = 0; i < g->box_w * g->box_h; ++i) {
            const uint32_t bit = g->bitmap_index * 8u + (uint32_t)i;
            if (dsc->glyph_bitmap[bit / 8] & (0x80 >> (bit % 8))) {
                const int y = g->ofs_y + g->box_h - 1 - i / g->box_w;
                cell[above - 1 - y][g->ofs_x + i % g->box_w] = '#';
            }
        }
        printf("%u", (unsigned)g->adv_w);
        for (int r = 0; r < 8; ++r)
            printf(" %s", cell[r]);
        printf("\n");
    }
    return 0;
}
)";

} // namespace

// QTest runs a slot once for each row that the slot of the same name with _data has added. QFETCH
// finds a column by its name, so the variable's name and type have to match those given to
// addColumn.
class LvglTest : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<GlyphTable>("glyphs");
        const struct
        {
            const char *name;
            GlyphTable glyphs;
        } fonts[] = {
            {"random 1", randomFont(1)}, {"random 2", randomFont(2)}, {"marked", markedFont()},
            {"blank", GlyphTable()},     {"full", fullFont()},        {"X11 5x8", x11Font5x8()},
        };
        // Two formats by six fonts make twelve rows.
        for (const char *format : {"lvgl", "lvgl-bin"})
            for (const auto &font : fonts)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(format, font.name)))
                    << QString::fromLatin1(format) << font.glyphs;
    }

    // Written and read back, in pieces of any size, by the reader that the
    // written file's start tells.
    void roundTrip()
    {
        QFETCH(QString, format);
        QFETCH(GlyphTable, glyphs);
        const font::FontFormat *written = font::formatNamed(format.toStdString());
        QVERIFY(written);
        const std::string file = written->write(glyphs, {"lcd-font", {}, 1});
        // The format is told from the first SniffLength bytes alone, so what marks it has to come
        // that early in a written file.
        const font::FontFormat &told = font::formatOfContent(file.substr(0, font::SniffLength));
        QCOMPARE(QString::fromLatin1(told.name.data()), format);
        // One byte at a time cuts the file inside each word and number, so whatever a reader must
        // carry from one piece to the next is put to use. newReader is called again for each size.
        for (const std::size_t piece : {std::size_t(1), std::size_t(7), file.size()}) {
            const ReadResult read = readInPieces(*told.newReader({}), file, piece);
            QVERIFY2(read.ok(), qPrintable(QString::number(int(read.problem.kind))));
            QVERIFY(read.glyphs == glyphs);
            // A written font has the size of the cell, so no dots may be cut off and no rows have
            // to be chosen.
            QVERIFY(read.clippedCodes.empty());
            QVERIFY(!read.split.chosen);
        }
    }

    // Without this test a corpus file that cannot be read would go unnoticed: x11Font5x8() would
    // give a blank table, which the other tests would write and read back with success.
    void fontsOfX11Read() { QVERIFY(x11Font5x8() != GlyphTable()); }

    void compiles_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        // Each version takes its own way through the header text above: 8 has another lv_font_t
        // and a glyph cache, 9.1 the newer struct, and 9.3 that struct with static_bitmap added.
        QTest::newRow("LVGL 8.3") << 8 << 3;
        QTest::newRow("LVGL 9.1") << 9 << 1;
        QTest::newRow("LVGL 9.3") << 9 << 3;
    }

    // The written C compiles against LVGL's types as each version declares
    // them, and the compiled font walked through its structs draws the
    // font's glyphs.
    void compiles()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        const QString gcc = QStandardPaths::findExecutable(QStringLiteral("gcc"));
        if (gcc.isEmpty())
            QSKIP("gcc is not installed");
        QTemporaryDir dir;
        const GlyphTable glyphs = markedFont();
        // The QFile is closed when put returns, which writes out its buffer, so gcc finds the
        // whole text.
        const auto put = [&](const QString &name, const std::string &text) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.data(), qint64(text.size()));
        };
        put(QStringLiteral("lvgl.h"), standInLvgl);
        put(QStringLiteral("walk.c"), walkFont);
        put(QStringLiteral("lcd_font.c"), font::encodeLvgl(glyphs, "lcd_font"));
        QProcess compiler;
        compiler.setWorkingDirectory(dir.path());
        // With -Werror any warning about the written C fails the test. LV_LVGL_H_INCLUDE_SIMPLE is
        // LVGL's usual switch for including lvgl.h without its folder, which is how the header
        // lies in the temporary directory.
        compiler.start(gcc, {QStringLiteral("-std=c99"), QStringLiteral("-Wall"),
                             QStringLiteral("-Wextra"), QStringLiteral("-Werror"),
                             QStringLiteral("-DLV_LVGL_H_INCLUDE_SIMPLE"),
                             QStringLiteral("-DLVGL_VERSION_MAJOR=%1").arg(major),
                             QStringLiteral("-DLVGL_VERSION_MINOR=%1").arg(minor),
                             QStringLiteral("-I."), QStringLiteral("lcd_font.c"),
                             QStringLiteral("walk.c"), QStringLiteral("-o"),
                             QStringLiteral("walk")});
        QVERIFY(compiler.waitForFinished(60000));
        QVERIFY2(compiler.exitCode() == 0, compiler.readAllStandardError().constData());
        QProcess walk;
        walk.start(dir.filePath(QStringLiteral("walk")), {});
        QVERIFY(walk.waitForFinished(10000));
        // The walker returns 1 if the font is anything but one tiny format 0 map at 1 bpp.
        QCOMPARE(walk.exitCode(), 0);
        const QList<QByteArray> lines = walk.readAllStandardOutput().split('\n');
        // The walker prints a line for each of the 160 codes, and the split gives one empty piece
        // more after the last line break.
        QCOMPARE(lines.size(), font::GlyphCount + 1);
        for (int code = font::FirstCode; code <= font::LastCode; ++code) {
            // 96 is adv_w, 6 pixels in sixteenths. Then come a space and six characters for each
            // of the 8 rows, in the walker's own layout.
            QByteArray expected = "96";
            for (int row = 0; row < font::GlyphRows; ++row) {
                expected += ' ';
                for (int column = 0; column < font::GlyphColumns; ++column)
                    expected += glyphs.GetDot(code, row * 6 + column) ? '#' : '.';
            }
            QCOMPARE(lines[code - font::FirstCode], expected);
        }
    }

    // The written binary font as a decoder of its own reads it.
    void binaryLayout_data()
    {
        QTest::addColumn<GlyphTable>("glyphs");
        QTest::newRow("marked") << markedFont();
        QTest::newRow("random") << randomFont(7);
        QTest::newRow("X11 5x8") << x11Font5x8();
    }

    // roundTrip() would still pass if the encoder and the reader had the same wrong idea of the
    // format; here the file has to satisfy a second decoder.
    void binaryLayout()
    {
        QFETCH(GlyphTable, glyphs);
        const std::string file = font::encodeLvglBinary(glyphs);
        QString problem;
        const GlyphTable decoded = decodedBinary(file, problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(decoded == glyphs);
    }

    // Fonts made the way lv_font_conv lays them out, in every bpp,
    // compression and kind of character map, read as the glyphs they were
    // made of; codes a sparse map leaves out read blank.
    void readsEveryShape_data()
    {
        QTest::addColumn<bool>("binary");
        QTest::addColumn<int>("bpp");
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("map");
        // Two forms, five depths, three compressions and four maps make 120 rows.
        for (const bool binary : {false, true})
            for (const int bpp : {1, 2, 3, 4, 8})
                for (const int compression : {0, 1, 2})
                    for (const int map : {0, 1, 2, 3}) {
                        QTest::newRow(qPrintable(QStringLiteral("%1, bpp %2, compression %3, map %4")
                                                     .arg(binary ? "binary" : "C")
                                                     .arg(bpp)
                                                     .arg(compression)
                                                     .arg(map)))
                            << binary << bpp << compression << map;
                    }
    }

    void readsEveryShape()
    {
        QFETCH(bool, binary);
        QFETCH(int, bpp);
        QFETCH(int, compression);
        QFETCH(int, map);
        const Shape shape {bpp, compression, map};
        // Seed 3 goes with a random font and seed 4 with the marked one. The seed also picks the
        // shades of the pixels in madeGlyphs().
        for (const unsigned seed : {3u, 4u}) {
            const GlyphTable glyphs = seed == 3 ? randomFont(seed) : markedFont();
            const std::string file =
                binary ? lvglBinary(glyphs, shape, seed) : lvglSource(glyphs, shape, seed);
            // At 8 bpp without compression the C font has 7680 bitmap values, so its first 4096
            // characters end inside that array and the format has to be told from what comes
            // before the descriptors.
            QCOMPARE(QString::fromLatin1(font::formatOfContent(file.substr(0, 4096)).name.data()),
                     QString::fromLatin1(binary ? "lvgl-bin" : "lvgl"));
            const ReadResult read = binary ? readBinary(file) : readLvgl(file);
            QVERIFY2(read.ok(), qPrintable(QStringLiteral("%1 %2")
                                               .arg(int(read.problem.kind))
                                               .arg(QString::fromStdString(read.problem.word))));
            QVERIFY(read.glyphs == expectedFont(glyphs, shape));
        }
    }

    // A font taller than the cell, as lv_font_conv writes one at 10 pixels:
    // the split is chosen from its dots, and --shift-y moves it.
    void tallFontChoosesItsSplit()
    {
        std::string text = lvglSource(markedFont(), {});
        const std::size_t at = text.find(".line_height = 8, .base_line = 1");
        QVERIFY(at != std::string::npos);
        // The search text is 32 characters long. The new values leave 8 rows above the baseline
        // and 3 below it, so the boxes, still at ofs_y = -1, take up rows 1 to 8 of 11. Getting
        // markedFont() back shows that the chosen rows start at 1.
        text.replace(at, 32, ".line_height = 11, .base_line = 3");
        const ReadResult read = readLvgl(text);
        QVERIFY(read.ok());
        QVERIFY(read.split.chosen);
        QCOMPARE(read.split.fontHeight, 11);
        QVERIFY(read.glyphs == markedFont());
    }

    void fallsBackToCSource()
    {
        // The names of LVGL's types in a file of a plain table and no font.
        std::string text = "/* for lv_font_t */\nconst unsigned char font[96][5] = {";
        // 480 values are the 96 glyphs of 5 bytes that the array declares. Every seventh is 65, so
        // the table is not blank.
        for (int i = 0; i < 480; ++i)
            text += (i ? ", " : "") + std::to_string(i % 7 == 0 ? 0x41 : 0);
        text += "};\n";
        const ReadResult read = readLvgl(text);
        QVERIFY(read.ok());
        QVERIFY(read.reading.has_value());
    }

    void hostileC_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("word");
        const std::string good = lvglSource(markedFont(), {});
        // Replaces the first match only. If the text is not there, the result starts with "not
        // found", which hostileC() checks for, so a row whose search text no longer matches
        // lvglSource() fails by that check.
        const auto changed = [&good](std::string_view from, std::string_view to) {
            std::string text = good;
            const std::size_t at = text.find(from);
            if (at == std::string::npos)
                return std::string("not found: ") + std::string(from);
            return text.replace(at, from.size(), to);
        };
        // 6 is the start of glyph 2, as 48 dots at 1 bpp take 6 bytes. The comma in the search
        // text keeps it from matching 60 or 66.
        QTest::newRow("a glyph past the bitmap array")
            << changed("{.bitmap_index = 6, ", "{.bitmap_index = 100000, ") << Kind::BitmapPastEnd
            << QString();
        // The cmaps array has one element, so a count of two asks for a map that is not there.
        QTest::newRow("cmap_num past the maps")
            << changed(".cmap_num = 1", ".cmap_num = 2") << Kind::FieldCount
            << QStringLiteral("cmap_num");
        QTest::newRow("a map of no type LVGL has")
            << changed(".type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY", ".type = 7")
            << Kind::UnknownSetting << QStringLiteral("type");
        // Starting at id 9, the 160 codes ask for ids up to 168, while the descriptions end at
        // 160; code 184 is the first one past them.
        QTest::newRow("a map past the glyph descriptions")
            << changed(".range_length = 160, .glyph_id_start = 1",
                       ".range_length = 160, .glyph_id_start = 9")
            << Kind::BadGlyphId << QString();
        QTest::newRow("bpp 5") << changed(".bpp = 1", ".bpp = 5") << Kind::UnknownSetting
                               << QStringLiteral("bpp");
        QTest::newRow("bpp 0") << changed(".bpp = 1", ".bpp = 0") << Kind::UnknownSetting
                               << QStringLiteral("bpp");
        QTest::newRow("bitmap_format 3")
            << changed(".bitmap_format = 0", ".bitmap_format = 3") << Kind::UnknownSetting
            << QStringLiteral("bitmap_format");
        // The first box of width 6 is glyph 1, since glyph 0 has width 0. LVGL keeps box_w in a
        // byte, which ends at 255.
        QTest::newRow("a box wider than LVGL keeps")
            << changed(".box_w = 6,", ".box_w = 300,") << Kind::TooLarge << QStringLiteral("box_w");
        QTest::newRow("no descriptor of the name")
            << changed(".dsc = &font_dsc", ".dsc = &other_dsc") << Kind::MissingPart
            << QStringLiteral("other_dsc");
        QTest::newRow("no line_height")
            << changed(".line_height = 8,", "") << Kind::MissingPart
            << QStringLiteral("line_height");
        QTest::newRow("a bitmap value past a byte")
            << changed("glyph_bitmap[] = {\n    ", "glyph_bitmap[] = {\n    256, ")
            << Kind::ValueTooLarge << QString();
        // The list has 158 codes, two fewer than the range. The place is searched for in a second
        // copy of the text, which is the same because the seed is.
        QTest::newRow("a sparse list shorter than its length")
            << lvglSource(markedFont(), {1, 0, 3}).replace(
                   lvglSource(markedFont(), {1, 0, 3}).find(".list_length = 158"), 18,
                   ".list_length = 200")
            << Kind::FieldCount << QStringLiteral("list_length");
        QTest::newRow("a full map without its offsets")
            << [] {
                   // Map 0 is the full format 0 map, which cannot give any id without its list of
                   // offsets.
                   std::string text = lvglSource(markedFont(), {1, 0, 0});
                   const std::size_t at = text.find(".glyph_id_ofs_list = glyph_id_ofs_list_0");
                   return text.replace(at, 40, ".glyph_id_ofs_list = NULL");
               }()
            << Kind::MissingPart << QStringLiteral("glyph_id_ofs_list");
        QTest::newRow("a compressed glyph past its bytes")
            << [] {
                   // The last glyph's box far larger than its bits.
                   std::string text = lvglSource(markedFont(), {4, 1, 2});
                   // rfind picks the last glyph, whose bytes end the bitmap. 200 fits in a byte,
                   // so the box is not refused for its size as 300 is above; its 40000 pixels run
                   // out of packed bits only while they are being unpacked.
                   const std::size_t at = text.rfind(".box_w = 6, .box_h = 8");
                   return text.replace(at, 22, ".box_w = 200, .box_h = 200");
               }()
            << Kind::CompressedPastEnd << QString();
        QTest::newRow("a preprocessor problem")
            << changed("#if LVGL_VERSION_MAJOR >= 8", "#if LVGL_VERSION_MAJOR >=")
            << Kind::BadDirective << QStringLiteral("#if");
    }

    // Refused with the reason and no font, whole or in pieces.
    void hostileC()
    {
        QFETCH(std::string, text);
        QFETCH(Kind, kind);
        QFETCH(QString, word);
        // Stops a row whose change was not made, so that it is not judged as a damaged font.
        QVERIFY(!text.starts_with("not found"));
        // Five characters at a time cut words and numbers apart, and the problem has to be the
        // same as for the whole text. Each pass has a reader of its own.
        for (const std::size_t piece : {std::size_t(5), text.size()}) {
            font::LvglReader reader;
            const ReadResult read = readInPieces(reader, text, piece);
            QVERIFY(!read.ok());
            QCOMPARE(read.problem.kind, kind);
            if (!word.isEmpty())
                QCOMPARE(QString::fromStdString(read.problem.word), word);
            // Glyphs read before the problem was met must not come out with the refusal.
            QVERIFY(read.glyphs == GlyphTable());
        }
    }

    void hostileBinary_data()
    {
        QTest::addColumn<std::string>("bytes");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("word");
        const std::string good = font::encodeLvglBinary(markedFont());
        // Writes over the bytes from at onwards and leaves the file's length as it was, so each
        // row changes just the field it names.
        const auto with = [&good](std::size_t at, std::initializer_list<int> values) {
            std::string bytes = good;
            for (const int value : values)
                bytes[at++] = static_cast<char>(value);
            return bytes;
        };
        // The tables' places in what pixelkiln writes.
        const std::size_t cmap = 48;
        // The cmap table of a tiny map is 28 bytes: 8 of length and tag, 4 of count and 16 for one
        // subtable header, with no data.
        const std::size_t loca = cmap + 28;
        // The glyf table is the last one written, so without the final 10 bytes its stated length
        // runs past the end of the file.
        QTest::newRow("cut in the glyf table")
            << good.substr(0, good.size() - 10) << Kind::TablePastEnd << QStringLiteral("glyf");
        QTest::newRow("no cmap after the head")
            << with(cmap + 4, {'c', 'm', 'a', 'x'}) << Kind::MissingTable << QStringLiteral("cmap");
        // Byte 0 is the lowest of the head's length, which goes from 48 to 20.
        QTest::newRow("a head too short")
            << with(0, {20}) << Kind::FieldCount << QStringLiteral("head");
        QTest::newRow("bpp 9") << with(37, {9}) << Kind::UnknownSetting << QStringLiteral("bpp");
        QTest::newRow("compression 7")
            << with(41, {7}) << Kind::UnknownSetting << QStringLiteral("compression");
        QTest::newRow("fields of 40 bits") << with(38, {40}) << Kind::TooLarge << QStringLiteral("bits");
        // Nine subtable headers of 16 bytes would take 144, far more than the table's 28.
        QTest::newRow("more subtables than the cmap holds")
            << with(cmap + 8, {9}) << Kind::FieldCount << QStringLiteral("cmap");
        // Byte 14 of the subtable header is the format, and 0 to 3 are the ones LVGL has.
        QTest::newRow("a subtable format LVGL has not")
            << with(cmap + 12 + 14, {6}) << Kind::UnknownSetting << QStringLiteral("format");
        QTest::newRow("more glyphs than the loca holds")
            << with(loca + 8, {0xFF, 0xFF}) << Kind::FieldCount << QStringLiteral("loca");
        // With 100 glyphs the ids end at 99, while the map still asks for one id for each of 160
        // codes.
        QTest::newRow("a code past the glyphs")
            << with(loca + 8, {100, 0}) << Kind::BadGlyphId << QString();
        // The entry of glyph 40, at 2 bytes each past the 12 of length, tag and count. FF 7F is
        // 32767, lowest byte first.
        QTest::newRow("a glyph past the glyf table")
            << with(loca + 12 + 2 * 40, {0xFF, 0x7F}) << Kind::BitmapPastEnd << QString();
        // Three fields in a row: 16 entries in two bytes, then format 3, sparse tiny. The codes
        // would take 32 bytes, and the table ends right after the header.
        QTest::newRow("a sparse map longer than its data")
            << with(cmap + 12 + 12, {0x10, 0, 3}) << Kind::FieldCount << QStringLiteral("entries");
        // Made by lvglBinary(), since what the encoder writes is not compressed. The last glyph
        // claims a box of 31 by 31 at 4 bpp.
        QTest::newRow("a compressed glyph past the table")
            << lvglBinary(markedFont(), {4, 1, 2}, 1, 31) << Kind::CompressedPastEnd << QString();
    }

    void hostileBinary()
    {
        QFETCH(std::string, bytes);
        QFETCH(Kind, kind);
        QFETCH(QString, word);
        // Three bytes at a time split the 4-byte numbers and the tags, and the answer has to be
        // the same as for the whole file.
        for (const std::size_t piece : {std::size_t(3), bytes.size()}) {
            font::LvglBinaryReader reader;
            const ReadResult read = readInPieces(reader, bytes, piece);
            QVERIFY(!read.ok());
            QCOMPARE(read.problem.kind, kind);
            if (!word.isEmpty())
                QCOMPARE(QString::fromStdString(read.problem.word), word);
            QVERIFY(read.glyphs == GlyphTable());
        }
    }
};

// Makes a QCoreApplication, which suits the QProcess in compiles(), and needs no display.
QTEST_GUILESS_MAIN(LvglTest)
#include "tst_lvgl.moc"
