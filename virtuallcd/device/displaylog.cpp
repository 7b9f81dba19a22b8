#include "virtuallcd/device/displaylog.h"

#include <algorithm>

namespace virtuallcd {

QString DisplayLog::textEntry() const
{
    QString entry =
        m_characters == 1 ? tr("text: 1 character") : tr("text: %1 characters").arg(m_characters);
    if (m_uncovered > 0)
        entry += u' ' + tr("(%1 without a stored glyph)").arg(m_uncovered);
    return entry;
}

void DisplayLog::add(const DisplayModel::Event &event)
{
    using Kind = DisplayModel::Event::Kind;
    if (event.kind == Kind::Character) {
        if (m_characters == 0)
            add(QString());
        ++m_characters;
        if (!event.covered)
            ++m_uncovered;
        return;
    }
    const QString number = QString::number(event.number);
    switch (event.kind) {
    case Kind::GlyphPageReceived:
        add(tr("ESC D G + %1 bytes: glyph page received").arg(DisplayModel::PageBytes));
        break;
    case Kind::PageStored:
        add(tr("ESC X %1: stored as LCD page %1").arg(number));
        break;
    case Kind::NothingToStore:
        add(tr("ESC X %1: no glyph page received to store").arg(number));
        break;
    case Kind::PageOutOfRange:
        add(tr("ESC X %1: no LCD page %1, the pages are 0 to %2")
                .arg(number, QString::number(DisplayModel::LcdPageCount - 1)));
        break;
    case Kind::ScreenCleared:
        add(tr("form feed: screen cleared"));
        break;
    case Kind::FontSelected:
        add(tr("ESC F %1: font %1").arg(number));
        break;
    case Kind::BacklightOn:
        add(tr("backlight on"));
        break;
    case Kind::BacklightOff:
        add(tr("backlight off"));
        break;
    case Kind::UnknownByte:
        add(tr("unknown byte %1 at position %2").arg(number, QString::number(event.position)));
        break;
    case Kind::Character:
        break;
    }
}

void DisplayLog::add(const QString &entry)
{
    if (m_characters > 0)
        m_entries.back() = textEntry();
    m_characters = 0;
    m_uncovered = 0;
    m_entries.push_back(entry);
    ++m_count;
    if (m_entries.size() > MaxEntries)
        m_entries.pop_front();
}

QStringList DisplayLog::entriesFrom(std::uint64_t number) const
{
    const std::uint64_t from = std::max(number, firstNumber()) - firstNumber();
    if (from >= m_entries.size())
        return {};
    QStringList entries(m_entries.cbegin() + std::ptrdiff_t(from), m_entries.cend());
    if (m_characters > 0)
        entries.back() = textEntry();
    return entries;
}

QString DisplayLog::last() const
{
    if (m_entries.empty())
        return {};
    return m_characters > 0 ? textEntry() : m_entries.back();
}

} // namespace virtuallcd
