#pragma once

#include "picture/picture.h"

#include <QImage>

namespace platform {

// A picture as the toolkit draws it, and back: the pixels as they are,
// 32 bits each, alpha where the picture has one.
QImage imageOf(const picture::Picture &picture);
picture::Picture pictureOf(const QImage &image);

} // namespace platform
