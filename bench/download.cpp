// A full download (both glyph pages, their store commands and the test text)
// over a pseudo-terminal, the "Press OK." prompts answered at once: the time
// the program itself takes, next to the time the same bytes need on a real
// line at 9600 baud. The line is what the user should be waiting for.

#include "document/services.h"
#include "editor/main.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "lcdlink/operations/lcdoperations.h"
#include "lcdlink/port/port.h"
#include "lcdlink/window/dl.h"
#include "tests/support/ptypair.h"
#include "tests/support/scripteddialogs.h"

#include "bench/rounds.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// The processor time of this process, user and system.
double processorSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 81;

    PtyPair line;
    if (!line.isValid()) {
        std::fprintf(stderr, "bench_download: no pseudo-terminal\n");
        return 1;
    }
    platform::ScriptedDialogs dialogs; // answers every prompt at once
    document::Services services(settings::SettingsFile::forUser(), [&line](int count) {
        return QList<lcdlink::PortDevice>(
            count, lcdlink::PortDevice {line.slavePath(), QStringLiteral("bench line"), true, {}});
    });
    editor::Main editor(dialogs, services.document, services.operations, services.settings);
    font::GlyphTable glyphs;
    for (int code = 32; code <= 191; ++code)
        glyphs.SetDot(code, code % 48, 1);
    services.document.replaceFont(glyphs);
    editor.show();
    editor.findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    auto *dl = editor.findChild<lcdlink::DL *>(QStringLiteral("DL"));
    dl->findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(0);
    dl->findChild<QComboBox *>(QStringLiteral("Combo2"))->setCurrentIndex(1);
    auto *download = dl->findChild<QPushButton *>(QStringLiteral("Command3"));

    // Page pair 1, the second entry of the list.
    const lcdlink::Bytes sequence = lcdlink::sequenceBytes(lcdlink::fullDownload(glyphs, 1));
    const auto bytes = static_cast<qsizetype>(sequence.size());
    const lcdlink::LineSettings line9600 = *lcdlink::parseSettings(lcdlink::displayLineSettings());
    const double wireMs = static_cast<double>(bytes) * lcdlink::bitsPerCharacter(line9600) /
        line9600.baudRate * 1000.0;
    std::vector<double> ofWire, ratios, cpuRatios;
    for (int round = 0; round <= rounds; ++round) {
        dialogs.clear();
        QElapsedTimer timer;
        double cpuBefore = processorSeconds();
        timer.start();
        download->click();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        const double cpu = processorSeconds() - cpuBefore;
        const qsizetype arrived = line.take().size();
        if (arrived != bytes || dialogs.texts().size() != 2) {
            std::fprintf(stderr, "bench_download: %lld of %lld bytes arrived; boxes: %s\n",
                         static_cast<long long>(arrived), static_cast<long long>(bytes),
                         qPrintable(dialogs.texts().join(QStringLiteral(" | "))));
            return 1;
        }
        // The same bytes, opened, written, drained and closed without the
        // program: what any sender pays.
        cpuBefore = processorSeconds();
        timer.restart();
        const int fd = ::open(QFile::encodeName(line.slavePath()).constData(), O_RDWR | O_NOCTTY);
        const bool written = fd >= 0 &&
            ::write(fd, sequence.data(), sequence.size()) == static_cast<ssize_t>(sequence.size());
        if (fd >= 0) {
            ::tcdrain(fd);
            ::close(fd);
        }
        const double bareMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        const double bareCpu = processorSeconds() - cpuBefore;
        if (!written || line.take().size() != bytes) {
            std::fprintf(stderr, "bench_download: the bare write did not arrive\n");
            return 1;
        }
        if (round > 0) { // the first round warms up
            ofWire.push_back(100.0 * ms / wireMs);
            ratios.push_back(ms / bareMs);
            cpuRatios.push_back(cpu / std::max(bareCpu, 1e-6));
        }
    }
    std::printf("full download of %lld bytes through the DL window, next to the same bytes "
                "written straight to the line, %d rounds (median, min to max):\n",
                static_cast<long long>(bytes), rounds);
    bench::printSpread("program's own time, of wire time", ofWire, " %");
    bench::printSpread("over the bare write", ratios);
    bench::printSpread("the same in processor time", cpuRatios);
    std::printf("  wire time at 9600 baud                 %8.2f ms\n", wireMs);
    return 0;
}
