#pragma once

#include "cli/command.h"

namespace editor {

// pixelkiln backlight: the display's backlight on or off.
Command backlightCommand();

} // namespace editor
