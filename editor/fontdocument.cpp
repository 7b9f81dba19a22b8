#include "fontdocument.h"

#include "fontfileaccess.h"

namespace editor {

FontDocument::FontDocument(QObject *parent) : QObject(parent) { }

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

void FontDocument::replaceFont(const font::GlyphTable &glyphs)
{
    m_glyphs = glyphs;
    emit fontReplaced();
}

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
    case PathKind::Missing:
    case PathKind::RegularFile:
    case PathKind::Other:
        break;
    }
    return tr("no file");
}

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
    return {false, tr("Could not save %1: %2").arg(path, write.reason)};
}

FileOutcome FontDocument::load(const QString &path)
{
    const FontFileRead read = readFontFile(path);
    switch (read.result) {
    case FontFileRead::Result::Loaded:
        replaceFont(read.glyphs);
        return {true, {}};
    case FontFileRead::Result::InvalidFormat:
        return {false, tr("Invalid File Format!")};
    case FontFileRead::Result::NotRegular:
        return {false,
                tr("%1 is not a regular file (it is %2); the font was not changed.")
                    .arg(path, kindText(read.kind))};
    case FontFileRead::Result::CannotRead:
        return {false,
                tr("Could not load %1: %2; the font was not changed.").arg(path, read.reason)};
    case FontFileRead::Result::Truncated:
        return {
            false,
            tr("%1 holds %2 of the %3 glyph lines; the font was not changed.")
                .arg(path, QString::number(read.glyphLines), QString::number(font::GlyphCount))};
    }
    return {false, tr("Could not load %1; the font was not changed.").arg(path)};
}

} // namespace editor
