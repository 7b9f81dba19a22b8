#pragma once

#include "fontimport/cell/cellimport.h"
#include "fontimport/fontconfig/installedfonts.h"
#include "fontimport/freetype/freetypeface.h"

#include "font/glyphtable.h"
#include "fontio/loadresult.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace fontio {

// What to import from a font through FreeType: the size (none: the fitted
// size) and how the glyphs are rendered and placed.
struct FontImportRequest
{
    std::optional<int> pixelSize;
    fontimport::ImportSettings settings;
};

// Imports from any font FreeType reads, for the command line and the
// windows alike: opens a file, or finds an installed font by its name
// through fontconfig, fits the size and fills the codes asked for in a copy
// of the old table.
class FontImporter
{
    Q_DECLARE_TR_FUNCTIONS(FontImporter)

public:
    using Face = std::unique_ptr<fontimport::FreeTypeFace>;

    // The face of a font file, or nothing with the message that says why.
    static Face openFace(const QString &path, int faceIndex, QString &message,
                         bool *notAFont = nullptr);

    // The glyphs of an open face (named in the messages as name), in a copy
    // of old; a failure is ImportFailed.
    // references keeps the face's large renderings from one import to the
    // next; without, they are the import's own.
    static LoadResult importFace(fontimport::FontFace &face, const QString &name,
                                 const font::GlyphTable &old, const FontImportRequest &request,
                                 fontimport::ReferenceGlyphs *references = nullptr);
    // A file that is no font FreeType reads is NotRecognised.
    static LoadResult importFile(const QString &path, const font::GlyphTable &old,
                                 const FontImportRequest &request, int faceIndex = 0);
    // The installed font of a family and style ("DejaVu Sans Mono",
    // "Terminus:bold"). A bitmap family of a file a size is fitted over all
    // of its files of that style.
    static LoadResult importInstalled(const QString &name, const font::GlyphTable &old,
                                      const FontImportRequest &request);

    // The fitted size over the faces of one family and style (a bitmap
    // family may keep one file a size), and the index of the face it is
    // of: of sizes that fit, the one whose printable ASCII reads best, the
    // larger winning a tie; else the one that loses fewer dots, the larger
    // winning a tie. None where no face renders. The command line
    // and the window fit by it alike.
    struct FitOver
    {
        fontimport::FittedSize fitted;
        std::size_t face = 0;
    };
    static std::optional<FitOver>
    fitOver(const std::vector<fontimport::FontFace *> &faces,
            const fontimport::ImportSettings &settings,
            const std::vector<fontimport::ReferenceGlyphs *> &references = {});

    // The pixel sizes at which an installed bitmap font fits the cell whole,
    // with the glyphs of printable ASCII none the worse to read; none for an
    // outline font, or one only of sizes too tall to fit.
    static std::vector<int> wholeSizes(const fontimport::InstalledFont &font);
    // Whether wholeSizes() has anything to judge: a bitmap font of a size
    // small enough to fit, which only opening it tells.
    static bool mayFitWhole(const fontimport::InstalledFont &font);

    // "160 to 175, 180": codes as ranges, for the notes.
    static QString codeRanges(const std::vector<int> &codes);
    // "merged: m M W w; alike: g q": the glyphs that read poorly, by their
    // characters; empty where none does.
    static QString poorlyRead(const std::vector<int> &merged,
                              const std::vector<std::vector<int>> &alike,
                              const fontimport::CodeCharacters &characters);
};

} // namespace fontio
