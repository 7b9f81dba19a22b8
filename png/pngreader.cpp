#include "png/pngreader.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace png {

namespace {

constexpr std::size_t MaxWarnings = 8;
// What libpng holds and what it warns of depend on where its input breaks:
// it saves a chunk that a piece ends in and reads one that a piece holds
// whole in place, and warns of data past the image once a piece. Fed in
// slices of one size from the file's start, it says and holds the same
// whichever pieces the file came in.
constexpr std::size_t SliceBytes = 64 * 1024;

} // namespace

// Everything libpng's callbacks reach, kept apart from the frames that libpng
// jumps across on an error.
struct Reader::Core
{
    PixelSink *sink = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    State state = State::Reading;
    std::size_t memory = 0; // what libpng holds now
    std::size_t maxMemory = 0;
    bool interlaced = false;
    std::uint32_t width = 0;
    std::string error;
    char errorText[256] = {};
    std::vector<std::string> warnings;
    std::string slice; // the start of the next slice
};

namespace {

using Core = Reader::Core;

Core &coreOf(png_structp png)
{
    return *static_cast<Core *>(png_get_error_ptr(png));
}

// libpng's errors end here: the text is kept in a plain array, as nothing
// that allocates may run before the jump back to processData().
[[noreturn]] void onError(png_structp png, png_const_charp message)
{
    Core &core = coreOf(png);
    std::snprintf(core.errorText, sizeof core.errorText, "%s", message);
    png_longjmp(png, 1);
}

// Each block that libpng allocates carries its size before it, so that what
// libpng holds can be counted.
constexpr std::size_t BlockHeader = alignof(std::max_align_t);

png_voidp onAllocate(png_structp png, png_alloc_size_t size)
{
    Core &core = *static_cast<Core *>(png_get_mem_ptr(png));
    if (size > core.maxMemory - core.memory)
        return nullptr;
    auto *block = static_cast<unsigned char *>(std::malloc(BlockHeader + size));
    if (block == nullptr)
        return nullptr;
    *reinterpret_cast<std::size_t *>(block) = size;
    core.memory += size;
    return block + BlockHeader;
}

void onFree(png_structp png, png_voidp pointer)
{
    if (pointer == nullptr)
        return;
    Core &core = *static_cast<Core *>(png_get_mem_ptr(png));
    unsigned char *block = static_cast<unsigned char *>(pointer) - BlockHeader;
    core.memory -= *reinterpret_cast<std::size_t *>(block);
    std::free(block);
}

void onWarning(png_structp png, png_const_charp message) noexcept
{
    Core &core = coreOf(png);
    if (core.warnings.size() >= MaxWarnings)
        return;
    try {
        const std::string warning(message);
        if (std::find(core.warnings.begin(), core.warnings.end(), warning) == core.warnings.end())
            core.warnings.push_back(warning);
    } catch (...) { }
}

// Every colour type and depth as 8-bit RGBA: palettes and grey of fewer bits
// expanded, tRNS turned into alpha, 16 bits cut to 8, grey made colour, an
// opaque alpha added where the image has none. The interlaced passes are left
// as they are, so that no more than a row of the image is ever held.
void onInfo(png_structp png, png_infop info)
{
    Core &core = coreOf(png);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    if (png_get_channels(png, info) != 4 || png_get_bit_depth(png, info) != 8)
        png_error(png, "not turned into 8-bit RGBA");
    core.width = width;
    core.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    if (!core.sink->takeSize(width, png_get_image_height(png, info))) {
        core.state = Reader::State::Stopped;
        png_process_data_pause(png, 0);
    }
}

void onRow(png_structp png, png_bytep pixels, png_uint_32 number, int pass)
{
    if (pixels == nullptr)
        return;
    Core &core = coreOf(png);
    Row row;
    std::size_t count = core.width;
    if (core.interlaced) {
        row.y = PNG_ROW_FROM_PASS_ROW(number, pass);
        row.firstColumn = PNG_PASS_START_COL(pass);
        row.columnStep = 1u << PNG_PASS_COL_SHIFT(pass);
        count = PNG_PASS_COLS(core.width, pass);
    } else {
        row.y = number;
    }
    row.rgba = std::span<const std::uint8_t>(pixels, count * 4);
    core.sink->takeRow(row);
}

void onEnd(png_structp png, png_infop)
{
    coreOf(png).state = Reader::State::Ended;
}

// The one frame that calls setjmp. An error jumps back here across libpng's
// own frames and the callbacks above, none of which holds an object with a
// destructor at a call into libpng.
bool processData(png_structp png, png_infop info, png_bytep bytes, std::size_t size)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_process_data(png, info, bytes, size);
    return true;
}

void process(Core &core, std::string_view slice)
{
    if (core.state != Reader::State::Reading || slice.empty())
        return;
    // libpng only reads the bytes, whatever its pointer's type says.
    auto *bytes = reinterpret_cast<png_bytep>(const_cast<char *>(slice.data()));
    if (!processData(core.png, core.info, bytes, slice.size())) {
        core.state = Reader::State::Failed;
        core.error = core.errorText;
    }
}

} // namespace

Reader::Reader(PixelSink &sink, const ReadLimits &limits) : m_core(std::make_unique<Core>())
{
    Core &core = *m_core;
    core.sink = &sink;
    core.maxMemory = limits.maxMemory;
    core.png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &core, onError, onWarning, &core,
                                        onAllocate, onFree);
    if (core.png != nullptr)
        core.info = png_create_info_struct(core.png);
    if (core.info == nullptr) {
        core.state = State::Failed;
        core.error = "out of memory";
        return;
    }
    png_set_benign_errors(core.png, 1);
    png_set_user_limits(core.png, limits.maxWidth, limits.maxHeight);
    png_set_chunk_malloc_max(core.png, limits.maxChunkBytes);
    png_set_chunk_cache_max(core.png, limits.maxKeptChunks);
    png_set_progressive_read_fn(core.png, &core, onInfo, onRow, onEnd);
}

Reader::~Reader()
{
    png_destroy_read_struct(&m_core->png, &m_core->info, nullptr);
}

bool Reader::feed(std::string_view bytes)
{
    Core &core = *m_core;
    while (core.state == State::Reading && !bytes.empty()) {
        if (core.slice.empty() && bytes.size() >= SliceBytes) {
            process(core, bytes.substr(0, SliceBytes));
            bytes.remove_prefix(SliceBytes);
            continue;
        }
        const std::string_view piece = bytes.substr(0, SliceBytes - core.slice.size());
        core.slice += piece;
        bytes.remove_prefix(piece.size());
        if (core.slice.size() == SliceBytes) {
            process(core, core.slice);
            core.slice.clear();
        }
    }
    return core.state == State::Reading;
}

void Reader::finish()
{
    process(*m_core, m_core->slice);
    std::string().swap(m_core->slice);
}

Reader::State Reader::state() const
{
    return m_core->state;
}

const std::string &Reader::error() const
{
    return m_core->error;
}

const std::vector<std::string> &Reader::warnings() const
{
    return m_core->warnings;
}

std::uint32_t Reader::width() const
{
    return m_core->info == nullptr ? 0 : png_get_image_width(m_core->png, m_core->info);
}

std::uint32_t Reader::height() const
{
    return m_core->info == nullptr ? 0 : png_get_image_height(m_core->png, m_core->info);
}

} // namespace png
