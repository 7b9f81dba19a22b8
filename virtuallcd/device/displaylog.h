#pragma once

#include "display/displaymodel.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <deque>

namespace virtuallcd {

using display::DisplayModel;

// What the display received, in words, one entry a command: "ESC X 2:
// stored as LCD page 2". A run of characters is one entry, "text: 52
// characters", that grows while the run goes on. It keeps the latest
// entries only.
class DisplayLog
{
    Q_DECLARE_TR_FUNCTIONS(DisplayLog)

public:
    static constexpr std::size_t MaxEntries = 5000;

    enum class Change { Added, LastChanged };

    Change add(const DisplayModel::Event &event);
    Change add(const QString &entry);

    QStringList entries() const;
    QString last() const { return m_entries.empty() ? QString() : m_entries.back(); }

private:
    QString textEntry() const;

    std::deque<QString> m_entries;
    int m_characters = 0; // of the run that the last entry counts; 0 when it is none
    int m_uncovered = 0;
};

} // namespace virtuallcd
