#include "patterneditor/lcdpreview/model/displaytext.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace lcdpreview {

namespace {

// A00's katakana row, 0xA1 to 0xDF, as full-width characters; the
// half-width forms U+FF61 to U+FF9F are the same row in Unicode's order.
constexpr std::u32string_view FullWidthKana =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    U"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
constexpr char32_t FirstHalfWidthKana = U'\uFF61';
constexpr int FirstKanaCode = 0xA1;
constexpr int VoicedMark = 0xDE;
constexpr int SemiVoicedMark = 0xDF;

// The full-width kana written with a voicing mark: the kana before it in
// Unicode (ガ follows カ), and for ハ to ホ the half-voiced one two after.
constexpr std::u32string_view VoicedKana = U"ガギグゲゴザジズゼゾダヂヅデドバビブベボ";
constexpr std::u32string_view SemiVoicedKana = U"パピプペポ";

struct Mapping
{
    char32_t character;
    int code;
};

// A00 beyond ASCII and the katakana.
constexpr std::array<Mapping, 29> A00Signs = {{
    {U'¥', 0x5C},  {U'→', 0x7E},  {U'←', 0x7F},  {U'°', 0xDF}, {U'α', 0xE0}, {U'ä', 0xE1},
    {U'β', 0xE2},  {U'ß', 0xE2},  {U'ε', 0xE3},  {U'μ', 0xE4}, {U'µ', 0xE4}, {U'σ', 0xE5},
    {U'ρ', 0xE6},  {U'√', 0xE8},  {U'¢', 0xEC},  {U'£', 0xED}, {U'ñ', 0xEE}, {U'ö', 0xEF},
    {U'θ', 0xF2},  {U'∞', 0xF3},  {U'Ω', 0xF4},  {U'ü', 0xF5}, {U'Σ', 0xF6}, {U'π', 0xF7},
    {U'千', 0xFA}, {U'万', 0xFB}, {U'円', 0xFC}, {U'÷', 0xFD}, {U'█', 0xFF},
}};

// A02's arrows and signs below the space and its house at 0x7F.
constexpr std::array<Mapping, 12> A02Signs = {{
    {U'▶', 0x10},
    {U'◀', 0x11},
    {U'●', 0x16},
    {U'↑', 0x18},
    {U'↓', 0x19},
    {U'→', 0x1A},
    {U'←', 0x1B},
    {U'≤', 0x1C},
    {U'≥', 0x1D},
    {U'▲', 0x1E},
    {U'▼', 0x1F},
    {U'⌂', 0x7F},
}};

// Latin-1 signs whose pattern in A02 is another sign: ¨, ¬, the soft
// hyphen, ¯, ´ and ¸ are not there; 0xA0 is no space.
constexpr std::u32string_view A02NotLatin1 = U"\u00A0¨¬\u00AD¯´¸";

template<std::size_t N>
std::optional<int> signCode(char32_t character, const std::array<Mapping, N> &signs)
{
    const auto found = std::find_if(signs.begin(), signs.end(),
                                    [&](const Mapping &m) { return m.character == character; });
    if (found == signs.end())
        return std::nullopt;
    return found->code;
}

std::vector<int> a00Codes(char32_t c)
{
    if (c >= U' ' && c <= U'}' && c != U'\\')
        return {static_cast<int>(c)};
    if (const auto code = signCode(c, A00Signs))
        return {*code};
    if (c >= FirstHalfWidthKana && c < FirstHalfWidthKana + FullWidthKana.size())
        return {FirstKanaCode + static_cast<int>(c - FirstHalfWidthKana)};
    if (const auto at = FullWidthKana.find(c); at != std::u32string_view::npos)
        return {FirstKanaCode + static_cast<int>(at)};
    if (VoicedKana.find(c) != std::u32string_view::npos || c == U'ヴ') {
        const char32_t plain = c == U'ヴ' ? U'ウ' : c - 1;
        return {FirstKanaCode + static_cast<int>(FullWidthKana.find(plain)), VoicedMark};
    }
    if (SemiVoicedKana.find(c) != std::u32string_view::npos)
        return {FirstKanaCode + static_cast<int>(FullWidthKana.find(c - 2)), SemiVoicedMark};
    return {};
}

std::vector<int> a02Codes(char32_t c)
{
    if (c >= U' ' && c <= U'~')
        return {static_cast<int>(c)};
    if (const auto code = signCode(c, A02Signs))
        return {*code};
    if (c >= U'\u00A0' && c <= U'\u00FF' && A02NotLatin1.find(c) == std::u32string_view::npos)
        return {static_cast<int>(c)};
    return {};
}

int hexDigit(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f')
        return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F')
        return static_cast<int>(c - U'A') + 10;
    return -1;
}

} // namespace

std::vector<int> romCodes(char32_t character, CharacterRom rom)
{
    return rom == CharacterRom::A00 ? a00Codes(character) : a02Codes(character);
}

LaidOutText layOutText(std::u32string_view typed, CharacterRom rom, const bigdigits::Design *big)
{
    LaidOutText text;
    text.lines.emplace_back();
    // Big text: the line it began on, and the column it began at.
    // The first line of the big text under way, or none.
    constexpr std::size_t NoBigLine = static_cast<std::size_t>(-1);
    std::size_t bigLine = NoBigLine;
    const auto endBig = [&] {
        if (bigLine == NoBigLine)
            return;
        text.lines.resize(std::max(text.lines.size(), bigLine + std::size_t(big->rows)));
        bigLine = NoBigLine;
    };
    const auto newLine = [&] {
        endBig();
        text.lines.emplace_back();
    };
    const auto putBig = [&](char32_t c) {
        const std::size_t width = std::size_t(big->columns);
        const std::vector<int> *cells = big->cellsOf(c);
        if (!cells && std::find(text.missingBig.begin(), text.missingBig.end(), c) ==
                text.missingBig.end())
            text.missingBig.push_back(c);
        for (std::size_t row = 0; row < std::size_t(big->rows); ++row) {
            std::vector<TextCell> &line = text.lines[bigLine + row];
            for (std::size_t column = 0; column < width; ++column)
                line.push_back(cells ? TextCell {(*cells)[row * width + column], 0}
                                     : TextCell {bigdigits::Blank, 0});
        }
    };
    const auto put = [&](int code) { text.lines.back().push_back(TextCell {code, 0}); };
    const auto putCharacter = [&](char32_t c) {
        const std::vector<int> codes = romCodes(c, rom);
        for (const int code : codes)
            put(code);
        if (!codes.empty())
            return;
        text.lines.back().push_back(TextCell {TextCell::NoCode, c});
        if (std::find(text.missing.begin(), text.missing.end(), c) == text.missing.end())
            text.missing.push_back(c);
    };

    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char32_t c = typed[i];
        if (c == U'\n') {
            newLine();
            continue;
        }
        if (c == U'\r')
            continue;
        if (bigLine != NoBigLine && (c != U'\\' || i + 1 == typed.size() || typed[i + 1] != U'n')) {
            putBig(c == U'\\' && i + 1 < typed.size() && typed[i + 1] == U'\\' ? typed[++i] : c);
            continue;
        }
        if (c != U'\\' || i + 1 == typed.size()) {
            putCharacter(c);
            continue;
        }
        const char32_t next = typed[i + 1];
        if (next >= U'0' && next <= U'7') {
            put(static_cast<int>(next - U'0'));
            ++i;
        } else if (next == U'n') {
            newLine();
            ++i;
        } else if (next == U'b' && big) {
            // The lines big text takes, each as long as the line it began on,
            // so that it stands after what that line had.
            bigLine = text.lines.size() - 1;
            const std::size_t column = text.lines.back().size();
            text.lines.resize(std::max(text.lines.size(), bigLine + std::size_t(big->rows)));
            for (std::size_t row = 1; row < std::size_t(big->rows); ++row)
                text.lines[bigLine + row].resize(
                    std::max(text.lines[bigLine + row].size(), column),
                    TextCell {bigdigits::Blank, 0});
            ++i;
        } else if (next == U'\\') {
            putCharacter(U'\\');
            ++i;
        } else if (next == U'x' && i + 3 < typed.size() && hexDigit(typed[i + 2]) >= 0 &&
                   hexDigit(typed[i + 3]) >= 0) {
            put(hexDigit(typed[i + 2]) * 16 + hexDigit(typed[i + 3]));
            i += 3;
        } else {
            putCharacter(c);
        }
    }
    endBig();
    return text;
}

} // namespace lcdpreview
