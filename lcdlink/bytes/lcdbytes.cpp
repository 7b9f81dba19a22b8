/*
 * Builds the byte messages the display takes and strings them into sequences of steps. The small
 * functions return one complete message apiece; glyphPageUpload and textOnScreen turn these into
 * steps, and fullDownload joins two uploads, two page stores and the closing text. No port is
 * touched: a caller walks the steps in order or takes the flat stream from sequenceBytes. No state
 * is kept between calls.
 */
#include "lcdlink/bytes/lcdbytes.h"

#include <string>

namespace lcdlink {

namespace {

constexpr std::uint8_t esc = 27;
constexpr std::uint8_t formFeed = 12;
constexpr std::uint8_t blank = 32;

// Numbers in commands: decimal digits, no sign, no leading zero, then a blank.
void appendNumber(Bytes &bytes, int number)
{
    for (char digit : std::to_string(number))
        bytes.push_back(static_cast<std::uint8_t>(digit));
    bytes.push_back(blank);
}

} // namespace

std::uint8_t columnByte(const font::GlyphTable &glyphs, int code, int column)
{
    unsigned value = 0;
    for (int row = 0; row < font::GlyphRows; ++row) {
        // Dots are numbered row by row: row 2, column 3 is dot 2 * 6 + 3 = 15 and, when set, adds
        // 1 << 2 = 4.
        if (glyphs.GetDot(code, row * font::GlyphColumns + column) == 1)
            value |= 1u << row;
    }
    return static_cast<std::uint8_t>(value);
}

Bytes uploadHeader()
{
    return {esc, 'D', 'G'};
}

Bytes glyphPageData(const font::GlyphTable &glyphs, int page)
{
    const GlyphPage codes = glyphPage(page);
    Bytes bytes;
    bytes.reserve(ColumnBytesPerPage);
    // Both ends are included, so page 1 runs from 32 to 112 and fills the 81 * 6 bytes reserved.
    for (int code = codes.firstCode; code <= codes.lastCode; ++code) {
        for (int column = 0; column < font::GlyphColumns; ++column)
            bytes.push_back(columnByte(glyphs, code, column));
    }
    return bytes;
}

Bytes pageStoreCommand(int lcdPage)
{
    Bytes bytes {esc, 'X'};
    appendNumber(bytes, lcdPage);
    return bytes;
}

Bytes clearAndFontSelectCommand(int fontNumber)
{
    // Font 8 gives 12, 32, 27, 'F', '8', 32.
    Bytes bytes {formFeed, blank, esc, 'F'};
    appendNumber(bytes, fontNumber);
    return bytes;
}

Bytes testText()
{
    // 52 bytes, no line end: three blanks after "Quick" and none between
    // "Over" and "The" are part of the text.
    constexpr std::string_view text = "Hello! The Quick   Brown Fox Jumps OverThe Lazy Dog.";
    return Bytes(text.begin(), text.end());
}

DownloadSequence glyphPageUpload(const font::GlyphTable &glyphs, int page)
{
    using Kind = DownloadStep::Kind;
    return {{Kind::UploadHeader, uploadHeader()},
            {Kind::Pause, {}},
            {Kind::GlyphPageData, glyphPageData(glyphs, page)}};
}

DownloadSequence fullDownload(const font::GlyphTable &glyphs, int pagePair, const Bytes &text)
{
    using Kind = DownloadStep::Kind;
    const int lcdPage = firstLcdPage(pagePair);
    DownloadSequence sequence = glyphPageUpload(glyphs, 1);
    // The command carries a page number but no glyphs, so each store has to follow its own upload
    // directly. Pair 3 stores pages 6 and 7.
    sequence.push_back({Kind::PageStore, pageStoreCommand(lcdPage)});
    for (DownloadStep &step : glyphPageUpload(glyphs, 2))
        sequence.push_back(std::move(step));
    sequence.push_back({Kind::PageStore, pageStoreCommand(lcdPage + 1)});
    for (DownloadStep &step : textOnScreen(pagePair, text))
        sequence.push_back(std::move(step));
    return sequence;
}

DownloadSequence textOnScreen(int pagePair, const Bytes &text)
{
    using Kind = DownloadStep::Kind;
    return {{Kind::ClearAndFontSelect, clearAndFontSelectCommand(fontNumber(pagePair))},
            {Kind::Text, text}};
}

Bytes sequenceBytes(const DownloadSequence &sequence)
{
    Bytes bytes;
    // A pause holds no bytes, so it drops out without a test of its kind.
    for (const DownloadStep &step : sequence)
        bytes.insert(bytes.end(), step.bytes.begin(), step.bytes.end());
    return bytes;
}

Bytes backlightOn()
{
    return {BacklightOnByte};
}

Bytes backlightOff()
{
    return {BacklightOffByte};
}

} // namespace lcdlink
