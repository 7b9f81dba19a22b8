#pragma once

#include "cli/command.h"

namespace cli {

// pixelkiln ports: the devices COM1 to COM4 stand for, and the serial ports the system lists.
Command portsCommand();

} // namespace cli
