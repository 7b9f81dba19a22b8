#pragma once

#include "document/services.h"
#include "editor/main.h"
#include "lcdlink/port/portnames.h"
#include "tests/support/scripteddialogs.h"

#include <memory>
#include <optional>

// pixelkiln's editor as its window tests build it: the scripted dialog
// service and the services first, then the main window over them, which
// goes first.
class EditorFixture
{
public:
    // How far the window is shown before a test goes on.
    enum class Shown { Exposed, Active };
    // Whether the window is handed the safety net, as the program hands it.
    enum class SafetyNet { Off, On };

    // The settings file is the user's, in the folder the test's
    // XDG_CONFIG_HOME names; the ports the system's unless given.
    explicit EditorFixture(std::optional<lcdlink::DeviceResolver> ports = {});
    ~EditorFixture();

    // Builds the main window, in place of one built before (a window reads
    // the settings file as it starts), and shows it; false when the window
    // never got that far.
    [[nodiscard]] bool openMain(Shown shown = Shown::Exposed, SafetyNet net = SafetyNet::Off);

    // Null until the window is opened.
    editor::Main *main() const { return m_main.get(); }
    platform::ScriptedDialogs &dialogs() { return m_dialogs; }
    document::FontDocument &document() { return m_services.document; }
    lcdlink::LcdOperations &operations() { return m_services.operations; }
    lcdlink::Port &port() { return m_services.port; }
    const settings::SettingsFile &settings() const { return m_services.settings; }

private:
    platform::ScriptedDialogs m_dialogs;
    document::Services m_services;
    std::unique_ptr<editor::Main> m_main;
};
