#pragma once

#include "cli/command.h"
#include "recovery/recoverystore.h"

#include <QStringList>

#include <optional>

namespace cli {

class Console;

// The word that lists and brings back what the safety net kept.
inline const QString RestoreOption = QStringLiteral("--restore");

// pixelkiln --restore [N [FILE]] without a window: the list, numbered from 1
// and newest first, or entry N written to FILE as it was kept. words are
// those after --restore.
ExitStatus runRestore(Console &console, const QStringList &words,
                      const recovery::RecoveryStore &store);

// Entry N for the editor to open; none, with the status set, where there is
// no such entry or N is no number.
std::optional<recovery::RecoveryEntry> restoreEntry(Console &console, const QString &number,
                                                    const recovery::RecoveryStore &store,
                                                    ExitStatus &status);

} // namespace cli
