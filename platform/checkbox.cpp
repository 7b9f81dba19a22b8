/*
 * Narrows a click to a switch between checked and unchecked, and widens the clickable area of
 * boxes without a caption.
 */
#include "platform/checkbox.h"

namespace platform {

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent) { }

void CheckBox::nextCheckState()
{
    // Leaves out the base class's look at isTristate().
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool CheckBox::hitButton(const QPoint &pos) const
{
    if (text().isEmpty())
        return rect().contains(pos);
    return QCheckBox::hitButton(pos);
}

} // namespace platform
