/*
 * Keeps each font dot as 0 or 1; callers must pass codes and pixels in range, since asserts vanish
 * under NDEBUG.
 */
#include "font/glyphtable.h"

#include <cassert>

namespace font {

int GlyphTable::GetDot(int code, int pixel) const
{
    assert(isReadableCode(code) && isPixelIndex(pixel));
    return m_cells[code][pixel];
}

void GlyphTable::SetDot(int code, int pixel, int value)
{
    assert(isEditableCode(code) && isPixelIndex(pixel));
    // Storing 1 for every set dot keeps the defaulted operator== exact.
    m_cells[code][pixel] = value != 0 ? 1 : 0;
}

void GlyphTable::ToggleDot(int code, int pixel)
{
    assert(isEditableCode(code) && isPixelIndex(pixel));
    auto &cell = m_cells[code][pixel];
    cell = cell == 1 ? 0 : 1;
}

void GlyphTable::ClearFont()
{
    // Code 192 needs no clearing: SetDot and ToggleDot exclude it.
    for (int code = FirstCode; code <= LastCode; ++code) {
        for (int pixel = 0; pixel < PixelsPerGlyph; ++pixel)
            m_cells[code][pixel] = 0;
    }
}

} // namespace font
