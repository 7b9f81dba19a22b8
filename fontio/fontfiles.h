#pragma once

#include "font/formats/fontformats.h"
#include "font/formats/readoptions.h"
#include "font/glyphtable.h"
#include "fontimport/cell/cellimport.h"
#include "fontio/fontimporter.h"
#include "fontio/loadresult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

class QIODevice;

namespace files {
struct FileWrite;
}
namespace recovery {
class RecoveryStore;
}

namespace fontio {

// What a load may use beyond the file: what a C table's file may not say of
// itself, and whether FreeType may read what no format of the table reads.
struct LoadRequest
{
    font::ReadOptions options;
    enum class FreeType {
        No, // the table's formats alone
        // A font that only FreeType reads is a failure of its own kind, for
        // a front end that imports such fonts its own way.
        Tell,
        Import, // read through FreeType with the import's settings
    };
    FreeType freeType = FreeType::No;
    FontImportRequest import;
    // The glyphs of the codes an import through FreeType does not fill.
    font::GlyphTable base;
};

// Reads a font file with the reader of the format its content tells, in
// pieces, no more of it than the font needs; anything but a regular file is
// refused before it is opened. Where no format of the table reads it, the
// request says whether FreeType may.
LoadResult load(const QString &path, const LoadRequest &request = {});
// The same from a stream open for reading, such as standard input, called
// name in the messages. A stream is for the table's formats alone.
LoadResult load(QIODevice &device, const QString &name, const LoadRequest &request = {});
// The installed font of a family and style ("DejaVu Sans Mono",
// "Terminus:bold"), through fontconfig and FreeType.
LoadResult loadInstalled(const QString &name, const LoadRequest &request);

// What the user may ask of a written font beyond its format: the name a C
// array gets in place of the file's base name, and the pixels a side of a
// dot in a picture.
struct SaveOptions
{
    QString name;
    int scale = 1;
    // Where given, a BDF font names each glyph by the character it stands
    // for (see font::WriteOptions).
    std::optional<std::array<char32_t, font::GlyphCount>> characters;
};

struct SaveResult
{
    bool done = false;
    QString message; // why not, when not done
    QStringList notes; // what the user should know of a save that was done
    explicit operator bool() const { return done; }
};

// Writes the font in the format given, or else in the one the table gives
// the name's extension (pixelkiln's own for any other). The file is replaced
// only once the whole font has been written, so a failure leaves it as it
// was; only a regular file (or a link to one, written through) is replaced,
// or a new one made. A format of several files (an embedded-graphics font and
// its raw image) writes them all or none, each as one file is written. Where
// a store is given, what each file held is kept in it.
SaveResult save(const QString &path, const font::GlyphTable &glyphs,
                const font::FontFormat *format = nullptr, const SaveOptions &options = {},
                const recovery::RecoveryStore *store = nullptr);

// The same for bytes that are a font file already, such as one the safety
// net kept.
SaveResult saveBytes(const QString &path, const QByteArray &bytes,
                     const recovery::RecoveryStore *store = nullptr);

// The bytes of the font in the format, for a file of that path: a C header
// names its array after the file, and a .c or .cpp holds the array for the
// program. The format must write.
QByteArray encode(const font::GlyphTable &glyphs, const font::FontFormat &format,
                  const QString &path, const SaveOptions &options = {});

// Every file the font is written as, for a file of that path: the one
// encode() gives, and those its format writes beside it, named after it.
QList<std::pair<QString, QByteArray>> encodeFiles(const font::GlyphTable &glyphs,
                                                  const font::FontFormat &format,
                                                  const QString &path,
                                                  const SaveOptions &options = {});

// The message of a replaced file that could not be kept, for a warning.
QString keepFailedMessage(const QString &path, const files::FileWrite &write);

// The format Save writes for the path: by its extension.
const font::FontFormat &formatForPath(const QString &path);

} // namespace fontio
