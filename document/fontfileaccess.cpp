/*
 * Writes a font in a format chosen by the caller or by the file's extension, and reads one in the
 * format its content shows. Reading a path checks what is there, opens it, and passes the stream
 * to the other readFontFile(), which picks the format from the first bytes and lets readWith() run
 * that format's reader. The outcome is gathered in a FontFileRead that starts as CannotRead, so a
 * failed open or read need only fill in the reason. Writing encodes the whole font in memory
 * before files::writeFile() touches the path.
 */
#include "document/fontfileaccess.h"

#include "document/formatmessages.h"
#include "font/glyph.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace editor {

using files::pathKind;
using files::pathKindOfMode;

namespace {

#ifdef Q_OS_UNIX

// The error number is passed in because a later system call may overwrite errno. The text comes in
// the locale's encoding, hence fromLocal8Bit().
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
    // On success the caller owns the descriptor; on -1 it is closed or was never opened, and read
    // says why.
    int fd;
    do {
        // O_NOCTTY keeps a terminal found at the path from becoming the process's controlling one,
        // and O_CLOEXEC keeps the descriptor out of programs started later. A signal can interrupt
        // the open, in which case it is tried again.
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // ELOOP means that the path's links could not be resolved, so it is reported as a kind of
        // path rather than as a system error.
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
        // The reason is taken before the close, which could change errno.
        read.reason = systemReason(errno);
        ::close(fd);
        return -1;
    }
    // fstat() described the opened file itself, so replacing what is at the path can no longer
    // change the answer.
    if (!S_ISREG(status.st_mode)) {
        read.result = FontFileRead::Result::NotRegular;
        read.kind = pathKindOfMode(status.st_mode);
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
#endif

using Buffer = std::array<char, 64 * 1024>;

// Feeds the reader the rest of the file, from what was read to tell its
// format on, until it needs no more.
bool feedAll(font::FontReader &reader, QIODevice &file, Buffer &buffer, std::size_t start,
             FontFileRead &read)
{
    // These bytes have already been taken from the stream to find the format, so the reader must
    // get them first.
    reader.feed(std::string_view(buffer.data(), start));
    while (reader.needsMore()) {
        // Each read overwrites the buffer that the last feed pointed into, so a reader has to copy
        // whatever it wants to keep.
        const qint64 got = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (got < 0) {
            read.reason = file.errorString();
            return false;
        }
        // Running out of data is no error here: finish() judges whether what came was enough.
        if (got == 0)
            break;
        reader.feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    return true;
}

FontFileRead &readWith(const font::FontFormat &format, const font::ReadOptions &options,
                       QIODevice &file, Buffer &buffer, std::size_t start, FontFileRead &read)
{
    const std::unique_ptr<font::FontReader> reader = format.newReader(options);
    if (!feedAll(*reader, file, buffer, start, read))
        return read;
    font::ReadResult result = reader->finish();
    // Only a font that was read and that its reader did not place on the baseline is shifted; one
    // already placed stays where it is.
    if (result.ok() && options.shiftRows != 0 && !result.placedOnBaseline)
        result.glyphs = font::shiftedFont(result.glyphs, options.shiftRows);
    // Set before the switch, so the count is reported for a truncated or refused font too.
    read.glyphLines = result.glyphLines;
    switch (result.status) {
    case font::ReadResult::Status::Read:
        read.result = FontFileRead::Result::Loaded;
        read.glyphs = result.glyphs;
        read.clippedCodes = std::move(result.clippedCodes);
        read.split = result.split;
        read.endFontMissing = result.endFontMissing;
        read.pngWarnings = std::move(result.pngWarnings);
        read.reading = result.reading;
        break;
    case font::ReadResult::Status::NotRecognised:
        read.result = FontFileRead::Result::NotRecognised;
        break;
    case font::ReadResult::Status::Truncated:
        read.result = FontFileRead::Result::Truncated;
        break;
    case font::ReadResult::Status::Refused:
        read.result = FontFileRead::Result::ImportRefused;
        read.problem = std::move(result.problem);
        break;
    }
    return read;
}

} // namespace

FontFileWrite writeFontFile(const QString &path, const font::GlyphTable &glyphs)
{
    // Lower case makes FONT.BDF and font.bdf choose the same format. Only the part after the last
    // dot counts.
    const QString extension = QFileInfo(path).suffix().toLower();
    return writeFontFile(path, glyphs, font::formatForExtension(extension.toStdString()));
}

FontFileWrite writeFontFile(const QString &path, const font::GlyphTable &glyphs,
                            const font::FontFormat &format, const FontWriteOptions &options)
{
    // encodeFont() calls the format's writer without asking whether it has one, so a format that
    // can only be read is turned away here, before the path is touched.
    if (!format.writes()) {
        FontFileWrite write;
        write.reason = FormatMessages::notWritten(format);
        return write;
    }
    return files::writeFile(path, encodeFont(glyphs, format, path, options));
}

QByteArray encodeFont(const font::GlyphTable &glyphs, const font::FontFormat &format,
                      const QString &path, const FontWriteOptions &options)
{
    const QFileInfo info(path);
    // The base name runs up to the last dot: my.font.c gives my.font, with c as the extension.
    const std::string baseName =
        (options.name.isEmpty() ? info.completeBaseName() : options.name).toStdString();
    const std::string extension = info.suffix().toLower().toStdString();
    // The characters go as a pointer into options, null where none were given, so options must
    // last for the call.
    const std::string bytes = format.write(
        glyphs,
        {baseName, extension, options.scale, options.characters ? &*options.characters : nullptr});
    // The size is passed explicitly so that a zero byte in a binary format does not end the data
    // early.
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

FontFileRead readFontFile(const QString &path, const font::ReadOptions &options)
{
    FontFileRead read;
    // A missing file goes on to the open, which fails and supplies the system's own reason.
    if (const PathKind kind = pathKind(path);
        kind != PathKind::RegularFile && kind != PathKind::Missing) {
        read.result = FontFileRead::Result::NotRegular;
        read.kind = kind;
        return read;
    }
    QFile file;
#ifdef Q_OS_UNIX
    const int fd = openRegularFile(files::pathBytes(path), read);
    if (fd < 0)
        return read;
    // With AutoCloseHandle the QFile closes the descriptor, but only once this open has succeeded;
    // on failure it must be closed by hand.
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
    return readFontFile(file, options);
}

FontFileRead readFontFile(QIODevice &file, const font::ReadOptions &options)
{
    FontFileRead read;
    // The content tells the format: enough of the file's start to hold every
    // format's first bytes, or the whole file where it is shorter.
    Buffer buffer;
    std::size_t start = 0;
    // A stream may give fewer bytes than asked for, so one read might not be enough to tell the
    // format. Each read offers all the room left, so start can end well past SniffLength; the
    // surplus is fed to the reader later.
    while (start < font::SniffLength) {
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
    const font::FontFormat &format = font::formatOfContent(std::string_view(buffer.data(), start));
    // A file far past what its format holds is refused before a long read
    // (a sparse file of gigabytes, a device's image).
    if (format.maxFileSize != 0 && !file.isSequential() &&
        static_cast<std::uint64_t>(file.size()) > format.maxFileSize) {
        // A maxFileSize of 0 sets no limit, and a size equal to the limit still passes. A
        // sequential stream has no size to compare beforehand, so it goes on to the reader.
        read.result = FontFileRead::Result::ImportRefused;
        read.problem.kind = font::ImportProblem::Kind::FileTooLarge;
        read.problem.value = file.size();
        read.problem.limit = static_cast<long long>(format.maxFileSize);
        read.problem.word = format.title;
        return read;
    }
    return readWith(format, options, file, buffer, start, read);
}

} // namespace editor
