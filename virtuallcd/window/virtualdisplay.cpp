/*
 * Shows a virtual display device in a window and offers its screen as a PNG file. The window only
 * reads the device: signals tell it that something changed, and the slots fetch the present state
 * from it. Screen, line settings and pending page are redrawn at once, while log changes are
 * gathered behind a timer. The end of the file builds the program's command-line description.
 */
#include "virtuallcd/window/virtualdisplay.h"

#include "platform/arguments/programarguments.h"
#include "platform/dialogservice.h"
#include "platform/files/filewrite.h"
#include "platform/flowlayout.h"
#include "platform/pictureimage.h"
#include "virtuallcd/device/virtualdisplaydevice.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace virtuallcd {

using display::DisplayModel;

namespace {

// Entries logged within 100 ms of the first one reach the view together, so it is updated at most
// about ten times a second.
constexpr int LogPauseMilliseconds = 100;

// A part of the status line: on one line where there is room for it, else
// wrapped at its words.
class StatusLabel : public QLabel
{
public:
    explicit StatusLabel(QWidget *parent) : QLabel(parent) { setWordWrap(true); }

    // A label that wraps asks by itself for a box narrower than its line.
    QSize sizeHint() const override
    {
        // The text is measured in a box too large to force a wrap, which gives the width of its
        // longest line. Margins are added on both sides, and the height follows from that width,
        // so the layout can place the label unwrapped where there is room.
        const QMargins margins = contentsMargins();
        const int width = fontMetrics()
                              .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                            int(alignment()) | Qt::TextWordWrap, text())
                              .width() +
            margins.left() + margins.right() + 2 * margin();
        return {width, heightForWidth(width)};
    }
};

} // namespace

// The device is kept by reference and read again on later signals and on saving, so it must
// outlive the window.
VirtualDisplay::VirtualDisplay(platform::DialogService &dialogs, const VirtualDisplayDevice &device,
                               QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_device(device)
{
    setObjectName(QStringLiteral("VirtualDisplay"));
    setWindowTitle(tr("pixelkiln-lcd: a virtual G12032 display"));

    m_deviceLabel = new QLabel(this);
    m_deviceLabel->setObjectName(QStringLiteral("device"));
    m_deviceLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_screen = new QLabel(this);
    m_screen->setObjectName(QStringLiteral("screen"));
    m_screen->setFixedSize(DisplayModel::Width * Scale, DisplayModel::Height * Scale);
    m_lineLabel = new StatusLabel(this);
    m_lineLabel->setObjectName(QStringLiteral("line"));
    m_backlight = new StatusLabel(this);
    m_backlight->setObjectName(QStringLiteral("backlight"));
    m_pendingPage = new StatusLabel(this);
    m_pendingPage->setObjectName(QStringLiteral("pendingPage"));
    m_save = new QPushButton(tr("Save Screenshot..."), this);
    m_save->setObjectName(QStringLiteral("saveScreenshot"));
    m_logView = new QPlainTextEdit(this);
    m_logView->setObjectName(QStringLiteral("log"));
    m_logView->setReadOnly(true);
    // An entry is one block, so the view drops its oldest lines at the same limit as the log.
    // Without this it would grow for as long as entries are appended.
    m_logView->setMaximumBlockCount(static_cast<int>(DisplayLog::MaxEntries));

    // A status that does not fit beside the button (a page under way, the
    // German texts) takes more rows: the window keeps its size.
    auto *states = new platform::FlowLayout;
    states->addWidget(m_lineLabel);
    states->addWidget(m_backlight);
    states->addWidget(m_pendingPage);
    auto *status = new QHBoxLayout;
    status->addLayout(states, 1);
    status->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_deviceLabel);
    layout->addWidget(m_screen, 0, Qt::AlignHCenter);
    layout->addLayout(status);
    layout->addWidget(m_logView, 1);
    resize(DisplayModel::Width * Scale + 40, 480);

    // Qt's own dialog, through the dialog service: translated with the rest
    // of the program by Qt's catalogue, whatever the desktop.
    m_choosePath = [this] {
        const QString filter = tr("PNG pictures (*.png)");
        return m_dialogs
            .chooseSaveFile(this, tr("Save Screenshot"), QStringLiteral("screen.png"), {filter},
                            filter)
            .path;
    };
    connect(m_save, &QPushButton::clicked, this, &VirtualDisplay::saveScreenshotAsked);

    connect(&device, &VirtualDisplayDevice::screenChanged, this, &VirtualDisplay::showScreen);
    // Laying out the text is what costs, so the log comes into the view a
    // few times a second however fast it grows.
    m_logPause = new QTimer(this);
    // Single-shot, so a quiet log costs no wakeups: logChanged() starts the timer again when there
    // is something to show.
    m_logPause->setSingleShot(true);
    m_logPause->setInterval(LogPauseMilliseconds);
    connect(m_logPause, &QTimer::timeout, this, &VirtualDisplay::showLog);
    connect(&device, &VirtualDisplayDevice::logged, this, &VirtualDisplay::logChanged);
    connect(&device, &VirtualDisplayDevice::lineSettingsChanged, this,
            &VirtualDisplay::showLineSettings);
    connect(&device, &VirtualDisplayDevice::received, this, &VirtualDisplay::showPendingPage);

    if (device.isOpen())
        m_deviceLabel->setText(
            tr("Device: %1\nPoint pixelkiln's COM1 at it: PIXELKILN_COM1=%1 pixelkiln")
                .arg(device.devicePath()));
    else
        m_deviceLabel->setText(tr("No pseudo-terminal: %1").arg(device.error()));
    // The device may have changed before the signals were connected; a snapshot that failed in its
    // constructor, for one, is already in the log. The present state is therefore read once here.
    showLog();
    if (const auto settings = device.lineSettings())
        showLineSettings(*settings);
    else
        m_lineLabel->setText(tr("Line: not set by a sender yet"));
    showScreen();
    showPendingPage();
}

// A page begun and not finished: the display takes every byte until its
// 486th as its data.
void VirtualDisplay::showPendingPage()
{
    // No value means that no page is under way, and the label is hidden. A value of 0 still shows
    // it, as "0 of" the page's bytes.
    const std::optional<int> pending = m_device.display().pendingPageBytes();
    m_pendingPage->setText(
        pending ? tr("glyph page: %1 of %2 bytes").arg(*pending).arg(DisplayModel::PageBytes)
                : QString());
    m_pendingPage->setVisible(pending.has_value());
}

void VirtualDisplay::logChanged()
{
    // A running timer is left alone. Restarting it at each change would put off the timeout, and a
    // steady flood would keep the log from ever being shown.
    if (!m_logPause->isActive())
        m_logPause->start();
}

// Brings the view up to date from m_shownEntries, the log's count at the last update. The last
// entry shown may have grown since, so reading starts at that one and not after it. With 10 shown
// and 13 now in the log, entriesFrom(9) gives four: entry 9 is compared and replaced if it grew,
// and 10 to 12 are appended.
void VirtualDisplay::showLog()
{
    const DisplayLog &log = m_device.log();
    // The test for 0 comes first because the count is unsigned and 0 - 1 would wrap round. If the
    // last entry shown has been dropped, say 9 when the oldest kept is 20, the view has nothing to
    // continue from and is filled anew.
    if (m_shownEntries == 0 || m_shownEntries - 1 < log.firstNumber()) {
        // New, or more new entries than the log keeps.
        m_logView->clear();
        const QStringList entries = log.entries();
        if (!entries.isEmpty())
            m_logView->appendPlainText(entries.join(u'\n'));
    } else {
        QStringList fresh = log.entriesFrom(m_shownEntries - 1);
        // There is a first entry to take: the check above made sure that the last one shown is
        // still in the log.
        const QString grown = fresh.takeFirst();
        QTextCursor cursor(m_logView->document()->lastBlock());
        // The cursor edits the document itself, which works although the view is read-only for the
        // user. Unchanged text is left alone to save a new layout.
        if (cursor.block().text() != grown) {
            cursor.movePosition(QTextCursor::StartOfBlock);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.insertText(grown);
        }
        // Appending an empty string would add an empty line, and the last block would then no
        // longer be the last entry.
        if (!fresh.isEmpty())
            m_logView->appendPlainText(fresh.join(u'\n'));
    }
    // Set after both branches, which need the old count.
    m_shownEntries = log.count();
}

void VirtualDisplay::showScreen()
{
    // The picture is drawn for the present backlight, and screenChanged() also comes when the
    // backlight switches, so picture and label are renewed together.
    m_screen->setPixmap(QPixmap::fromImage(platform::imageOf(m_device.screen(Scale))));
    m_backlight->setText(m_device.display().backlight() ? tr("Backlight: on")
                                                        : tr("Backlight: off"));
}

void VirtualDisplay::showLineSettings(const QString &settings)
{
    m_lineLabel->setText(tr("Line: %1, as the sender set it").arg(settings));
}

bool VirtualDisplay::saveScreenshot(const QString &path)
{
    // Saved at the window's scale, unlike the device's snapshot, which has one pixel a dot. A
    // failure is told to the user here, so callers need not report the false they get.
    const files::FileWrite written = files::writePng(path, m_device.screen(Scale));
    if (!written)
        m_dialogs.showMessage(this, tr("Could not save %1: %2").arg(path, written.reason));
    return bool(written);
}

void VirtualDisplay::saveScreenshotAsked()
{
    const QString path = m_choosePath();
    // An empty path means that there is no file to write, and nothing happens.
    if (!path.isEmpty())
        saveScreenshot(path);
}

// The texts are translated during the call, so a translation has to be installed before it. They
// use VirtualDisplay's context because a free function has no tr() of its own.
platform::ProgramArguments virtualDisplayArguments()
{
    return platform::ProgramArguments(
        QStringLiteral("pixelkiln-lcd"), QStringLiteral(PIXELKILN_VERSION),
        virtuallcd::VirtualDisplay::tr(
            "A virtual G12032 display on a pseudo-terminal, for trying a font without the "
            "hardware. The first line of the output is the terminal device: point pixelkiln's "
            "COM1 at it (PIXELKILN_COM1=DEVICE pixelkiln) or give it to pixelkiln send --port. "
            "The window shows the screen, the line settings the sender set, the backlight and "
            "a log of the commands received. It ends on its close box, on SIGINT or on SIGTERM. "
            "pixelkiln's COM1 to COM4 stand for the devices that PIXELKILN_COM1 to "
            "PIXELKILN_COM4 name, or else those under [ports] in pixelkiln's settings file "
            "(~/.config/pixelkiln/pixelkiln.ini: COM1=DEVICE)."),
        {QCommandLineOption(
            QStringLiteral("snapshot"),
            virtuallcd::VirtualDisplay::tr("Writes the screen to FILE as a PNG picture of 120 "
                                           "x 32 pixels, one a dot, set dots darker, "
                                           "whenever it changes."),
            QStringLiteral("FILE"))});
}

} // namespace virtuallcd
