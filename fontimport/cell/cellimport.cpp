#include "fontimport/cell/cellimport.h"

#include <algorithm>
#include <array>
#include <bit>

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

    std::vector<std::pair<int, GlyphBitmap>> rendered;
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
        if (settings.bold)
            bitmap = emboldened(*bitmap);
        if (isPrintable(code)) {
            widestAdvance = std::max(widestAdvance, bitmap->advance);
            if (bitmap->width > 0 && bitmap->height > 0) {
                inkLeft = std::min(inkLeft, bitmap->left);
                inkRight = std::max(inkRight, bitmap->left + bitmap->width);
            }
        }
        rendered.emplace_back(code, std::move(*bitmap));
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
    for (auto &[code, bitmap] : rendered) {
        PlacedGlyph placed;
        placed.glyph.code = code;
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

CellImport importGlyphs(FontFace &face, const font::GlyphTable &old, const ImportSettings &settings)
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

std::optional<FittedSize> fittedSize(FontFace &face, const ImportSettings &settings)
{
    std::vector<int> sizes = offeredSizes(face);
    std::reverse(sizes.begin(), sizes.end());
    // The size is the font's, whatever the user then moves it by.
    ImportSettings trial = settings;
    trial.codes.clear();
    trial.shiftColumns = 0;
    trial.shiftRows = 0;
    std::optional<FittedSize> best;
    long long bestDots = 1;
    for (const int size : sizes) {
        // A tiny size loses few dots only because it has few: it is taken
        // only where no larger one renders at all.
        if (best && size < SmallestFallbackSize)
            break;
        trial.render.pixelSize = size;
        const Placement placement = place(face, trial);
        if (placement.failedCharacter)
            return std::nullopt;
        if (!placement.ok)
            continue;
        FittedSize fitted {size, 0};
        long long dots = 0;
        for (const PlacedGlyph &placed : placement.glyphs) {
            fitted.lostDots += placed.dotsBeside;
            dots += placed.dotsBeside;
            for (const BaselineRow &row : placed.glyph.rows)
                dots += std::popcount(static_cast<unsigned>(row.columns));
            if (judgesHeight(placed.glyph.code))
                fitted.lostDots += dotsAboveOrBelow(placed.glyph, placement.split);
        }
        dots = std::max(dots, 1LL);
        // From the largest size down, the first that fits is the answer;
        // among those that do not, the one that loses the smallest share of
        // its glyphs' dots, a larger one winning a tie.
        if (!best || fitted.lostDots * bestDots < best->lostDots * dots) {
            best = fitted;
            bestDots = dots;
        }
        if (fitted.lostDots == 0)
            break;
    }
    return best;
}

} // namespace fontimport
