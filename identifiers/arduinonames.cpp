/*
 * Tells whether a word is already taken in an Arduino sketch. Fixed names are looked up in a list,
 * while the binary constants are recognised by their form, which spares the list the 510 names
 * from B0 to B11111111.
 */
#include "identifiers/arduinonames.h"

#include <algorithm>

namespace identifiers {

namespace {

// The names are grouped by where they come from and not sorted. The search goes through them one
// by one, so a new name can stand in any group and a repeated one would do no harm.
constexpr std::string_view coreNames[] = {
    // Arduino.h's macros
    "HIGH", "LOW", "INPUT", "OUTPUT", "INPUT_PULLUP", "PI", "HALF_PI", "TWO_PI", "DEG_TO_RAD",
    "RAD_TO_DEG", "EULER", "SERIAL", "DISPLAY", "LSBFIRST", "MSBFIRST", "CHANGE", "FALLING",
    "RISING", "DEFAULT", "EXTERNAL", "INTERNAL", "INTERNAL1V1", "INTERNAL2V56",
    "INTERNAL2V56_EXTCAP", "min", "max", "abs", "constrain", "round", "radians", "degrees", "sq",
    "interrupts", "noInterrupts", "clockCyclesPerMicrosecond", "clockCyclesToMicroseconds",
    "microsecondsToClockCycles", "lowByte", "highByte", "bitRead", "bitSet", "bitClear", "bitWrite",
    "bit", "analogInPinToBit", "digitalPinToPort", "digitalPinToBitMask", "digitalPinToTimer",
    "portOutputRegister", "portInputRegister", "portModeRegister", "NOT_A_PIN", "NOT_A_PORT",
    "NOT_AN_INTERRUPT", "PA", "PB", "PC", "PD", "PE", "PF", "PG", "PH", "PJ", "PK", "PL",
    "NOT_ON_TIMER", "TIMER0A", "TIMER0B", "TIMER1A", "TIMER1B", "TIMER1C", "TIMER2", "TIMER2A",
    "TIMER2B", "TIMER3A", "TIMER3B", "TIMER3C", "TIMER4A", "TIMER4B", "TIMER4C", "TIMER4D",
    "TIMER5A", "TIMER5B", "TIMER5C",
    // Arduino.h's types, functions and the tables behind the pin macros
    "boolean", "byte", "word", "init", "initVariant", "setup", "loop", "yield", "pinMode",
    "digitalWrite", "digitalRead", "analogRead", "analogReference", "analogWrite", "millis",
    "micros", "delay", "delayMicroseconds", "pulseIn", "pulseInLong", "shiftOut", "shiftIn",
    "attachInterrupt", "detachInterrupt", "makeWord", "tone", "noTone", "random", "randomSeed",
    "map", "port_to_mode_PGM", "port_to_input_PGM", "port_to_output_PGM", "digital_pin_to_port_PGM",
    "digital_pin_to_bit_mask_PGM", "digital_pin_to_timer_PGM",
    // WCharacter.h
    "isAlphaNumeric", "isAlpha", "isAscii", "isWhitespace", "isControl", "isDigit", "isGraph",
    "isLowerCase", "isPrintable", "isPunct", "isSpace", "isUpperCase", "isHexadecimalDigit",
    "toAscii", "toLowerCase", "toUpperCase",
    // The classes and objects Arduino.h brings in
    "String", "StringSumHelper", "F", "Print", "Printable", "Stream", "HardwareSerial", "Serial",
    "serialEvent", "serialEventRun", "DEC", "HEX", "OCT", "BIN",
    // The Uno's pins_arduino.h
    "A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "PIN_A0", "PIN_A1", "PIN_A2", "PIN_A3",
    "PIN_A4", "PIN_A5", "PIN_A6", "PIN_A7", "LED_BUILTIN", "SS", "MOSI", "MISO", "SCK", "SDA",
    "SCL", "PIN_SPI_SS", "PIN_SPI_MOSI", "PIN_SPI_MISO", "PIN_SPI_SCK", "PIN_WIRE_SDA",
    "PIN_WIRE_SCL", "NUM_DIGITAL_PINS", "NUM_ANALOG_INPUTS", "analogInputToDigitalPin",
    "digitalPinHasPWM", "digitalPinToPCICR", "digitalPinToPCICRbit", "digitalPinToPCMSK",
    "digitalPinToPCMSKbit", "digitalPinToInterrupt"};

// Two to nine characters are the B and one to eight digits. The size is tested first because
// front() may not be called on an empty word. The search for another character starts at 1 to pass
// over the B: B101 finds none and is a constant, B12 stops at the 2, and B alone is too short.
bool isBinaryConstant(std::string_view word)
{
    return word.size() >= 2 && word.size() <= 9 && word.front() == 'B' &&
        word.find_first_not_of("01", 1) == std::string_view::npos;
}

} // namespace

bool isArduinoName(std::string_view word)
{
    // BIN begins with B but fails the test of form at its I, and is then found in the list. The
    // comparison is exact, so PI is taken and pi is not.
    return isBinaryConstant(word) || std::ranges::find(coreNames, word) != std::end(coreNames);
}

} // namespace identifiers
