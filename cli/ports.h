#pragma once

#include "cli/command.h"

namespace editor {

// pixelkiln ports: the devices COM1 to COM4 stand for, and the serial ports the system lists.
Command portsCommand();

} // namespace editor
