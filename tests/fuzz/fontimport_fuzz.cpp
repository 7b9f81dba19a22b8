// Fuzz target for the import through FreeType: whatever the bytes, opening
// them as a face, fitting the size and importing must not crash; a failed
// import leaves the old glyphs as they were, and one that succeeds fills
// only the codes that stand for a character, listing its clipped and
// missing codes once each, in order.

#include "fontimport/cell/cellimport.h"
#include "fontimport/freetype/freetypeface.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void requireCodeList(const std::vector<int> &codes)
{
    require(std::is_sorted(codes.begin(), codes.end()));
    require(std::adjacent_find(codes.begin(), codes.end()) == codes.end());
    for (const int code : codes)
        require(fontimport::characterOf(code).has_value());
}

font::GlyphTable markedTable()
{
    font::GlyphTable table;
    for (int code = font::FirstCode; code <= font::LastCode; ++code)
        table.SetDot(code, code % font::PixelsPerGlyph, 1);
    return table;
}

void importAndCheck(fontimport::FontFace &face, const fontimport::ImportSettings &settings)
{
    static const font::GlyphTable old = markedTable();
    const fontimport::CellImport imported = fontimport::importGlyphs(face, old, settings);
    if (!imported.ok) {
        require(imported.glyphs == old);
        return;
    }
    requireCodeList(imported.report.clippedCodes);
    requireCodeList(imported.report.missingCodes);
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        if (fontimport::characterOf(code))
            continue;
        for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel)
            require(imported.glyphs.GetDot(code, pixel) == old.GetDot(code, pixel));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fontimport::FreeTypeFace::Opened opened = fontimport::FreeTypeFace::fromBytes(
        std::string(reinterpret_cast<const char *>(data), size));
    auto *face = std::get_if<std::unique_ptr<fontimport::FreeTypeFace>>(&opened);
    if (face == nullptr)
        return 0;
    fontimport::ImportSettings settings;
    const std::optional<fontimport::FittedSize> fitted = fontimport::fittedSize(**face, settings);
    if (fitted) {
        const std::vector<int> strikes = (*face)->strikeSizes();
        require((*face)->isScalable()
                    ? fitted->pixelSize >= 1 && fitted->pixelSize <= fontimport::LargestFittedSize
                    : std::find(strikes.begin(), strikes.end(), fitted->pixelSize) !=
                        strikes.end());
        require(fitted->lostDots >= 0);
        settings.render.pixelSize = fitted->pixelSize;
    }
    importAndCheck(**face, settings);
    // Grey rendering cut at a threshold, bold and shifted, at a size that
    // may be no strike's.
    settings.render.threshold = 50;
    settings.render.hinting = fontimport::Hinting::Auto;
    settings.bold = true;
    settings.shiftColumns = -fontimport::MaxShiftColumns;
    settings.shiftRows = fontimport::MaxShiftRows;
    settings.render.pixelSize = 9;
    importAndCheck(**face, settings);
    return 0;
}
