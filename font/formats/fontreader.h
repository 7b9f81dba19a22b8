#pragma once

#include "font/formats/readresult.h"

#include <string_view>

namespace font {

// A format's reader takes its file in pieces of any size, as they are read,
// and says when it needs no more, so that no file is read further than its
// font. One reader reads one file.
class FontReader
{
public:
    virtual ~FontReader() = default;

    // Takes the next piece of the file. Returns false once it needs no more.
    virtual bool feed(std::string_view bytes) = 0;
    virtual bool needsMore() const = 0;
    // The file has ended, or the reader needs no more of it.
    virtual ReadResult finish() = 0;

protected:
    FontReader() = default;
    FontReader(const FontReader &) = default;
    FontReader &operator=(const FontReader &) = default;
};

} // namespace font
