#pragma once

#include "lcdlink/operationprompt.h"

class QWidget;

namespace platform {
class DialogService;
}

namespace lcdlink {

// The display operations' prompt in a window: message boxes with an OK
// button through the dialog service, and the busy cursor while the port
// drains.
class DialogPrompt : public OperationPrompt
{
public:
    DialogPrompt(platform::DialogService &dialogs, QWidget *parent);

    bool confirm(const QString &text) override;
    void report(const QString &text) override;
    void draining(bool on) override;

private:
    platform::DialogService &m_dialogs;
    QWidget *m_parent;
};

} // namespace lcdlink
