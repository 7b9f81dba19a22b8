#include "charset/set/displaytext.h"

namespace charset {

DisplayText displayText(std::u32string_view text, const CharacterSet &set, bool wrap)
{
    DisplayText shown;
    int cell = TextFirstCell;
    bool afterLineBreak = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (character == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
            character = text[++i];
        if (character == U'\n') {
            if (cell % CellsPerLine != 0 || afterLineBreak) {
                const int blanks = CellsPerLine - cell % CellsPerLine;
                shown.codes.insert(shown.codes.end(), static_cast<std::size_t>(blanks), ' ');
                cell += blanks;
            }
            afterLineBreak = true;
            continue;
        }
        const std::optional<int> code = set.code(character);
        if (!code) {
            shown.refusal =
                TextRefusal {TextRefusal::Kind::NoCode, character, static_cast<int>(i) + 1, 0};
            return shown;
        }
        shown.codes.push_back(static_cast<std::uint8_t>(*code));
        ++cell;
        afterLineBreak = false;
    }
    shown.cells = cell;
    if (cell > ScreenCells && !wrap)
        shown.refusal = TextRefusal {TextRefusal::Kind::PastLastCell, 0, 0, cell};
    return shown;
}

ScreenCodes screenCodes(const std::vector<std::uint8_t> &codes)
{
    ScreenCodes cells;
    cells.fill(-1);
    cells[0] = ' ';
    int cell = TextFirstCell;
    for (const std::uint8_t code : codes) {
        cells[static_cast<std::size_t>(cell)] = code;
        cell = (cell + 1) % ScreenCells;
    }
    return cells;
}

} // namespace charset
