#pragma once

#include "font/glyphtable.h"

#include <array>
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
    // The characters codes 32 to 191 stand for, U+0000 for a code that
    // stands for none; where given, a BDF font is written in ISO 10646 with
    // each glyph's ENCODING its character, not its code.
    const std::array<char32_t, GlyphCount> *characters = nullptr;
    // The name of the file itself without its extension ("lcd-font"), which
    // a file it names beside it is called after; empty: baseName.
    std::string_view fileBaseName = {};
};

} // namespace font
