
/* Not a font of bytes: 16-bit values, a negative one, and a list that
 * never closes. */
#include <stdint.h>

static const char *name = "font {5x8}";
static const char brace = '{';
enum { WIDTH = 5, HEIGHT = 8 };

static const uint16_t font[] = {
    0x0100, 0x00, -1, 0x1'F, 0b101, 017, 99999999999999999999999,
    1.5, 0x1e+1, 08, // }
    0x00, 0x7F
