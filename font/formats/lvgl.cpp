/*
 * Reads fonts from LVGL's C source and writes a glyph table as such source. LvglReader gathers the
 * file in feed(), and finish() runs it through the preprocessor and Parser, which keeps the
 * initializers of four LVGL types and the integer arrays by name. FontReading then follows the
 * names from each lv_font_t to its descriptor, bitmap, glyph rows and character maps, and hands
 * the glyphs of codes 32 to 191 on with their baseline. A file without an lv_font_t goes to
 * CArrayReader instead. Failures travel up as an ImportProblem and end as a refused ReadResult.
 * encodeLvgl goes the other way.
 */
#include "font/formats/lvgl.h"

#include "font/formats/carrayreader.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/cinitializers.h"
#include "font/formats/cpreprocessor.h"
#include "font/formats/fontchoice.h"
#include "font/formats/lvglglyphs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace font {

namespace {

using Kind = ImportProblem::Kind;

// Braces within an LVGL initializer: a font's go two deep.
constexpr int MaxNesting = 8;
// The fields of the widest row of a font's lists, its glyph description's.
constexpr std::size_t RowFields = 8;

// The parser files declarations under these names, refusals quote them, and claimsLvgl searches a
// file's start for them, so they must keep LVGL's exact spelling.
constexpr std::string_view GlyphType = "lv_font_fmt_txt_glyph_dsc_t";
constexpr std::string_view CmapType = "lv_font_fmt_txt_cmap_t";
constexpr std::string_view DescriptorType = "lv_font_fmt_txt_dsc_t";
constexpr std::string_view FontType = "lv_font_t";

// One initializer of a struct's declaration: a value, or a brace list of
// them, each with its designator (".bpp = 1") or none.
struct Initializer : CValue
{
    bool list = false;
    std::vector<Initializer> items;
    std::string designator; // of this item in its list, or none
    bool designated = false; // a list of which an item has a designator

    // A list's item: the one of the designator, else the one at the place.
    const Initializer *field(std::string_view name, std::size_t place) const
    {
        // A plain value has no fields. In a list, a designator wins over a place: {.bpp = 1} gives
        // its item for bpp, and nothing for cmap_num, whatever place is asked.
        if (!list)
            return nullptr;
        for (const Initializer &item : items)
            if (item.designator == name)
                return &item;
        // Fields named right after the brace are all designated, as
        // lv_font_conv writes them; a place counts only in a list of none.
        return !designated && place < items.size() ? &items[place] : nullptr;
    }
};

// An array is read without knowing yet whether a font uses it, so a value that is no integer is
// noted here instead of ending the parse. It becomes a refusal once a font names the array.
struct Numbers
{
    std::vector<long long> values;
    std::optional<ImportProblem> bad; // its first value that is no integer
};

struct Declaration
{
    std::string name;
    // The line of the = sign, for a refusal that concerns the declaration as a whole.
    long long line = 0;
    Initializer value;
};

// The declarations with an initializer at file scope, in one pass: integer
// arrays by their names, and the initializers of LVGL's font types.
class Parser : CTokenCursor
{
public:
    using CTokenCursor::CTokenCursor;

    // Gathers type, name and brackets token by token until an = with a brace list shows what was
    // declared. A list of an LVGL type is kept as an Initializer, another array as Numbers, and a
    // list that is neither is skipped. The one problem returned is too many rows.
    std::optional<ImportProblem> run()
    {
        std::string type;
        bool array = false;
        std::string name;
        long long parens = 0;
        const auto reset = [&] {
            type.clear();
            array = false;
            name.clear();
            parens = 0;
        };
        while (!atEnd()) {
            // A brace met here does not open an initializer being read; it may be a function's
            // body. It is stepped over whole, so that nothing inside counts as a declaration at
            // file scope.
            if (isPunct("{")) {
                skipList();
                continue;
            }
            if (isPunct(";")) {
                reset();
            } else if (isPunct("(")) {
                ++parens;
            } else if (isPunct(")")) {
                // Held at 0, since a stray closing parenthesis would otherwise make the count
                // negative and keep the following names from being taken.
                parens = std::max(parens - 1, 0LL);
            } else if (m_token.kind == CToken::Kind::Name) {
                const std::string_view text = m_token.text;
                // The last name before the brackets is the declared one: in "static const uint8_t
                // glyph_bitmap[]" each name replaces the one before until glyph_bitmap stands. A
                // name after the brackets, as PROGMEM, or within parentheses, as an attribute's
                // argument, must not replace it.
                if (text == GlyphType || text == CmapType || text == DescriptorType ||
                    text == FontType)
                    type = text;
                else if (!array && parens == 0)
                    name = text;
            } else if (isPunct("[")) {
                array = true;
                while (!atEnd() && !isPunct("]"))
                    advance();
            } else if (isPunct("=")) {
                const long long line = m_token.line;
                advance();
                // A value that is no brace list is walked over by the loop, and the semicolon
                // after it clears what was gathered.
                if (!isPunct("{"))
                    continue;
                if (!type.empty()) {
                    Declaration declaration {name, line, readInitializer(0)};
                    // The count runs over all the lists read so far, so many small declarations
                    // meet the same limit as one large one.
                    if (m_rows > LvglMaxRows)
                        return problemOf(Kind::TooLarge, line, m_rows, LvglMaxRows, type);
                    declarations[type].push_back(std::move(declaration));
                } else if (array) {
                    Numbers read = readNumbers();
                    numbers.emplace(name, std::move(read));
                } else {
                    skipList();
                }
                // The list's closing brace is already behind the cursor, so the loop goes on
                // without the advance at its end, which would drop a token.
                reset();
                continue;
            }
            advance();
        }
        return std::nullopt;
    }

    // By type, then in the file's order; finish() tries the fonts in that order, and
    // FontReading::named takes the first declaration of a name.
    std::unordered_map<std::string, std::vector<Declaration>> declarations;
    // The first array of each name.
    std::unordered_map<std::string, Numbers> numbers;

private:
    // At its opening brace.
    Initializer readInitializer(int depth)
    {
        Initializer list;
        list.line = m_token.line;
        list.list = true;
        // Bounds the recursion: lists at depths 0 to 7 are read, and a deeper one is skipped. The
        // mark tells it from a list that is truly empty.
        if (depth >= MaxNesting) {
            skipList();
            list.malformed = true;
            return list;
        }
        advance();
        while (!atEnd() && !isPunct("}")) {
            std::string designator;
            // Takes ".bpp =" off the front of an item and keeps "bpp", leaving the cursor at the
            // value, which may itself be a list.
            if (isPunct(".")) {
                advance();
                if (m_token.kind == CToken::Kind::Name)
                    designator = m_token.text;
                advance();
                if (isPunct("="))
                    advance();
            }
            ++m_rows;
            // A glyph's row has six fields: one allocation for them all.
            if (list.items.empty())
                list.items.reserve(RowFields);
            if (isPunct("{")) {
                list.items.push_back(readInitializer(depth + 1));
            } else {
                list.items.emplace_back();
                readValue(list.items.back());
            }
            // One designated item is enough to stop the whole list from being read by place.
            list.designated = list.designated || !designator.empty();
            list.items.back().designator = std::move(designator);
            // After a trailing comma the loop sees the closing brace and ends, so the comma adds
            // no empty item.
            if (isPunct(","))
                advance();
        }
        advance();
        return list;
    }

    // Starts at the opening brace and ends past the closing one, as readInitializer does.
    Numbers readNumbers()
    {
        Numbers list;
        // One object serves for the whole array, as a bitmap may hold many thousands of values.
        // What readValue fills must therefore be cleared on each round, or a value would keep the
        // name or number of the one before.
        Initializer value;
        advance();
        while (!atEnd() && !isPunct("}")) {
            value.number.reset();
            value.name.clear();
            value.malformed = false;
            readValue(value);
            if (!list.bad && (!value.number || value.malformed))
                list.bad = problemOf(Kind::NotInteger, value.line, 0, 0, value.name);
            // A value that is no integer still takes its place as 0, so the length and the later
            // indices stay true to the source.
            list.values.push_back(value.number.value_or(0));
            if (isPunct(","))
                advance();
        }
        advance();
        return list;
    }

    // Items at every depth, over all the LVGL lists of the file: a glyph row of six fields adds 1
    // + 6 = 7. Plain integer arrays are not counted.
    long long m_rows = 0;
};

// A field of an initializer as an integer within its range.
struct FieldReader
{
    const Initializer &list;
    // The first problem stays, and integer() then returns 0 without looking further. A caller can
    // thus read several fields in a row and check once, but must check before using any of them.
    std::optional<ImportProblem> problem;

    long long integer(std::string_view field, std::size_t place, long long lowest,
                      long long highest, std::optional<long long> otherwise = std::nullopt)
    {
        if (problem)
            return 0;
        const Initializer *value = list.field(field, place);
        // A missing field, or one with an empty value, takes the default where there is one. A
        // list, a malformed value or a name that gives no number is refused even then, as the
        // source did say something there.
        if (!value || value->list || value->malformed || !value->number) {
            if (otherwise &&
                (!value ||
                 (!value->list && !value->malformed && !value->number && value->name.empty())))
                return *otherwise;
            problem = problemOf(Kind::MissingPart, value ? value->line : list.line, 0, 0, field);
            return 0;
        }
        const long long number = *value->number;
        if (number < lowest)
            problem = problemOf(Kind::NegativeValue, value->line, number, lowest, field);
        else if (number > highest)
            problem = problemOf(Kind::TooLarge, value->line, number, highest, field);
        // A number out of range is returned as it is, with the problem set.
        return number;
    }

    // The array a field names, or an empty name for NULL or 0.
    std::string arrayName(std::string_view field, std::size_t place)
    {
        // Sets no problem: an empty result is left to the caller, which knows whether the array is
        // needed and what to call it in a refusal.
        const Initializer *value = list.field(field, place);
        if (!value || value->list || value->name == "NULL" || value->name == "nullptr")
            return {};
        return value->name;
    }
};

struct Glyph
{
    long long bitmapIndex = 0;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    long long line = 0;
};

// Reads one row of the glyph descriptions; the places follow the order of the struct's fields, for
// rows without designators. On failure the result is empty and problem is set, which the caller
// relies on.
std::optional<Glyph> glyphOf(const Initializer &row, std::optional<ImportProblem> &problem)
{
    if (!row.list) {
        problem = problemOf(Kind::MissingPart, row.line, 0, 0, GlyphType);
        return std::nullopt;
    }
    FieldReader fields {row, {}};
    Glyph glyph;
    glyph.line = row.line;
    glyph.bitmapIndex = fields.integer("bitmap_index", 0, 0, 0xFFFFFFFFLL);
    // The advance is checked for its range but not kept, and a row may leave it out.
    fields.integer("adv_w", 1, 0, 0xFFFFFFFFLL, 0);
    glyph.width = static_cast<int>(fields.integer("box_w", 2, 0, LvglMaxBoxSide));
    glyph.height = static_cast<int>(fields.integer("box_h", 3, 0, LvglMaxBoxSide));
    // Offsets may be negative: a descender's box reaches below the baseline. The bounds are those
    // of a signed 16-bit field.
    glyph.x = static_cast<int>(fields.integer("ofs_x", 4, -32768, 32767));
    glyph.y = static_cast<int>(fields.integer("ofs_y", 5, -32768, 32767));
    if (fields.problem) {
        problem = fields.problem;
        return std::nullopt;
    }
    return glyph;
}

// LVGL's four kinds of character map, by their enum's names and values.
std::optional<LvglMapType> mapTypeOf(const Initializer &value)
{
    static constexpr std::pair<std::string_view, LvglMapType> names[] = {
        {"LV_FONT_FMT_TXT_CMAP_FORMAT0_FULL", LvglMapType::Format0Full},
        {"LV_FONT_FMT_TXT_CMAP_SPARSE_FULL", LvglMapType::SparseFull},
        {"LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY", LvglMapType::Format0Tiny},
        {"LV_FONT_FMT_TXT_CMAP_SPARSE_TINY", LvglMapType::SparseTiny},
    };
    for (const auto &[name, type] : names)
        if (value.name == name)
            return type;
    // A bare number counts only without a name beside it, and only from 0 to 3, so that the cast
    // yields one of the four kinds.
    if (value.name.empty() && value.number && *value.number >= 0 && *value.number <= 3)
        return static_cast<LvglMapType>(*value.number);
    return std::nullopt;
}

class FontReading
{
public:
    // The parser is held by reference and must outlive this object. One object can read several
    // fonts in turn.
    FontReading(const Parser &parser, int shiftRows) : m_parser(parser), m_shiftRows(shiftRows) { }

    // Resolves the font's parts from the top down, and checks each before the next depends on it.
    // The first problem refuses this font alone; finish() still tries the others.
    ReadResult read(const Declaration &font)
    {
        if (!font.value.list)
            return refused(problemOf(Kind::MissingPart, font.line, 0, 0, FontType));
        FieldReader fontFields {font.value, {}};
        // An lv_font_t has far fewer than a hundred fields, so place 99 means that these are found
        // by designator only.
        const long long lineHeight = fontFields.integer("line_height", 99, -32768, 32767);
        const long long baseLine = fontFields.integer("base_line", 99, -32768, 32767);
        if (fontFields.problem)
            return refused(*fontFields.problem);
        const std::string dscName = fontFields.arrayName("dsc", 99);
        const Declaration *descriptor = named(DescriptorType, dscName);
        if (!descriptor || !descriptor->value.list)
            return refused(problemOf(Kind::MissingPart, font.line, 0, 0,
                                     dscName.empty() ? std::string("dsc") : dscName));

        // The places passed over, 3, 4 and 7, are the kerning fields, which are not read.
        FieldReader fields {descriptor->value, {}};
        const std::string bitmapName = fields.arrayName("glyph_bitmap", 0);
        const std::string glyphName = fields.arrayName("glyph_dsc", 1);
        const std::string cmapName = fields.arrayName("cmaps", 2);
        const long long cmapCount = fields.integer("cmap_num", 5, 0, 511);
        // The wide upper bound lets an odd bpp or bitmap_format through to the checks below, which
        // name it an unknown setting instead of a number too large.
        const long long bpp = fields.integer("bpp", 6, 0, PastAnyField);
        const long long format = fields.integer("bitmap_format", 8, 0, PastAnyField, 0);
        if (fields.problem)
            return refused(*fields.problem);
        if (!isLvglBpp(bpp))
            return refused(problemOf(Kind::UnknownSetting, descriptor->line, bpp, 0, "bpp"));
        if (format > 2)
            return refused(
                problemOf(Kind::UnknownSetting, descriptor->line, format, 0, "bitmap_format"));

        const auto bitmapArray = m_parser.numbers.find(bitmapName);
        if (bitmapName.empty() || bitmapArray == m_parser.numbers.end())
            return refused(problemOf(Kind::MissingPart, descriptor->line, 0, 0,
                                     bitmapName.empty() ? "glyph_bitmap" : bitmapName));
        const Declaration *glyphs = named(GlyphType, glyphName);
        if (!glyphs || !glyphs->value.list)
            return refused(problemOf(Kind::MissingPart, descriptor->line, 0, 0,
                                     glyphName.empty() ? "glyph_dsc" : glyphName));
        const Declaration *cmaps = named(CmapType, cmapName);
        if (!cmaps || !cmaps->value.list)
            return refused(problemOf(Kind::MissingPart, descriptor->line, 0, 0,
                                     cmapName.empty() ? "cmaps" : cmapName));
        // cmap_num may be smaller than the table, and then the rows past it are ignored. A larger
        // one would index past the rows in the loop below, so it is refused here.
        const auto cmapRows = static_cast<long long>(cmaps->value.items.size());
        if (cmapCount > cmapRows)
            return refused(
                problemOf(Kind::FieldCount, descriptor->line, cmapCount, cmapRows, "cmap_num"));

        const Numbers &bitmapValues = bitmapArray->second;
        if (bitmapValues.bad)
            return refused(*bitmapValues.bad);
        // The parser keeps values as long long, so each is checked to be from 0 to 255 before it
        // is narrowed to a byte.
        std::vector<std::uint8_t> bitmap;
        bitmap.reserve(bitmapValues.values.size());
        for (const long long value : bitmapValues.values) {
            if (value < 0)
                return refused(problemOf(Kind::NegativeValue, descriptor->line, value));
            if (value > 255)
                return refused(problemOf(Kind::ValueTooLarge, descriptor->line, value, 255));
            bitmap.push_back(static_cast<std::uint8_t>(value));
        }

        std::vector<LvglCharacterMap> maps;
        for (long long i = 0; i < cmapCount; ++i) {
            // characterMap sets m_problem whenever it returns nothing, which makes the dereference
            // below valid.
            auto map = characterMap(cmaps->value.items[static_cast<std::size_t>(i)]);
            if (!map)
                return refused(*m_problem);
            maps.push_back(*map);
        }

        const std::vector<Initializer> &rows = glyphs->value.items;
        const auto compression = static_cast<LvglCompression>(format);
        LvglGlyphs placed(static_cast<int>(bpp));
        for (int code = FirstCode; code <= LastCode; ++code) {
            // Id 0 is LVGL's reserved row and means that no map covers the code. With range_start
            // 32 and glyph_id_start 1 in a tiny map, code 65 has id 1 + 33 = 34.
            const long long id = lvglGlyphOf(maps, code);
            if (id == 0)
                continue;
            // The ids come from numbers in the file, and an offset list may hold negative ones, so
            // both ends are checked before the row is indexed.
            if (id < 0 || id >= static_cast<long long>(rows.size()))
                return refused(problemOf(Kind::BadGlyphId, cmaps->line, code, id));
            std::optional<ImportProblem> problem;
            const std::optional<Glyph> glyph = glyphOf(rows[static_cast<std::size_t>(id)], problem);
            if (!glyph)
                return refused(*problem);
            LvglGlyph read {glyph->width, glyph->height, glyph->x, glyph->y, {}};
            const auto size = static_cast<long long>(bitmap.size());
            // A box without area, as a space often has, needs no bitmap; its index is not checked
            // and the glyph is taken without pixels.
            if (glyph->width * glyph->height > 0) {
                // The end of an uncompressed glyph, rounded up to whole bytes: 5 x 7 dots at 1 bpp
                // are 35 bits, (35 + 7) / 8 = 5 bytes, so index 10 ends at 15.
                const long long plainEnd = glyph->bitmapIndex +
                    (static_cast<long long>(glyph->width) * glyph->height * bpp + 7) / 8;
                // A compressed glyph's length is not known before it is decoded, so only its start
                // is checked here. Running out of bytes while decoding shows as an empty result of
                // lvglPixels.
                if (glyph->bitmapIndex >= size ||
                    (compression == LvglCompression::None && plainEnd > size))
                    return refused(problemOf(
                        Kind::BitmapPastEnd, glyph->line,
                        compression == LvglCompression::None ? plainEnd : glyph->bitmapIndex + 1,
                        size));
                LvglBits bits(std::span<const std::uint8_t>(bitmap).subspan(
                    static_cast<std::size_t>(glyph->bitmapIndex)));
                auto pixels = lvglPixels(bits, glyph->width, glyph->height, static_cast<int>(bpp),
                                         compression);
                if (!pixels)
                    return refused(problemOf(Kind::CompressedPastEnd, glyph->line, code));
                read.pixels = std::move(*pixels);
            }
            placed.take(code, read);
        }
        if (!placed.any())
            return refused(problemOf(Kind::NoGlyphs, font.line, 0, 0, "cmaps"));
        // base_line is measured from the bottom of the line: line_height 8 and base_line 1 give 7
        // rows above the baseline and 1 below. Clamping in long long first keeps the casts to int
        // within range, and a negative base_line gives a descent of 0.
        const int ascent = static_cast<int>(std::clamp(lineHeight - baseLine, 0LL, 1024LL));
        const int descent = static_cast<int>(std::clamp(baseLine, 0LL, 1024LL));
        return readOnBaseline(placed.placed(ascent, descent, m_shiftRows));
    }

private:
    const Declaration *named(std::string_view type, const std::string &name) const
    {
        // An empty name stands for a field that is missing or NULL. It must find nothing, even
        // where a declaration was stored without a name.
        const auto found = m_parser.declarations.find(std::string(type));
        if (name.empty() || found == m_parser.declarations.end())
            return nullptr;
        for (const Declaration &declaration : found->second)
            if (declaration.name == name)
                return &declaration;
        return nullptr;
    }

    // The list a map names, of at least the length it needs.
    const std::vector<long long> *list(const std::string &name, long long needed,
                                       std::string_view lengthField, long long line)
    {
        const auto found = m_parser.numbers.find(name);
        if (name.empty() || found == m_parser.numbers.end()) {
            m_problem = problemOf(Kind::MissingPart, line, 0, 0,
                                  name.empty() ? std::string(lengthField == "range_length"
                                                                 ? "glyph_id_ofs_list"
                                                                 : "unicode_list")
                                               : name);
            return nullptr;
        }
        // The array was read with a value that is no integer; that matters now that a map uses it.
        if (found->second.bad) {
            m_problem = found->second.bad;
            return nullptr;
        }
        const auto size = static_cast<long long>(found->second.values.size());
        // A list longer than needed is accepted, a shorter one is not, so lookups within the map's
        // stated length stay inside it.
        if (needed > size) {
            m_problem = problemOf(Kind::FieldCount, line, needed, size, lengthField);
            return nullptr;
        }
        return &found->second.values;
    }

    // Turns one row of cmaps into a map that owns copies of its lists. Each way out without a map
    // sets m_problem first.
    std::optional<LvglCharacterMap> characterMap(const Initializer &row)
    {
        if (!row.list) {
            m_problem = problemOf(Kind::MissingPart, row.line, 0, 0, CmapType);
            return std::nullopt;
        }
        FieldReader fields {row, {}};
        LvglCharacterMap map;
        map.rangeStart = fields.integer("range_start", 0, 0, 0x10FFFF);
        map.rangeLength = fields.integer("range_length", 1, 0, 65535);
        map.glyphIdStart = fields.integer("glyph_id_start", 2, 0, 65535);
        // Optional, as maps over a plain range have no list of codes; 0 then stands for it.
        map.listLength = fields.integer("list_length", 5, 0, 65535, 0);
        if (fields.problem) {
            m_problem = fields.problem;
            return std::nullopt;
        }
        const Initializer *typeValue = row.field("type", 6);
        const std::optional<LvglMapType> type = typeValue ? mapTypeOf(*typeValue) : std::nullopt;
        // A number outside 0 to 3 is reported as an unknown setting with its value; an absent
        // type, or a name that is none of the four, as a missing part.
        if (!type) {
            m_problem = typeValue && typeValue->number
                ? problemOf(Kind::UnknownSetting, row.line, *typeValue->number, 0, "type")
                : problemOf(Kind::MissingPart, row.line, 0, 0, "type");
            return std::nullopt;
        }
        map.type = *type;
        const bool sparse =
            map.type == LvglMapType::SparseFull || map.type == LvglMapType::SparseTiny;
        // Sparse maps list their codes one by one, so the list must reach list_length. The other
        // kinds cover the whole range and need none.
        if (sparse) {
            const auto *codes =
                list(fields.arrayName("unicode_list", 3), map.listLength, "list_length", row.line);
            if (!codes)
                return std::nullopt;
            map.codes = *codes;
        }
        // The full kinds give each glyph's id through a list of offsets: one for each listed code
        // in a sparse map, one for each code of the range otherwise. The tiny kinds have no such
        // list.
        if (map.type == LvglMapType::Format0Full || map.type == LvglMapType::SparseFull) {
            const auto *offsets = list(fields.arrayName("glyph_id_ofs_list", 4),
                                       sparse ? map.listLength : map.rangeLength,
                                       sparse ? "list_length" : "range_length", row.line);
            if (!offsets)
                return std::nullopt;
            map.glyphOffsets = *offsets;
        }
        return map;
    }

    const Parser &m_parser;
    int m_shiftRows;
    // Why the last list() or characterMap() returned nothing. It is not cleared between fonts, so
    // it means something only right after such a failure.
    std::optional<ImportProblem> m_problem;
};

// Writes no leading zero: 5 becomes 0x5, and 160 becomes 0xa0. The value must fit in a byte, as
// higher bits are dropped.
std::string hexByte(unsigned value)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "0x";
    if (value >= 16)
        text += digits[(value >> 4) & 0xF];
    text += digits[value & 0xF];
    return text;
}

// "U+0041 "A"", as lv_font_conv names a glyph in its comments.
std::string glyphComment(int code)
{
    // Two digits are enough for codes up to 191: 176 gives U+00B0. Codes outside printable ASCII
    // get no quoted character, which keeps the written file plain ASCII.
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "U+00";
    text += digits[(code >> 4) & 0xF];
    text += digits[code & 0xF];
    if (code >= 32 && code <= 126) {
        text += " \"";
        if (code == '"' || code == '\\')
            text += '\\';
        text += static_cast<char>(code);
        text += '"';
    }
    return text;
}

} // namespace

// Looks for words that LVGL sources hold near their start. A match need not be a font: finish()
// falls back to reading plain C where no lv_font_t turns up.
bool claimsLvgl(std::string_view start)
{
    // A zero byte marks a binary file, which may contain any of the words by chance.
    if (start.find('\0') != std::string_view::npos)
        return false;
    // A font's bitmap array runs to many KiB before its types: the include
    // and attribute lv_font_conv writes before it tell it too.
    for (const std::string_view word :
         {GlyphType, DescriptorType, FontType, CmapType,
          std::string_view("LV_LVGL_H_INCLUDE_SIMPLE"),
          std::string_view("LV_ATTRIBUTE_LARGE_CONST"), std::string_view("lvgl.h\"")})
        if (start.find(word) != std::string_view::npos)
            return true;
    return false;
}

// Nothing is parsed yet: the lv_font_t usually comes last, after the arrays it points to, so the
// whole file is needed first.
bool LvglReader::feed(std::string_view bytes)
{
    return m_file.take(bytes);
}

ReadResult LvglReader::finish()
{
    // The value reported is one past the limit, not the file's real size.
    if (m_file.tooLarge()) {
        return refused(problemOf(Kind::TooLarge, 0, static_cast<long long>(LvglMaxFile) + 1,
                                 static_cast<long long>(LvglMaxFile)));
    }
    // The preprocessor settles the #if branches with the chosen defines, so the parser sees one
    // version of each declaration that the source varies by LVGL version.
    CPreprocessor tokens(m_options.defines);
    tokens.feed(m_file.bytes());
    tokens.finish();
    Parser parser(tokens);
    if (auto problem = parser.run(); problem)
        return refused(*problem);
    // Asked after the parse, since the parser draws its tokens from the preprocessor. A problem of
    // the parser's own takes precedence.
    if (tokens.problem())
        return refused(*tokens.problem());
    const auto fonts = parser.declarations.find(std::string(FontType));
    if (fonts == parser.declarations.end()) {
        // The names of LVGL's types in a file of no lv_font_t: a table of
        // some other font, read as C.
        CArrayReader cSource(m_options);
        cSource.feed(m_file.bytes());
        return cSource.finish();
    }
    // A font that is refused does not spoil the others in the file. The first refusal is kept and
    // handed to the choice along with the fonts that were read.
    FontChoice choice(m_options.array);
    std::optional<ReadResult> firstRefusal;
    FontReading reading(parser, m_options.shiftRows);
    for (const Declaration &font : fonts->second) {
        ReadResult read = reading.read(font);
        if (read.ok())
            choice.take(font.name, std::move(read));
        else if (!firstRefusal)
            firstRefusal = std::move(read);
    }
    return std::move(choice).result(firstRefusal ? std::move(*firstRefusal) : ReadResult {});
}

// Writes the bitmap and the glyph rows in one pass, so that each row's index matches the bytes
// written so far, then sets both into the fixed text of the file.
std::string encodeLvgl(const GlyphTable &glyphs, std::string_view name)
{
    const std::string identifier = cIdentifier(name);
    // The identifier with its ASCII letters in upper case: my_font gives MY_FONT. It is a switch
    // and not an include guard: a build that defines it as 0 leaves the font out.
    std::string guard = identifier;
    for (char &c : guard)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');

    std::string bitmap;
    std::string descriptions =
        "    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0} "
        "/* id = 0 reserved */";
    std::size_t bytes = 0;
    for (int code = FirstCode; code <= LastCode; ++code) {
        // Every code gets a row, blank ones too, because the one character map counts ids straight
        // on from 1: code c is row c - 31, so 65 is row 34.
        const LvglCellGlyph glyph = lvglCellGlyph(glyphs, code);
        descriptions += ",\n    {.bitmap_index = " + std::to_string(bytes) +
            ", .adv_w = " + std::to_string(LvglAdvance) +
            ", .box_w = " + std::to_string(glyph.width) +
            ", .box_h = " + std::to_string(glyph.height) + ", .ofs_x = " + std::to_string(glyph.x) +
            ", .ofs_y = " + std::to_string(glyph.y) + "}";
        // A blank glyph adds no bytes, so its row has the same bitmap_index as the next glyph's.
        if (glyph.dots.empty())
            continue;
        // One bit a dot, highest bit first, with only the glyph's last byte filled up with zeros.
        // Dot 10 is in byte 1 as 0x80 >> 2 = 0x20, and 35 dots take 5 bytes.
        std::vector<unsigned> packed((glyph.dots.size() + 7) / 8, 0);
        for (std::size_t i = 0; i < glyph.dots.size(); ++i)
            if (glyph.dots[i])
                packed[i / 8] |= 0x80u >> (i % 8);
        // While bytes is 0 no glyph has been written, so the separator goes before each glyph but
        // the first and the array ends without a comma.
        bitmap += std::string(bytes == 0 ? "" : ",\n\n") + "    /* " + glyphComment(code) + " */\n";
        for (std::size_t i = 0; i < packed.size(); ++i) {
            // Eight bytes a line; the comma ends the line before, not the new one.
            bitmap += i % 8 == 0 ? (i == 0 ? "    " : ",\n    ") : ", ";
            bitmap += hexByte(packed[i]);
        }
        bytes += packed.size();
    }
    // An array of no elements is no C; a blank font has one byte no glyph uses.
    if (bytes == 0)
        bitmap = "    0x0";

    const std::string rows = std::to_string(GlyphCount);
    std::string text;
    // The 4096 is room for the fixed text around the two tables, which saves growing the string; a
    // longer text would still fit.
    text.reserve(bitmap.size() + descriptions.size() + 4096);
    // Only the lv_font_t has external linkage; the arrays and the descriptor are static, so
    // several such fonts can be linked together under the same inner names. The fields are
    // designated, so they are found by name when the file is read back. The #if lines follow the
    // changes in LVGL's structs between versions.
    text += "/*******************************************************************************\n"
            " * Size: " +
        std::to_string(GlyphRows) +
        " px\n"
        " * Bpp: 1\n"
        " * Opts: pixelkiln, the 6 x 8 cell, codes 32 to 191\n"
        " ******************************************************************************/\n\n"
        "#ifdef LV_LVGL_H_INCLUDE_SIMPLE\n#include \"lvgl.h\"\n#else\n#include \"lvgl/lvgl.h\"\n"
        "#endif\n\n#ifndef " +
        guard + "\n#define " + guard + " 1\n#endif\n\n#if " + guard +
        "\n\n"
        "/*-----------------\n *    BITMAPS\n *----------------*/\n\n"
        "/*Store the image of the glyphs*/\n"
        "static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {\n" +
        bitmap +
        "\n};\n\n\n"
        "/*---------------------\n *  GLYPH DESCRIPTION\n *--------------------*/\n\n"
        "static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {\n" +
        descriptions +
        "\n};\n\n"
        "/*---------------------\n *  CHARACTER MAPPING\n *--------------------*/\n\n\n\n"
        "/*Collect the unicode lists and glyph_id offsets*/\n"
        "static const lv_font_fmt_txt_cmap_t cmaps[] =\n{\n    {\n"
        "        .range_start = " +
        std::to_string(FirstCode) + ", .range_length = " + rows +
        ", .glyph_id_start = 1,\n"
        "        .unicode_list = NULL, .glyph_id_ofs_list = NULL, .list_length = 0, "
        ".type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY\n    }\n};\n\n\n\n"
        "/*--------------------\n *  ALL CUSTOM DATA\n *--------------------*/\n\n"
        "#if LVGL_VERSION_MAJOR == 8\n/*Store all the custom data of the font*/\n"
        "static  lv_font_fmt_txt_glyph_cache_t cache;\n#endif\n\n"
        "#if LVGL_VERSION_MAJOR >= 8\nstatic const lv_font_fmt_txt_dsc_t font_dsc = {\n#else\n"
        "static lv_font_fmt_txt_dsc_t font_dsc = {\n#endif\n"
        "    .glyph_bitmap = glyph_bitmap,\n    .glyph_dsc = glyph_dsc,\n    .cmaps = cmaps,\n"
        "    .kern_dsc = NULL,\n    .kern_scale = 0,\n    .cmap_num = 1,\n    .bpp = 1,\n"
        "    .kern_classes = 0,\n    .bitmap_format = 0,\n"
        "#if LVGL_VERSION_MAJOR == 8\n    .cache = &cache\n#endif\n};\n\n\n\n"
        "/*-----------------\n *  PUBLIC FONT\n *----------------*/\n\n"
        "/*Initialize a public general font descriptor*/\n"
        "#if LVGL_VERSION_MAJOR >= 8\nconst lv_font_t " +
        identifier + " = {\n#else\nlv_font_t " + identifier +
        " = {\n#endif\n"
        "    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,    /*Function pointer to get "
        "glyph's data*/\n"
        "    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,    /*Function pointer to get "
        "glyph's bitmap*/\n"
        "    .line_height = " +
        std::to_string(LvglAscent + LvglDescent) +
        ",          /*The maximum line height required by the font*/\n"
        "    .base_line = " +
        std::to_string(LvglDescent) +
        ",             /*Baseline measured from the bottom of the line*/\n"
        "#if !(LVGL_VERSION_MAJOR == 6 && LVGL_VERSION_MINOR == 0)\n"
        "    .subpx = LV_FONT_SUBPX_NONE,\n#endif\n"
        "#if LV_VERSION_CHECK(7, 4, 0) || LVGL_VERSION_MAJOR >= 8\n"
        "    .underline_position = -1,\n    .underline_thickness = 1,\n#endif\n"
        // lv_font_t has had static_bitmap since LVGL 9.3; left out, it is 0.
        "#if LVGL_VERSION_MAJOR > 9 || (LVGL_VERSION_MAJOR == 9 && LVGL_VERSION_MINOR >= 3)\n"
        "    .static_bitmap = 0,\n#endif\n"
        "    .dsc = &font_dsc,          /*The custom font data. Will be accessed by "
        "`get_glyph_bitmap/dsc` */\n"
        "#if LV_VERSION_CHECK(8, 2, 0) || LVGL_VERSION_MAJOR >= 9\n    .fallback = NULL,\n"
        "#endif\n    .user_data = NULL,\n};\n\n\n\n#endif /*#if " +
        guard + "*/\n";
    return text;
}

} // namespace font
