#include "recovery/recoverystore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <algorithm>

namespace recovery {

namespace {

const QString ContentSuffix = QStringLiteral(".content");
const QString NoteSuffix = QStringLiteral(".json");
const QString EarlierFontKind = QStringLiteral("earlier-font");

files::FileWrite failed(const QString &reason)
{
    files::FileWrite write;
    write.reason = reason;
    return write;
}

std::optional<RecoveryEntry> readNote(const QString &notePath, const QString &contentPath)
{
    QFile file(notePath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        return std::nullopt;
    const QJsonObject note = QJsonDocument::fromJson(file.readAll()).object();
    const QString path = note.value(QStringLiteral("path")).toString();
    const QDateTime time =
        QDateTime::fromString(note.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    if (path.isEmpty() || !time.isValid() || !QFileInfo(contentPath).isFile())
        return std::nullopt;
    const RecoveryEntry::Kind kind =
        note.value(QStringLiteral("kind")).toString() == EarlierFontKind
        ? RecoveryEntry::Kind::EarlierFont
        : RecoveryEntry::Kind::Replaced;
    return RecoveryEntry {kind, path, time, contentPath};
}

} // namespace

RecoveryStore::RecoveryStore(QString folder, bool enabled)
    : m_folder(std::move(folder)), m_enabled(enabled)
{ }

RecoveryStore RecoveryStore::forUser(const settings::SettingsFile &settings)
{
    return RecoveryStore(userFolder(), enabledIn(settings));
}

QString RecoveryStore::userFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
        QStringLiteral("/recovery");
}

bool RecoveryStore::enabledIn(const settings::SettingsFile &settings)
{
    return settings.value(QStringLiteral("recovery/enabled"), true).toBool();
}

QString RecoveryStore::fontFilePath() const
{
    return m_folder + QStringLiteral("/font.pkf");
}

QString RecoveryStore::replacedFolder() const
{
    return m_folder + QStringLiteral("/replaced");
}

files::FileWrite RecoveryStore::keepFont(const QByteArray &bytes) const
{
    if (!m_enabled)
        return failed(tr("the safety net is turned off"));
    if (!QDir().mkpath(m_folder))
        return failed(tr("cannot make the folder %1").arg(m_folder));
    return files::writeFile(fontFilePath(), bytes);
}

std::optional<QByteArray> RecoveryStore::contentToKeep(const QString &path)
{
    if (files::pathKind(path) != files::PathKind::RegularFile)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxKeptSize)
        return std::nullopt;
    QByteArray bytes = file.read(MaxKeptSize + 1);
    if (bytes.size() > MaxKeptSize)
        return std::nullopt;
    return bytes;
}

files::FileWrite RecoveryStore::keepReplaced(const QString &originalPath, const QByteArray &content,
                                             RecoveryEntry::Kind kind, const QDateTime &time) const
{
    if (!m_enabled)
        return failed(tr("the safety net is turned off"));
    const QString folder = replacedFolder();
    if (!QDir().mkpath(folder))
        return failed(tr("cannot make the folder %1").arg(folder));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Names sort as the files were kept, several in one millisecond too.
    QString base;
    for (int sequence = 0;; ++sequence) {
        base = folder + u'/' +
            QStringLiteral("%1-%2")
                .arg(now.toMSecsSinceEpoch(), 15, 10, QChar(u'0'))
                .arg(sequence, 4, 10, QChar(u'0'));
        if (!QFileInfo::exists(base + ContentSuffix) && !QFileInfo::exists(base + NoteSuffix))
            break;
    }
    if (const files::FileWrite written = files::writeFile(base + ContentSuffix, content); !written)
        return written;
    QJsonObject note {{QStringLiteral("path"), QFileInfo(originalPath).absoluteFilePath()},
                      {QStringLiteral("time"),
                       (time.isValid() ? time.toUTC() : now).toString(Qt::ISODateWithMs)}};
    if (kind == RecoveryEntry::Kind::EarlierFont)
        note.insert(QStringLiteral("kind"), EarlierFontKind);
    const files::FileWrite written =
        files::writeFile(base + NoteSuffix, QJsonDocument(note).toJson(QJsonDocument::Compact));
    if (!written)
        QFile::remove(base + ContentSuffix);
    dropBeyondKept();
    return written;
}

QList<RecoveryEntry> RecoveryStore::replacedEntries() const
{
    const QDir folder(replacedFolder());
    QList<RecoveryEntry> entries;
    const QStringList notes =
        folder.entryList({u'*' + NoteSuffix}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QString &note : notes) {
        const QString base = folder.filePath(note.chopped(NoteSuffix.size()));
        if (const auto entry = readNote(base + NoteSuffix, base + ContentSuffix))
            entries << *entry;
    }
    return entries;
}

void RecoveryStore::dropBeyondKept() const
{
    const QDir folder(replacedFolder());
    const QStringList notes =
        folder.entryList({u'*' + NoteSuffix}, QDir::Files, QDir::Name | QDir::Reversed);
    QStringList kept;
    for (const QString &note : notes.mid(0, KeptFiles))
        kept << note.chopped(NoteSuffix.size());
    // The note goes first: a content file without one is never listed.
    for (const QString &note : notes.mid(KeptFiles)) {
        QFile::remove(folder.filePath(note));
        QFile::remove(folder.filePath(note.chopped(NoteSuffix.size()) + ContentSuffix));
    }
    for (const QString &content : folder.entryList({u'*' + ContentSuffix}, QDir::Files)) {
        if (!kept.contains(content.chopped(ContentSuffix.size())))
            QFile::remove(folder.filePath(content));
    }
}

QList<RecoveryEntry> RecoveryStore::entries() const
{
    QList<RecoveryEntry> entries = replacedEntries();
    const QFileInfo font(fontFilePath());
    if (font.isFile())
        entries << RecoveryEntry {
            RecoveryEntry::Kind::LastFont, {}, font.lastModified(), font.absoluteFilePath()};
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const RecoveryEntry &a, const RecoveryEntry &b) { return a.time > b.time; });
    return entries;
}

std::optional<QByteArray> RecoveryStore::content(const RecoveryEntry &entry, QString *reason)
{
    QFile file(entry.file);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return std::nullopt;
    }
    return file.read(MaxKeptSize);
}

QString RecoveryStore::entryName(const RecoveryEntry &entry)
{
    if (entry.kind == RecoveryEntry::Kind::LastFont)
        return tr("the font of the last run");
    if (entry.kind == RecoveryEntry::Kind::EarlierFont)
        return tr("the font of an earlier run");
    return QDir::toNativeSeparators(entry.originalPath);
}

QString RecoveryStore::timeText(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace recovery
