#pragma once

#include <QDialog>

class QComboBox;

namespace bigdigits {
struct Design;
} // namespace bigdigits

namespace lcdpreview {
class DisplayPanel;
} // namespace lcdpreview

namespace patterneditor {

class SetDocument;

// Big Digits: digits two, three or four cells high built from the set's
// slots and the ROM's blank and full block. Choosing a design puts its
// pieces in the slots, one step of the history; the ten digits below are
// drawn with the set as it is, so that an edited slot shows in them. Copy as
// Arduino gives the set, the digit map and a function that prints numbers.
class BigDigitsWindow : public QDialog
{
    Q_OBJECT

public:
    BigDigitsWindow(SetDocument &document, QWidget *parent = nullptr);

    // Puts design index's pieces in the set's slots.
    void chooseDesign(int index);
    const bigdigits::Design &design() const;
    void copyAsArduino();

signals:
    // The design big text is drawn in changed.
    void designChosen(const bigdigits::Design &design);

private:
    void showDesign();
    void refresh();

    SetDocument &m_document;
    QComboBox *m_designs = nullptr;
    lcdpreview::DisplayPanel *m_digits = nullptr;
};

} // namespace patterneditor
