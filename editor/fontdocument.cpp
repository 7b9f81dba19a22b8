/*
 * Holds the font of the run and tells listeners when it changes, and turns the results of the file
 * access into messages for the user. Changes are made to m_glyphs first and signalled after, so a
 * slot that reads glyphs() sees the new state. A load goes through replaceFont() only when the
 * reader reports a loaded font; its other results return a message and leave m_glyphs alone. The
 * wording is shared: kindText() serves both save and load, while problemText() explains a refused
 * import.
 */
#include "fontdocument.h"

#include "fontfileaccess.h"

#include <QStringList>

namespace editor {

FontDocument::FontDocument(QObject *parent) : QObject(parent) { }

// Signals the one glyph only, so that listeners need not redraw the whole font for a single dot.
void FontDocument::toggleDot(int code, int pixel)
{
    m_glyphs.ToggleDot(code, pixel);
    emit glyphChanged(code);
}

void FontDocument::clearFont()
{
    m_glyphs.ClearFont();
    emit fontReplaced();
}

// Copies the table in and signals once for the whole font, not once a glyph; load() uses this too.
void FontDocument::replaceFont(const font::GlyphTable &glyphs)
{
    m_glyphs = glyphs;
    emit fontReplaced();
}

// Gives a phrase that fits inside "it is ...", article included, so a new text has to read well
// there.
QString FontDocument::kindText(PathKind kind)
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
    // These kinds have no phrase of their own and share "no file" below.
    case PathKind::Missing:
    case PathKind::RegularFile:
    case PathKind::Other:
        break;
    }
    return tr("no file");
}

// Gives only the middle of a sentence, without the path, the line or a full stop; load() puts
// those around it.
QString FontDocument::problemText(const font::ImportProblem &problem)
{
    using Kind = font::ImportProblem::Kind;
    // What value means depends on the kind: a count for WrongCount and RowCount, the offending
    // number itself for ValueTooLarge and NegativeValue. Kinds whose text has no %1 ignore it.
    const QString value = QString::number(problem.value);
    switch (problem.kind) {
    case Kind::NoArray:
        return tr("no array of column bytes");
    case Kind::WrongCount:
        return tr("the array holds %1 values, but a font array holds 6 or 5 column bytes for "
                  "each of 95, 96, 128, 160 or 256 glyphs")
            .arg(value);
    case Kind::ValueTooLarge:
        return tr("%1 is more than a column byte holds (0 to 255)").arg(value);
    case Kind::NegativeValue:
        return tr("%1 is negative, but a column byte is 0 to 255").arg(value);
    case Kind::NotHex:
        return tr("a bitmap row is not hexadecimal, or too short for the glyph's width");
    case Kind::RowCount:
        // value is the number of rows found and limit the number declared: 7 and 8 give "the
        // bitmap has 7 rows where its BBX says 8".
        return tr("the bitmap has %1 rows where its BBX says %2")
            .arg(value, QString::number(problem.limit));
    case Kind::MissingEndChar:
        return tr("a glyph ends without ENDCHAR");
    case Kind::MissingEndFont:
        return tr("the file ends without ENDFONT");
    case Kind::TooLarge:
        return tr("%1 is more than a font can hold here (at most %2)")
            .arg(value, QString::number(problem.limit));
    case Kind::NoGlyphs:
        return tr("the font has no glyph with a code from 32 to 191");
    case Kind::BadLine:
        return tr("a %1 line is missing, out of place or incomplete")
            .arg(QString::fromStdString(problem.word));
    }
    // Reached only by a kind that the switch does not name. With no default there, a compiler can
    // warn when a new kind lacks its text.
    return tr("the file cannot be read as a font");
}

// Leaves the document as it is and emits nothing, whether the write succeeds or not.
FileOutcome FontDocument::save(const QString &path) const
{
    const FontFileWrite write = writeFontFile(path, m_glyphs);
    switch (write.result) {
    case FontFileWrite::Result::Written:
        return {true, {}};
    case FontFileWrite::Result::NotRegular:
        return {false,
                tr("Could not save %1: it is not a regular file (it is %2); nothing was "
                   "replaced.")
                    .arg(path, kindText(write.kind))};
    case FontFileWrite::Result::Failed:
        break;
    }
    // Path and reason go into one arg() call, which fills both places in a single pass. With two
    // chained calls, a path containing "%2" would have the reason put into it.
    return {false, tr("Could not save %1: %2").arg(path, write.reason)};
}

FileOutcome FontDocument::load(const QString &path)
{
    const FontFileRead read = readFontFile(path);
    switch (read.result) {
    case FontFileRead::Result::Loaded: {
        // fontReplaced goes out here, before load() returns, so listeners already have the new
        // font when the caller shows the message.
        replaceFont(read.glyphs);
        // Clipped glyphs do not make the load fail: done stays true and the message carries the
        // note. Callers therefore have to look at the message after a success as well.
        if (read.clippedCodes.empty())
            return {true, {}};
        QStringList codes;
        for (int code : read.clippedCodes)
            codes << QString::number(code);
        // One glyph gets a sentence of its own, as singular and plural differ in more than the
        // number. Codes 65 and 200 would end the other one with "codes 65, 200."
        if (codes.size() == 1)
            return {true,
                    tr("1 glyph of %1 had dots outside the 6 x 8 cell, which were left "
                       "out: code %2.")
                        .arg(path, codes.front())};
        return {true,
                tr("%1 glyphs of %2 had dots outside the 6 x 8 cell, which were left "
                   "out: codes %3.")
                    .arg(QString::number(codes.size()), path, codes.join(QStringLiteral(", ")))};
    }
    case FontFileRead::Result::ImportRefused: {
        const QString what = problemText(read.problem);
        // A line of 0 or less means that the problem belongs to no particular line, so none is
        // named.
        if (read.problem.line > 0)
            return {false,
                    tr("%1, line %2: %3; the font was not changed.")
                        .arg(path, QString::number(read.problem.line), what)};
        return {false, tr("%1: %2; the font was not changed.").arg(path, what)};
    }
    case FontFileRead::Result::InvalidFormat:
        return {false, tr("Invalid File Format!")};
    case FontFileRead::Result::NotRegular:
        return {false,
                tr("%1 is not a regular file (it is %2); the font was not changed.")
                    .arg(path, kindText(read.kind))};
    case FontFileRead::Result::CannotRead:
        return {false,
                tr("Could not load %1: %2; the font was not changed.").arg(path, read.reason)};
    // Here the file was recognised but ended early, so the message gives the count of lines found
    // against GlyphCount.
    case FontFileRead::Result::Truncated:
        return {
            false,
            tr("%1 holds %2 of the %3 glyph lines; the font was not changed.")
                .arg(path, QString::number(read.glyphLines), QString::number(font::GlyphCount))};
    }
    return {false, tr("Could not load %1; the font was not changed.").arg(path)};
}

} // namespace editor
