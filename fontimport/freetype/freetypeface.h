#pragma once

#include "fontimport/cell/fontface.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace fontimport {

// Why a font file could not be opened as a face.
struct FaceProblem
{
    enum class Kind {
        CannotRead, // the file cannot be opened or read
        NotAFont, // no format FreeType reads, or cut short before its tables
        Damaged, // FreeType knows the format but not this file
        NoUnicodeCharmap, // its characters cannot be found by their Unicode code points
        NoFaceIndex, // a collection without a face of that index
        CutShort, // a table of the font's directory ends past the end of the file
    };
    Kind kind = Kind::NotAFont;
    int freetypeError = 0;
    std::string table; // CutShort: the tag of the first table cut off
};

// A face of a font file as FreeType reads it: TrueType, OpenType, Type 1,
// WOFF, PCF (gzip-compressed or not), BDF, OTB and the others it knows.
class FreeTypeFace final : public FontFace
{
public:
    using Opened = std::variant<std::unique_ptr<FreeTypeFace>, FaceProblem>;

    static Opened open(const std::string &path, int faceIndex = 0);
    // The face of a font file's bytes, which it keeps.
    static Opened fromBytes(std::string bytes, int faceIndex = 0);
    // The version of the FreeType library the program runs with ("2.12.1"),
    // which may be newer than the one it was built against.
    static std::string libraryVersion();

    ~FreeTypeFace() override;
    FreeTypeFace(const FreeTypeFace &) = delete;
    FreeTypeFace &operator=(const FreeTypeFace &) = delete;

    std::string familyName() const;
    std::string styleName() const;

    bool hasCharacter(char32_t character) const override;
    bool isScalable() const override;
    std::vector<int> strikeSizes() const override;
    std::optional<FaceMetrics> metrics(const RenderSettings &settings) override;
    std::optional<GlyphBitmap> render(char32_t character, const RenderSettings &settings) override;

    // The FreeType error of the last size or glyph that failed.
    int lastError() const { return m_lastError; }

private:
    struct Library;
    FreeTypeFace(std::unique_ptr<Library> library, std::string bytes);
    static Opened opened(std::unique_ptr<Library> library, std::string bytes, int faceIndex,
                         int error);
    bool setSize(int pixelSize);

    std::unique_ptr<Library> m_library;
    std::string m_bytes; // what a face from memory reads; FreeType does not copy it
    int m_size = 0;
    int m_lastError = 0;
};

} // namespace fontimport
