// pixelkiln send, a full download to a pseudo-terminal without the pause:
// the time the command itself takes beyond starting the program at all
// (pixelkiln --version), next to the time the same bytes need on a real
// line at 9600 baud. The two commands run in turns, so both see the same
// machine.

#include "font/formats/fontfile.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "lcdlink/port/port.h"
#include "tests/support/ptypair.h"
#include "tests/support/randomfont.h"

#include "bench/rounds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Runs pixelkiln once and returns the wall time from start to exit in milliseconds. status gets
// the exit code, or -1 after a crash. cpuMs is the growth of the children's processor time across
// the call, so no other child may end meanwhile.
double runMs(const QStringList &arguments, int &status, double &cpuMs)
{
    const double cpuBefore = bench::childrenCpuSeconds();
    QProcess process;
    // A read from the null device ends at once, where QProcess's default pipe would leave the
    // child waiting.
    process.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(PIXELKILN_EXECUTABLE), arguments);
    process.waitForFinished(60000);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    cpuMs = (bench::childrenCpuSeconds() - cpuBefore) * 1000.0;
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A word that is no number reads as 0 and is raised to 1, so at least one round is measured.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 41;

    PtyPair line;
    QTemporaryDir folder;
    const QString font = folder.filePath(QStringLiteral("bench.fnt"));
    QFile file(font);
    const std::string content = font::encodeFontFile(randomFont(1));
    if (!line.isValid() || !file.open(QIODevice::WriteOnly) ||
        file.write(content.data(), static_cast<qint64>(content.size())) !=
            static_cast<qint64>(content.size())) {
        std::fprintf(stderr, "bench_commandline: no pseudo-terminal or no font file\n");
        return 1;
    }
    // QFile buffers its writes; closing puts the whole font on disk before the child opens it.
    file.close();

    // The page pair 0 here has to match the 0 given to fullDownload below, which sets the expected
    // byte count.
    const QStringList send {QStringLiteral("send"),        font,
                            QStringLiteral("--port"),      line.slavePath(),
                            QStringLiteral("--pages"),     QStringLiteral("0"),
                            QStringLiteral("--no-prompt"), QStringLiteral("--delay"),
                            QStringLiteral("0"),           QStringLiteral("--quiet")};
    const QStringList version {QStringLiteral("--version")};
    // Counted from an empty glyph table, not from the font sent: this relies on the length of a
    // download not depending on the dots, and the comparison in the loop ends the run if the two
    // differ.
    const auto bytes = static_cast<qsizetype>(
        lcdlink::sequenceBytes(lcdlink::fullDownload(font::GlyphTable(), 0)).size());

    const lcdlink::LineSettings line9600 = *lcdlink::parseSettings(lcdlink::displayLineSettings());
    // Bytes times bits per character, over bits per second: 960 bytes of 10 bits at 9600 baud
    // would give 1000 ms.
    const double wireMs = static_cast<double>(bytes) * lcdlink::bitsPerCharacter(line9600) /
        line9600.baudRate * 1000.0;
    std::vector<double> sendTimes, versionTimes, ratios, cpuRatios, ofWire;
    // Runs one round more than asked: 41 rounds make 42 pairs of runs, of which 41 count.
    for (int round = 0; round <= rounds; ++round) {
        int sendStatus = 0;
        int versionStatus = 0;
        double sendCpu = 0;
        double versionCpu = 0;
        const double sendMs = runMs(send, sendStatus, sendCpu);
        // Taken after each send, so that the count is this round's alone and the line is emptied
        // for the next.
        const qsizetype arrived = line.take().size();
        const double versionMs = runMs(version, versionStatus, versionCpu);
        // One failed or short run ends the bench, since a send that stopped early would look fast
        // and pull the figures down.
        if (sendStatus != 0 || versionStatus != 0 || arrived != bytes) {
            std::fprintf(stderr, "bench_commandline: send %d, --version %d, %lld of %lld bytes\n",
                         sendStatus, versionStatus, static_cast<long long>(arrived),
                         static_cast<long long>(bytes));
            return 1;
        }
        if (round > 0) { // the first round warms up
            sendTimes.push_back(sendMs);
            versionTimes.push_back(versionMs);
            ratios.push_back(sendMs / versionMs);
            cpuRatios.push_back(sendCpu / versionCpu);
            // Subtracting the --version run leaves what send adds to a bare start: 30 ms against
            // 20 ms, with 1000 ms on the wire, gives 1 %. Noise can make it negative when
            // --version happens to be the slower one.
            ofWire.push_back(100.0 * (sendMs - versionMs) / wireMs);
        }
    }
    std::printf("pixelkiln send --pages 0 --no-prompt --delay 0 to a pseudo-terminal and "
                "pixelkiln --version in turns, %d rounds (median, min to max):\n",
                rounds);
    bench::printSpread("send", sendTimes, " ms");
    bench::printSpread("--version", versionTimes, " ms");
    bench::printSpread("send over --version", ratios);
    bench::printSpread("the same in processor time", cpuRatios);
    std::printf("  wire time at 9600 baud                 %8.2f ms\n", wireMs);
    bench::printSpread("send beyond --version, of wire time", ofWire, " %", "at most 2 %");
    return 0;
}
