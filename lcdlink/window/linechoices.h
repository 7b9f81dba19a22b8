#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace lcdlink {

class LcdOperations;

// The port list: COM1 to COM4, each with a tooltip naming the device it
// stands for, brought up to date whenever the list opens.
class PortList : public QComboBox
{
    Q_OBJECT

public:
    PortList(const LcdOperations &operations, QWidget *parent);
    void showPopup() override;
    void updateToolTips();

private:
    const LcdOperations &m_operations;
};

// The page pairs 0 to 8 as the lists name them, by the LCD pages that each
// stores the glyph pages as: "0 and 1" up to "16 and 17".
QStringList pagePairEntries();
// The line speeds of the baud list: 2400, then 9600.
QStringList baudEntries();
constexpr int DefaultBaudPosition = 1;
// The line settings of a position in the baud list: "2400" stands for 2400
// baud, any other position for 9600.
QString lineSettingsAt(int baudPosition);

} // namespace lcdlink
