/*
 * Lists the installed fonts and finds those a name asks for, over fontconfig's own list and a
 * second one built from the fonts.dir files of its font folders. Both are loaded on the first call
 * that needs them and shared for the rest of the run. A query parses the name into a pattern,
 * hands it to fontconfig with the lists, and copies the answers into plain InstalledFont values
 * before the fontconfig objects are freed. Where loading or parsing fails, the results are empty.
 */
#include "fontimport/fontconfig/installedfonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

namespace fontimport {

namespace {

// unique_ptr runs these deleters only on a non-null pointer, so the null result of a failed
// fontconfig call needs no special care.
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

// Null where fontconfig cannot parse the name, so callers test the result. FcNameParse() needs a
// zero byte at the end, which a string_view may lack, hence the copy.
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

// FcPatternGetInteger() leaves value alone where it finds nothing, so the fallback stands without
// a look at the result code.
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
    // A pattern can hold several pixel sizes, asked for by index until there are no more. A size
    // of 12.6 becomes 13; as two sizes may round to the same number, they are sorted first, since
    // unique() drops only repeats that stand side by side.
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
    // Only A to Z are lowered, whatever the locale; other bytes, such as those of UTF-8 letters,
    // stay. "DejaVu Sans" becomes "dejavusans".
    std::string text;
    for (const char c : family) {
        if (c == ' ')
            continue;
        text += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return text;
}

// The second text must already be lower case, as only the first is lowered. tolower() is undefined
// for negative values, hence the cast.
bool sameInAnyCase(std::string_view text, std::string_view lower)
{
    return std::ranges::equal(text, lower, {}, [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
}

// The number a field begins with, as atoi() reads it; 0 for none.
int leadingNumber(std::string_view field)
{
    const char *start = field.data();
    const char *end = field.data() + field.size();
    while (start != end && std::isspace(static_cast<unsigned char>(*start)))
        ++start;
    if (start != end && *start == '+')
        ++start;
    // Where no digits follow or the number does not fit an int, from_chars() leaves value alone
    // and the result is 0. "12abc" gives 12.
    int value = 0;
    std::from_chars(start, end, value);
    return value;
}

// family must already have been through comparable(). A font can carry several family names, so
// they are tried in turn until fontconfig has no further one.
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

// Bitmap fonts in the X11 font folders that fontconfig's configuration
// names, by the XLFD names of each folder's fonts.dir, which the X server
// reads: fontconfig may reject them all (Debian's configuration rejects
// every bitmap font), and they are the fonts drawn for small sizes. Of the
// files of one family, style and size, the one of Unicode's or Latin-1's
// characters, the narrowest, is taken; those of other character sets (KOI8-R,
// ISO 8859-2 …) FreeType cannot map to Unicode.
class FolderFonts
{
public:
    // listed may be null, and then no family counts as known. The choice runs over all folders
    // together, so a better file in a later folder replaces one from an earlier folder; the set is
    // filled only after the last folder.
    void read(FcConfig *config, const FcFontSet *listed)
    {
        // A family fontconfig lists, such as Terminus from its OTB files,
        // comes as fontconfig has it.
        std::set<std::string> known;
        if (listed) {
            for (int i = 0; i < listed->nfont; ++i)
                known.insert(comparable(stringOf(listed->fonts[i], FC_FAMILY)));
        }
        std::map<std::tuple<std::string, std::string, int>, Entry> chosen;
        FcStrList *folders = FcConfigGetFontDirs(config);
        while (FcChar8 *folder = FcStrListNext(folders))
            readFolder(reinterpret_cast<const char *>(folder), known, chosen);
        FcStrListDone(folders);
        for (auto &[key, entry] : chosen) {
            // A set that takes a pattern owns it from then on, so the entry lets go of it; on
            // failure the entry still frees it.
            if (FcFontSetAdd(m_set.get(), entry.pattern))
                entry.pattern = nullptr;
        }
    }
    FcFontSet *set() const { return m_set.get(); }

private:
    struct Entry
    {
        int rank = 0; // lower is better
        FcPattern *pattern = nullptr;
        ~Entry()
        {
            if (pattern != nullptr)
                FcPatternDestroy(pattern);
        }
        Entry() = default;
        Entry(Entry &&other) noexcept
            : rank(other.rank), pattern(std::exchange(other.pattern, nullptr))
        { }
        // Swapping hands the old pattern to the other entry, whose destructor frees it.
        Entry &operator=(Entry &&other) noexcept
        {
            std::swap(rank, other.rank);
            std::swap(pattern, other.pattern);
            return *this;
        }
    };

    static std::string capitalised(std::string word)
    {
        bool start = true;
        for (char &c : word) {
            if (start && c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            start = c == ' ';
        }
        return word;
    }

    // Goes through one folder's fonts.dir line by line, drops the lines that cannot be used, and
    // keeps in chosen the file of lowest rank for each family, style and pixel size.
    static void readFolder(const std::string &folder, const std::set<std::string> &known,
                           std::map<std::tuple<std::string, std::string, int>, Entry> &chosen)
    {
        // Most folders have none; most lines are of other character sets.
        std::ifstream dir(folder + "/fonts.dir", std::ios::binary);
        if (!dir)
            return;
        std::string content;
        std::array<char, 65536> buffer {};
        // The last read usually comes up short and fails, yet still delivers bytes, so gcount() is
        // tested too.
        while (dir.read(buffer.data(), buffer.size()) || dir.gcount() > 0)
            content.append(buffer.data(), static_cast<std::size_t>(dir.gcount()));
        std::string_view rest(content);
        const auto nextLine = [&rest] {
            const std::size_t end = rest.find('\n');
            // On a last line without a newline, end is npos: substr() gives all that is left, and
            // rest becomes empty, which ends the loop.
            const std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            return line;
        };
        if (content.empty())
            return;
        nextLine(); // the count
        while (!rest.empty()) {
            const std::string_view line = nextLine();
            const std::size_t blank = line.find_first_of(" \t");
            if (blank == std::string_view::npos)
                continue;
            const std::string_view file = line.substr(0, blank);
            if (!file.ends_with(".pcf") && !file.ends_with(".pcf.gz") && !file.ends_with(".bdf") &&
                !file.ends_with(".bdf.gz"))
                continue;
            const std::size_t nameStart = line.find_first_not_of(" \t", blank);
            if (nameStart == std::string_view::npos)
                continue;
            // -foundry-family-weight-slant-setwidth-style-pixels-points-x-y-spacing-average-registry-encoding
            std::array<std::string_view, 15> fields;
            std::size_t count = 0;
            // A name starts with a dash, so the field before it is empty; a full name has 14
            // dashes and 15 fields. Fields past the fifteenth are counted but not stored, so that
            // names with too many are turned away below.
            for (std::string_view name = line.substr(nameStart);; ++count) {
                const std::size_t dash = name.find('-');
                if (count < fields.size())
                    fields[count] = name.substr(0, dash);
                if (dash == std::string_view::npos)
                    break;
                name.remove_prefix(dash + 1);
            }
            if (count + 1 != fields.size() || !fields[0].empty())
                continue;
            const auto charsetIs = [&](std::string_view registry, std::string_view encoding) {
                return sameInAnyCase(fields[13], registry) && sameInAnyCase(fields[14], encoding);
            };
            const int charsetRank = charsetIs("iso10646", "1") ? 0
                : charsetIs("iso8859", "1")                    ? 1
                : charsetIs("iso646.1991", "irv")              ? 2
                                                               : -1;
            const int pixels = leadingNumber(fields[7]);
            if (charsetRank < 0 || pixels <= 0 || fields[2].empty())
                continue;
            const std::string path = folder + '/' + std::string(file);
            const std::string family = capitalised(std::string(fields[2]));
            if (known.contains(comparable(family)))
                continue;
            // The style is put together from weight, width and slant, leaving out the ordinary
            // ones: bold, semicondensed and o give "Bold SemiCondensed Oblique", while medium,
            // normal and r give "Regular".
            std::vector<std::string> words;
            const std::string weight = capitalised(std::string(fields[3]));
            if (!weight.empty() && weight != "Medium" && weight != "Regular" && weight != "Normal")
                words.push_back(weight);
            const std::string_view width = fields[5];
            if (width == "semicondensed")
                words.push_back("SemiCondensed");
            else if (!width.empty() && width != "normal")
                words.push_back(capitalised(std::string(width)));
            const std::string_view slant = fields[4];
            if (slant == "i")
                words.push_back("Italic");
            else if (slant == "o")
                words.push_back("Oblique");
            std::string style;
            for (const std::string &word : words)
                style += (style.empty() ? "" : " ") + word;
            if (style.empty())
                style = "Regular";
            const int average = leadingNumber(fields[12]);
            // The character set outweighs the width while the average stays below 100000: an ISO
            // 10646 file of average 90 ranks 90, an ISO 8859-1 file of average 60 ranks 100060, so
            // the first wins.
            const int rank = charsetRank * 100000 + average;
            // The lookup creates an empty entry for a new key; its null pattern tells it from a
            // file already chosen. At equal rank the earlier file stays.
            Entry &entry = chosen[{family, style, pixels}];
            if (entry.pattern != nullptr && entry.rank <= rank)
                continue;
            FcPattern *pattern = FcPatternCreate();
            const auto text = [](const std::string &value) {
                return reinterpret_cast<const FcChar8 *>(value.c_str());
            };
            FcPatternAddString(pattern, FC_FAMILY, text(family));
            FcPatternAddString(pattern, FC_STYLE, text(style));
            FcPatternAddString(pattern, FC_FILE, text(path));
            FcPatternAddInteger(pattern, FC_INDEX, 0);
            FcPatternAddBool(pattern, FC_SCALABLE, FcFalse);
            FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixels);
            // fontsNamed() tells a family's styles apart by the weight and slant stored here, not
            // by the style name.
            FcPatternAddInteger(pattern, FC_WEIGHT,
                                weight == "Bold" ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
            FcPatternAddInteger(pattern, FC_SLANT,
                                slant == "i"       ? FC_SLANT_ITALIC
                                    : slant == "o" ? FC_SLANT_OBLIQUE
                                                   : FC_SLANT_ROMAN);
            const std::string_view spacing = fields[11];
            FcPatternAddInteger(pattern, FC_SPACING,
                                spacing == "c"       ? FC_CHARCELL
                                    : spacing == "m" ? FC_MONO
                                                     : FC_PROPORTIONAL);
            // The temporary string lives only to the end of this call, which is enough because the
            // pattern stores a copy.
            FcPatternAddString(pattern, FC_FONTFORMAT,
                               text(file.find(".pcf") != std::string_view::npos ? "PCF" : "BDF"));
            Entry fresh;
            fresh.rank = rank;
            fresh.pattern = pattern;
            // The assignment swaps, so a pattern chosen earlier passes to fresh and is freed at
            // the end of this round.
            entry = std::move(fresh);
        }
    }

    FontSet m_set {FcFontSetCreate()};
};

// fontconfig's configuration and the fonts it lists, loaded once a run, and
// the bitmap fonts of the X11 folders beside them.
struct Fonts
{
    // Declared first, so it is loaded before the constructor reads the folders and released after
    // their set.
    Config config;
    FolderFonts folders;

    static Fonts &get()
    {
        static Fonts fonts;
        return fonts;
    }

    // fontconfig's fonts and the folders', for FcFontSetList and FcFontSetSort.
    std::vector<FcFontSet *> sets() const
    {
        // The sets stay owned by the configuration and the folders, so callers must not free them.
        // A kind that fontconfig has no set for gives null and is left out.
        std::vector<FcFontSet *> all;
        for (const FcSetName name : {FcSetSystem, FcSetApplication}) {
            if (FcFontSet *set = FcConfigGetFonts(config.get(), name))
                all.push_back(set);
        }
        all.push_back(folders.set());
        return all;
    }

private:
    Fonts() : config(FcInitLoadConfigAndFonts())
    {
        if (config)
            folders.read(config.get(), FcConfigGetFonts(config.get(), FcSetSystem));
    }
};

} // namespace

std::vector<InstalledFont> installedFonts(std::string_view pattern)
{
    Fonts &loaded = Fonts::get();
    if (!loaded.config)
        return {};
    const Pattern asked = pattern.empty() ? Pattern(FcPatternCreate()) : parsed(pattern);
    if (!asked)
        return {};
    // Only the properties named here reach the listed patterns, so they must cover what fontOf()
    // reads. The null pointer ends the argument list.
    const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(
        FC_FAMILY, FC_STYLE, FC_FILE, FC_INDEX, FC_SCALABLE, FC_PIXEL_SIZE, nullptr));
    std::vector<FcFontSet *> sets = loaded.sets();
    const FontSet set(FcFontSetList(loaded.config.get(), sets.data(), static_cast<int>(sets.size()),
                                    asked.get(), objects.get()));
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
        // A backslash makes the next character part of the word, even a ':'. One at the very end
        // is kept as it is.
        if (name[i] == '\\' && i + 1 < name.size()) {
            word += name[++i];
        } else if (name[i] == ':') {
            // The first ':' ends the family, which is dropped. In "Terminus:bold:style=Bold" the
            // second ':' stores "bold", and "style=Bold" is stored after the loop.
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
            // Of the words with a value only style is checked; others, such as "size=12", pass.
            if (comparable(one.substr(0, equals)) == "style" && !isStyle(one.substr(equals + 1)))
                return one.substr(equals + 1);
            continue;
        }
        // FcNameConstant() needs somewhere to put the number, but only whether it knows the word
        // matters. "bold" thus passes even where the family has no such style.
        int value = 0;
        if (!isStyle(one) &&
            !FcNameConstant(reinterpret_cast<const FcChar8 *>(one.c_str()), &value))
            return one;
    }
    return std::nullopt;
}

std::vector<InstalledFont> fontsNamed(std::string_view name, std::optional<int> pixelSize)
{
    Fonts &loaded = Fonts::get();
    const Pattern pattern = parsed(name);
    if (!loaded.config || !pattern)
        return {};
    FcConfig *config = loaded.config.get();
    // Taken before the substitution below, which can add other families to the pattern, so that
    // the family asked for can still be told apart.
    const std::string family = comparable(stringOf(pattern.get(), FC_FAMILY));
    if (family.empty())
        return {};
    if (pixelSize) {
        // Adding alone would put a second value behind a size given in the name, so that one is
        // removed first.
        FcPatternDel(pattern.get(), FC_PIXEL_SIZE);
        FcPatternAddDouble(pattern.get(), FC_PIXEL_SIZE, *pixelSize);
    }
    // FcFontSetSort() expects a pattern that has been through both substitutions: the
    // configuration's rules, then defaults for what is still unset.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::vector<FcFontSet *> sets = loaded.sets();
    // FcFalse turns trimming off. Trimming drops fonts that add no characters to those before
    // them, and so could lose a family's files of other sizes.
    const FontSet sorted(FcFontSetSort(config, sets.data(), static_cast<int>(sets.size()),
                                       pattern.get(), FcFalse, nullptr, &result));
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
        // The same face can turn up more than once; the first, best placed entry is kept.
        const bool seen = std::ranges::any_of(fonts, [&installed](const InstalledFont &other) {
            return other.file == installed.file && other.faceIndex == installed.faceIndex;
        });
        if (!seen && !installed.file.empty())
            fonts.push_back(std::move(installed));
    }
    return fonts;
}

} // namespace fontimport
