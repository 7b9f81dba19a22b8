#include "fontimport/fontconfig/installedfonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace fontimport {

namespace {

struct ConfigDeleter
{
    void operator()(FcConfig *config) const { FcConfigDestroy(config); }
};
struct PatternDeleter
{
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter
{
    void operator()(FcFontSet *set) const { FcFontSetDestroy(set); }
};
struct ObjectSetDeleter
{
    void operator()(FcObjectSet *set) const { FcObjectSetDestroy(set); }
};

using Config = std::unique_ptr<FcConfig, ConfigDeleter>;
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

// A configuration of the run's own, destroyed with the query, so that no
// query leaves fontconfig's global state behind.
Config loadedConfig()
{
    return Config(FcInitLoadConfigAndFonts());
}

Pattern parsed(std::string_view name)
{
    const std::string text(name);
    return Pattern(FcNameParse(reinterpret_cast<const FcChar8 *>(text.c_str())));
}

std::string stringOf(const FcPattern *pattern, const char *object, int index = 0)
{
    FcChar8 *value = nullptr;
    if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch || value == nullptr)
        return {};
    return reinterpret_cast<const char *>(value);
}

int integerOf(const FcPattern *pattern, const char *object, int fallback)
{
    int value = fallback;
    FcPatternGetInteger(pattern, object, 0, &value);
    return value;
}

InstalledFont fontOf(const FcPattern *pattern)
{
    InstalledFont font;
    font.family = stringOf(pattern, FC_FAMILY);
    font.style = stringOf(pattern, FC_STYLE);
    font.file = stringOf(pattern, FC_FILE);
    font.faceIndex = integerOf(pattern, FC_INDEX, 0);
    FcBool scalable = FcTrue;
    FcPatternGetBool(pattern, FC_SCALABLE, 0, &scalable);
    font.scalable = scalable != FcFalse;
    double size = 0;
    for (int i = 0; FcPatternGetDouble(pattern, FC_PIXEL_SIZE, i, &size) == FcResultMatch; ++i)
        font.pixelSizes.push_back(static_cast<int>(std::lround(size)));
    std::sort(font.pixelSizes.begin(), font.pixelSizes.end());
    font.pixelSizes.erase(std::unique(font.pixelSizes.begin(), font.pixelSizes.end()),
                          font.pixelSizes.end());
    return font;
}

// Families compare as fontconfig compares them: in any case, blanks aside.
std::string comparable(std::string_view family)
{
    std::string text;
    for (const char c : family) {
        if (c == ' ')
            continue;
        text += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

bool isOfFamily(const FcPattern *pattern, const std::string &family)
{
    for (int i = 0;; ++i) {
        FcChar8 *value = nullptr;
        if (FcPatternGetString(pattern, FC_FAMILY, i, &value) != FcResultMatch)
            return false;
        if (comparable(reinterpret_cast<const char *>(value)) == family)
            return true;
    }
}

} // namespace

std::vector<InstalledFont> installedFonts(std::string_view pattern)
{
    const Config config = loadedConfig();
    if (!config)
        return {};
    const Pattern asked = pattern.empty() ? Pattern(FcPatternCreate()) : parsed(pattern);
    if (!asked)
        return {};
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(
        FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_SCALABLE, FC_PIXEL_SIZE, nullptr));
    const FontSet set(FcFontList(config.get(), asked.get(), objects.get()));
    std::vector<InstalledFont> fonts;
    if (!set)
        return fonts;
    for (int i = 0; i < set->nfont; ++i)
        fonts.push_back(fontOf(set->fonts[i]));
    std::ranges::sort(fonts, {}, [](const InstalledFont &font) {
        return std::tie(font.family, font.style, font.file, font.faceIndex);
    });
    return fonts;
}

std::optional<std::string> familyOfName(std::string_view name)
{
    const Pattern pattern = parsed(name);
    if (!pattern)
        return std::nullopt;
    std::string family = stringOf(pattern.get(), FC_FAMILY);
    if (family.empty())
        return std::nullopt;
    return family;
}

std::optional<std::string> unknownStyleOf(std::string_view name, std::vector<std::string> &styles)
{
    styles.clear();
    const std::optional<std::string> family = familyOfName(name);
    if (!family)
        return std::nullopt;
    for (const InstalledFont &font : installedFonts(*family)) {
        if (comparable(font.family) == comparable(*family) &&
            std::ranges::find(styles, font.style) == styles.end())
            styles.push_back(font.style);
    }
    std::ranges::sort(styles);
    if (styles.empty())
        return std::nullopt;
    // Styles compare as families do: in any case, blanks aside.
    const auto isStyle = [&](const std::string &word) {
        return std::ranges::any_of(styles, [&](const std::string &style) {
            return comparable(style) == comparable(word);
        });
    };
    // The words after the family, each up to the next unescaped ':'.
    std::vector<std::string> words;
    std::string word;
    bool afterFamily = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 1 < name.size()) {
            word += name[++i];
        } else if (name[i] == ':') {
            if (afterFamily)
                words.push_back(word);
            afterFamily = true;
            word.clear();
        } else {
            word += name[i];
        }
    }
    if (afterFamily)
        words.push_back(word);
    for (const std::string &one : words) {
        if (one.empty())
            continue;
        const std::size_t equals = one.find('=');
        if (equals != std::string::npos) {
            if (comparable(one.substr(0, equals)) == "style" && !isStyle(one.substr(equals + 1)))
                return one.substr(equals + 1);
            continue;
        }
        int value = 0;
        if (!isStyle(one) &&
            !FcNameConstant(reinterpret_cast<const FcChar8 *>(one.c_str()), &value))
            return one;
    }
    return std::nullopt;
}

std::vector<InstalledFont> fontsNamed(std::string_view name, std::optional<int> pixelSize)
{
    const Config config = loadedConfig();
    const Pattern pattern = parsed(name);
    if (!config || !pattern)
        return {};
    const std::string family = comparable(stringOf(pattern.get(), FC_FAMILY));
    if (family.empty())
        return {};
    if (pixelSize) {
        FcPatternDel(pattern.get(), FC_PIXEL_SIZE);
        FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, *pixelSize);
    }
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const FontSet sorted(FcFontSort(config.get(), pattern.get(), FcFalse, nullptr, &result));
    std::vector<InstalledFont> fonts;
    if (!sorted)
        return fonts;
    // The best match's weight and slant are the style asked for; the
    // family's other files of that style are its other sizes.
    std::optional<std::pair<int, int>> style;
    for (int i = 0; i < sorted->nfont; ++i) {
        const FcPattern *font = sorted->fonts[i];
        if (!isOfFamily(font, family))
            continue;
        const std::pair<int, int> own {integerOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR),
                                       integerOf(font, FC_SLANT, FC_SLANT_ROMAN)};
        if (!style)
            style = own;
        else if (own != *style)
            continue;
        InstalledFont installed = fontOf(font);
        const bool seen = std::ranges::any_of(fonts, [&installed](const InstalledFont &other) {
            return other.file == installed.file && other.faceIndex == installed.faceIndex;
        });
        if (!seen && !installed.file.empty())
            fonts.push_back(std::move(installed));
    }
    return fonts;
}

} // namespace fontimport
