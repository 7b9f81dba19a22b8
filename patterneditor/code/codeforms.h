#pragma once

#include "patterneditor/code/cellgrid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace patterneditor {

// The eight row bytes of a character, top row first, each 0 to 31.
using RowBytes = std::array<std::uint8_t, CellRows>;

// The source forms the character is pasted into, beside the code line; for
// the worked example named Char0:
//
//   C            uint8_t Char0[8] = {0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00};
//   Arduino      byte Char0[8] = {B00000, B01010, B11111, B11111, B01110, B00100, B00000, B00000};
//   MicroPython  Char0 = bytearray([0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00])
enum class CodeForm { C, Arduino, MicroPython };

// The name as typed, made a name that C, C++ (Arduino) and Python all take,
// one rule for every form:
// - each character other than A-Z, a-z, 0-9 and _ becomes one _ (blanks
//   included, and a character outside ASCII is one _, not one per byte);
// - a name that then begins with a digit gets a _ in front;
// - an empty name becomes Char0, the name dotwren starts with;
// - a keyword of C, C++ or Python, a type name of the forms (uint8_t,
//   bytearray), or a name a sketch has from the Arduino core (byte, HIGH,
//   setup, A0, B101: identifiers::isArduinoName), gets a _ after it.
//
//   "Char0" -> "Char0", "my char" -> "my_char", "1st" -> "_1st", "for" -> "for_",
//   "HIGH" -> "HIGH_"
std::string codeIdentifier(const std::string &name);

// The form of the character, one line without a line end: the name made an
// identifier, then the eight row bytes top row first, two hex digits each, or
// in Arduino's B binary constants of five digits, which show the picture.
std::string makeCodeForm(CodeForm form, const std::string &name, const CellGrid &grid);

// How a form writes the eight rows: 0x0A, B01010 (Arduino's binary.h) or
// 0b01010 (C++14 and Python), separated by ", ".
enum class RowNotation { Hex, ArduinoBinary, Binary };
std::string rowList(RowNotation notation, const CellGrid &grid);

// The first eight numbers of a text, as row bytes; none when the text has
// fewer than eight or one of them is not 0 to 31.
// - A number is $ or 0x and hex digits, 0b or B and binary digits, or decimal
//   digits (a leading 0 is no octal); a C suffix u or l may follow.
// - A number is a whole word: Char0, uint8_t or 8th hold none. A - right
//   before one makes it negative.
// - Names are not rows: a number alone in brackets after a word or after
//   such brackets (the 8s of smiley[8] and chars[8][8]) is an array size,
//   and a B binary word followed by [ or = is the name being declared
//   (byte B1[8] = ..., B1 = ...).
// - In a code line, only what follows the last word data that a number
//   follows counts, so any name, such as "Row 1" or "B1", reads back.
std::optional<RowBytes> readRowBytes(const std::string &text);

} // namespace patterneditor
