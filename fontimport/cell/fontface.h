#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace fontimport {

// How an outline is fitted to the pixel grid before it is rendered.
enum class Hinting {
    Mono, // the font's hinting for monochrome output
    Normal, // the font's hinting for grey output, rendered monochrome, as otf2bdf does
    Auto, // FreeType's autohinter
    None,
};

// What a face renders with. A bitmap font, and an outline font at the size
// of one of its bitmap strikes, give the strike's bitmaps whatever the
// hinting.
struct RenderSettings
{
    int pixelSize = 8;
    Hinting hinting = Hinting::Mono;
    // The percentage of coverage from which a dot of the grey rendering is
    // set; none renders monochrome. A grey strike is cut at 50 % without one.
    std::optional<int> threshold;
};

// One glyph's dots, placed around the pen position on the baseline.
struct GlyphBitmap
{
    int left = 0; // columns from the pen position to the bitmap's left column
    int top = 0; // rows from the baseline up to the bitmap's top row, inclusive
    int advance = 0; // columns to the next pen position
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> dots; // row after row from the top, 1 where set

    bool dot(int x, int y) const { return dots[static_cast<std::size_t>(y * width + x)] != 0; }
};

// The rows a face takes above and below the baseline at a size.
struct FaceMetrics
{
    int ascent = 0;
    int descent = 0;
};

// A font as the import needs it: what it holds and its glyphs at a size.
// Code points are Unicode's.
class FontFace
{
public:
    virtual ~FontFace() = default;

    virtual bool hasCharacter(char32_t character) const = 0;
    // Outlines that render at any size; otherwise only the strikes' sizes.
    virtual bool isScalable() const = 0;
    // The pixel sizes of its bitmap strikes, smallest first.
    virtual std::vector<int> strikeSizes() const = 0;
    // None where the face cannot be set to the size.
    virtual std::optional<FaceMetrics> metrics(const RenderSettings &settings) = 0;
    // None where the glyph cannot be loaded or rendered (a damaged font).
    virtual std::optional<GlyphBitmap> render(char32_t character,
                                              const RenderSettings &settings) = 0;

protected:
    FontFace() = default;
    FontFace(const FontFace &) = default;
    FontFace &operator=(const FontFace &) = default;
};

} // namespace fontimport
