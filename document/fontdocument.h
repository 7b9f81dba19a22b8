#pragma once

#include "font/glyph.h"
#include "font/glyphtable.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <optional>

namespace document {

class FontStep;
class GlyphStep;

// The font of the run. Every change goes through it as one step of its
// history, which keeps the last 10,000 steps, and it says what changed: one glyph, or
// the whole font. A change that changes nothing makes no step.
class FontDocument : public QObject
{
    Q_OBJECT

public:
    // The steps the history keeps; older ones are dropped, as nobody walks
    // that far back, so the history of a long session stops growing.
    static constexpr int HistoryLimit = 10000;

    explicit FontDocument(QObject *parent = nullptr);

    const font::GlyphTable &glyphs() const { return m_glyphs; }
    font::Glyph glyph(int code) const { return font::glyphOf(m_glyphs, code); }

    void toggleDot(int code, int pixel);
    // A stroke of the mouse over the grid is one step however many dots it
    // paints: its first dot toggles, and every dot after it takes that dot's
    // new state. Outside a stroke, continueStroke() does nothing.
    void startStroke(int code, int pixel);
    void continueStroke(int pixel);
    void endStroke();

    void transformGlyph(int code, font::GlyphTransform transform);
    void pasteGlyph(int code, const font::Glyph &glyph);
    // Every glyph becomes blank.
    void clearFont();
    // A new font, as one step named in the history as name ("Load Font" where
    // none is given).
    void replaceFont(const font::GlyphTable &glyphs, const QString &name = {});

    // One step back or forward, ending a stroke under way. Each gives the
    // code of the glyph the step changed, or nothing when it changed the
    // whole font or there was no step to take.
    std::optional<int> undo();
    std::optional<int> redo();
    const QUndoStack &history() const { return m_history; }
    // The font as it is becomes where undo stops: the font a run starts
    // with is no step to take back.
    void startHistoryHere() { m_history.clear(); }

    // A transform as the user reads it, in the history and in menus.
    static QString transformName(font::GlyphTransform transform);

signals:
    // One glyph changed.
    void glyphChanged(int code);
    // Any number of glyphs changed: a clear or a new font.
    void fontReplaced();
    // A change of the whole font, as the history names it, is about to be
    // made; the glyphs are still those before it.
    void aboutToReplaceFont(const QString &change);

private:
    friend class FontStep;
    friend class GlyphStep;

    // Makes the change a step of the history; a stroke's steps merge into one.
    void changeGlyph(int code, const font::Glyph &after, const QString &name, int stroke = 0);
    void changeFont(const font::GlyphTable &glyphs, const QString &name);
    // What the steps do and undo.
    void putGlyph(int code, const font::Glyph &glyph);
    void putFont(const font::GlyphTable &glyphs);

    struct Stroke
    {
        int code;
        bool set; // the state every dot of the stroke takes
        int number; // tells the steps of one stroke from those of the next
    };

    font::GlyphTable m_glyphs;
    QUndoStack m_history;
    std::optional<Stroke> m_stroke;
    int m_strokes = 0;
    QString m_lastStepName;
};

} // namespace document
