#pragma once

#include "display/displaymodel.h"

#include "picture/picture.h"

namespace display {

// The screen of the display model as a picture, scale pixels a dot: at scale
// 1 exactly 120 x 32 pixels, set dots darker than clear ones; from scale 3 on,
// a line of glass between the dots, as an LCD shows them. Lit, the colours
// of a backlit screen; else those of an unlit one.
picture::Picture screenImage(const DisplayModel &display, int scale, bool lit);

} // namespace display
