#include "platform/checkbox.h"

namespace platform {

CheckBox::CheckBox(QWidget *parent) : QCheckBox(parent) { }

void CheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace platform
