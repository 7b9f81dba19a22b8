#pragma once

#include "virtuallcd/device/displaylog.h"

#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace platform {
class DialogService;
class ProgramArguments;
} // namespace platform

namespace virtuallcd {

class VirtualDisplayDevice;

// The window of the virtual display: the device to point a sender at, its
// screen scaled up, the line settings the sender set, the backlight and the
// log of the commands received.
class VirtualDisplay : public QWidget
{
    Q_OBJECT

public:
    // Pixels a dot in the window and in its screenshots.
    static constexpr int Scale = 4;

    VirtualDisplay(platform::DialogService &dialogs, const VirtualDisplayDevice &device,
                   QWidget *parent = nullptr);

    // Writes the screen as the window shows it; a failure is reported.
    bool saveScreenshot(const QString &path);
    // Asks where to save a screenshot; a file dialog unless replaced.
    void setScreenshotPathChooser(std::function<QString()> chooser)
    {
        m_choosePath = std::move(chooser);
    }

private:
    void logChanged();
    void showLog();
    void showScreen();
    void showLineSettings(const QString &settings);
    void showPendingPage();
    void saveScreenshotAsked();

    platform::DialogService &m_dialogs;
    const VirtualDisplayDevice &m_device;
    std::function<QString()> m_choosePath;

    QLabel *m_deviceLabel = nullptr;
    QLabel *m_screen = nullptr;
    QLabel *m_lineLabel = nullptr;
    QLabel *m_backlight = nullptr;
    QLabel *m_pendingPage = nullptr;
    QPushButton *m_save = nullptr;
    QPlainTextEdit *m_logView = nullptr;
    QTimer *m_logPause = nullptr;
    // The log entries the view shows, by their number: the last one may
    // have grown since.
    std::uint64_t m_shownEntries = 0;
};

// pixelkiln-lcd's arguments: --snapshot FILE, --help and --version.
platform::ProgramArguments virtualDisplayArguments();

} // namespace virtuallcd
