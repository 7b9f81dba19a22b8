#pragma once

#include "font/formats/fontreader.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string_view>

// The file fed to the reader in pieces of the sizes that nextSize gives, for
// as long as it asks for more, as the file access feeds it a file that takes
// more than one read.
template<std::invocable NextSize>
font::ReadResult readInPieces(font::FontReader &reader, std::string_view file, NextSize nextSize)
{
    while (!file.empty() && reader.needsMore()) {
        const std::size_t size = std::clamp<std::size_t>(nextSize(), 1, file.size());
        reader.feed(file.substr(0, size));
        file.remove_prefix(size);
    }
    return reader.finish();
}

inline font::ReadResult readInPieces(font::FontReader &reader, std::string_view file,
                                     std::size_t pieceSize)
{
    return readInPieces(reader, file, [pieceSize] { return pieceSize; });
}

// The first field in which two readings differ, by its name; none where they
// agree in every one. A file read in pieces must read as it does whole.
inline const char *differingField(const font::ReadResult &a, const font::ReadResult &b)
{
    if (a.status != b.status)
        return "status";
    if (a.problem.kind != b.problem.kind)
        return "problem.kind";
    if (a.problem.line != b.problem.line)
        return "problem.line";
    if (a.problem.value != b.problem.value)
        return "problem.value";
    if (a.problem.limit != b.problem.limit)
        return "problem.limit";
    if (a.problem.word != b.problem.word)
        return "problem.word";
    if (a.glyphs != b.glyphs)
        return "glyphs";
    if (a.clippedCodes != b.clippedCodes)
        return "clippedCodes";
    if (a.split.ascent != b.split.ascent || a.split.chosen != b.split.chosen ||
        a.split.shiftedBy != b.split.shiftedBy || a.split.fontHeight != b.split.fontHeight ||
        a.split.lostDots != b.split.lostDots)
        return "split";
    if (a.placedOnBaseline != b.placedOnBaseline)
        return "placedOnBaseline";
    if (a.endFontMissing != b.endFontMissing)
        return "endFontMissing";
    if (a.pngWarnings != b.pngWarnings)
        return "pngWarnings";
    if (a.reading.has_value() != b.reading.has_value())
        return "reading";
    if (a.reading) {
        const font::TableReading &x = *a.reading;
        const font::TableReading &y = *b.reading;
        if (x.bits != y.bits || x.glyphs != y.glyphs || x.bytesPerGlyph != y.bytesPerGlyph ||
            x.firstCode != y.firstCode || x.shapeGuessed != y.shapeGuessed ||
            x.bitOrderGuessed != y.bitOrderGuessed)
            return "reading";
    }
    if (a.glyphLines != b.glyphLines)
        return "glyphLines";
    if (a.problem.names != b.problem.names)
        return "problem.names";
    if (a.arrayName != b.arrayName || a.otherFonts != b.otherFonts ||
        a.otherFontCount != b.otherFontCount)
        return "otherFonts";
    return nullptr;
}
