#pragma once

#include "picture/picture.h"

#include <optional>
#include <string>
#include <string_view>

namespace picture {

enum class PictureFormat {
    Png, // through libpng, with alpha where the picture has one
    Bmp, // 24 bits a pixel, no alpha
    Ppm, // binary, P6
    Pbm, // binary, P4: a pixel darker than middle grey is black
};

// The format of a file name's extension ("png", "bmp", "ppm", "pbm", in any
// case), or none.
std::optional<PictureFormat> formatOfExtension(std::string_view extension);
// The extension of the format, in lower case: "png".
std::string_view extensionOf(PictureFormat format);

// The bytes of the picture's file; none for an empty picture, or where
// libpng refuses it.
std::optional<std::string> encode(const Picture &picture, PictureFormat format);

} // namespace picture
