// Each of pixelkiln's commands, next to an empty Qt Core program that does
// nothing but start and end (bench_emptycore), in processor time: what a
// Makefile or a production line pays a call. The two run in turns, A B A B,
// a batch of calls each, and each round's ratio counts, so a machine busy at
// one moment slows both sides of that round. The processor time of a child
// is the kernel's exact run time of it, user and system, which a shared
// machine disturbs far less than the wall clock; the wall clock is printed
// too. convert of a small font is also set beside pcf2bdf turning X11's
// 5x8 into BDF, where both are installed.
//
// The commands: --version, --help, ports, convert (pixelkiln's own format to
// BDF, and X11's 5x8.pcf.gz read through FreeType), render (PNG), send,
// show and backlight to a pseudo-terminal without pauses, and the safety
// net's --restore (the list, and an entry written to a file) in a scratch
// data folder. fonts has its own bench, next to fc-list.
//
// bench_commands [ROUNDS [PIXELKILN]] measures another build of pixelkiln
// where one is named.

#include "font/formats/fontfile.h"
#include "tests/support/ptypair.h"
#include "tests/support/randomfont.h"

#include "bench/rounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Call
{
    std::string label;
    std::vector<std::string> words; // the program first
};

struct Cost
{
    double cpuMs = 0;
    double wallMs = 0;
};

double nowMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs the call, its output thrown away; false where it did not end with
// status 0.
bool runOnce(const Call &call)
{
    return bench::runToEnd(call.words, false) == 0;
}

Cost runBatch(const Call &call, int calls, const std::function<void()> &after)
{
    const double cpuBefore = bench::childrenCpuSeconds();
    const double wallBefore = nowMs();
    for (int i = 0; i < calls; ++i) {
        if (!runOnce(call)) {
            std::fprintf(stderr, "bench_commands: %s failed\n", call.label.c_str());
            std::exit(1);
        }
        if (after)
            after();
    }
    return {(bench::childrenCpuSeconds() - cpuBefore) * 1e3 / calls,
            (nowMs() - wallBefore) / calls};
}

void compare(const Call &call, const Call &baseline, int rounds, int calls, const char *goal,
             const std::function<void()> &after = {})
{
    std::vector<double> cpu, wall, cpuMs;
    for (int round = 0; round <= rounds; ++round) {
        const Cost base = runBatch(baseline, calls, {});
        const Cost cost = runBatch(call, calls, after);
        if (round == 0) // warms the caches up
            continue;
        cpu.push_back(cost.cpuMs / std::max(base.cpuMs, 1e-3));
        wall.push_back(cost.wallMs / std::max(base.wallMs, 1e-3));
        cpuMs.push_back(cost.cpuMs);
    }
    std::printf("%s (%.2f ms of processor time a call)\n", call.label.c_str(),
                bench::spreadOf(cpuMs).median);
    bench::printSpread(("processor time over " + baseline.label).c_str(), cpu, "", goal);
    bench::printSpread(("wall time over " + baseline.label).c_str(), wall);
}

bool writeBytes(const QString &path, const std::string &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
        file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

std::string local(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    constexpr int Calls = 5;

    QTemporaryDir scratch;
    PtyPair line;
    const QString font = scratch.filePath(QStringLiteral("bench.fnt"));
    if (!scratch.isValid() || !line.isValid() ||
        !writeBytes(font, font::encodeFontFile(randomFont(1)))) {
        std::fprintf(stderr, "bench_commands: no scratch folder, pseudo-terminal or font\n");
        return 1;
    }
    // The safety net of the calls, and their settings, are the scratch
    // folder's: one entry in it, which --restore lists and writes out.
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
    // Another build of pixelkiln may be given, to set one build beside another.
    const std::string pixelkiln = argc > 2 ? argv[2] : PIXELKILN_EXECUTABLE;
    const std::string dir = local(scratch.path());
    const std::string port = local(line.slavePath());
    if (!runOnce({"", {pixelkiln, "convert", local(font), dir + "/replaced.fnt"}}) ||
        !runOnce({"", {pixelkiln, "convert", local(font), dir + "/replaced.fnt"}})) {
        std::fprintf(stderr, "bench_commands: no entry for --restore\n");
        return 1;
    }
    const auto drain = [&line] { line.take(); };

    const Call empty {"empty Qt Core", {EMPTY_CORE_EXECUTABLE}};
    const char *goal = "at most 1.5";
    std::printf("pixelkiln's commands next to an empty Qt Core program, %d rounds of %d calls "
                "each (median, min to max):\n",
                rounds, Calls);
    const std::vector<Call> calls {
        {"--version", {pixelkiln, "--version"}},
        {"--help", {pixelkiln, "--help"}},
        {"ports", {pixelkiln, "ports"}},
        {"convert FONT.fnt FONT.bdf", {pixelkiln, "convert", local(font), dir + "/out.bdf"}},
        {"render FONT -o SCREEN.png", {pixelkiln, "render", local(font), "-o", dir + "/out.png"}},
        {"send (no pauses)",
         {pixelkiln, "send", local(font), "--port", port, "--pages", "0", "--no-prompt", "--delay",
          "0", "--quiet"}},
        {"show TEXT", {pixelkiln, "show", "Hello", "--port", port, "--quiet"}},
        {"backlight on", {pixelkiln, "backlight", "on", "--port", port}},
        {"--restore (the list)", {pixelkiln, "--restore"}},
        {"--restore 1 FILE", {pixelkiln, "--restore", "1", dir + "/restored.fnt"}},
    };
    for (const Call &call : calls)
        compare(call, empty, rounds, Calls, goal, drain);

    const QString packed = QStringLiteral("/usr/share/fonts/X11/misc/5x8.pcf.gz");
    const QString pcf2bdf = QStandardPaths::findExecutable(QStringLiteral("pcf2bdf"));
    const QString pcf = scratch.filePath(QStringLiteral("5x8.pcf"));
    QProcess gunzip;
    gunzip.setStandardOutputFile(pcf);
    if (pcf2bdf.isEmpty() || !QFile::exists(packed) ||
        (gunzip.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), packed}),
         !gunzip.waitForFinished() || gunzip.exitCode() != 0)) {
        std::printf("convert next to pcf2bdf: not measured (pcf2bdf or xfonts-base is not "
                    "installed)\n");
        return 0;
    }
    const Call pcfToBdf {"pcf2bdf", {local(pcf2bdf), "-o", dir + "/5x8.bdf", local(pcf)}};
    std::printf("\nconvert next to pcf2bdf turning X11's 5x8 into BDF:\n");
    compare({"convert FONT.fnt FONT.bdf", {pixelkiln, "convert", local(font), dir + "/out.bdf"}},
            pcfToBdf, rounds, Calls, "at most 2");
    compare({"convert 5x8.pcf.gz 5x8.fnt (through FreeType)",
             {pixelkiln, "convert", local(packed), dir + "/5x8.fnt"}},
            pcfToBdf, rounds, Calls, "at most 2");
    compare({"an empty Qt Core program", {EMPTY_CORE_EXECUTABLE}}, pcfToBdf, rounds, Calls,
            nullptr);
    return 0;
}
