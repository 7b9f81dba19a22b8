#include "document/fontfileaccess.h"

#include "font/formats/bdf.h"
#include "font/formats/carrayreader.h"
#include "font/formats/cheaderwriter.h"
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

using files::pathKind;
using files::pathKindOfMode;

namespace {

#ifdef Q_OS_UNIX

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
        read.kind = pathKindOfMode(status.st_mode);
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


FontFileWrite writeFontFile(const QString &path, const font::GlyphTable &glyphs)
{
    const std::string bytes = encodeFor(path, glyphs);
    return files::writeFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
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
