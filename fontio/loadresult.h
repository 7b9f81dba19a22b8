#pragma once

#include "font/formats/fontformats.h"
#include "font/glyphtable.h"
#include "fontimport/cell/cellimport.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace fontio {

// A font read whole.
struct Loaded
{
    font::GlyphTable glyphs;
    // What the user should know of the read, one a note: how a C table was
    // read, where the baseline of a tall font went, the glyphs that lost dots.
    QStringList notes;
    // The format of the table that read it; none where FreeType did.
    const font::FontFormat *format = nullptr;
    QString file; // the file read: the one fontconfig chose for an installed font
    // Through FreeType: what the import filled and lost, and the size fitted.
    fontimport::ImportReport report;
    std::optional<fontimport::FittedSize> fitted;
};

struct LoadFailure
{
    enum class Kind {
        CannotRead, // it cannot be opened or read: the system's reason
        NotRegular, // a folder, a pipe, a device
        NotRecognised, // no format's reader recognised it, nor FreeType where asked
        OnlyFreeType, // no format of the table reads it, FreeType does (LoadRequest::Tell)
        Truncated, // pixelkiln's own, ending before its last glyph line
        Refused, // the format's, but no font to take: the message says why
        ImportFailed, // FreeType could not import it
    };
    Kind kind = Kind::CannotRead;
    // Names the file and the reason, and that the font was not changed, as
    // the editor says it.
    QString message;
    // The same without the font's word, for the command line, where there
    // is no font to change.
    QString reason;
};

// A load's result: the font, or the failure; never both.
struct LoadResult
{
    std::optional<Loaded> loaded;
    LoadFailure failure;

    explicit operator bool() const { return loaded.has_value(); }

    // A failure that said is all: the font's word is no part of it.
    static LoadResult failed(LoadFailure::Kind kind, QString message)
    {
        LoadResult result;
        result.failure = {kind, message, message};
        return result;
    }
    // A failure of the reason, after which the editor's font stays.
    static LoadResult unchanged(LoadFailure::Kind kind, const QString &reason);
};

} // namespace fontio
