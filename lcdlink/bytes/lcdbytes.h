#pragma once

#include "font/glyphtable.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace lcdlink {

using Bytes = std::vector<std::uint8_t>;

// The font goes to the display in two glyph pages of 81 glyphs each. Code 112
// ends glyph page 1 and begins glyph page 2, and is sent with the same bytes
// both times; page 2 ends with code 192, which is always blank.
struct GlyphPage
{
    int firstCode;
    int lastCode;
};
constexpr int GlyphsPerPage = (font::BlankCode - font::FirstCode) / 2 + 1; // 81
constexpr int ColumnBytesPerPage = GlyphsPerPage * font::GlyphColumns; // 486
constexpr int SharedPageCode = font::FirstCode + GlyphsPerPage - 1; // 112
static_assert(SharedPageCode + GlyphsPerPage - 1 == font::BlankCode);
constexpr GlyphPage glyphPage(int page)
{
    return page == 1 ? GlyphPage {font::FirstCode, SharedPageCode}
                     : GlyphPage {SharedPageCode, font::BlankCode};
}

// One column of a glyph as the display takes it: bit 0 is row 0 (the top),
// bit 7 is row 7 (the bottom).
//
//   column:  0 1 2 3 4 5
//   row 0    # . . . . .     bit 0 (1)
//   row 1    # . . . . .     bit 1 (2)
//   ...
//   row 7    # # # # # #     bit 7 (128)
//
// This glyph (all of column 0 and all of row 7) is sent as the column bytes
// 255, 128, 128, 128, 128, 128.
std::uint8_t columnByte(const font::GlyphTable &glyphs, int code, int column);

// ESC "D" "G": the display takes the next 486 bytes as a glyph page.
Bytes uploadHeader();
// The six column bytes of every glyph of glyph page 1 or 2, codes ascending.
Bytes glyphPageData(const font::GlyphTable &glyphs, int page);
// ESC "X", the LCD page number (0 to 17) in decimal, a blank.
Bytes pageStoreCommand(int lcdPage);
// Form feed, a blank, ESC "F", the font number in decimal, a blank: clears the
// screen and selects the font.
Bytes clearAndFontSelectCommand(int fontNumber);
// The sentence shown in the new font after a download.
Bytes testText();
// Shift Out turns the backlight on, Shift In turns it off.
constexpr std::uint8_t BacklightOnByte = 14;
constexpr std::uint8_t BacklightOffByte = 15;
Bytes backlightOn();
Bytes backlightOff();

// The page pair at position k (0 to 8) of the download window: glyph page 1 is
// stored as LCD page 2k, glyph page 2 as 2k + 1, and the test text is shown in
// font 4k.
constexpr int firstLcdPage(int pagePair)
{
    return 2 * pagePair;
}
constexpr int fontNumber(int pagePair)
{
    return 4 * pagePair;
}
constexpr int PagePairCount = 9;

// One step of an upload or a download, in the order the display takes them:
// a message, or the pause after an upload header in which the display gets
// ready for the glyph data (the download window asks "Press OK." there).
struct DownloadStep
{
    enum class Kind {
        UploadHeader,
        Pause,
        GlyphPageData,
        PageStore,
        ClearAndFontSelect,
        Text,
        Backlight,
    };
    Kind kind;
    Bytes bytes; // none for a pause
};
using DownloadSequence = std::vector<DownloadStep>;

// A preview of glyph page 1 or 2: the upload header, the pause, the page's
// column bytes. Nothing is stored.
DownloadSequence glyphPageUpload(const font::GlyphTable &glyphs, int page);
// The full download to a page pair: glyph page 1 uploaded and stored as LCD
// page 2k, glyph page 2 uploaded and stored as 2k + 1, then the screen cleared,
// font 4k selected and the text shown in it.
DownloadSequence fullDownload(const font::GlyphTable &glyphs, int pagePair,
                              const Bytes &text = testText());
// Text on the screen in the font of a page pair already stored: the screen
// cleared, font 4k selected, the text. A full download ends with it.
DownloadSequence textOnScreen(int pagePair, const Bytes &text);
// The bytes of every message in order, the pauses left out.
Bytes sequenceBytes(const DownloadSequence &sequence);

} // namespace lcdlink
