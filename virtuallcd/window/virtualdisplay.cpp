#include "virtuallcd/window/virtualdisplay.h"

#include "display/image/screenimage.h"

#include "document/files/filewrite.h"
#include "platform/dialogservice.h"
#include "platform/arguments/programarguments.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace lcdlink {

namespace {

// How often the line settings are read: a sender sets them on opening and
// puts the old ones back on closing, and no event says so.
constexpr int LineCheckMilliseconds = 50;

} // namespace

VirtualDisplay::VirtualDisplay(platform::DialogService &dialogs, QString snapshotPath,
                               QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_snapshotPath(std::move(snapshotPath))
{
    setObjectName(QStringLiteral("VirtualDisplay"));
    setWindowTitle(tr("pixelkiln-lcd: a virtual G12032 display"));

    m_device = new QLabel(this);
    m_device->setObjectName(QStringLiteral("device"));
    m_device->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_screen = new QLabel(this);
    m_screen->setObjectName(QStringLiteral("screen"));
    m_screen->setFixedSize(DisplayModel::Width * Scale, DisplayModel::Height * Scale);
    m_lineLabel = new QLabel(this);
    m_lineLabel->setObjectName(QStringLiteral("line"));
    m_backlight = new QLabel(this);
    m_backlight->setObjectName(QStringLiteral("backlight"));
    m_save = new QPushButton(tr("Save Screenshot..."), this);
    m_save->setObjectName(QStringLiteral("saveScreenshot"));
    m_logView = new QPlainTextEdit(this);
    m_logView->setObjectName(QStringLiteral("log"));
    m_logView->setReadOnly(true);
    m_logView->setMaximumBlockCount(static_cast<int>(DisplayLog::MaxEntries));

    auto *status = new QHBoxLayout;
    status->addWidget(m_lineLabel);
    status->addWidget(m_backlight);
    status->addStretch();
    status->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_device);
    layout->addWidget(m_screen, 0, Qt::AlignHCenter);
    layout->addLayout(status);
    layout->addWidget(m_logView, 1);
    resize(DisplayModel::Width * Scale + 40, 480);

    m_choosePath = [this] {
        return QFileDialog::getSaveFileName(
            this, tr("Save Screenshot"), QStringLiteral("screen.png"), tr("PNG pictures (*.png)"));
    };
    connect(m_save, &QPushButton::clicked, this, &VirtualDisplay::saveScreenshotAsked);

    m_display.setListener([this](const DisplayModel::Event &event) { noteEvent(event); });
    connect(&m_line, &PseudoTerminal::received, this, &VirtualDisplay::receive);
    auto *lineCheck = new QTimer(this);
    connect(lineCheck, &QTimer::timeout, this, &VirtualDisplay::checkLine);
    lineCheck->start(LineCheckMilliseconds);

    if (m_line.isOpen())
        m_device->setText(
            tr("Device: %1\nPoint pixelkiln's COM1 at it: PIXELKILN_COM1=%1 pixelkiln")
                .arg(m_line.devicePath()));
    else
        m_device->setText(tr("No pseudo-terminal: %1").arg(m_line.error()));
    m_lineLabel->setText(tr("Line: not set by a sender yet"));
    showScreen();
    writeSnapshot();
}

void VirtualDisplay::receive(const QByteArray &bytes)
{
    // The sender's settings hold while it writes.
    checkLine();
    m_screenChanged = false;
    m_display.feed(std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size())));
    if (m_screenChanged) {
        showScreen();
        writeSnapshot();
    }
}

void VirtualDisplay::noteEvent(const DisplayModel::Event &event)
{
    using Kind = DisplayModel::Event::Kind;
    if (event.kind == Kind::Character || event.kind == Kind::ScreenCleared ||
        event.kind == Kind::BacklightOn || event.kind == Kind::BacklightOff)
        m_screenChanged = true;
    addToLog(m_log.add(event));
}

void VirtualDisplay::addToLog(DisplayLog::Change change)
{
    if (change == DisplayLog::Change::Added) {
        m_logView->appendPlainText(m_log.last());
        return;
    }
    QTextCursor cursor(m_logView->document()->lastBlock());
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(m_log.last());
}

void VirtualDisplay::checkLine()
{
    const std::optional<QString> settings = m_line.senderSettings();
    if (!settings || settings == m_lineSettings)
        return;
    m_lineSettings = settings;
    m_lineLabel->setText(tr("Line: %1, as the sender set it").arg(*settings));
    addToLog(m_log.add(tr("line set to %1").arg(*settings)));
}

void VirtualDisplay::showScreen()
{
    m_screen->setPixmap(QPixmap::fromImage(screenImage(m_display, Scale, m_display.backlight())));
    m_backlight->setText(m_display.backlight() ? tr("Backlight: on") : tr("Backlight: off"));
}

void VirtualDisplay::writeSnapshot()
{
    if (m_snapshotPath.isEmpty())
        return;
    // Written whole, then put in place: a script never reads half a picture.
    const files::FileWrite written =
        files::writePng(m_snapshotPath, screenImage(m_display, 1, m_display.backlight()));
    if (written) {
        m_snapshotError.clear();
        return;
    }
    if (written.reason == m_snapshotError)
        return;
    m_snapshotError = written.reason;
    addToLog(
        m_log.add(tr("could not write the snapshot %1: %2").arg(m_snapshotPath, m_snapshotError)));
}

bool VirtualDisplay::saveScreenshot(const QString &path)
{
    const files::FileWrite written =
        files::writePng(path, screenImage(m_display, Scale, m_display.backlight()));
    if (!written)
        m_dialogs.showMessage(this, tr("Could not save %1: %2").arg(path, written.reason));
    return bool(written);
}

void VirtualDisplay::saveScreenshotAsked()
{
    const QString path = m_choosePath();
    if (!path.isEmpty())
        saveScreenshot(path);
}

platform::ProgramArguments virtualDisplayArguments()
{
    return platform::ProgramArguments(
        QStringLiteral("pixelkiln-lcd"), QStringLiteral(PIXELKILN_VERSION),
        lcdlink::VirtualDisplay::tr(
            "A virtual G12032 display on a pseudo-terminal, for trying a font without the "
            "hardware. The first line of the output is the terminal device: point pixelkiln's "
            "COM1 at it (PIXELKILN_COM1=DEVICE pixelkiln) or give it to pixelkiln send --port. "
            "The window shows the screen, the line settings the sender set, the backlight and "
            "a log of the commands received. It ends on its close box, on SIGINT or on SIGTERM."),
        {QCommandLineOption(
            QStringLiteral("snapshot"),
            lcdlink::VirtualDisplay::tr("Writes the screen to FILE as a PNG picture of 120 "
                                        "x 32 pixels, one a dot, set dots darker, "
                                        "whenever it changes."),
            QStringLiteral("FILE"))});
}

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

} // namespace

void quitOnTerminationSignals()
{
    if (signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    // The handler only writes a byte; the quitting happens in the event loop.
    auto *notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(),
                     [] { QCoreApplication::quit(); });
    struct sigaction action
    {
    };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

} // namespace lcdlink
