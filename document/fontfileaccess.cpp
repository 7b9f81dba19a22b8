#include "document/fontfileaccess.h"

#include "font/formats/bdf.h"
#include "font/formats/carray.h"
#include "font/formats/fontfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <array>
#include <type_traits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace editor {

namespace {

#ifdef Q_OS_UNIX
PathKind kindOfMode(mode_t mode)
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

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens a regular file for reading, or says why not. The open itself must
// not block: a named pipe put in the file's place after the look at the
// path would otherwise wait for a writer for ever. So it opens without
// waiting, then looks again at what it opened.
int openRegularFile(const QByteArray &path, FontFileRead &read)
{
    int fd;
    do {
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ELOOP) {
            read.result = FontFileRead::Result::NotRegular;
            read.kind = PathKind::LinkLoop;
        } else {
            read.reason = systemReason(errno);
        }
        return -1;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        read.reason = systemReason(errno);
        ::close(fd);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        read.result = FontFileRead::Result::NotRegular;
        read.kind = kindOfMode(status.st_mode);
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
#endif

// The longer of the first words that tell the formats apart.
constexpr std::size_t firstWords = 16;

// Feeds the reader the rest of the file, from what was read to tell its
// format on, until it needs no more.
template<class Reader>
bool feedAll(Reader &reader, QFile &file, std::array<char, 64 * 1024> &buffer, std::size_t start,
             FontFileRead &read)
{
    reader.feed(std::string_view(buffer.data(), start));
    while (reader.needsMore()) {
        const qint64 got = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (got < 0) {
            read.reason = file.errorString();
            return false;
        }
        if (got == 0)
            break;
        reader.feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    return true;
}

template<class Reader>
FontFileRead &readWith(QFile &file, std::array<char, 64 * 1024> &buffer, std::size_t start,
                       FontFileRead &read)
{
    Reader reader;
    if (!feedAll(reader, file, buffer, start, read))
        return read;
    if constexpr (std::is_same_v<Reader, font::FontFileReader>) {
        switch (reader.finish()) {
        case font::FontFileReader::Status::Complete:
            read.result = FontFileRead::Result::Loaded;
            read.glyphs = reader.glyphs();
            break;
        case font::FontFileReader::Status::InvalidFormat:
            read.result = FontFileRead::Result::InvalidFormat;
            break;
        case font::FontFileReader::Status::Truncated:
            read.result = FontFileRead::Result::Truncated;
            break;
        }
        read.glyphLines = reader.glyphLines();
    } else {
        font::ImportResult imported = reader.finish();
        if (imported.ok) {
            read.result = FontFileRead::Result::Loaded;
            read.glyphs = imported.glyphs;
            read.clippedCodes = std::move(imported.clippedCodes);
        } else if (imported.problem.kind == font::ImportProblem::Kind::NoArray) {
            read.result = FontFileRead::Result::InvalidFormat;
        } else {
            read.result = FontFileRead::Result::ImportRefused;
            read.problem = std::move(imported.problem);
        }
    }
    return read;
}

// The name's extension decides what a save writes: a BDF font, a C header,
// or pixelkiln's own format.
std::string encodeFor(const QString &path, const font::GlyphTable &glyphs)
{
    const QFileInfo info(path);
    const QString extension = info.suffix().toLower();
    const std::string name = info.completeBaseName().toStdString();
    if (extension == u"bdf")
        return font::encodeBdf(glyphs, name);
    if (extension == u"h" || extension == u"hpp")
        return font::encodeCHeader(glyphs, name);
    if (extension == u"c" || extension == u"cpp")
        return font::encodeCHeader(glyphs, name, font::CSource::Yes);
    return font::encodeFontFile(glyphs);
}

} // namespace

PathKind pathKind(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat status;
    if (::stat(name.constData(), &status) == 0)
        return kindOfMode(status.st_mode);
    const int error = errno;
    if (error == ELOOP)
        return PathKind::LinkLoop;
    if (error == ENOENT && ::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        return PathKind::DanglingLink;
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

FontFileWrite writeFontFile(const QString &path, const font::GlyphTable &glyphs)
{
    FontFileWrite write;
    if (const PathKind kind = pathKind(path);
        kind != PathKind::RegularFile && kind != PathKind::Missing) {
        write.result = FontFileWrite::Result::NotRegular;
        write.kind = kind;
        return write;
    }
    const auto fail = [&write](const QString &reason) {
        write.reason = reason;
        return write;
    };
    const std::string bytes = encodeFor(path, glyphs);
    QSaveFile file(path);
    // Unbuffered, so that every write reports what the system took: through
    // its buffer, QSaveFile (Qt 6.4) passes over a short write on a full disk
    // and commits the cut file as if all were well.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    qint64 written = 0;
    while (written < size) {
        const qint64 n = file.write(bytes.data() + written, size - written);
        if (n <= 0) {
            const QString reason = file.error() != QFileDevice::NoError
                ? file.errorString()
                : QCoreApplication::translate("editor::FontFileAccess",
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
    write.result = FontFileWrite::Result::Written;
    return write;
}

FontFileRead readFontFile(const QString &path)
{
    FontFileRead read;
    if (const PathKind kind = pathKind(path);
        kind != PathKind::RegularFile && kind != PathKind::Missing) {
        read.result = FontFileRead::Result::NotRegular;
        read.kind = kind;
        return read;
    }
    QFile file;
#ifdef Q_OS_UNIX
    const int fd = openRegularFile(QFile::encodeName(path), read);
    if (fd < 0)
        return read;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        read.reason = file.errorString();
        return read;
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.reason = file.errorString();
        return read;
    }
#endif
    // The content tells the format: enough of the file's start to hold the
    // longest first word, or the whole file where it is shorter.
    std::array<char, 64 * 1024> buffer;
    std::size_t start = 0;
    while (start < firstWords) {
        const qint64 got =
            file.read(buffer.data() + start, static_cast<qint64>(buffer.size() - start));
        if (got < 0) {
            read.reason = file.errorString();
            return read;
        }
        if (got == 0)
            break;
        start += static_cast<std::size_t>(got);
    }
    switch (font::formatOf(std::string_view(buffer.data(), start))) {
    case font::FontFormat::Pixelkiln:
        return readWith<font::FontFileReader>(file, buffer, start, read);
    case font::FontFormat::Bdf:
        return readWith<font::BdfReader>(file, buffer, start, read);
    case font::FontFormat::CArray:
        return readWith<font::CArrayReader>(file, buffer, start, read);
    }
    return read;
}

} // namespace editor
