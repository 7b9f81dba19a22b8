#pragma once

#include "cli/command.h"

namespace cli {

// pixelkiln render: the display's screen after a full download of a font file, as a PNG picture.
Command renderCommand();

} // namespace cli
