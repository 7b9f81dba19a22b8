#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fontimport {

// One installed font file (or face of a collection) as fontconfig knows it.
struct InstalledFont
{
    std::string family;
    std::string style;
    std::string file;
    int faceIndex = 0;
    bool scalable = true;
    std::vector<int> pixelSizes; // a bitmap font's strikes, smallest first
};

// The installed fonts that match a fontconfig pattern ("DejaVu Sans",
// "Terminus:bold", ":spacing=mono"; empty for all), by family, style and
// file.
std::vector<InstalledFont> installedFonts(std::string_view pattern);

// The family asked for in a name ("DejaVu Sans Mono" of "DejaVu Sans
// Mono:bold"); none where the name is no fontconfig pattern or names no
// family.
std::optional<std::string> familyOfName(std::string_view name);

// The style a name asks for that its family does not have: a word after
// its ':' that is neither one of fontconfig's ("bold", "italic", "mono") nor
// a style of the family's installed fonts, or a "style=" of none of them;
// none where every word is one of those, or the family is not installed.
// styles gets the family's styles, sorted.
std::optional<std::string> unknownStyleOf(std::string_view name, std::vector<std::string> &styles);

// The installed fonts of the family and style a name asks for, the best
// match first, at the pixel size given where there is one: a bitmap
// family's files of other sizes follow. Empty where no installed font is of
// that family; fontconfig's nearest match of another family does not count.
std::vector<InstalledFont> fontsNamed(std::string_view name, std::optional<int> pixelSize);

} // namespace fontimport
