#pragma once

#include "patterneditor/code/customset.h"
#include "patterneditor/lcdpreview/model/characterrom.h"
#include "patterneditor/lcdpreview/model/displaytext.h"

#include <QColor>
#include <QWidget>

namespace lcdpreview {

// The two panels of the common modules: yellow-green with dark dots, and
// blue with white dots.
enum class PanelColour { YellowGreen, Blue };

// A character LCD drawn as a module shows it: every cell 5 x 8 dots, with
// the narrow gaps between the dots and the wider ones between the cells, the
// unlit dots faintly visible on the panel. A click on a cell showing a
// custom character says which slot it shows.
class DisplayPanel : public QWidget
{
    Q_OBJECT

public:
    // A 1602 module at 10 pixels a millimetre: dots 0.55 x 0.65 mm at a pitch
    // of 0.60 x 0.70 mm, characters 2.95 x 5.55 mm at a pitch of 3.55 x
    // 5.95 mm, rounded to whole pixels.
    static constexpr int DotWidth = 5;
    static constexpr int DotHeight = 6;
    static constexpr int DotPitchX = 6;
    static constexpr int DotPitchY = 7;
    static constexpr int CellPitchX = 36;
    static constexpr int CellPitchY = 60;
    // The panel around the characters.
    static constexpr int Margin = 20;

    struct Colours
    {
        QColor panel;
        QColor lit;
        QColor unlit;
    };
    static Colours colours(PanelColour panel);

    explicit DisplayPanel(QWidget *parent = nullptr);

    void setDisplaySize(DisplaySize size);
    void setRom(CharacterRom rom);
    void setPanelColour(PanelColour panel);
    void setText(LaidOutText text);
    void setCustomSet(const patterneditor::CustomSet &set);

    DisplaySize displaySize() const { return m_size; }
    // The code the cell shows (line and column from 0), or TextCell::NoCode
    // for a cell the text leaves empty or whose character the ROM lacks.
    int codeAt(int line, int column) const;
    // The centre of dot (row, dotColumn) of a cell, in the widget.
    QPoint dotCentre(int line, int column, int row, int dotColumn) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A cell showing a custom character was clicked: its slot, 0 to 7.
    void slotPicked(int slot);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPoint cellOrigin(int line, int column) const;

    DisplaySize m_size = DefaultDisplaySize;
    CharacterRom m_rom = CharacterRom::A00;
    PanelColour m_panel = PanelColour::YellowGreen;
    LaidOutText m_text;
    patterneditor::CustomSet m_set = patterneditor::emptySet();
};

} // namespace lcdpreview
