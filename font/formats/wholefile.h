#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace font {

// A file kept whole for a reader that reads it at its end, up to a bound:
// past it the file is dropped, and the reader asks for no more of it.
class WholeFile
{
public:
    explicit WholeFile(std::size_t limit) : m_limit(limit) { }

    // Keeps the next piece; false once the file has passed the bound.
    bool take(std::string_view bytes)
    {
        if (m_tooLarge)
            return false;
        if (bytes.size() > m_limit - m_bytes.size()) {
            m_tooLarge = true;
            std::string().swap(m_bytes);
            return false;
        }
        m_bytes += bytes;
        return true;
    }

    bool tooLarge() const { return m_tooLarge; }
    std::string_view bytes() const { return m_bytes; }
    std::size_t limit() const { return m_limit; }

private:
    std::size_t m_limit;
    std::string m_bytes;
    bool m_tooLarge = false;
};

} // namespace font
