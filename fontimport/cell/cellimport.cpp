#include "fontimport/cell/cellimport.h"

#include "fontimport/cell/readability.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>

namespace fontimport {

namespace {

using font::BaselineGlyph;
using font::BaselineRow;
using font::GlyphColumns;
using font::GlyphRows;

constexpr int FirstPrintable = 33;
constexpr int LastPrintable = 126;
constexpr int LastLatin1 = 191;
constexpr int FirstLatin1 = 160;

constexpr bool isPrintable(int code)
{
    return code >= FirstPrintable && code <= LastPrintable;
}

// The glyphs whose height the fitted size is judged by: the capitals, the
// digits and the lower-case letters that reach furthest below the baseline.
constexpr bool judgesHeight(int code)
{
    return (code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9') || code == 'g' ||
        code == 'j' || code == 'p' || code == 'q' || code == 'y';
}

// What a character set gives a code, and DEL for 127, which no set names.
std::optional<char32_t> characterFor(int code, const CodeCharacters &characters)
{
    const char32_t given = characters[static_cast<std::size_t>(code - font::FirstCode)];
    if (given != 0)
        return given;
    if (code == DeleteCode)
        return char32_t(DeleteCode);
    return std::nullopt;
}

GlyphBitmap emboldened(const GlyphBitmap &glyph)
{
    if (glyph.width == 0 || glyph.height == 0)
        return glyph;
    GlyphBitmap bold = glyph;
    bold.width = glyph.width + 1;
    bold.dots.assign(static_cast<std::size_t>(bold.width * bold.height), 0);
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < bold.width; ++x) {
            const bool set = (x < glyph.width && glyph.dot(x, y)) || (x > 0 && glyph.dot(x - 1, y));
            bold.dots[static_cast<std::size_t>(y * bold.width + x)] = set ? 1 : 0;
        }
    }
    return bold;
}

struct PlacedGlyph
{
    BaselineGlyph glyph; // its dots in the cell's columns
    long long dotsBeside = 0; // its dots left or right of the cell
    bool requested = false;
    char32_t character = 0;
    GlyphBitmap rendered; // as the face gave it, before bold
};

struct Placement
{
    bool ok = false;
    std::optional<char32_t> failedCharacter;
    std::vector<PlacedGlyph> glyphs; // by code, of the codes rendered
    std::vector<BaselineGlyph> forSplit; // the same dots, as the split reads them
    std::vector<int> missingCodes;
    font::BaselineSplit split;
    int columnOffset = 0;
};

// Renders the codes asked for and printable ASCII, which decides the split
// and the centring whatever codes are asked for, and places them in the
// cell's columns.
Placement place(FontFace &face, const ImportSettings &settings)
{
    Placement placement;
    const std::optional<FaceMetrics> metrics = face.metrics(settings.render);
    if (!metrics)
        return placement;
    std::array<bool, font::GlyphCount> requested {};
    for (const int code : settings.codes) {
        if (font::isEditableCode(code))
            requested[static_cast<std::size_t>(code - font::FirstCode)] = true;
    }

    struct Rendered
    {
        int code;
        char32_t character;
        GlyphBitmap asGiven;
        GlyphBitmap bitmap;
    };
    std::vector<Rendered> rendered;
    int widestAdvance = 0;
    // The printable glyphs' dots, from the pen position: how far centring
    // may move them.
    int inkLeft = GlyphColumns;
    int inkRight = 0;
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        const bool asked = requested[static_cast<std::size_t>(code - font::FirstCode)];
        const std::optional<char32_t> character = characterFor(code, settings.characters);
        if (!character || (!asked && !isPrintable(code)))
            continue;
        if (!face.hasCharacter(*character)) {
            if (asked && code != DeleteCode)
                placement.missingCodes.push_back(code);
            continue;
        }
        std::optional<GlyphBitmap> bitmap = face.render(*character, settings.render);
        if (!bitmap) {
            placement.failedCharacter = character;
            return placement;
        }
        GlyphBitmap asGiven = *bitmap;
        if (settings.bold)
            bitmap = emboldened(*bitmap);
        if (isPrintable(code)) {
            widestAdvance = std::max(widestAdvance, bitmap->advance);
            if (bitmap->width > 0 && bitmap->height > 0) {
                inkLeft = std::min(inkLeft, bitmap->left);
                inkRight = std::max(inkRight, bitmap->left + bitmap->width);
            }
        }
        rendered.push_back({code, *character, std::move(asGiven), std::move(*bitmap)});
    }

    // A narrow outline font stands in the middle of the cell, as the
    // display's own 5-column glyphs do with a blank column between them;
    // less far where its glyphs' dots reach past their advance and would
    // leave the cell. A bitmap font was drawn for its place.
    int centring = face.isScalable() && widestAdvance > 0 && widestAdvance < GlyphColumns
        ? (GlyphColumns - widestAdvance) / 2
        : 0;
    while (centring > 0 && centring + inkRight > GlyphColumns && centring + inkLeft > 0)
        --centring;
    placement.columnOffset = centring + settings.shiftColumns;
    for (auto &[code, character, asGiven, bitmap] : rendered) {
        PlacedGlyph placed;
        placed.glyph.code = code;
        placed.character = character;
        placed.rendered = std::move(asGiven);
        placed.requested = requested[static_cast<std::size_t>(code - font::FirstCode)];
        for (int y = 0; y < bitmap.height; ++y) {
            BaselineRow row;
            row.y = bitmap.top - 1 - y;
            for (int x = 0; x < bitmap.width; ++x) {
                if (!bitmap.dot(x, y))
                    continue;
                const int column = placement.columnOffset + bitmap.left + x;
                if (column >= 0 && column < GlyphColumns)
                    row.columns |= static_cast<std::uint8_t>(1u << column);
                else
                    ++placed.dotsBeside;
            }
            if (row.columns != 0)
                placed.glyph.rows.push_back(row);
        }
        placement.forSplit.push_back(placed.glyph);
        placement.glyphs.push_back(std::move(placed));
    }
    placement.split =
        font::chooseBaselineSplit(metrics->ascent, metrics->descent, placement.forSplit);
    if (settings.shiftRows != 0)
        placement.split =
            font::shiftedBaselineSplit(placement.split, settings.shiftRows, placement.forSplit);
    placement.ok = true;
    return placement;
}

Bitmap bitmapOf(const GlyphBitmap &glyph)
{
    return {glyph.width, glyph.height, glyph.dots};
}

// A placed glyph's dots in the cell, as they would come out.
Bitmap cellBitmap(const BaselineGlyph &glyph, const font::BaselineSplit &split)
{
    Bitmap cell {GlyphColumns, GlyphRows,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(font::PixelsPerGlyph), 0)};
    for (const BaselineRow &row : glyph.rows) {
        const int cellRow = split.cellRow(row.y);
        if (cellRow < 0 || cellRow >= GlyphRows)
            continue;
        for (int x = 0; x < GlyphColumns; ++x) {
            if (row.columns & (1u << x))
                cell.dots[static_cast<std::size_t>(cellRow * GlyphColumns + x)] = 1;
        }
    }
    return cell;
}

// The face's glyphs as the font draws them, and their shapes: an outline
// font's from the references kept (its own where none are given), a bitmap
// font's as its strike has them.
class References
{
public:
    using Reference = ReferenceGlyph;

    References(FontFace &face, ReferenceGlyphs *kept)
        : m_face(face), m_rendered(kept ? *kept : m_own)
    { }

    // None where the large rendering fails: the glyph is then not judged.
    std::optional<Reference> of(const PlacedGlyph &placed)
    {
        if (!m_face.isScalable())
            return Reference {placed.rendered, shapeOf(bitmapOf(placed.rendered))};
        const auto found = m_rendered.find(placed.character);
        if (found != m_rendered.end())
            return found->second;
        RenderSettings large;
        large.pixelSize = ReferenceSize;
        large.hinting = Hinting::None;
        std::optional<Reference> reference;
        if (std::optional<GlyphBitmap> drawn = m_face.render(placed.character, large)) {
            const Shape shape = shapeOf(bitmapOf(*drawn), ReferenceGrain);
            reference = Reference {std::move(*drawn), shape};
        }
        return m_rendered.emplace(placed.character, std::move(reference)).first->second;
    }

private:
    FontFace &m_face;
    ReferenceGlyphs m_own;
    ReferenceGlyphs &m_rendered;
};

struct Readings
{
    std::vector<int> merged;
    std::vector<std::vector<int>> alike;
};

bool sameDrawing(const GlyphBitmap &a, const GlyphBitmap &b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
        a.dots == b.dots;
}

// How the glyphs that judge picks read in the cell.
template<typename Judged>
Readings readingsOf(const std::vector<PlacedGlyph> &glyphs, const font::BaselineSplit &split,
                    References &references, Judged judged)
{
    Readings readings;
    // The cell's 48 dots as the bits of one number.
    std::map<std::uint64_t, std::vector<const PlacedGlyph *>> byDots;
    for (const PlacedGlyph &placed : glyphs) {
        if (!judged(placed))
            continue;
        const Bitmap cell = cellBitmap(placed.glyph, split);
        const std::optional<References::Reference> reference = references.of(placed);
        if (!reference)
            continue;
        if (merges(reference->shape, shapeOf(cell)))
            readings.merged.push_back(placed.glyph.code);
        std::uint64_t dots = 0;
        for (std::size_t i = 0; i < cell.dots.size(); ++i)
            dots |= std::uint64_t(cell.dots[i] != 0) << i;
        byDots[dots].push_back(&placed);
    }
    for (const auto &[dots, same] : byDots) {
        if (same.size() < 2)
            continue;
        // Alike only where the font draws them apart.
        const std::optional<References::Reference> first = references.of(*same.front());
        const bool drawnApart = std::ranges::any_of(same, [&](const PlacedGlyph *placed) {
            const std::optional<References::Reference> reference = references.of(*placed);
            return reference && first && !sameDrawing(reference->drawn, first->drawn);
        });
        if (!drawnApart)
            continue;
        std::vector<int> codes;
        for (const PlacedGlyph *placed : same)
            codes.push_back(placed->glyph.code);
        std::ranges::sort(codes);
        readings.alike.push_back(std::move(codes));
    }
    std::ranges::sort(readings.alike);
    return readings;
}

long long dotsAboveOrBelow(const BaselineGlyph &glyph, const font::BaselineSplit &split)
{
    long long lost = 0;
    for (const BaselineRow &row : glyph.rows) {
        const int cellRow = split.cellRow(row.y);
        if (cellRow < 0 || cellRow >= GlyphRows)
            lost += std::popcount(row.columns);
    }
    return lost;
}

} // namespace

std::optional<char32_t> characterOf(int code)
{
    if ((code >= font::FirstCode && code <= DeleteCode) ||
        (code >= FirstLatin1 && code <= LastLatin1))
        return static_cast<char32_t>(code);
    return std::nullopt;
}

std::vector<int> importedCodes()
{
    std::vector<int> codes;
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        if (characterOf(code))
            codes.push_back(code);
    }
    return codes;
}

CodeCharacters latin1Characters()
{
    CodeCharacters characters {};
    for (int code = font::FirstCode; code <= font::LastCode; ++code)
        characters[static_cast<std::size_t>(code - font::FirstCode)] =
            characterOf(code).value_or(0);
    return characters;
}

std::vector<int> codesWithCharacters(const CodeCharacters &characters)
{
    std::vector<int> codes;
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        if (characterFor(code, characters))
            codes.push_back(code);
    }
    return codes;
}

CellImport importGlyphs(FontFace &face, const font::GlyphTable &old, const ImportSettings &settings,
                        ReferenceGlyphs *kept)
{
    CellImport result;
    result.glyphs = old;
    const Placement placement = place(face, settings);
    result.failedCharacter = placement.failedCharacter;
    if (!placement.ok)
        return result;
    result.ok = true;
    result.report.pixelSize = settings.render.pixelSize;
    result.report.split = placement.split;
    result.report.columnOffset = placement.columnOffset;
    result.report.missingCodes = placement.missingCodes;
    References references(face, kept);
    const Readings readings =
        readingsOf(placement.glyphs, placement.split, references, [](const PlacedGlyph &placed) {
            // The blanks are blank by design.
            return placed.requested && placed.glyph.code != DeleteCode &&
                placed.character != U' ' && placed.character != U'\u00a0';
        });
    result.report.mergedCodes = readings.merged;
    result.report.alikeCodes = readings.alike;
    for (const PlacedGlyph &placed : placement.glyphs) {
        if (!placed.requested)
            continue;
        const int code = placed.glyph.code;
        for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel)
            result.glyphs.SetDot(code, pixel, 0);
        const bool lost = font::placeOnBaseline(result.glyphs, placed.glyph, placement.split);
        if (lost || placed.dotsBeside > 0)
            result.report.clippedCodes.push_back(code);
    }
    return result;
}

std::vector<int> offeredSizes(const FontFace &face)
{
    if (!face.isScalable())
        return face.strikeSizes();
    std::vector<int> sizes;
    for (int size = SmallestOfferedSize; size <= LargestFittedSize; ++size)
        sizes.push_back(size);
    return sizes;
}

int FittedSize::poorlyRead() const
{
    std::vector<int> codes = mergedCodes;
    for (const std::vector<int> &group : alikeCodes)
        codes.insert(codes.end(), group.begin(), group.end());
    std::ranges::sort(codes);
    return static_cast<int>(std::unique(codes.begin(), codes.end()) - codes.begin());
}

namespace {

// The settings a size is fitted with: the font's own placement, shifts
// aside, and every printable glyph, whatever codes are asked for.
ImportSettings fitSettings(const ImportSettings &settings, int pixelSize)
{
    ImportSettings trial = settings;
    trial.codes.clear();
    trial.shiftColumns = 0;
    trial.shiftRows = 0;
    trial.render.pixelSize = pixelSize;
    return trial;
}

// How a placement at a size fits: the dots it loses, and in dots all those
// of its glyphs.
FittedSize measured(const Placement &placement, int pixelSize, long long *dots = nullptr)
{
    FittedSize fitted {pixelSize, 0, {}, {}};
    long long all = 0;
    for (const PlacedGlyph &placed : placement.glyphs) {
        fitted.lostDots += placed.dotsBeside;
        all += placed.dotsBeside;
        for (const BaselineRow &row : placed.glyph.rows)
            all += std::popcount(static_cast<unsigned>(row.columns));
        if (judgesHeight(placed.glyph.code))
            fitted.lostDots += dotsAboveOrBelow(placed.glyph, placement.split);
    }
    if (dots)
        *dots = std::max(all, 1LL);
    return fitted;
}

// Which of printable ASCII read poorly at that size.
void judgeReading(const Placement &placement, References &references, FittedSize &fitted)
{
    const Readings readings =
        readingsOf(placement.glyphs, placement.split, references,
                   [](const PlacedGlyph &placed) { return isPrintable(placed.glyph.code); });
    fitted.mergedCodes = readings.merged;
    fitted.alikeCodes = readings.alike;
}

} // namespace

std::optional<FittedSize> fitAt(FontFace &face, const ImportSettings &settings, int pixelSize)
{
    const Placement placement = place(face, fitSettings(settings, pixelSize));
    if (!placement.ok)
        return std::nullopt;
    FittedSize fitted = measured(placement, pixelSize);
    References references(face, nullptr);
    judgeReading(placement, references, fitted);
    return fitted;
}

std::optional<FittedSize> fittedSize(FontFace &face, const ImportSettings &settings,
                                     ReferenceGlyphs *kept)
{
    std::vector<int> sizes = offeredSizes(face);
    std::reverse(sizes.begin(), sizes.end());
    References references(face, kept);
    std::optional<FittedSize> fitting; // the best of the sizes that fit
    std::optional<FittedSize> losing; // the best of those that do not
    long long losingDots = 1;
    for (const int size : sizes) {
        // A tiny size loses few dots and merges few strokes only because it
        // has few: it is tried only where no larger one renders at all.
        if ((fitting || losing) && size < SmallestFallbackSize)
            break;
        // The size is the font's, whatever the user then moves it by.
        const Placement placement = place(face, fitSettings(settings, size));
        if (placement.failedCharacter)
            return std::nullopt;
        if (!placement.ok)
            continue;
        long long dots = 1;
        FittedSize fitted = measured(placement, size, &dots);
        if (fitted.lostDots == 0) {
            // From the largest size down, a smaller one that fits wins only
            // by reading better.
            judgeReading(placement, references, fitted);
            if (!fitting || fitted.poorlyRead() < fitting->poorlyRead())
                fitting = fitted;
            if (fitting->poorlyRead() == 0)
                break;
            continue;
        }
        // Among the sizes that lose dots, the one that loses the smallest
        // share of its glyphs' dots, a larger one winning a tie.
        if (!fitting && (!losing || fitted.lostDots * losingDots < losing->lostDots * dots)) {
            judgeReading(placement, references, fitted);
            losing = fitted;
            losingDots = dots;
        }
    }
    return fitting ? fitting : losing;
}

} // namespace fontimport
