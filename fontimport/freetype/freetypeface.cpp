/*
 * Opens one face of a font through FreeType, from a path or from bytes in memory, and turns its
 * glyphs into bitmaps of one byte a dot, 1 where set. A face object is handed out only after the
 * font has opened, its tables have been checked against the file's length and a Unicode charmap
 * has been selected; otherwise the caller gets the kind of problem. Metrics and rendering first
 * set the pixel size, which is remembered between calls, and the last FreeType error is kept
 * beside it.
 */
#include "fontimport/freetype/freetypeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>

namespace fontimport {

// Owns a FreeType instance and its one face. The face must go first, since FT_Done_FreeType()
// destroys the faces left and would leave its pointer dangling.
struct FreeTypeFace::Library
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    ~Library()
    {
        if (face != nullptr)
            FT_Done_Face(face);
        if (library != nullptr)
            FT_Done_FreeType(library);
    }
};

namespace {

// A percentage of the darkest grey level, used when the settings give no threshold but a strike is
// grey.
constexpr int DefaultThreshold = 50;

// FreeType counts in 64ths of a pixel. Adding 32, half a pixel, rounds to the nearest: 95 gives 1
// and 96 gives 2.
int roundedPixels(FT_Pos value)
{
    return static_cast<int>((value + 32) >> 6);
}

// The hinting has to suit the rendering: with a threshold render() draws grey levels and cuts them
// itself, so the normal target is used; without one it draws in black and white, for which the
// mono target is meant.
FT_Int32 loadFlags(const RenderSettings &settings)
{
    switch (settings.hinting) {
    case Hinting::Mono:
        return settings.threshold ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
    case Hinting::Normal:
        return FT_LOAD_TARGET_NORMAL;
    case Hinting::Auto:
        return FT_LOAD_FORCE_AUTOHINT |
            (settings.threshold ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
    case Hinting::None:
        return FT_LOAD_NO_HINTING;
    }
    return FT_LOAD_DEFAULT;
}

// The address of row y from the top: a bitmap of negative pitch holds its
// bottom row first.
const unsigned char *rowOf(const FT_Bitmap &bitmap, int y)
{
    const int pitch = bitmap.pitch;
    // With 8 rows and a pitch of -2, row 0 is the eighth in memory, 14 bytes from the start.
    const int fromStart = pitch >= 0 ? y : static_cast<int>(bitmap.rows) - 1 - y;
    return bitmap.buffer + static_cast<std::ptrdiff_t>(fromStart) * std::abs(pitch);
}

// The tag of the first table of an SFNT font (TrueType, OpenType, OTB)
// whose directory entry runs past the end of the file, none where every
// table is whole. FreeType drops such a table and renders from what is
// left, hinting without a program or glyphs without their metrics: the
// glyphs come out wrong, not missing.
std::optional<std::string> tableCutOff(FT_Face face, int faceIndex)
{
    if (!FT_IS_SFNT(face))
        return std::nullopt;
    // Tag 0 reads the font file itself.
    FT_ULong size = 0;
    if (FT_Load_Sfnt_Table(face, 0, 0, nullptr, &size) != 0)
        return std::nullopt;
    std::vector<FT_Byte> bytes;
    const auto read = [&](FT_ULong at, FT_ULong count) {
        // Testing at first keeps size - at from wrapping round. Each read replaces bytes, so
        // word() sees only the latest piece.
        if (at > size || count > size - at)
            return false;
        bytes.assign(count, 0);
        FT_ULong length = count;
        return FT_Load_Sfnt_Table(face, 0, static_cast<FT_Long>(at), bytes.data(), &length) == 0;
    };
    const auto word = [&](std::size_t at) {
        return FT_ULong(bytes[at]) << 24 | FT_ULong(bytes[at + 1]) << 16 |
            FT_ULong(bytes[at + 2]) << 8 | FT_ULong(bytes[at + 3]);
    };
    FT_ULong directory = 0;
    if (!read(0, 12))
        return std::nullopt;
    if (word(0) == 0x74746366) { // 'ttcf': the face's directory is where the header says
        // The offsets of the faces follow a header of 12 bytes, 4 bytes each: that of face 2 is at
        // 20.
        if (!read(12 + 4 * FT_ULong(faceIndex), 4))
            return std::nullopt;
        directory = word(0);
        if (!read(directory, 12))
            return std::nullopt;
    }
    // On either path bytes now holds the first 12 bytes of the face's directory, so the count of
    // tables can be taken from it.
    const FT_ULong tables = FT_ULong(bytes[4]) << 8 | bytes[5];
    if (!read(directory + 12, 16 * tables))
        return std::nullopt;
    for (FT_ULong table = 0; table < tables; ++table) {
        const std::size_t entry = 16 * table;
        const FT_ULong offset = word(entry + 8);
        const FT_ULong length = word(entry + 12);
        // Compared by subtraction, as offset + length could overflow. In a file of 1000 bytes, a
        // table at 900 of length 200 is cut off, since 200 exceeds the 100 left.
        if (offset > size || length > size - offset) {
            std::string name;
            for (std::size_t i = 0; i < 4; ++i)
                name += static_cast<char>(bytes[entry + i]);
            return name;
        }
    }
    return std::nullopt;
}

} // namespace

FreeTypeFace::FreeTypeFace(std::unique_ptr<Library> library, std::string bytes)
    : m_library(std::move(library)), m_bytes(std::move(bytes))
{ }

// Defaulted here because destroying the pointer to Library needs its full definition.
FreeTypeFace::~FreeTypeFace() = default;

FreeTypeFace::Opened FreeTypeFace::open(const std::string &path, int faceIndex)
{
    auto library = std::make_unique<Library>();
    if (FT_Init_FreeType(&library->library) != 0)
        return FaceProblem {FaceProblem::Kind::CannotRead, 0, {}};
    const FT_Error error = FT_New_Face(library->library, path.c_str(), faceIndex, &library->face);
    return opened(std::move(library), {}, faceIndex, error);
}

std::string FreeTypeFace::libraryVersion()
{
    Library library;
    if (FT_Init_FreeType(&library.library) != 0)
        return {};
    FT_Int major = 0;
    FT_Int minor = 0;
    FT_Int patch = 0;
    FT_Library_Version(library.library, &major, &minor, &patch);
    return std::to_string(major) + '.' + std::to_string(minor) + '.' + std::to_string(patch);
}

FreeTypeFace::Opened FreeTypeFace::fromBytes(std::string bytes, int faceIndex)
{
    auto library = std::make_unique<Library>();
    if (FT_Init_FreeType(&library->library) != 0)
        return FaceProblem {FaceProblem::Kind::CannotRead, 0, {}};
    // The face object takes the bytes before FreeType sees them: a memory face goes on reading
    // from that buffer, and moving a string afterwards could change its address.
    std::unique_ptr<FreeTypeFace> face(new FreeTypeFace(std::move(library), std::move(bytes)));
    Library &own = *face->m_library;
    const FT_Error error =
        FT_New_Memory_Face(own.library, reinterpret_cast<const FT_Byte *>(face->m_bytes.data()),
                           static_cast<FT_Long>(face->m_bytes.size()), faceIndex, &own.face);
    // The null library is never touched, as opened() returns from its switch for any error but
    // FT_Err_Ok.
    if (error != 0)
        return opened(nullptr, {}, faceIndex, error);
    if (std::optional<std::string> table = tableCutOff(own.face, faceIndex))
        return FaceProblem {FaceProblem::Kind::CutShort, 0, std::move(*table)};
    if (FT_Select_Charmap(own.face, FT_ENCODING_UNICODE) != 0)
        return FaceProblem {FaceProblem::Kind::NoUnicodeCharmap, 0, {}};
    return face;
}

FreeTypeFace::Opened FreeTypeFace::opened(std::unique_ptr<Library> library, std::string bytes,
                                          int faceIndex, int error)
{
    using Kind = FaceProblem::Kind;
    switch (error) {
    case FT_Err_Ok:
        break;
    case FT_Err_Cannot_Open_Resource:
        return FaceProblem {Kind::CannotRead, error, {}};
    // No driver took the file: it is of no format FreeType knows, or cut
    // so short that it is of none (a face from memory reads past its end).
    case FT_Err_Unknown_File_Format:
    case FT_Err_Invalid_Stream_Operation:
        return FaceProblem {Kind::NotAFont, error, {}};
    case FT_Err_Invalid_Argument:
        // For a later face this error is taken to mean that the file has no such face; for face 0
        // the file itself is at fault.
        if (faceIndex > 0)
            return FaceProblem {Kind::NoFaceIndex, error, {}};
        return FaceProblem {Kind::Damaged, error, {}};
    default:
        return FaceProblem {Kind::Damaged, error, {}};
    }
    // Checked before the charmap, so that a font with a cut table is reported as cut short even if
    // it has no usable charmap either.
    if (std::optional<std::string> table = tableCutOff(library->face, faceIndex))
        return FaceProblem {Kind::CutShort, 0, std::move(*table)};
    if (FT_Select_Charmap(library->face, FT_ENCODING_UNICODE) != 0)
        return FaceProblem {Kind::NoUnicodeCharmap, 0, {}};
    return std::unique_ptr<FreeTypeFace>(new FreeTypeFace(std::move(library), std::move(bytes)));
}

std::string FreeTypeFace::familyName() const
{
    const char *name = m_library->face->family_name;
    return name != nullptr ? name : std::string();
}

std::string FreeTypeFace::styleName() const
{
    const char *name = m_library->face->style_name;
    return name != nullptr ? name : std::string();
}

bool FreeTypeFace::hasCharacter(char32_t character) const
{
    // Index 0 stands for the missing glyph. render() does not ask: for such a character FreeType
    // loads glyph 0.
    return FT_Get_Char_Index(m_library->face, character) != 0;
}

bool FreeTypeFace::isScalable() const
{
    return FT_IS_SCALABLE(m_library->face);
}

std::vector<int> FreeTypeFace::strikeSizes() const
{
    const FT_Face face = m_library->face;
    std::vector<int> sizes;
    for (int i = 0; i < face->num_fixed_sizes; ++i)
        sizes.push_back(roundedPixels(face->available_sizes[i].y_ppem));
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

bool FreeTypeFace::setSize(int pixelSize)
{
    if (pixelSize == m_size)
        return true;
    const FT_Face face = m_library->face;
    if (pixelSize < 1) {
        m_lastError = FT_Err_Invalid_Pixel_Size;
        return false;
    }
    FT_Error error = FT_Err_Invalid_Pixel_Size;
    if (FT_IS_SCALABLE(face)) {
        // A strike of the size, where the font has one, is what its glyphs
        // then load from.
        error = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    } else {
        for (int i = 0; i < face->num_fixed_sizes; ++i) {
            // Rounded as in strikeSizes(), so a size listed there is found here. No nearest strike
            // is taken: without a match the error set above stands.
            if (roundedPixels(face->available_sizes[i].y_ppem) == pixelSize) {
                error = FT_Select_Size(face, i);
                break;
            }
        }
    }
    m_lastError = error;
    if (error != 0) {
        // Forgetting the size makes a later call for the former one go to FreeType again instead
        // of returning early.
        m_size = 0;
        return false;
    }
    m_size = pixelSize;
    return true;
}

std::optional<FaceMetrics> FreeTypeFace::metrics(const RenderSettings &settings)
{
    if (!setSize(settings.pixelSize))
        return std::nullopt;
    // Adding 63 rounds up: an ascender of 705 gives 12 rows. The descender is negative below the
    // baseline, so -130 gives 3; one above the baseline gives 0.
    const FT_Size_Metrics &size = m_library->face->size->metrics;
    // Rows the font reaches into, even in part.
    return FaceMetrics {static_cast<int>((size.ascender + 63) >> 6),
                        std::max(0, static_cast<int>((-size.descender + 63) >> 6))};
}

std::optional<GlyphBitmap> FreeTypeFace::render(char32_t character, const RenderSettings &settings)
{
    if (!setSize(settings.pixelSize))
        return std::nullopt;
    const FT_Face face = m_library->face;
    FT_Error error = FT_Load_Char(face, character, loadFlags(settings));
    const FT_GlyphSlot slot = face->glyph;
    if (error == 0 && slot->format != FT_GLYPH_FORMAT_BITMAP)
        error =
            FT_Render_Glyph(slot, settings.threshold ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO);
    m_lastError = error;
    if (error != 0)
        return std::nullopt;

    GlyphBitmap glyph;
    // Read after rendering, which sets the bitmap's position for an outline glyph.
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.advance = roundedPixels(slot->advance.x);
    const FT_Bitmap &bitmap = slot->bitmap;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    // A broken strike may give a size without the dots.
    if (bitmap.buffer == nullptr) {
        glyph.width = 0;
        glyph.height = 0;
    }
    glyph.dots.assign(static_cast<std::size_t>(glyph.width) * glyph.height, 0);
    // A blank glyph, such as a space, still has its advance.
    if (glyph.dots.empty())
        return glyph;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        for (int y = 0; y < glyph.height; ++y) {
            const unsigned char *row = rowOf(bitmap, y);
            // Eight dots a byte, the leftmost in the highest bit: dot 10 is bit 5 of byte 1.
            for (int x = 0; x < glyph.width; ++x)
                glyph.dots[static_cast<std::size_t>(y * glyph.width + x)] =
                    (row[x / 8] >> (7 - x % 8)) & 1;
        }
        return glyph;
    }
    // Grey levels of any depth, and a colour strike's coverage, as one byte
    // a dot.
    FT_Bitmap grey;
    FT_Bitmap_Init(&grey);
    error = FT_Bitmap_Convert(m_library->library, &bitmap, &grey, 1);
    m_lastError = error;
    // The loops below go by the glyph's size, so a converted bitmap of another size would be read
    // wrongly.
    if (error != 0 || grey.width != bitmap.width || grey.rows != bitmap.rows) {
        FT_Bitmap_Done(m_library->library, &grey);
        return std::nullopt;
    }
    const int threshold = settings.threshold.value_or(DefaultThreshold);
    // Conversion keeps a strike's own levels, so the darkest is 3 for one of four levels and 255
    // for one of 256.
    const int top = std::max(1, grey.num_grays - 1);
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char *row = rowOf(grey, y);
        // Cross-multiplied to stay in whole numbers: at threshold 50 and top 255, level 128 is set
        // (12800 against 12750) and 127 is not. Level 0 stays blank even at threshold 0.
        for (int x = 0; x < glyph.width; ++x)
            glyph.dots[static_cast<std::size_t>(y * glyph.width + x)] =
                row[x] * 100 >= threshold * top && row[x] > 0 ? 1 : 0;
    }
    FT_Bitmap_Done(m_library->library, &grey);
    return glyph;
}

} // namespace fontimport
