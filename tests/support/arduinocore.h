/*
 * Builds the text of a C++ header in one string. A fixed part with the macros, types and
 * declarations comes first, and a loop then appends the binary constants, one define to a line.
 */
#pragma once

#include <string>

// A stand-in for what an Arduino sketch sees of the core before its own
// code: the macros, types and functions of the AVR core's Arduino.h and the
// Uno's pins, the way the core defines them, and every B constant of
// binary.h. C++, as a sketch is compiled; the functions are only declared,
// so a sketch is compiled, not linked.
inline std::string arduinoCoreStandIn()
{
    // The order within the text matters. stdint.h is included before min, max, abs and round
    // become macros, so that they cannot rewrite it. The macro word follows the typedef and both
    // makeWord declarations; as it takes arguments, it is replaced only before a parenthesis, so
    // "word x" still names the type while "word(h, l)" becomes "makeWord(h, l)". The text ends
    // with a line break, which the first define appended below relies on.
    std::string text = R"(#include <stdint.h>
#define HIGH 0x1
#define LOW 0x0
#define INPUT 0x0
#define OUTPUT 0x1
#define INPUT_PULLUP 0x2
#define PI 3.1415926535897932384626433832795
#define HALF_PI 1.5707963267948966192313216916398
#define TWO_PI 6.283185307179586476925286766559
#define DEG_TO_RAD 0.017453292519943295769236907684886
#define RAD_TO_DEG 57.295779513082320876798154814105
#define EULER 2.718281828459045235360287471352
#define SERIAL 0x0
#define DISPLAY 0x1
#define LSBFIRST 0
#define MSBFIRST 1
#define CHANGE 1
#define FALLING 2
#define RISING 3
#define DEFAULT 1
#define EXTERNAL 0
#define INTERNAL 3
#define DEC 10
#define HEX 16
#define OCT 8
#define BIN 2
#define LED_BUILTIN 13
#define min(a, b) ((a) < (b) ? (a) : (b))
#define max(a, b) ((a) > (b) ? (a) : (b))
#define abs(x) ((x) > 0 ? (x) : -(x))
#define constrain(amt, low, high) ((amt) < (low) ? (low) : ((amt) > (high) ? (high) : (amt)))
#define round(x) ((x) >= 0 ? (long)((x) + 0.5) : (long)((x) - 0.5))
#define radians(deg) ((deg) * DEG_TO_RAD)
#define degrees(rad) ((rad) * RAD_TO_DEG)
#define sq(x) ((x) * (x))
#define interrupts() ((void)0)
#define noInterrupts() ((void)0)
#define lowByte(w) ((uint8_t)((w) & 0xff))
#define highByte(w) ((uint8_t)((w) >> 8))
#define bitRead(value, bit) (((value) >> (bit)) & 0x01)
#define bitSet(value, bit) ((value) |= (1UL << (bit)))
#define bitClear(value, bit) ((value) &= ~(1UL << (bit)))
#define bitWrite(value, bit, bitvalue) ((bitvalue) ? bitSet(value, bit) : bitClear(value, bit))
#define bit(b) (1UL << (b))
typedef unsigned int word;
typedef bool boolean;
typedef uint8_t byte;
void init(void);
void setup(void);
void loop(void);
void yield(void);
void pinMode(uint8_t pin, uint8_t mode);
void digitalWrite(uint8_t pin, uint8_t val);
int digitalRead(uint8_t pin);
int analogRead(uint8_t pin);
void analogWrite(uint8_t pin, int val);
unsigned long millis(void);
unsigned long micros(void);
void delay(unsigned long ms);
void delayMicroseconds(unsigned int us);
unsigned long pulseIn(uint8_t pin, uint8_t state, unsigned long timeout);
void shiftOut(uint8_t dataPin, uint8_t clockPin, uint8_t bitOrder, uint8_t val);
uint8_t shiftIn(uint8_t dataPin, uint8_t clockPin, uint8_t bitOrder);
void attachInterrupt(uint8_t interruptNum, void (*userFunc)(void), int mode);
void detachInterrupt(uint8_t interruptNum);
word makeWord(uint16_t w);
word makeWord(byte h, byte l);
#define word(...) makeWord(__VA_ARGS__)
void tone(uint8_t pin, unsigned int frequency, unsigned long duration = 0);
void noTone(uint8_t pin);
long random(long howbig);
long random(long howsmall, long howbig);
void randomSeed(unsigned long seed);
long map(long x, long in_min, long in_max, long out_min, long out_max);
class String
{
public:
    String(const char *text = "");
};
class HardwareSerial
{
public:
    void begin(unsigned long baud);
};
extern HardwareSerial Serial;
static const uint8_t A0 = 14;
static const uint8_t A1 = 15;
static const uint8_t A2 = 16;
static const uint8_t A3 = 17;
static const uint8_t A4 = 18;
static const uint8_t A5 = 19;
static const uint8_t A6 = 20;
static const uint8_t A7 = 21;
)";
    // Each width from 1 to 8 digits gets its own names, since leading zeros make a different
    // identifier: B1, B01 and B001 are three macros, all of value 1. That makes 2 + 4 + ... + 256
    // = 510 defines with no name twice.
    for (int digits = 1; digits <= 8; ++digits) {
        for (int value = 0; value < 1 << digits; ++value) {
            text += "#define B";
            // Goes from the highest bit down, so the name reads as the number is written: 3 digits
            // and value 5 give 1, 0, 1, and the line "#define B101 5".
            for (int at = digits - 1; at >= 0; --at)
                text += (value >> at) & 1 ? '1' : '0';
            // The blank is joined to a std::string; added to the bare int it would be summed as a
            // number.
            text += ' ' + std::to_string(value) + '\n';
        }
    }
    return text;
}
