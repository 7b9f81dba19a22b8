#pragma once

#include <string_view>

namespace font {

// What a writer may need beyond the glyphs: the name of the file it goes to
// ("lcd-font" of "lcd-font.bdf"), or the one asked for, that a C array is
// named after; the file's extension, lower case; and how many pixels a side
// a dot of a picture takes.
struct WriteOptions
{
    std::string_view baseName;
    std::string_view extension;
    int scale = 1;
};

} // namespace font
