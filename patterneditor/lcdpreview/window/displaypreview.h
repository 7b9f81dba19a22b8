#pragma once

#include "patterneditor/bigdigits/bigdigits.h"
#include "patterneditor/code/customset.h"
#include "patterneditor/lcdpreview/model/characterrom.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

namespace lcdpreview {

class DisplayPanel;
struct LaidOutText;

// The Display Preview: the set's characters on a character LCD as the
// controller shows them, among the ROM's. The text is typed in the line at
// the top (\0 to \7 for the custom characters, \xNN for any code, \n for the
// next line); the size of the module, its ROM (A00 or A02) and its panel
// colour are chosen beside it. Under the display a line names what the ROM
// lacks and what does not fit. A click on a custom character picks its slot.
class DisplayPreview : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayPreview(QWidget *parent = nullptr);

    // The set the display shows at codes 0 to 7 and again at 8 to 15; the
    // display is drawn anew with it.
    void setCustomSet(const patterneditor::CustomSet &set);
    // The design big text (\b) is drawn in; the first at start.
    void setBigDigits(const bigdigits::Design &design);

signals:
    // A cell showing a custom character was clicked: its slot, 0 to 7.
    void slotPicked(int slot);

private:
    void redraw();
    QString statusText(const LaidOutText &text, CharacterRom rom) const;

    patterneditor::CustomSet m_set = patterneditor::emptySet();
    bigdigits::Design m_big = bigdigits::designs().front();
    QLineEdit *m_text = nullptr;
    QComboBox *m_size = nullptr;
    QComboBox *m_rom = nullptr;
    QComboBox *m_panel = nullptr;
    DisplayPanel *m_display = nullptr;
    QLabel *m_status = nullptr;
};

} // namespace lcdpreview
