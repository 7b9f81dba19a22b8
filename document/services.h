#pragma once

#include "document/fontdocument.h"
#include "document/fontrecovery.h"
#include "lcdlink/operations/lcdoperations.h"
#include "lcdlink/port/port.h"
#include "lcdlink/port/portnames.h"

namespace document {

// What the editor's windows work on, built before them and gone after them:
// the font document, the display operations on the one port of the run, and
// the safety net in the user's data folder, which keeps the font as it
// changes.
struct Services
{
    explicit Services(lcdlink::DeviceResolver resolver = lcdlink::systemResolver())
        : operations(port, std::move(resolver)),
          store(recovery::RecoveryStore::forUser(lcdlink::settingsFilePath()))
    { }

    lcdlink::Port port;
    FontDocument document;
    lcdlink::LcdOperations operations;
    recovery::RecoveryStore store;
    FontRecovery recovery {document, store};
};

} // namespace document
