/*
 * Draws the glyphs of a font as a grid of dots with their codes below, and shows a code and its
 * character as a tooltip. The constructor makes the first member of the label and dot sets, then
 * load calls MakeChar for each place of the grid, which copies those first members and sets them
 * up. Two running indices, C_Char for labels and CPX for dots, carry on from one glyph to the
 * next. codeAt reverses the same grid for the tooltips.
 */
#include "editor/viewfont.h"

#include "charset/texts/charactersets.h"
#include "font/numbertext.h"
#include "platform/dotsquareset.h"
#include "platform/paintedlabels.h"
#include "platform/twips.h"

#include <QHelpEvent>
#include <QToolTip>

namespace editor {

namespace {

const QColor lightGreen(192, 255, 192);
constexpr int glyphsPerRow = 20;
constexpr int glyphRows = 8;
// Positions and sizes here are in twips, and codeAt divides by the same pitches, so drawing and
// tooltips stay in step.
constexpr int glyphPitchX = 400;
constexpr int glyphPitchY = 700;
constexpr int labelWidth = 300;
constexpr int labelHeight = 204;

} // namespace

ViewFont::ViewFont(const font::GlyphTable &glyphs, QWidget *parent,
                   const charset::CharacterSet &set)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_glyphs(glyphs), m_set(set)
{
    setObjectName(QStringLiteral("ViewFont"));
    setWindowTitle(tr("View Font"));
    setAttribute(Qt::WA_DeleteOnClose);
    platform::useLayoutFont(this);
    // The grid takes 20 * 400 = 8000 by 8 * 700 = 5600 twips, which leaves 112 and 88 over.
    resize(platform::twipsSize(8112, 5688));
    platform::setBackground(this, lightGreen);

    // The widest caption, " 191", fits its box: a smaller size where needed.
    m_labels = new platform::PaintedLabels(
        QStringLiteral("LBL"),
        {platform::fontToFit(font(), QStringLiteral(" 191"),
                             platform::twipsSize(labelWidth, labelHeight).width()),
         Qt::black, lightGreen, Qt::AlignLeft | Qt::AlignBottom},
        this);
    m_labels->addLabel(QStringLiteral("000"), 360, 0, labelWidth, labelHeight);

    // Filled dots touch and form solid shapes; a clear dot draws nothing.
    // Where a label's box reaches into the bottom dot row, the dots are on
    // top: the glyph shows whole.
    m_dots = new platform::DotSquareSet(QStringLiteral("PXL"), {std::nullopt, Qt::black}, this);
    m_dots->addSquare(120, 120, 60, 60);
    m_dots->setMemberFilled(0, true);

    load();
}

void ViewFont::load()
{
    // Each drawing begins at member 0 of both sets and at code 32.
    C_Char = 0;
    CPX = 0;
    m_dots->reserve(font::GlyphCount * font::PixelsPerGlyph);
    m_labels->reserve(font::GlyphCount);
    // Rows are the outer loop because MakeChar takes the next code at each call: codes have to run
    // from left to right, then down.
    for (int row = 0; row < glyphRows; ++row) {
        for (int column = 0; column < glyphsPerRow; ++column)
            MakeChar(column * glyphPitchX, row * glyphPitchY);
    }
}

void ViewFont::MakeChar(int X, int Y)
{
    const int code = C_Char + font::FirstCode;
    // p counts the dots within this glyph, row by row, and starts again at 0, while CPX counts
    // across the whole grid.
    int p = 0;
    for (int i = 1; i <= font::GlyphRows; ++i) {
        for (int j = 1; j <= font::GlyphColumns; ++j) {
            // Member 0 already exists from the constructor, so it is only set up; each later one
            // must be added before it can be placed.
            if (CPX > 0)
                m_dots->addCopyOfFirst(CPX);
            m_dots->setMemberPosition(CPX, X + j * 60, Y + i * 60);
            m_dots->setMemberVisible(CPX, true);
            m_dots->setMemberFilled(CPX, m_glyphs.GetDot(code, p) == 1);
            ++CPX;
            ++p;
        }
    }
    if (C_Char > 0)
        m_labels->addCopyOfFirst(C_Char);
    m_labels->setMemberText(C_Char, QString::fromStdString(font::NumberText(code)));
    m_labels->setMemberPosition(C_Char, X + 60, Y + 500);
    m_labels->setMemberVisible(C_Char, true);
    ++C_Char;
}

// A point at 850, 750 twips lies in column 2 of row 1, so the code is 32 + 20 + 2 = 54. The gaps
// between glyphs belong to the glyph on their left or above.
std::optional<int> ViewFont::codeAt(QPoint point) const
{
    const int x = point.x() * platform::TwipsPerPixel;
    const int y = point.y() * platform::TwipsPerPixel;
    // Tested before dividing, as a small negative value would round to column or row 0.
    if (x < 0 || y < 0)
        return std::nullopt;
    const int column = x / glyphPitchX;
    const int row = y / glyphPitchY;
    if (column >= glyphsPerRow || row >= glyphRows)
        return std::nullopt;
    return font::FirstCode + row * glyphsPerRow + column;
}

bool ViewFont::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        if (const std::optional<int> code = codeAt(mapFromGlobal(help->globalPos())))
            QToolTip::showText(help->globalPos(),
                               charset::CharacterSets::codeWithCharacter(*code, m_set), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace editor
