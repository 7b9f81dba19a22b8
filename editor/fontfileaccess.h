#pragma once

#include "font/glyphtable.h"

#include <QString>

#include <optional>

namespace editor {

// Writes the font through a QSaveFile: the file is replaced only once the
// whole font has been written, so a failure leaves an existing file as it
// was. Returns the reason when it failed.
std::optional<QString> writeFontFile(const QString &path, const font::GlyphTable &glyphs);

struct FontFileRead
{
    enum class Result { Loaded, CannotRead, InvalidFormat, Truncated };
    Result result = Result::CannotRead;
    QString reason; // why it could not be read
    int glyphLines = 0; // the complete glyph lines the file holds
    font::GlyphTable glyphs; // the font, when Loaded
};

// Reads a font file in pieces, no more of it than the font needs.
FontFileRead readFontFile(const QString &path);

} // namespace editor
