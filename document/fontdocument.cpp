/*
 * Holds the font being edited and records each change as an undo step that stores only the dots it
 * flips. The edit methods work out the new dots and pass them to changeGlyph() or changeFont(),
 * which compare them with the current font and push a step. QUndoStack::push() runs the step's
 * redo() at once, and it is there that putGlyph() or putFont() alters m_glyphs and sends the
 * signal. As a step is an XOR against the font as it stands, undo is right only while m_glyphs
 * changes through steps alone.
 */
#include "document/fontdocument.h"

#include <QStringList>
#include <QUndoCommand>

#include <array>
#include <cstdint>

namespace document {

namespace {

// The dots of a glyph, one bit a pixel index: a step keeps only the dots it
// flips, as undoing and redoing it both flip them, so a dot click costs eight
// bytes instead of two copies of the glyph.
using DotBits = std::uint64_t;

DotBits dotBits(const font::Glyph &glyph)
{
    DotBits bits = 0;
    // Pixel i goes to bit i, so dots at pixels 0 and 3 give 1 + 8 = 9. The dot is widened to
    // DotBits before the shift, since shifting an int by 32 or more is undefined. A glyph of more
    // than 64 pixels would not fit.
    for (std::size_t pixel = 0; pixel < glyph.size(); ++pixel)
        bits |= DotBits(glyph[pixel]) << pixel;
    return bits;
}

font::Glyph flipped(font::Glyph glyph, DotBits flips)
{
    // Between two bools, != is an XOR: a dot changes exactly where its flip bit is 1. With flips
    // of 9, pixels 0 and 3 change, and a second call with 9 puts them back.
    for (std::size_t pixel = 0; pixel < glyph.size(); ++pixel)
        glyph[pixel] = glyph[pixel] != (((flips >> pixel) & 1U) != 0);
    return glyph;
}

} // namespace

// A change of one glyph: the code and the dots it flips.
class GlyphStep : public QUndoCommand
{
public:
    GlyphStep(FontDocument &document, int code, DotBits flips, const QString &name, int stroke)
        : QUndoCommand(name), m_document(document), m_flips(flips), m_code(code), m_stroke(stroke)
    { }

    int code() const { return m_code; }

    void undo() override { flip(); }
    void redo() override { flip(); }

    // QUndoStack tries no merge for an id of -1, so edits outside a stroke stay steps of their
    // own. FontStep keeps that default, so mergeWith() is only handed another GlyphStep and its
    // static_cast holds.
    int id() const override { return m_stroke != 0 ? StrokeId : -1; }
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const GlyphStep *>(other);
        // Two strokes over the same glyph have different numbers and so remain two steps.
        if (next->m_stroke != m_stroke || next->m_code != m_code)
            return false;
        // The XOR of two flips has the effect of both in turn: 1 and then 8 give 9, while a dot
        // flipped twice drops out.
        m_flips ^= next->m_flips;
        setText(FontDocument::tr("Stroke"));
        return true;
    }

private:
    static constexpr int StrokeId = 1;

    // The flips apply to the glyph as it is now, and putGlyph() sends glyphChanged() for an undo
    // as well as a redo.
    void flip() { m_document.putGlyph(m_code, flipped(m_document.glyph(m_code), m_flips)); }

    FontDocument &m_document;
    DotBits m_flips;
    int m_code;
    int m_stroke;
};

// A change of the whole font, a Clear or a load: the dots it flips in every
// glyph.
class FontStep : public QUndoCommand
{
public:
    FontStep(FontDocument &document, const font::GlyphTable &after, const QString &name)
        : QUndoCommand(name), m_document(document)
    {
        // This must run before the font changes, as the flips are the difference between the
        // document's present glyphs and those to come. Index 0 of the array belongs to
        // font::FirstCode.
        for (int code = font::FirstCode; code <= font::LastCode; ++code)
            m_flips[std::size_t(code - font::FirstCode)] =
                dotBits(document.glyph(code)) ^ dotBits(font::glyphOf(after, code));
    }

    void undo() override { flip(); }
    void redo() override { flip(); }

private:
    void flip()
    {
        // The flips are made in a copy that is put back whole, so listeners get one fontReplaced()
        // and never see a font half changed.
        font::GlyphTable glyphs = m_document.glyphs();
        for (int code = font::FirstCode; code <= font::LastCode; ++code)
            font::setGlyph(
                glyphs, code,
                flipped(font::glyphOf(glyphs, code), m_flips[std::size_t(code - font::FirstCode)]));
        m_document.putFont(glyphs);
    }

    FontDocument &m_document;
    std::array<DotBits, font::GlyphCount> m_flips {};
};

FontDocument::FontDocument(QObject *parent) : QObject(parent)
{
    // QUndoStack accepts a limit only while it is empty, so it is set before any step can be
    // pushed.
    m_history.setUndoLimit(HistoryLimit);
}

void FontDocument::toggleDot(int code, int pixel)
{
    endStroke();
    font::Glyph dots = glyph(code);
    // The pixel is not range-checked: the caller must pass an index within the glyph.
    dots[static_cast<std::size_t>(pixel)] = !dots[static_cast<std::size_t>(pixel)];
    changeGlyph(code, dots, tr("Dot"));
}

void FontDocument::startStroke(int code, int pixel)
{
    endStroke();
    // The first dot decides for the whole stroke: if it was off, the stroke draws, and if it was
    // on, the stroke erases. Numbers start at 1 because 0 marks a step outside a stroke.
    const bool set = m_glyphs.GetDot(code, pixel) == 0;
    m_stroke = Stroke {code, set, ++m_strokes};
    font::Glyph dots = glyph(code);
    dots[static_cast<std::size_t>(pixel)] = set;
    changeGlyph(code, dots, tr("Dot"), m_stroke->number);
}

void FontDocument::continueStroke(int pixel)
{
    if (!m_stroke)
        return;
    // A dot that already has the stroke's state yields no flips, so passing over it again adds no
    // step.
    font::Glyph dots = glyph(m_stroke->code);
    dots[static_cast<std::size_t>(pixel)] = m_stroke->set;
    changeGlyph(m_stroke->code, dots, tr("Dot"), m_stroke->number);
}

void FontDocument::endStroke()
{
    m_stroke.reset();
}

void FontDocument::transformGlyph(int code, font::GlyphTransform transform)
{
    endStroke();
    changeGlyph(code, font::transformed(glyph(code), transform), transformName(transform));
}

void FontDocument::pasteGlyph(int code, const font::Glyph &glyph)
{
    endStroke();
    changeGlyph(code, glyph, tr("Paste"));
}

void FontDocument::clearFont()
{
    font::GlyphTable blank = m_glyphs;
    blank.ClearFont();
    changeFont(blank, tr("Clear Font"));
}

void FontDocument::replaceFont(const font::GlyphTable &glyphs, const QString &name)
{
    changeFont(glyphs, name.isEmpty() ? tr("Load Font") : name);
}

void FontDocument::changeGlyph(int code, const font::Glyph &after, const QString &name, int stroke)
{
    const DotBits flips = dotBits(after) ^ dotBits(glyph(code));
    if (flips == 0)
        return;
    // Steps of one name share its text rather than each holding a copy.
    if (name != m_lastStepName)
        m_lastStepName = name;
    // The stack owns the step from here. In a stroke it may merge the step into the one before and
    // delete it, so the pointer must not be kept.
    m_history.push(new GlyphStep(*this, code, flips, m_lastStepName, stroke));
}

void FontDocument::changeFont(const font::GlyphTable &glyphs, const QString &name)
{
    endStroke();
    if (glyphs == m_glyphs)
        return;
    // This has to come before the push, whose redo() replaces the glyphs at once. FontRecovery
    // uses this signal to store the outgoing font.
    emit aboutToReplaceFont(name);
    m_history.push(new FontStep(*this, glyphs, name));
}

void FontDocument::putGlyph(int code, const font::Glyph &glyph)
{
    font::setGlyph(m_glyphs, code, glyph);
    emit glyphChanged(code);
}

void FontDocument::putFont(const font::GlyphTable &glyphs)
{
    m_glyphs = glyphs;
    emit fontReplaced();
}

namespace {

std::optional<int> changedCode(const QUndoCommand *step)
{
    if (const auto *glyphStep = dynamic_cast<const GlyphStep *>(step))
        return glyphStep->code();
    return std::nullopt;
}

} // namespace

std::optional<int> FontDocument::undo()
{
    endStroke();
    if (!m_history.canUndo())
        return std::nullopt;
    // index() counts the steps now applied: after three, the one to undo is command 2. It is
    // fetched first because undo() lowers the index; the stack still holds the step afterwards for
    // a redo.
    const QUndoCommand *step = m_history.command(m_history.index() - 1);
    m_history.undo();
    return changedCode(step);
}

std::optional<int> FontDocument::redo()
{
    endStroke();
    if (!m_history.canRedo())
        return std::nullopt;
    // The index already names the first step not applied, so here nothing is subtracted.
    const QUndoCommand *step = m_history.command(m_history.index());
    m_history.redo();
    return changedCode(step);
}

QString FontDocument::transformName(font::GlyphTransform transform)
{
    using T = font::GlyphTransform;
    switch (transform) {
    case T::ShiftLeft:
        return tr("Shift Left");
    case T::ShiftRight:
        return tr("Shift Right");
    case T::ShiftUp:
        return tr("Shift Up");
    case T::ShiftDown:
        return tr("Shift Down");
    case T::Invert:
        return tr("Invert");
    case T::MirrorLeftRight:
        return tr("Mirror Left-Right");
    case T::MirrorTopBottom:
        return tr("Mirror Top-Bottom");
    case T::Clear:
        // Clear leaves the switch for the return below it, which also gives a name to any value
        // outside the enumeration.
        break;
    }
    return tr("Clear Glyph");
}

} // namespace document
