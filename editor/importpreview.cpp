/*
 * Draws a whole glyph table as a fixed sheet of cells, each with a coloured frame for its state.
 * showImport copies the table and the code lists and asks for a repaint; paintEvent then works
 * from those copies alone, placing each code through cellRect.
 */
#include "editor/importpreview.h"

#include <QPainter>

namespace editor {

namespace {

constexpr int Columns = 16;
constexpr int Rows = font::GlyphCount / Columns;
constexpr int Dot = 3; // pixels a side of a dot
constexpr int Frame = 2; // the mark round a cell
constexpr int Margin = 1; // between the frame and the dots
// Six columns of 3 pixels plus 3 on either side make a cell 24 wide, and eight rows make it 30
// high. With the gaps, 16 by 10 cells come to 418 by 322 pixels.
constexpr int CellWidth = font::GlyphColumns * Dot + 2 * (Frame + Margin);
constexpr int CellHeight = font::GlyphRows * Dot + 2 * (Frame + Margin);
constexpr int Gap = 2;

} // namespace

ImportPreview::ImportPreview(QWidget *parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

QSize ImportPreview::sizeHint() const
{
    return {Columns * (CellWidth + Gap) + Gap, Rows * (CellHeight + Gap) + Gap};
}

QRect ImportPreview::cellRect(int code)
{
    const int index = code - font::FirstCode;
    return {Gap + (index % Columns) * (CellWidth + Gap),
            Gap + (index / Columns) * (CellHeight + Gap), CellWidth, CellHeight};
}

void ImportPreview::showImport(const font::GlyphTable &glyphs, const std::vector<int> &filled,
                               const std::vector<int> &clipped, const std::vector<int> &missing,
                               const std::vector<int> &poorlyRead)
{
    m_glyphs = glyphs;
    // As sets the lists need no order and may repeat a code; paintEvent only asks whether a code
    // is in them.
    m_filled = {filled.begin(), filled.end()};
    m_clipped = {clipped.begin(), clipped.end()};
    m_missing = {missing.begin(), missing.end()};
    m_poorlyRead = {poorlyRead.begin(), poorlyRead.end()};
    update();
}

void ImportPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        const QRect cell = cellRect(code);
        QColor frame = Qt::white;
        // A code can be in several sets but has one frame, so the first match wins: missing, then
        // clipped, then poorly read.
        if (m_missing.contains(code))
            frame = missingColour();
        else if (m_clipped.contains(code))
            frame = clippedColour();
        else if (m_poorlyRead.contains(code))
            frame = poorlyReadColour();
        // The whole cell is filled first and its inside painted white again, which leaves a ring
        // of Frame pixels.
        painter.fillRect(cell, frame);
        const QRect inner = cell.adjusted(Frame, Frame, -Frame, -Frame);
        painter.fillRect(inner, Qt::white);
        // A code the font lacks keeps its old glyph, as one not filled does.
        const bool imported = m_filled.contains(code) && !m_missing.contains(code);
        const QColor ink = imported ? QColor(Qt::black) : keptColour();
        for (int pixel = 0; pixel < font::PixelsPerGlyph; ++pixel) {
            if (m_glyphs.GetDot(code, pixel) != 1)
                continue;
            painter.fillRect(inner.left() + Margin + (pixel % font::GlyphColumns) * Dot,
                             inner.top() + Margin + (pixel / font::GlyphColumns) * Dot, Dot, Dot,
                             ink);
        }
    }
}

} // namespace editor
