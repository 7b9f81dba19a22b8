/*******************************************************************************
 * Size: 8 px
 * Bpp: 1
 * Opts: pixelkiln, the 6 x 8 cell, codes 32 to 191
 ******************************************************************************/

#ifdef LV_LVGL_H_INCLUDE_SIMPLE
#include "lvgl.h"
#else
#include "lvgl/lvgl.h"
#endif

#ifndef LCD_FONT
#define LCD_FONT 1
#endif

#if LCD_FONT

/*-----------------
 *    BITMAPS
 *----------------*/

/*Store the image of the glyphs*/
static LV_ATTRIBUTE_LARGE_CONST const uint8_t glyph_bitmap[] = {
    /* U+0020 " " */
    0xf2, 0xef, 0xf8, 0x2, 0x9d, 0x6a,

    /* U+0021 "!" */
    0xbb, 0xf6, 0x27, 0x1b, 0x2e, 0x33,

    /* U+0022 "\"" */
    0xc2, 0xf7, 0x25, 0xbb, 0x73, 0xa1,

    /* U+0023 "#" */
    0x2f, 0xa8, 0xd, 0xc5, 0xf8, 0x59,

    /* U+0024 "$" */
    0x49, 0x92, 0xbd, 0x17, 0xd7, 0xdf,

    /* U+0025 "%" */
    0x6f, 0x67, 0x35, 0xf8, 0x52, 0xf9,

    /* U+0026 "&" */
    0x38, 0x34, 0x74, 0x58, 0xd9, 0x4e,

    /* U+0027 "'" */
    0x30, 0xe6, 0xc, 0x7f, 0x38,

    /* U+0028 "(" */
    0xd8, 0xd, 0x4b, 0x6, 0x6f, 0x43,

    /* U+0029 ")" */
    0x5a, 0x3d, 0xa8, 0xcb, 0xbd, 0xca,

    /* U+002A "*" */
    0x1c, 0x8a, 0x5a, 0xc2, 0xd, 0xb6,

    /* U+002B "+" */
    0x69, 0xfb, 0xd2, 0xbb, 0xd5, 0x15,

    /* U+002C "," */
    0x41, 0xcd, 0x19, 0x71, 0x4d, 0xda,

    /* U+002D "-" */
    0xd7, 0x8f, 0x60, 0x96, 0x51, 0x5a,

    /* U+002E "." */
    0x99, 0x8, 0x72, 0x4, 0x22, 0xbc,

    /* U+002F "/" */
    0x8e, 0x54, 0xb1, 0xef, 0xc, 0xdd,

    /* U+0030 "0" */
    0xea, 0xdf, 0xfb, 0x65, 0xfc, 0xa1,

    /* U+0031 "1" */
    0x85, 0xa4, 0xc, 0x18, 0x9d, 0xd1,

    /* U+0032 "2" */
    0xd2, 0xa0, 0xf1, 0x74, 0x4b, 0x4b,

    /* U+0033 "3" */
    0xbd, 0x67, 0x59, 0x73, 0x4a, 0x21,

    /* U+0034 "4" */
    0x90, 0xe5, 0xeb, 0xe6, 0x3b, 0xbd,

    /* U+0035 "5" */
    0x6e, 0x1d, 0x70, 0x66, 0x16, 0x46,

    /* U+0036 "6" */
    0x1d, 0x36, 0x30, 0x5b, 0xdd, 0xe3,

    /* U+0037 "7" */
    0xc7, 0x0, 0x10, 0x76, 0xf, 0x53,

    /* U+0038 "8" */
    0xe4, 0xbb, 0x5, 0xb3, 0xac, 0xcd,

    /* U+0039 "9" */
    0xf3, 0x97, 0x69, 0x95, 0xf4, 0x71,

    /* U+003A ":" */
    0x9, 0x7b, 0xf5, 0xbd, 0x19, 0x65,

    /* U+003B ";" */
    0x45, 0x75, 0xae, 0x40, 0x52, 0x4c,

    /* U+003C "<" */
    0x8b, 0x38, 0x8d, 0xd0, 0xc3, 0xea,

    /* U+003D "=" */
    0x20, 0xaa, 0x11, 0x86, 0x93, 0xbe,

    /* U+003E ">" */
    0x6, 0x5a, 0x22, 0xbd, 0x85, 0x76,

    /* U+003F "?" */
    0x56, 0x83, 0xbb, 0x33, 0x21, 0x40,

    /* U+0040 "@" */
    0x76, 0x3a, 0xb5, 0x1e, 0x42, 0x66,

    /* U+0041 "A" */
    0xa1, 0x88, 0x93, 0xdb, 0xca, 0xe,

    /* U+0042 "B" */
    0x7, 0x5f, 0xef, 0x8f, 0xdf, 0xb5,

    /* U+0043 "C" */
    0xc1, 0xe8, 0xe7, 0xbd, 0xc9, 0x50,

    /* U+0044 "D" */
    0x84, 0xd5, 0x9d, 0x29, 0xa6, 0x2e,

    /* U+0045 "E" */
    0xfd, 0x4, 0x42, 0xcc, 0x74, 0x26,

    /* U+0046 "F" */
    0xf3, 0x63, 0x4a, 0x16, 0xd4, 0x1a,

    /* U+0047 "G" */
    0xe, 0xd0, 0x42, 0x82, 0xf6, 0xfa,

    /* U+0048 "H" */
    0x9f, 0x24, 0x63, 0x10, 0xff, 0xae,

    /* U+0049 "I" */
    0x1a, 0x4, 0x3d, 0xc5, 0x14, 0x74,

    /* U+004A "J" */
    0x36, 0xb6, 0x1f, 0x20, 0x64, 0x8a,

    /* U+004B "K" */
    0x38, 0x10, 0xeb, 0x26, 0x6e, 0xb7,

    /* U+004C "L" */
    0x32, 0xf9, 0x40, 0xc4, 0xee, 0xaa,

    /* U+004D "M" */
    0x8e, 0x77, 0xff, 0x5, 0x32, 0x86,

    /* U+004E "N" */
    0xf4, 0x7c, 0x6d, 0x2b, 0xb3, 0xcf,

    /* U+004F "O" */
    0x81, 0x4e, 0xcc, 0x2d, 0x7a, 0x12,

    /* U+0050 "P" */
    0xc0, 0x98, 0x83, 0xa, 0x92, 0x7c,

    /* U+0051 "Q" */
    0xe9, 0x9e, 0x3a, 0x70, 0x38, 0xca,

    /* U+0052 "R" */
    0x4a, 0x9d, 0x7f, 0xee, 0x97, 0xd1,

    /* U+0053 "S" */
    0xa, 0xfa, 0xee, 0xb7, 0x2e, 0x13,

    /* U+0054 "T" */
    0xe7, 0x78, 0xd9, 0x3d, 0x14, 0xd7,

    /* U+0055 "U" */
    0xf4, 0xbc, 0x92, 0xb3, 0xe2, 0x5b,

    /* U+0056 "V" */
    0x56, 0xca, 0x74, 0xd6, 0xa4, 0x18,

    /* U+0057 "W" */
    0x41, 0x4c, 0x19, 0x7b, 0xb1, 0x1c,

    /* U+0058 "X" */
    0x34, 0x89, 0x99, 0xa6, 0xa4, 0xdd,

    /* U+0059 "Y" */
    0xb0, 0x3e, 0x73, 0x7, 0xcb, 0x7f,

    /* U+005A "Z" */
    0xdf, 0xd, 0xe6, 0xda, 0x86, 0xf1,

    /* U+005B "[" */
    0x31, 0x3, 0xbd, 0xb, 0x6e, 0x18,

    /* U+005C "\\" */
    0x1f, 0xab, 0xdd, 0x41, 0x4, 0x92,

    /* U+005D "]" */
    0x36, 0xef, 0xdd, 0x15, 0x24, 0x58,

    /* U+005E "^" */
    0xfd, 0xa4, 0xf5, 0x25, 0x4, 0xcb,

    /* U+005F "_" */
    0xe2, 0xea, 0xca, 0x2c, 0xa2, 0x8,

    /* U+0060 "`" */
    0x4a, 0xe5, 0x9f, 0x16, 0x9d, 0xce,

    /* U+0061 "a" */
    0x5a, 0x81, 0x91, 0xda, 0x40, 0xbb,

    /* U+0062 "b" */
    0x40, 0x73, 0xbb, 0x19, 0x6, 0xfe,

    /* U+0063 "c" */
    0x66, 0xc1, 0xcf, 0x78, 0x26, 0x9b,

    /* U+0064 "d" */
    0x14, 0x4b, 0xc1, 0xbe, 0x9c, 0xe,

    /* U+0065 "e" */
    0xe8, 0x77, 0x11, 0xf1, 0xaa, 0x79,

    /* U+0066 "f" */
    0x47, 0x6b, 0xff, 0x76, 0x70, 0x7c,

    /* U+0067 "g" */
    0x20, 0x59, 0xf9, 0x6b, 0x1, 0xe4,

    /* U+0068 "h" */
    0x9, 0x8f, 0x21, 0x9b, 0x1, 0x1e,

    /* U+0069 "i" */
    0xa3, 0x4b, 0x7c, 0x92, 0xa4, 0xd,

    /* U+006A "j" */
    0xf3, 0x6a, 0x68, 0x3f, 0x33, 0x23,

    /* U+006B "k" */
    0x46, 0xd, 0xe, 0xa3, 0x9b, 0xf6,

    /* U+006C "l" */
    0x19, 0x13, 0xdb, 0x82, 0xa2, 0xf,

    /* U+006D "m" */
    0x74, 0xdc, 0x37, 0x45, 0x52, 0x34,

    /* U+006E "n" */
    0xd9, 0xaa, 0xbf, 0xb7, 0x81, 0x88,

    /* U+006F "o" */
    0xae, 0x42, 0x5d, 0xdc, 0xb0, 0xe9,

    /* U+0070 "p" */
    0x4, 0xeb, 0x69, 0x4d, 0x9a, 0x72,

    /* U+0071 "q" */
    0x32, 0xdc, 0xbe, 0x97, 0x6b, 0xf4,

    /* U+0072 "r" */
    0x96, 0xca, 0xbf, 0x35, 0x23, 0xf0,

    /* U+0073 "s" */
    0x75, 0xbc, 0xf, 0xb2, 0xfe, 0x51,

    /* U+0074 "t" */
    0x70, 0x87, 0x5d, 0xd0, 0xe1, 0x51,

    /* U+0075 "u" */
    0xb1, 0x22, 0x25, 0x23, 0xcc, 0x5f,

    /* U+0076 "v" */
    0xff, 0x5a, 0x42, 0xad, 0xb2, 0x48,

    /* U+0077 "w" */
    0x7f, 0x86, 0xe3, 0xa7, 0x1e, 0xd4,

    /* U+0078 "x" */
    0xd0, 0x8d, 0x65, 0xd6, 0x0, 0x82,

    /* U+0079 "y" */
    0x5e, 0x5a, 0xe9, 0xb8, 0xd9, 0xcf,

    /* U+007A "z" */
    0xc8, 0x8, 0xd2, 0xfd, 0xb1, 0x29,

    /* U+007B "{" */
    0x6e, 0xfb, 0x91, 0xf3, 0xc9, 0xac,

    /* U+007C "|" */
    0x57, 0xa8, 0x4d, 0x36, 0xd6, 0x2f,

    /* U+007D "}" */
    0x47, 0xa, 0x53, 0x7d, 0xea, 0x85,

    /* U+007E "~" */
    0x52, 0x68, 0x5b, 0x58, 0x14, 0xcf,

    /* U+007F */
    0xcc, 0x28, 0xc7, 0x78, 0xeb, 0x6d,

    /* U+0080 */
    0xf4, 0x3e, 0x4e, 0x3a, 0xbc, 0xc3,

    /* U+0081 */
    0x4c, 0x58, 0xa0, 0x15, 0x65, 0xf7,

    /* U+0082 */
    0x81, 0xd8, 0x17, 0xe8, 0xd8, 0xba,

    /* U+0083 */
    0xff, 0x79, 0xcd, 0x1a, 0xdd, 0x19,

    /* U+0084 */
    0x8, 0xd1, 0x79, 0x2e, 0x45, 0xa,

    /* U+0085 */
    0xc4, 0xbb, 0xb0, 0x33, 0x86, 0x63,

    /* U+0086 */
    0xc7, 0xbf, 0x28, 0xdf, 0x6f, 0xee,

    /* U+0087 */
    0x7a, 0xd3, 0xcf, 0x35, 0x6d, 0xf1,

    /* U+0088 */
    0xed, 0x3e, 0x50, 0xf2, 0xaa, 0x4c,

    /* U+0089 */
    0xad, 0x91, 0x3f, 0xfa, 0xff, 0x53,

    /* U+008A */
    0x32, 0x3b, 0x80, 0x66, 0xd0, 0x99,

    /* U+008B */
    0x91, 0xe5, 0x72, 0xc5, 0xde, 0x50,

    /* U+008C */
    0xbb, 0xe3, 0x90, 0x66, 0x3, 0x0,

    /* U+008D */
    0x4, 0x1, 0x22, 0x4c, 0x8e, 0xc5,

    /* U+008E */
    0xd0, 0x69, 0x6f, 0x73, 0xe5, 0xdb,

    /* U+008F */
    0x26, 0xb4, 0x39, 0x33, 0xb8, 0x14,

    /* U+0090 */
    0x42, 0x6f, 0x92, 0xfe, 0xb8, 0x87,

    /* U+0091 */
    0x3c, 0x6b, 0x5, 0xd4, 0xf4, 0x9b,

    /* U+0092 */
    0xc2, 0x5c, 0xf8, 0x13, 0x44, 0x78,

    /* U+0093 */
    0x9b, 0xa0, 0x14, 0x64, 0xce, 0x63,

    /* U+0094 */
    0x83, 0xd3, 0xbc, 0xc5, 0xfa, 0xab,

    /* U+0095 */
    0x15, 0xbd, 0xd7, 0x85, 0xfc, 0x74,

    /* U+0096 */
    0x36, 0xe1, 0x1a, 0x65, 0x20,

    /* U+0097 */
    0x3b, 0xad, 0x7, 0xb9, 0xe9, 0x57,

    /* U+0098 */
    0xf4, 0x97, 0x39, 0xe3, 0xf3, 0xbe,

    /* U+0099 */
    0xdb, 0xdd, 0x63, 0xf0, 0x4b, 0xec,

    /* U+009A */
    0x4d, 0x6c, 0x35, 0xac, 0x96, 0x16,

    /* U+009B */
    0x70, 0xce, 0xc2, 0x1, 0x2, 0xb3,

    /* U+009C */
    0x60, 0x76, 0x18, 0x82, 0xe6, 0xc7,

    /* U+009D */
    0x80, 0x79, 0xdb, 0xb8, 0x88, 0xbd,

    /* U+009E */
    0xa1, 0x43, 0xac, 0x90, 0xe1, 0xe6,

    /* U+009F */
    0xa, 0xc3, 0x24, 0xa5, 0xd7, 0x72,

    /* U+00A0 */
    0x9e, 0x57, 0x7f, 0x1f, 0x36, 0xaf,

    /* U+00A1 */
    0x5, 0x19, 0x42, 0x28, 0xe4, 0x2b,

    /* U+00A2 */
    0x14, 0xec, 0xa2, 0x56, 0x17, 0xdb,

    /* U+00A3 */
    0xc8, 0x83, 0x5, 0x3d, 0xb4, 0x43,

    /* U+00A4 */
    0x36, 0x50, 0x4c, 0x14, 0xb3, 0xd3,

    /* U+00A5 */
    0xc2, 0x7a, 0xe2, 0x59, 0x32, 0x8a,

    /* U+00A6 */
    0xa4, 0x9b, 0xdc, 0xf1, 0x8e, 0xd3,

    /* U+00A7 */
    0x2d, 0x94, 0x71, 0x8a, 0x8c, 0xd1,

    /* U+00A8 */
    0x33, 0xba, 0x90, 0x5f, 0xd8, 0xad,

    /* U+00A9 */
    0x4c, 0x4, 0xc6, 0x40, 0xf8, 0x77,

    /* U+00AA */
    0x87, 0xfe, 0xc7, 0xc5, 0xa0, 0x35,

    /* U+00AB */
    0x6d, 0x17, 0xb0, 0xed, 0xf, 0xb0,

    /* U+00AC */
    0x2d, 0x40, 0x56, 0xe6, 0x1d, 0xd5,

    /* U+00AD */
    0x5f, 0xd5, 0xae, 0xdd, 0xbc, 0xe,

    /* U+00AE */
    0xb2, 0xdc, 0x7a, 0xb, 0x1, 0x5e,

    /* U+00AF */
    0x53, 0x66, 0x7f, 0xb6, 0x8, 0x2d,

    /* U+00B0 */
    0xcb, 0x8f, 0x78, 0x50, 0x12, 0xfe,

    /* U+00B1 */
    0x4a, 0xf4, 0x9, 0x8b, 0xbc, 0x9f,

    /* U+00B2 */
    0xc3, 0x10, 0xaa, 0xae, 0x30, 0xcc,

    /* U+00B3 */
    0x3f, 0x22, 0x23, 0x47, 0xfc, 0x60,

    /* U+00B4 */
    0x1d, 0xd6, 0xc6, 0x25, 0xbf, 0x12,

    /* U+00B5 */
    0x4f, 0xe3, 0x9e, 0xcd, 0x67, 0x1,

    /* U+00B6 */
    0xbb, 0x4b, 0x34, 0x23, 0xa, 0xdc,

    /* U+00B7 */
    0x18, 0xcb, 0xf8, 0xcf, 0xea, 0x6,

    /* U+00B8 */
    0x2c, 0x7a, 0x27, 0x96, 0x90, 0x5d,

    /* U+00B9 */
    0x6e, 0x71, 0x33, 0xaa, 0xaf, 0xd1,

    /* U+00BA */
    0xa3, 0x48, 0x7f, 0x10, 0x60, 0xa2,

    /* U+00BB */
    0x6d, 0x6f, 0x84, 0x1a, 0x5c, 0x94,

    /* U+00BC */
    0x96, 0xe9, 0xd5, 0xa1, 0x50, 0x3c,

    /* U+00BD */
    0xe9, 0x80, 0x30, 0xd3, 0x0, 0x6c,

    /* U+00BE */
    0x81, 0x4d, 0x2a, 0x70, 0x3, 0xc8,

    /* U+00BF */
    0xee, 0x76, 0xc2, 0x1c, 0xaa, 0x6b
};


/*---------------------
 *  GLYPH DESCRIPTION
 *--------------------*/

static const lv_font_fmt_txt_glyph_dsc_t glyph_dsc[] = {
    {.bitmap_index = 0, .adv_w = 0, .box_w = 0, .box_h = 0, .ofs_x = 0, .ofs_y = 0} /* id = 0 reserved */,
    {.bitmap_index = 0, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 6, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 12, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 18, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 24, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 30, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 36, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 42, .adv_w = 96, .box_w = 5, .box_h = 8, .ofs_x = 1, .ofs_y = -1},
    {.bitmap_index = 47, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 53, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 59, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 65, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 71, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 77, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 83, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 89, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 95, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 101, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 107, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 113, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 119, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 125, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 131, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 137, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 143, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 149, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 155, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 161, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 167, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 173, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 179, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 185, .adv_w = 96, .box_w = 6, .box_h = 7, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 191, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 197, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 203, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 209, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 215, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 221, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 227, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 233, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 239, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 245, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 251, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 257, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 263, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 269, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 275, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 281, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 287, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 293, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 299, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 305, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 311, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 317, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 323, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 329, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 335, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 341, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 347, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 353, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 359, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 365, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 371, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 377, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 383, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 389, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 395, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 401, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 407, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 413, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 419, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 425, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 431, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 437, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 443, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 449, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 455, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 461, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 467, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 473, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 479, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 485, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 491, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 497, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 503, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 509, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 515, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 521, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 527, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 533, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 539, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 545, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 551, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 557, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 563, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 569, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 575, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 581, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 587, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 593, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 599, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 605, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 611, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 617, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 623, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 629, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 635, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 641, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 647, .adv_w = 96, .box_w = 6, .box_h = 7, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 653, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 659, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 665, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 671, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 677, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 683, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 689, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 695, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 701, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 707, .adv_w = 96, .box_w = 6, .box_h = 6, .ofs_x = 0, .ofs_y = 0},
    {.bitmap_index = 712, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 718, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 724, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 730, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 736, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 742, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 748, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 754, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 760, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 766, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 772, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 778, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 784, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 790, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 796, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 802, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 808, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 814, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 820, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 826, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 832, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 838, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 844, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 850, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 856, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 862, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 868, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 874, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 880, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 886, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 892, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 898, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 904, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 910, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 916, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 922, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 928, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 934, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 940, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 946, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1},
    {.bitmap_index = 952, .adv_w = 96, .box_w = 6, .box_h = 8, .ofs_x = 0, .ofs_y = -1}
};

/*---------------------
 *  CHARACTER MAPPING
 *--------------------*/



/*Collect the unicode lists and glyph_id offsets*/
static const lv_font_fmt_txt_cmap_t cmaps[] =
{
    {
        .range_start = 32, .range_length = 160, .glyph_id_start = 1,
        .unicode_list = NULL, .glyph_id_ofs_list = NULL, .list_length = 0, .type = LV_FONT_FMT_TXT_CMAP_FORMAT0_TINY
    }
};



/*--------------------
 *  ALL CUSTOM DATA
 *--------------------*/

#if LVGL_VERSION_MAJOR == 8
/*Store all the custom data of the font*/
static  lv_font_fmt_txt_glyph_cache_t cache;
#endif

#if LVGL_VERSION_MAJOR >= 8
static const lv_font_fmt_txt_dsc_t font_dsc = {
#else
static lv_font_fmt_txt_dsc_t font_dsc = {
#endif
    .glyph_bitmap = glyph_bitmap,
    .glyph_dsc = glyph_dsc,
    .cmaps = cmaps,
    .kern_dsc = NULL,
    .kern_scale = 0,
    .cmap_num = 1,
    .bpp = 1,
    .kern_classes = 0,
    .bitmap_format = 0,
#if LVGL_VERSION_MAJOR == 8
    .cache = &cache
#endif
};



/*-----------------
 *  PUBLIC FONT
 *----------------*/

/*Initialize a public general font descriptor*/
#if LVGL_VERSION_MAJOR >= 8
const lv_font_t lcd_font = {
#else
lv_font_t lcd_font = {
#endif
    .get_glyph_dsc = lv_font_get_glyph_dsc_fmt_txt,    /*Function pointer to get glyph's data*/
    .get_glyph_bitmap = lv_font_get_bitmap_fmt_txt,    /*Function pointer to get glyph's bitmap*/
    .line_height = 8,          /*The maximum line height required by the font*/
    .base_line = 1,             /*Baseline measured from the bottom of the line*/
#if !(LVGL_VERSION_MAJOR == 6 && LVGL_VERSION_MINOR == 0)
    .subpx = LV_FONT_SUBPX_NONE,
#endif
#if LV_VERSION_CHECK(7, 4, 0) || LVGL_VERSION_MAJOR >= 8
    .underline_position = -1,
    .underline_thickness = 1,
#endif
#if LVGL_VERSION_MAJOR > 9 || (LVGL_VERSION_MAJOR == 9 && LVGL_VERSION_MINOR >= 3)
    .static_bitmap = 0,
#endif
    .dsc = &font_dsc,          /*The custom font data. Will be accessed by `get_glyph_bitmap/dsc` */
#if LV_VERSION_CHECK(8, 2, 0) || LVGL_VERSION_MAJOR >= 9
    .fallback = NULL,
#endif
    .user_data = NULL,
};



#endif /*#if LCD_FONT*/
