#include "fontimport/cell/readability.h"

#include <algorithm>

namespace fontimport {

namespace {

// The runs of ink along a line of dots, with gaps and runs shorter than the
// grain passed over: a short gap joins its neighbours, a short run is none.
int runsAlong(const std::vector<bool> &line, int grain)
{
    int runs = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        if (!line[i]) {
            ++i;
            continue;
        }
        // A run, and the runs that gaps shorter than the grain join to it.
        std::size_t end = i;
        std::size_t inked = 0;
        for (;;) {
            while (end < line.size() && line[end]) {
                ++end;
                ++inked;
            }
            std::size_t gapEnd = end;
            while (gapEnd < line.size() && !line[gapEnd])
                ++gapEnd;
            if (gapEnd < line.size() && gapEnd - end < static_cast<std::size_t>(grain)) {
                end = gapEnd;
                continue;
            }
            break;
        }
        if (inked >= static_cast<std::size_t>(grain))
            ++runs;
        i = end;
    }
    return runs;
}

// The strokes a glyph shows across its lines: the most runs that at least a
// third of its inked lines cross, so that a terminal or a serif that only a
// few lines cross is no stroke of its own.
int strokesOf(const std::vector<int> &runs)
{
    const auto crossing = [&](int least) {
        return std::ranges::count_if(runs, [least](int count) { return count >= least; });
    };
    const long long inked = crossing(1);
    int strokes = 0;
    while (inked > 0 && crossing(strokes + 1) * 3 >= inked)
        ++strokes;
    return strokes;
}

} // namespace

Shape shapeOf(const Bitmap &bitmap, int grain)
{
    Shape shape;
    // The runs along each row, or along each column.
    const auto strokesAlong = [&](bool rows) {
        const int lines = rows ? bitmap.height : bitmap.width;
        const int length = rows ? bitmap.width : bitmap.height;
        std::vector<int> runs;
        std::vector<bool> line(static_cast<std::size_t>(length));
        for (int i = 0; i < lines; ++i) {
            for (int j = 0; j < length; ++j)
                line[static_cast<std::size_t>(j)] = rows ? bitmap.dot(j, i) : bitmap.dot(i, j);
            runs.push_back(runsAlong(line, grain));
        }
        return strokesOf(runs);
    };
    shape.rowRuns = strokesAlong(true);
    shape.columnRuns = strokesAlong(false);

    // Holes: the blank regions, side by side or one above the other, that
    // do not reach the border of a frame one dot wider than the glyph.
    const int width = bitmap.width + 2;
    const int height = bitmap.height + 2;
    std::vector<int> region(static_cast<std::size_t>(width * height), 0);
    const auto blank = [&](int x, int y) { return !bitmap.dot(x - 1, y - 1); };
    int regions = 0;
    std::vector<std::pair<int, int>> stack;
    const long long smallest = static_cast<long long>(grain) * grain;
    for (int startY = 0; startY < height; ++startY) {
        for (int startX = 0; startX < width; ++startX) {
            if (!blank(startX, startY) || region[static_cast<std::size_t>(startY * width + startX)])
                continue;
            ++regions;
            bool reachesBorder = false;
            long long area = 0;
            stack.assign(1, {startX, startY});
            region[static_cast<std::size_t>(startY * width + startX)] = regions;
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                ++area;
                if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
                    reachesBorder = true;
                for (const auto &[dx, dy] : {std::pair {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height || !blank(nx, ny))
                        continue;
                    int &seen = region[static_cast<std::size_t>(ny * width + nx)];
                    if (seen == 0) {
                        seen = regions;
                        stack.emplace_back(nx, ny);
                    }
                }
            }
            if (!reachesBorder && area >= smallest)
                ++shape.holes;
        }
    }
    return shape;
}

bool merges(const Shape &large, const Shape &cell)
{
    return cell.rowRuns < large.rowRuns || cell.columnRuns < large.columnRuns ||
        cell.holes < large.holes;
}

} // namespace fontimport
