#include "font/formats/csourcetext.h"

#include <algorithm>

namespace font {

void skipBlanksAndComments(std::string_view text, std::size_t &at, long long &line, bool &lineStart)
{
    while (at < text.size()) {
        const char c = text[at];
        const std::string_view rest = text.substr(at);
        if (c == '\n') {
            ++line;
            ++at;
            lineStart = true;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++at;
        } else if (rest.starts_with("//") || (c == '#' && lineStart)) {
            // To the line's end, with its continuations.
            while (at < text.size() && text[at] != '\n') {
                if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == '\n') {
                    ++line;
                    ++at;
                }
                ++at;
            }
        } else if (rest.starts_with("/*")) {
            const std::size_t end = text.find("*/", at + 2);
            const std::size_t stop = end == std::string_view::npos ? text.size() : end + 2;
            line += std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                               text.begin() + static_cast<std::ptrdiff_t>(stop), '\n');
            at = stop;
        } else {
            lineStart = false;
            return;
        }
    }
}

} // namespace font
