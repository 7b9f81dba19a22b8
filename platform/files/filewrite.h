#pragma once

#include "picture/picture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QList>

#include <optional>
#include <utility>

namespace files {

// What a path names, symbolic links followed. Only a regular file holds a
// font or a picture: reading a named pipe or a terminal can block for ever,
// and saving over a device node would replace the node.
// A file name as the system holds it, bytes, and as the program holds it.
// Names in the locale's encoding decode as usual; a byte that is no part of
// it (a Latin-1 "\xe9" in a UTF-8 system) becomes the lone surrogate
// U+DC80 + byte, which no real character is, and turns back into that byte,
// so such a name is found and written as it is, not as "?".
QString pathFromBytes(const QByteArray &bytes);
QByteArray pathBytes(const QString &path);
// Whether the name holds such a byte, which Qt's own file classes cannot
// reach.
bool holdsEscapedBytes(const QString &path);

enum class PathKind {
    Missing,
    RegularFile,
    Folder,
    NamedPipe,
    CharacterDevice,
    BlockDevice,
    Socket,
    LinkLoop, // symbolic links that lead round in a circle
    DanglingLink, // a symbolic link to nothing
    Other,
};
PathKind pathKind(const QString &path);
#ifdef Q_OS_UNIX
// The kind of a file from its st_mode.
PathKind pathKindOfMode(unsigned int mode);
#endif

struct FileWrite
{
    enum class Result { Written, NotRegular, Failed };
    Result result = Result::Failed;
    PathKind kind = PathKind::Missing; // what was there, when NotRegular
    QString reason; // why it failed
    QString path; // writeFiles: the file that failed

    explicit operator bool() const { return result == Result::Written; }
};

// Writes the bytes through a QSaveFile: the file is replaced only once all of
// them have been written, so a failure leaves an existing file as it was.
// Only a regular file (or a link to one, written through) is replaced, or a
// new one made; anything else at the path is left alone.
FileWrite writeFile(const QString &path, const QByteArray &bytes);

// Writes several files as one: each to a new file beside it first, and only
// once all of them are written whole are they renamed over the old ones. A
// failure before that leaves every old file as it was; a rename that fails
// puts back the files already replaced. Each path is as for writeFile().
FileWrite writeFiles(const QList<std::pair<QString, QByteArray>> &files);

// The picture as a PNG file, encoded in memory first and then written as
// writeFile() writes.
FileWrite writePng(const QString &path, const picture::Picture &image);
// The bytes of the picture as a PNG written by libpng, in colour, with its
// alpha where it has one; none where it cannot be encoded.
std::optional<QByteArray> encodePng(const picture::Picture &image);

// The picture formats a picture of the screen is written in, by the name's
// extension in any case: "png", "bmp", "ppm" (colour) and "pbm" (black and
// white, lit dots black). A name without an extension is a PNG.
QStringList pictureExtensions();
// The format for the name, or none for an extension of no format above.
std::optional<QString> pictureFormatOf(const QString &path);
// The picture in the format its name asks for, encoded in memory first and
// then written as writeFile() writes. The name must have a format.
FileWrite writePicture(const QString &path, const picture::Picture &image);

} // namespace files
