#pragma once

#include "document/fontdocument.h"
#include "document/fontrecovery.h"
#include "lcdlink/operations/lcdoperations.h"
#include "lcdlink/port/port.h"
#include "lcdlink/port/portnames.h"
#include "platform/settings/settingsfile.h"

namespace document {

// What the editor's windows work on, built before them and gone after them:
// the settings file, the font document, the display operations on the one port of the run, and
// the safety net in the user's data folder, which keeps the font as it
// changes.
struct Services
{
    // The user's settings file and devices, unless a test gives its own.
    explicit Services(settings::SettingsFile settingsFile = settings::SettingsFile::forUser())
        : Services(settingsFile, lcdlink::systemResolver(settingsFile))
    { }
    Services(settings::SettingsFile settingsFile, lcdlink::DeviceResolver resolver)
        : settings(std::move(settingsFile)), operations(port, std::move(resolver)),
          store(recovery::RecoveryStore::forUser(settings))
    { }

    settings::SettingsFile settings;
    lcdlink::Port port;
    FontDocument document;
    lcdlink::LcdOperations operations;
    recovery::RecoveryStore store;
    FontRecovery recovery {document, store};
};

} // namespace document
