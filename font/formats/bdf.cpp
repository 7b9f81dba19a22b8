#include "font/formats/bdf.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

namespace font {

namespace {

using Kind = ImportProblem::Kind;

constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

constexpr std::array<signed char, 256> hexValues = [] {
    std::array<signed char, 256> values {};
    values.fill(-1);
    for (int c = '0'; c <= '9'; ++c)
        values[c] = static_cast<signed char>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c)
        values[c] = static_cast<signed char>(c - 'A' + 10);
    for (int c = 'a'; c <= 'f'; ++c)
        values[c] = static_cast<signed char>(c - 'a' + 10);
    return values;
}();

// The value of a hexadecimal digit, or -1.
int hexValue(char c)
{
    return hexValues[static_cast<unsigned char>(c)];
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The next word of text, which loses it and what came before it.
std::string_view nextWord(std::string_view &text)
{
    std::size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    std::size_t end = start;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

// The next word of text as a decimal number; false where there is none, it
// is no number or it overflows.
bool nextNumber(std::string_view &text, long long &value)
{
    const std::string_view word = nextWord(text);
    const char *end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return !word.empty() && error == std::errc() && stop == end;
}

// The same for a count, where more digits than a long long holds are a
// count past every limit (the largest long long), not a wrong line.
bool nextCount(std::string_view &text, long long &value)
{
    std::string_view rest = text;
    const std::string_view word = nextWord(rest);
    if (nextNumber(text, value))
        return true;
    if (word.empty() || !std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    value = std::numeric_limits<long long>::max();
    return true;
}

constexpr int CellPixelSize = 8;
constexpr int Resolution = 75;
constexpr int Advance = GlyphColumns;
// BDF's scalable width: the advance in thousandths of the point size, at 8
// points and 75 dpi.
constexpr int ScalableWidth = Advance * 1000 * 72 / (CellPixelSize * Resolution);
static_assert(ScalableWidth == 720);

// The XLFD family of a file's base name: its letters and digits, every other
// run of characters one blank, as in "DejaVu Sans Mono" (a hyphen would end
// the field).
std::string familyOf(std::string_view name)
{
    constexpr std::size_t maxLength = 64;
    std::string family;
    bool gap = false;
    for (const char c : name) {
        const bool kept =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!kept) {
            gap = !family.empty();
            continue;
        }
        if (family.size() + (gap ? 2 : 1) > maxLength)
            break;
        if (gap)
            family += ' ';
        family += c;
        gap = false;
    }
    return family.empty() ? std::string("pixelkiln") : family;
}

void appendHexByte(std::string &text, unsigned value)
{
    constexpr char digits[] = "0123456789ABCDEF";
    text += digits[(value >> 4) & 0xF];
    text += digits[value & 0xF];
}

} // namespace

bool BdfReader::feed(std::string_view bytes)
{
    while (m_state != State::Done && !bytes.empty()) {
        // After a line that a CR ended, more CRs and an LF are the same line
        // end: CR LF split between pieces, or CR CR LF from a text-mode
        // conversion made twice.
        if (m_afterCarriageReturn) {
            if (bytes.front() == '\r') {
                bytes.remove_prefix(1);
                continue;
            }
            m_afterCarriageReturn = false;
            if (bytes.front() == '\n') {
                bytes.remove_prefix(1);
                continue;
            }
        }
        const auto *lineEnd =
            static_cast<const char *>(std::memchr(bytes.data(), '\n', bytes.size()));
        const std::size_t searched =
            lineEnd == nullptr ? bytes.size() : static_cast<std::size_t>(lineEnd - bytes.data());
        // A CR alone ends a line too, as old Macs wrote them; one right before
        // an LF is part of that line end.
        const auto *carriageReturn =
            static_cast<const char *>(std::memchr(bytes.data(), '\r', searched));
        if (carriageReturn != nullptr && carriageReturn + 1 != lineEnd) {
            lineEnd = carriageReturn;
            m_afterCarriageReturn = true;
        }
        if (lineEnd == nullptr) {
            keep(bytes);
            break;
        }
        const auto length = static_cast<std::size_t>(lineEnd - bytes.data());
        if (m_lineLength == 0) {
            // The whole line lies in this piece: it is read where it is.
            endLine(bytes.data(), length, length > 0 ? bytes[length - 1] : '\0');
        } else {
            keep(bytes.substr(0, length));
            endLine(m_line.data(), m_lineLength, m_lastByte);
        }
        bytes.remove_prefix(length + 1);
    }
    return m_state != State::Done;
}

void BdfReader::keep(std::string_view bytes)
{
    if (bytes.empty())
        return;
    if (m_lineLength < BdfMaxLine) {
        const std::size_t kept = std::min(bytes.size(), BdfMaxLine - m_lineLength);
        std::memcpy(m_line.data() + m_lineLength, bytes.data(), kept);
    }
    m_lineLength += bytes.size();
    m_lastByte = bytes.back();
}

void BdfReader::endLine(const char *data, std::size_t length, char last)
{
    m_lineLength = 0;
    ++m_lineNumber;
    if (length > 0 && last == '\r')
        --length;
    takeLine(std::string_view(data, std::min(length, BdfMaxLine)), length);
}

void BdfReader::fail(ImportProblem::Kind kind, std::string_view word, long long value,
                     long long limit)
{
    m_problem.kind = kind;
    m_problem.line = m_lineNumber;
    m_problem.value = value;
    m_problem.limit = limit;
    m_problem.word = word;
    m_state = State::Done;
}

void BdfReader::takeLine(std::string_view line, std::size_t length)
{
    std::string_view rest = line;
    const std::string_view keyword = nextWord(rest);
    switch (m_state) {
    case State::Start:
        if (keyword.empty())
            return;
        // Any version is read alike; there has to be one.
        if (keyword != "STARTFONT" || nextWord(rest).empty())
            return fail(Kind::BadLine, "STARTFONT");
        m_state = State::Header;
        return;
    case State::Header:
        return takeHeaderLine(keyword, rest);
    case State::Properties:
        return takePropertyLine(keyword, rest);
    case State::Glyph:
        return takeGlyphLine(keyword, rest);
    case State::Bitmap:
        if (keyword == "ENDCHAR")
            return endGlyph();
        if (keyword == "STARTCHAR" || keyword == "ENDFONT")
            return fail(Kind::MissingEndChar, "ENDCHAR");
        return takeBitmapRow(line, length);
    case State::Done:
        return;
    }
}

void BdfReader::takeHeaderLine(std::string_view keyword, std::string_view rest)
{
    if (keyword == "FONTBOUNDINGBOX") {
        std::array<int, 4> box {};
        if (!readBox(keyword, rest, box))
            return;
        m_haveBoundingBox = true;
        m_boxAscent = box[1] + box[3];
        m_boxDescent = -box[3];
    } else if (keyword == "STARTPROPERTIES") {
        long long count = 0;
        if (!nextNumber(rest, count) || count < 0)
            return fail(Kind::BadLine, keyword);
        m_state = State::Properties;
    } else if (keyword == "CHARS") {
        long long count = 0;
        if (!nextCount(rest, count) || count < 0)
            return fail(Kind::BadLine, keyword);
        if (count > BdfMaxGlyphs)
            return fail(Kind::TooLarge, keyword, count, BdfMaxGlyphs);
    } else if (keyword == "STARTCHAR") {
        if ((!m_haveAscent || !m_haveDescent) && !m_haveBoundingBox)
            return fail(Kind::BadLine, "FONTBOUNDINGBOX");
        if (++m_glyphCount > BdfMaxGlyphs)
            return fail(Kind::TooLarge, keyword, m_glyphCount, BdfMaxGlyphs);
        m_fontAscent = m_haveAscent ? m_ascent : m_boxAscent;
        m_fontDescent = m_haveDescent ? m_descent : m_boxDescent;
        m_haveEncoding = false;
        m_haveBox = false;
        m_state = State::Glyph;
    } else if (keyword == "ENDFONT") {
        m_complete = true;
        m_state = State::Done;
    } else if (keyword == "ENCODING" || keyword == "BBX" || keyword == "BITMAP" ||
               keyword == "ENDCHAR" || keyword == "ENDPROPERTIES" || keyword == "STARTFONT") {
        // A glyph's or block's keyword where there is none: a line went missing.
        fail(Kind::BadLine, keyword);
    }
}

void BdfReader::takePropertyLine(std::string_view keyword, std::string_view rest)
{
    if (keyword == "ENDPROPERTIES") {
        m_state = State::Header;
    } else if (keyword == "FONT_ASCENT") {
        m_haveAscent = readMetric(keyword, rest, m_ascent);
    } else if (keyword == "FONT_DESCENT") {
        m_haveDescent = readMetric(keyword, rest, m_descent);
    } else if (keyword == "CHARS" || keyword == "STARTCHAR" || keyword == "ENDFONT") {
        fail(Kind::BadLine, "ENDPROPERTIES");
    }
}

void BdfReader::takeGlyphLine(std::string_view keyword, std::string_view rest)
{
    if (keyword == "ENCODING") {
        if (!nextNumber(rest, m_encoding))
            return fail(Kind::BadLine, keyword);
        // "ENCODING -1 n" gives a code outside the standard encoding: the
        // glyph is skipped, but n has to be a number.
        long long other = 0;
        if (!trimmed(rest).empty() && !nextNumber(rest, other))
            return fail(Kind::BadLine, keyword);
        m_haveEncoding = true;
    } else if (keyword == "BBX") {
        m_haveBox = readBox(keyword, rest, m_box);
    } else if (keyword == "BITMAP") {
        if (!m_haveEncoding)
            return fail(Kind::BadLine, "ENCODING");
        if (!m_haveBox)
            return fail(Kind::BadLine, "BBX");
        m_rows = 0;
        m_clipping = false;
        m_code =
            m_encoding >= FirstCode && m_encoding <= LastCode ? static_cast<int>(m_encoding) : 0;
        if (m_code != 0) {
            m_anyGlyph = true;
            // A later glyph of the same code replaces an earlier one.
            BaselineGlyph &kept = m_kept[static_cast<std::size_t>(m_code - FirstCode)];
            kept.code = m_code;
            kept.rows.clear();
        }
        m_state = State::Bitmap;
    } else if (keyword == "ENDCHAR") {
        fail(Kind::BadLine, "BITMAP");
    } else if (keyword == "STARTCHAR" || keyword == "ENDFONT") {
        fail(Kind::MissingEndChar, "ENDCHAR");
    }
}

void BdfReader::takeBitmapRow(std::string_view line, std::size_t length)
{
    if (length > BdfMaxLine)
        return fail(Kind::TooLarge, "BITMAP", static_cast<long long>(length),
                    static_cast<long long>(BdfMaxLine));
    const std::string_view row = trimmed(line);
    const int width = m_box[0];
    if (row.size() < static_cast<std::size_t>((width + 3) / 4))
        return fail(Kind::NotHex, "BITMAP");
    for (const char c : row) {
        if (hexValue(c) < 0)
            return fail(Kind::NotHex, "BITMAP");
    }
    const long long rowIndex = m_rows++;
    if (m_code == 0 || rowIndex >= m_box[1])
        return;
    // Row r of the box is BDF y = yoff + height - 1 - r; bit c is x = xoff + c.
    BaselineRow kept;
    kept.y = m_box[3] + m_box[1] - 1 - static_cast<int>(rowIndex);
    for (int c = 0; c < width; ++c) {
        if (((hexValue(row[static_cast<std::size_t>(c / 4)]) >> (3 - c % 4)) & 1) == 0)
            continue;
        const int column = m_box[2] + c;
        if (column >= 0 && column < GlyphColumns)
            kept.columns |= static_cast<std::uint8_t>(1u << column);
        else
            m_clipping = true;
    }
    // The rows wait for the split, which needs every glyph's dots: at most
    // BdfMaxBoxSize rows of each of the 160 codes.
    if (kept.columns != 0)
        m_kept[static_cast<std::size_t>(m_code - FirstCode)].rows.push_back(kept);
}

void BdfReader::endGlyph()
{
    if (m_rows != m_box[1])
        return fail(Kind::RowCount, "BITMAP", m_rows, m_box[1]);
    if (m_code != 0)
        m_clipped[static_cast<std::size_t>(m_code - FirstCode)] = m_clipping;
    ++m_completeGlyphs;
    m_state = State::Header;
}

bool BdfReader::readBox(std::string_view keyword, std::string_view rest, std::array<int, 4> &box)
{
    std::array<long long, 4> numbers {};
    for (long long &number : numbers) {
        if (!nextNumber(rest, number)) {
            fail(Kind::BadLine, keyword);
            return false;
        }
    }
    if (numbers[0] < 0 || numbers[1] < 0) {
        fail(Kind::BadLine, keyword);
        return false;
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const long long limit = i < 2 ? BdfMaxBoxSize : BdfMaxOffset;
        if (numbers[i] > limit || numbers[i] < -limit) {
            fail(Kind::TooLarge, keyword, numbers[i], limit);
            return false;
        }
        box[i] = static_cast<int>(numbers[i]);
    }
    return true;
}

bool BdfReader::readMetric(std::string_view keyword, std::string_view rest, int &metric)
{
    long long number = 0;
    if (!nextNumber(rest, number)) {
        fail(Kind::BadLine, keyword);
        return false;
    }
    if (number > BdfMaxOffset || number < -BdfMaxOffset) {
        fail(Kind::TooLarge, keyword, number, BdfMaxOffset);
        return false;
    }
    metric = static_cast<int>(number);
    return true;
}

ReadResult BdfReader::finish()
{
    if (m_state != State::Done && m_lineLength > 0) // a last line without its line end
        endLine(m_line.data(), m_lineLength, m_lastByte);
    // Many fonts are shipped without their ENDFONT; their glyphs are whole,
    // but a glyph cut off may have lost rows.
    bool endFontMissing = false;
    if (m_state == State::Glyph || m_state == State::Bitmap)
        fail(Kind::MissingEndChar, "ENDCHAR");
    else if (m_state == State::Header && m_completeGlyphs > 0)
        endFontMissing = true;
    else if (m_state != State::Done)
        fail(Kind::MissingEndFont, "ENDFONT");

    if (!m_complete && !endFontMissing)
        return refused(m_problem);
    // A font of other codes would load as a blank one, and replace the
    // user's with nothing.
    if (!m_anyGlyph)
        return refused(problemOf(Kind::NoGlyphs, 0, 0, 0, "ENCODING"));
    ReadResult result =
        readOnBaseline(placeFont(m_kept, m_clipped, m_fontAscent, m_fontDescent, m_shiftRows));
    result.endFontMissing = endFontMissing;
    return result;
}

std::string encodeBdf(const GlyphTable &glyphs, std::string_view name,
                      const std::array<char32_t, GlyphCount> *characters)
{
    const std::string family = familyOf(name);
    const std::string registry = characters ? "ISO10646" : "ISO8859";
    const std::string registryEncoding = characters ? "iso10646-1" : "iso8859-1";
    const std::string properties[] = {
        "FOUNDRY \"pixelkiln\"",
        "FAMILY_NAME \"" + family + "\"",
        "WEIGHT_NAME \"Medium\"",
        "SLANT \"R\"",
        "SETWIDTH_NAME \"Normal\"",
        "ADD_STYLE_NAME \"\"",
        "PIXEL_SIZE 8",
        "POINT_SIZE 80",
        "RESOLUTION_X 75",
        "RESOLUTION_Y 75",
        "SPACING \"C\"",
        "AVERAGE_WIDTH 60",
        "CHARSET_REGISTRY \"" + registry + "\"",
        "CHARSET_ENCODING \"1\"",
        "DEFAULT_CHAR 32",
        "FONT_ASCENT 7",
        "FONT_DESCENT 1",
    };

    std::string file;
    file.reserve(1024 + GlyphCount * 100);
    file += "STARTFONT 2.1\n";
    file += "FONT -pixelkiln-" + family + "-medium-r-normal--8-80-75-75-c-60-" + registryEncoding +
        "\n";
    file += "SIZE 8 75 75\n";
    file += "FONTBOUNDINGBOX 6 8 0 -1\n";
    file += "STARTPROPERTIES " + std::to_string(std::size(properties)) + "\n";
    for (const std::string &property : properties)
        file += property + "\n";
    file += "ENDPROPERTIES\n";
    file += "CHARS " + std::to_string(GlyphCount) + "\n";
    for (int code = FirstCode; code <= LastCode; ++code) {
        file += "STARTCHAR C00";
        appendHexByte(file, static_cast<unsigned>(code));
        long encoding = code;
        if (characters) {
            const char32_t character = (*characters)[static_cast<std::size_t>(code - FirstCode)];
            encoding = character == 0 ? -1 : static_cast<long>(character);
        }
        file += "\nENCODING " + std::to_string(encoding) + "\n";
        file += "SWIDTH " + std::to_string(ScalableWidth) + " 0\n";
        file += "DWIDTH " + std::to_string(Advance) + " 0\n";
        // Cell row 0 is BDF y = 6, row 7 (the descender row) y = -1.
        file += "BBX 6 8 0 -1\nBITMAP\n";
        for (int row = 0; row < GlyphRows; ++row) {
            // The six dots in the top six bits: column 0 is 0x80, column 5 0x04.
            unsigned byte = 0;
            for (int column = 0; column < GlyphColumns; ++column) {
                if (glyphs.GetDot(code, row * GlyphColumns + column) != 0)
                    byte |= 0x80u >> column;
            }
            appendHexByte(file, byte);
            file += '\n';
        }
        file += "ENDCHAR\n";
    }
    file += "ENDFONT\n";
    return file;
}

} // namespace font
