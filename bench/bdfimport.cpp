// Reading GNU Unifont as BDF (about 9 MB, 57,000 glyphs): pixelkiln's import
// next to bdftopcf reading the same file, alternately over several rounds in
// one run. Both are child processes timed from their start to their exit, so
// process start counts on both sides; the import reads its file in pieces of
// 64 KiB, as the program does. Then the peak memory of the import of Unifont
// next to that of the small X11 font 5x8: the reader keeps no more of a
// large file than of a small one.

#include "font/formats/bdf.h"
#include "bench/rounds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The peak resident memory of this process in kB, or -1 where the system
// does not tell it.
long peakMemoryKb()
{
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (status == nullptr)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kb = std::strtol(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return kb;
}

// The child: imports the file and prints "ok <clipped codes> <peak kB>".
int importChild(const char *path)
{
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "bench_bdfimport: cannot open %s\n", path);
        return 1;
    }
    static char piece[64 * 1024];
    font::BdfReader reader;
    while (reader.needsMore()) {
        const std::size_t size = std::fread(piece, 1, sizeof piece, file);
        if (size == 0)
            break;
        reader.feed(std::string_view(piece, size));
    }
    std::fclose(file);
    const font::ReadResult result = reader.finish();
    if (!result.ok()) {
        std::fprintf(stderr, "bench_bdfimport: %s refused at line %lld (%s)\n", path,
                     result.problem.line, result.problem.word.c_str());
        return 1;
    }
    std::printf("ok %zu %ld\n", result.clippedCodes.size(), peakMemoryKb());
    return 0;
}

[[noreturn]] void giveUp(const QString &reason)
{
    std::fprintf(stderr, "bench_bdfimport: %s\n", qPrintable(reason));
    std::exit(1);
}

void runOrGiveUp(const QString &program, const QStringList &arguments,
                 const QString &outputFile = QString())
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        giveUp(QStringLiteral("%1 %2 failed: %3")
                   .arg(program, arguments.join(u' '),
                        QString::fromLocal8Bit(process.readAllStandardError())));
}

// An X11 font as BDF in the scratch folder, through gzip and pcf2bdf.
QString bdfOf(const QString &name, const QTemporaryDir &scratch)
{
    const QString packed = QStringLiteral("/usr/share/fonts/X11/misc/%1.pcf.gz").arg(name);
    if (!QFile::exists(packed))
        giveUp(QStringLiteral("%1 is not installed (xfonts-unifont, xfonts-base)").arg(packed));
    if (QStandardPaths::findExecutable(QStringLiteral("pcf2bdf")).isEmpty())
        giveUp(QStringLiteral("pcf2bdf is not installed"));
    const QString pcf = scratch.filePath(name + QStringLiteral(".pcf"));
    const QString bdf = scratch.filePath(name + QStringLiteral(".bdf"));
    runOrGiveUp(QStringLiteral("gzip"), {QStringLiteral("-dc"), packed}, pcf);
    runOrGiveUp(QStringLiteral("pcf2bdf"), {QStringLiteral("-o"), bdf, pcf});
    return bdf;
}

struct Sample
{
    double ms = 0;
    QByteArray output;
    double cpuMs = 0;
};

Sample sample(const QString &program, const QStringList &arguments)
{
    const double cpuBefore = bench::childrenCpuSeconds();
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    Sample result {static_cast<double>(timer.nsecsElapsed()) / 1e6, process.readAllStandardOutput(),
                   (bench::childrenCpuSeconds() - cpuBefore) * 1000.0};
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        giveUp(QStringLiteral("%1 %2 failed: %3")
                   .arg(program, arguments.join(u' '),
                        QString::fromLocal8Bit(process.readAllStandardError())));
    return result;
}

// The peak memory a child reported, in kB.
long reportedPeakKb(const QByteArray &output)
{
    const QList<QByteArray> words = output.trimmed().split(' ');
    if (words.size() != 3 || words[0] != "ok")
        giveUp(QStringLiteral("the import reported: %1").arg(QString::fromLocal8Bit(output)));
    return words[2].toLong();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--import") == 0)
        return importChild(argv[2]);

    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    if (QStandardPaths::findExecutable(QStringLiteral("bdftopcf")).isEmpty())
        giveUp(QStringLiteral("bdftopcf (xfonts-utils) is not installed"));
    QTemporaryDir scratch;
    if (!scratch.isValid())
        giveUp(QStringLiteral("no scratch folder: %1").arg(scratch.errorString()));
    const QString unifont = bdfOf(QStringLiteral("unifont"), scratch);
    const QString small = bdfOf(QStringLiteral("5x8"), scratch);

    const QString self = QCoreApplication::applicationFilePath();
    const QString bdftopcf = QStandardPaths::findExecutable(QStringLiteral("bdftopcf"));
    const QStringList toolArguments {QStringLiteral("-o"), QStringLiteral("/dev/null"), unifont};
    const QStringList importArguments {QStringLiteral("--import"), unifont};
    // Once each first, to warm the file cache.
    sample(bdftopcf, toolArguments);
    sample(self, importArguments);
    std::vector<double> toolTimes, importTimes, ratios, cpuRatios;
    for (int round = 0; round < rounds; ++round) {
        const Sample tool = sample(bdftopcf, toolArguments);
        const Sample import = sample(self, importArguments);
        toolTimes.push_back(tool.ms);
        importTimes.push_back(import.ms);
        ratios.push_back(import.ms / tool.ms);
        cpuRatios.push_back(import.cpuMs / tool.cpuMs);
    }

    const long largeKb = reportedPeakKb(sample(self, importArguments).output);
    const long smallKb = reportedPeakKb(sample(self, {QStringLiteral("--import"), small}).output);

    std::printf("reading GNU Unifont as BDF (%.1f MB), bdftopcf and the import in turns, %d "
                "rounds (median, min to max):\n",
                static_cast<double>(QFile(unifont).size()) / 1e6, rounds);
    bench::printSpread("bdftopcf -o /dev/null", toolTimes, " ms");
    bench::printSpread("pixelkiln import", importTimes, " ms");
    bench::printSpread("ratio", ratios);
    bench::printSpread("ratio of processor time", cpuRatios);
    std::printf("peak memory (VmHWM) of the import:\n");
    std::printf("  GNU Unifont  %8ld kB\n", largeKb);
    std::printf("  5x8 (%.0f kB) %8ld kB\n", static_cast<double>(QFile(small).size()) / 1e3,
                smallKb);
    std::printf("  ratio        %8.2f\n",
                static_cast<double>(largeKb) / static_cast<double>(smallKb));
    return 0;
}
