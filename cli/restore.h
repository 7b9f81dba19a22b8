#pragma once

#include "cli/command.h"
#include "recovery/recoverystore.h"

#include <QStringList>

#include <optional>

namespace cli {

class Console;

// The word that lists and brings back what the safety net kept.
inline const QString RestoreOption = QStringLiteral("--restore");
// The list for scripts, an entry a line by its id.
inline const QString PorcelainOption = QStringLiteral("--porcelain");

// pixelkiln --restore [N|ID [FILE]] or --restore --porcelain without a
// window: the list, numbered from 1 and newest first, or by id; or the entry
// written to FILE as it was kept. words are those after --restore.
ExitStatus runRestore(Console &console, const QStringList &words,
                      const recovery::RecoveryStore &store);

// Entry N, or the entry of the id, for the editor to open; none, with the
// status set, where there is no such entry or N is neither.
std::optional<recovery::RecoveryEntry> restoreEntry(Console &console, const QString &number,
                                                    const recovery::RecoveryStore &store,
                                                    ExitStatus &status);

} // namespace cli
