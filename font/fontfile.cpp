/*
 * Writes a font as text, a header line and then one line of 0s and 1s per glyph, and reads it back
 * from chunks of any size. The reader moves from Header to Glyphs to Done: feed handles single
 * characters, endLine closes a line and changes the state, and finish settles the status once the
 * input ends. Both directions take glyphs in code order, as a line carries no code of its own.
 */
#include "fontfile.h"

namespace font {

std::string encodeFontFile(const GlyphTable &glyphs)
{
    std::string file;
    file.reserve(FontFileSize);
    file += FontFileHeader;
    file += "\r\n";
    for (int code = FirstCode; code <= LastCode; ++code) {
        for (int pixel = 0; pixel < PixelsPerGlyph; ++pixel)
            file += glyphs.GetDot(code, pixel) == 0 ? '0' : '1';
        file += "\r\n";
    }
    return file;
}

bool FontFileReader::feed(std::string_view bytes)
{
    for (const char c : bytes) {
        if (m_state == State::Done)
            return false;
        m_sawAnything = true;
        // The flag is a member, so a CR LF split between two feeds still ends one line. A lone CR
        // or a lone LF ends a line too.
        if (c == '\n' && m_afterCarriageReturn) { // the LF of a CR LF
            m_afterCarriageReturn = false;
            continue;
        }
        m_afterCarriageReturn = c == '\r';
        if (c == '\r' || c == '\n') {
            endLine();
            continue;
        }
        m_lineOpen = true;
        if (m_state == State::Header) {
            // The first character that differs from the header refuses the
            // file; nothing after it is read.
            if (m_lineLength >= FontFileHeader.size() || c != FontFileHeader[m_lineLength]) {
                m_status = Status::InvalidFormat;
                m_state = State::Done;
                return false;
            }
            ++m_lineLength;
            continue;
        }
        // Characters past the glyph's last pixel are ignored, and any character but '0' sets its
        // dot.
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
            m_status = Status::InvalidFormat;
            m_state = State::Done;
        } else {
            m_state = State::Glyphs;
        }
    } else {
        // Positions past the end of a short line are set dots.
        const int code = FirstCode + m_glyphLines;
        for (std::size_t pixel = m_lineLength; pixel < PixelsPerGlyph; ++pixel)
            m_glyphs.SetDot(code, static_cast<int>(pixel), 1);
        // The last glyph's line end completes the file; feed then returns false for any further
        // byte.
        if (++m_glyphLines == GlyphCount) {
            m_status = Status::Complete;
            m_state = State::Done;
        }
    }
    m_lineLength = 0;
    m_lineOpen = false;
}

FontFileReader::Status FontFileReader::finish()
{
    if (m_state == State::Done)
        return m_status;
    if (!m_sawAnything) {
        m_state = State::Done;
        return m_status = Status::InvalidFormat;
    }
    // This can complete the font, or refuse a header that is cut short, so the state is tested
    // again below.
    if (m_lineOpen) // a last line without its line end
        endLine();
    if (m_state != State::Done) {
        m_state = State::Done;
        m_status = Status::Truncated;
    }
    return m_status;
}

FontFileContents decodeFontFile(std::string_view bytes)
{
    FontFileReader reader;
    reader.feed(bytes);
    const auto status = reader.finish();
    return { status, reader.glyphLines(), reader.glyphs() };
}

} // namespace font
