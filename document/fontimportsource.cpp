/*
 * Keeps the faces of one font open and imports glyphs from them at a pixel size. A source from
 * openFile() or openInstalled() has at least one face; sizes() merges what the faces offer,
 * fittedSize() compares them, and importGlyphs() takes the one that fileOfSize() picks. Each face
 * is stored with its path and its reference glyphs, and fitting and importing are handed the same
 * ones. codesToFill() uses none of this state.
 */
#include "document/fontimportsource.h"

#include "font/glyph.h"

#include <QFile>

#include <algorithm>
#include <set>

namespace document {

namespace {

QString nameOf(const fontimport::FreeTypeFace &face)
{
    const QString family = QString::fromStdString(face.familyName());
    const QString style = QString::fromStdString(face.styleName());
    if (style.isEmpty())
        return family;
    return FontImportSource::tr("%1 %2").arg(family, style);
}

} // namespace

std::optional<FontImportSource> FontImportSource::openFile(const QString &path, QString &message)
{
    fontio::FontImporter::Face face = fontio::FontImporter::openFace(path, 0, message);
    if (!face)
        return std::nullopt;
    FontImportSource source;
    source.m_name = nameOf(*face);
    // The name is read first, as the face is moved away here.
    source.m_files.push_back({std::move(face), path, {}});
    return source;
}

std::optional<FontImportSource>
FontImportSource::openInstalled(const std::vector<fontimport::InstalledFont> &fonts,
                                QString &message)
{
    FontImportSource source;
    for (const fontimport::InstalledFont &font : fonts) {
        // The font's path is held as bytes, which decodeName() turns into a QString by the
        // platform's file name encoding.
        const QString path = QFile::decodeName(font.file.c_str());
        fontio::FontImporter::Face face =
            fontio::FontImporter::openFace(path, font.faceIndex, message);
        // One file that does not open does not spoil the family. If none opens, the caller gets
        // the message of the last failure.
        if (!face)
            continue;
        if (source.m_name.isEmpty())
            source.m_name = nameOf(*face);
        source.m_files.push_back({std::move(face), path, {}});
        // A scalable file draws every size; the others would never be used.
        if (source.m_files.front().face->isScalable())
            break;
    }
    if (source.m_files.empty())
        return std::nullopt;
    // A skipped file may have left its message behind, which would look like a failure beside a
    // usable source.
    message.clear();
    return source;
}

std::vector<int> FontImportSource::sizes() const
{
    // The set sorts the sizes and drops repeats: files offering 12 and 16, and 12 and 14, give 12,
    // 14, 16.
    std::set<int> sizes;
    for (const File &file : m_files) {
        for (const int size : fontimport::offeredSizes(*file.face))
            sizes.insert(size);
    }
    return {sizes.begin(), sizes.end()};
}

std::optional<fontimport::FittedSize>
FontImportSource::fittedSize(const fontimport::ImportSettings &settings)
{
    // The two lists run in parallel: entry i of each belongs to the same file. They borrow
    // pointers into m_files, which must not grow or shrink until fitOver() returns.
    std::vector<fontimport::FontFace *> faces;
    std::vector<fontimport::ReferenceGlyphs *> references;
    for (File &file : m_files) {
        faces.push_back(file.face.get());
        references.push_back(&file.references);
    }
    const std::optional<fontio::FontImporter::FitOver> best =
        fontio::FontImporter::fitOver(faces, settings, references);
    if (!best)
        return std::nullopt;
    return best->fitted;
}

// The first file that is scalable or has a strike of exactly this size wins. With strikes of 10
// and 12 in one file and 14 in the next, 14 finds the second file.
FontImportSource::File *FontImportSource::fileOfSize(int pixelSize)
{
    for (File &file : m_files) {
        const std::vector<int> strikes = file.face->strikeSizes();
        if (file.face->isScalable() || std::ranges::find(strikes, pixelSize) != strikes.end())
            return &file;
    }
    // With no exact match the first file serves, so null comes back only from a source without
    // files. The pointer lasts as long as m_files is unchanged.
    return m_files.empty() ? nullptr : &m_files.front();
}

fontio::LoadResult FontImportSource::importGlyphs(const font::GlyphTable &old, int pixelSize,
                                                  const fontimport::ImportSettings &settings)
{
    // Only a default-constructed or emptied source has no file, and the import then returns an
    // empty result.
    File *file = fileOfSize(pixelSize);
    if (!file)
        return {};
    fontio::FontImportRequest request;
    request.pixelSize = pixelSize;
    request.settings = settings;
    return fontio::FontImporter::importFace(*file->face, file->path, old, request,
                                            &file->references);
}

std::vector<int> FontImportSource::codesToFill(ImportedCodes which, const font::GlyphTable &glyphs,
                                               int selected, int first, int last,
                                               const fontimport::CodeCharacters &characters)
{
    std::vector<int> codes;
    // A code without a character is never filled, even when it is the selected one or lies in the
    // range.
    for (const int code : fontimport::codesWithCharacters(characters)) {
        bool fill = true;
        switch (which) {
        case ImportedCodes::All:
            break;
        case ImportedCodes::Blank: {
            const font::Glyph glyph = font::glyphOf(glyphs, code);
            fill = std::ranges::none_of(glyph, [](bool dot) { return dot; });
            break;
        }
        case ImportedCodes::Selected:
            fill = code == selected;
            break;
        case ImportedCodes::Range:
            // The ends may come in either order and both count: 90 and 65 fill the codes 65 to 90.
            fill = code >= std::min(first, last) && code <= std::max(first, last);
            break;
        }
        if (fill)
            codes.push_back(code);
    }
    return codes;
}

} // namespace document
