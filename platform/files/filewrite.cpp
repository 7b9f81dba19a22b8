/*
 * Writes files so that an old one is replaced only by a complete new one, and carries file names
 * that do not decode through QString and back. writeFile() first asks pathKind() what is at the
 * path, then uses QSaveFile, or writeFileByBytes() for a name with escaped bytes. writeFiles()
 * prepares a temporary for each file, then renames them one after another and can roll back. The
 * picture functions encode in memory and end in writeFile(), so a failed encoding never touches
 * the disk. A FileWrite starts out as Failed and becomes Written only at the end.
 */
#include "platform/files/filewrite.h"

#include "picture/pictureformats.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

namespace {

constexpr char16_t EscapedByte = 0xDC00;

// Only bytes from 0x80 up are ever escaped, as a lower one is a valid character by itself; hence
// the range U+DC80 to U+DCFF.
bool isEscapedByte(QChar c)
{
    return c.unicode() >= EscapedByte + 0x80 && c.unicode() <= EscapedByte + 0xFF;
}

// The length of the UTF-8 sequence at the start of bytes, or 0 where none
// starts there.
int utf8SequenceLength(const char *bytes, qsizetype left)
{
    // char may be signed, and a byte such as 0xE9 would then compare as negative.
    const auto byte = [bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char first = byte(0);
    int length = 0;
    if (first < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only start overlong forms, and bytes from 0xF5 up only code points past
    // the Unicode range, so they fall through to length 0.
    if (first >= 0xC2 && first <= 0xDF)
        length = 2;
    else if (first >= 0xE0 && first <= 0xEF)
        length = 3;
    else if (first >= 0xF0 && first <= 0xF4)
        length = 4;
    // A sequence cut off by the end of the name counts as invalid, which also keeps the loop below
    // inside the bytes.
    if (length == 0 || length > left)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    // Overlong forms, surrogates and code points past U+10FFFF are invalid.
    if ((first == 0xE0 && byte(1) < 0xA0) || (first == 0xED && byte(1) > 0x9F) ||
        (first == 0xF0 && byte(1) < 0x90) || (first == 0xF4 && byte(1) > 0x8F))
        return 0;
    return length;
}

} // namespace

QString pathFromBytes(const QByteArray &bytes)
{
    // The usual decoding is kept only if it encodes back to the very same bytes; otherwise the
    // name could not be found again.
    const QString decoded = QFile::decodeName(bytes);
    if (QFile::encodeName(decoded) == bytes)
        return decoded;
    // Only UTF-8 systems are known to have names that do not decode.
    QString path;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = utf8SequenceLength(bytes.constData() + at, bytes.size() - at);
        if (length == 0) {
            // In "caf\xe9.bdf" the byte 0xE9 announces three bytes, but "." does not continue it,
            // so it becomes U+DCE9. Only that one byte is skipped, and "." is then read as a
            // character of its own.
            path += QChar(char16_t(EscapedByte + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        path += QString::fromUtf8(bytes.constData() + at, length);
        at += length;
    }
    return path;
}

QByteArray pathBytes(const QString &path)
{
    if (!holdsEscapedBytes(path))
        return QFile::encodeName(path);
    QByteArray bytes;
    qsizetype start = 0;
    // Runs one step past the end so that the last run of ordinary characters is flushed too. For
    // "caf", U+DCE9, ".bdf", step 3 adds "caf" and the byte 0xE9, and step 8 adds ".bdf".
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !isEscapedByte(path[i]))
            continue;
        bytes += path.mid(start, i - start).toUtf8();
        if (i < path.size())
            bytes += static_cast<char>(path[i].unicode() - EscapedByte);
        start = i + 1;
    }
    return bytes;
}

bool holdsEscapedBytes(const QString &path)
{
    return std::any_of(path.begin(), path.end(), isEscapedByte);
}

#ifdef Q_OS_UNIX
PathKind pathKindOfMode(unsigned int mode)
{
    if (S_ISREG(mode))
        return PathKind::RegularFile;
    if (S_ISDIR(mode))
        return PathKind::Folder;
    if (S_ISFIFO(mode))
        return PathKind::NamedPipe;
    if (S_ISCHR(mode))
        return PathKind::CharacterDevice;
    if (S_ISBLK(mode))
        return PathKind::BlockDevice;
    if (S_ISSOCK(mode))
        return PathKind::Socket;
    return PathKind::Other;
}
#endif

PathKind pathKind(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = pathBytes(path);
    struct stat status;
    // stat() follows links, so a link to a regular file counts as a regular file.
    if (::stat(name.constData(), &status) == 0)
        return pathKindOfMode(status.st_mode);
    // Saved at once, because the lstat() below may overwrite errno.
    const int error = errno;
    if (error == ELOOP)
        return PathKind::LinkLoop;
    // ENOENT comes both for a name that is not there and for a link whose target is gone; lstat()
    // looks at the link itself and tells them apart.
    if (error == ENOENT && ::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        return PathKind::DanglingLink;
    // Other errors, such as a folder that may not be searched, end here too; writeFile() then goes
    // on, and the attempt to write supplies the reason.
    return PathKind::Missing;
#else
    const QFileInfo info(path);
    // exists() follows the link while isSymLink() does not, so both together mean a link to
    // nothing.
    if (info.isSymLink() && !info.exists())
        return PathKind::DanglingLink;
    if (!info.exists())
        return PathKind::Missing;
    if (info.isDir())
        return PathKind::Folder;
    return info.isFile() ? PathKind::RegularFile : PathKind::Other;
#endif
}

#ifdef Q_OS_UNIX
namespace {

// The permissions of the file that replaces target: those of the file there,
// or for a new one what the umask leaves of read and write for all.
mode_t modeForReplacement(const QByteArray &target)
{
    struct stat status;
    // The mask 07777 keeps the set-user-ID, set-group-ID and sticky bits along with the
    // permissions, and drops the file type.
    if (::stat(target.constData(), &status) == 0)
        return status.st_mode & 07777;
    // The umask can only be read by setting it, so it is put back at once. A mask of 022 makes a
    // new file 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// What QSaveFile does, for a name Qt cannot reach: a new file beside the old
// one, written whole and synced, then renamed over it.
FileWrite writeFileByBytes(const QString &path, const QByteArray &bytes)
{
    FileWrite write;
    const auto fail = [&write](int error) {
        write.reason = QString::fromLocal8Bit(std::strerror(error));
        return write;
    };
    QByteArray target = pathBytes(path);
    // A link to a file is written through, as QSaveFile does.
    if (char *real = ::realpath(target.constData(), nullptr)) {
        // For a file that does not exist yet realpath() fails, and the name stays as given.
        target = real;
        std::free(real);
    }
    // The temporary must lie in the target's own folder, since rename() cannot cross file systems.
    // A name without a slash puts it in the working directory.
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray temporary =
        (slash < 0 ? QByteArray() : target.left(slash + 1)) + ".pixelkiln-XXXXXX";
    // mkstemp() fills in the X's in place, so temporary holds the real name from here on.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return fail(errno);
    const mode_t mode = modeForReplacement(target);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written,
                                  static_cast<std::size_t>(bytes.size() - written));
        // write() may take fewer bytes than asked, hence the loop. A result of 0 sets no errno, so
        // a full disk is reported for it.
        if (n <= 0) {
            // Kept before the clean-up calls, which may change errno.
            const int error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            ::unlink(temporary.constData());
            return fail(error);
        }
        written += n;
    }
    // mkstemp() makes the file readable and writable by its owner only, so the mode has to be set.
    // Syncing before the rename keeps a crash from leaving the target's name on data that never
    // reached the disk.
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return fail(error);
    }
    // close() can still report a failed write, so the rename happens only after it succeeds. Up to
    // the rename the old file is untouched.
    if (::close(fd) != 0 || ::rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return fail(error);
    }
    write.result = FileWrite::Result::Written;
    return write;
}

} // namespace
#endif

FileWrite writeFile(const QString &path, const QByteArray &bytes)
{
    FileWrite write;
    // Missing is let through as well, since a new file may be made.
    if (const PathKind kind = pathKind(path);
        kind != PathKind::RegularFile && kind != PathKind::Missing) {
        write.result = FileWrite::Result::NotRegular;
        write.kind = kind;
        write.reason = QCoreApplication::translate("files::FileWrite", "it is not a regular file");
        return write;
    }
#ifdef Q_OS_UNIX
    if (holdsEscapedBytes(path))
        return writeFileByBytes(path, bytes);
#endif
    const auto fail = [&write](const QString &reason) {
        write.reason = reason;
        return write;
    };
    QSaveFile file(path);
    // Unbuffered, so that every write reports what the system took: through
    // its buffer, QSaveFile (Qt 6.4) passes over a short write on a full disk
    // and commits the cut file as if all were well.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    qint64 written = 0;
    while (written < size) {
        const qint64 n = file.write(bytes.constData() + written, size - written);
        if (n <= 0) {
            // The reason is built before cancelWriting(). Where the device reports no error of its
            // own, the counts tell how far the writing got.
            const QString reason = file.error() != QFileDevice::NoError
                ? file.errorString()
                : QCoreApplication::translate("files::FileWrite",
                                              "only %1 of %2 bytes could be written")
                      .arg(written)
                      .arg(size);
            // Discards what was written, so that the old file stays.
            file.cancelWriting();
            return fail(reason);
        }
        written += n;
    }
    if (!file.commit())
        return fail(file.errorString());
    write.result = FileWrite::Result::Written;
    return write;
}

#ifdef Q_OS_UNIX
namespace {

// A file written whole beside the one it is to replace, not yet renamed.
struct PendingFile
{
    // Starts as the path given; writeTemporary() replaces it by the file a link leads to.
    QByteArray target;
    // Empty when there is nothing to remove: not made, or already renamed over the target.
    QByteArray temporary;
    QByteArray kept; // a second name of the old file, while it may be put back
    // Tells a new file, which a rollback deletes, from an old one that got no second name and must
    // not be deleted.
    bool existed = false;
};

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Gives 0 or the errno of the first failure. A temporary that was made stays on disk even then,
// and the caller removes it with the others.
int writeTemporary(PendingFile &file, const QByteArray &bytes)
{
    if (char *real = ::realpath(file.target.constData(), nullptr)) {
        file.target = real;
        std::free(real);
    }
    const qsizetype slash = file.target.lastIndexOf('/');
    file.temporary = (slash < 0 ? QByteArray() : file.target.left(slash + 1)) + ".pixelkiln-XXXXXX";
    const int fd = ::mkstemp(file.temporary.data());
    if (fd < 0) {
        file.temporary.clear();
        return errno;
    }
    const mode_t mode = modeForReplacement(file.target);
    qsizetype written = 0;
    int error = 0;
    while (written < bytes.size() && error == 0) {
        const ssize_t n = ::write(fd, bytes.constData() + written,
                                  static_cast<std::size_t>(bytes.size() - written));
        // A signal interrupted the call before it took any bytes, so the same piece is tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            error = n < 0 ? errno : ENOSPC;
        else
            written += n;
    }
    if (error == 0 && (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0))
        error = errno;
    // Closes whatever happened before, but does not let its own error hide an earlier one.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

} // namespace
#endif

FileWrite writeFiles(const QList<std::pair<QString, QByteArray>> &files)
{
    FileWrite write;
    // All paths are checked before anything is written, so one folder among them leaves the disk
    // as it was.
    for (const auto &[path, bytes] : files) {
        if (const PathKind kind = pathKind(path);
            kind != PathKind::RegularFile && kind != PathKind::Missing) {
            write.result = FileWrite::Result::NotRegular;
            write.kind = kind;
            write.path = path;
            write.reason =
                QCoreApplication::translate("files::FileWrite", "it is not a regular file");
            return write;
        }
    }
#ifdef Q_OS_UNIX
    // One entry per file at the same index, which is how a failed rename finds its path in files.
    std::vector<PendingFile> pending(static_cast<std::size_t>(files.size()));
    const auto removeTemporaries = [&pending] {
        for (const PendingFile &file : pending)
            if (!file.temporary.isEmpty())
                ::unlink(file.temporary.constData());
    };
    for (qsizetype i = 0; i < files.size(); ++i) {
        PendingFile &file = pending[static_cast<std::size_t>(i)];
        file.target = pathBytes(files[i].first);
        if (const int error = writeTemporary(file, files[i].second); error != 0) {
            removeTemporaries();
            write.path = files[i].first;
            write.reason = systemReason(error);
            return write;
        }
    }
    // The old files keep a second name until all are replaced, so that a
    // rename that fails can put back those replaced before it.
    for (PendingFile &file : pending) {
        struct stat status;
        // Nothing is there yet: existed stays false, and undoing this file means deleting it.
        if (::lstat(file.target.constData(), &status) != 0)
            continue;
        file.existed = true;
        // Built on the unique name from mkstemp(), so it is unlikely to be taken and lies in the
        // same folder, as a hard link needs.
        file.kept = file.temporary + "-old";
        // A hard link copies no data: once the target is renamed over, the old contents live on
        // under this name. It can fail, for instance on a file system without hard links.
        if (::link(file.target.constData(), file.kept.constData()) != 0)
            file.kept.clear();
    }
    const auto forgetKept = [&pending] {
        for (const PendingFile &file : pending)
            if (!file.kept.isEmpty())
                ::unlink(file.kept.constData());
    };
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (::rename(pending[i].temporary.constData(), pending[i].target.constData()) == 0) {
            pending[i].temporary.clear();
            continue;
        }
        const int error = errno;
        // If the third of three renames fails, i is 2 and files 0 and 1 are undone. The third
        // target was never replaced, so only its temporary and second name are removed below.
        for (std::size_t back = 0; back < i; ++back) {
            if (!pending[back].kept.isEmpty()) {
                ::rename(pending[back].kept.constData(), pending[back].target.constData());
                // The rename used up this name, so forgetKept() has nothing left to remove here.
                pending[back].kept.clear();
            } else if (!pending[back].existed) {
                ::unlink(pending[back].target.constData());
            }
        }
        removeTemporaries();
        forgetKept();
        write.path = files[static_cast<qsizetype>(i)].first;
        write.reason = systemReason(error);
        return write;
    }
    // Every file is in place, so the old contents can go.
    forgetKept();
    write.result = FileWrite::Result::Written;
    return write;
#else
    for (const auto &[path, bytes] : files) {
        write = writeFile(path, bytes);
        if (!write) {
            write.path = path;
            return write;
        }
    }
    return write;
#endif
}

namespace {

std::optional<QByteArray> encoded(const picture::Picture &image, picture::PictureFormat format)
{
    const std::optional<std::string> bytes = picture::encode(image, format);
    if (!bytes)
        return std::nullopt;
    // The size is passed along because picture data may hold zero bytes, which would end a plain C
    // string.
    return QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()));
}

} // namespace

FileWrite writePng(const QString &path, const picture::Picture &image)
{
    const std::optional<QByteArray> bytes = encodePng(image);
    if (!bytes) {
        FileWrite write;
        write.reason = QCoreApplication::translate("files::FileWrite",
                                                   "the picture could not be encoded as PNG");
        return write;
    }
    return writeFile(path, *bytes);
}

std::optional<QByteArray> encodePng(const picture::Picture &image)
{
    return encoded(image, picture::PictureFormat::Png);
}

QStringList pictureExtensions()
{
    QStringList extensions;
    for (const picture::PictureFormat format :
         {picture::PictureFormat::Png, picture::PictureFormat::Bmp, picture::PictureFormat::Ppm,
          picture::PictureFormat::Pbm}) {
        const std::string_view extension = picture::extensionOf(format);
        // A string_view need not end in a zero, so its length is passed too.
        extensions << QString::fromLatin1(extension.data(),
                                          static_cast<qsizetype>(extension.size()));
    }
    return extensions;
}

std::optional<QString> pictureFormatOf(const QString &path)
{
    // Only the part after the last dot counts, in lower case: "screen.old.PNG" gives "png". A name
    // that ends in a dot has an empty suffix and is a PNG as well.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension.isEmpty())
        return QStringLiteral("png");
    if (picture::formatOfExtension(extension.toStdString()))
        return extension;
    return std::nullopt;
}

FileWrite writePicture(const QString &path, const picture::Picture &image)
{
    // The fallback matters only for an extension of no known format, which callers are to rule out
    // with pictureFormatOf(); the name is not changed to match.
    const QString format = pictureFormatOf(path).value_or(QStringLiteral("png"));
    const std::optional<QByteArray> bytes = encoded(
        image,
        picture::formatOfExtension(format.toStdString()).value_or(picture::PictureFormat::Png));
    if (!bytes) {
        FileWrite write;
        write.reason = QCoreApplication::translate("files::FileWrite",
                                                   "the picture could not be encoded as %1")
                           .arg(format.toUpper());
        return write;
    }
    return writeFile(path, *bytes);
}

} // namespace files
