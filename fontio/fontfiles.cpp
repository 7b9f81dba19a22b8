/*
 * Loads fonts from files, streams or installed families, and saves them, turning failures into
 * messages for the user. A load by path opens the file, picks a format from its first bytes and
 * feeds that format's reader piece by piece; when the content is not recognised, the request
 * decides whether FreeType gets the path. A save encodes the whole font in memory, hands what the
 * target held to the recovery store where one is given, and then writes. That order matters, since
 * the store has to see the old bytes before they are replaced. No state is kept here between
 * calls: the results carry the outcome, the messages and the notes.
 */
#include "fontio/fontfiles.h"

#include "font/glyph.h"
#include "fontio/formatmessages.h"
#include "platform/files/filewrite.h"
#include "recovery/recoverystore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdint>
#include <string_view>
#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fontio {

namespace {

using files::PathKind;
using Kind = LoadFailure::Kind;

// The words of the loads and saves.
class FontFiles
{
    // Gives the class a tr() of its own without making it a QObject. The free functions below call
    // it as FontFiles::tr, so their words share one translation context.
    Q_DECLARE_TR_FUNCTIONS(FontFiles)

public:
    // "a named pipe", for a message about a path that is no regular file.
    static QString kindText(PathKind kind)
    {
        switch (kind) {
        case PathKind::Folder:
            return tr("a folder");
        case PathKind::NamedPipe:
            return tr("a named pipe");
        case PathKind::CharacterDevice:
            return tr("a character device");
        case PathKind::BlockDevice:
            return tr("a block device");
        case PathKind::Socket:
            return tr("a socket");
        case PathKind::LinkLoop:
            return tr("a loop of symbolic links");
        case PathKind::DanglingLink:
            return tr("a symbolic link to nothing");
        // These are listed in place of a default, so that a compiler that warns of unhandled
        // enumerators points here when PathKind gains one. They share the general words after the
        // switch.
        case PathKind::Missing:
        case PathKind::RegularFile:
        case PathKind::Other:
            break;
        }
        return tr("no file");
    }

    static LoadResult notRegular(const QString &path, PathKind kind)
    {
        return LoadResult::unchanged(
            Kind::NotRegular, tr("%1 is not a regular file (it is %2)").arg(path, kindText(kind)));
    }

    static LoadResult cannotRead(const QString &path, const QString &reason)
    {
        return LoadResult::unchanged(Kind::CannotRead,
                                     tr("Could not load %1: %2").arg(path, reason));
    }

    static LoadResult refused(const QString &path, const font::ImportProblem &problem)
    {
        const QString what = FormatMessages::importProblem(problem);
        if (problem.line > 0)
            return LoadResult::unchanged(
                Kind::Refused,
                tr("%1, line %2: %3").arg(path, QString::number(problem.line), what));
        return LoadResult::unchanged(Kind::Refused, tr("%1: %2").arg(path, what));
    }

    static LoadResult truncated(const QString &path, int glyphLines)
    {
        // The numbers are made into strings first so that one arg() call fills all three places.
        // Chained calls would search the path just inserted for place markers too, and a file name
        // may hold a percent sign and a digit.
        return LoadResult::unchanged(
            Kind::Truncated,
            tr("%1 holds %2 of the %3 glyph lines")
                .arg(path, QString::number(glyphLines), QString::number(font::GlyphCount)));
    }

    // throughFreeType says that FreeType was tried as well, which the message then tells. The kind
    // is the same either way, and load() relies on it to decide whether to go on to FreeType.
    static LoadResult notRecognised(const QString &path, bool throughFreeType)
    {
        return LoadResult::failed(
            Kind::NotRecognised,
            throughFreeType ? tr("%1 is not a font file that pixelkiln reads (%2) nor one that "
                                 "FreeType reads, or it is cut short")
                                  .arg(path, FormatMessages::readFormatTitles())
                            : FormatMessages::notRecognised(path));
    }

    // Both results carry empty notes, so what keepReplaced() noted before a failed write is
    // dropped: those notes speak of a replacement that did not happen.
    static SaveResult saveFailed(const QString &path, const files::FileWrite &write)
    {
        if (write.result == files::FileWrite::Result::NotRegular)
            return {false,
                    tr("Could not save %1: it is not a regular file (it is %2); nothing was "
                       "replaced.")
                        .arg(path, kindText(write.kind)),
                    {}};
        return {false, tr("Could not save %1: %2").arg(path, write.reason), {}};
    }
};

#ifdef Q_OS_UNIX

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens a regular file for reading, or says why not. The open itself must
// not block: a named pipe put in the file's place after the look at the
// path would otherwise wait for a writer for ever. So it opens without
// waiting, then looks again at what it opened.
int openRegularFile(const QString &path, std::optional<LoadResult> &failure)
{
    // The descriptor is the caller's to close. A return of -1 means that failure has been set,
    // which openFile() relies on when it returns failure as it stands.
    int fd;
    const QByteArray bytes = files::pathBytes(path);
    do {
        // O_NOCTTY keeps a terminal at this path from becoming the process's controlling terminal,
        // and O_CLOEXEC keeps the descriptor out of programs the process starts. An open that a
        // signal interrupts is tried again.
        fd = ::open(bytes.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // ELOOP is reported as a kind of path, in the same words as a loop that files::pathKind()
        // finds, rather than as the system's error text.
        failure = errno == ELOOP ? FontFiles::notRegular(path, PathKind::LinkLoop)
                                 : FontFiles::cannotRead(path, systemReason(errno));
        return -1;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        // The reason is taken before the close, which may itself change errno.
        failure = FontFiles::cannotRead(path, systemReason(errno));
        ::close(fd);
        return -1;
    }
    // This tests the opened file and not the path, so the answer holds for the bytes that will be
    // read even if the path has since come to name something else.
    if (!S_ISREG(status.st_mode)) {
        failure = FontFiles::notRegular(path, files::pathKindOfMode(status.st_mode));
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}
#endif

// The file open for reading, or the failure that says why not.
std::optional<LoadResult> openFile(const QString &path, QFile &file)
{
    // A missing file is let through on purpose: the open below then fails, and the message gives
    // the system's own reason for it.
    if (const PathKind kind = files::pathKind(path);
        kind != PathKind::RegularFile && kind != PathKind::Missing)
        return FontFiles::notRegular(path, kind);
#ifdef Q_OS_UNIX
    std::optional<LoadResult> failure;
    const int fd = openRegularFile(path, failure);
    if (fd < 0)
        return failure;
    // With AutoCloseHandle the QFile owns the descriptor from here on and closes it when it is
    // closed or destroyed. Until this call succeeds the descriptor is still this function's to
    // close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FontFiles::cannotRead(path, file.errorString());
    }
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return FontFiles::cannotRead(path, file.errorString());
#endif
    return std::nullopt;
}

using Buffer = std::array<char, 64 * 1024>;

// The notes of a good read, as the user reads them.
QStringList notesOf(const font::ReadResult &read, const QString &path)
{
    QStringList notes {read.reading ? FormatMessages::tableReading(path, *read.reading) : QString(),
                       read.endFontMissing ? FormatMessages::endFontMissing(path) : QString(),
                       FormatMessages::pngWarnings(path, read.pngWarnings),
                       FormatMessages::baselineSplit(path, read.split),
                       FormatMessages::clippedGlyphs(path, read.clippedCodes),
                       FormatMessages::otherFonts(path, read)};
    // A note that does not apply is an empty string in the list. QString compares null and empty
    // as equal, so this removes both, and the rest keep their order.
    notes.removeAll(QString());
    return notes;
}

// What no format of the table claims by its first bytes and is binary (a
// NUL byte, or gzip's magic) is no C source either, whatever it happens to
// hold: a font for FreeType.
bool isBinary(const font::FontFormat &format, std::string_view start)
{
    // Only the bytes handed in are searched, so a NUL further on in the file does not count. Text
    // such as "static const" has neither mark and stays with the C reader.
    return format.name == "c" &&
        (start.find('\0') != std::string_view::npos || start.starts_with("\x1f\x8b"));
}

// The table's reader of the format the file's start tells, fed the rest of
// the file until it needs no more. Binary: the file is no format's of the
// table and the reader was not asked.
LoadResult readWithTable(QIODevice &file, const QString &name, const font::ReadOptions &options,
                         bool *binary = nullptr)
{
    // The content tells the format: enough of the file's start to hold every
    // format's first bytes, or the whole file where it is shorter.
    Buffer buffer;
    std::size_t start = 0;
    // One read may return less than was asked for, as a pipe does, so the loop goes on until
    // SniffLength bytes are there or the file ends. Each read asks for all the room left in the
    // buffer, so start can end well past SniffLength.
    while (start < font::SniffLength) {
        const qint64 got =
            file.read(buffer.data() + start, static_cast<qint64>(buffer.size() - start));
        if (got < 0)
            return FontFiles::cannotRead(name, file.errorString());
        if (got == 0)
            break;
        start += static_cast<std::size_t>(got);
    }
    const std::string_view head(buffer.data(), start);
    const font::FontFormat &format = font::formatOfContent(head);
    // Passing the pointer is what turns this check on. Without it, binary content goes on to the
    // reader like any other.
    if (binary && isBinary(format, head)) {
        *binary = true;
        return FontFiles::notRecognised(name, false);
    }
    // A file far past what its format holds is refused before a long read
    // (a sparse file of gigabytes, a device's image).
    if (format.maxFileSize != 0 && !file.isSequential() &&
        static_cast<std::uint64_t>(file.size()) > format.maxFileSize) {
        font::ImportProblem problem;
        problem.kind = font::ImportProblem::Kind::FileTooLarge;
        problem.value = file.size();
        problem.limit = static_cast<long long>(format.maxFileSize);
        problem.word = format.title;
        return FontFiles::refused(name, problem);
    }

    // The reader gets the head first because those bytes are already consumed, and a stream may
    // not be able to go back to them.
    const std::unique_ptr<font::FontReader> reader = format.newReader(options);
    reader->feed(head);
    // Reading stops as soon as the reader has enough, so bytes after the font are left unread. The
    // next read overwrites the buffer, and with it what head and the earlier views point to; a
    // view is good only until its feed() returns.
    while (reader->needsMore()) {
        const qint64 got = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (got < 0)
            return FontFiles::cannotRead(name, file.errorString());
        // The end of the file is no error at this point: finish() judges whether what was fed
        // makes a whole font.
        if (got == 0)
            break;
        reader->feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    font::ReadResult read = reader->finish();
    switch (read.status) {
    case font::ReadResult::Status::Read:
        break;
    case font::ReadResult::Status::NotRecognised:
        // This is the one status that lets load() turn to FreeType. A truncated or refused file
        // was recognised, and its failure is final.
        return FontFiles::notRecognised(name, false);
    case font::ReadResult::Status::Truncated:
        return FontFiles::truncated(name, read.glyphLines);
    case font::ReadResult::Status::Refused:
        return FontFiles::refused(name, read.problem);
    }
    // The requested shift is skipped for a font that the reader has already placed on the
    // baseline; shifting it as well would move its glyphs twice.
    if (options.shiftRows != 0 && !read.placedOnBaseline)
        read.glyphs = font::shiftedFont(read.glyphs, options.shiftRows);
    LoadResult result;
    // The result keeps the address of the format, not a copy, so the format has to outlive the
    // result.
    result.loaded = Loaded {read.glyphs, notesOf(read, name), &format, name, {}, {}};
    return result;
}

// Reads a file that the font file names, beside it, up to limit bytes: only
// a regular file, as for the font itself.
font::ReadOptions::Companion readCompanion(const QString &folder, std::string_view name,
                                           std::size_t limit)
{
    using Companion = font::ReadOptions::Companion;
    Companion companion;
    // Unreadable is the starting status, so the early returns below need to fill in only a reason.
    // TooLarge and Read replace it.
    companion.status = Companion::Status::Unreadable;
    const QString path =
        folder + u'/' + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const PathKind kind = files::pathKind(path);
    if (kind == PathKind::Missing) {
        companion.reason = FontFiles::tr("there is no such file").toStdString();
        return companion;
    }
    if (kind != PathKind::RegularFile) {
        companion.reason =
            FontFiles::tr("it is not a regular file (it is %1)").arg(FontFiles::kindText(kind)).toStdString();
        return companion;
    }
    QFile file;
    if (std::optional<LoadResult> failure = openFile(path, file)) {
        companion.reason = file.errorString().toStdString();
        return companion;
    }
    // Refuses by the reported size first, so that a huge file is not read into memory only to be
    // turned down.
    if (static_cast<std::uint64_t>(file.size()) > limit) {
        companion.status = Companion::Status::TooLarge;
        companion.size = static_cast<unsigned long long>(file.size());
        return companion;
    }
    // Asks for one byte more than allowed, to notice a file that grew after its size was taken.
    // With a limit of 100 it asks for 101: getting 100 or fewer is within the limit, getting 101
    // means too large.
    const QByteArray bytes = file.read(static_cast<qint64>(limit) + 1);
    if (file.error() != QFileDevice::NoError) {
        companion.reason = file.errorString().toStdString();
        return companion;
    }
    if (static_cast<std::size_t>(bytes.size()) > limit) {
        companion.status = Companion::Status::TooLarge;
        companion.size = static_cast<unsigned long long>(bytes.size());
        return companion;
    }
    companion.status = Companion::Status::Read;
    // Copied with its length, so NUL bytes in the content are kept.
    companion.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return companion;
}

} // namespace

LoadResult load(const QString &path, const LoadRequest &request)
{
    bool binary = false;
    {
        // The file lives in this inner block so that it is closed before FreeType opens the same
        // path below.
        QFile file;
        if (std::optional<LoadResult> failure = openFile(path, file))
            return std::move(*failure);
        font::ReadOptions options = request.options;
        // A caller's own way of reading companion files is left in place. Otherwise names are
        // looked up in the font file's folder, which the lambda holds by value.
        if (!options.companion) {
            const QString folder = QFileInfo(path).absolutePath();
            options.companion = [folder](std::string_view name, std::size_t limit) {
                return readCompanion(folder, name, limit);
            };
        }
        // Where FreeType is not allowed, no pointer is passed, so binary content is still offered
        // to the C reader instead of being set aside for FreeType.
        LoadResult read =
            readWithTable(file, path, options,
                          request.freeType == LoadRequest::FreeType::No ? nullptr : &binary);
        // Three cases end here: a font was read, the file was recognised but failed, or FreeType
        // may not be asked. So a damaged file of a known format keeps the precise message of its
        // own reader.
        if (read || read.failure.kind != Kind::NotRecognised ||
            request.freeType == LoadRequest::FreeType::No)
            return read;
    }
    // No format of the table reads it: FreeType may.
    if (request.freeType == LoadRequest::FreeType::Tell) {
        QString message;
        // Opening the first face is only a test: neither the face nor the message is used
        // afterwards. OnlyFreeType comes with an empty reason, as the caller is expected to act on
        // the kind.
        if (FontImporter::openFace(path, 0, message))
            return LoadResult::failed(Kind::OnlyFreeType, {});
        return FontFiles::notRecognised(path, false);
    }
    LoadResult imported = FontImporter::importFile(path, request.base, request.import);
    // The import's message for an unrecognised file is replaced by one that names both the table's
    // formats and FreeType. Its other failures pass through as they are.
    if (!imported && imported.failure.kind == Kind::NotRecognised)
        return FontFiles::notRecognised(path, true);
    return imported;
}

LoadResult load(QIODevice &device, const QString &name, const LoadRequest &request)
{
    // The request's freeType, import and base have no effect here. No companion reader is filled
    // in either, as a stream has no folder to look in; one that the caller set is still used.
    return readWithTable(device, name, request.options);
}

LoadResult loadInstalled(const QString &name, const LoadRequest &request)
{
    // Only the base and the import settings are used: the font is found by name, so the table's
    // read options do not apply.
    return FontImporter::importInstalled(name, request.base, request.import);
}

namespace {

font::WriteOptions writeOptionsOf(const std::string &baseName, const std::string &extension,
                                  const std::string &fileBaseName, const SaveOptions &options)
{
    // Where characters are given, the result points into options instead of copying them, so it
    // must be used while options is still alive. Both callers pass it straight to the format's
    // writer.
    font::WriteOptions written {baseName, extension, options.scale,
                                options.characters ? &*options.characters : nullptr};
    written.fileBaseName = fileBaseName;
    return written;
}

// What the file held is kept before it is replaced, so that no moment holds
// it in memory alone; a copy that could not be kept is said.
void keepReplaced(const QString &path, const recovery::RecoveryStore *store, QStringList &notes)
{
    // Without a store, or with one switched off, nothing is kept and no note is made.
    if (!store || !store->enabled())
        return;
    const recovery::Keepable before = recovery::RecoveryStore::contentToKeep(path);
    switch (before.what) {
    case recovery::Keepable::What::Nothing:
        break;
    case recovery::Keepable::What::Content:
        // A copy that fails adds a note and does not stop the save.
        if (const files::FileWrite kept = store->keepReplaced(path, before.bytes); !kept)
            notes << keepFailedMessage(store->folder(), kept);
        break;
    case recovery::Keepable::What::TooLarge:
        notes << FontFiles::tr("%1 held %2 bytes, more than the %3 that the safety net "
                               "keeps; it was replaced without a copy.")
                     .arg(path)
                     .arg(before.size)
                     .arg(recovery::RecoveryStore::MaxKeptSize);
        break;
    case recovery::Keepable::What::Unreadable:
        notes << FontFiles::tr("Could not keep a copy of %1: %2").arg(path, before.reason);
        break;
    }
}

} // namespace

const font::FontFormat &formatForPath(const QString &path)
{
    // The suffix is what follows the last dot, in lower case: "Font.BDF" gives "bdf", and a name
    // without a dot gives an empty extension.
    return font::formatForExtension(QFileInfo(path).suffix().toLower().toStdString());
}

QByteArray encode(const font::GlyphTable &glyphs, const font::FontFormat &format,
                  const QString &path, const SaveOptions &options)
{
    const QFileInfo info(path);
    // The base name runs up to the last dot: "lcd.v2.c" gives "lcd.v2". A name in the options
    // replaces it here, while fileBaseName below always comes from the path, so a writer can tell
    // the two apart.
    const std::string baseName =
        (options.name.isEmpty() ? info.completeBaseName() : options.name).toStdString();
    const std::string extension = info.suffix().toLower().toStdString();
    const std::string fileBaseName = info.completeBaseName().toStdString();
    const std::string bytes =
        format.write(glyphs, writeOptionsOf(baseName, extension, fileBaseName, options));
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QList<std::pair<QString, QByteArray>> encodeFiles(const font::GlyphTable &glyphs,
                                                  const font::FontFormat &format,
                                                  const QString &path, const SaveOptions &options)
{
    // The main file comes first. A format without companions yields just this one entry.
    QList<std::pair<QString, QByteArray>> files {{path, encode(glyphs, format, path, options)}};
    if (!format.writeCompanions)
        return files;
    const QFileInfo info(path);
    // The names are worked out exactly as in encode(). The two must stay in step, or the main file
    // and its companions could be written under different names.
    const std::string baseName =
        (options.name.isEmpty() ? info.completeBaseName() : options.name).toStdString();
    const std::string extension = info.suffix().toLower().toStdString();
    const std::string fileBaseName = info.completeBaseName().toStdString();
    // Beside the file, named after it: lcd.rs and lcd.raw.
    const QString stem = info.path() + u'/' + info.completeBaseName();
    for (const font::CompanionFile &companion : format.writeCompanions(
             glyphs, writeOptionsOf(baseName, extension, fileBaseName, options)))
        files.append({stem + QString::fromStdString(companion.suffix),
                      QByteArray(companion.bytes.data(),
                                 static_cast<qsizetype>(companion.bytes.size()))});
    return files;
}

SaveResult save(const QString &path, const font::GlyphTable &glyphs, const font::FontFormat *format,
                const SaveOptions &options, const recovery::RecoveryStore *store)
{
    const font::FontFormat &written = format ? *format : formatForPath(path);
    // This has to come before any encoding, since encode() calls the format's writer without
    // asking whether there is one.
    if (!written.writes())
        return {
            false,
            FontFiles::tr("Could not save %1: %2").arg(path, FormatMessages::notWritten(written)),
            {}};
    if (!written.writeCompanions)
        return saveBytes(path, encode(glyphs, written, path, options), store);
    const QList<std::pair<QString, QByteArray>> files = encodeFiles(glyphs, written, path, options);
    QStringList notes;
    // What each target held is kept before the first one is written, because writeFiles() replaces
    // them as a group.
    for (const auto &file : files)
        keepReplaced(file.first, store, notes);
    // The message names write.path, not path, since the file that failed may be a companion.
    if (const files::FileWrite write = files::writeFiles(files); !write)
        return FontFiles::saveFailed(write.path, write);
    return {true, {}, notes};
}

// The bytes are written as given, with no check that they are a font. save() also ends here for a
// format of one file.
SaveResult saveBytes(const QString &path, const QByteArray &bytes,
                     const recovery::RecoveryStore *store)
{
    QStringList notes;
    keepReplaced(path, store, notes);
    if (const files::FileWrite write = files::writeFile(path, bytes); !write)
        return FontFiles::saveFailed(path, write);
    return {true, {}, notes};
}

QString keepFailedMessage(const QString &path, const files::FileWrite &write)
{
    // A write can fail with no reason text, as when the target is not a regular file, so the
    // message supplies words of its own.
    return FontFiles::tr("Could not keep a copy in %1: %2")
        .arg(path, write.reason.isEmpty() ? FontFiles::tr("it is no regular file") : write.reason);
}

// The reason must come without a full stop, since the sentence is completed here: "X" becomes "X;
// the font was not changed." The bare reason is stored beside it, for a caller that words the rest
// differently.
LoadResult LoadResult::unchanged(LoadFailure::Kind kind, const QString &reason)
{
    LoadResult result;
    result.failure = {kind, FontFiles::tr("%1; the font was not changed.").arg(reason), reason};
    return result;
}

} // namespace fontio
