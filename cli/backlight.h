#pragma once

#include "cli/command.h"

namespace cli {

// pixelkiln backlight: the display's backlight on or off.
Command backlightCommand();

} // namespace cli
