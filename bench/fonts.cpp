// pixelkiln fonts against fc-list asked for the same list: the fields
// pixelkiln's list is made of (family, style, file, face index, outline or
// bitmap, pixel sizes) of every font fontconfig knows,
//
//     fc-list : family style file index scalable pixelsize
//
// in turns with pixelkiln --version and an empty Qt Core program
// (bench_emptycore), which show how much of the command is the program's
// start-up: loading the libraries it links and starting Qt. Both commands run
// in the user's environment, so that fontconfig's cache is as warm for one as
// for the other; the round that warms up also leaves pixelkiln's own answers
// of which bitmap fonts fit in the user's cache folder, as any run before
// would. pixelkiln lists the X11 folders' bitmap fonts too, which fontconfig
// may reject: its list can be longer. The processor time of each is its
// user and system time as getrusage(RUSAGE_CHILDREN) counts it once the
// child has been waited for.

#include "bench/rounds.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample
{
    double ms = 0;
    double cpuMs = 0;
    int status = -1;
};

// The command run to its end with its output thrown away, as a user piping
// it to a file would see it but for the writing.
Sample run(const std::vector<std::string> &command)
{
    Sample sample;
    const double cpuBefore = bench::childrenCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    sample.status = bench::runToEnd(command);
    const auto end = std::chrono::steady_clock::now();
    sample.ms = std::chrono::duration<double, std::milli>(end - start).count();
    sample.cpuMs = (bench::childrenCpuSeconds() - cpuBefore) * 1000.0;
    return sample;
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 41;
    const std::vector<std::string> fonts {PIXELKILN_EXECUTABLE, "fonts"};
    const std::vector<std::string> fcList {"fc-list", ":",     "family",   "style",
                                           "file",    "index", "scalable", "pixelsize"};
    const std::vector<std::string> version {PIXELKILN_EXECUTABLE, "--version"};
    const std::vector<std::string> emptyCore {EMPTY_CORE_EXECUTABLE};

    std::vector<double> fontsMs, fcListMs, versionMs, emptyMs;
    std::vector<double> cpuRatios, wallRatios, versionRatios, emptyRatios, beyondVersion,
        onCoreStartUp;
    std::vector<double> fontsCpu, fcListCpu;
    for (int round = 0; round <= rounds; ++round) {
        const Sample a = run(fonts);
        const Sample b = run(fcList);
        const Sample c = run(version);
        const Sample d = run(emptyCore);
        if (a.status != 0 || b.status != 0 || c.status != 0 || d.status != 0) {
            std::fprintf(stderr,
                         "bench_fonts: pixelkiln fonts %d, fc-list %d, --version %d, "
                         "bench_emptycore %d\n",
                         a.status, b.status, c.status, d.status);
            return 1;
        }
        if (round == 0) // warms the caches of both
            continue;
        fontsMs.push_back(a.ms);
        fcListMs.push_back(b.ms);
        versionMs.push_back(c.ms);
        emptyMs.push_back(d.ms);
        fontsCpu.push_back(a.cpuMs);
        fcListCpu.push_back(b.cpuMs);
        cpuRatios.push_back(a.cpuMs / b.cpuMs);
        wallRatios.push_back(a.ms / b.ms);
        versionRatios.push_back(c.cpuMs / b.cpuMs);
        emptyRatios.push_back(d.cpuMs / b.cpuMs);
        beyondVersion.push_back((a.cpuMs - c.cpuMs) / b.cpuMs);
        onCoreStartUp.push_back((a.cpuMs - c.cpuMs + d.cpuMs) / b.cpuMs);
    }
    std::printf("pixelkiln fonts, fc-list of the same fields, pixelkiln --version and an empty "
                "Qt Core program in turns, %d rounds (median, min to max):\n",
                rounds);
    bench::printSpread("fonts", fontsMs, " ms");
    bench::printSpread("fc-list", fcListMs, " ms");
    bench::printSpread("--version", versionMs, " ms");
    bench::printSpread("empty Qt Core program", emptyMs, " ms");
    bench::printSpread("fonts, processor time", fontsCpu, " ms");
    bench::printSpread("fc-list, processor time", fcListCpu, " ms");
    bench::printSpread("fonts over fc-list, wall time", wallRatios);
    bench::printSpread("--version over fc-list, processor", versionRatios);
    bench::printSpread("empty Qt Core over fc-list, processor", emptyRatios);
    // The command's own work, its program's start-up aside; and what the
    // command would take on a start-up no dearer than Qt Core's.
    bench::printSpread("fonts beyond --version, of fc-list", beyondVersion);
    bench::printSpread("fonts, Qt Core's start-up, of fc-list", onCoreStartUp);
    bench::printSpread("fonts over fc-list, processor time", cpuRatios, "", "at most 1.2");
    return 0;
}
