#pragma once

#include "cli/command.h"

namespace cli {

// pixelkiln show: text on the display's screen, in a font already stored there.
Command showCommand();

} // namespace cli
