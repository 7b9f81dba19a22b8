// The Text Preview after an edit: the time from a dot toggled in a glyph that
// the preview shows to its screen painted anew, next to the time from a dot
// toggled in the editor's own glyph to the editor's grid painted anew,
// measured round by round, A B A B, in one run. The ratio says how many of
// the editor's own redraws the preview takes; at 1 or so it keeps up within
// the frame that the editor already takes.

#include "editor/textpreview.h"
#include "document/services.h"
#include "editor/main.h"
#include "editor/previewscreen.h"
#include "platform/dialogservice.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Runs the event loop until a widget inside window has been painted.
class NextPaint : public QObject
{
public:
    void waitFor(QWidget *window)
    {
        m_window = window;
        m_painted = false;
        QEventLoop loop;
        m_loop = &loop;
        qApp->installEventFilter(this);
        if (!m_painted)
            loop.exec();
        qApp->removeEventFilter(this);
        m_loop = nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && !m_painted && widget &&
            (widget == m_window || m_window->isAncestorOf(widget))) {
            m_painted = true;
            QTimer::singleShot(0, this, [this] {
                if (m_loop)
                    m_loop->quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window = nullptr;
    bool m_painted = false;
    QEventLoop *m_loop = nullptr;
};

struct Figures
{
    double median;
    double min;
    double max;
};

Figures figuresOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

double millisecondsUntilPainted(NextPaint &paint, QWidget *window, const auto &edit)
{
    QElapsedTimer timer;
    timer.start();
    edit();
    paint.waitFor(window);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 31;
    // The preview keeps its text in the settings file: the bench's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    platform::MessageBoxDialogs dialogs(QStringLiteral("Pixelkiln"));
    document::Services services;
    editor::Main editor(dialogs, services.document, services.operations, services.settings);
    NextPaint paint;
    editor.show();
    paint.waitFor(&editor);
    for (QAction *action : editor.actions()) {
        if (action->text() == editor::TextPreview::tr("Text Preview"))
            action->trigger();
    }
    auto *preview = editor.findChild<editor::TextPreview *>(QStringLiteral("TextPreview"));
    if (!preview) {
        std::fprintf(stderr, "the Text Preview did not open\n");
        return 1;
    }
    auto *screen = preview->findChild<editor::PreviewScreen *>(QStringLiteral("screen"));
    paint.waitFor(preview);

    // The editor shows "!" (33), which the test text lacks; the preview shows
    // "H" in its second cell.
    const int shownCode = editor.selectedCode();
    std::vector<double> previewTimes;
    std::vector<double> editorTimes;
    std::vector<double> ratios;
    for (int round = 0; round <= rounds; ++round) {
        const double previewMs = millisecondsUntilPainted(
            paint, screen, [&] { services.document.toggleDot('H', round % 48); });
        const double editorMs = millisecondsUntilPainted(
            paint, &editor, [&] { services.document.toggleDot(shownCode, round % 48); });
        if (round > 0) { // the first round warms up
            previewTimes.push_back(previewMs);
            editorTimes.push_back(editorMs);
            ratios.push_back(previewMs / editorMs);
        }
    }
    const Figures a = figuresOf(previewTimes);
    const Figures b = figuresOf(editorTimes);
    const Figures ratio = figuresOf(ratios);
    std::printf("A dot toggled to its glyph painted anew, %d rounds A B A B (median, min, max):\n",
                rounds);
    std::printf("  A  Text Preview's screen, 120 x 32 at scale %d  %7.3f  %7.3f  %7.3f ms\n",
                screen->scale(), a.median, a.min, a.max);
    std::printf("  B  editor's grid and preview of one glyph      %7.3f  %7.3f  %7.3f ms\n",
                b.median, b.min, b.max);
    std::printf("  ratio A / B, round by round                    %7.2f  %7.2f  %7.2f\n",
                ratio.median, ratio.min, ratio.max);
    return 0;
}
