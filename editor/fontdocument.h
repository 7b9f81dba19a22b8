#pragma once

#include "editor/fontfileaccess.h"
#include "font/glyphtable.h"

#include <QObject>
#include <QString>

namespace editor {

// What a load or a save came to: done, or the message that says why not.
struct FileOutcome
{
    bool done = false;
    QString message; // why not, when not done; else what the user should know, if anything

    explicit operator bool() const { return done; }
};

// The font of the run. Every change goes through it, and it says what
// changed: one glyph, or the whole font. Save and load read and write the
// font file through the file access; a load replaces the font only when the
// whole file was good.
class FontDocument : public QObject
{
    Q_OBJECT

public:
    explicit FontDocument(QObject *parent = nullptr);

    const font::GlyphTable &glyphs() const { return m_glyphs; }

    void toggleDot(int code, int pixel);
    // Every glyph becomes blank.
    void clearFont();
    void replaceFont(const font::GlyphTable &glyphs);

    FileOutcome save(const QString &path) const;
    // A file that cannot be read, is no font file or is cut short changes
    // nothing; the message says which.
    FileOutcome load(const QString &path);

signals:
    // One glyph changed.
    void glyphChanged(int code);
    // Any number of glyphs changed: a clear or a new font.
    void fontReplaced();

private:
    // "a named pipe", for a message about a path that is no regular file.
    static QString kindText(PathKind kind);
    // What is wrong with a font that an import refused.
    static QString problemText(const font::ImportProblem &problem);

    font::GlyphTable m_glyphs;
};

} // namespace editor
