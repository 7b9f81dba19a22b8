#pragma once

#include "font/formats/fontreader.h"
#include "font/formats/readoptions.h"
#include "font/formats/writeoptions.h"
#include "font/glyphtable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace font {

// A file written beside a format's own: the raw image an embedded-graphics
// font includes. Its name is the written file's without its extension, and
// the suffix.
struct CompanionFile
{
    std::string suffix; // ".raw"
    std::string bytes;
};

// One font format: how Load tells and reads it, how Save writes it, and the
// words the command line and the messages use for it. Either the reader or
// the writer may be absent.
struct FontFormat
{
    std::string_view name; // "bdf": what the command line takes
    std::string_view title; // "BDF": what a message calls it
    // The names' extensions Save writes it for, lower case, without the dot.
    std::span<const std::string_view> extensions;
    // Where it has no extension of its own, the one its files usually have,
    // for a file dialog's filter: an Adafruit GFX font is a header, a u8g2
    // font a C file, though Save writes C source for either name.
    std::string_view usualExtension = {};
    // The first bytes of its files. Empty: any content that no format
    // before it in the table claimed.
    std::string_view magic;
    // Where the first bytes are no fixed magic: whether the file's start, up
    // to SniffLength of it, is of the format; asked in its place in the table,
    // in place of the magic.
    bool (*claims)(std::string_view start) = nullptr;
    std::unique_ptr<FontReader> (*newReader)(const ReadOptions &options) = nullptr;
    // The largest file the format's fonts can come in, in bytes, or 0 for
    // no bound: a larger file is refused before it is read.
    std::uint64_t maxFileSize = 0;
    // The file for the glyphs.
    std::string (*write)(const GlyphTable &glyphs, const WriteOptions &options) = nullptr;
    // The files written beside it, where the format's font is more than one
    // file: all are written, or none.
    std::vector<CompanionFile> (*writeCompanions)(const GlyphTable &glyphs,
                                                  const WriteOptions &options) = nullptr;
    // Its files name each glyph by the character its code stands for, so it
    // is read and written with the characters of the set chosen
    // (ReadOptions::characters, WriteOptions::characters).
    bool mapsCharacters = false;

    constexpr bool reads() const { return newReader != nullptr; }
    constexpr bool writes() const { return write != nullptr; }
};

// How much of a file's start tells its format: every magic fits in it. A
// file shorter than this is told by the whole of it.
constexpr std::size_t MagicLength = 16;
// How much of a file's start a format's claims look at, where there is that
// much: a few KiB, as a C header's declarations may come after a long comment.
constexpr std::size_t SniffLength = 4096;

// Every format, pixelkiln's own first; a format is told from its content in
// this order.
std::span<const FontFormat> fontFormats();

// The format of the name, in any case; none for a name no format has.
const FontFormat *formatNamed(std::string_view name);
// The format Save writes for a file name's extension, in any case:
// pixelkiln's own for an extension no format claims, or none.
const FontFormat &formatForExtension(std::string_view extension);
// The reader's format for a file that starts with these bytes, at least
// MagicLength of them unless the file is shorter, and SniffLength for a
// format that claims its files by content. C source takes any file
// that is no pixelkiln font and no BDF file.
const FontFormat &formatOfContent(std::string_view start);

} // namespace font
