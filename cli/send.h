#pragma once

#include "cli/command.h"

namespace cli {

// pixelkiln send: the font in a file to the display, as a full download to a page pair or a preview
// of one glyph page.
Command sendCommand();

} // namespace cli
