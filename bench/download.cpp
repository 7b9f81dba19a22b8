// A full download (both glyph pages, their store commands and the test text)
// over a pseudo-terminal, the "Press OK." prompts answered at once: the time
// the program itself takes, next to the time the same bytes need on a real
// line at 9600 baud. The line is what the user should be waiting for.

#include "document/lcdoperations.h"
#include "document/services.h"
#include "editor/main.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "lcdlink/port/port.h"
#include "lcdlink/window/dl.h"
#include "tests/support/ptypair.h"
#include "tests/support/scripteddialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 25;

    PtyPair line;
    if (!line.isValid()) {
        std::fprintf(stderr, "bench_download: no pseudo-terminal\n");
        return 1;
    }
    platform::ScriptedDialogs dialogs; // answers every prompt at once
    editor::Services services([&line](int count) {
        return QList<lcdlink::PortDevice>(
            count, lcdlink::PortDevice {line.slavePath(), QStringLiteral("bench line"), true, {}});
    });
    editor::Main editor(dialogs, services.document, services.operations);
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
    const auto bytes =
        static_cast<qsizetype>(lcdlink::sequenceBytes(lcdlink::fullDownload(glyphs, 1)).size());
    std::vector<double> times;
    for (int round = 0; round <= rounds; ++round) {
        dialogs.clear();
        QElapsedTimer timer;
        timer.start();
        download->click();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        const qsizetype arrived = line.take().size();
        if (arrived != bytes || dialogs.texts().size() != 2) {
            std::fprintf(stderr, "bench_download: %lld of %lld bytes arrived; boxes: %s\n",
                         static_cast<long long>(arrived), static_cast<long long>(bytes),
                         qPrintable(dialogs.texts().join(QStringLiteral(" | "))));
            return 1;
        }
        if (round > 0) // the first round warms up
            times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    // 8 data bits, a start and a stop bit: 10 bits on the line per byte.
    const lcdlink::LineSettings line9600 = *lcdlink::parseSettings(lcdlink::displayLineSettings());
    const double wireMs = static_cast<double>(bytes) * lcdlink::bitsPerCharacter(line9600) /
        line9600.baudRate * 1000.0;
    std::printf("full download of %lld bytes, median of %d runs:\n", static_cast<long long>(bytes),
                rounds);
    std::printf("  program's own time   %8.2f ms (fastest %.2f, slowest %.2f)\n", median,
                times.front(), times.back());
    std::printf("  wire time at 9600    %8.2f ms\n", wireMs);
    std::printf("  ratio                %8.2f %% of wire time\n", 100.0 * median / wireMs);
    return 0;
}
