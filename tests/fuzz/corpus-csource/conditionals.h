/*
 * With FORCE undefined, the conditionals drop the first array and keep the second, BYTES being 40.
 */
#ifndef FONT_H
#define FONT_H
#define USE_EXTENDED 0
#define WIDTH 5
#define BYTES (WIDTH * 8)
#if (USE_EXTENDED) || defined(FORCE) && !defined NONE
const char extended[] = {1, 2};
#elif BYTES == 40 && 'A' == 65
const char table[BYTES] = {0x1F, 017, 0b101, 1'000u, -1};
#elifdef OTHER
#else
#error "no font"
#endif
#undef WIDTH
#endif /* FONT_H */
