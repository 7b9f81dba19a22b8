// Fuzz target for the model of the display: whatever the bytes, it must not
// crash, must keep its cursor on the screen and its count of the bytes read,
// and must make the same of the bytes in pieces of any sizes as whole.

#include "display/displaymodel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <span>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Run
{
    display::DisplayModel display;
    std::vector<display::DisplayModel::Event> events;

    Run()
    {
        display.setListener([this](const display::DisplayModel::Event &event) {
            // A long run of text is the same events over and over; enough of
            // them to compare.
            if (events.size() < 4096)
                events.push_back(event);
        });
    }
};

bool sameEvents(const std::vector<display::DisplayModel::Event> &a,
                const std::vector<display::DisplayModel::Event> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        return x.kind == y.kind && x.number == y.number && x.position == y.position &&
            x.covered == y.covered;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    Run whole;
    whole.display.feed(bytes);
    require(whole.display.position() == size);
    require(whole.display.cursor() >= 0 &&
            whole.display.cursor() < display::DisplayModel::CellCount);
    for (const auto &event : whole.events)
        require(event.position < size);

    std::uint32_t seed = 2166136261u;
    for (const std::uint8_t byte : bytes)
        seed = (seed ^ byte) * 16777619u;
    std::minstd_rand random(seed);
    Run pieces;
    for (std::size_t at = 0; at < size;) {
        const std::size_t piece = std::min<std::size_t>(size - at, 1 + random() % 600);
        pieces.display.feed(bytes.subspan(at, piece));
        at += piece;
    }
    require(sameEvents(pieces.events, whole.events));
    require(pieces.display.cursor() == whole.display.cursor());
    require(pieces.display.font() == whole.display.font());
    require(pieces.display.backlight() == whole.display.backlight());
    for (int y = 0; y < display::DisplayModel::Height; ++y)
        for (int x = 0; x < display::DisplayModel::Width; ++x)
            require(pieces.display.dot(x, y) == whole.display.dot(x, y));
    for (int page = 0; page < display::DisplayModel::LcdPageCount; ++page)
        require(pieces.display.storedPage(page) == whole.display.storedPage(page));
    // Both are in the same state: a blank after them does the same.
    pieces.display.feed(std::uint8_t(' '));
    whole.display.feed(std::uint8_t(' '));
    require(pieces.display.cursor() == whole.display.cursor());
    return 0;
}
