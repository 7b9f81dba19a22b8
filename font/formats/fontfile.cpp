#include "font/formats/fontfile.h"

namespace font {

std::string encodeFontFile(const GlyphTable &glyphs)
{
    std::string file;
    file.reserve(FontFileSize);
    file += FontFileHeader;
    file += "\r\n";
    for (int code = FirstCode; code <= LastCode; ++code) {
        file += glyphLine(glyphOf(glyphs, code));
        file += "\r\n";
    }
    return file;
}

std::string glyphLine(const Glyph &glyph)
{
    std::string line;
    line.reserve(PixelsPerGlyph);
    for (const bool dot : glyph)
        line += dot ? '1' : '0';
    return line;
}

std::optional<Glyph> parseGlyphLine(std::string_view text)
{
    constexpr std::string_view around = " \t\r\n";
    const auto first = text.find_first_not_of(around);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(around) - first + 1);
    if (text.size() != PixelsPerGlyph)
        return std::nullopt;
    Glyph glyph {};
    for (std::size_t pixel = 0; pixel < PixelsPerGlyph; ++pixel) {
        if (text[pixel] != '0' && text[pixel] != '1')
            return std::nullopt;
        glyph[pixel] = text[pixel] == '1';
    }
    return glyph;
}

bool FontFileReader::feed(std::string_view bytes)
{
    for (const char c : bytes) {
        if (m_state == State::Done)
            return false;
        m_sawAnything = true;
        // A CR ends its line at once; what follows it says how many line
        // ends it began. CR LF and CR CR LF are one, so the CRs before an LF
        // end nothing more.
        if (m_carriageReturns > 0) {
            if (c == '\n') {
                m_carriageReturns = 0;
                continue;
            }
            if (c == '\r' && m_carriageReturns == 1) {
                m_carriageReturns = 2;
                continue;
            }
            // CR CR then no LF: the second CR was a line end of its own, of an
            // empty line.
            if (m_carriageReturns == 2) {
                endLine();
                if (m_state == State::Done)
                    return false;
            }
            m_carriageReturns = 0;
            if (c == '\r') { // CR CR CR: the last two may still be one line end
                m_carriageReturns = 2;
                continue;
            }
        }
        if (c == '\r' || c == '\n') {
            endLine();
            m_carriageReturns = c == '\r' ? 1 : 0;
            continue;
        }
        m_lineOpen = true;
        if (m_state == State::Header) {
            // The first character that differs from the header refuses the
            // file; nothing after it is read.
            if (m_lineLength >= FontFileHeader.size() || c != FontFileHeader[m_lineLength]) {
                m_status = ReadResult::Status::NotRecognised;
                m_state = State::Done;
                return false;
            }
            ++m_lineLength;
            continue;
        }
        if (m_lineLength < PixelsPerGlyph) {
            m_glyphs.SetDot(FirstCode + m_glyphLines, static_cast<int>(m_lineLength), c != '0');
            ++m_lineLength;
        }
    }
    return m_state != State::Done;
}

void FontFileReader::endLine()
{
    if (m_state == State::Header) {
        if (m_lineLength != FontFileHeader.size()) {
            m_status = ReadResult::Status::NotRecognised;
            m_state = State::Done;
        } else {
            m_state = State::Glyphs;
        }
    } else {
        // Positions past the end of a short line are set dots.
        const int code = FirstCode + m_glyphLines;
        for (std::size_t pixel = m_lineLength; pixel < PixelsPerGlyph; ++pixel)
            m_glyphs.SetDot(code, static_cast<int>(pixel), 1);
        if (++m_glyphLines == GlyphCount) {
            m_status = ReadResult::Status::Read;
            m_state = State::Done;
        }
    }
    m_lineLength = 0;
    m_lineOpen = false;
}

ReadResult FontFileReader::finish()
{
    if (m_state != State::Done && !m_sawAnything) {
        m_state = State::Done;
        m_status = ReadResult::Status::NotRecognised;
    }
    if (m_state != State::Done) {
        if (m_carriageReturns == 2) // a CR CR at the end: an empty last line
            endLine();
        else if (m_lineOpen) // a last line without its line end
            endLine();
    }
    if (m_state != State::Done) {
        m_state = State::Done;
        m_status = ReadResult::Status::Truncated;
    }
    ReadResult result;
    result.status = m_status;
    result.glyphLines = m_glyphLines;
    if (result.ok())
        result.glyphs = m_glyphs;
    return result;
}

} // namespace font
