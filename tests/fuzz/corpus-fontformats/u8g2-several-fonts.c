#include "u8g2.h"

const uint8_t u8g2_font_broken[26] U8G2_FONT_SECTION("u8g2_font_broken") = 
  "\2\0\3\3\3\4\2\3\4\6\10\0\377\0\0\0\0\0\0\0\0\0\0\41\310";
/*
  Fontname: u8g2_font_a
  Glyphs: 2/2
*/
const uint8_t u8g2_font_a[42] U8G2_FONT_SECTION("u8g2_font_a") = 
  "\2\0\3\3\3\4\2\3\4\6\10\0\377\0\0\0\0\0\0\0\0\0\0\41\6\71\351\250\4\55\5\214\357\40\0\0\0\4\377\377\0";
/*
  Fontname: u8g2_font_b
  Glyphs: 2/2
*/
const uint8_t u8g2_font_b[42] U8G2_FONT_SECTION("u8g2_font_b") = 
  "\2\0\3\3\3\4\2\3\4\6\10\0\377\0\0\0\0\0\0\0\0\0\0\41\6\71\351\250\4\56\5\214\357\40\0\0\0\4\377\377\0";
/*
  Fontname: u8g2_font_c
  Glyphs: 2/2
*/
const uint8_t u8g2_font_c[42] U8G2_FONT_SECTION("u8g2_font_c") = 
  "\2\0\3\3\3\4\2\3\4\6\10\0\377\0\0\0\0\0\0\0\0\0\0\41\6\71\351\250\4\57\5\214\357\40\0\0\0\4\377\377\0";
