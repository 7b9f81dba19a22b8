#pragma once

#include "document/fontdocument.h"
#include "document/lcdoperations.h"
#include "lcdlink/port/port.h"

namespace editor {

// What the editor's windows work on, built before them and gone after them:
// the font document, and the display operations on the one port of the run.
struct Services
{
    explicit Services(lcdlink::DeviceResolver resolver = lcdlink::systemResolver())
        : operations(port, std::move(resolver))
    { }

    lcdlink::Port port;
    FontDocument document;
    lcdlink::LcdOperations operations;
};

} // namespace editor
