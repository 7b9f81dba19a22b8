/*
 * Decides whether the values of a C brace list are a bitmap font, and turns them into glyphs.
 * tableShape tries the known headers, then the declaration, then the asked layout, then a guess;
 * each way builds a TableShape, which finished gives its first code and bit order before it
 * becomes a verdict. readTable then takes such a shape and reads the dots glyph by glyph.
 * Positions in a shape count from the first value after options.skip, so both calls need the same
 * list and the same skip.
 */
#include "font/formats/ctableshape.h"

#include "font/baselinesplit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace font {

namespace {

using Bits = TableReading::Bits;
using Kind = ImportProblem::Kind;
using Layout = ReadOptions::Layout;

constexpr std::array<long long, 5> usualGlyphCounts {95, 96, 128, 160, 256};
constexpr long long MostGlyphs = 256;
// A table of fewer glyphs is some other list of numbers.
constexpr long long FewestGlyphs = 10;
// The shortest font of a guessed shape: 95 glyphs of five columns. A
// shorter list is only told about where its values fit some shape.
constexpr long long SmallestFont = 95 * 5;
constexpr long long SmallestTable = FewestGlyphs * 8;
constexpr int LargestGlyphBytes = 8;
// Two pages of column bytes.
constexpr int TallestGlyph = 16;
// The widest glyph of a header that is read: its columns past the sixth are
// lost, but they must be where the header says.
constexpr int WidestGlyph = 32;
constexpr int FontCreatorHeader = 6;
constexpr int LexusHeader = 4;
constexpr int TVoutHeader = 3;
constexpr int capitalA = 'A';
constexpr int capitalZ = 'Z';

// The list from the first value after the skip on, so that index 0 is where a header or the first
// glyph begins. It keeps a reference, so the list must outlive it.
class Values
{
public:
    Values(const TableList &list, long long skip) : m_list(list), m_skip(skip) { }

    // Counts what the list held, not what was kept, so that the sums of glyphs and bytes still
    // hold where values were cut.
    long long count() const { return m_list.count - m_skip; }
    int operator[](long long i) const
    {
        const long long at = m_skip + i;
        // A negative index needs its own test: with a skip of 4, index -1 would reach the skipped
        // value 3. Values past the end read as 0, so the header readers may look at their bytes
        // before they check the count.
        if (i < 0 || at >= m_list.count || at >= static_cast<long long>(m_list.values.size()))
            return 0;
        return m_list.values[static_cast<std::size_t>(at)];
    }
    int largestFrom(long long from) const
    {
        int largest = 0;
        for (long long i = from;
             i < count() && m_skip + i < static_cast<long long>(m_list.values.size()); ++i)
            largest = std::max(largest, (*this)[i]);
        return largest;
    }

private:
    const TableList &m_list;
    long long m_skip;
};

ImportProblem problemAt(const TableList &list, Kind kind, long long value, long long limit = 0)
{
    return problemOf(kind, list.line, value, limit);
}

TableVerdict refusal(ImportProblem problem, bool strong)
{
    TableVerdict verdict;
    verdict.problem = std::move(problem);
    verdict.strong = strong;
    return verdict;
}

// A list too short for a font is some other list, unless the user's options
// say it is one.
TableVerdict tooShort(const TableList &list, const ReadOptions &options, long long count)
{
    // An empty verdict says the list is something else; a layout, a first code or a skip turns it
    // into a weak refusal.
    if (options.layout == Layout::Guess && !options.firstCode && options.skip == 0)
        return {};
    return refusal(problemAt(list, Kind::TooFewGlyphs, count), false);
}

TableVerdict found(const TableShape &shape)
{
    TableVerdict verdict;
    verdict.shape = shape;
    return verdict;
}

// A header that gives no count is one only where the glyphs it leaves make a
// font of a usual count or one that ends where fonts end.
bool plausibleGlyphs(long long first, long long glyphs)
{
    // 94 glyphs from 33 pass although 94 is no usual count, because they end at 126; 90 from 32
    // end at 121 and fail.
    const long long last = first + glyphs - 1;
    return glyphs >= FewestGlyphs && last <= 255 &&
        (isUsualGlyphCount(glyphs) || last == 126 || last == 127 || last == 255);
}

// Fits the number of values to the header's own numbers: 96 fixed glyphs of 5 by 8 need 6 + 96 * 5
// = 486 values. With a width table it is 6, a width byte a glyph, and the sum of the widths times
// the pages. tall is filled only where these fit and the height alone is too much, which lets
// tableShape refuse the list instead of trying the other headers.
std::optional<TableShape> fontCreatorHeader(const Values &at, std::optional<ImportProblem> &tall,
                                            const TableList &list)
{
    const long long count = at.count();
    const int size = at[0] * 256 + at[1];
    const int width = at[2];
    const int height = at[3];
    const int first = at[4];
    const long long pages = (height + 7) / 8;
    // A count byte of 0 is 256 glyphs, as is one of 255 where 256 fixed
    // glyphs fill the values.
    const bool all = first == 0 && (at[5] == 0 || at[5] == 255) &&
        count == FontCreatorHeader + 256 * width * pages;
    // With width 5 and height 8, a count byte of 255 means 256 glyphs where there are 6 + 256 * 5
    // = 1286 values, and 255 glyphs where there are 1281.
    const int glyphs = all ? 256 : at[5];
    if (count <= FontCreatorHeader || height == 0 || glyphs == 0 || first + glyphs > 256)
        return std::nullopt;
    TableShape shape;
    shape.header = TableShape::Header::FontCreator;
    shape.firstCode = first;
    shape.glyphs = glyphs;
    shape.rows = height;
    // Adds up the bytes after the header as if they were a width table. In a font of fixed width
    // they are glyph data, and the sum matters only if the total happens to match it too.
    long long columns = 0;
    bool narrow = true;
    for (int glyph = 0; glyph < glyphs; ++glyph) {
        columns += at[FontCreatorHeader + glyph];
        narrow = narrow && at[FontCreatorHeader + glyph] <= WidestGlyph;
    }
    // Size bytes of 0 or 1 say the width is fixed; others give the font's
    // size, which its width table follows.
    const bool fixedFits =
        width > 0 && width <= WidestGlyph && count == FontCreatorHeader + glyphs * width * pages;
    const bool varyingFits = narrow && count == FontCreatorHeader + glyphs + columns * pages;
    // Where both sums fit, the size bytes decide; where one fits, it is taken whatever they say.
    const bool fixed = fixedFits && (size <= 1 || !varyingFits);
    const bool varying = !fixed && varyingFits;
    if (!fixed && !varying)
        return std::nullopt;
    // Checked after the sums, so that a large fourth value in some other list does not raise the
    // problem. GlyphMasks has room for 16 rows.
    if (height > TallestGlyph) {
        tall = problemAt(list, Kind::TallGlyphs, height, TallestGlyph);
        return std::nullopt;
    }
    // A varying font has no common width: columns stays 0, which makes glyphBytes() 0 too, and
    // readTable takes each width from the table at widths.
    shape.columns = fixed ? width : 0;
    shape.widths = fixed ? -1 : FontCreatorHeader;
    shape.start = FontCreatorHeader + (fixed ? 0 : glyphs);
    return shape;
}

// This header gives no glyph count: it is what the values after it make when divided by a glyph's
// bytes, and plausibleGlyphs must then accept it.
std::optional<TableShape> lexusHeader(const Values &at)
{
    const int width = at[1];
    const int height = at[2];
    const int first = at[3];
    if (at[0] != 0 || width == 0 || width > TallestGlyph || height == 0 || height > TallestGlyph)
        return std::nullopt;
    const long long glyphBytes = width * ((height + 7) / 8);
    // With 6 columns of 8 rows, a body of 577 values leaves 1 over; if the last value is 0 it is
    // dropped, and 576 values make 96 glyphs.
    long long body = at.count() - LexusHeader;
    // The fonts end in a 0 after their last glyph.
    if (body % glyphBytes == 1 && at[at.count() - 1] == 0)
        --body;
    if (body <= 0 || body % glyphBytes != 0 || !plausibleGlyphs(first, body / glyphBytes))
        return std::nullopt;
    TableShape shape;
    shape.header = TableShape::Header::Lexus;
    shape.start = LexusHeader;
    shape.glyphs = body / glyphBytes;
    shape.firstCode = first;
    shape.columns = width;
    shape.rows = height;
    return shape;
}

std::optional<TableShape> tvoutHeader(const Values &at)
{
    const int width = at[0];
    const int height = at[1];
    const int first = at[2];
    if (width == 0 || width > 8 || height == 0 || height > TallestGlyph)
        return std::nullopt;
    const long long body = at.count() - TVoutHeader;
    if (body <= 0 || body % height != 0 || !plausibleGlyphs(first, body / height))
        return std::nullopt;
    TableShape shape;
    shape.header = TableShape::Header::TVout;
    // The format fixes this, so finished neither measures the columns nor guesses the bit order of
    // a shape with this header.
    shape.bits = Bits::RowsMsb;
    shape.start = TVoutHeader;
    shape.glyphs = body / height;
    shape.firstCode = first;
    shape.columns = 8; // the left column is bit 7, whatever the width
    shape.rows = height;
    return shape;
}

// The glyph sizes, 8 bytes down to 1, that make the values 10 to 256 glyphs.
std::vector<ImportProblem::TableFit> fitsOf(long long count)
{
    std::vector<ImportProblem::TableFit> fits;
    // 600 values give 75 glyphs of 8 bytes, 100 of 6, 120 of 5, 150 of 4 and 200 of 3; 7 does not
    // divide them, and 2 would make 300 glyphs.
    for (int bytes = LargestGlyphBytes; bytes >= 1; --bytes) {
        if (count % bytes == 0 && count / bytes >= FewestGlyphs && count / bytes <= MostGlyphs)
            fits.push_back({count / bytes, bytes});
    }
    return fits;
}

// Rows asked for without their number: 8 a glyph, or 7, whichever gives a
// usual count, else whichever divides the values.
int askedRows(long long count)
{
    // 672 values are 84 glyphs of 8 rows or 96 of 7; only 96 is usual, so the answer is 7.
    for (const int rows : {8, 7}) {
        if (count % rows == 0 && isUsualGlyphCount(count / rows))
            return rows;
    }
    // Where neither divides the values the answer is 8, and askedShape then refuses the count.
    return count % 8 != 0 && count % 7 == 0 ? 7 : 8;
}

int defaultFirstCode(long long glyphs)
{
    return glyphs == 128 || glyphs == 256 ? 0 : FirstCode;
}

// The capitals lean on their left column (B, D, E, F, H, K, L, M, N, P, R),
// so that is the edge bit with more dots in them; all glyphs count where the
// table has no capitals.
Bits rowBitOrder(const Values &at, const TableShape &shape)
{
    const auto dotsAt = [&](int bit, bool capitalsOnly) {
        long long dots = 0;
        for (long long glyph = 0; glyph < shape.glyphs; ++glyph) {
            const long long code = shape.firstCode + glyph;
            if (capitalsOnly && (code < capitalA || code > capitalZ))
                continue;
            for (int row = 0; row < shape.rows; ++row)
                dots += (at[shape.start + glyph * shape.rows + row] >> bit) & 1;
        }
        return dots;
    };
    const bool capitals = shape.firstCode <= capitalZ && shape.firstCode + shape.glyphs > capitalA;
    // Bit 0 is the left edge in RowsLsb and bit columns - 1 in RowsMsb, so finished must have set
    // the columns before. A tie gives RowsMsb.
    return dotsAt(0, capitals) > dotsAt(shape.columns - 1, capitals) ? Bits::RowsLsb
                                                                     : Bits::RowsMsb;
}

// The shape of so many bytes a glyph, given or guessed, from the usual first
// code for so many glyphs.
TableShape plainShape(long long glyphs, int bytes, Bits bits)
{
    // start stays 0, as there is no header to pass. For rows, columns stays 0 until finished
    // measures it.
    TableShape shape;
    shape.glyphs = glyphs;
    shape.firstCode = defaultFirstCode(glyphs);
    shape.bits = bits;
    if (bits == Bits::Columns) {
        shape.columns = bytes;
        shape.rows = GlyphRows;
    } else {
        shape.rows = bytes;
    }
    return shape;
}

// The first code and the rows' bit order, and the checks they need.
TableVerdict finished(TableShape shape, const Values &at, const TableList &list,
                      const ReadOptions &options, bool countStated)
{
    const bool explicitShape = options.layout != Layout::Guess || options.skip > 0;
    if (options.firstCode) {
        shape.firstCode = *options.firstCode;
    } else if (!countStated && explicitShape && !isUsualGlyphCount(shape.glyphs)) {
        // askedShape's count comes from a division alone: 700 values in rows of 7 are 100 glyphs,
        // which tells no first code. The problem carries the default code as its limit and the
        // shape as its fit.
        ImportProblem problem = problemAt(list, Kind::FirstCodeNeeded, at.count(), shape.firstCode);
        problem.fits.push_back({shape.glyphs, static_cast<int>(shape.glyphBytes())});
        problem.word = shape.bits == Bits::Columns ? "columns" : "rows";
        return refusal(problem, true);
    }
    // 128 glyphs from 160 would end at 287; from there 96 are the most.
    if (shape.firstCode + shape.glyphs > 256)
        return refusal(problemAt(list, Kind::PastLastCode, shape.firstCode, shape.glyphs), true);
    if (shape.bits != Bits::Columns && shape.header != TableShape::Header::TVout) {
        // The width is that of the highest bit used in the glyphs, but at least GlyphColumns - 1:
        // a largest value of 0x3F gives 6 columns, 0x80 gives 8. RowsMsb counts its left edge from
        // this number, so a single higher bit moves all glyphs to the right.
        shape.columns = std::max(
            GlyphColumns - 1,
            static_cast<int>(std::bit_width(static_cast<unsigned>(at.largestFrom(shape.start)))));
        if (options.layout == Layout::RowsLsb || options.layout == Layout::RowsMsb) {
            shape.bits = options.layout == Layout::RowsLsb ? Bits::RowsLsb : Bits::RowsMsb;
        } else {
            shape.bits = rowBitOrder(at, shape);
            shape.bitOrderGuessed = true;
        }
    }
    return found(shape);
}

TableVerdict declaredShape(const Values &at, const TableList &list, const ReadOptions &options)
{
    const long long declared = list.declaredGlyphBytes;
    if (declared < 1 || declared > LargestGlyphBytes)
        return refusal(problemAt(list, Kind::GlyphSize, declared), true);
    int bytes = static_cast<int>(declared);
    // Eight bytes are taken as rows and fewer as columns, unless the asked layout says otherwise.
    // RowsMsb only stands for rows until finished settles the bit order.
    Bits bits = bytes == LargestGlyphBytes ? Bits::RowsMsb : Bits::Columns;
    long long glyphs = list.declaredGlyphs;
    if (options.layout == Layout::Columns) {
        bits = Bits::Columns;
        if (options.columns != bytes) {
            bytes = options.columns;
            glyphs = 0; // the declaration's count is of other glyphs
        }
    } else if (options.layout != Layout::Guess) {
        bits = Bits::RowsMsb;
    }
    const long long count = at.count();
    if (count < FewestGlyphs * bytes)
        return tooShort(list, options, count);
    // An open count, as in [][5], or one put aside above comes from the values: 480 of them are 96
    // glyphs of 5 bytes.
    if (glyphs == 0)
        glyphs = count / bytes;
    // Fewer values than declared pass, as C fills the rest with zeros and Values reads them as 0:
    // [96][5] with 400 values is 96 glyphs, the last 16 blank. More values, or a part of a glyph,
    // are refused.
    if (count > glyphs * bytes || count % bytes != 0 || glyphs > MostGlyphs)
        return refusal(problemAt(list, Kind::WrongCount, count, bytes), true);
    return finished(plainShape(glyphs, bytes, bits), at, list, options, true);
}

TableVerdict askedShape(const Values &at, const TableList &list, const ReadOptions &options)
{
    const long long count = at.count();
    const bool columns = options.layout == Layout::Columns;
    // options.columns must be at least 1, as the values are divided by it.
    const int bytes = columns ? options.columns : askedRows(count);
    if (count < FewestGlyphs * bytes)
        return tooShort(list, options, count);
    if (count % bytes != 0 || count / bytes > MostGlyphs)
        return refusal(problemAt(list, Kind::WrongCount, count, bytes), true);
    return finished(plainShape(count / bytes, bytes, columns ? Bits::Columns : Bits::RowsMsb), at,
                    list, options, false);
}

TableVerdict guessedShape(const Values &at, const TableList &list, const ReadOptions &options)
{
    const long long count = at.count();
    if (count < SmallestTable)
        return tooShort(list, options, count);
    // Where every value is below 64, rows of 8 a glyph first (a font at
    // most six dots wide); then six columns a glyph before five; then 7
    // bytes (rows where below 64); then 8 bytes of columns or rows.
    const bool narrow = at.largestFrom(0) < 64;
    struct Candidate
    {
        int bytes;
        Bits bits;
        // Set where the bytes fit but may be columns or rows. That candidate stands last, so it is
        // chosen only if no other gives a usual count.
        bool layoutUntold = false;
    };
    const std::array<Candidate, 4> candidates = narrow
        ? std::array<Candidate, 4> {{{8, Bits::RowsMsb},
                                     {6, Bits::Columns},
                                     {5, Bits::Columns},
                                     {7, Bits::RowsMsb}}}
        : std::array<Candidate, 4> {{{6, Bits::Columns},
                                     {5, Bits::Columns},
                                     {7, Bits::Columns},
                                     {8, Bits::Columns, true}}};
    std::optional<Candidate> chosen;
    // Counts the candidates that fit, though the first is taken: 768 values below 64 are 96 glyphs
    // of 8 rows but also 128 of 6 columns, so shapeGuessed is set.
    int usual = 0;
    for (const Candidate &candidate : candidates) {
        if (count % candidate.bytes != 0 || !isUsualGlyphCount(count / candidate.bytes))
            continue;
        ++usual;
        if (!chosen)
            chosen = candidate;
    }
    const bool strong = count >= SmallestFont;
    // 760 values, one of them 64 or more, make 95 glyphs of 8 bytes and no other usual count, so
    // the layout has to be asked for.
    if (chosen && chosen->layoutUntold)
        return refusal(problemAt(list, Kind::UnknownLayout, count), strong);
    if (chosen) {
        TableShape shape = plainShape(count / chosen->bytes, chosen->bytes, chosen->bits);
        shape.shapeGuessed = usual > 1;
        return finished(shape, at, list, options, true);
    }
    const std::vector<ImportProblem::TableFit> fits = fitsOf(count);
    if (!fits.empty()) {
        ImportProblem problem = problemAt(list, Kind::UnusualCount, count);
        problem.fits = fits;
        return refusal(problem, strong);
    }
    // 3000 values are more than 256 glyphs even at 8 bytes each, so there is no fit to offer. A
    // short list without a fit, such as one of 263 values, gets the empty verdict below.
    if (strong)
        return refusal(problemAt(list, Kind::WrongCount, count), true);
    return {};
}

// The glyph's dots, a row a mask, bit c its column c.
using GlyphMasks = std::array<std::uint32_t, TallestGlyph>;

GlyphMasks glyphMasks(const Values &at, const TableShape &shape, long long offset, int width)
{
    GlyphMasks masks {};
    if (shape.bits == Bits::Columns) {
        const int pages = shape.pages();
        for (int page = 0; page < pages; ++page) {
            // The last page of a height of no multiple of 8 holds the bottom rows.
            const int top = page == pages - 1 && pages > 1 ? shape.rows - 8 : page * 8;
            for (int column = 0; column < width && column < WidestGlyph; ++column) {
                const int byte = at[offset + static_cast<long long>(page) * width + column];
                // 12 rows are 2 pages, and the second starts at row 4: its bits 0 to 3 repeat rows
                // 4 to 7 and are passed over, its bits 4 to 7 are rows 8 to 11.
                for (int bit = 0; bit < 8; ++bit) {
                    const int row = top + bit;
                    if ((byte >> bit) & 1 && row >= page * 8 && row < shape.rows)
                        masks[static_cast<std::size_t>(row)] |= 1U << column;
                }
            }
        }
        return masks;
    }
    for (int row = 0; row < shape.rows; ++row) {
        const int byte = at[offset + row];
        for (int bit = 0; bit < shape.columns && bit < 8; ++bit) {
            if (!((byte >> bit) & 1))
                continue;
            // With 6 columns in RowsMsb, bit 5 is column 0 and bit 0 is column 5.
            const int column = shape.bits == Bits::RowsLsb ? bit : shape.columns - 1 - bit;
            masks[static_cast<std::size_t>(row)] |= 1U << column;
        }
    }
    return masks;
}

// The row the capitals stand on: the bottom row of most of them, else of
// the digits, else the font's bottom row.
int baselineRow(const std::array<GlyphMasks, GlyphCount> &glyphs, int rows)
{
    for (const auto &[first, last] : {std::pair {'A', 'Z'}, std::pair {'0', '9'}}) {
        std::array<int, TallestGlyph> bottoms {};
        for (int code = first; code <= last; ++code) {
            const GlyphMasks &masks = glyphs[static_cast<std::size_t>(code - FirstCode)];
            // A glyph votes once, for its lowest row with a dot, and a blank one not at all. A Q
            // with a tail is outvoted by the letters that stand on the line.
            for (int row = rows - 1; row >= 0; --row) {
                if (masks[static_cast<std::size_t>(row)] != 0) {
                    ++bottoms[static_cast<std::size_t>(row)];
                    break;
                }
            }
        }
        // Of rows with equal votes the upper one is taken, as max_element gives the first.
        const auto most = std::ranges::max_element(bottoms);
        if (*most > 0)
            return static_cast<int>(most - bottoms.begin());
    }
    return rows - 1;
}

} // namespace

bool isUsualGlyphCount(long long glyphs)
{
    return std::ranges::find(usualGlyphCounts, glyphs) != usualGlyphCounts.end();
}

TableVerdict tableShape(const TableList &list, const ReadOptions &options)
{
    if (options.skip > 0 && options.skip >= list.count)
        return refusal(problemAt(list, Kind::SkipPastEnd, options.skip, list.count),
                       list.count >= SmallestTable);
    const Values at(list, options.skip);
    // Headers are looked for only where nothing else tells the shape: a declared glyph size, a
    // layout or a skip rules them out.
    if (list.declaredGlyphBytes == 0 && options.layout == Layout::Guess && options.skip == 0) {
        std::optional<ImportProblem> tall;
        std::optional<TableShape> header = fontCreatorHeader(at, tall, list);
        if (tall)
            return refusal(*tall, true);
        // The header that states its count was tried first, as its sums must fit exactly; the next
        // two rest on plausibleGlyphs.
        if (!header)
            header = lexusHeader(at);
        if (!header)
            header = tvoutHeader(at);
        if (header)
            return finished(*header, at, list, options, true);
    }
    if (list.declaredGlyphBytes > 0)
        return declaredShape(at, list, options);
    if (options.layout != Layout::Guess)
        return askedShape(at, list, options);
    return guessedShape(at, list, options);
}

// Needs a shape that tableShape gave for this list and skip: the limits on rows and codes were
// checked there and are not checked again.
ReadResult readTable(const TableList &list, const TableShape &shape, const ReadOptions &options)
{
    const Values at(list, options.skip);
    std::array<GlyphMasks, GlyphCount> glyphs {};
    std::array<bool, GlyphCount> wide {};
    // Moves past each glyph, also one whose code is not read, because in a varying font the next
    // glyph is found only by adding up the widths before it.
    long long offset = shape.start;
    for (long long glyph = 0; glyph < shape.glyphs; ++glyph) {
        const int width = shape.widths >= 0 ? at[shape.widths + glyph] : shape.columns;
        const long long bytes = shape.bits == Bits::Columns
            ? static_cast<long long>(width) * shape.pages()
            : shape.rows;
        const long long code = shape.firstCode + glyph;
        if (isEditableCode(static_cast<int>(code))) {
            const auto index = static_cast<std::size_t>(code - FirstCode);
            glyphs[index] = glyphMasks(at, shape, offset, width);
            for (const std::uint32_t mask : glyphs[index])
                wide[index] = wide[index] || (mask >> GlyphColumns) != 0;
        }
        offset += bytes;
    }

    ReadResult result;
    TableReading reading;
    reading.bits = shape.bits;
    reading.glyphs = static_cast<int>(shape.glyphs);
    // This is 0 for a font of varying width, whose columns are 0.
    reading.bytesPerGlyph = static_cast<int>(shape.glyphBytes());
    reading.firstCode = shape.firstCode;
    reading.shapeGuessed = shape.shapeGuessed;
    reading.bitOrderGuessed = shape.bitOrderGuessed;
    if (shape.rows > GlyphRows) {
        const int baseline = baselineRow(glyphs, shape.rows);
        std::array<BaselineGlyph, GlyphCount> placed;
        for (std::size_t index = 0; index < placed.size(); ++index) {
            placed[index].code = static_cast<int>(index) + FirstCode;
            for (int row = 0; row < shape.rows; ++row) {
                const auto columns = static_cast<std::uint8_t>(
                    glyphs[index][static_cast<std::size_t>(row)] & ((1U << GlyphColumns) - 1));
                // Rows count up from the baseline: with the baseline at row 9, row 0 is 9, row 9
                // is 0 and row 11 is -2. Rows without a dot are left out.
                if (columns != 0)
                    placed[index].rows.push_back({baseline - row, columns});
            }
        }
        // With 12 rows and the baseline at row 9 this passes 10 rows down to and with the
        // baseline, and 2 below it.
        result = readOnBaseline(
            placeFont(placed, wide, baseline + 1, shape.rows - baseline - 1, options.shiftRows));
        // Set after the call above, which replaces the whole result.
        result.reading = reading;
        return result;
    }
    for (std::size_t index = 0; index < glyphs.size(); ++index) {
        const int code = static_cast<int>(index) + FirstCode;
        for (int row = 0; row < shape.rows; ++row) {
            for (int column = 0; column < GlyphColumns; ++column) {
                if ((glyphs[index][static_cast<std::size_t>(row)] >> column) & 1)
                    result.glyphs.SetDot(code, row * GlyphColumns + column, 1);
            }
        }
        if (wide[index])
            result.clippedCodes.push_back(code);
    }
    result.reading = reading;
    result.status = ReadResult::Status::Read;
    return result;
}

} // namespace font
