/*
 * Keeps a bounded list of what happened on the display and words it on request. Both add()
 * overloads go through push(), which numbers, stores and trims; characters that follow one another
 * are counted in the newest entry instead. Reading goes through wording(), so text is built for
 * the entries asked for and not on arrival.
 */
#include "virtuallcd/device/displaylog.h"

#include <algorithm>

namespace virtuallcd {

QString DisplayLog::wording(const Entry &entry)
{
    using Kind = DisplayModel::Event::Kind;
    const DisplayModel::Event &event = entry.event;
    // Text decides before the event does: an entry given in words carries a default event that
    // means nothing.
    if (!entry.text.isNull())
        return entry.text;
    const QString number = QString::number(event.number);
    switch (event.kind) {
    case Kind::Character: {
        QString words = entry.characters == 1 ? tr("text: 1 character")
                                              : tr("text: %1 characters").arg(entry.characters);
        if (entry.uncovered > 0)
            words += u' ' + tr("(%1 without a stored glyph)").arg(entry.uncovered);
        return words;
    }
    case Kind::GlyphPageReceived:
        return tr("ESC D G + %1 bytes: glyph page received").arg(DisplayModel::PageBytes);
    case Kind::PageStored:
        return tr("ESC X %1: stored as LCD page %1").arg(number);
    case Kind::NothingToStore:
        return tr("ESC X %1: no glyph page received to store").arg(number);
    case Kind::PageOutOfRange:
        return tr("ESC X %1: no LCD page %1, the pages are 0 to %2")
            .arg(number, QString::number(DisplayModel::LcdPageCount - 1));
    case Kind::ScreenCleared:
        return tr("form feed: screen cleared");
    case Kind::FontSelected:
        return tr("ESC F %1: font %1").arg(number);
    case Kind::BacklightOn:
        return tr("backlight on");
    case Kind::BacklightOff:
        return tr("backlight off");
    case Kind::UnknownByte:
        return tr("unknown byte %1 at position %2").arg(number, QString::number(event.position));
    }
    return {};
}

void DisplayLog::add(const DisplayModel::Event &event)
{
    // A run grows in place without raising m_count, so a reader has to fetch the last entry again
    // to see it grow.
    if (event.kind == DisplayModel::Event::Kind::Character) {
        if (!m_running) {
            push({event, 0, 0, {}});
            m_running = true;
        }
        Entry &run = m_entries.back();
        ++run.characters;
        if (!event.covered)
            ++run.uncovered;
        return;
    }
    push({event, 0, 0, {}});
}

void DisplayLog::add(const QString &entry)
{
    // A null string would make wording() take this entry for an event, so it is replaced by one
    // that is not null.
    push({{}, 0, 0, entry.isNull() ? QStringLiteral("") : entry});
}

void DisplayLog::push(Entry entry)
{
    // Whatever is pushed ends the run; add() sets the flag again after pushing the first character
    // of a new one.
    m_running = false;
    m_entries.push_back(std::move(entry));
    ++m_count;
    if (m_entries.size() > MaxEntries)
        m_entries.pop_front();
}

QStringList DisplayLog::entriesFrom(std::uint64_t number) const
{
    // Numbers of dropped entries are raised to the oldest one kept. With 5003 added, 3 to 5002
    // remain: 5001 gives index 4998 and two entries.
    const std::uint64_t from = std::max(number, firstNumber()) - firstNumber();
    QStringList entries;
    if (from >= m_entries.size())
        return entries;
    entries.reserve(qsizetype(m_entries.size() - from));
    for (auto entry = m_entries.cbegin() + std::ptrdiff_t(from); entry != m_entries.cend(); ++entry)
        entries.append(wording(*entry));
    return entries;
}

QString DisplayLog::last() const
{
    return m_entries.empty() ? QString() : wording(m_entries.back());
}

} // namespace virtuallcd
