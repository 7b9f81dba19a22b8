#pragma once

#include "lcdlink/operations/operationprompt.h"
#include "platform/busycursor.h"

#include <optional>

class QWidget;

namespace platform {
class DialogService;
}

namespace lcdlink {

// The display operations' prompt in a window: message boxes with an OK
// button through the dialog service, and the busy cursor while the port is
// busy.
class DialogPrompt : public OperationPrompt
{
public:
    DialogPrompt(platform::DialogService &dialogs, QWidget *parent);

    bool confirm(const QString &text) override;
    void report(const QString &text) override;
    void busy(bool on) override;

private:
    platform::DialogService &m_dialogs;
    QWidget *m_parent;
    std::optional<platform::BusyCursor> m_busy;
};

} // namespace lcdlink
