// Opening the Import from Font window: from its construction to its first
// paint, next to an empty dialog of the same size, in turns in one process,
// the ratio taken in each round. The window shows first and then judges the
// fonts and fits the size; how long that takes after the paint is printed
// too. Two cases: nothing remembered (it then picks the font that reads
// best), and a remembered outline font.

#include "document/fontdocument.h"
#include "editor/fontimportwindow.h"
#include "platform/dialogservice.h"
#include "platform/settings/settingsfile.h"

#include "bench/rounds.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The time of the window's first paint, taken when it has been painted:
// what comes after it in the same turn of the event loop does not count.
class PaintSeen : public QObject
{
public:
    explicit PaintSeen(const QElapsedTimer &timer) : m_timer(timer) { }
    double ms = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && ms < 0 && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            widget->removeEventFilter(this);
            // The paint itself, then the time.
            QCoreApplication::sendEvent(widget, event);
            ms = static_cast<double>(m_timer.nsecsElapsed()) / 1e6;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &m_timer;
};

// Milliseconds from now until the window made by make has painted once.
template<typename Make>
double untilPainted(Make make, std::unique_ptr<QDialog> &window)
{
    QElapsedTimer timer;
    timer.start();
    window = make();
    PaintSeen paint(timer);
    window->installEventFilter(&paint);
    window->show();
    while (paint.ms < 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return paint.ms;
}

void measure(const char *title, const settings::SettingsFile &settings, int rounds)
{
    platform::MessageBoxDialogs dialogs(QStringLiteral("Pixelkiln"));
    document::FontDocument document;
    const auto makeImport = [&] {
        return std::unique_ptr<QDialog>(
            new editor::FontImportWindow(dialogs, document, [] { return 65; }, settings));
    };
    // Its size, and fontconfig's first loading, which happens once a run.
    std::unique_ptr<QDialog> window;
    const double first = untilPainted(makeImport, window);
    const QSize size = window->size();
    window.reset();

    std::vector<double> importTimes, emptyTimes, ratios, fitTimes;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer opening;
        opening.start();
        importTimes.push_back(untilPainted(makeImport, window));
        auto *problem = window->findChild<QLabel *>(QStringLiteral("problem"));
        while (problem->text() == editor::FontImportWindow::tr("Fitting…"))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        fitTimes.push_back(static_cast<double>(opening.nsecsElapsed()) / 1e6 - importTimes.back());
        window.reset();
        emptyTimes.push_back(untilPainted(
            [&] {
                auto dialog = std::make_unique<QDialog>();
                dialog->resize(size);
                return dialog;
            },
            window));
        window.reset();
        ratios.push_back(importTimes.back() / emptyTimes.back());
    }
    std::printf("%s, %d rounds (median, min to max; first opening of the run %.1f ms):\n", title,
                rounds, first);
    bench::printSpread("import window to first paint", importTimes, " ms");
    bench::printSpread("empty dialog of its size", emptyTimes, " ms");
    bench::printSpread("ratio", ratios, "", "at most 3");
    bench::printSpread("then judging and fitting", fitTimes, " ms");
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform's notes on what it cannot do, at every window.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtWarningMsg || !text.contains(QStringLiteral("This plugin does not support")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 31;
    QTemporaryDir scratch;
    const settings::SettingsFile nothing(scratch.filePath(QStringLiteral("nothing.conf")));
    measure("Import from Font window, nothing remembered", nothing, rounds);
    const settings::SettingsFile remembered(scratch.filePath(QStringLiteral("dejavu.conf")));
    remembered.setValue(QStringLiteral("import/family"), QStringLiteral("DejaVu Sans Mono"));
    remembered.setValue(QStringLiteral("import/style"), QStringLiteral("Book"));
    measure("Import from Font window, DejaVu Sans Mono remembered", remembered, rounds);
    return 0;
}
