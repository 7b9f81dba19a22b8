/*
 * Lays out Unicode text as glyph codes for the display's cells, and works out what each cell ends
 * up showing. displayText goes through the text once, counting cells from the second one, and
 * collects unknown characters and overlong lines as it goes; it decides on a refusal only at the
 * end, so the reports are complete even then. screenCodes replays such codes onto the 80 cells.
 */
#include "charset/set/displaytext.h"

namespace charset {

DisplayText displayText(std::u32string_view text, const CharacterSet &set, bool wrap)
{
    DisplayText shown;
    int cell = TextFirstCell;
    bool afterLineBreak = false;
    // The line of the text being laid out, and the first cell of the screen
    // line it begins in.
    int line = 1;
    int lineStart = 0;
    const auto endLine = [&] {
        if (cell - lineStart > CellsPerLine)
            shown.wrappedLines.push_back({line, cell - lineStart});
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (character == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n')
            character = text[++i];
        if (character == U'\n') {
            endLine();
            // After "AB" the count is 3, so 17 blanks lead to cell 20. A second break there finds
            // the line boundary already reached, but the flag makes it add a whole blank line of
            // 20.
            if (cell % CellsPerLine != 0 || afterLineBreak) {
                const int blanks = CellsPerLine - cell % CellsPerLine;
                shown.codes.insert(shown.codes.end(), static_cast<std::size_t>(blanks), ' ');
                cell += blanks;
            }
            afterLineBreak = true;
            ++line;
            lineStart = cell;
            continue;
        }
        const std::optional<int> code = set.code(character);
        if (!code)
            shown.withoutCode.push_back(
                {TextRefusal::Kind::NoCode, character, static_cast<int>(i) + 1, 0});
        shown.codes.push_back(static_cast<std::uint8_t>(code.value_or(' ')));
        ++cell;
        afterLineBreak = false;
    }
    endLine();
    shown.cells = cell;
    // A missing code takes precedence over text that is too long.
    if (!shown.withoutCode.empty())
        shown.refusal = shown.withoutCode.front();
    else if (cell > ScreenCells && !wrap)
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
        // The 80th code lands in cell 0, over the initial blank.
        cell = (cell + 1) % ScreenCells;
    }
    return cells;
}

} // namespace charset
