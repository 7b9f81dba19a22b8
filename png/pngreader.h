#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace png {

constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";

// What libpng is allowed before it refuses a file: the image's size, the
// bytes of an ancillary chunk it decompresses (text, a colour profile), the
// number of those it keeps, and all the memory it takes at once.
struct ReadLimits
{
    std::uint32_t maxWidth = 0;
    std::uint32_t maxHeight = 0;
    std::size_t maxChunkBytes = 0;
    std::uint32_t maxKeptChunks = 0;
    std::size_t maxMemory = 0;
};

// One row as libpng hands it over, of the image or, when it is interlaced, of
// one of its seven passes: pixel i of the row is the image's pixel
// (firstColumn + i * columnStep, y), four bytes of red, green, blue and
// alpha, whatever the file's colour type and bit depth.
struct Row
{
    std::uint32_t y = 0;
    std::uint32_t firstColumn = 0;
    std::uint32_t columnStep = 1;
    std::span<const std::uint8_t> rgba;

    std::size_t pixels() const { return rgba.size() / 4; }
};

// What the reader hands its pixels to. Called from inside libpng, which is C:
// nothing here may throw.
class PixelSink
{
public:
    virtual ~PixelSink() = default;
    // The image's size, before any row; false stops the reading there.
    virtual bool takeSize(std::uint32_t width, std::uint32_t height) noexcept = 0;
    virtual void takeRow(const Row &row) noexcept = 0;

protected:
    PixelSink() = default;
    PixelSink(const PixelSink &) = default;
    PixelSink &operator=(const PixelSink &) = default;
};

// A PNG file read through libpng's progressive reader, in pieces of any size
// as they come, which libpng takes in slices of 64 KiB: it keeps only what it
// needs of the stream (a row or two, an ancillary chunk until its end), never
// the file, and what it allocates past maxMemory fails. Damage that libpng can pass over in an
// ancillary chunk is a warning; in a critical chunk, or a check sum of one, the reading fails with
// libpng's reason.
class Reader
{
public:
    enum class State {
        Reading, // wants more of the file
        Stopped, // the sink refused the image's size
        Ended, // read to the end of the image, IEND
        Failed, // libpng refused the file; error() says why
    };

    Reader(PixelSink &sink, const ReadLimits &limits);
    ~Reader();
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    // Returns false once the reader wants no more.
    bool feed(std::string_view bytes);
    // The file has ended: libpng takes what is left of it.
    void finish();

    State state() const;
    const std::string &error() const;
    // libpng's warnings in the order given; past a few, the rest are dropped.
    const std::vector<std::string> &warnings() const;
    // The size the file's header gives, once libpng has read it, even where
    // it refused the header for being past the limits; 0 before.
    std::uint32_t width() const;
    std::uint32_t height() const;

    // What libpng's callbacks reach, which are no members.
    struct Core;

private:
    std::unique_ptr<Core> m_core;
};

} // namespace png
