#include "virtuallcd/device/displaylog.h"

namespace virtuallcd {

QString DisplayLog::textEntry() const
{
    QString entry =
        m_characters == 1 ? tr("text: 1 character") : tr("text: %1 characters").arg(m_characters);
    if (m_uncovered > 0)
        entry += u' ' + tr("(%1 without a stored glyph)").arg(m_uncovered);
    return entry;
}

DisplayLog::Change DisplayLog::add(const DisplayModel::Event &event)
{
    using Kind = DisplayModel::Event::Kind;
    if (event.kind == Kind::Character) {
        const bool running = m_characters > 0;
        if (!running)
            add(QString());
        ++m_characters;
        if (!event.covered)
            ++m_uncovered;
        m_entries.back() = textEntry();
        return running ? Change::LastChanged : Change::Added;
    }
    const QString number = QString::number(event.number);
    switch (event.kind) {
    case Kind::GlyphPageReceived:
        return add(tr("ESC D G + %1 bytes: glyph page received").arg(DisplayModel::PageBytes));
    case Kind::PageStored:
        return add(tr("ESC X %1: stored as LCD page %1").arg(number));
    case Kind::NothingToStore:
        return add(tr("ESC X %1: no glyph page received to store").arg(number));
    case Kind::PageOutOfRange:
        return add(tr("ESC X %1: no LCD page %1, the pages are 0 to %2")
                       .arg(number, QString::number(DisplayModel::LcdPageCount - 1)));
    case Kind::ScreenCleared:
        return add(tr("form feed: screen cleared"));
    case Kind::FontSelected:
        return add(tr("ESC F %1: font %1").arg(number));
    case Kind::BacklightOn:
        return add(tr("backlight on"));
    case Kind::BacklightOff:
        return add(tr("backlight off"));
    case Kind::UnknownByte:
        return add(
            tr("unknown byte %1 at position %2").arg(number, QString::number(event.position)));
    case Kind::Character:
        break;
    }
    return Change::LastChanged;
}

DisplayLog::Change DisplayLog::add(const QString &entry)
{
    m_characters = 0;
    m_uncovered = 0;
    m_entries.push_back(entry);
    if (m_entries.size() > MaxEntries)
        m_entries.pop_front();
    return Change::Added;
}

QStringList DisplayLog::entries() const
{
    return QStringList(m_entries.cbegin(), m_entries.cend());
}

} // namespace virtuallcd
