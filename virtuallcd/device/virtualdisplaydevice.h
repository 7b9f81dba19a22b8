#pragma once

#include "display/displaymodel.h"
#include "picture/picture.h"
#include "virtuallcd/device/displaylog.h"
#include "virtuallcd/device/pseudoterminal.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <optional>

class QTimer;

namespace virtuallcd {

using display::DisplayModel;

// A display without the hardware: a pseudo-terminal that pixelkiln's
// download window or pixelkiln send talk to as to the real display. What
// arrives feeds the model of the display and a log of the commands; the line
// settings the sender set are watched. With a snapshot file, the screen is
// written there as a PNG of 120 x 32 pixels whenever it changes.
class VirtualDisplayDevice : public QObject
{
    Q_OBJECT

public:
    explicit VirtualDisplayDevice(QString snapshotPath, QObject *parent = nullptr);
    ~VirtualDisplayDevice() override;

    // Why a snapshot may never be written to the path: it names something
    // other than a regular file or nothing (a named pipe, a device node,
    // whose place a file must not take); empty where it may be.
    static QString refusedSnapshotPath(const QString &path);
    // What stands in the way of a snapshot now that may go away: a folder
    // that does not exist (yet); empty where nothing does.
    static QString snapshotPathWarning(const QString &path);

    bool isOpen() const { return m_line.isOpen(); }
    QString error() const { return m_line.error(); }
    QString devicePath() const { return m_line.devicePath(); }

    const DisplayModel &display() const { return m_display; }
    const DisplayLog &log() const { return m_log; }
    // The settings the sender last set; none before it set any.
    std::optional<QString> lineSettings() const { return m_lineSettings; }
    // The screen as it looks now, scale pixels a dot.
    picture::Picture screen(int scale) const;

signals:
    // A character, a clear or the backlight changed what the screen shows.
    void screenChanged();
    // The log has new entries, or its last entry grew; once for all that one
    // read brought.
    void logged();
    void lineSettingsChanged(const QString &settings);
    // A read came in: how far a glyph page under way has come may have moved.
    void received();

private:
    void receive(const QByteArray &bytes);
    void noteEvent(const DisplayModel::Event &event);
    void checkLine();
    void writeSnapshotNow();
    void writeSnapshot();

    QString m_snapshotPath;
    QString m_snapshotError;
    PseudoTerminal m_line;
    DisplayModel m_display;
    DisplayLog m_log;
    std::optional<QString> m_lineSettings;
    QTimer *m_lineCheck = nullptr;
    QTimer *m_snapshotPause = nullptr;
    QElapsedTimer m_lastReceived;
    bool m_screenChanged = false;
    bool m_logChanged = false;
    bool m_snapshotPending = false;
};

} // namespace virtuallcd
