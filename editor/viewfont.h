#pragma once

#include "charset/set/characterset.h"
#include "font/glyphtable.h"

#include <QWidget>

#include <optional>

namespace platform {
class DotSquareSet;
class PaintedLabels;
} // namespace platform

namespace editor {

// "View Font": all 160 glyphs at once, 20 to a row, each with its code
// beneath it. It draws a copy of the font taken when it opens, and is not
// redrawn while it stays open. Closing the window destroys it with
// everything drawn.
class ViewFont : public QWidget
{
    Q_OBJECT

public:
    // Builds the window from its design and draws the font: the load
    // handler runs once, before the window is first shown. A glyph's tooltip
    // names its code and the character it stands for in the set.
    ViewFont(const font::GlyphTable &glyphs, QWidget *parent,
             const charset::CharacterSet &set = {});

    // The code of the glyph drawn at a point of the window; none between
    // the glyphs' places.
    std::optional<int> codeAt(QPoint point) const;

protected:
    bool event(QEvent *event) override;

private:
    // The load handler: MakeChar for every glyph, row by row.
    void load();
    // Draws glyph C_Char with its origin at X, Y (twips), using the dot
    // squares from CPX on, then advances CPX by 48 and C_Char by 1: the
    // calls must come in code order.
    void MakeChar(int X, int Y);

    const font::GlyphTable m_glyphs;
    const charset::CharacterSet m_set;
    // The dot squares (PXL) and the code labels (LBL): member 0 of each from
    // the design, the rest made while drawing. Both are painted, not widgets.
    platform::DotSquareSet *m_dots = nullptr;
    platform::PaintedLabels *m_labels = nullptr;
    // The next dot square and the next glyph.
    int CPX = 0;
    int C_Char = 0;
};

} // namespace editor
