#pragma once

#include <QByteArray>
#include <QStringList>

// Reads the display's byte stream as the controller would and names each
// message: "header", "glyph page (486 bytes)", "store page 2",
// "clear, font 4", "test text", "text Hi", "backlight on", "backlight off";
// anything else as "unknown byte 10". The 486 bytes after a header are glyph data.
QStringList decodeLcdStream(const QByteArray &stream);

// The glyph data of the first upload in a stream: the 486 bytes after its
// header (fewer where the stream ends early).
QByteArray glyphDataOf(const QByteArray &stream);
