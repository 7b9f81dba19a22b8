#pragma once

#include "platform/files/filewrite.h"
#include "platform/settings/settingsfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace recovery {

// One thing that can be brought back: the editor's font of the last run, the
// content that a save replaced, with the path it had, or the font of an
// earlier run, which a later run's first change replaced.
struct RecoveryEntry
{
    enum class Kind { LastFont, Replaced, EarlierFont };
    Kind kind = Kind::LastFont;
    QString originalPath; // where a replaced file was; empty for the last font
    QDateTime time; // when the font was kept, or the file replaced
    QString file; // where the store keeps the content
};

// The folder that holds the safety net. The editor's font is one file,
// replaced whole through files::writeFile. A replaced file is two: its content
// first, then a small note of its path and time; an entry is listed only once
// its note is there, so a crash between the two leaves only an unlisted
// content file, which the next keep removes. At most KeptFiles replaced files
// are kept, the oldest dropped.
class RecoveryStore
{
    Q_DECLARE_TR_FUNCTIONS(RecoveryStore)

public:
    static constexpr int KeptFiles = 20;
    // A file larger than this is no font pixelkiln wrote or reads; it is not kept.
    static constexpr qint64 MaxKeptSize = 16 * 1024 * 1024;

    // An off store writes nothing; what is already there is still listed.
    explicit RecoveryStore(QString folder, bool enabled = true);

    // The user's: AppDataLocation's "recovery" folder, on unless the settings
    // file says [recovery] enabled=false.
    static RecoveryStore forUser(const settings::SettingsFile &settings);
    static QString userFolder();
    static bool enabledIn(const settings::SettingsFile &settings);

    bool enabled() const { return m_enabled; }
    const QString &folder() const { return m_folder; }
    QString fontFilePath() const;

    // The editor's font, in pixelkiln's own format, replacing the last.
    files::FileWrite keepFont(const QByteArray &bytes) const;

    // What a path holds now, if it is a regular file worth keeping before a
    // save replaces it.
    static std::optional<QByteArray> contentToKeep(const QString &path);
    // The content that a save replaced at originalPath, dropping the oldest
    // beyond KeptFiles. Its time is now unless given.
    files::FileWrite keepReplaced(const QString &originalPath, const QByteArray &content,
                                  RecoveryEntry::Kind kind = RecoveryEntry::Kind::Replaced,
                                  const QDateTime &time = {}) const;

    // Newest first: the last font, if any, among the replaced files by time.
    QList<RecoveryEntry> entries() const;
    // The kept bytes of an entry; none, with the reason, where they cannot
    // be read.
    static std::optional<QByteArray> content(const RecoveryEntry &entry, QString *reason = nullptr);
    // "the font of the last run" or the original path, for lists.
    static QString entryName(const RecoveryEntry &entry);
    static QString timeText(const QDateTime &time);

private:
    QString replacedFolder() const;
    QList<RecoveryEntry> replacedEntries() const;
    void dropBeyondKept() const;

    QString m_folder;
    bool m_enabled;
};

} // namespace recovery
