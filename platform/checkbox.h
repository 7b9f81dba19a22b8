#pragma once

#include <QCheckBox>

namespace platform {

// A check box with the three values 0 unchecked, 1 checked and 2 greyed
// (Qt::PartiallyChecked). Only the program can grey a box: a user click turns
// a checked box unchecked and any other box checked, so clicking never greys
// it, even when the box is tristate. A box without a caption takes a click
// anywhere in its rectangle, not only on the square the style draws in it.
class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CheckBox(QWidget *parent = nullptr);

protected:
    void nextCheckState() override;
    bool hitButton(const QPoint &pos) const override;
};

} // namespace platform
