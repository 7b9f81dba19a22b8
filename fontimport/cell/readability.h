#pragma once

#include <cstdint>
#include <vector>

namespace fontimport {

// A glyph's dots as the shape a reader sees: row after row from the top, 1
// where set.
struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> dots;

    bool dot(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height &&
            dots[static_cast<std::size_t>(y * width + x)] != 0;
    }
};

// What keeps a glyph's strokes apart: the most runs of ink along a row and
// along a column, and the holes its ink encloses. Runs of ink, gaps between
// them and holes smaller than the grain do not count, so that a large
// rendering's stray pixels are not taken for strokes.
struct Shape
{
    int rowRuns = 0;
    int columnRuns = 0;
    int holes = 0;

    bool operator==(const Shape &) const = default;
};

Shape shapeOf(const Bitmap &bitmap, int grain = 1);

// Whether the strokes of a glyph that the font keeps apart (in the large
// rendering) fall together in the cell: fewer runs along a row or a column,
// or fewer holes.
bool merges(const Shape &large, const Shape &cell);

// The size a face's outlines are rendered at to see what the font keeps
// apart: 8 times the cell's 8 rows.
constexpr int ReferenceSize = 64;
// The grain of that rendering: a quarter of a cell dot's side.
constexpr int ReferenceGrain = ReferenceSize / 8 / 4;

} // namespace fontimport
