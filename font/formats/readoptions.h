#pragma once

#include "font/glyphtable.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace font {

// What the user may say about a font that its file does not: how each
// glyph's bytes are laid out in a table, the code of its first glyph, where
// the font goes in the cell, and the macros of its C source. A reader that
// has no use for them passes them over.
struct ReadOptions
{
    enum class Layout {
        Guess, // from the declaration, a font header, or else the values
        Columns, // columns column bytes a glyph, bit 0 the top row; past the sixth left out
        RowsMsb, // one byte a row, the highest bit of the glyph's width its left column
        RowsLsb, // one byte a row, bit 0 its left column
    };
    Layout layout = Layout::Guess;
    int columns = 0; // Columns: the bytes a glyph, 1 to 8
    std::optional<int> firstCode;
    // Values a C table starts with that are no glyph, a header the reader
    // does not know: passed over.
    long long skip = 0;
    // The C name of the array to read, of a file that holds several fonts;
    // empty: the first that reads as one.
    std::string array;
    // Rows the whole font moves down in the cell, up where negative: for a
    // font placed by its baseline, from the split chosen, so that what the
    // split left out can come back; for any other, after reading.
    int shiftRows = 0;
    // Macros of C source defined before the file's own lines, as a
    // compiler's -D defines them, for its #if and its code.
    struct Define
    {
        std::string name;
        long long value = 1;
    };
    std::vector<Define> defines;
    // The characters codes 32 to 191 stand for, U+0000 for a code that
    // stands for none, for a format whose files name glyphs by character;
    // none given: each code its own number, U+0020 to U+00BF.
    std::optional<std::array<char32_t, GlyphCount>> characters;

    // A file the font's file names, such as the raw image of an
    // embedded-graphics font, as the file access read it.
    struct Companion
    {
        enum class Status {
            Read,
            Unreadable, // reason says why: missing, no regular file, no access
            TooLarge, // larger than the limit asked
            NoFolder, // the font was not read from a file, so nothing lies beside it
        };
        Status status = Status::NoFolder;
        std::string bytes;
        std::string reason;
        unsigned long long size = 0; // TooLarge: the file's bytes
    };
    // Reads the file of that name, relative to the font file's folder, up to
    // limit bytes; none: the font has no folder (standard input).
    std::function<Companion(std::string_view name, std::size_t limit)> companion;
};

} // namespace font
