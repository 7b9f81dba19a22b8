/*
 * Writes a set as source text for one of four targets, and reads characters back from such text.
 * Writing settles the eight identifiers first and uses that one list for declarations and
 * references, so both spell a name alike. Reading needs no form: a line counts when readRowBytes
 * finds eight rows in it, and its name comes from a // comment or from the words before the rows.
 */
#include "patterneditor/code/setforms.h"

#include "patterneditor/code/codeforms.h"

#include <cctype>
#include <set>
#include <sstream>

namespace patterneditor {

namespace {

// Names are compared after conversion, since different names can become one: "my char" in slot 0
// and "my_char" in slot 3 give my_char and my_char_3.
std::vector<std::string> identifiers(const CustomSet &set)
{
    std::vector<std::string> names;
    std::set<std::string> taken;
    for (int slot = 0; slot < SlotCount; ++slot) {
        std::string name = codeIdentifier(set[std::size_t(slot)].name);
        if (taken.contains(name))
            name += "_" + std::to_string(slot);
        taken.insert(name);
        names.push_back(name);
    }
    return names;
}

// The casts matter for names outside ASCII: std::isspace is undefined for a negative char.
std::string trimmed(std::string text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start);
}

// The last word before the first [ or =, or before " data ".
std::string declaredName(const std::string &line)
{
    // Looked for first, so a code line's name may hold [ or =: "a=b data $0,…" gives "a=b".
    std::size_t end = line.rfind(" data ");
    if (end == std::string::npos)
        end = line.find_first_of("[=");
    if (end == std::string::npos)
        return {};
    std::string before = trimmed(line.substr(0, end));
    // Tells which search set end. A code line's name is kept whole, blanks included, while a
    // declaration has its type cut off: "byte Char0[8]" gives Char0.
    if (line.compare(end, 6, " data ") == 0)
        return before;
    const std::size_t space = before.find_last_of(" \t*");
    return space == std::string::npos ? before : before.substr(space + 1);
}

} // namespace

std::string makeSetForm(SetForm form, const CustomSet &set)
{
    const std::vector<std::string> names = identifiers(set);
    std::ostringstream text;
    switch (form) {
    case SetForm::C:
        // The C form is a single array, so the names survive only in the comments, where
        // readCharacters finds them again.
        text << "uint8_t customChars[8][8] = {\n";
        for (int slot = 0; slot < SlotCount; ++slot)
            text << "    {" << rowList(RowNotation::Hex, set[std::size_t(slot)].grid) << "}, // " << slot << ' '
                 << names[std::size_t(slot)] << '\n';
        text << "};\n";
        break;
    case SetForm::Arduino:
        for (int slot = 0; slot < SlotCount; ++slot)
            text << "byte " << names[std::size_t(slot)] << "[8] = {"
                 << rowList(RowNotation::ArduinoBinary, set[std::size_t(slot)].grid) << "};\n";
        // Comes after the eight arrays because C++ needs them declared before their names are used
        // here.
        text << "byte *customChars[8] = {";
        for (int slot = 0; slot < SlotCount; ++slot)
            text << (slot > 0 ? ", " : "") << names[std::size_t(slot)];
        text << "};\n\n"
                "// Call after lcd.begin() (LiquidCrystal) or lcd.init() (LiquidCrystal_I2C);\n"
                "// lcd.write(byte(0)) to lcd.write(byte(7)) then show them.\n"
                "void createCustomChars()\n{\n"
                "    for (uint8_t i = 0; i < 8; i++)\n"
                "        lcd.createChar(i, customChars[i]);\n}\n";
        break;
    case SetForm::MicroPython:
        for (int slot = 0; slot < SlotCount; ++slot)
            text << names[std::size_t(slot)] << " = bytearray(["
                 << rowList(RowNotation::Hex, set[std::size_t(slot)].grid) << "])\n";
        text << "\n# lcd_api: chr(0) to chr(7) then show them.\nfor i, c in enumerate((";
        for (int slot = 0; slot < SlotCount; ++slot)
            text << (slot > 0 ? ", " : "") << names[std::size_t(slot)];
        text << ")):\n    lcd.custom_char(i, c)\n";
        break;
    case SetForm::Rplcd:
        for (int slot = 0; slot < SlotCount; ++slot)
            text << names[std::size_t(slot)] << " = (" << rowList(RowNotation::Binary, set[std::size_t(slot)].grid)
                 << ")\n";
        text << "\n# RPLCD: '\\x00' to '\\x07' then show them.\n";
        // One call for each slot, with the slot as the location, so the character codes follow the
        // set's order.
        for (int slot = 0; slot < SlotCount; ++slot)
            text << "lcd.create_char(" << slot << ", " << names[std::size_t(slot)] << ")\n";
        break;
    }
    return text.str();
}

std::vector<CustomCharacter> readCharacters(const std::string &text)
{
    std::vector<CustomCharacter> characters;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && characters.size() < SlotCount) {
        // The comment is cut off before the rows are read, so its slot number cannot be taken for
        // a row.
        const std::size_t comment = line.find("//");
        const std::string code = comment == std::string::npos ? line : line.substr(0, comment);
        const std::optional<RowBytes> rows = readRowBytes(code);
        // Passes over the lines around the data, such as the closing brace or the createChar loop.
        if (!rows)
            continue;
        CustomCharacter character;
        if (comment != std::string::npos) {
            // "// 3 battery": the slot's number, then its name.
            std::string words = trimmed(line.substr(comment + 2));
            // Skipping the number leaves "battery" of "3 battery". A name typed as "1st" keeps its
            // digit, as makeSetForm writes it as _1st.
            std::size_t digits = 0;
            while (digits < words.size() && std::isdigit(static_cast<unsigned char>(words[digits])))
                ++digits;
            character.name = trimmed(words.substr(digits));
        } else {
            character.name = declaredName(code);
        }
        // Numbered by the characters found so far, not by line: a nameless third character becomes
        // Char2.
        if (character.name.empty())
            character.name = "Char" + std::to_string(characters.size());
        for (int row = 0; row < CellRows; ++row)
            character.grid.setRowByte(row, (*rows)[std::size_t(row)]);
        characters.push_back(character);
    }
    return characters;
}

} // namespace patterneditor
