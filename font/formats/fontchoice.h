#pragma once

#include "font/formats/readresult.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace font {

// Which font a reader hands out of a file that may hold several, each under
// its C name: the first that reads, or the first of the name asked for, and
// the names of the others that read, for the note after the load. Fed the
// file's fonts in its order; only the one chosen is kept.
class FontChoice
{
public:
    // asked: the name ReadOptions::array gives; empty for the first font.
    explicit FontChoice(std::string asked) : m_asked(std::move(asked)) { }

    // The file's next font, read or refused.
    void take(std::string_view name, ReadResult read);
    bool chosen() const { return m_chosen.has_value(); }
    // The font chosen, with arrayName and the others set; else, where a name
    // was asked, NoSuchArray, naming the fonts the file holds; else
    // otherwise, the reader's own refusal.
    ReadResult result(ReadResult otherwise) &&;

private:
    std::string m_asked;
    std::optional<ReadResult> m_chosen;
    std::vector<std::string> m_others;
    long long m_otherCount = 0;
};

} // namespace font
