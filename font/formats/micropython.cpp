/*
 * Reads a font from the text of a Python module, without running any Python, and writes one as
 * such a module. Reading gathers the whole file first; then a scanner picks known returns and
 * bytes assignments out of the top level, an index or a sparse list gives pairs of character and
 * offset, the offsets are checked against the font's bytes, and the glyphs kept become rows
 * measured from the baseline. Writing puts the default glyph at offset 0 and the characters after
 * it in ascending order, which both kinds of lookup rely on.
 */
#include "font/formats/micropython.h"

#include "font/baselinesplit.h"
#include "font/formats/digits.h"
#include "font/formats/readresult.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace font {

namespace {

using Kind = ImportProblem::Kind;
using Bytes = std::vector<std::uint8_t>;

// Written first in _font, at offset 0, which the written lookups return for a character they do
// not find.
constexpr int DefaultGlyphCode = '?';
constexpr int LastOwnCode = 127; // codes up to it are the characters of their numbers
constexpr char32_t LastIndexedCharacter = 0xFFFF; // ordinals and offsets are 2 bytes
constexpr int ModuleBaseline = GlyphRows - 1;

// What a module's top level says: the values its functions return and the
// bytes its names are assigned, each with its line.
struct Module
{
    // A known def whose return could not be read stays in the map with number and truth both
    // empty. That lets finish() tell a bad value from a missing name.
    struct Value
    {
        std::optional<long long> number;
        std::optional<bool> truth;
        long long line = 0;
    };
    std::map<std::string, Value, std::less<>> functions;
    struct Assigned
    {
        Bytes bytes;
        long long line = 0;
    };
    std::map<std::string, Assigned, std::less<>> assigned;
};

constexpr std::string_view AssignedNames[] = {"_font", "_index", "_sparse"};
constexpr std::string_view FunctionNames[] = {"height", "baseline", "hmap",      "reverse",
                                              "min_ch", "max_ch",   "max_width", "monospaced"};

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads the module's top level: a def of a known name whose body starts
// with a return of a literal, and an assignment of bytes literals to a
// known name. A line that starts with neither is passed over, as is what a
// def's body holds past its return.
class ModuleScanner
{
public:
    explicit ModuleScanner(std::string_view text) : m_text(text) { }

    // Walks line by line from m_at, which stands at a line's start or, after an assignment, where
    // its literals ended. A name has to stand at the very start of a line, so indented code is
    // passed over. A name defined or assigned twice keeps the later value, as in Python. The first
    // malformed assignment ends the scan.
    std::optional<ImportProblem> scan(Module &module)
    {
        while (m_at < m_text.size()) {
            const std::size_t lineEnd = endOfLine(m_at);
            const std::string_view line = m_text.substr(m_at, lineEnd - m_at);
            if (line.starts_with("def ")) {
                scanDef(module);
            } else if (const std::string_view name = assignedName(line); !name.empty()) {
                m_at += line.find('=') + 1;
                // Kept before the literals are read, as scanBytes() moves m_line on over the lines
                // they span.
                const long long line0 = m_line;
                Bytes bytes;
                if (std::optional<ImportProblem> problem = scanBytes(name, bytes))
                    return problem;
                module.assigned[std::string(name)] = {std::move(bytes), line0};
                // scanBytes() stops on the newline, not past it; the next turn sees an empty line
                // there, and nextLine() steps over it and counts it.
                continue;
            }
            nextLine();
        }
        return std::nullopt;
    }

private:
    std::size_t endOfLine(std::size_t from) const
    {
        const std::size_t end = m_text.find('\n', from);
        return end == std::string_view::npos ? m_text.size() : end;
    }

    void nextLine()
    {
        m_at = endOfLine(m_at);
        if (m_at < m_text.size()) {
            ++m_at;
            ++m_line;
        }
    }

    // What follows the name decides: "_font = " matches, "_font2 =" and "_font == x" do not. The
    // view returned is of the table's own name, not of the line.
    static std::string_view assignedName(std::string_view line)
    {
        for (const std::string_view name : AssignedNames) {
            if (!line.starts_with(name))
                continue;
            std::size_t at = name.size();
            while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
                ++at;
            if (at < line.size() && line[at] == '=' &&
                (at + 1 >= line.size() || line[at + 1] != '='))
                return name;
        }
        return {};
    }

    // "def height():" and, on its line or the next that holds code,
    // "return 8".
    void scanDef(Module &module)
    {
        const std::string_view line = m_text.substr(m_at, endOfLine(m_at) - m_at);
        std::size_t end = 4;
        while (end < line.size() && isNameCharacter(line[end]))
            ++end;
        const std::string_view name = line.substr(4, end - 4);
        if (std::ranges::find(FunctionNames, name) == std::end(FunctionNames))
            return;
        Module::Value &value = module.functions[std::string(name)];
        // Emptied first, so that a second def with an unreadable return does not keep the first
        // one's value.
        value = {};
        value.line = m_line;
        // A signature without "):", such as one with a return annotation, leaves the value empty.
        const std::size_t colon = line.find("):");
        if (colon == std::string_view::npos)
            return;
        std::string_view body = trimmed(line.substr(colon + 2));
        std::size_t at = endOfLine(m_at);
        long long bodyLine = m_line;
        // Lines that are blank or hold just a comment are stepped over; the first other line
        // decides, so a docstring before the return leaves the value empty. m_at itself stays on
        // the def line, and scan() passes over the body on its own.
        while (body.empty() && at < m_text.size()) {
            const std::size_t next = endOfLine(at + 1);
            body = trimmed(m_text.substr(at + 1, next - at - 1));
            at = next;
            ++bodyLine;
        }
        value.line = bodyLine;
        if (!body.starts_with("return "))
            return;
        const std::string_view literal = trimmed(body.substr(7));
        if (literal == "True" || literal == "False") {
            value.truth = literal == "True";
            return;
        }
        value.number = integerOf(literal);
    }

    // A line's code without its comment and the blanks around it.
    static std::string_view trimmed(std::string_view text)
    {
        // The cut at the first # takes no account of strings, which is enough for the literals
        // read from a body: numbers, True and False.
        if (const std::size_t hash = text.find('#'); hash != std::string_view::npos)
            text = text.substr(0, hash);
        const std::size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string_view::npos)
            return {};
        return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
    }

    static std::optional<long long> integerOf(std::string_view text)
    {
        bool negative = false;
        if (!text.empty() && text.front() == '-') {
            negative = true;
            text.remove_prefix(1);
        }
        int base = 10;
        if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
            base = 16;
            text.remove_prefix(2);
        }
        // Twelve digits at most keep the value below 16^12 = 2^48, so neither the sum here nor the
        // size finish() works out from min_ch and max_ch can overflow. "0x1F" gives 1 * 16 + 15 =
        // 31.
        if (text.empty() || text.size() > 12)
            return std::nullopt;
        long long value = 0;
        for (const char c : text) {
            const int digit = digitValue(c);
            if (digit >= base)
                return std::nullopt;
            value = value * base + digit;
        }
        return negative ? -value : value;
    }

    // The bytes literals after "=", joined: one after the other on a line,
    // across lines that end in a backslash or inside parentheses, where
    // comments may stand between them.
    std::optional<ImportProblem> scanBytes(std::string_view name, Bytes &bytes)
    {
        // depth counts the open parentheses, and any notes that a literal was seen: an assignment
        // needs at least one, though it may be empty. Other code after the "=", a + or a call say,
        // makes the value bad and ends the scan.
        int depth = 0;
        bool any = false;
        const auto bad = [&] { return problemOf(Kind::BadValue, m_line, 0, 0, name); };
        while (true) {
            if (m_at >= m_text.size())
                return depth == 0 && any ? std::nullopt : std::optional(bad());
            const char c = m_text[m_at];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++m_at;
            } else if (c == '\\' && m_text.substr(m_at + 1).starts_with('\n')) {
                // m_at passes the newline here, so the test for a bare newline below does not end
                // the assignment.
                m_at += 2;
                ++m_line;
            } else if (c == '\\' && m_text.substr(m_at + 1).starts_with("\r\n")) {
                m_at += 3;
                ++m_line;
            } else if (c == '\n') {
                if (depth == 0)
                    return any ? std::nullopt : std::optional(bad());
                ++m_at;
                ++m_line;
            } else if (c == '#') {
                m_at = endOfLine(m_at);
            } else if (c == '(') {
                ++depth;
                ++m_at;
            } else if (c == ')') {
                if (depth == 0)
                    return bad();
                --depth;
                ++m_at;
            } else if ((c == 'b' || c == 'B') && m_at + 1 < m_text.size() &&
                       (m_text[m_at + 1] == '\'' || m_text[m_at + 1] == '"')) {
                // Leaves m_at on the quote, where scanLiteral() starts.
                m_at += 1;
                if (std::optional<ImportProblem> problem = scanLiteral(bytes))
                    return problem;
                any = true;
            } else {
                return bad();
            }
        }
    }

    // One literal from its opening quote, with Python's escapes of bytes.
    std::optional<ImportProblem> scanLiteral(Bytes &bytes)
    {
        const char quote = m_text[m_at++];
        // An unclosed literal is reported at the line it opened on, even when escaped newlines
        // carried it further.
        const long long opened = m_line;
        while (true) {
            if (m_at >= m_text.size() || m_text[m_at] == '\n')
                return problemOf(Kind::BadBytesLiteral, opened, 0, 0, "unclosed");
            const char c = m_text[m_at];
            if (c == quote) {
                ++m_at;
                return std::nullopt;
            }
            // Python allows just ASCII in a bytes literal; higher values have to be written as
            // escapes.
            if (static_cast<unsigned char>(c) >= 0x80)
                return problemOf(Kind::BadBytesLiteral, m_line, 0, 0, "character");
            if (c != '\\') {
                bytes.push_back(static_cast<std::uint8_t>(c));
                ++m_at;
                continue;
            }
            if (m_at + 1 >= m_text.size())
                return problemOf(Kind::BadBytesLiteral, opened, 0, 0, "unclosed");
            const char e = m_text[m_at + 1];
            const std::size_t escapeAt = m_at;
            // Already past the backslash and the character after it, so the cases below move m_at
            // just for further digits.
            m_at += 2;
            switch (e) {
            case '\n':
                ++m_line;
                break;
            case '\\':
            case '\'':
            case '"':
                bytes.push_back(static_cast<std::uint8_t>(e));
                break;
            case 'a':
                bytes.push_back(7);
                break;
            case 'b':
                bytes.push_back(8);
                break;
            case 'f':
                bytes.push_back(12);
                break;
            case 'n':
                bytes.push_back(10);
                break;
            case 'r':
                bytes.push_back(13);
                break;
            case 't':
                bytes.push_back(9);
                break;
            case 'v':
                bytes.push_back(11);
                break;
            case 'x': {
                // Exactly two hex digits are needed: \x41 gives 4 * 16 + 1 = 65. Where the text
                // ends first, NotADigit is used and nothing is read past the end.
                const int high = m_at < m_text.size() ? digitValue(m_text[m_at]) : NotADigit;
                const int low = m_at + 1 < m_text.size() ? digitValue(m_text[m_at + 1]) : NotADigit;
                if (high >= 16 || low >= 16)
                    return badEscape(escapeAt, std::min<std::size_t>(m_at + 2, m_text.size()));
                bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
                m_at += 2;
                break;
            }
            default:
                if (e >= '0' && e <= '7') {
                    // One to three octal digits: \101 goes 1, 8, 65. Three digits can reach 511,
                    // so a value such as \400, which is 256, is refused.
                    int value = e - '0';
                    for (int digits = 1; digits < 3 && m_at < m_text.size() &&
                         m_text[m_at] >= '0' && m_text[m_at] <= '7';
                         ++digits)
                        value = value * 8 + (m_text[m_at++] - '0');
                    if (value > 255)
                        return badEscape(escapeAt, m_at);
                    bytes.push_back(static_cast<std::uint8_t>(value));
                    break;
                }
                // Python would keep an unknown escape's backslash; here it is an error. A byte of
                // 0x80 or more is left out of the text shown, as it may be just a piece of a
                // longer character.
                return badEscape(escapeAt, static_cast<unsigned char>(e) < 0x80 ? m_at : m_at - 1);
            }
        }
    }

    // The escape as spelt, from its backslash to end.
    ImportProblem badEscape(std::size_t from, std::size_t end) const
    {
        std::string spelt;
        for (std::size_t at = from; at < end; ++at)
            spelt += m_text[at];
        return problemOf(Kind::BadBytesLiteral, m_line, 0, 0, spelt);
    }

    std::string_view m_text;
    std::size_t m_at = 0;
    long long m_line = 1;
};

unsigned littleEndian16(const Bytes &bytes, std::size_t at)
{
    // Reads two bytes, so at + 1 has to lie inside; finish() checks the lengths before it calls.
    // The bytes 8 and 1 give 8 + 256 = 264.
    return bytes[at] | (unsigned(bytes[at + 1]) << 8);
}

std::uint8_t reversed(std::uint8_t byte)
{
    std::uint8_t turned = 0;
    for (int bit = 0; bit < 8; ++bit)
        if (byte & (1u << bit))
            turned = static_cast<std::uint8_t>(turned | (0x80u >> bit));
    return turned;
}

// The code a character stands for: codes to 127 are the characters of their
// numbers, the others those of the characters given, else of U+0080 to
// U+00BF.
std::optional<int>
codeOfCharacter(long long character,
                const std::optional<std::array<char32_t, GlyphCount>> &characters)
{
    // Tested first, so a table of characters cannot move these codes.
    if (character >= FirstCode && character <= LastOwnCode)
        return static_cast<int>(character);
    if (!characters)
        return character > LastOwnCode && character <= LastCode
            ? std::optional(static_cast<int>(character))
            : std::nullopt;
    // The lowest code wins where several have the same character, and encodeMicroPython() keeps
    // the same one. A 0 in the table means no character and is not matched.
    for (int code = LastOwnCode + 1; code <= LastCode; ++code)
        if ((*characters)[static_cast<std::size_t>(code - FirstCode)] == char32_t(character) &&
            character != 0)
            return code;
    return std::nullopt;
}

} // namespace

bool claimsMicroPython(std::string_view start)
{
    const auto has = [start](std::string_view text) {
        return start.find(text) != std::string_view::npos;
    };
    // The length is given because a view made from the literal alone would be empty, and an empty
    // text is found anywhere. A NUL byte speaks against a text file.
    if (has(std::string_view("\0", 1)))
        return false;
    return (has("def height(") && has("def hmap(")) || (has("def get_ch(") && has("_font"));
}

bool MicroPythonReader::feed(std::string_view bytes)
{
    return m_file.take(bytes);
}

// The checks run from the whole to the parts: size, syntax, required names, their values, the
// index, then the bounds of each glyph. The first failure refuses the whole font, so no partly
// read one is returned.
ReadResult MicroPythonReader::finish()
{
    if (m_file.tooLarge())
        return refused(problemOf(Kind::TooLarge, 0, static_cast<long long>(MicroPythonMaxFile) + 1,
                                 static_cast<long long>(MicroPythonMaxFile)));
    Module module;
    if (std::optional<ImportProblem> problem = ModuleScanner(m_file.bytes()).scan(module))
        return refused(*problem);

    const auto missing = [](std::string_view name) {
        return refused(problemOf(Kind::MissingName, 0, 0, 0, name));
    };
    // Empty both for a missing def and for one without a number, so finish() asks contains() where
    // the two need different answers.
    const auto number = [&](std::string_view name) -> std::optional<long long> {
        const auto found = module.functions.find(name);
        return found == module.functions.end() ? std::nullopt : found->second.number;
    };
    const auto lineOf = [&](std::string_view name) {
        const auto found = module.functions.find(name);
        return found == module.functions.end() ? 0 : found->second.line;
    };
    // Three outcomes: absent for a missing def, the value for True or False, and none for a def
    // that returns something else, which is then refused rather than taken as absent.
    const auto truth = [&](std::string_view name, bool absent) -> std::optional<bool> {
        const auto found = module.functions.find(name);
        if (found == module.functions.end())
            return absent;
        return found->second.truth;
    };
    const auto badValue = [&](std::string_view name) {
        return refused(problemOf(Kind::BadValue, lineOf(name), 0, 0, std::string(name) + "()"));
    };

    const auto font = module.assigned.find("_font");
    if (font == module.assigned.end())
        return missing("_font");
    if (!module.functions.contains("height"))
        return missing("height()");
    if (!module.functions.contains("hmap"))
        return missing("hmap()");
    const std::optional<long long> height = number("height");
    if (!height)
        return badValue("height");
    if (*height < 1 || *height > MicroPythonMaxSide)
        return refused(
            problemOf(Kind::TooLarge, lineOf("height"), *height, MicroPythonMaxSide, "height()"));
    // Without a baseline() the whole height stands above the baseline.
    const std::optional<long long> baseline =
        module.functions.contains("baseline") ? number("baseline") : height;
    if (!baseline)
        return badValue("baseline");
    if (*baseline < 0 || *baseline > *height)
        return refused(problemOf(Kind::BaselineOutside, lineOf("baseline"), *baseline, *height));
    const std::optional<bool> hmap = truth("hmap", false);
    if (!hmap)
        return badValue("hmap");
    const std::optional<bool> reverse = truth("reverse", false);
    if (!reverse)
        return badValue("reverse");

    // The characters and their glyphs' offsets.
    std::vector<std::pair<long long, unsigned>> entries;
    std::vector<unsigned> offsets; // every offset, the default glyph's too
    // A sparse list goes before an index when a module has both, and needs neither min_ch() nor
    // max_ch().
    if (const auto sparse = module.assigned.find("_sparse"); sparse != module.assigned.end()) {
        const Bytes &list = sparse->second.bytes;
        // Four bytes an entry, so a list of 10 bytes is reported as needing 10 + 4 - 2 = 12.
        if (list.size() % 4 != 0)
            return refused(problemOf(
                Kind::ArrayTruncated, sparse->second.line, static_cast<long long>(list.size()),
                static_cast<long long>(list.size() + 4 - list.size() % 4), "_sparse"));
        // The list need not name the default glyph, which lies at 0, so its offset is added for
        // the check below.
        offsets.push_back(0);
        for (std::size_t at = 0; at < list.size(); at += 4) {
            entries.emplace_back(littleEndian16(list, at), littleEndian16(list, at + 2));
            offsets.push_back(littleEndian16(list, at + 2));
        }
    } else {
        const auto index = module.assigned.find("_index");
        if (index == module.assigned.end())
            return missing("_index");
        if (!module.functions.contains("min_ch"))
            return missing("min_ch()");
        if (!module.functions.contains("max_ch"))
            return missing("max_ch()");
        const std::optional<long long> first = number("min_ch");
        const std::optional<long long> last = number("max_ch");
        if (!first || *first < 0)
            return badValue("min_ch");
        if (!last || *last < *first)
            return badValue("max_ch");
        const Bytes &list = index->second.bytes;
        // One offset for each character and one in front for the default glyph: 32 to 126 needs 2
        // * 96 = 192 bytes. The check also bounds the loop below by the list's size, however large
        // max_ch is. Bytes past the needed ones are ignored.
        const long long needed = 2 * (*last - *first + 2);
        if (static_cast<long long>(list.size()) < needed)
            return refused(problemOf(Kind::ArrayTruncated, index->second.line,
                                     static_cast<long long>(list.size()), needed, "_index"));
        offsets.push_back(littleEndian16(list, 0));
        for (long long character = *first; character <= *last; ++character) {
            // Slot 0 is the default glyph's, so the first character's offset is in slot 1.
            const unsigned offset =
                littleEndian16(list, static_cast<std::size_t>(2 * (character - *first + 1)));
            entries.emplace_back(character, offset);
            offsets.push_back(offset);
        }
    }

    // Every glyph is checked, of a code pixelkiln keeps or not.
    const Bytes &bytes = font->second.bytes;
    const long long fontLine = font->second.line;
    const int rows = static_cast<int>(*height);
    // The horizontal layout pads rows to whole bytes, the vertical one columns: 10 dots by 12 rows
    // take 2 * 12 = 24 bytes in the first and 10 * 2 = 20 in the second.
    const auto glyphBytes = [&](unsigned width) {
        return *hmap ? static_cast<std::size_t>((width + 7) / 8) * static_cast<std::size_t>(rows)
                     : static_cast<std::size_t>(width) * static_cast<std::size_t>((rows + 7) / 8);
    };
    // offsets holds each offset that entries holds, so after this loop the decoding below can
    // index bytes without checks of its own. The two width bytes must lie inside before they are
    // read, and the width is limited before it sizes the glyph.
    for (const unsigned offset : offsets) {
        if (std::size_t(offset) + 2 > bytes.size())
            return refused(problemOf(Kind::IndexPastFont, fontLine, offset,
                                     static_cast<long long>(bytes.size())));
        const unsigned width = littleEndian16(bytes, offset);
        if (width > MicroPythonMaxSide)
            return refused(problemOf(Kind::TooLarge, fontLine, width, MicroPythonMaxSide, "width"));
        const std::size_t end = offset + 2 + glyphBytes(width);
        if (end > bytes.size())
            return refused(problemOf(Kind::GlyphPastEnd, fontLine, static_cast<long long>(end),
                                     static_cast<long long>(bytes.size())));
    }

    std::array<BaselineGlyph, GlyphCount> kept;
    std::array<bool, GlyphCount> clipped {};
    for (int code = FirstCode; code <= LastCode; ++code)
        kept[static_cast<std::size_t>(code - FirstCode)].code = code;
    bool any = false;
    for (const auto &[character, offset] : entries) {
        const std::optional<int> code = codeOfCharacter(character, m_options.characters);
        // Offset 0 is the default glyph: the font lacks the character, and its code is left
        // without dots rather than given that glyph's.
        if (!code || offset == 0)
            continue;
        any = true;
        const std::size_t index = static_cast<std::size_t>(*code - FirstCode);
        const unsigned width = littleEndian16(bytes, offset);
        const std::size_t data = offset + 2;
        const unsigned rowBytes = (width + 7) / 8;
        const unsigned columnBytes = static_cast<unsigned>((rows + 7) / 8);
        // A character listed twice keeps its later glyph, so rows and clipping of the earlier one
        // are dropped.
        kept[index].rows.clear();
        clipped[index] = false;
        for (int row = 0; row < rows; ++row) {
            std::uint8_t columns = 0;
            for (unsigned column = 0; column < width; ++column) {
                std::uint8_t byte = 0;
                int bit = 0;
                if (*hmap) {
                    // Rows lie one after the other, the left dot highest: column 9 is bit 7 - 1 =
                    // 6 of its row's second byte.
                    byte = bytes[data + std::size_t(row) * rowBytes + column / 8];
                    bit = 7 - static_cast<int>(column % 8);
                } else {
                    // Columns lie one after the other, the top dot lowest: row 9 is bit 1 of its
                    // column's second byte.
                    byte = bytes[data + std::size_t(column) * columnBytes + std::size_t(row / 8)];
                    bit = row % 8;
                }
                // Turning the byte round lets both layouts keep the bit positions worked out
                // above.
                if (*reverse)
                    byte = reversed(byte);
                if ((byte >> bit & 1) == 0)
                    continue;
                // columns has the left dot in bit 0. Empty columns beyond the cell do no harm; a
                // lit one marks the glyph as clipped.
                if (column < GlyphColumns)
                    columns = static_cast<std::uint8_t>(columns | (1u << column));
                else
                    clipped[index] = true;
            }
            // Counted from the baseline up: with a baseline of 7, row 0 is at 6 and row 7 at -1,
            // below it. Blank rows are not stored.
            if (columns != 0)
                kept[index].rows.push_back({static_cast<int>(*baseline) - 1 - row, columns});
        }
    }
    // A font with no glyph for the codes kept is refused rather than read as a blank one. A glyph
    // without dots still counts as one.
    if (!any)
        return refused(problemOf(Kind::NoGlyphs, 0));
    return readOnBaseline(placeFont(kept, clipped, static_cast<int>(*baseline),
                                    rows - static_cast<int>(*baseline), m_options.shiftRows));
}

namespace {

// Row r of a glyph is its byte r, the left dot the highest bit.
std::array<std::uint8_t, GlyphRows> rowBytesOf(const GlyphTable &glyphs, int code)
{
    // The bits follow hmap True and reverse False, as the written module declares them: a dot in
    // column 0 sets 0x80, one in column 5 sets 0x04.
    std::array<std::uint8_t, GlyphRows> rows {};
    for (int row = 0; row < GlyphRows; ++row)
        for (int column = 0; column < GlyphColumns; ++column)
            if (glyphs.GetDot(code, row * GlyphColumns + column) != 0)
                rows[static_cast<std::size_t>(row)] = static_cast<std::uint8_t>(
                    rows[static_cast<std::size_t>(row)] | (0x80u >> column));
    return rows;
}

std::string escaped(std::uint8_t byte)
{
    static constexpr char digits[] = "0123456789abcdef";
    // Printable bytes are spelt out too, so a quote or a backslash in the data cannot end or bend
    // the literal. The byte 10 gives \x0a.
    return {'\\', 'x', digits[byte >> 4], digits[byte & 0xF]};
}

std::string hex16(unsigned value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text = "U+";
    for (int shift = 12; shift >= 0; shift -= 4)
        text += digits[(value >> shift) & 0xF];
    return text;
}

std::string little16(unsigned value)
{
    // Low byte first, as littleEndian16() and the written lookups read it: 264 gives \x08\x01. The
    // value has to fit in 2 bytes.
    return escaped(static_cast<std::uint8_t>(value & 0xFF)) +
        escaped(static_cast<std::uint8_t>(value >> 8));
}

std::string pythonFunction(std::string_view name, std::string_view value)
{
    return "def " + std::string(name) + "():\n    return " + std::string(value) + "\n\n";
}

} // namespace

// Without characters, the codes above 127 are written as the characters of their numbers, which is
// how codeOfCharacter() reads them back without a table.
std::string encodeMicroPython(const GlyphTable &glyphs,
                              const std::array<char32_t, GlyphCount> *characters)
{
    // The characters written, ascending, each with its code.
    std::vector<std::pair<char32_t, int>> written;
    for (int code = FirstCode; code <= LastCode; ++code) {
        char32_t character = static_cast<char32_t>(code);
        if (code > LastOwnCode && characters)
            character = (*characters)[static_cast<std::size_t>(code - FirstCode)];
        // A character of 0 is none, and one above 0xFFFF does not fit a 2-byte ordinal; such codes
        // are left out of the module.
        if (character != 0 && character <= LastIndexedCharacter)
            written.emplace_back(character, code);
    }
    // Pairs sort by character and then by code, so unique() keeps the lowest code of a repeated
    // character. The sparse search needs the ascending order.
    std::ranges::sort(written);
    written.erase(std::unique(written.begin(), written.end(),
                              [](const auto &a, const auto &b) { return a.first == b.first; }),
                  written.end());
    // written is not empty here, as the codes up to 127 go in whatever the table says.
    const unsigned first = written.front().first;
    const unsigned last = written.back().first;
    // The characters are distinct and ascending, so the span equals their count just when there is
    // no gap: 32 to 191 with 160 characters gets an index, with 159 a sparse list.
    const bool sparse = last - first + 1 != written.size();
    constexpr unsigned GlyphSize = 2 + GlyphRows;

    std::string module;
    module += "# A font of the 120 x 32 serial graphic LCD, from pixelkiln: the module\n";
    module += "# font_to_py -x writes for a fixed-width font of 6 x 8 dots. Each glyph in\n";
    module += "# _font is its width in 2 bytes, little-endian, then a byte a row, top row\n";
    module += "# first, the highest bit its left dot. get_ch(ch) gives a memoryview of its\n";
    module += "# rows, the height and the width; a character the font lacks gets the glyph\n";
    module += "# of '?'.\n\n";
    module += pythonFunction("height", std::to_string(GlyphRows));
    module += pythonFunction("baseline", std::to_string(ModuleBaseline));
    module += pythonFunction("max_width", std::to_string(GlyphColumns));
    module += pythonFunction("hmap", "True");
    module += pythonFunction("reverse", "False");
    module += pythonFunction("monospaced", "True");
    module += pythonFunction("min_ch", std::to_string(first));
    module += pythonFunction("max_ch", std::to_string(last));

    // Two bytes of width and one a row, which has to stay equal to GlyphSize, or the offsets
    // written below point into the wrong glyphs.
    const auto glyphLine = [&](int code, std::string_view comment) {
        std::string line = "    b'" + little16(GlyphColumns);
        for (const std::uint8_t row : rowBytesOf(glyphs, code))
            line += escaped(row);
        return line + "'  # " + std::string(comment) + "\n";
    };
    module += "_font = (\n";
    module += glyphLine(DefaultGlyphCode, "the default glyph, that of '?'");
    for (const auto &[character, code] : written)
        module += glyphLine(code, hex16(character) + ", code " + std::to_string(code));
    module += ")\n\n";

    const auto offsetOf = [](std::size_t glyph) {
        // The + 1 steps over the default glyph: with 10 bytes a glyph, place 0 in written is at 10
        // and place 2 at 30. The glyph lines above follow the same order.
        return static_cast<unsigned>(GlyphSize * (glyph + 1));
    };
    if (sparse) {
        // Ascending ordinals, each with its glyph's offset, for a binary
        // search; a character not found gets the default glyph, at 0.
        module += "_sparse = (\n";
        // Four entries to a line; the literals inside the parentheses join into one bytes object.
        for (std::size_t i = 0; i < written.size(); i += 4) {
            module += "    b'";
            for (std::size_t j = i; j < std::min(written.size(), i + 4); ++j)
                module += little16(written[j].first) + little16(offsetOf(j));
            module += "'\n";
        }
        module += ")\n\n";
        module += "_mvfont = memoryview(_font)\n_mvsp = memoryview(_sparse)\n\n";
        // low and high bound a range of entries, high itself outside it. It shrinks at each turn
        // and is empty when the character is not there.
        module += "def _offset(ordch):\n"
                  "    low = 0\n"
                  "    high = len(_mvsp) // 4\n"
                  "    while low < high:\n"
                  "        middle = (low + high) // 2\n"
                  "        at = 4 * middle\n"
                  "        found = _mvsp[at] | (_mvsp[at + 1] << 8)\n"
                  "        if found == ordch:\n"
                  "            return _mvsp[at + 2] | (_mvsp[at + 3] << 8)\n"
                  "        if found < ordch:\n"
                  "            low = middle + 1\n"
                  "        else:\n"
                  "            high = middle\n"
                  "    return 0\n\n";
    } else {
        // The default glyph's offset, then one for each character from
        // min_ch() to max_ch().
        module += "_index = (\n    b'" + little16(0);
        // The default glyph's offset already stands on the first line, so i = 6 fills that line to
        // eight and i = 7 closes the literal and opens the next.
        for (std::size_t i = 0; i < written.size(); ++i)
            module += ((i + 1) % 8 == 0 ? "'\n    b'" : "") + little16(offsetOf(i));
        module += "'\n)\n\n";
        module += "_mvfont = memoryview(_font)\n_mvi = memoryview(_index)\n\n";
        // Outside the range at is 0, the default glyph's slot. With a first character of 32, 65
        // reads the bytes at 2 * 34 = 68 and 69.
        module += "def _offset(ordch):\n"
                  "    if ordch >= " +
            std::to_string(first) + " and ordch <= " + std::to_string(last) +
            ":\n"
            "        at = 2 * (ordch - " +
            std::to_string(first) +
            " + 1)\n"
            "    else:\n"
            "        at = 0\n"
            "    return _mvi[at] | (_mvi[at + 1] << 8)\n\n";
    }
    // The end of the rows comes from the width: at offset 10, with width 6 and 8 rows, it is 10 +
    // 2 + 1 * 8 = 20, where the next glyph starts.
    module += "def get_ch(ch):\n"
              "    offset = _offset(ord(ch))\n"
              "    width = _mvfont[offset] | (_mvfont[offset + 1] << 8)\n"
              "    next_offs = offset + 2 + ((width - 1) // 8 + 1) * " +
        std::to_string(GlyphRows) +
        "\n"
        "    return _mvfont[offset + 2:next_offs], " +
        std::to_string(GlyphRows) + ", width\n";
    return module;
}

} // namespace font
