// Start-up time of pixelkiln: from process start to the first painted editor
// window, next to the same for an empty window of the same size, measured
// alternately in one run. Each sample is a fresh process of this program,
// timed by the parent from the moment it starts the child until the child
// reports its first paint, so program loading and Qt's own start count too.

#include "document/services.h"
#include "editor/main.h"
#include "platform/catalogues/translations.h"
#include "platform/dialogservice.h"

#include "bench/rounds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Reported once the paint has been handled and flushed.
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
                // exit(), not quit(): quit() asks the windows first, and the
                // editor window refuses to close but through its Exit button.
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int child(int argc, char *argv[], bool editorWindow)
{
    QApplication app(argc, argv);
    platform::MessageBoxDialogs dialogs(QStringLiteral("Pixelkiln"));
    std::unique_ptr<platform::Translations> translations;
    std::unique_ptr<document::Services> services;
    std::unique_ptr<QWidget> window;
    if (editorWindow) {
        // As the program starts: its catalogue for the user's language first.
        translations = std::make_unique<platform::Translations>(
            QStringLiteral("pixelkiln"),
            QStringList {QStringLiteral("qtbase"), QStringLiteral("qtserialport")});
        services = std::make_unique<document::Services>();
        window = std::make_unique<editor::Main>(dialogs, services->document, services->operations,
                                                services->settings);
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(editor::Main::innerSize());
    }
    FirstPaint firstPaint;
    window->installEventFilter(&firstPaint);
    window->show();
    return app.exec();
}

struct Sample
{
    double ms = 0;
    double cpuMs = 0; // of the child, user and system
};

Sample sample(const QString &program, const QString &mode)
{
    const double cpuBefore = bench::childrenCpuSeconds();
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, {mode});
    process.waitForReadyRead(30000);
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const QByteArray line = process.readLine().trimmed();
    process.waitForFinished(30000);
    if (line != "painted") {
        std::fprintf(stderr, "bench_startup: child %s did not report a paint:\n%s\n",
                     qPrintable(mode), process.readAllStandardError().constData());
        std::exit(1);
    }
    return {ms, (bench::childrenCpuSeconds() - cpuBefore) * 1000.0};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && (qstrcmp(argv[1], "--editor") == 0 || qstrcmp(argv[1], "--empty") == 0))
        return child(argc, argv, qstrcmp(argv[1], "--editor") == 0);

    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 31;
    std::vector<double> editorTimes, emptyTimes, ratios, cpuRatios;
    sample(program, QStringLiteral("--empty")); // warm the file cache
    for (int round = 0; round < rounds; ++round) {
        const Sample editor = sample(program, QStringLiteral("--editor"));
        const Sample empty = sample(program, QStringLiteral("--empty"));
        editorTimes.push_back(editor.ms);
        emptyTimes.push_back(empty.ms);
        ratios.push_back(editor.ms / empty.ms);
        cpuRatios.push_back(editor.cpuMs / empty.cpuMs);
    }
    std::printf("start-up to first paint, editor and empty window in turns, %d rounds (median, "
                "min to max; platform %s):\n",
                rounds,
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default"
                                                     : qgetenv("QT_QPA_PLATFORM").constData());
    bench::printSpread("editor window", editorTimes, " ms");
    bench::printSpread("empty window", emptyTimes, " ms");
    bench::printSpread("ratio", ratios);
    bench::printSpread("ratio of processor time", cpuRatios);
    return 0;
}
