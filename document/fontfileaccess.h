#pragma once

#include "document/files/filewrite.h"
#include "font/formats/fontformats.h"
#include "font/formats/readoptions.h"
#include "font/formats/readresult.h"
#include "font/glyphtable.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

class QIODevice;

namespace editor {

using files::PathKind;
using FontFileWrite = files::FileWrite;

// Writes the font in the format the table of formats gives its name's
// extension, pixelkiln's own for any extension the table does not name. It goes through a
// QSaveFile: the file is replaced only once the whole font has been written, so a failure leaves an
// existing file as it was. Only a regular file (or a link to one, written through) is replaced, or
// a new one made; anything else at the path is left alone.
FontFileWrite writeFontFile(const QString &path, const font::GlyphTable &glyphs);
// What the user may ask of a written font beyond its format: the name a C
// array gets in place of the file's base name, and the pixels a side of a
// dot in a picture.
struct FontWriteOptions
{
    QString name;
    int scale = 1;
    // Where given, a BDF font names each glyph by the character it stands
    // for (see font::WriteOptions).
    std::optional<std::array<char32_t, font::GlyphCount>> characters;
};

// The same in the format given, whatever the extension. The writer still
// takes the base name and the extension: a C header names its array after
// the file, and a .c or .cpp holds the array for the program.
FontFileWrite writeFontFile(const QString &path, const font::GlyphTable &glyphs,
                            const font::FontFormat &format, const FontWriteOptions &options = {});
// The bytes of the font in the format, for a file of that path. The format
// must write.
QByteArray encodeFont(const font::GlyphTable &glyphs, const font::FontFormat &format,
                      const QString &path, const FontWriteOptions &options = {});

struct FontFileRead
{
    enum class Result {
        Loaded,
        CannotRead,
        NotRegular,
        NotRecognised, // no format's reader recognised the content
        Truncated,
        ImportRefused, // the format's reader refused the font: problem says why
    };
    Result result = Result::CannotRead;
    PathKind kind = PathKind::Missing; // what is there, when NotRegular
    QString reason; // why it could not be read
    int glyphLines = 0; // the complete glyph lines the file holds
    font::GlyphTable glyphs; // the font, when Loaded
    font::ImportProblem problem; // why an import refused the file, when ImportRefused
    // Glyphs with dots outside the cell, which were left out: of a BDF font,
    // or a C table more than six columns wide.
    std::vector<int> clippedCodes;
    font::BaselineSplit split; // where the baseline went, chosen for a font taller than the cell
    bool endFontMissing = false; // a BDF import read up to its last glyph, without ENDFONT
    std::vector<std::string> pngWarnings; // what libpng passed over in a picture sheet
    std::optional<font::TableReading> reading; // how a C table was read
};

// Reads a font file in pieces, no more of it than the font needs, with the
// reader of the format its content tells (pixelkiln's own, a BDF font or a C
// array), which takes the options where they apply. Anything but a regular
// file is refused before it is opened.
FontFileRead readFontFile(const QString &path, const font::ReadOptions &options = {});
// The same from a stream that is open for reading, such as standard input:
// no more of it is read than the font needs.
FontFileRead readFontFile(QIODevice &device, const font::ReadOptions &options = {});

} // namespace editor
