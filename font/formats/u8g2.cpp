#include "font/formats/u8g2.h"
#include "font/glyph.h"

#include "font/baselinesplit.h"
#include "font/formats/bitfields.h"
#include "font/formats/carrayreader.h"
#include "font/formats/cheaderwriter.h"
#include "font/formats/cpreprocessor.h"
#include "font/formats/fontchoice.h"

#include <algorithm>
#include <array>
#include <optional>

namespace font {

namespace {

using Kind = ImportProblem::Kind;

constexpr int Advance = GlyphColumns;
// The cell's rows above the baseline: its bottom row hangs below it.
constexpr int Ascent = GlyphRows - 1;
// u8g2 reads a field from at most two bytes: at most 8 bits wide.
constexpr int MaxRunWidth = 8;
constexpr int MaxBoxSide = 255;

// Fields of u8g2's glyphs are packed from each byte's lowest bit up.
class BitWriter
{
public:
    void put(unsigned value, int bits)
    {
        for (int i = 0; i < bits; ++i, ++m_bit) {
            if (m_bit % 8 == 0)
                m_bytes.push_back(0);
            if ((value >> i) & 1u)
                m_bytes.back() |= static_cast<std::uint8_t>(1u << (m_bit % 8));
        }
    }
    void putSigned(int value, int bits)
    {
        put(static_cast<unsigned>(value + (1 << (bits - 1))), bits);
    }
    const std::vector<std::uint8_t> &bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
    int m_bit = 0;
};

class BitReader
{
public:
    BitReader(const std::uint8_t *bytes, std::size_t size) : m_bytes(bytes), m_size(size) { }

    // None past the end of the bytes.
    std::optional<unsigned> get(int bits)
    {
        if (m_bit + static_cast<std::size_t>(bits) > m_size * 8)
            return std::nullopt;
        unsigned value = 0;
        for (int i = 0; i < bits; ++i, ++m_bit) {
            if ((m_bytes[m_bit / 8] >> (m_bit % 8)) & 1u)
                value |= 1u << i;
        }
        return value;
    }
    std::optional<int> getSigned(int bits)
    {
        const auto value = get(bits);
        if (!value)
            return std::nullopt;
        return bits == 0 ? 0 : static_cast<int>(*value) - (1 << (bits - 1));
    }

private:
    const std::uint8_t *m_bytes;
    std::size_t m_size;
    std::size_t m_bit = 0;
};

struct Box
{
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0; // of its bottom row, from the baseline, as BDF gives it
    int top = 0; // its top row in the cell
};

Box trimmedBox(const GlyphTable &glyphs, int code)
{
    const std::optional<DotBox> dots = dotBox(glyphs, code);
    if (!dots)
        return {};
    return {dots->width(), dots->height(), dots->left, Ascent - 1 - dots->bottom, dots->top};
}

// Runs of 0s then 1s over the box's dots, row by row: each pair within what
// the bit widths hold, every dot of the box covered, none past it.
std::vector<std::pair<int, int>> runPairs(const GlyphTable &glyphs, int code, const Box &box,
                                          U8g2RunWidths widths)
{
    const int maxZeros = (1 << widths.zeros) - 1;
    const int maxOnes = (1 << widths.ones) - 1;
    std::vector<std::pair<int, int>> pairs;
    int zeros = 0;
    int ones = 0;
    const auto flush = [&] {
        while (zeros > maxZeros) {
            pairs.emplace_back(maxZeros, 0);
            zeros -= maxZeros;
        }
        while (ones > maxOnes) {
            pairs.emplace_back(zeros, maxOnes);
            zeros = 0;
            ones -= maxOnes;
        }
        if (zeros > 0 || ones > 0)
            pairs.emplace_back(zeros, ones);
        zeros = ones = 0;
    };
    for (int row = 0; row < box.height; ++row) {
        for (int column = 0; column < box.width; ++column) {
            const int pixel = (box.top + row) * GlyphColumns + box.x + column;
            if (glyphs.GetDot(code, pixel) != 0) {
                ++ones;
            } else {
                if (ones > 0)
                    flush();
                ++zeros;
            }
        }
    }
    flush();
    return pairs;
}

struct FieldWidths
{
    int width = 1;
    int height = 1;
    int x = 1;
    int y = 1;
    int advance = 1;
};

std::vector<std::uint8_t> glyphBytes(const GlyphTable &glyphs, int code, const Box &box,
                                     const FieldWidths &fields, U8g2RunWidths widths)
{
    BitWriter bits;
    bits.put(static_cast<unsigned>(box.width), fields.width);
    bits.put(static_cast<unsigned>(box.height), fields.height);
    bits.putSigned(box.x, fields.x);
    bits.putSigned(box.y, fields.y);
    bits.putSigned(Advance, fields.advance);
    if (box.width > 0) {
        const auto pairs = runPairs(glyphs, code, box, widths);
        // A pair that comes again right after itself is one repeat bit.
        for (std::size_t i = 0; i < pairs.size();) {
            bits.put(static_cast<unsigned>(pairs[i].first), widths.zeros);
            bits.put(static_cast<unsigned>(pairs[i].second), widths.ones);
            std::size_t next = i + 1;
            while (next < pairs.size() && pairs[next] == pairs[i]) {
                bits.put(1, 1);
                ++next;
            }
            bits.put(0, 1);
            i = next;
        }
    }
    std::vector<std::uint8_t> bytes = {static_cast<std::uint8_t>(code), 0};
    bytes.insert(bytes.end(), bits.bytes().begin(), bits.bytes().end());
    bytes[1] = static_cast<std::uint8_t>(bytes.size());
    return bytes;
}

void appendWord(std::vector<std::uint8_t> &bytes, std::size_t at, std::size_t value)
{
    bytes[at] = static_cast<std::uint8_t>(value >> 8);
    bytes[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

// The macro u8g2's fonts are declared with: a file that names it is u8g2's.
constexpr std::string_view SectionMacro = "U8G2_FONT_SECTION";

struct ArrayBytes
{
    bool found = false;
    bool string = false;
    long long line = 0;
    std::string name; // its declarator's: the last name before its '[' or '='
    bool closed = false; // a brace list: its closing brace read
    std::vector<std::uint8_t> bytes;
    std::optional<ImportProblem> bad;
};

// The arrays of bytes at file scope, given by string literals or brace lists,
// one after the other, each with its name.
class ArrayScanner
{
public:
    explicit ArrayScanner(CPreprocessor &tokens) : m_tokens(tokens) { }

    // The next array; one not found past the last.
    ArrayBytes next()
    {
        ArrayBytes array;
        CToken token;
        bool have = m_tokens.next(token);
        while (have) {
            if (token.is("=") && m_depth == 0) {
                if (!m_tokens.next(token))
                    break;
                array.line = token.line;
                array.name = m_name;
                if (token.kind == CToken::Kind::String) {
                    array.found = true;
                    array.string = true;
                    readStrings(array, token);
                    endDeclaration();
                    return array;
                }
                if (token.is("{")) {
                    array.found = true;
                    readList(array);
                    endDeclaration();
                    return array;
                }
                continue; // no array: the token is looked at as any other
            }
            declarationToken(token);
            have = m_tokens.next(token);
        }
        return array;
    }

private:
    // The declarator's name is the last before its dimensions, outside the
    // parentheses of an attribute or a macro such as U8G2_FONT_SECTION.
    void declarationToken(const CToken &token)
    {
        if (token.is("{")) {
            ++m_depth;
        } else if (token.is("}")) {
            m_depth = std::max(m_depth - 1, 0LL);
            if (m_depth == 0)
                endDeclaration();
        } else if (m_depth > 0) {
            return;
        } else if (token.is(";")) {
            endDeclaration();
        } else if (token.is("(")) {
            ++m_parens;
        } else if (token.is(")")) {
            m_parens = std::max(m_parens - 1, 0LL);
        } else if (token.is("[")) {
            m_named = true;
        } else if (token.kind == CToken::Kind::Name && m_parens == 0 && !m_named &&
                   token.text != "PROGMEM" && token.text != "__attribute__") {
            m_name = token.text;
        }
    }

    void endDeclaration()
    {
        m_name.clear();
        m_named = false;
        m_parens = 0;
    }

    void fail(ArrayBytes &array, ImportProblem problem)
    {
        if (!array.bad)
            array.bad = std::move(problem);
    }

    // Joined, as the compiler joins them, and the 0 it adds at the end.
    void readStrings(ArrayBytes &array, CToken token)
    {
        do {
            const LiteralBytes literal = literalBytes(token);
            if (literal.error == LiteralBytes::Error::NoHexDigits)
                fail(array, problemOf(Kind::BadLine, token.line, 0, 0, "string"));
            else if (literal.error == LiteralBytes::Error::TooLarge)
                fail(array, problemOf(Kind::ValueTooLarge, token.line, literal.value, 255));
            if (!array.bad)
                array.bytes.insert(array.bytes.end(), literal.bytes.begin(), literal.bytes.end());
        } while (m_tokens.next(token) && token.kind == CToken::Kind::String);
        push(array, 0);
    }

    // Up to the brace that closes the list; a list nested in it is no byte.
    void readList(ArrayBytes &array)
    {
        bool negative = false;
        long long nested = 0;
        CToken token;
        long long line = array.line;
        while (m_tokens.next(token)) {
            line = token.line;
            if (token.is("}")) {
                if (nested == 0) {
                    array.closed = true;
                    return;
                }
                --nested;
            } else if (token.is("{")) {
                ++nested;
                fail(array, problemOf(Kind::BadLine, token.line, 0, 0, "byte"));
            } else if (token.kind == CToken::Kind::Number) {
                readNumber(array, token, negative);
                negative = false;
            } else if (token.kind == CToken::Kind::String ||
                       token.kind == CToken::Kind::Character) {
                fail(array, problemOf(Kind::BadLine, token.line, 0, 0, "byte"));
            } else if (token.is("-")) {
                negative = !negative;
            }
        }
        fail(array, problemOf(Kind::ArrayTruncated, line, 0, 0));
    }

    void readNumber(ArrayBytes &array, const CToken &token, bool negative)
    {
        if (!token.integer)
            return fail(array, problemOf(Kind::BadLine, token.line, 0, 0, "byte"));
        const long long value = token.valueUpTo(1LL << 40);
        if (negative && value != 0)
            return fail(array, problemOf(Kind::NegativeValue, token.line, -value));
        if (value > 255)
            return fail(array, problemOf(Kind::ValueTooLarge, token.line, value, 255));
        push(array, static_cast<unsigned>(value));
    }

    void push(ArrayBytes &array, unsigned value)
    {
        if (!array.bad)
            array.bytes.push_back(static_cast<std::uint8_t>(value));
    }

    CPreprocessor &m_tokens;
    long long m_depth = 0;
    long long m_parens = 0;
    bool m_named = false; // its first '[' passed
    std::string m_name;
};

// A header u8g2's converter could have written: a bounding box mode of 0 to
// 3, and bit widths its decoder reads.
bool plausibleHeader(const std::vector<std::uint8_t> &bytes)
{
    if (bytes.size() < U8g2HeaderSize || bytes[1] > 3)
        return false;
    for (std::size_t i = 2; i <= 8; ++i) {
        if (bytes[i] > U8g2MaxBitWidth)
            return false;
    }
    return bytes[2] > 0 && bytes[3] > 0;
}

enum class GlyphChain {
    Sound, // to the list's end within the bytes
    Broken,
    CutOff, // as far as the bytes go
};

// Whether the glyphs below 256 follow each other as a u8g2 font's do: each
// at least its code, its jump and its fields long, the last jump landing on
// the list's end, a code and a jump of 0, with at least one glyph before it.
// The bytes of a table of the display's columns that happen to start like a
// header seldom do.
GlyphChain glyphChainOf(const std::vector<std::uint8_t> &bytes)
{
    if (bytes.size() < U8g2HeaderSize)
        return GlyphChain::CutOff;
    int fieldBits = 0;
    for (std::size_t i = 4; i <= 8; ++i)
        fieldBits += bytes[i];
    const std::size_t shortest = 2 + static_cast<std::size_t>(fieldBits + 7) / 8;
    bool any = false;
    for (std::size_t at = U8g2HeaderSize;; at += bytes[at + 1]) {
        if (at + 2 > bytes.size())
            return GlyphChain::CutOff;
        if (bytes[at] == 0 && bytes[at + 1] == 0)
            return any ? GlyphChain::Sound : GlyphChain::Broken;
        if (bytes[at + 1] < shortest)
            return GlyphChain::Broken;
        any = true;
    }
}

// The glyphs of one font's bytes, placed in the cell.
ReadResult readFont(const std::vector<std::uint8_t> &data, long long line, int shiftRows)
{
    const auto size = static_cast<long long>(data.size());
    if (size < U8g2HeaderSize)
        return refused(problemOf(Kind::ArrayTruncated, line, size, U8g2HeaderSize));
    static constexpr std::array<std::string_view, 7> widthNames = {
        "m0", "m1", "bitcntW", "bitcntH", "bitcntX", "bitcntY", "bitcntD"};
    for (std::size_t i = 0; i < widthNames.size(); ++i) {
        if (data[2 + i] > U8g2MaxBitWidth)
            return refused(
                problemOf(Kind::TooLarge, line, data[2 + i], U8g2MaxBitWidth, widthNames[i]));
    }
    const int zeroBits = data[2];
    const int oneBits = data[3];
    const int widthBits = data[4];
    const int heightBits = data[5];
    const int xBits = data[6];
    const int yBits = data[7];
    const int advanceBits = data[8];
    const int fieldBits = widthBits + heightBits + xBits + yBits + advanceBits;
    const int boxHeight = data[10];
    const int boxY = static_cast<std::int8_t>(data[12]);

    std::array<BaselineGlyph, GlyphCount> kept {};
    std::array<bool, GlyphCount> seen {};
    std::array<bool, GlyphCount> clipped {};
    bool any = false;
    long long at = U8g2HeaderSize;
    std::vector<std::uint8_t> rows;
    for (;;) {
        if (at + 2 > size)
            return refused(problemOf(Kind::ArrayTruncated, line, size, at + 2));
        const int code = data[static_cast<std::size_t>(at)];
        const int jump = data[static_cast<std::size_t>(at + 1)];
        if (jump == 0 && code == 0)
            break;
        if (jump < 2)
            return refused(problemOf(Kind::BadJump, line, jump, code));
        if (at + jump > size)
            return refused(problemOf(Kind::GlyphPastEnd, line, at + jump, size));
        BitReader bits(data.data() + at + 2, static_cast<std::size_t>(jump - 2));
        const auto width = bits.get(widthBits);
        const auto height = bits.get(heightBits);
        const auto x = bits.getSigned(xBits);
        const auto y = bits.getSigned(yBits);
        const auto advance = bits.getSigned(advanceBits);
        if (!width || !height || !x || !y || !advance)
            return refused(problemOf(Kind::GlyphPastEnd, line, at + jump, at + jump, "header"));
        // A glyph's bytes past its fields are its bitmap, which a box of no
        // width or height cannot show: the header is wrong, not the glyph.
        if ((widthBits == 0 || heightBits == 0) && jump - 2 > (fieldBits + 7) / 8)
            return refused(problemOf(Kind::ZeroBoxBits, line, code, 0,
                                     widthBits == 0 ? "bitcntW" : "bitcntH"));
        if (*width > MaxBoxSide || *height > MaxBoxSide)
            return refused(
                problemOf(Kind::TooLarge, line, std::max(*width, *height), MaxBoxSide, "glyph"));
        const bool editable =
            isEditableCode(code) && !seen[static_cast<std::size_t>(code - FirstCode)];
        const auto index = static_cast<std::size_t>(editable ? code - FirstCode : 0);
        if (editable) {
            seen[index] = true;
            kept[index].code = code;
            any = true;
        }
        // As u8g2 draws it: a glyph of no width has no bitmap.
        if (*width > 0) {
            const long long w = *width;
            const long long total = w * static_cast<long long>(*height);
            rows.assign(*height, 0);
            long long pixel = 0;
            do {
                const auto zeros = bits.get(zeroBits);
                const auto ones = bits.get(oneBits);
                if (!zeros || !ones)
                    return refused(
                        problemOf(Kind::GlyphPastEnd, line, at + jump, at + jump, "bitmap"));
                std::optional<unsigned> again;
                do {
                    pixel += *zeros;
                    if (*ones > 0 && pixel + *ones > total)
                        return refused(problemOf(Kind::DotsPastBox, line, code));
                    for (unsigned i = 0; i < *ones; ++i, ++pixel) {
                        if (!editable)
                            continue;
                        const int column = *x + static_cast<int>(pixel % w);
                        if (column >= 0 && column < GlyphColumns)
                            rows[static_cast<std::size_t>(pixel / w)] |=
                                static_cast<std::uint8_t>(1u << column);
                        else
                            clipped[index] = true;
                    }
                    again = bits.get(1);
                    if (!again)
                        return refused(
                            problemOf(Kind::GlyphPastEnd, line, at + jump, at + jump, "bitmap"));
                } while (*again != 0);
            } while (pixel < total);
            if (editable) {
                for (int row = 0; row < static_cast<int>(*height); ++row) {
                    if (rows[static_cast<std::size_t>(row)] != 0)
                        kept[index].rows.push_back({*y + static_cast<int>(*height) - 1 - row,
                                                    rows[static_cast<std::size_t>(row)]});
                }
            }
        }
        at += jump;
    }
    if (!any)
        return refused(problemOf(Kind::NoGlyphs, line, 0, 0, "u8g2"));

    return readOnBaseline(placeFont(kept, clipped, boxHeight + boxY, -boxY, shiftRows));
}

// An octal escape takes up to three digits: a digit right after one is
// escaped too, so that it is not read as the escape's.
void appendLiteralByte(std::string &text, std::uint8_t byte, bool &afterEscape)
{
    const bool digit = byte >= '0' && byte <= '9';
    if (byte >= 32 && byte <= 126 && byte != '"' && byte != '\\' && byte != '?' &&
        !(digit && afterEscape)) {
        text += static_cast<char>(byte);
        afterEscape = false;
        return;
    }
    text += '\\';
    if (byte >= 64)
        text += static_cast<char>('0' + (byte >> 6));
    if (byte >= 8)
        text += static_cast<char>('0' + ((byte >> 3) & 7));
    text += static_cast<char>('0' + (byte & 7));
    afterEscape = true;
}

} // namespace

std::vector<std::uint8_t> u8g2ArrayBytes(std::string_view text)
{
    // A string literal may hold the whole font: no text is cut short.
    CPreprocessor tokens({}, text.size());
    tokens.feed(text);
    tokens.finish();
    ArrayBytes array = ArrayScanner(tokens).next();
    if (array.bad || tokens.problem())
        return {};
    return std::move(array.bytes);
}

bool claimsU8g2(std::string_view start)
{
    if (start.find(SectionMacro) != std::string_view::npos)
        return true;
    // A binary file is no C source, whatever its bytes spell.
    if (start.find('\0') != std::string_view::npos)
        return false;
    CPreprocessor tokens({}, start.size(), true);
    tokens.feed(start);
    tokens.finish();
    ArrayScanner arrays(tokens);
    for (ArrayBytes array = arrays.next(); array.found; array = arrays.next()) {
        if (!plausibleHeader(array.bytes))
            continue;
        // A literal cut off by the sniff has its header all the same. A brace
        // list is the display's own bytes as often as a u8g2 font: it is one
        // where its glyphs follow each other as a font's do, to the list's
        // end or as far as the start goes.
        if (array.string)
            return true;
        const GlyphChain chain = glyphChainOf(array.bytes);
        if (array.closed ? !array.bad && chain == GlyphChain::Sound : chain != GlyphChain::Broken)
            return true;
    }
    return false;
}

bool U8g2Reader::feed(std::string_view bytes)
{
    return m_file.take(bytes);
}

ReadResult U8g2Reader::finish()
{
    if (m_file.tooLarge()) {
        return refused(problemOf(Kind::TooLarge, 0, static_cast<long long>(U8g2MaxFile) + 1,
                                 static_cast<long long>(U8g2MaxFile)));
    }
    const std::string_view file = m_file.bytes();
    // A string literal may hold the whole font: no text is cut short.
    CPreprocessor tokens(m_options.defines, file.size());
    tokens.feed(file);
    tokens.finish();
    ArrayScanner arrays(tokens);
    FontChoice choice(m_options.array);
    // Where none reads: the refusal of the first array with a u8g2 header,
    // else of the first.
    std::optional<ReadResult> refusal;
    bool refusalHasHeader = false;
    // The file is u8g2's once it names the macro, or holds a literal of a
    // u8g2 header or an array whose glyphs follow each other as a font's do.
    bool u8g2 = file.find(SectionMacro) != std::string_view::npos;
    for (ArrayBytes array = arrays.next(); array.found; array = arrays.next()) {
        const bool header = plausibleHeader(array.bytes);
        if (header && (array.string || glyphChainOf(array.bytes) == GlyphChain::Sound))
            u8g2 = true;
        ReadResult read = array.bad ? refused(*array.bad)
                                    : readFont(array.bytes, array.line, m_options.shiftRows);
        if (read.ok()) {
            choice.take(array.name, std::move(read));
        } else if (!refusal || (header && !refusalHasHeader)) {
            refusal = std::move(read);
            refusalHasHeader = header;
        }
    }
    if (!u8g2) {
        // Brace lists of bytes, none of them a u8g2 font: what the start told
        // was no more than a guess, and the file is a table of C source.
        CArrayReader source(m_options);
        source.feed(file);
        return source.finish();
    }
    if (tokens.problem())
        return refused(*tokens.problem());
    if (!refusal && !choice.chosen() && m_options.array.empty())
        return refused(problemOf(Kind::NoArray, 0), ReadResult::Status::NotRecognised);
    return std::move(choice).result(refusal ? std::move(*refusal) : ReadResult {});
}

std::vector<std::uint8_t> u8g2FontBytes(const GlyphTable &glyphs, U8g2RunWidths *chosen)
{
    std::array<Box, GlyphCount> boxes {};
    FieldWidths fields;
    int widest = 0;
    int highest = 0;
    int lowestX = 0;
    int highestX = 0;
    int lowestY = 0;
    int highestY = 0;
    for (int code = FirstCode; code <= LastCode; ++code) {
        const Box box = trimmedBox(glyphs, code);
        boxes[static_cast<std::size_t>(code - FirstCode)] = box;
        widest = std::max(widest, box.width);
        highest = std::max(highest, box.height);
        lowestX = std::min(lowestX, box.x);
        highestX = std::max(highestX, box.x);
        lowestY = std::min(lowestY, box.y);
        highestY = std::max(highestY, box.y);
    }
    fields.width = unsignedBits(widest);
    fields.height = unsignedBits(highest);
    fields.x = signedBits(lowestX, highestX);
    fields.y = signedBits(lowestY, highestY);
    fields.advance = signedBits(0, Advance);

    // Every pair of run widths, as u8g2's converter tries them: the smallest
    // font wins, the narrower widths a tie.
    U8g2RunWidths best {2, 2};
    std::size_t bestSize = 0;
    for (int zeros = 1; zeros <= MaxRunWidth; ++zeros) {
        for (int ones = 1; ones <= MaxRunWidth; ++ones) {
            std::size_t size = 0;
            for (int code = FirstCode; code <= LastCode; ++code)
                size += glyphBytes(glyphs, code, boxes[static_cast<std::size_t>(code - FirstCode)],
                                   fields, {zeros, ones})
                            .size();
            if (bestSize == 0 || size < bestSize) {
                bestSize = size;
                best = {zeros, ones};
            }
        }
    }
    if (chosen)
        *chosen = best;

    std::vector<std::uint8_t> bytes(U8g2HeaderSize, 0);
    bytes[0] = GlyphCount;
    bytes[1] = 0; // each glyph's own box
    bytes[2] = static_cast<std::uint8_t>(best.zeros);
    bytes[3] = static_cast<std::uint8_t>(best.ones);
    bytes[4] = static_cast<std::uint8_t>(fields.width);
    bytes[5] = static_cast<std::uint8_t>(fields.height);
    bytes[6] = static_cast<std::uint8_t>(fields.x);
    bytes[7] = static_cast<std::uint8_t>(fields.y);
    bytes[8] = static_cast<std::uint8_t>(fields.advance);
    bytes[9] = GlyphColumns;
    bytes[10] = GlyphRows;
    bytes[11] = 0;
    bytes[12] = static_cast<std::uint8_t>(Ascent - GlyphRows);
    const auto ascentOf = [&](int code) {
        const Box &box = boxes[static_cast<std::size_t>(code - FirstCode)];
        return static_cast<std::uint8_t>(box.height == 0 ? 0 : box.y + box.height);
    };
    const auto descentOf = [&](int code) {
        return static_cast<std::uint8_t>(boxes[static_cast<std::size_t>(code - FirstCode)].y);
    };
    bytes[13] = ascentOf('A');
    bytes[14] = descentOf('g');
    bytes[15] = ascentOf('(');
    bytes[16] = descentOf('(');
    for (int code = FirstCode; code <= LastCode; ++code) {
        if (code == 'A')
            appendWord(bytes, 17, bytes.size() - U8g2HeaderSize);
        if (code == 'a')
            appendWord(bytes, 19, bytes.size() - U8g2HeaderSize);
        const auto glyph = glyphBytes(
            glyphs, code, boxes[static_cast<std::size_t>(code - FirstCode)], fields, best);
        bytes.insert(bytes.end(), glyph.begin(), glyph.end());
    }
    // The end of the glyphs below 256, then a Unicode section of no glyphs:
    // its lookup table's one entry, the end of the table, leads to the end of
    // its glyph list.
    bytes.insert(bytes.end(), {0, 0});
    appendWord(bytes, 21, bytes.size() - U8g2HeaderSize);
    bytes.insert(bytes.end(), {0, 4, 0xFF, 0xFF, 0, 0});
    return bytes;
}

std::string encodeU8g2(const GlyphTable &glyphs, std::string_view name)
{
    const std::string identifier = cIdentifier(name);
    const std::vector<std::uint8_t> bytes = u8g2FontBytes(glyphs);
    std::string text;
    text.reserve(bytes.size() * 4 + 512);
    // At u8g2's default font position a string's y is its baseline, the row
    // under the glyphs' bodies: the cell's bottom row, Ascent rows below its
    // top.
    text += "/*\n  Fontname: " + identifier + "\n  Glyphs: " + std::to_string(GlyphCount) + "/" +
        std::to_string(GlyphCount) +
        "\n  BBX Build Mode: 0\n"
        "\n"
        "  A font of the 6 x 8 cell, from pixelkiln: the array alone, as u8g2's own\n"
        "  fonts are. In Arduino C++, #include <U8g2lib.h> before it, in the sketch\n"
        "  or in a header this file is renamed to (the IDE compiles a sketch's .c\n"
        "  files as C, on their own); in C, #include \"u8g2.h\" before it. Then\n"
        "  u8g2.setFont(" +
        identifier + "), or u8g2_SetFont(&u8g2, " + identifier +
        ") in C.\n"
        "  At u8g2's default font position, y is the baseline, and the cell's\n"
        "  bottom row is on it: for the cell's top row at row top, draw at\n"
        "  y = top + " +
        std::to_string(Ascent) + ".\n*/\n";
    text += "const uint8_t " + identifier + "[" + std::to_string(bytes.size()) +
        "] U8G2_FONT_SECTION(\"" + identifier + "\") = \n";
    // The string's own terminating 0 is the font's last byte.
    constexpr std::size_t lineLength = 100;
    std::string line;
    bool afterEscape = false;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        appendLiteralByte(line, bytes[i], afterEscape);
        if (line.size() >= lineLength || i + 2 == bytes.size()) {
            text += "  \"" + line + "\"";
            text += i + 2 == bytes.size() ? ";\n" : "\n";
            line.clear();
            afterEscape = false;
        }
    }
    return text;
}

} // namespace font
