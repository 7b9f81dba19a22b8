#pragma once

#include <string>

namespace font {

// The decimal digits of a number, after one blank when it is not negative:
// " 33", " 191", "-4". The selector, the editor label and the overview labels
// show numbers this way; the display's commands take the digits alone.
std::string NumberText(int value);

} // namespace font
