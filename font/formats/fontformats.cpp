/*
 * Keeps a constant table of font formats and finds an entry in it by name, by extension or by a
 * file's first bytes. The entries point at small functions that give the different readers and
 * encoders one common signature and hand each of them the options it uses. The table's order
 * carries meaning: formatOfContent takes the first entry that agrees, and formatForExtension falls
 * back on the first of all. Nothing here changes at run time, so the lookups may be called in any
 * order.
 */
#include "font/formats/fontformats.h"

#include "font/formats/adafruitgfx.h"
#include "font/formats/bdf.h"
#include "font/formats/carrayreader.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/embeddedgraphics.h"
#include "font/formats/fontfile.h"
#include "font/formats/lvgl.h"
#include "font/formats/lvglbinary.h"
#include "font/formats/glcd.h"
#include "font/formats/micropython.h"
#include "font/formats/picturesheet.h"
#include "font/formats/u8g2.h"
#include "png/pngreader.h"

#include <algorithm>
#include <array>

namespace font {

namespace {

// Folds only A to Z, so the result does not depend on the locale. Texts of different length are
// unequal: "C" matches "c", but ".c" does not.
bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::unique_ptr<FontReader> newFontFileReader(const ReadOptions &)
{
    return std::make_unique<FontFileReader>();
}

// Only shiftRows reaches this reader; the other read options change nothing for a BDF file.
std::unique_ptr<FontReader> newBdfReader(const ReadOptions &options)
{
    return std::make_unique<BdfReader>(options.shiftRows);
}

std::unique_ptr<FontReader> newCArrayReader(const ReadOptions &options)
{
    return std::make_unique<CArrayReader>(options);
}

std::unique_ptr<FontReader> newAdafruitGfxReader(const ReadOptions &options)
{
    return std::make_unique<AdafruitGfxReader>(options);
}

std::string writeAdafruitGfx(const GlyphTable &glyphs, const WriteOptions &options)
{
    return encodeAdafruitGfx(glyphs, options.baseName);
}

std::unique_ptr<FontReader> newU8g2Reader(const ReadOptions &options)
{
    return std::make_unique<U8g2Reader>(options);
}

std::string writeU8g2(const GlyphTable &glyphs, const WriteOptions &options)
{
    return encodeU8g2(glyphs, options.baseName);
}

std::unique_ptr<FontReader> newLvglReader(const ReadOptions &options)
{
    return std::make_unique<LvglReader>(options);
}

std::string writeLvgl(const GlyphTable &glyphs, const WriteOptions &options)
{
    return encodeLvgl(glyphs, options.baseName);
}

std::unique_ptr<FontReader> newLvglBinaryReader(const ReadOptions &options)
{
    return std::make_unique<LvglBinaryReader>(options.shiftRows);
}

std::string writeLvglBinary(const GlyphTable &glyphs, const WriteOptions &)
{
    return encodeLvglBinary(glyphs);
}

std::unique_ptr<FontReader> newEmbeddedGraphicsReader(const ReadOptions &options)
{
    // The reader needs the whole options: finish() picks the font by their array and fetches the
    // raw image through their companion.
    return std::make_unique<EmbeddedGraphicsReader>(options);
}

// The file beside the source that its include_bytes! names.
std::string rawImageName(const WriteOptions &options)
{
    // The file's own base name comes first, since the source must name the image as it lies on
    // disk; baseName stands in when that is empty. The ".raw" here and the one in
    // writeEmbeddedGraphicsImage must stay the same.
    return std::string(options.fileBaseName.empty() ? options.baseName : options.fileBaseName) +
        ".raw";
}

// The glyph table goes unused because the source holds only the mapping and the measures. The dots
// are written by writeEmbeddedGraphicsImage, so a font needs the output of both.
std::string writeEmbeddedGraphics(const GlyphTable &, const WriteOptions &options)
{
    return encodeEmbeddedGraphics(options.baseName, rawImageName(options), options.characters);
}

std::vector<CompanionFile> writeEmbeddedGraphicsImage(const GlyphTable &glyphs,
                                                      const WriteOptions &)
{
    return {{".raw", encodeEmbeddedGraphicsImage(glyphs)}};
}

std::unique_ptr<FontReader> newPictureSheetReader(const ReadOptions &)
{
    return std::make_unique<PictureSheetReader>();
}

std::string writePictureSheet(const GlyphTable &glyphs, const WriteOptions &options)
{
    return encodePictureSheet(glyphs, options.scale);
}

std::string writeGlcd(const GlyphTable &glyphs, const WriteOptions &options)
{
    return encodeGlcd(glyphs, options.baseName);
}

std::unique_ptr<FontReader> newMicroPythonReader(const ReadOptions &options)
{
    return std::make_unique<MicroPythonReader>(options);
}

std::string writeMicroPython(const GlyphTable &glyphs, const WriteOptions &options)
{
    return encodeMicroPython(glyphs, options.characters);
}

std::string writePixelkiln(const GlyphTable &glyphs, const WriteOptions &)
{
    return encodeFontFile(glyphs);
}

std::string writeBdf(const GlyphTable &glyphs, const WriteOptions &options)
{
    return encodeBdf(glyphs, options.baseName, options.characters);
}

// A .c or .cpp is a source file of the program, where a .h or .hpp, or a
// name of any other extension, is included.
std::string writeC(const GlyphTable &glyphs, const WriteOptions &options)
{
    // The extension is compared without a dot and in either case: "CPP" gives a source file, "hpp"
    // or an empty extension an included one.
    const bool source =
        sameIgnoringCase(options.extension, "c") || sameIgnoringCase(options.extension, "cpp");
    return encodeCHeader(glyphs, options.baseName, source ? CSource::Yes : CSource::No);
}

// These arrays stand outside the table because its entries only refer to them, so they must live
// as long as it does. They are written without the dot. No extension is in two lists, so the order
// of the formats does not yet decide between them in formatForExtension.
constexpr std::string_view bdfExtensions[] = {"bdf"};
constexpr std::string_view cExtensions[] = {"h", "hpp", "c", "cpp"};
constexpr std::string_view sheetExtensions[] = {"png"};
constexpr std::string_view lvglBinaryExtensions[] = {"bin"};
constexpr std::string_view microPythonExtensions[] = {"py"};
constexpr std::string_view rustExtensions[] = {"rs"};

// A new format that is told by its content must stand before the last entry, which takes
// everything that reaches it. An entry with a reader, an empty magic and no claims function
// matches any file, so anywhere else it would hide the formats after it. The first entry must be
// writable, being the fallback for unknown extensions.
constexpr std::array formats {
    FontFormat {
        .name = "pixelkiln",
        .title = "pixelkiln",
        .extensions = {},
        .magic = FontFileHeader,
        .newReader = newFontFileReader,
        .maxFileSize = FontFileMaxSize,
        .write = writePixelkiln,
    },
    FontFormat {
        .name = "bdf",
        .title = "BDF",
        .extensions = bdfExtensions,
        .magic = "STARTFONT",
        .newReader = newBdfReader,
        .write = writeBdf,
    },
    FontFormat {
        .name = SheetFormatName,
        .title = "PNG picture sheet",
        .extensions = sheetExtensions,
        .magic = png::Signature,
        .newReader = newPictureSheetReader,
        .maxFileSize = SheetMaxFile,
        .write = writePictureSheet,
    },
    // No extension of its own: a .h is the display's column bytes unless
    // --to asks for this. Told before C source, which would take it.
    FontFormat {
        .name = "adafruit-gfx",
        .title = "Adafruit GFX",
        .extensions = {},
        .usualExtension = "h",
        .magic = {},
        .claims = claimsAdafruitGfx,
        .newReader = newAdafruitGfxReader,
        .maxFileSize = AdafruitGfxMaxFile,
        .write = writeAdafruitGfx,
    },
    // Its arrays are C too, told before C source as Adafruit GFX's are.
    FontFormat {
        .name = "u8g2",
        .title = "u8g2",
        .extensions = {},
        .usualExtension = "c",
        .magic = {},
        .claims = claimsU8g2,
        .newReader = newU8g2Reader,
        .maxFileSize = U8g2MaxFile,
        .write = writeU8g2,
    },
    // LVGL's C font: C too, told by its types' names before C source.
    FontFormat {
        .name = "lvgl",
        .title = "LVGL",
        .extensions = {},
        .usualExtension = "c",
        .magic = {},
        .claims = claimsLvgl,
        .newReader = newLvglReader,
        .maxFileSize = LvglMaxFile,
        .write = writeLvgl,
    },
    // Its first table's tag, after the table's length, tells it.
    FontFormat {
        .name = "lvgl-bin",
        .title = "LVGL binary",
        .extensions = lvglBinaryExtensions,
        .magic = {},
        .claims = claimsLvglBinary,
        .newReader = newLvglBinaryReader,
        .maxFileSize = LvglBinaryMaxFile,
        .write = writeLvglBinary,
    },
    // Written only: C source reads it back, by its FontCreator header.
    FontFormat {
        .name = "glcd",
        .title = "GLCD table",
        .extensions = {},
        .usualExtension = "h",
        .magic = {},
        .write = writeGlcd,
    },
    // Told by its functions and _font before C source, which would take it.
    FontFormat {
        .name = "micropython",
        .title = "MicroPython module",
        .extensions = microPythonExtensions,
        .magic = {},
        .claims = claimsMicroPython,
        .newReader = newMicroPythonReader,
        .maxFileSize = MicroPythonMaxFile,
        .write = writeMicroPython,
        .mapsCharacters = true,
    },
    // Rust source, told before C source, which would take it; its raw image
    // is a file of its own beside it.
    FontFormat {
        .name = "embedded-graphics",
        .title = "embedded-graphics MonoFont",
        .extensions = rustExtensions,
        .magic = {},
        .claims = claimsEmbeddedGraphics,
        .newReader = newEmbeddedGraphicsReader,
        .maxFileSize = EmbeddedGraphicsMaxFile,
        .write = writeEmbeddedGraphics,
        .writeCompanions = writeEmbeddedGraphicsImage,
        .mapsCharacters = true,
    },
    // Last: it takes what the others did not, and a file without a font
    // array is no font, as one with a wrong first line is not.
    FontFormat {
        .name = "c",
        .title = "C source",
        .extensions = cExtensions,
        .magic = {},
        .newReader = newCArrayReader,
        .write = writeC,
    },
};

static_assert(std::ranges::all_of(formats,
                                  [](const FontFormat &format) {
                                      // formatOfContent passes over entries without a reader, so a
                                      // magic on one of them would never be compared.
                                      return format.magic.size() <= MagicLength &&
                                          (format.magic.empty() || format.reads());
                                  }),
              "a magic longer than what is read of a file, or one without a reader");
static_assert(std::ranges::any_of(formats,
                                  [](const FontFormat &format) {
                                      return format.magic.empty() && format.reads();
                                  }),
              "no reader takes the files that no magic claims");
// formatForExtension hands out the first entry without testing it, for a caller about to write.
static_assert(formats.front().writes());

} // namespace

std::span<const FontFormat> fontFormats()
{
    return formats;
}

// Returns null for an unknown name. The pointer leads into the constant table, so it stays valid
// and is not the caller's to free.
const FontFormat *formatNamed(std::string_view name)
{
    const auto named = std::ranges::find_if(
        formats, [name](const FontFormat &format) { return sameIgnoringCase(format.name, name); });
    return named == formats.end() ? nullptr : &*named;
}

// Chooses a format for writing: "H" gives C source, while "txt" or an empty extension gives the
// first entry. The usualExtension of an entry is not looked at, which is why "h" does not lead to
// adafruit-gfx.
const FontFormat &formatForExtension(std::string_view extension)
{
    for (const FontFormat &format : formats) {
        for (const std::string_view own : format.extensions) {
            if (format.writes() && sameIgnoringCase(own, extension))
                return format;
        }
    }
    return formats.front();
}

// Only chooses who reads the file; the reader may still refuse it. A file starting "PIXELKILN
// FONTS" has the first entry's magic, yet FontFileReader stops at the S as NotRecognised.
const FontFormat &formatOfContent(std::string_view start)
{
    const auto told = std::ranges::find_if(formats, [start](const FontFormat &format) {
        // Without this test glcd, with its empty magic and no claims function, would take the
        // files meant for the entries after it.
        if (!format.reads())
            return false;
        // Asked before the magic, because the entries with a claims function leave theirs empty
        // and would match any file. A start shorter than SniffLength is passed whole.
        if (format.claims != nullptr)
            return format.claims(start.substr(0, SniffLength));
        return start.starts_with(format.magic);
    });
    // The search cannot run off the end: the last entry has a reader, no claims function and an
    // empty magic, and any text starts with the empty one. Changing that entry would leave this
    // reading past the table.
    return *told;
}

} // namespace font
