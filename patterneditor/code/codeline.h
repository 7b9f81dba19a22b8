#pragma once

#include "patterneditor/code/cellgrid.h"

#include <string>

namespace patterneditor {

// The line dotwren gives the user for the character: the name exactly as
// typed (empty, blanks and all), " data ", then the eight row bytes top row
// first, each as "$" and upper-case hex without leading zeros, separated by
// commas. No line end.
//
//   "Char0 data $0,$A,$1F,$1F,$E,$4,$0,$0"
std::string MakeCodeLine(const std::string &name, const CellGrid &grid);

} // namespace patterneditor
