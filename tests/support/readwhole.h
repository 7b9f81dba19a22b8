#pragma once

#include "font/formats/fontreader.h"

#include <string_view>

// The whole file fed to a new reader at once, as the file access feeds it a
// file that fits one read.
template<class Reader> font::ReadResult readWhole(std::string_view bytes)
{
    Reader reader;
    reader.feed(bytes);
    return reader.finish();
}
