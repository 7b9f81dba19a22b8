#include "lcdlink/window/dialogprompt.h"

#include "platform/dialogservice.h"

namespace lcdlink {

DialogPrompt::DialogPrompt(platform::DialogService &dialogs, QWidget *parent)
    : m_dialogs(dialogs), m_parent(parent)
{ }

bool DialogPrompt::confirm(const QString &text)
{
    // The box has only OK: answered, the operation goes on.
    m_dialogs.showMessage(m_parent, text);
    return true;
}

void DialogPrompt::report(const QString &text)
{
    m_dialogs.showMessage(m_parent, text);
}

void DialogPrompt::busy(bool on)
{
    if (on)
        m_busy.emplace();
    else
        m_busy.reset();
}

} // namespace lcdlink
