/*
 * Puts a blank where std::to_string would write a minus: 0 gives " 0".
 */
#include "font/numbertext.h"

namespace font {

std::string NumberText(int value)
{
    const std::string digits = std::to_string(value);
    return value < 0 ? digits : " " + digits;
}

} // namespace font
