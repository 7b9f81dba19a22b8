#pragma once

#include "fontimport/cell/fontface.h"
#include "fontimport/cell/readability.h"

#include "font/baselinesplit.h"
#include "font/glyphtable.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace fontimport {

constexpr int MaxShiftColumns = 2;
constexpr int MaxShiftRows = 3;
// Past this no font's capitals fit 8 rows; the fitted size looks no higher.
constexpr int LargestFittedSize = 24;
// The smallest size a fit that loses dots falls back to, where a larger one
// renders.
constexpr int SmallestFallbackSize = 5;
// The smallest size an outline font is offered at: one that still draws
// letters.
constexpr int SmallestOfferedSize = 4;

// The character a code stands for: ASCII for 32 to 126, Latin-1 for 160 to
// 191. Codes 128 to 159 stand for none, and an import leaves them as they
// are.
std::optional<char32_t> characterOf(int code);

// Code 127 stands for DEL, which only some bitmap fonts draw (as a BDF's
// ENCODING 127, which the BDF reader takes): an import takes such a glyph,
// and a font without one leaves the code as it is, unremarked.
constexpr int DeleteCode = 127;

// Every code that stands for a character.
std::vector<int> importedCodes();

// The character of each code from 32 to 191, U+0000 for one that stands for
// none: what the character set of codes 128 to 191 says.
using CodeCharacters = std::array<char32_t, font::GlyphCount>;
// characterOf's.
CodeCharacters latin1Characters();
// The codes the characters give one to, and DEL's.
std::vector<int> codesWithCharacters(const CodeCharacters &characters);

struct ImportSettings
{
    CodeCharacters characters = latin1Characters(); // which character fills each code
    RenderSettings render;
    bool bold = false; // each dot also sets the one right of it
    int shiftColumns = 0; // right, left where negative, after the placement
    int shiftRows = 0; // down from the split chosen, up where negative
    std::vector<int> codes = importedCodes(); // the codes to fill
};

// What an import came to, for the note after it.
struct ImportReport
{
    int pixelSize = 0;
    font::BaselineSplit split;
    int columnOffset = 0; // columns every glyph moved right: centring and the shift asked
    std::vector<int> clippedCodes; // codes whose glyph had dots outside the cell, left out
    std::vector<int> missingCodes; // codes whose character the font lacks, left as they were
    // Of the codes filled: glyphs whose strokes, apart in the font, fall
    // together in the cell, and groups of codes whose glyphs came out the
    // same dots although the font draws them apart.
    std::vector<int> mergedCodes;
    std::vector<std::vector<int>> alikeCodes;
};

struct CellImport
{
    // False where the face could not be set to the size or one of its glyphs
    // could not be rendered: the glyphs are then the old ones.
    bool ok = false;
    std::optional<char32_t> failedCharacter; // the glyph that could not be rendered
    font::GlyphTable glyphs;
    ImportReport report;
};

// An outline face's glyphs as the font draws them, at ReferenceSize, and
// their shapes: what the readability of its glyphs in the cell is judged
// against. They do not change with the size or the settings, so one face's
// fit and imports may share them; each is rendered when first asked for.
struct ReferenceGlyph
{
    GlyphBitmap drawn;
    Shape shape;
};
using ReferenceGlyphs = std::map<char32_t, std::optional<ReferenceGlyph>>;

// The glyphs of the codes asked for from the face, in a copy of the old
// table whose other codes keep their glyphs. Each glyph stands on the
// baseline, which goes where it goes for a BDF font of that ascent and
// descent, and sits in the cell by its left bearing; an outline font whose
// glyphs advance fewer than 6 columns is centred, as far as its dots stay in
// the cell. A bitmap font keeps its own placement, as its BDF does.
CellImport importGlyphs(FontFace &face, const font::GlyphTable &old,
                        const ImportSettings &settings, ReferenceGlyphs *references = nullptr);

struct FittedSize
{
    int pixelSize = 0;
    // Dots left out at that size: of A to Z, 0 to 9 and g j p q y above or
    // below the cell, and of printable ASCII beside it. 0 where the size fits.
    long long lostDots = 0;
    // Of printable ASCII at that size: the glyphs merged, and the groups
    // alike (see ImportReport).
    std::vector<int> mergedCodes;
    std::vector<std::vector<int>> alikeCodes;

    // The glyphs of printable ASCII that read poorly, merged or alike.
    int poorlyRead() const;
};

// The pixel sizes a face can be imported at, smallest first: an outline
// font's from SmallestOfferedSize to LargestFittedSize, a bitmap font's
// strikes. The fitted size is one of them.
std::vector<int> offeredSizes(const FontFace &face);

// The size, of those offered, at which the face's capitals, digits and
// descenders fit the cell's rows and its printable ASCII the cell's columns,
// with the other settings as given (the shifts aside), and the fewest of
// printable ASCII read poorly, the larger winning a tie; where no size fits
// whole, the one that loses the smallest share of its dots. A size below
// SmallestFallbackSize is taken only where no larger one renders. None
// where the face has no size it can be set to or a glyph cannot be
// rendered.
std::optional<FittedSize> fittedSize(FontFace &face, const ImportSettings &settings,
                                     ReferenceGlyphs *references = nullptr);
// How the face fits at one size, as fittedSize judges each; none where it
// cannot be set to the size or a glyph cannot be rendered.
std::optional<FittedSize> fitAt(FontFace &face, const ImportSettings &settings, int pixelSize);

} // namespace fontimport
