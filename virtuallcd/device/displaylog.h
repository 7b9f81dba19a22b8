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
    // An event as it came, worded only when it is read: a flood brings far
    // more entries than anyone reads, and most leave the log unread.
    struct Entry
    {
        DisplayModel::Event event;
        int characters = 0; // of a run of characters
        int uncovered = 0;
        QString text; // an entry given in words
    };

    void push(Entry entry);
    static QString wording(const Entry &entry);

    std::deque<Entry> m_entries;
    std::uint64_t m_count = 0;
    bool m_running = false; // the last entry is a run of characters that may grow
};

} // namespace virtuallcd
