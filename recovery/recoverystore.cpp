/*
 * Keeps copies of replaced files and of editors' fonts on disk, where they can be listed and read
 * back. A replaced file is a content and a JSON note that share an id, the note written last, and
 * a listing takes only complete pairs. The public keep functions of RecoveryStore end in
 * keepEntry(), which prunes before and after it writes. An EditorSession instead rewrites one font
 * of its own and holds a lock on a file beside it, by which other programs see that it still runs.
 * Files are renamed into place, so readers need no lock.
 */
#include "recovery/recoverystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTimeZone>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace recovery {

namespace {

const QString ContentSuffix = QStringLiteral(".content");
const QString NoteSuffix = QStringLiteral(".json");
const QString FontSuffix = QStringLiteral(".pkf");
const QString LockSuffix = QStringLiteral(".lock");
// prune() knows unfinished files by this prefix, and the listings skip names that start with a
// dot.
const QString TemporaryPrefix = QStringLiteral(".new-");
const QString EarlierFontKind = QStringLiteral("earlier-font");
const QString FontBeforeKind = QStringLiteral("font-before");
const QString CharacterSetKind = QStringLiteral("character-set");
// A content without its note, or a temporary file, this old is what a
// program that stopped between its writes left; younger ones may be written
// right now.
constexpr qint64 LeftOverSeconds = 3600;
// readNote() gives none for a note past this size, so its entry is not listed.
constexpr qint64 LargestNote = 64 * 1024;

files::FileWrite failed(const QString &reason)
{
    files::FileWrite write;
    write.reason = reason;
    return write;
}

QByteArray nativeOf(const QString &path)
{
    return files::pathBytes(path);
}

// What is at the path, links not followed.
std::optional<struct stat> statOf(const QString &path)
{
    struct stat status
    {
    };
    // lstat describes a link itself, so the S_ISREG and S_ISDIR tests of the callers turn links
    // away.
    if (::lstat(nativeOf(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

QDateTime modified(const struct stat &status)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(status.st_mtim.tv_sec) * 1000 +
                                              status.st_mtim.tv_nsec / 1000000,
                                          Qt::UTC);
}

// The key that listings sort by. It is finer than the milliseconds of modified(), so entries
// written within one millisecond keep their order; as nanoseconds since 1970 it fits 64 bits until
// the year 2262.
qint64 modifiedNs(const struct stat &status)
{
    return static_cast<qint64>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

// The bytes of a regular file, never through a link, at most limit + 1 of
// them; none where it is no regular file or cannot be read.
std::optional<QByteArray> readRegular(const QString &path, qint64 limit, QString *reason,
                                      qint64 *size = nullptr)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer. O_NOFOLLOW makes it
    // fail with ELOOP where the last part of the path is a link.
    const int fd =
        ::open(nativeOf(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (reason)
            *reason = errno == ELOOP ? RecoveryStore::tr("it is a symbolic link")
                                     : QString::fromLocal8Bit(std::strerror(errno));
        return std::nullopt;
    }
    struct stat status
    {
    };
    // Asked of the open descriptor, so that the file tested is the file read, even if the path is
    // given to another one meanwhile.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        if (reason)
            *reason = RecoveryStore::tr("it is no regular file");
        return std::nullopt;
    }
    if (size)
        *size = status.st_size;
    QByteArray bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            if (reason)
                *reason = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
        // The read stops after the block that passes limit, so up to 64 KiB more than limit can
        // come back. Callers compare the size with limit to tell a file that is too large from one
        // that just fits.
        if (bytes.size() > limit)
            break;
    }
    ::close(fd);
    return bytes;
}

// Writes the bytes to the folder under the name, through a temporary file of
// a name no other process chooses, renamed into place; nothing follows a
// link. errno is kept for the caller where it fails.
files::FileWrite writeNew(const QString &folder, const QString &name, const QByteArray &bytes,
                          int *error = nullptr)
{
    // The temporary file lies in the target's own folder, because rename does not work across file
    // systems.
    const QString temporary = folder + u'/' + TemporaryPrefix + name + u'-' +
        QString::number(QRandomGenerator::global()->generate64(), 16);
    const int fd = ::open(nativeOf(temporary).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const auto fail = [&](int code) {
        if (error)
            *error = code;
        return failed(QString::fromLocal8Bit(std::strerror(code)));
    };
    if (fd < 0)
        return fail(errno);
    qint64 written = 0;
    // A write may take only part of the bytes, so each turn goes on from where the last one
    // stopped. Empty content skips the loop and makes an empty file.
    while (written < bytes.size()) {
        const ssize_t put =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            // errno is taken before close and unlink, which may change it. A write that puts
            // nothing and gives no error counts as a full disk, which lets keepEntry() make room
            // and try again.
            const int code = put < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(nativeOf(temporary).constData());
            return fail(code);
        }
        written += put;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int code = errno;
        ::unlink(nativeOf(temporary).constData());
        return fail(code);
    }
    // Renamed only after the fsync, so that a crash cannot leave the final name on a file whose
    // bytes never reached the disk. An earlier file of that name is replaced in one step.
    if (::rename(nativeOf(temporary).constData(), nativeOf(folder + u'/' + name).constData()) !=
        0) {
        const int code = errno;
        ::unlink(nativeOf(temporary).constData());
        return fail(code);
    }
    files::FileWrite write;
    write.result = files::FileWrite::Result::Written;
    return write;
}

// A name no other process chooses, that sorts as one program writes its
// entries: the time, a count of the program's entries, its process and a
// random part.
QString newId()
{
    // Atomic, so that two threads never get the same count. Padded to six digits it sorts as text:
    // 12 becomes 000012 and stays before 000100, where plain 12 would come after 100.
    static std::atomic<int> written {0};
    return QStringLiteral("%1-%2-%3-%4")
        .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddTHHmmsszzz")))
        .arg(++written, 6, 10, QChar(u'0'))
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
}

// The names in the folder, never its links' targets'.
QStringList namesIn(const QString &folder)
{
    QStringList names;
    DIR *dir = ::opendir(nativeOf(folder).constData());
    // A folder that cannot be opened gives no names, so a store that was never written to lists as
    // empty and not as an error.
    if (!dir)
        return names;
    while (const dirent *item = ::readdir(dir)) {
        const QString name = files::pathFromBytes(QByteArray(item->d_name));
        if (name != u"." && name != u"..")
            names << name;
    }
    ::closedir(dir);
    return names;
}

// Held while old entries are dropped, by one program at a time; never
// while a program waits on its user.
class StoreLock
{
public:
    // Waits until the other holder lets go. The lock file is made where it is missing, but its
    // folder is not, so held() stays false until the store's folder exists.
    explicit StoreLock(const QString &folder)
    {
        m_fd = ::open(nativeOf(folder + QStringLiteral("/lock")).constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) { }
        }
    }
    ~StoreLock()
    {
        // Closing the descriptor gives the lock back; the file itself stays for the next holder.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    StoreLock(const StoreLock &) = delete;
    StoreLock &operator=(const StoreLock &) = delete;
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Whether the editor of the lock file still runs: it holds the lock.
bool editorRuns(const QString &lockPath)
{
    const int fd = ::open(nativeOf(lockPath).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // A lock file that is gone or cannot be opened counts as an editor that no longer runs.
    if (fd < 0)
        return false;
    // The editor holds an exclusive lock, so even a shared one is refused while it runs. Asking
    // for a shared one lets two programs look at once without taking each other for the editor.
    // Where it is granted, the close below gives it back.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

std::optional<QJsonObject> readNote(const QString &path)
{
    const std::optional<QByteArray> bytes = readRegular(path, LargestNote, nullptr);
    // The size is tested again because readRegular() returns the beginning of a longer file and
    // does not fail on it.
    if (!bytes || bytes->size() > LargestNote)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes);
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

QString pathOfNote(const QJsonObject &note)
{
    // The name as the system holds it, whatever its bytes; the text for
    // older notes.
    const QByteArray bytes =
        QByteArray::fromBase64(note.value(QStringLiteral("pathBytes")).toString().toLatin1());
    // With neither field in the note the path is empty, and listReplaced() then passes over an
    // entry of the Replaced kind.
    return bytes.isEmpty() ? note.value(QStringLiteral("path")).toString()
                           : files::pathFromBytes(bytes);
}

// An entry with the time it is sorted by: the note's for replaced files, the font's own for
// editors and for the single font that entries() adds.
struct Listed
{
    RecoveryEntry entry;
    qint64 order = 0; // the note's time in ns: the order the store wrote them
};

bool newerFirst(const Listed &a, const Listed &b)
{
    // Equal times fall back on the id, so that the order does not change from one listing to the
    // next.
    return a.order != b.order ? a.order > b.order : a.entry.id > b.entry.id;
}

// The replaced files and fonts before a change, newest first.
QList<Listed> listReplaced(const QString &folder)
{
    QList<Listed> listed;
    for (const QString &name : namesIn(folder)) {
        if (!name.endsWith(NoteSuffix) || name.startsWith(u'.'))
            continue;
        const QString id = name.chopped(NoteSuffix.size());
        const QString notePath = folder + u'/' + name;
        const QString contentPath = folder + u'/' + id + ContentSuffix;
        const std::optional<struct stat> noteStatus = statOf(notePath);
        const std::optional<struct stat> contentStatus = statOf(contentPath);
        // Both halves must be regular files. A content whose note is still to be written, or a
        // link put in place of either, is passed over.
        if (!noteStatus || !S_ISREG(noteStatus->st_mode) || !contentStatus ||
            !S_ISREG(contentStatus->st_mode))
            continue;
        const std::optional<QJsonObject> note = readNote(notePath);
        if (!note)
            continue;
        RecoveryEntry entry;
        entry.id = id;
        entry.file = contentPath;
        entry.time = modified(*noteStatus);
        const QString kind = note->value(QStringLiteral("kind")).toString();
        // keepReplaced() writes no kind, so a note without one is a replaced file; a kind that is
        // not known here is read the same way.
        entry.kind = kind == EarlierFontKind ? RecoveryEntry::Kind::EarlierFont
            : kind == FontBeforeKind         ? RecoveryEntry::Kind::FontBefore
            : kind == CharacterSetKind       ? RecoveryEntry::Kind::CharacterSet
                                             : RecoveryEntry::Kind::Replaced;
        entry.originalPath = pathOfNote(*note);
        entry.change = note->value(QStringLiteral("change")).toString();
        // -1 means that the note gives no size: content() then compares nothing, and prune()
        // counts the entry as 0 bytes.
        entry.size = note->contains(QStringLiteral("size"))
            ? static_cast<qint64>(note->value(QStringLiteral("size")).toDouble())
            : -1;
        if (entry.kind == RecoveryEntry::Kind::Replaced && entry.originalPath.isEmpty())
            continue;
        listed << Listed {entry, modifiedNs(*noteStatus)};
    }
    std::sort(listed.begin(), listed.end(), newerFirst);
    return listed;
}

// Like listReplaced(), but time and size come from the font file. keepFont() rewrites the font
// again and again, while the note is written only at the first font and at the end.
QList<Listed> listEditors(const QString &folder)
{
    QList<Listed> listed;
    for (const QString &name : namesIn(folder)) {
        if (!name.endsWith(NoteSuffix) || name.startsWith(u'.'))
            continue;
        const QString id = name.chopped(NoteSuffix.size());
        const QString fontPath = folder + u'/' + id + FontSuffix;
        const std::optional<struct stat> fontStatus = statOf(fontPath);
        const std::optional<struct stat> noteStatus = statOf(folder + u'/' + name);
        if (!fontStatus || !S_ISREG(fontStatus->st_mode) || !noteStatus ||
            !S_ISREG(noteStatus->st_mode))
            continue;
        const std::optional<QJsonObject> note = readNote(folder + u'/' + name);
        if (!note)
            continue;
        RecoveryEntry entry;
        entry.kind = RecoveryEntry::Kind::EditorFont;
        entry.id = id;
        entry.file = fontPath;
        entry.time = modified(*fontStatus);
        entry.started = QDateTime::fromString(note->value(QStringLiteral("started")).toString(),
                                              Qt::ISODateWithMs);
        entry.size = fontStatus->st_size;
        // The lock is asked first, because the system drops it when the process dies, however that
        // happens. Only end() sets ended in the note, so a free lock without that mark means the
        // editor stopped before it got there.
        entry.editor = editorRuns(folder + u'/' + id + LockSuffix) ? RecoveryEntry::Editor::Running
            : note->value(QStringLiteral("ended")).toBool()        ? RecoveryEntry::Editor::Ended
                                                            : RecoveryEntry::Editor::DidNotEnd;
        listed << Listed {entry, modifiedNs(*fontStatus)};
    }
    std::sort(listed.begin(), listed.end(), newerFirst);
    return listed;
}

void removeFile(const QString &path)
{
    ::unlink(nativeOf(path).constData());
}

// A file exactly LeftOverSeconds old still stays, and so does one dated in the future, whose age
// comes out negative.
bool leftOver(const QString &path)
{
    const std::optional<struct stat> status = statOf(path);
    return status && S_ISREG(status->st_mode) &&
        QDateTime::currentSecsSinceEpoch() - status->st_mtim.tv_sec > LeftOverSeconds;
}

} // namespace

// Touches no disk; the folders are made when something is first kept.
RecoveryStore::RecoveryStore(QString folder, bool enabled, qint64 capacity)
    : m_folder(std::move(folder)), m_enabled(enabled), m_capacity(capacity)
{ }

RecoveryStore RecoveryStore::forUser(const settings::SettingsFile &settings)
{
    return RecoveryStore(userFolder(), enabledIn(settings));
}

QString RecoveryStore::userFolder()
{
    return settings::xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) +
        QStringLiteral("/pixelkiln/recovery");
}

bool RecoveryStore::enabledIn(const settings::SettingsFile &settings)
{
    return settings.value(QStringLiteral("recovery/enabled"), true).toBool();
}

QString RecoveryStore::replacedFolder() const
{
    return m_folder + QStringLiteral("/replaced");
}

QString RecoveryStore::editorsFolder() const
{
    return m_folder + QStringLiteral("/editors");
}

// Returns an empty text once folder is a real folder, else the reason why not. Only the last
// folder of the path is made with mode 0700 here, so callers prepare the store's folder before the
// one inside it; that way both get the mode and both are tested for links.
QString RecoveryStore::prepare(const QString &folder) const
{
    const QString parent = QFileInfo(folder).path();
    if (const std::optional<struct stat> status = statOf(folder)) {
        if (!S_ISDIR(status->st_mode))
            return S_ISLNK(status->st_mode)
                ? tr("%1 is a symbolic link, not a folder of the safety net's own").arg(folder)
                : tr("%1 is no folder").arg(folder);
        return {};
    }
    if (!QDir().mkpath(parent) || ::mkdir(nativeOf(folder).constData(), 0700) != 0) {
        // Another program may have made the folder since the test above. That is no failure,
        // provided the look below finds a real folder there.
        if (errno != EEXIST)
            return tr("cannot make the folder %1").arg(folder);
    }
    const std::optional<struct stat> made = statOf(folder);
    if (!made || !S_ISDIR(made->st_mode))
        return tr("cannot make the folder %1").arg(folder);
    return {};
}

// Reads what a save is about to replace. The result's what tells content from a file that is too
// large or unreadable; a path that is no regular file gives a Keepable left at its defaults.
Keepable RecoveryStore::contentToKeep(const QString &path)
{
    Keepable keepable;
    if (files::pathKind(path) != files::PathKind::RegularFile)
        return keepable;
    QString reason;
    qint64 size = 0;
    // Through the link a save writes through, if it is one.
    const QString target = QFileInfo(path).isSymLink() ? QFileInfo(path).canonicalFilePath() : path;
    // readRegular() refuses links, so it gets the resolved path. That path is empty where the link
    // leads nowhere; the link itself is then tried, and its refusal becomes the reason.
    std::optional<QByteArray> bytes =
        readRegular(target.isEmpty() ? path : target, MaxKeptSize, &reason, &size);
    if (!bytes) {
        keepable.what = Keepable::What::Unreadable;
        keepable.reason = reason;
        return keepable;
    }
    // The read stops soon after MaxKeptSize, so for a large file only fstat's size is the full
    // one. A file that grew during the read has more bytes than fstat said; the larger number
    // covers both.
    keepable.size = std::max<qint64>(size, bytes->size());
    if (bytes->size() > MaxKeptSize) {
        keepable.what = Keepable::What::TooLarge;
        return keepable;
    }
    keepable.what = Keepable::What::Content;
    keepable.bytes = std::move(*bytes);
    return keepable;
}

files::FileWrite RecoveryStore::keepReplaced(const QString &originalPath,
                                             const QByteArray &content) const
{
    // Made absolute, as the program that reads the note may run in another working folder.
    const QString absolute = QFileInfo(originalPath).absoluteFilePath();
    // JSON text is Unicode, and a file name on Unix may hold bytes that are not. The Base64 field
    // carries them exactly, and pathOfNote() prefers it to the text.
    const QJsonObject note {
        {QStringLiteral("path"), absolute},
        {QStringLiteral("pathBytes"), QString::fromLatin1(files::pathBytes(absolute).toBase64())},
        {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
        {QStringLiteral("size"), static_cast<double>(content.size())}};
    return keepEntry(content, QJsonDocument(note).toJson(QJsonDocument::Compact));
}

files::FileWrite RecoveryStore::keepCharacterSet(const QByteArray &content) const
{
    return keepNewest(RecoveryEntry::Kind::CharacterSet, CharacterSetKind, {}, content);
}

files::FileWrite RecoveryStore::keepFontBefore(const QString &change,
                                               const QByteArray &content) const
{
    return keepNewest(RecoveryEntry::Kind::FontBefore, FontBeforeKind, change, content);
}

files::FileWrite RecoveryStore::keepNewest(RecoveryEntry::Kind kind, const QString &kindName,
                                           const QString &change, const QByteArray &content) const
{
    // Tested before keepEntry() does it again: otherwise content that is already kept would be
    // reported as Written while the store is turned off.
    if (!m_enabled)
        return failed(tr("the safety net is turned off"));
    // The list runs newest first, so only the newest entry of this kind is compared. Keeping A, A,
    // B, A makes three entries: the second A is skipped, the last one is not.
    for (const Listed &listed : listReplaced(replacedFolder())) {
        if (listed.entry.kind != kind)
            continue;
        // content() gives none for an entry that it cannot read or whose size does not match, and
        // none equals no bytes. A damaged newest entry is thus followed by a new one.
        if (content == RecoveryStore::content(listed.entry)) {
            // Counts as Written though nothing is: the bytes are on disk already, under an entry
            // that keeps its earlier time and change.
            files::FileWrite same;
            same.result = files::FileWrite::Result::Written;
            return same;
        }
        break;
    }
    QJsonObject note {
        {QStringLiteral("kind"), kindName},
        {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
        {QStringLiteral("size"), static_cast<double>(content.size())}};
    if (!change.isEmpty())
        note.insert(QStringLiteral("change"), change);
    return keepEntry(content, QJsonDocument(note).toJson(QJsonDocument::Compact));
}

files::FileWrite RecoveryStore::keepEntry(const QByteArray &content, const QByteArray &note) const
{
    if (!m_enabled)
        return failed(tr("the safety net is turned off"));
    if (const QString problem = prepare(m_folder); !problem.isEmpty())
        return failed(problem);
    const QString folder = replacedFolder();
    if (const QString problem = prepare(folder); !problem.isEmpty())
        return failed(problem);
    // Chosen once, so each new try below writes to the same names.
    const QString id = newId();
    // Room is made first; where the disk is full all the same, the oldest go
    // one by one until the entry fits or none is left.
    prune(content.size());
    for (;;) {
        int error = 0;
        files::FileWrite written = writeNew(folder, id + ContentSuffix, content, &error);
        if (written)
            written = writeNew(folder, id + NoteSuffix, note, &error);
        if (written) {
            // Others may have written beside this one since.
            prune();
            return written;
        }
        // Needed where the content was written and its note was not: it would otherwise take up
        // room, unlisted, until it is old enough for prune() to remove it.
        removeFile(folder + u'/' + id + ContentSuffix);
        // Only a full disk or a used-up quota is worth another try. prune() returns false where it
        // has no entry to drop or cannot open the lock file, and the write's own failure then goes
        // to the caller.
        if ((error != ENOSPC && error != EDQUOT) || !prune(content.size(), true))
            return written;
    }
}

bool RecoveryStore::prune(qint64 extra, bool oneMore) const
{
    const QString folder = replacedFolder();
    // The lock file lies in the store's top folder, so this shares one lock with the dropping of
    // old editors' fonts in keepFont().
    const StoreLock lock(m_folder);
    if (!lock.held())
        return false;
    const QList<Listed> listed = listReplaced(folder);
    // The newest kept, with room for the entry to come; on a full disk one
    // more, the oldest of them, makes room.
    qint64 bytes = extra;
    // The entry to come takes one of the KeptFiles places, so the count starts at 1 for it. An
    // empty content has an extra of 0 and takes none here; the prune() after the write counts it.
    int kept = extra > 0 || oneMore ? 1 : 0;
    qsizetype keep = 0;
    // With a capacity of 100, an extra of 30 and entries of 40, 20 and 25 bytes from the newest
    // on, the sum runs 70, 90, 115: two stay and the third goes. Everything older goes with it,
    // even an entry small enough to fit. With oneMore the entry of 20 bytes goes as well.
    for (const Listed &one : listed) {
        bytes += std::max<qint64>(one.entry.size, 0);
        if (kept >= KeptFiles || bytes > m_capacity)
            break;
        ++kept;
        ++keep;
    }
    if (oneMore && keep > 0)
        --keep;
    bool dropped = false;
    for (const Listed &one : listed.mid(keep)) {
        // The note goes first: a content without one is never listed.
        removeFile(folder + u'/' + one.entry.id + NoteSuffix);
        removeFile(one.entry.file);
        dropped = true;
    }
    // What a program left that stopped between its writes, long ago.
    for (const QString &name : namesIn(folder)) {
        const bool temporary = name.startsWith(TemporaryPrefix);
        // A content without a note may also be one that keepEntry() is just writing, as the lock
        // is not held then. That is why its age is asked before it is removed.
        const bool orphan = name.endsWith(ContentSuffix) &&
            !statOf(folder + u'/' + name.chopped(ContentSuffix.size()) + NoteSuffix);
        if ((temporary || orphan) && leftOver(folder + u'/' + name))
            removeFile(folder + u'/' + name);
    }
    // Speaks of listed entries only; temporary files and orphans removed above do not count.
    return dropped > 0;
}

QList<RecoveryEntry> RecoveryStore::entries() const
{
    QList<Listed> listed = listReplaced(replacedFolder()) + listEditors(editorsFolder());
    // The store of earlier versions: one font for all editors.
    const QString font = m_folder + QStringLiteral("/font.pkf");
    if (const std::optional<struct stat> status = statOf(font);
        status && S_ISREG(status->st_mode)) {
        RecoveryEntry entry;
        entry.kind = RecoveryEntry::Kind::LastFont;
        // Ids from newId() start with the digits of a time, so they cannot equal this fixed one.
        entry.id = QStringLiteral("font");
        entry.file = font;
        entry.time = modified(*status);
        listed << Listed {entry, modifiedNs(*status)};
    }
    // Each list came sorted, but joined they must be sorted again to mix editors' fonts with
    // replaced files by time.
    std::sort(listed.begin(), listed.end(), newerFirst);
    QList<RecoveryEntry> entries;
    for (const Listed &one : listed)
        entries << one.entry;
    return entries;
}

// Reads the whole store anew at each call, so an id whose entry was pruned in the meantime gives
// none.
std::optional<RecoveryEntry> RecoveryStore::entry(const QString &id) const
{
    for (const RecoveryEntry &entry : entries()) {
        if (entry.id == id)
            return entry;
    }
    return std::nullopt;
}

std::optional<QByteArray> RecoveryStore::content(const RecoveryEntry &entry, QString *reason)
{
    QString why;
    qint64 size = 0;
    std::optional<QByteArray> bytes = readRegular(entry.file, MaxKeptSize, &why, &size);
    if (!bytes) {
        if (reason)
            *reason = why;
        return std::nullopt;
    }
    if (bytes->size() > MaxKeptSize || size > MaxKeptSize) {
        if (reason)
            *reason = tr("it is %1 bytes, more than the %2 that the safety net keeps")
                          .arg(std::max<qint64>(size, bytes->size()))
                          .arg(MaxKeptSize);
        return std::nullopt;
    }
    // For an editor's font entry.size is the file's length when it was listed, not a number from
    // the note. A font that a running editor has since rewritten at another length is refused here
    // too, until the store is listed again.
    if (entry.size >= 0 && bytes->size() != entry.size) {
        if (reason)
            *reason =
                tr("it holds %1 bytes where its note says %2").arg(bytes->size()).arg(entry.size);
        return std::nullopt;
    }
    return bytes;
}

QString RecoveryStore::entryName(const RecoveryEntry &entry)
{
    // With no default, a compiler that checks switches over enums can point out a Kind added later
    // and not handled here.
    switch (entry.kind) {
    case RecoveryEntry::Kind::LastFont:
        return tr("the font of the last run");
    case RecoveryEntry::Kind::EarlierFont:
        return tr("the font of an earlier run");
    case RecoveryEntry::Kind::FontBefore:
        return tr("the font before %1").arg(escaped(entry.change));
    case RecoveryEntry::Kind::CharacterSet:
        return tr("dotwren's eight characters when it ended");
    case RecoveryEntry::Kind::EditorFont: {
        const QString started = timeText(entry.started);
        switch (entry.editor) {
        case RecoveryEntry::Editor::Running:
            return tr("the font of the editor started at %1, running").arg(started);
        case RecoveryEntry::Editor::Ended:
            return tr("the font of the editor started at %1, ended").arg(started);
        case RecoveryEntry::Editor::DidNotEnd:
            return tr("the font of the editor started at %1, did not end").arg(started);
        }
        break;
    }
    case RecoveryEntry::Kind::Replaced:
        break;
    }
    // A path may hold line breaks and other control characters, so it is escaped before it is
    // shown, as the change is above.
    return escaped(QDir::toNativeSeparators(entry.originalPath));
}

// Stored times are UTC and are shown in the user's time zone. An invalid time, as from a note
// without a readable started, gives an empty text.
QString RecoveryStore::timeText(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Keeps a text on one line and its control characters visible: 0x1B becomes \x1b. Backslashes are
// doubled so that the result has one meaning: a line break reads \n, a backslash followed by an n
// reads \\n. Characters from 0x80 up stay as they are.
QString RecoveryStore::escaped(const QString &text)
{
    QString shown;
    for (const QChar c : text) {
        if (c == u'\n')
            shown += QStringLiteral("\\n");
        else if (c == u'\t')
            shown += QStringLiteral("\\t");
        else if (c == u'\r')
            shown += QStringLiteral("\\r");
        else if (c == u'\\')
            shown += QStringLiteral("\\\\");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            shown += c;
    }
    return shown;
}

// Only chooses the id that the session's font, note and lock file share; nothing is written before
// the first keepFont().
EditorSession::EditorSession(const RecoveryStore &store)
    : m_store(store), m_started(QDateTime::currentDateTimeUtc())
{
    m_id = m_started.toString(QStringLiteral("yyyyMMddTHHmmsszzz")) +
        QStringLiteral("-%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
}

EditorSession::~EditorSession()
{
    end();
}

// Does nothing before the first keepFont() or when called again, so the destructor may follow an
// explicit call.
void EditorSession::end()
{
    if (m_lock < 0)
        return;
    // Written while the lock is still held. Were the lock given back first, another program could
    // find it free with the note not yet marked, and list the editor as one that did not end.
    writeNote(true);
    ::close(m_lock);
    m_lock = -1;
}

// The path is fixed from the start, but no file is there until keepFont() has succeeded.
QString EditorSession::fontFilePath() const
{
    return m_store.editorsFolder() + u'/' + m_id + FontSuffix;
}

// Writes the whole note anew under the same name. The pid is only recorded: editorRuns() goes by
// the lock, since a system gives the numbers of ended processes to new ones.
files::FileWrite EditorSession::writeNote(bool ended)
{
    const QJsonObject note {{QStringLiteral("started"), m_started.toString(Qt::ISODateWithMs)},
                            {QStringLiteral("pid"), QCoreApplication::applicationPid()},
                            {QStringLiteral("ended"), ended}};
    return writeNew(m_store.editorsFolder(), m_id + NoteSuffix,
                    QJsonDocument(note).toJson(QJsonDocument::Compact));
}

// May be called as often as the font changes. The first call also takes the lock, writes the note
// and drops old editors' fonts; an open m_lock tells later calls to skip that.
files::FileWrite EditorSession::keepFont(const QByteArray &bytes)
{
    if (!m_store.enabled())
        return failed(RecoveryStore::tr("the safety net is turned off"));
    const QString folder = m_store.editorsFolder();
    if (const QString problem = m_store.prepare(m_store.folder()); !problem.isEmpty())
        return failed(problem);
    if (const QString problem = m_store.prepare(folder); !problem.isEmpty())
        return failed(problem);
    if (m_lock < 0) {
        // The lock says the editor runs for as long as it holds it.
        m_lock = ::open(nativeOf(folder + u'/' + m_id + LockSuffix).constData(),
                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_lock < 0)
            return failed(QString::fromLocal8Bit(std::strerror(errno)));
        ::flock(m_lock, LOCK_EX | LOCK_NB);
        // Follows the lock, so that the note is never seen without it. The session is listed only
        // once its font lies beside the note, after the write at the end.
        if (const files::FileWrite note = writeNote(false); !note)
            return note;
        // The fonts of editors that no longer run, beyond the newest kept.
        const StoreLock lock(m_store.folder());
        int ended = 0;
        // The list runs newest first, and the order of the tests matters: running editors and this
        // session are passed over before ++ended counts. If KeptEditors were 2, the third ended
        // editor and those older would go, however many still run.
        for (const Listed &one : listEditors(folder)) {
            if (one.entry.editor == RecoveryEntry::Editor::Running || one.entry.id == m_id ||
                ++ended <= RecoveryStore::KeptEditors)
                continue;
            removeFile(folder + u'/' + one.entry.id + NoteSuffix);
            removeFile(one.entry.file);
            removeFile(folder + u'/' + one.entry.id + LockSuffix);
        }
    }
    // The rename puts the new font in the earlier one's place, so a reader gets one or the other
    // whole, and a failed write leaves the earlier font as it was.
    return writeNew(folder, m_id + FontSuffix, bytes);
}

} // namespace recovery
