#pragma once

#include "font/formats/fontreader.h"
#include "font/glyphtable.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace font {

// The 160 glyphs as one picture: 16 glyphs a row, codes 32 to 47 in the
// first row, 48 to 63 in the second and so on to 191 in the tenth, each
// glyph 6 x 8 dots, each dot scale x scale pixels.
constexpr int SheetGlyphsAcross = 16;
constexpr int SheetGlyphsDown = GlyphCount / SheetGlyphsAcross;
constexpr int SheetDotsAcross = SheetGlyphsAcross * GlyphColumns; // 96
constexpr int SheetDotsDown = SheetGlyphsDown * GlyphRows; // 80
// A dot of 32 pixels a side, as for a picture of the screen, makes a sheet
// of 3072 x 2560: larger is no use to an image editor, and its decoding
// would only cost time.
constexpr int SheetMaxScale = 32;
// The largest PNG file taken, in bytes read; a larger one is refused as
// TooLarge.
constexpr std::size_t SheetMaxFile = 64 * 1024 * 1024;
// Its name in the table of formats.
constexpr std::string_view SheetFormatName = "png";

// Reads a picture sheet from a PNG of any colour type, bit depth and
// interlace, through libpng as the pieces come: a dot is set where the pixel
// at its centre, laid over white, is darker than half brightness, so a sheet
// touched up in an image editor, or with soft edges, still reads. Only the
// dots' centre pixels are kept, never the picture.
class PictureSheetReader : public FontReader
{
public:
    PictureSheetReader();
    ~PictureSheetReader() override;

    bool feed(std::string_view bytes) override;
    bool needsMore() const override;
    // Read, with libpng's warnings about what it passed over in pngWarnings,
    // or NotRecognised without the PNG signature, or Refused: TooLarge for a
    // file past SheetMaxFile, SheetSize for a picture of any size but
    // 96·N x 80·N for an N from 1 to SheetMaxScale (value its width, limit its
    // height), PictureTruncated for a file that ends before the picture's
    // IEND, PictureDamaged (word libpng's reason) for one that libpng refuses.
    ReadResult finish() override;

private:
    struct Decoding;
    std::unique_ptr<Decoding> m_decoding;
};

// The sheet as a PNG of black dots on white, one bit a pixel.
std::string encodePictureSheet(const GlyphTable &glyphs, int scale = 1);

} // namespace font
