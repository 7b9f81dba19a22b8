#pragma once

#include "virtuallcd/device/displaylog.h"
#include "display/displaymodel.h"
#include "virtuallcd/device/pseudoterminal.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class DialogService;
class ProgramArguments;
} // namespace platform

namespace lcdlink {

// A display without the hardware: a pseudo-terminal that pixelkiln's
// download window or pixelkiln send talk to as to the real display. What
// arrives feeds the model of the display; the window shows its screen
// scaled up, the line settings the sender set, the backlight and a log of
// the commands received. With a snapshot file, the screen is written there
// as a PNG of 120 x 32 pixels whenever it changes.
class VirtualDisplay : public QWidget
{
    Q_OBJECT

public:
    // Pixels a dot in the window and in its screenshots.
    static constexpr int Scale = 4;

    VirtualDisplay(platform::DialogService &dialogs, QString snapshotPath,
                   QWidget *parent = nullptr);

    bool isOpen() const { return m_line.isOpen(); }
    QString error() const { return m_line.error(); }
    QString devicePath() const { return m_line.devicePath(); }

    const DisplayModel &display() const { return m_display; }
    const DisplayLog &log() const { return m_log; }

    // Writes the screen as the window shows it; a failure is reported.
    bool saveScreenshot(const QString &path);
    // Asks where to save a screenshot; a file dialog unless replaced.
    void setScreenshotPathChooser(std::function<QString()> chooser)
    {
        m_choosePath = std::move(chooser);
    }

private:
    void receive(const QByteArray &bytes);
    void noteEvent(const DisplayModel::Event &event);
    void addToLog(DisplayLog::Change change);
    void checkLine();
    void showScreen();
    void writeSnapshot();
    void saveScreenshotAsked();

    platform::DialogService &m_dialogs;
    QString m_snapshotPath;
    QString m_snapshotError;
    PseudoTerminal m_line;
    DisplayModel m_display;
    DisplayLog m_log;
    std::optional<QString> m_lineSettings;
    bool m_screenChanged = false;
    std::function<QString()> m_choosePath;

    QLabel *m_device = nullptr;
    QLabel *m_screen = nullptr;
    QLabel *m_lineLabel = nullptr;
    QLabel *m_backlight = nullptr;
    QPushButton *m_save = nullptr;
    QPlainTextEdit *m_logView = nullptr;
};

// pixelkiln-lcd's arguments: --snapshot FILE, --help and --version.
platform::ProgramArguments virtualDisplayArguments();

// Ends the application on SIGINT or SIGTERM, as on its window's close box.
void quitOnTerminationSignals();

} // namespace lcdlink
