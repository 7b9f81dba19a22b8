// The font overview: the time from the View Font click to the first painted
// overview, next to the time an empty window of the same size takes to show
// and paint, measured alternately in one run; and the process's peak memory
// with the overview open against without it, each in a fresh process.

#include "editor/viewfont.h"
#include "document/services.h"
#include "editor/main.h"
#include "platform/dialogservice.h"
#include "platform/twips.h"

#include "bench/rounds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Runs the event loop until window has been painted once (and flushed).
class FirstPaint : public QObject
{
public:
    // The filter is on the window only while this call runs. Resetting the flag first lets one
    // object serve many windows in turn, and clearing m_loop afterwards keeps a late timer from
    // reaching a loop that has left the stack.
    void waitFor(QWidget *window)
    {
        m_painted = false;
        window->installEventFilter(this);
        QEventLoop loop;
        m_loop = &loop;
        if (!m_painted)
            loop.exec();
        m_loop = nullptr;
        window->removeEventFilter(this);
    }

protected:
    // An event filter runs before the widget handles the event, so quitting here would stop the
    // clock before anything was drawn. The zero timer fires only once control is back in the event
    // loop, after the paint has been delivered. The event is passed on, as swallowing it would
    // leave the window unpainted.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] {
                if (m_loop)
                    m_loop->quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
    QEventLoop *m_loop = nullptr;
};

// Deferred deletes are sent by name because processEvents alone need not deliver them. This keeps
// the teardown of one window out of the time measured for the next.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Sets every third dot, shifted by one from code to code: code 32 has pixels 1, 4, 7 and so on,
// code 33 has 0, 3, 6. Each of the 160 glyphs gets 16 of its 48 dots, so none is blank or full.
font::GlyphTable busyFont()
{
    font::GlyphTable glyphs;
    for (int code = 32; code <= 191; ++code)
        for (int pixel = 0; pixel < 48; ++pixel)
            glyphs.SetDot(code, pixel, (code + pixel) % 3 == 0);
    return glyphs;
}

// VmHWM is the kernel's high-water mark of resident memory and does not fall when memory is
// released, so one reading at the end covers the whole run. The label's six characters are cut off
// and the first field of what remains, such as "51200 kB", is the number. Gives -1 where the file
// or the line is absent.
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// A fresh process: the editor, and with the overview open if asked.
int memoryChild(bool withOverview)
{
    platform::MessageBoxDialogs dialogs(QStringLiteral("Pixelkiln"));
    document::Services services;
    editor::Main editor(dialogs, services.document, services.operations, services.settings);
    services.document.replaceFont(busyFont());
    FirstPaint paint;
    editor.show();
    paint.waitFor(&editor);
    if (withOverview) {
        editor.findChild<QPushButton *>(QStringLiteral("Command7"))->click();
        paint.waitFor(editor.findChild<editor::ViewFont *>(QStringLiteral("ViewFont")));
    }
    // Standard output carries this number alone, since memoryOf parses all of it.
    std::printf("%ld\n", peakKilobytes());
    return 0;
}

// Runs this same program with the mode as its argument. Output that is empty or no number becomes
// 0 and a failed reading arrives as -1, so only a result above 0 counts.
long memoryOf(const QString &mode)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {mode});
    child.waitForFinished(60000);
    return child.readAllStandardOutput().trimmed().toLong();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == u"--with-overview" || mode == u"--without-overview")
        return memoryChild(mode == u"--with-overview");
    // An argument that is no number converts to 0 and is raised to one round.
    const int rounds = mode.isEmpty() ? 101 : std::max(1, mode.toInt());

    platform::MessageBoxDialogs dialogs(QStringLiteral("Pixelkiln"));
    document::Services services;
    editor::Main editor(dialogs, services.document, services.operations, services.settings);
    services.document.replaceFont(busyFont());
    FirstPaint paint;
    editor.show();
    paint.waitFor(&editor);
    auto *viewFontButton = editor.findChild<QPushButton *>(QStringLiteral("Command7"));

    std::vector<double> overviewTimes;
    std::vector<double> emptyTimes;
    std::vector<double> ratios;
    // Runs one time more than asked, as round 0 is measured but not kept.
    for (int round = 0; round <= rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        viewFontButton->click();
        // The click has to create the overview before it returns, since it is looked up at once.
        // QPointer turns null by itself if closing the window deletes it.
        QPointer<QWidget> overview =
            editor.findChild<editor::ViewFont *>(QStringLiteral("ViewFont"));
        paint.waitFor(overview);
        const double overviewMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        overview->close();
        flushDeletes();

        // The clock restarts before the widget is built, so construction counts here as it does
        // for the overview.
        timer.restart();
        auto empty = std::make_unique<QWidget>();
        empty->resize(platform::twipsSize(8112, 5688));
        empty->show();
        paint.waitFor(empty.get());
        const double emptyMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        empty.reset();
        flushDeletes();

        if (round > 0) { // the first round warms up
            overviewTimes.push_back(overviewMs);
            emptyTimes.push_back(emptyMs);
            // The ratio is taken within a round, so that a slow spell of the machine weighs on
            // both times: 30 ms against 20 ms gives 1.5.
            ratios.push_back(overviewMs / emptyMs);
        }
    }
    std::printf("View Font click to first painted overview, next to an empty window of the same "
                "size, %d rounds (median, min to max):\n",
                rounds);
    bench::printSpread("overview (7,680 squares, 160 labels)", overviewTimes, " ms");
    bench::printSpread("empty window of the same size", emptyTimes, " ms");
    bench::printSpread("ratio", ratios, "", "under 2.0, aiming at 1.5");

    const long without = memoryOf(QStringLiteral("--without-overview"));
    const long with = memoryOf(QStringLiteral("--with-overview"));
    // One failed child drops the whole memory report, as a difference needs both numbers.
    if (without > 0 && with > 0) {
        std::printf("peak memory of the process:\n");
        std::printf("  editor alone           %8.1f MB\n", without / 1024.0);
        std::printf("  with the overview open %8.1f MB\n", with / 1024.0);
        std::printf("  difference             %8.1f MB\n", (with - without) / 1024.0);
    }
    return 0;
}
