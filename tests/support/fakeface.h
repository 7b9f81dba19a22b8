#pragma once

#include "fontimport/cell/fontface.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// A bitmap from rows of text, '#' a set dot, its top row top rows above the
// baseline.
inline fontimport::GlyphBitmap bitmapOf(const std::vector<std::string> &rows, int left, int top,
                                        int advance)
{
    fontimport::GlyphBitmap bitmap;
    bitmap.left = left;
    bitmap.top = top;
    bitmap.advance = advance;
    bitmap.height = static_cast<int>(rows.size());
    bitmap.width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    for (const std::string &row : rows) {
        for (const char c : row)
            bitmap.dots.push_back(c == '#' ? 1 : 0);
    }
    return bitmap;
}

// A solid block of dots, width by height, standing on the baseline at
// bottom (negative below it).
inline fontimport::GlyphBitmap blockOf(int width, int height, int bottom, int advance, int left = 0)
{
    return bitmapOf(std::vector<std::string>(static_cast<std::size_t>(std::max(0, height)),
                                             std::string(static_cast<std::size_t>(width), '#')),
                    left, bottom + height, advance);
}

// A face whose glyphs and metrics a test gives as functions of the pixel
// size; it counts what it was asked.
class FakeFace final : public fontimport::FontFace
{
public:
    using Glyphs = std::function<fontimport::GlyphBitmap(char32_t character, int pixelSize)>;
    using Metrics = std::function<fontimport::FaceMetrics(int pixelSize)>;

    FakeFace(Glyphs glyphs, Metrics metrics)
        : m_glyphs(std::move(glyphs)), m_metrics(std::move(metrics))
    { }

    bool hasCharacter(char32_t character) const override { return !missing.contains(character); }
    bool isScalable() const override { return strikes.empty(); }
    std::vector<int> strikeSizes() const override { return strikes; }
    std::optional<fontimport::FaceMetrics>
    metrics(const fontimport::RenderSettings &settings) override
    {
        if (!strikes.empty() &&
            std::find(strikes.begin(), strikes.end(), settings.pixelSize) == strikes.end())
            return std::nullopt;
        return m_metrics(settings.pixelSize);
    }
    std::optional<fontimport::GlyphBitmap>
    render(char32_t character, const fontimport::RenderSettings &settings) override
    {
        ++renders;
        if (broken.contains(character))
            return std::nullopt;
        return m_glyphs(character, settings.pixelSize);
    }

    std::set<char32_t> missing; // characters it lacks
    std::set<char32_t> broken; // characters it cannot render
    std::vector<int> strikes; // a bitmap font's sizes; none for an outline font
    int renders = 0;

private:
    Glyphs m_glyphs;
    Metrics m_metrics;
};
