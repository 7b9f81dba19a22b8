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

FileOutcome FontDocument::save(const QString &path) const
{
    if (const auto reason = writeFontFile(path, m_glyphs))
        return {false, tr("Could not save %1: %2").arg(path, *reason)};
    return {true, {}};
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
