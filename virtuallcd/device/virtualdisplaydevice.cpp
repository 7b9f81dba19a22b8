#include "virtuallcd/device/virtualdisplaydevice.h"

#include <QDir>
#include <QFileInfo>

#include "display/image/screenimage.h"
#include "platform/files/filewrite.h"

#include <QTimer>

#include <span>

namespace virtuallcd {

namespace {

// How often the line settings are read: a sender sets them on opening and
// puts the old ones back on closing, and no event says so. Quickly while a
// sender is at work, rarely while the line is quiet, so that an idle display
// does not keep waking the machine.
constexpr int BusyLineCheckMilliseconds = 50;
constexpr int IdleLineCheckMilliseconds = 1500;
// How long after its last byte a sender counts as at work.
constexpr int BusyMilliseconds = 2000;
// The shortest time between two snapshot writes: a flood of characters must
// not become a flood of files.
constexpr int SnapshotPauseMilliseconds = 50;
// A sender pauses at "Press OK." before a page's bytes, never inside them: a
// page begun and then this long without a byte was cut off.
constexpr int CutOffMilliseconds = 1000;

} // namespace

VirtualDisplayDevice::VirtualDisplayDevice(QString snapshotPath, QObject *parent)
    : QObject(parent), m_snapshotPath(std::move(snapshotPath))
{
    m_display.setListener([this](const DisplayModel::Event &event) { noteEvent(event); });
    connect(&m_line, &PseudoTerminal::received, this, &VirtualDisplayDevice::receive);
    m_lineCheck = new QTimer(this);
    connect(m_lineCheck, &QTimer::timeout, this, &VirtualDisplayDevice::checkLine);
    m_lineCheck->start(IdleLineCheckMilliseconds);
    m_snapshotPause = new QTimer(this);
    m_snapshotPause->setSingleShot(true);
    m_snapshotPause->setInterval(SnapshotPauseMilliseconds);
    connect(m_snapshotPause, &QTimer::timeout, this, [this] {
        if (m_snapshotPending)
            writeSnapshotNow();
    });
    writeSnapshot();
}

VirtualDisplayDevice::~VirtualDisplayDevice()
{
    // The last screen a script may read.
    if (m_snapshotPending)
        writeSnapshot();
}

picture::Picture VirtualDisplayDevice::screen(int scale) const
{
    return display::screenImage(m_display, scale, m_display.backlight());
}

void VirtualDisplayDevice::receive(const QByteArray &bytes)
{
    // The sender's settings hold while it writes: read them first, so that a
    // sender of a single byte that is gone by now is shown too.
    checkLine();
    // The display takes what comes as the rest of the page, so the log says
    // where the page stopped: the next download is garbled from here.
    if (const std::optional<int> pending = m_display.pendingPageBytes(); pending && *pending > 0 &&
        m_lastReceived.isValid() && m_lastReceived.elapsed() >= CutOffMilliseconds) {
        m_log.add(tr("glyph page cut off at %1 of %2 bytes: what comes now is taken as the rest "
                     "of it, as the display takes it")
                      .arg(*pending)
                      .arg(DisplayModel::PageBytes));
        m_logChanged = true;
    }
    m_lastReceived.start();
    if (m_lineCheck->interval() != BusyLineCheckMilliseconds)
        m_lineCheck->start(BusyLineCheckMilliseconds);
    m_screenChanged = false;
    m_display.feed(std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size())));
    if (m_logChanged)
        emit logged();
    m_logChanged = false;
    emit received();
    if (!m_screenChanged)
        return;
    if (m_snapshotPause->isActive())
        m_snapshotPending = true;
    else
        writeSnapshotNow();
    emit screenChanged();
}

void VirtualDisplayDevice::writeSnapshotNow()
{
    m_snapshotPending = false;
    m_snapshotPause->start();
    writeSnapshot();
}

void VirtualDisplayDevice::noteEvent(const DisplayModel::Event &event)
{
    using Kind = DisplayModel::Event::Kind;
    if (event.kind == Kind::Character || event.kind == Kind::ScreenCleared ||
        event.kind == Kind::BacklightOn || event.kind == Kind::BacklightOff)
        m_screenChanged = true;
    m_log.add(event);
    m_logChanged = true;
}

void VirtualDisplayDevice::checkLine()
{
    if (m_lineCheck->interval() == BusyLineCheckMilliseconds &&
        m_lastReceived.hasExpired(BusyMilliseconds))
        m_lineCheck->start(IdleLineCheckMilliseconds);
    const std::optional<QString> settings = m_line.senderSettings();
    if (!settings || settings == m_lineSettings)
        return;
    m_lineSettings = settings;
    m_log.add(tr("line set to %1").arg(*settings));
    emit logged();
    emit lineSettingsChanged(*settings);
}

QString VirtualDisplayDevice::refusedSnapshotPath(const QString &path)
{
    const files::PathKind kind = files::pathKind(path);
    if (kind == files::PathKind::RegularFile || kind == files::PathKind::Missing)
        return {};
    return tr("the snapshot %1 is not a regular file, and only a regular file, or a new one, is "
              "written")
        .arg(path);
}

QString VirtualDisplayDevice::snapshotPathWarning(const QString &path)
{
    const QDir folder = QFileInfo(path).absoluteDir();
    if (folder.exists())
        return {};
    return tr("the snapshot's folder %1 does not exist; no snapshot is written until it does")
        .arg(QDir::toNativeSeparators(folder.path()));
}

void VirtualDisplayDevice::writeSnapshot()
{
    if (m_snapshotPath.isEmpty())
        return;
    // Written whole, then put in place: a script never reads half a picture.
    const files::FileWrite written = files::writePng(m_snapshotPath, screen(1));
    if (written) {
        m_snapshotError.clear();
        return;
    }
    if (written.reason == m_snapshotError)
        return;
    m_snapshotError = written.reason;
    m_log.add(tr("could not write the snapshot %1: %2").arg(m_snapshotPath, m_snapshotError));
    emit logged();
}

} // namespace virtuallcd
