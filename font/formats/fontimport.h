#pragma once

#include "font/glyphtable.h"

#include <string>
#include <string_view>
#include <vector>

namespace font {

// The font formats a file may hold, told by its content: pixelkiln's own
// (its first line "PIXELKILN FONT"), BDF ("STARTFONT"), or C or C++ source
// with an initializer list of column bytes. Anything else is no font.
enum class FontFormat { Pixelkiln, Bdf, CArray };
// From the first bytes of a file: at least as many as the longer of the two
// first words, or the whole file where it is shorter.
FontFormat formatOf(std::string_view start);

// Why an import refused its file. The front end words the message; the
// numbers and the word are what it needs for that.
struct ImportProblem
{
    enum class Kind {
        NoArray, // C: no initializer list of integer literals (not a font)
        WrongCount, // C: value = the number of values, no accepted shape
        ValueTooLarge, // C: value = a value over 255
        NegativeValue, // C: value = the negative value
        NotHex, // BDF: a bitmap row that is not hexadecimal
        RowCount, // BDF: value = rows given, limit = the BBX height
        MissingEndChar, // BDF: a glyph without ENDCHAR
        MissingEndFont, // BDF: the file ends without ENDFONT
        TooLarge, // value = a size or count in the file, limit = the largest taken
        BadLine, // a line that is not what its keyword needs; word = the keyword
        NoGlyphs, // BDF: not one glyph with a code from 32 to 191
    };
    Kind kind = Kind::BadLine;
    long long line = 0; // from 1; 0 where the file as a whole is meant
    long long value = 0;
    long long limit = 0;
    std::string word;
};

// What an import came to: the font, whole, or the problem. The font is only
// to be used when ok.
struct ImportResult
{
    bool ok = false;
    ImportProblem problem;
    GlyphTable glyphs;
    // Codes of the glyphs that had dots outside the 6 x 8 cell, which were
    // left out; the import still counts as good.
    std::vector<int> clippedCodes;
};

} // namespace font
