/*
 * Draws a character LCD dot by dot and turns clicks on it back into custom character slots. Each
 * setter stores one part of the state and asks for a repaint, so several calls in a row may be
 * painted once. Painting and clicking both read cells through codeAt, so a click picks the
 * character that is drawn there.
 */
#include "patterneditor/lcdpreview/window/displaypanel.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace lcdpreview {

namespace {

// The last dot adds its width, not a pitch: 5 dots take 4 * 6 + 5 = 29 pixels, which leaves 7 of
// the 36-pixel cell pitch as the gap.
constexpr int CellWidth =
    (patterneditor::CellColumns - 1) * DisplayPanel::DotPitchX + DisplayPanel::DotWidth;
constexpr int CellHeight =
    (patterneditor::CellRows - 1) * DisplayPanel::DotPitchY + DisplayPanel::DotHeight;

} // namespace

DisplayPanel::Colours DisplayPanel::colours(PanelColour panel)
{
    if (panel == PanelColour::Blue)
        return {QColor(0x1f, 0x3f, 0xd6), QColor(0xf0, 0xf4, 0xff), QColor(0x2c, 0x4c, 0xe0)};
    return {QColor(0xa8, 0xc6, 0x2c), QColor(0x20, 0x30, 0x10), QColor(0x9c, 0xb9, 0x28)};
}

DisplayPanel::DisplayPanel(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DisplayPanel::setDisplaySize(DisplaySize size)
{
    m_size = size;
    // The size hint follows from the size, and under the fixed policy layouts go by the hint
    // alone, so they must be told to ask again.
    updateGeometry();
    update();
}

void DisplayPanel::setRom(CharacterRom rom)
{
    m_rom = rom;
    update();
}

void DisplayPanel::setPanelColour(PanelColour panel)
{
    m_panel = panel;
    update();
}

void DisplayPanel::setText(LaidOutText text)
{
    m_text = std::move(text);
    update();
}

void DisplayPanel::setCustomSet(const patterneditor::CustomSet &set)
{
    m_set = set;
    update();
}

int DisplayPanel::codeAt(int line, int column) const
{
    // The text may be shorter or longer than the display, so a cell must lie within both to have a
    // code.
    if (line < 0 || line >= m_size.lines || column < 0 || column >= m_size.columns ||
        line >= static_cast<int>(m_text.lines.size()))
        return TextCell::NoCode;
    const std::vector<TextCell> &cells = m_text.lines.at(static_cast<std::size_t>(line));
    if (column >= static_cast<int>(cells.size()))
        return TextCell::NoCode;
    return cells.at(static_cast<std::size_t>(column)).code;
}

QPoint DisplayPanel::cellOrigin(int line, int column) const
{
    return {Margin + column * CellPitchX, Margin + line * CellPitchY};
}

QPoint DisplayPanel::dotCentre(int line, int column, int row, int dotColumn) const
{
    return cellOrigin(line, column) +
        QPoint(dotColumn * DotPitchX + DotWidth / 2, row * DotPitchY + DotHeight / 2);
}

QSize DisplayPanel::sizeHint() const
{
    // A 16 x 2 display takes 40 + 15 * 36 + 29 = 609 by 40 + 60 + 55 = 155 pixels.
    return {2 * Margin + (m_size.columns - 1) * CellPitchX + CellWidth,
            2 * Margin + (m_size.lines - 1) * CellPitchY + CellHeight};
}

QSize DisplayPanel::minimumSizeHint() const
{
    return sizeHint();
}

void DisplayPanel::paintEvent(QPaintEvent *)
{
    const Colours colour = colours(m_panel);
    QPainter painter(this);
    painter.fillRect(rect(), colour.panel);
    for (int line = 0; line < m_size.lines; ++line) {
        for (int column = 0; column < m_size.columns; ++column) {
            const int code = codeAt(line, column);
            const CharacterPattern pattern = code == TextCell::NoCode
                ? CharacterPattern {}
                : characterPattern(code, m_rom, m_set);
            const QPoint origin = cellOrigin(line, column);
            for (int row = 0; row < patterneditor::CellRows; ++row) {
                const std::uint8_t bits = pattern.at(static_cast<std::size_t>(row));
                for (int dot = 0; dot < patterneditor::CellColumns; ++dot) {
                    // Bit 4 is the leftmost dot: a row of 0x11 lights dots 0 and 4.
                    const bool lit = bits & (0x10 >> dot);
                    painter.fillRect(origin.x() + dot * DotPitchX, origin.y() + row * DotPitchY,
                                     DotWidth, DotHeight, lit ? colour.lit : colour.unlit);
                }
            }
        }
    }
}

void DisplayPanel::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint() - QPoint(Margin, Margin);
    // Negative positions must be refused first, as -3 / 36 is 0 and would count as the first
    // column. The remainders then refuse the gaps: 75 is column 2 with 3 left over, a hit, while
    // 65 leaves 29 and misses.
    if (at.x() >= 0 && at.y() >= 0 && at.x() % CellPitchX < CellWidth &&
        at.y() % CellPitchY < CellHeight) {
        const int code = codeAt(at.y() / CellPitchY, at.x() / CellPitchX);
        if (isCustomCode(code)) {
            emit slotPicked(slotOfCode(code));
            return;
        }
    }
    QWidget::mousePressEvent(event);
}

} // namespace lcdpreview
