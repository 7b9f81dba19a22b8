// Fuzz target for the readers of the format table. The input's first byte
// is a format's place in fontFormats(), the rest its file. Whatever the
// bytes, the reader must not crash, must read the same in pieces of any
// sizes as whole, must hand out a font only when read, and a font it accepts
// must come back unchanged through the format's writer. Each format has its
// own checks beside those. The corpus's files are named after their format,
// so that they can be given their byte again should the table's order
// change.

#include "font/formats/bdf.h"
#include "font/formats/carrayreader.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/fontfile.h"
#include "font/formats/fontformats.h"
#include "font/formats/picturesheet.h"

#include "tests/support/readinpieces.h"
#include "tests/support/readwhole.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using font::FontFormat;
using font::ReadResult;
using Kind = font::ImportProblem::Kind;
using Status = ReadResult::Status;

void require(bool condition)
{
    if (!condition)
        std::abort();
}

void requireSame(const ReadResult &a, const ReadResult &b)
{
    require(differingField(a, b) == nullptr);
}

// The pieces are cut where a generator seeded from the bytes says, so that
// a run is repeatable: mostly short pieces, now and then one past the line
// that BDF's reader keeps.
ReadResult readInRandomPieces(const FontFormat &format, std::string_view file,
                              const font::ReadOptions &options)
{
    std::uint32_t seed = 2166136261u;
    for (const char c : file)
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619u;
    std::minstd_rand random(seed);
    return readInPieces(*format.newReader(options), file, [&random] {
        const std::size_t most = random() % 8 == 0 ? 3 * font::BdfMaxLine : 16;
        return std::size_t(1 + random() % most);
    });
}

// The lines of a file as a problem's line counts them, a lone CR ending one
// or not.
long long linesOf(std::string_view file, bool crEndsLines)
{
    return std::count(file.begin(), file.end(), '\n') +
        (crEndsLines ? std::count(file.begin(), file.end(), '\r') : 0) + 1;
}

// pixelkiln's own format read the plain way: split the whole file into
// lines at CR CR LF, CR LF, a lone CR or a lone LF (a last line needs no
// line end), check the first line, and set every dot whose character is not
// "0" or is missing.
ReadResult plainReading(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && bytes.substr(i + 1, 2) == "\r\n")
                i += 2;
            else if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            lines.push_back(line);
            line.clear();
            open = false;
        } else {
            line += c;
            open = true;
        }
    }
    if (open)
        lines.push_back(line);

    ReadResult read;
    if (lines.empty() || lines[0] != font::FontFileHeader)
        return read;
    const int glyphLines = std::min<int>(font::GlyphCount, static_cast<int>(lines.size()) - 1);
    for (int n = 0; n < glyphLines; ++n) {
        const std::string &glyph = lines[static_cast<std::size_t>(n) + 1];
        for (int p = 0; p < font::PixelsPerGlyph; ++p) {
            const bool clear = static_cast<std::size_t>(p) < glyph.size() &&
                glyph[static_cast<std::size_t>(p)] == '0';
            read.glyphs.SetDot(font::FirstCode + n, p, clear ? 0 : 1);
        }
    }
    read.glyphLines = glyphLines;
    read.status = glyphLines == font::GlyphCount ? Status::Read : Status::Truncated;
    return read;
}

void checkFontFile(std::string_view file, const ReadResult &whole)
{
    require(whole.glyphLines >= 0 && whole.glyphLines <= font::GlyphCount);
    require((whole.status == Status::Read) == (whole.glyphLines == font::GlyphCount));
    const ReadResult plain = plainReading(file);
    require(plain.status == whole.status);
    if (whole.status != Status::NotRecognised)
        require(plain.glyphLines == whole.glyphLines);
    if (whole.ok()) {
        require(plain.glyphs == whole.glyphs);
        require(font::encodeFontFile(whole.glyphs).size() == font::FontFileSize);
    }
}

bool isIdentifier(const std::string &name)
{
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (name.empty() || !letter(name.front()) || name.back() == '_' ||
        name.find("__") != std::string::npos)
        return false;
    for (const char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_')
            return false;
    return true;
}

// The C reader asks for no more once it has finished, and says what it
// refuses by a problem of its own; the array's name made from the same
// bytes is an identifier, and the header written under it reads back.
void checkCArray(std::string_view file, const ReadResult &whole, bool wantsMore)
{
    require(!wantsMore);
    if (!whole.ok()) {
        const Kind kind = whole.problem.kind;
        require(kind == Kind::NoArray || kind == Kind::WrongCount || kind == Kind::GlyphSize ||
                kind == Kind::UnknownLayout || kind == Kind::TallGlyphs ||
                kind == Kind::UnusualCount || kind == Kind::FirstCodeNeeded ||
                kind == Kind::PastLastCode || kind == Kind::SkipPastEnd ||
                kind == Kind::TooFewGlyphs || kind == Kind::NoSuchArray ||
                kind == Kind::ValueTooLarge || kind == Kind::NegativeValue ||
                kind == Kind::NotInteger || kind == Kind::UnclosedComment ||
                kind == Kind::UnclosedLiteral || kind == Kind::UnclosedConditional ||
                kind == Kind::UnmatchedDirective || kind == Kind::BadDirective ||
                kind == Kind::DivisionByZero || kind == Kind::TooLarge);
        require(whole.problem.line >= (kind == Kind::NoArray ? 0 : 1));
        require(kind != Kind::ValueTooLarge || whole.problem.value > 255);
        require(kind != Kind::NegativeValue || whole.problem.value < 0);
    }
    const std::string name = font::cIdentifier(file.substr(0, 40));
    require(isIdentifier(name));
    if (whole.ok()) {
        const ReadResult again =
            readWhole<font::CArrayReader>(font::encodeCHeader(whole.glyphs, name));
        require(again.ok());
        require(again.glyphs == whole.glyphs);
    }
}

// A reader of files of several fonts names the one it read and the others
// that read: asked for by its name, the font reads as it did, and so does
// each of the others by its own. A declaration the bytes left without a
// name cannot be asked for.
void checkFontChoice(const FontFormat &format, std::string_view file, const ReadResult &whole)
{
    require(whole.otherFonts.size() <= font::MostOtherFontsNamed);
    require(whole.otherFontCount >= static_cast<long long>(whole.otherFonts.size()));
    if (!whole.ok()) {
        require(whole.arrayName.empty() && whole.otherFontCount == 0);
        return;
    }
    const auto readNamed = [&](const std::string &name) {
        font::ReadOptions options;
        options.array = name;
        const auto reader = format.newReader(options);
        reader->feed(file);
        return reader->finish();
    };
    if (!whole.arrayName.empty())
        requireSame(readNamed(whole.arrayName), whole);
    for (const std::string &name : whole.otherFonts) {
        if (name.empty())
            continue;
        const ReadResult other = readNamed(name);
        require(other.ok() && other.arrayName == name);
        require(other.otherFontCount == whole.otherFontCount);
    }
}

// Options whose file access finds any file the font names, with these bytes.
font::ReadOptions withCompanion(std::string bytes)
{
    font::ReadOptions options;
    options.companion = [bytes](std::string_view, std::size_t limit) {
        font::ReadOptions::Companion companion;
        companion.status = bytes.size() > limit ? font::ReadOptions::Companion::Status::TooLarge
                                                : font::ReadOptions::Companion::Status::Read;
        companion.size = bytes.size();
        if (companion.status == font::ReadOptions::Companion::Status::Read)
            companion.bytes = bytes;
        return companion;
    };
    return options;
}

void check(const FontFormat &format, std::string_view input)
{
    // A format of several files gets its font's file up to the first NUL
    // byte, and after it the bytes of the file it names (none without one).
    std::string_view file = input;
    font::ReadOptions options;
    if (format.writeCompanions) {
        const std::size_t nul = input.find('\0');
        file = input.substr(0, nul);
        if (nul != std::string_view::npos)
            options = withCompanion(std::string(input.substr(nul + 1)));
    }
    const auto reader = format.newReader(options);
    const bool wantedMore = reader->feed(file);
    require(wantedMore == reader->needsMore());
    const ReadResult whole = reader->finish();
    requireSame(readInRandomPieces(format, file, options), whole);
    if (file.size() <= 4096)
        requireSame(readInPieces(*format.newReader(options), file, 1), whole);

    const std::string_view name = format.name;
    if (name == "pixelkiln")
        checkFontFile(file, whole);
    else if (name == "c")
        checkCArray(file, whole, reader->needsMore());
    else if (name == "bdf" || name == "adafruit-gfx" || name == "u8g2" || name == "micropython" ||
             name == "embedded-graphics")
        require(whole.ok() ||
                (whole.problem.line >= 0 && whole.problem.line <= linesOf(file, true)));
    // No name was asked for, so none can be missing.
    require(whole.ok() || whole.problem.kind != Kind::NoSuchArray);
    if (name == "u8g2")
        require(whole.problem.kind != Kind::ZeroBoxBits || whole.problem.word == "bitcntW" ||
                whole.problem.word == "bitcntH");
    if (name == "adafruit-gfx" || name == "u8g2")
        checkFontChoice(format, file, whole);

    if (!whole.ok()) {
        require(whole.glyphs == font::GlyphTable());
        require(whole.clippedCodes.empty());
        return;
    }
    require(std::is_sorted(whole.clippedCodes.begin(), whole.clippedCodes.end()));
    require(std::adjacent_find(whole.clippedCodes.begin(), whole.clippedCodes.end()) ==
            whole.clippedCodes.end());
    for (const int code : whole.clippedCodes)
        require(font::isEditableCode(code));
    if (!format.writes())
        return;
    const int scale = 1 + int(file.size() % 4);
    const font::WriteOptions writeOptions {"fuzz", {}, scale};
    const std::string written = format.write(whole.glyphs, writeOptions);
    font::ReadOptions againOptions;
    if (format.writeCompanions) {
        const std::vector<font::CompanionFile> companions =
            format.writeCompanions(whole.glyphs, writeOptions);
        require(companions.size() == 1);
        againOptions = withCompanion(companions.front().bytes);
    }
    const auto again = format.newReader(againOptions);
    again->feed(written);
    const ReadResult back = again->finish();
    require(back.ok());
    require(back.glyphs == whole.glyphs);
    require(back.clippedCodes.empty());
}

std::uint32_t bigEndian32(const std::string &bytes, std::size_t at)
{
    return std::uint32_t(std::uint8_t(bytes[at])) << 24 |
        std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
        std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
}

// The PNG with the check sums of its chunks made right, so that mutations
// reach the decoder behind them.
std::string withRightSums(std::string png)
{
    std::size_t at = 8;
    while (png.size() >= at + 12) {
        const std::uint32_t length = bigEndian32(png, at);
        if (png.size() - at - 12 < length)
            break;
        const auto typeAndData = reinterpret_cast<const Bytef *>(png.data() + at + 4);
        const std::uint32_t sum = std::uint32_t(crc32(0, typeAndData, uInt(length + 4)));
        for (int i = 0; i < 4; ++i)
            png[at + 8 + length + std::size_t(i)] = char(sum >> (24 - 8 * i) & 0xff);
        at += 12 + length;
    }
    return png;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::span<const FontFormat> formats = font::fontFormats();
    const FontFormat &format = formats[data[0] % formats.size()];
    if (!format.reads())
        return 0;
    const std::string file(reinterpret_cast<const char *>(data) + 1, size - 1);
    check(format, file);
    if (format.name == font::SheetFormatName)
        check(format, withRightSums(file));
    return 0;
}
