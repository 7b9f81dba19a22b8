/*
 * Turns a font file, or an installed font found by its name, into a filled glyph table and the
 * notes that go with it. importInstalled() settles on one file and face and passes them to
 * importFile(), which opens the face and passes it to importFace(); there the size is fixed, the
 * glyphs are imported and the report is put into words. A step that fails ends the import with a
 * translated message in the LoadResult. The functions keep nothing between calls; large renderings
 * outlive one import only if the caller hands in the ReferenceGlyphs.
 */
#include "fontio/fontimporter.h"

#include "platform/files/filewrite.h"

#include "fontio/formatmessages.h"

#include <QFile>

#include <algorithm>

namespace fontio {

namespace {

using fontimport::FaceProblem;

// At least two upper-case digits: 8 gives "08" and 85 gives "55", while a larger value keeps all
// its digits. The 0x belongs to the message, since toUpper() would make it 0X here.
QString hex(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString numbers(const std::vector<int> &values)
{
    QStringList texts;
    for (const int value : values)
        texts << QString::number(value);
    return texts.join(QStringLiteral(", "));
}

// Only importFile() passes another kind, for a file that is no font; the other failures keep
// ImportFailed.
LoadResult failed(const QString &message, LoadFailure::Kind kind = LoadFailure::Kind::ImportFailed)
{
    return LoadResult::failed(kind, message);
}

} // namespace

// On success message and *notAFont are left untouched, so a caller that reads the flag must set it
// to false first, as importFile() does.
FontImporter::Face FontImporter::openFace(const QString &path, int faceIndex, QString &message,
                                          bool *notAFont)
{
    fontimport::FreeTypeFace::Opened opened =
        fontimport::FreeTypeFace::open(files::pathBytes(path).toStdString(), faceIndex);
    // get_if gives a pointer into opened, so that the unique_ptr can be moved out of it; it cannot
    // be copied.
    if (auto *face = std::get_if<Face>(&opened))
        return std::move(*face);
    const FaceProblem problem = std::get<FaceProblem>(opened);
    if (notAFont)
        *notAFont = problem.kind == FaceProblem::Kind::NotAFont;
    // Each case sets message. There is no default, so a new kind without a case would return null
    // with whatever text the caller had put in message.
    switch (problem.kind) {
    case FaceProblem::Kind::CannotRead: {
        // The file is opened again through Qt only to learn the reason: if Qt fails too, its error
        // text says why; if Qt can open it, the refusal was FreeType's.
        QFile file(path);
        const QString reason =
            file.open(QIODevice::ReadOnly) ? tr("FreeType cannot open it") : file.errorString();
        message = tr("Could not import %1: %2.").arg(path, reason);
        break;
    }
    case FaceProblem::Kind::NotAFont:
        message = tr("%1 is not a font file that FreeType reads, or it is cut short.").arg(path);
        break;
    case FaceProblem::Kind::Damaged:
        message = tr("Could not import %1: FreeType cannot read it (error 0x%2); it may be "
                     "damaged or cut short.")
                      .arg(path, hex(problem.freetypeError));
        break;
    case FaceProblem::Kind::NoUnicodeCharmap:
        message = tr("Could not import %1: it has no Unicode character map, so its characters "
                     "cannot be found by their codes.")
                      .arg(path);
        break;
    case FaceProblem::Kind::CutShort:
        // Table tags are four characters padded with spaces, so "cvt " is trimmed to "cvt" for the
        // message.
        message = tr("Could not import %1: it is cut short (its table \"%2\" ends past the end "
                     "of the file).")
                      .arg(path, QString::fromStdString(problem.table).trimmed());
        break;
    case FaceProblem::Kind::NoFaceIndex:
        message = tr("Could not import %1: it holds no face %2.").arg(path).arg(faceIndex);
        break;
    }
    return nullptr;
}

LoadResult FontImporter::importFace(fontimport::FontFace &face, const QString &name,
                                    const font::GlyphTable &old, const FontImportRequest &request,
                                    fontimport::ReferenceGlyphs *references)
{
    // The fit and the import judge against the same renderings.
    fontimport::ReferenceGlyphs own;
    // From here on references is never null, and own lives until the function returns, so both
    // calls below can fill it and read from it.
    if (references == nullptr)
        references = &own;
    // A copy, because the request is const and either branch below overwrites the pixel size for
    // rendering.
    fontimport::ImportSettings settings = request.settings;
    Loaded outcome;
    if (request.pixelSize) {
        const std::vector<int> strikes = face.strikeSizes();
        // An outline font can be set to any size, but a bitmap font has only its strikes: with
        // strikes of 12 and 14 pixels, a request for 13 fails here and the message lists "12, 14".
        if (!face.isScalable() && std::ranges::find(strikes, *request.pixelSize) == strikes.end())
            return failed(tr("Could not import %1: it is a bitmap font of %2 pixels, not %3.")
                              .arg(name, numbers(strikes), QString::number(*request.pixelSize)));
        // outcome.fitted stays empty for a size that was asked for, which also leaves out the note
        // on the chosen size further down.
        settings.render.pixelSize = *request.pixelSize;
    } else {
        outcome.fitted = fontimport::fittedSize(face, settings, references);
        if (!outcome.fitted)
            return failed(tr("Could not import %1: FreeType cannot render its glyphs at any "
                             "size; it may be damaged or cut short.")
                              .arg(name));
        settings.render.pixelSize = outcome.fitted->pixelSize;
    }

    const fontimport::CellImport imported =
        fontimport::importGlyphs(face, old, settings, references);
    // Two failures are told apart: failedCharacter names the glyph that could not be rendered, and
    // without it the face could not be set to the size. The character is written with at least
    // four digits, so 0xE9 becomes U+00E9.
    if (!imported.ok) {
        if (imported.failedCharacter)
            return failed(tr("Could not import %1: the glyph of U+%2 cannot be rendered; the "
                             "font may be damaged or cut short.")
                              .arg(name,
                                   QStringLiteral("%1")
                                       .arg(static_cast<uint>(*imported.failedCharacter), 4, 16,
                                            QLatin1Char('0'))
                                       .toUpper()));
        return failed(tr("Could not import %1: it cannot be set to %2 pixels.")
                          .arg(name, QString::number(settings.render.pixelSize)));
    }
    // A font with none of the characters asked for is no font for them: an
    // import would only write the old glyphs back.
    const std::vector<int> &missing = imported.report.missingCodes;
    // Codes without a character are kept out of the count below, so that they cannot lift it above
    // the number of missing ones.
    const std::vector<int> withCharacters = fontimport::codesWithCharacters(settings.characters);
    // DEL is never said to be missing, so it is not counted.
    const long long asked = std::ranges::count_if(settings.codes, [&](int code) {
        return code != fontimport::DeleteCode &&
            std::ranges::find(withCharacters, code) != withCharacters.end();
    });
    // With 96 countable codes asked for, 96 missing ones fail the import, while 95 let it go on
    // with a note. The test for asked > 0 is needed because a request for DEL alone counts 0, and
    // 0 missing would otherwise pass for a failure.
    if (asked > 0 && static_cast<long long>(missing.size()) >= asked)
        return failed(tr("Could not import %1: it has none of the characters of the codes asked "
                         "for (%2).")
                          .arg(name, codeRanges(missing)),
                      LoadFailure::Kind::ImportFailed);
    outcome.glyphs = imported.glyphs;
    outcome.report = imported.report;
    if (outcome.fitted) {
        const QString size = QString::number(outcome.fitted->pixelSize);
        outcome.notes
            << (outcome.fitted->lostDots == 0
                    ? tr("%1 fits the cell at %2 pixels, the size chosen.").arg(name, size)
                    : tr("%1 fits the cell whole at no size; at %2 pixels, the size "
                         "chosen, its capitals, digits, descenders and printable ASCII "
                         "lose the fewest dots (%3).")
                          .arg(name, size, QString::number(outcome.fitted->lostDots)));
    }
    // poorlyRead() returns an empty string where no glyph is merged or alike, and then no note is
    // added.
    if (const QString poor = poorlyRead(imported.report.mergedCodes, imported.report.alikeCodes,
                                        settings.characters);
        !poor.isEmpty())
        outcome.notes << tr("At %1 pixels, glyphs of %2 read poorly on the display (%3).")
                             .arg(QString::number(settings.render.pixelSize), name, poor);
    outcome.notes << FormatMessages::baselineSplit(name, imported.report.split)
                  << FormatMessages::clippedGlyphs(name, imported.report.clippedCodes);
    if (missing.size() == 1)
        outcome.notes << tr("%1 has no character for code %2, which was left as it was.")
                             .arg(name, QString::number(missing.front()));
    else if (!missing.empty())
        outcome.notes << tr("%1 has no characters for codes %2, which were left as they were.")
                             .arg(name, codeRanges(missing));
    // baselineSplit() and clippedGlyphs() return an empty string where they have nothing to tell,
    // and it was added all the same. A null QString equals any empty one, so this takes them all
    // out.
    outcome.notes.removeAll(QString());
    outcome.file = name;
    LoadResult result;
    result.loaded = std::move(outcome);
    return result;
}

LoadResult FontImporter::importFile(const QString &path, const font::GlyphTable &old,
                                    const FontImportRequest &request, int faceIndex)
{
    QString message;
    bool notAFont = false;
    const Face face = openFace(path, faceIndex, message, &notAFont);
    // The kind lets the caller tell a file that is no font from a font that could not be imported;
    // the message comes from openFace() in both cases.
    if (!face)
        return failed(
            message, notAFont ? LoadFailure::Kind::NotRecognised : LoadFailure::Kind::ImportFailed);
    return importFace(*face, path, old, request);
}

LoadResult FontImporter::importInstalled(const QString &name, const font::GlyphTable &old,
                                         const FontImportRequest &request)
{
    const std::optional<std::string> family = fontimport::familyOfName(name.toStdString());
    if (!family)
        return failed(tr("\"%1\" names no font family.").arg(name));
    const std::vector<fontimport::InstalledFont> fonts =
        fontimport::fontsNamed(name.toStdString(), request.pixelSize);
    // This check must come before the code below, which calls fonts.front() without asking again.
    if (fonts.empty())
        return failed(tr("No installed font is of the family \"%1\"; \"pixelkiln fonts\" lists "
                         "those that are.")
                          .arg(QString::fromStdString(*family)));
    // A style the family lacks would be fontconfig's nearest: another one.
    std::vector<std::string> styles;
    // The call fills styles, which is read only for the message.
    if (const std::optional<std::string> unknown =
            fontimport::unknownStyleOf(name.toStdString(), styles)) {
        QStringList names;
        for (const std::string &style : styles)
            names << QString::fromStdString(style);
        return failed(tr("The family \"%1\" has no style \"%2\"; its styles are %3.")
                          .arg(QString::fromStdString(fonts.front().family),
                               QString::fromStdString(*unknown), names.join(QStringLiteral(", "))));
    }
    const auto pathOf = [](const fontimport::InstalledFont &font) {
        return QFile::decodeName(font.file.c_str());
    };
    // The first font is enough where there is nothing to choose between files: a size was given,
    // only one file matches, or it is an outline font, whose size importFace() fits by itself.
    if (request.pixelSize || fonts.size() == 1 || fonts.front().scalable)
        return importFile(pathOf(fonts.front()), old, request, fonts.front().faceIndex);

    // A bitmap family of one file a size: the size is fitted over them all.
    std::vector<Face> faces;
    // Runs parallel to faces. If the second of three files does not open, faces[1] is the third
    // font, so an index into faces must go through ofFaces and not into fonts. The pointers hold
    // as long as fonts is not changed.
    std::vector<const fontimport::InstalledFont *> ofFaces;
    for (const fontimport::InstalledFont &font : fonts) {
        QString message;
        // A file that does not open is passed over and its message dropped, so that one bad file
        // does not stop the fit over the others.
        if (Face face = openFace(pathOf(font), font.faceIndex, message)) {
            faces.push_back(std::move(face));
            ofFaces.push_back(&font);
        }
    }
    // Plain pointers for fitOver(), which owns nothing; faces keeps them alive.
    std::vector<fontimport::FontFace *> open;
    for (const Face &face : faces)
        open.push_back(face.get());
    const std::optional<FitOver> best = fitOver(open, request.settings);
    // With no fit at all, the first file goes to importFile(), whose own attempt gives the result
    // or the message.
    const fontimport::InstalledFont &chosen = best ? *ofFaces[best->face] : fonts.front();
    // The request still holds no size, so importFace() fits the chosen face again and adds the
    // note on its size.
    return importFile(pathOf(chosen), old, request, chosen.faceIndex);
}

std::optional<FontImporter::FitOver>
FontImporter::fitOver(const std::vector<fontimport::FontFace *> &faces,
                      const fontimport::ImportSettings &settings,
                      const std::vector<fontimport::ReferenceGlyphs *> &references)
{
    // As fittedSize chooses among the sizes of one face.
    const auto better = [](const fontimport::FittedSize &a, const fontimport::FittedSize &b) {
        if (a.lostDots != b.lostDots)
            return a.lostDots < b.lostDots;
        // Legibility counts only between sizes that lose nothing. Of 8 pixels with a poorlyRead()
        // of 3 and 7 pixels with 1, both without lost dots, the 7 wins; if both lost 4 dots, the 8
        // would win whatever their glyphs look like.
        if (a.lostDots == 0 && a.poorlyRead() != b.poorlyRead())
            return a.poorlyRead() < b.poorlyRead();
        return a.pixelSize > b.pixelSize;
    };
    std::optional<FitOver> best;
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // references may be shorter than faces, or empty; a face without an entry gets null.
        const std::optional<fontimport::FittedSize> fitted = fontimport::fittedSize(
            *faces[i], settings, i < references.size() ? references[i] : nullptr);
        // better() is false for equals, so of two faces that fit the same the earlier one stays.
        if (fitted && (!best || better(*fitted, best->fitted)))
            best = FitOver {*fitted, i};
    }
    return best;
}

namespace {

// Past this no bitmap font's capitals and descenders fit 8 rows.
constexpr int Tallest = 10;

} // namespace

// Goes by the sizes listed for the font and opens no file, so it can sift a long list cheaply
// before wholeSizes() is called. A size of 10 passes, one of 11 does not.
bool FontImporter::mayFitWhole(const fontimport::InstalledFont &font)
{
    return !font.scalable &&
        std::ranges::any_of(font.pixelSizes, [](int size) { return size <= Tallest; });
}

std::vector<int> FontImporter::wholeSizes(const fontimport::InstalledFont &font)
{
    std::vector<int> sizes;
    if (!mayFitWhole(font))
        return sizes;
    QString message;
    const Face face = openFace(QFile::decodeName(font.file.c_str()), font.faceIndex, message);
    // A font that cannot be opened gives the same empty list as one that fits at no size.
    if (!face)
        return sizes;
    for (const int size : face->strikeSizes()) {
        if (size > Tallest)
            continue;
        // The empty braces stand for default import settings, so the verdict holds for those and
        // not for a request with settings of its own.
        const std::optional<fontimport::FittedSize> fitted = fontimport::fitAt(*face, {}, size);
        if (fitted && fitted->lostDots == 0 && fitted->poorlyRead() == 0)
            sizes.push_back(size);
    }
    return sizes;
}

QString FontImporter::poorlyRead(const std::vector<int> &merged,
                                 const std::vector<std::vector<int>> &alike,
                                 const fontimport::CodeCharacters &characters)
{
    // A code must be no less than FirstCode and within characters, which is indexed without a
    // check. A space becomes "U+0020", and so does any character that takes two UTF-16 units get
    // its number, since text then has size 2. toUpper() belongs to the number alone, so "m" stays
    // "m".
    const auto named = [&](int code) {
        const char32_t character = characters[static_cast<std::size_t>(code - font::FirstCode)];
        const QString text = QString::fromUcs4(&character, 1);
        return text.size() == 1 && text.front().isPrint() && !text.front().isSpace()
            ? text
            : QStringLiteral("U+%1").arg(uint(character), 4, 16, QLatin1Char('0')).toUpper();
    };
    QStringList merges;
    for (const int code : merged)
        merges << named(code);
    QStringList groups;
    for (const std::vector<int> &group : alike) {
        QStringList codes;
        for (const int code : group)
            codes << named(code);
        // Spaces part the glyphs of one group and commas the groups, as in "alike: g q, l 1".
        groups << codes.join(u' ');
    }
    QStringList parts;
    if (!merges.isEmpty())
        parts << tr("merged: %1").arg(merges.join(u' '));
    if (!groups.isEmpty())
        parts << tr("alike: %1").arg(groups.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}

// Expects ascending codes, as only a code one above its neighbour joins a run: 160, 161, 162, 180
// gives "160 to 162, 180". Codes out of order are still all listed, but in shorter runs.
QString FontImporter::codeRanges(const std::vector<int> &codes)
{
    QStringList ranges;
    for (std::size_t i = 0; i < codes.size();) {
        std::size_t last = i;
        while (last + 1 < codes.size() && codes[last + 1] == codes[last] + 1)
            ++last;
        ranges
            << (last == i
                    ? QString::number(codes[i])
                    : tr("%1 to %2").arg(QString::number(codes[i]), QString::number(codes[last])));
        // The loop header has no step of its own: i goes straight past the run just written.
        i = last + 1;
    }
    return ranges.join(QStringLiteral(", "));
}

} // namespace fontio
