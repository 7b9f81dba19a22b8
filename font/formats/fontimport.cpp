#include "font/formats/fontimport.h"

#include "font/formats/fontfile.h"

namespace font {

namespace {

constexpr std::string_view bdfStart = "STARTFONT";

} // namespace

FontFormat formatOf(std::string_view start)
{
    if (start.starts_with(FontFileHeader))
        return FontFormat::Pixelkiln;
    if (start.starts_with(bdfStart))
        return FontFormat::Bdf;
    // Anything else is read as C: a file without an array of bytes is no
    // font, as a file with a wrong first line is not.
    return FontFormat::CArray;
}

} // namespace font
