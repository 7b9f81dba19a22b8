#pragma once

#include "platform/twips.h"

#include <QList>
#include <QPushButton>
#include <QString>

class QWidget;

namespace platform {

// A control of a window's design: its objectName, its place in twips and,
// for controls that have one, its caption. Buttons are never default
// buttons: neither Enter nor Escape is bound to any of them.
template<class Control>
Control *makeControl(QWidget *parent, const char *name, const TwipsRect &place,
                     const QString &caption = {})
{
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    if constexpr (requires { control->setText(caption); }) {
        if (!caption.isEmpty())
            control->setText(caption);
    }
    if constexpr (std::is_base_of_v<QPushButton, Control>)
        control->setAutoDefault(false);
    setTwipsGeometry(control, place);
    return control;
}

enum class CloseBox { No, Yes };

// A window that cannot be resized, of the inner size given, without
// minimise and maximise boxes; with a close box only where asked.
void setFixedWindow(QWidget *window, QSize innerSize, CloseBox closeBox);

// A window with a caption and no control box: no close, minimise or
// maximise box, and the default resizable border.
void setWindowWithoutControlBox(QWidget *window);

// Tab moves through the widgets in this order.
void setTabChain(const QList<QWidget *> &chain);

} // namespace platform
