#pragma once

#include <string_view>

namespace identifiers {

// Whether a sketch has the name from the Arduino core, so that an array of
// that name would not compile there: the macros, types and functions of
// Arduino.h (HIGH, PI, min, byte, setup, digitalWrite, tone ...), the Uno's
// pins_arduino.h (A0 to A7, LED_BUILTIN, SS ...), Print.h's DEC, HEX, OCT
// and BIN, Serial, String and F, and every binary constant of binary.h: B
// and one to eight binary digits (B0, B101, B11111111). Case matters.
//
// The names of the C library and of <avr/io.h> (PORTB, DDRB ...) that the
// core includes are not among them.
bool isArduinoName(std::string_view word);

} // namespace identifiers
