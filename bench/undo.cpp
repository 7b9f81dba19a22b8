// The memory a long editing session costs: the editor window clicked dot by
// dot, through its real grid, 20,000 times, with the heap in use measured
// before the first click, after 10,000 clicks and after 20,000. The history
// keeps 10,000 steps, so the second 10,000 clicks must not grow the heap.

#include "document/services.h"
#include "editor/main.h"
#include "font/glyphtable.h"
#include "platform/dialogservice.h"

#include <QApplication>
#include <QTest>

#include <malloc.h>

#include <cstdio>

namespace {

// The heap in use, which the history lives in; unlike the resident size, it
// does not depend on when the allocator gives pages back.
double heapBytes()
{
    malloc_trim(0);
    return static_cast<double>(mallinfo2().uordblks);
}

void click(editor::Main &window, int times, int &cell)
{
    for (int i = 0; i < times; ++i) {
        auto *button = window.findChild<QWidget *>(QStringLiteral("PixelButton_%1").arg(cell));
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          button->mapTo(&window, button->rect().center()));
        cell = (cell + 7) % font::PixelsPerGlyph;
        if (i % 500 == 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::MessageBoxDialogs dialogs(QStringLiteral("Pixelkiln"));
    document::Services services;
    editor::Main window(dialogs, services.document, services.operations, services.settings);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fputs("bench_undo: the editor window was never shown\n", stderr);
        return 1;
    }
    QCoreApplication::processEvents();

    const int half = document::FontDocument::HistoryLimit;
    int cell = 0;
    // One click first, so that what the first step allocates once (the
    // history's own list, the step's name) is counted with the idle editor.
    click(window, 1, cell);
    const double idle = heapBytes();
    click(window, half, cell);
    const double first = heapBytes();
    const int firstSteps = services.document.history().count();
    click(window, half, cell);
    const double second = heapBytes();
    const int secondSteps = services.document.history().count();

    std::printf("undo history of dot clicks in the editor (heap in use):\n");
    std::printf("  idle editor               %8.0f KiB\n", idle / 1024);
    std::printf("  bytes a step              %8.1f\n", (first - idle) / half);
    std::printf("  after %5d clicks         %8.3f x idle  (%d steps kept)\n", half, first / idle,
                firstSteps);
    std::printf("  after %5d clicks         %8.3f x idle  (%d steps kept)\n", 2 * half,
                second / idle, secondSteps);
    std::printf("  second %5d over first    %8.3f\n", half, second / first);
    return 0;
}
