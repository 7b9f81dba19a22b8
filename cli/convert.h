#pragma once

#include "cli/command.h"

namespace cli {

// pixelkiln convert: a font file from any format pixelkiln reads to the one the output's name says.
Command convertCommand();

} // namespace cli
