#pragma once

#include "cli/command.h"

namespace cli {

// pixelkiln fonts: the installed fonts that convert --font can read.
Command fontsCommand();

} // namespace cli
