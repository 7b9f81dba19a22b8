#include "cli/restore.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "document/fontrecovery.h"

#include <limits>

namespace cli {

using recovery::RecoveryEntry;
using recovery::RecoveryStore;

std::optional<RecoveryEntry> restoreEntry(Console &console, const QString &number,
                                          const RecoveryStore &store, ExitStatus &status)
{
    const QList<RecoveryEntry> entries = store.entries();
    const std::optional<int> n = numberIn(number, 1, std::numeric_limits<int>::max());
    if (!n) {
        status = CommandContext::usageError(
            console,
            CommandLine::tr("--restore takes the number of an entry, not \"%1\"").arg(number));
        return std::nullopt;
    }
    if (*n > entries.size()) {
        console.err(
            (entries.isEmpty()
                 ? CommandLine::tr("There is no entry %1: nothing has been kept to restore.")
                       .arg(*n)
                 : CommandLine::tr("There is no entry %1: pixelkiln --restore lists %2.")
                       .arg(*n)
                       .arg(entries.size())) +
            u'\n');
        status = ExitStatus::Failed;
        return std::nullopt;
    }
    return entries[*n - 1];
}

ExitStatus runRestore(Console &console, const QStringList &words, const RecoveryStore &store)
{
    if (words.size() > 2)
        return CommandContext::usageError(
            console, CommandLine::tr("--restore takes N and FILE, not \"%1\"").arg(words[2]));
    if (words.isEmpty()) {
        const QList<RecoveryEntry> entries = store.entries();
        QString lines;
        for (int i = 0; i < entries.size(); ++i)
            lines += QStringLiteral("%1\t%2\t%3\n")
                         .arg(QString::number(i + 1), RecoveryStore::timeText(entries[i].time),
                              RecoveryStore::entryName(entries[i]));
        if (entries.isEmpty())
            console.err(
                CommandLine::tr("Nothing has been kept to restore in %1.").arg(store.folder()) +
                u'\n');
        console.out(lines);
        return ExitStatus::Done;
    }
    ExitStatus status = ExitStatus::Done;
    const std::optional<RecoveryEntry> entry = restoreEntry(console, words[0], store, status);
    if (!entry)
        return status;
    if (words.size() < 2)
        return CommandContext::usageError(console,
                                          CommandLine::tr("--restore N needs FILE without a "
                                                          "window"));
    QString reason;
    const std::optional<QByteArray> bytes = RecoveryStore::content(*entry, &reason);
    if (!bytes) {
        console.err(CommandLine::tr("Could not read %1: %2").arg(entry->file, reason) + u'\n');
        return ExitStatus::Failed;
    }
    const QString &file = words[1];
    const std::optional<QByteArray> before = RecoveryStore::contentToKeep(file);
    const files::FileWrite written = files::writeFile(file, *bytes);
    if (!written) {
        console.err(CommandLine::tr("Could not write %1: %2")
                        .arg(file,
                             written.reason.isEmpty() ? CommandLine::tr("it is not a regular file")
                                                      : written.reason) +
                    u'\n');
        return ExitStatus::Failed;
    }
    if (before) {
        if (const files::FileWrite kept = store.keepReplaced(file, *before);
            !kept && store.enabled())
            console.err(CommandLine::tr("%1: warning: %2")
                            .arg(ProgramName, document::keepFailedMessage(store.folder(), kept)) +
                        u'\n');
    }
    return ExitStatus::Done;
}

} // namespace cli
