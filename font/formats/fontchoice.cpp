/*
 * Keeps one font of a file and the names of the rest: take() is called once per font, then
 * result() once, as it moves the kept data out.
 */
#include "font/formats/fontchoice.h"

namespace font {

void FontChoice::take(std::string_view name, ReadResult read)
{
    if (!read.ok())
        return;
    if (!m_chosen && (m_asked.empty() || name == m_asked)) {
        read.arrayName = name;
        m_chosen = std::move(read);
        return;
    }
    // Past the limit names are dropped but still counted; a later font of the chosen name lands
    // here too.
    if (m_others.size() < MostOtherFontsNamed)
        m_others.emplace_back(name);
    ++m_otherCount;
}

ReadResult FontChoice::result(ReadResult otherwise) &&
{
    if (m_chosen) {
        m_chosen->otherFonts = std::move(m_others);
        m_chosen->otherFontCount = m_otherCount;
        return std::move(*m_chosen);
    }
    if (m_asked.empty())
        return otherwise;
    ImportProblem problem = problemOf(ImportProblem::Kind::NoSuchArray, 0, 0, 0, m_asked);
    problem.names = std::move(m_others);
    return refused(std::move(problem));
}

} // namespace font
