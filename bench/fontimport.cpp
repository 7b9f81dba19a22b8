// The import through FreeType next to a load: a full import of DejaVu Sans
// Mono (all 160 codes rendered and placed at 7 pixels, as the fitted size
// gives it) against loading the same font saved in pixelkiln's own format,
// as Load reads it. The two alternate, A B A B, over several rounds in one
// run, and the ratio is taken round by round. Then the time the fitted
// size's search takes for an outline font and a bitmap font.

#include "fontimport/cell/cellimport.h"
#include "fontimport/freetype/freetypeface.h"
#include "fontio/fontfiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

const char *const DejaVuSansMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char *const DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char *const Misc5x8 = "/usr/share/fonts/X11/misc/5x8-ISO8859-1.pcf.gz";

// Ends the whole program with status 1. Being noreturn, it lets callers go on after a failed check
// without a branch of their own, as openFace does when it dereferences its pointer.
[[noreturn]] void giveUp(const char *reason, const char *what)
{
    std::fprintf(stderr, "bench_fontimport: %s: %s\n", what, reason);
    std::exit(1);
}

// Opens the font or ends the run, so the result is never a failed open. The face sits in a
// variant, and a unique_ptr cannot be copied, hence the move out of it.
std::unique_ptr<fontimport::FreeTypeFace> openFace(const char *path)
{
    fontimport::FreeTypeFace::Opened opened = fontimport::FreeTypeFace::open(path);
    auto *face = std::get_if<std::unique_ptr<fontimport::FreeTypeFace>>(&opened);
    if (face == nullptr)
        giveUp("cannot be opened (fonts-dejavu-core, xfonts-base)", path);
    return std::move(*face);
}

// The middle, least and greatest of one series of rounds, in the order spreadOf fills them.
struct Spread
{
    double median = 0;
    double min = 0;
    double max = 0;
};

// Takes its values by copy, so sorting them leaves the caller's series in round order. The series
// must not be empty. Of 21 values the median is the one at index 10; of an even number it is the
// upper of the middle two, index 2 of 4.
Spread spreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

// Runs work once and gives its wall time: 2500000 ns come back as 2.5.
template<class Work> double millisecondsOf(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The face is opened once, before the timing, so the times hold the search and not the opening of
// the file. The pixel size found goes out through size, which each round sets again.
Spread fittedSearch(const char *path, int rounds, int &size)
{
    const std::unique_ptr<fontimport::FreeTypeFace> face = openFace(path);
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        times.push_back(millisecondsOf([&] {
            const std::optional<fontimport::FittedSize> fitted = fontimport::fittedSize(*face, {});
            if (!fitted)
                giveUp("has no fitted size", path);
            size = fitted->pixelSize;
        }));
    }
    return spreadOf(times);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is no number gives 0 from atoi, which is raised to 1, so each series holds at
    // least one value for spreadOf.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    QTemporaryDir scratch;
    if (!scratch.isValid())
        giveUp("no scratch folder", "QTemporaryDir");

    const std::unique_ptr<fontimport::FreeTypeFace> face = openFace(DejaVuSansMono);
    fontimport::ImportSettings settings;
    settings.render.pixelSize = 7;
    // This import is not timed: its glyphs become the file that the load rounds read.
    const fontimport::CellImport first = fontimport::importGlyphs(*face, {}, settings);
    if (!first.ok)
        giveUp("does not import", DejaVuSansMono);
    const QString saved = scratch.filePath(QStringLiteral("dejavu.fnt"));
    if (!fontio::save(saved, first.glyphs))
        giveUp("cannot be written", "the saved font");

    std::vector<double> importTimes;
    std::vector<double> loadTimes;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        // The result is checked inside the timed work, so a failed import ends the run instead of
        // counting as a quick one.
        const double import = millisecondsOf([&] {
            if (!fontimport::importGlyphs(*face, {}, settings).ok)
                giveUp("does not import", DejaVuSansMono);
        });
        const double load = millisecondsOf([&] {
            if (!fontio::load(saved))
                giveUp("does not load", "the saved font");
        });
        importTimes.push_back(import);
        loadTimes.push_back(load);
        // An import of 12 ms beside a load of 0.5 ms gives 24. The median of these ratios need not
        // equal the ratio of the two medians.
        ratios.push_back(import / load);
    }
    const Spread import = spreadOf(importTimes);
    const Spread load = spreadOf(loadTimes);
    const Spread ratio = spreadOf(ratios);
    std::printf("import of all 160 codes of DejaVu Sans Mono at 7 pixels against a load of the "
                "same font as a pixelkiln file, %d rounds, alternating:\n",
                rounds);
    std::printf("  import (A)    median %8.3f ms  (min %8.3f, max %8.3f)\n", import.median,
                import.min, import.max);
    std::printf("  load (B)      median %8.3f ms  (min %8.3f, max %8.3f)\n", load.median, load.min,
                load.max);
    std::printf("  ratio A / B   median %8.2f     (min %8.2f, max %8.2f), round by round\n",
                ratio.median, ratio.min, ratio.max);

    std::printf("the fitted size's search, %d rounds each:\n", rounds);
    for (const char *path : {DejaVuSansMono, DejaVuSans, Misc5x8}) {
        // Filled by fittedSearch, so the search has to run before the line is printed.
        int size = 0;
        const Spread search = fittedSearch(path, rounds, size);
        std::printf("  %-55s %2d px  median %8.3f ms  (min %8.3f, max %8.3f)\n", path, size,
                    search.median, search.min, search.max);
    }
    return 0;
}
