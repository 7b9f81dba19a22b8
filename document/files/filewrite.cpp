/*
 * Writes bytes and pictures to files, giving a reason on failure. Pictures are first encoded in
 * memory and then take the same way as plain bytes, through writeFile(). That function checks what
 * the path names and writes through QSaveFile, so that an existing file keeps its content until
 * commit() succeeds.
 */
#include "document/files/filewrite.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace files {

#ifdef Q_OS_UNIX
// The macros look at the type bits alone, so st_mode can be passed with its permission bits.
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
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    // stat() follows links, so a link to a regular file counts as a regular file.
    if (::stat(name.constData(), &status) == 0)
        return pathKindOfMode(status.st_mode);
    // Saved at once, because the lstat() below may overwrite errno.
    const int error = errno;
    if (error == ELOOP)
        return PathKind::LinkLoop;
    // ENOENT comes both for a free name and for a link whose target is gone. lstat() does not
    // follow the link, so it succeeds only for the latter.
    if (error == ENOENT && ::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        return PathKind::DanglingLink;
    // Other errors end here too, such as a folder that may not be searched. writeFile() then goes
    // on, and opening the file gives the reason.
    return PathKind::Missing;
#else
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return PathKind::DanglingLink;
    if (!info.exists())
        return PathKind::Missing;
    if (info.isDir())
        return PathKind::Folder;
    return info.isFile() ? PathKind::RegularFile : PathKind::Other;
#endif
}

FileWrite writeFile(const QString &path, const QByteArray &bytes)
{
    FileWrite write;
    // QSaveFile puts a new file in the place of the old one, which does not suit a pipe or a
    // device, so these are refused before anything is opened.
    if (const PathKind kind = pathKind(path);
        kind != PathKind::RegularFile && kind != PathKind::Missing) {
        write.result = FileWrite::Result::NotRegular;
        write.kind = kind;
        write.reason = QCoreApplication::translate("files::FileWrite", "it is not a regular file");
        return write;
    }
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
    // One write may take only a part: if 600 of 1000 bytes went out, the next starts at offset 600
    // and asks for 400. Empty input skips the loop and commits an empty file.
    while (written < size) {
        const qint64 n = file.write(bytes.constData() + written, size - written);
        if (n <= 0) {
            // Read before cancelWriting(), which sets an error of its own. A write that takes
            // nothing without an error gets the byte counts as its reason.
            const QString reason = file.error() != QFileDevice::NoError
                ? file.errorString()
                : QCoreApplication::translate("files::FileWrite",
                                              "only %1 of %2 bytes could be written")
                      .arg(written)
                      .arg(size);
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

FileWrite writePng(const QString &path, const QImage &image)
{
    // Encoded before the path is touched, so a picture that cannot be encoded leaves the file
    // there alone.
    const std::optional<QByteArray> bytes = encodePng(image);
    if (!bytes) {
        FileWrite write;
        write.reason = QCoreApplication::translate("files::FileWrite",
                                                   "the picture could not be encoded as PNG");
        return write;
    }
    return writeFile(path, *bytes);
}

namespace {

std::optional<QByteArray> encodeImage(const QImage &image, const QString &format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A dot is lit or dark: a threshold, where dithering would speckle it.
    const QImage written = format == u"pbm"
        ? image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly)
        : image;
    if (!written.save(&buffer, format.toLatin1().constData()))
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> encodePng(const QImage &image)
{
    return encodeImage(image, QStringLiteral("png"));
}

QStringList pictureExtensions()
{
    return {QStringLiteral("png"), QStringLiteral("bmp"), QStringLiteral("ppm"),
            QStringLiteral("pbm")};
}

std::optional<QString> pictureFormatOf(const QString &path)
{
    // Only what follows the last dot counts, in any case: "plan.PBM" gives pbm, "plan" gives png
    // and "plan.jpg" gives nothing.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension.isEmpty())
        return QStringLiteral("png");
    if (pictureExtensions().contains(extension))
        return extension;
    return std::nullopt;
}

FileWrite writePicture(const QString &path, const QImage &image)
{
    // An extension not in the list gets PNG bytes under the path as given, so a caller that wants
    // to refuse it must ask pictureFormatOf() first.
    const QString format = pictureFormatOf(path).value_or(QStringLiteral("png"));
    const std::optional<QByteArray> bytes = encodeImage(image, format);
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
