#pragma once

#include "patterneditor/code/customset.h"

#include <string>
#include <vector>

namespace patterneditor {

// The set as firmware takes it, for the clipboard; names made identifiers
// by codeIdentifier, a name two slots share taking its slot's number after
// a _ in the second:
//
//   C            uint8_t customChars[8][8] = { {0x00, …}, // 0 Char0 … };
//   Arduino      byte Char0[8] = {B00000, …}; … then the createChar loop
//                of LiquidCrystal and LiquidCrystal_I2C
//   MicroPython  Char0 = bytearray([0x00, …]) … then lcd.custom_char(i, …)
//                of the common lcd_api driver
//   RPLCD        Char0 = (0b00000, …) … then lcd.create_char(i, …)
enum class SetForm { C, Arduino, MicroPython, Rplcd };

std::string makeSetForm(SetForm form, const CustomSet &set);

// The characters of a text in any of those forms, or of code lines, one a
// line, in order: each line with eight row numbers is one, named by its
// comment's name after the slot number (the C form), else by the word
// before its [, = or " data ". At most eight.
std::vector<CustomCharacter> readCharacters(const std::string &text);

} // namespace patterneditor
