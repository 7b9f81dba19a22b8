#pragma once

#include "fontio/fontimporter.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace document {

// Which codes an import fills.
enum class ImportedCodes {
    All,
    Blank, // only those whose glyph has no dot, so that drawn glyphs stay
    Selected,
    Range,
};

// A font the import window reads from, open for as long as the window shows
// it: one font file, or one style of an installed family over all of its
// files (a bitmap family may keep one file a size).
class FontImportSource
{
    Q_DECLARE_TR_FUNCTIONS(FontImportSource)

public:
    FontImportSource() = default;
    FontImportSource(FontImportSource &&) = default;
    FontImportSource &operator=(FontImportSource &&) = default;

    // Nothing, with the message that says why, where the file is no font
    // FreeType reads.
    static std::optional<FontImportSource> openFile(const QString &path, QString &message);
    // The files of one family and style, as fontconfig lists them.
    static std::optional<FontImportSource>
    openInstalled(const std::vector<fontimport::InstalledFont> &fonts, QString &message);

    // The font as a user knows it: its family and style. The notes of an
    // import name its file, as those of a load do.
    QString name() const { return m_name; }
    // The pixel sizes it can be imported at, smallest first.
    std::vector<int> sizes() const;
    // The largest size whose glyphs fit the cell with these settings, over
    // all of its files.
    std::optional<fontimport::FittedSize> fittedSize(const fontimport::ImportSettings &settings);
    // The glyphs at the size, in a copy of old.
    fontio::LoadResult importGlyphs(const font::GlyphTable &old, int pixelSize,
                                    const fontimport::ImportSettings &settings);

    // The codes to fill of those that stand for a character: of the range
    // from first to last for a range.
    static std::vector<int>
    codesToFill(ImportedCodes which, const font::GlyphTable &glyphs, int selected, int first,
                int last,
                const fontimport::CodeCharacters &characters = fontimport::latin1Characters());

private:
    struct File
    {
        fontio::FontImporter::Face face;
        QString path;
        // Its large renderings, kept while the window shows the font.
        fontimport::ReferenceGlyphs references;
    };

    File *fileOfSize(int pixelSize);

    std::vector<File> m_files;
    QString m_name;
};

} // namespace document
