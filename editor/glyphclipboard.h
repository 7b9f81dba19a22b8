#pragma once

#include "font/glyph.h"

#include <QImage>

#include <optional>

class QMimeData;

namespace editor {

// A glyph on the clipboard: its line of the font file as plain text, to paste
// into a text editor and back, and a picture of it for other programs.
QMimeData *glyphMimeData(const font::Glyph &glyph);
// The glyph of clipboard data whose text is a glyph line; nothing else is one.
std::optional<font::Glyph> glyphFromMimeData(const QMimeData *data);

// Black dots on white, each dot a square of dotPixels.
constexpr int dotPixels = 8;
QImage glyphImage(const font::Glyph &glyph);

} // namespace editor
