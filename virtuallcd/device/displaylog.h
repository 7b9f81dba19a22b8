#pragma once

#include "display/displaymodel.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>

namespace virtuallcd {

using display::DisplayModel;

// What the display received, in words, one entry a command: "ESC X 2:
// stored as LCD page 2". A run of characters is one entry, "text: 52
// characters", that grows while the run goes on. It keeps the latest
// entries only. Entries are numbered from 0 in the order they were added, so
// that a view can ask for what it has not shown yet.
class DisplayLog
{
    Q_DECLARE_TR_FUNCTIONS(DisplayLog)

public:
    static constexpr std::size_t MaxEntries = 5000;

    void add(const DisplayModel::Event &event);
    void add(const QString &entry);

    QStringList entries() const { return entriesFrom(firstNumber()); }
    // The entries kept from the one numbered number on; the last of them may
    // still grow.
    QStringList entriesFrom(std::uint64_t number) const;
    QString last() const;
    // The entries ever added, and the number of the oldest one kept.
    std::uint64_t count() const { return m_count; }
    std::uint64_t firstNumber() const { return m_count - m_entries.size(); }

private:
    QString textEntry() const;

    // A run of characters comes a byte at a time; its entry is worded when
    // it is read or the run ends, not for every character.
    std::deque<QString> m_entries;
    std::uint64_t m_count = 0;
    int m_characters = 0; // of the run that the last entry counts; 0 when it is none
    int m_uncovered = 0;
};

} // namespace virtuallcd
