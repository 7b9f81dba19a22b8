/*
 * Lists what the safety net kept, and writes one entry back to a file. runRestore() sorts its
 * words: none gives the numbered list, --porcelain alone the list for scripts, and an entry with
 * FILE the write. restoreEntry() finds the entry, says its own errors and reports them through
 * status, so it also serves a caller that has no FILE. Both read the list from the store anew, so
 * a number counts in the list of that moment.
 */
#include "cli/restore.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/optionvalues.h"
#include "fontio/fontfiles.h"
#include "recovery/recoverystore.h"

#include <limits>

namespace cli {

using recovery::RecoveryEntry;
using recovery::RecoveryStore;

std::optional<RecoveryEntry> restoreEntry(Console &console, const QString &number,
                                          const RecoveryStore &store, ExitStatus &status)
{
    const QList<RecoveryEntry> entries = store.entries();
    // A text of up to nine digits from 1 on is taken as a place in the list and not tried as an
    // id. "0", "+2" or a longer run of digits is no number here and goes to the search by id.
    const std::optional<int> n = numberIn(number, 1, std::numeric_limits<int>::max());
    if (!n) {
        // The id that --restore --porcelain gives, which stays while the
        // entry is kept.
        for (const RecoveryEntry &entry : entries) {
            if (entry.id == number)
                return entry;
        }
        status = CommandContext::usageError(
            console,
            CommandLine::tr("--restore takes the number or the id of an entry, not \"%1\"")
                .arg(number));
        return std::nullopt;
    }
    // With two entries, "3" ends here as Failed and not as a usage error: the word is well formed,
    // but the list is too short.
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

namespace {

QString kindWord(const RecoveryEntry &entry)
{
    switch (entry.kind) {
    case RecoveryEntry::Kind::EditorFont:
        return entry.editor == RecoveryEntry::Editor::Running ? QStringLiteral("editor-running")
            : entry.editor == RecoveryEntry::Editor::Ended    ? QStringLiteral("editor-ended")
                                                           : QStringLiteral("editor-did-not-end");
    case RecoveryEntry::Kind::Replaced:
        return QStringLiteral("replaced");
    case RecoveryEntry::Kind::FontBefore:
        return QStringLiteral("font-before");
    case RecoveryEntry::Kind::LastFont:
        return QStringLiteral("last-font");
    case RecoveryEntry::Kind::EarlierFont:
        return QStringLiteral("earlier-font");
    case RecoveryEntry::Kind::CharacterSet:
        return QStringLiteral("character-set");
    }
    // No default in the switch lets a compiler warn of a kind that has no word; a value outside
    // the enum gives an empty word.
    return {};
}

} // namespace

ExitStatus runRestore(Console &console, const QStringList &words, const RecoveryStore &store)
{
    // Tested before --porcelain, so a list of three or more words is refused by naming the third.
    if (words.size() > 2)
        return CommandContext::usageError(
            console, CommandLine::tr("--restore takes N and FILE, not \"%1\"").arg(words[2]));
    // value(0) gives an empty string for an empty list, where words[0] would be out of range. Only
    // the first word counts: in second place --porcelain is taken as FILE.
    const bool porcelain = words.value(0) == PorcelainOption;
    if (porcelain && words.size() > 1)
        return CommandContext::usageError(
            console,
            CommandLine::tr("--restore --porcelain takes nothing after it, not \"%1\"")
                .arg(words[1]));
    if (words.isEmpty() || porcelain) {
        const QList<RecoveryEntry> entries = store.entries();
        QString lines;
        for (int i = 0; i < entries.size(); ++i) {
            // For scripts: the id that stays, a word of its kind, the time in
            // UTC and the name, its control characters escaped.
            if (porcelain)
                lines += QStringLiteral("%1\t%2\t%3\t%4\n")
                             .arg(entries[i].id, kindWord(entries[i]),
                                  entries[i].time.toUTC().toString(Qt::ISODateWithMs),
                                  RecoveryStore::entryName(entries[i]));
            else
                lines += QStringLiteral("%1\t%2\t%3\n")
                             .arg(QString::number(i + 1), RecoveryStore::timeText(entries[i].time),
                                  RecoveryStore::entryName(entries[i]));
        }
        // An empty list is no failure: the note goes to the error stream, the list stays without a
        // line, and the status is Done.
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
    // Asked for only after the lookup, so an entry that does not exist is reported first, with or
    // without FILE.
    if (words.size() < 2)
        return CommandContext::usageError(console,
                                          CommandLine::tr("--restore N needs FILE without a "
                                                          "window"));
    QString reason;
    // Read in full before saveBytes, which is handed the same store and may add what FILE held to
    // it.
    const std::optional<QByteArray> bytes = RecoveryStore::content(*entry, &reason);
    if (!bytes) {
        console.err(CommandLine::tr("Could not read %1: %2").arg(entry->file, reason) + u'\n');
        return ExitStatus::Failed;
    }
    // What FILE held is kept in the safety net, as a Save in the editor keeps it.
    const fontio::SaveResult saved = fontio::saveBytes(words[1], *bytes, &store);
    if (!saved) {
        console.err(saved.message + u'\n');
        return ExitStatus::Failed;
    }
    for (const QString &note : saved.notes)
        console.err(CommandLine::tr("%1: warning: %2").arg(ProgramName, note) + u'\n');
    // The numbers of the list change with the entry of what FILE held: the
    // id says which was written.
    console.out(CommandLine::tr("Wrote %1 (%2, kept %3) to %4.")
                    .arg(RecoveryStore::entryName(*entry), entry->id,
                         RecoveryStore::timeText(entry->time), words[1]) +
                u'\n');
    return ExitStatus::Done;
}

} // namespace cli
