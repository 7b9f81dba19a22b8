/*
 * Judges a word typed after the program's name: whether it has the form of a command, and which
 * known name it comes closest to. The first test is handed on with the word as path bytes. The
 * second goes through the names in order, returning at once on a prefix and otherwise keeping the
 * name with the fewest edits.
 */
#include "cli/commandword.h"

#include "cli/words/commandwords.h"
#include "platform/files/filewrite.h"

#include <algorithm>
#include <vector>

namespace cli {

namespace {

constexpr qsizetype MaxEdits = 2;
// A single letter begins too many words to mean one of them.
constexpr qsizetype MinPrefix = 2;

// The fewest edits from a to b: insertions, deletions, substitutions and
// swaps of neighbouring characters (the optimal string alignment distance).
qsizetype editDistance(const QString &a, const QString &b)
{
    const qsizetype columns = b.size() + 1;
    std::vector<qsizetype> d(static_cast<std::size_t>((a.size() + 1) * columns));
    const auto at = [&](qsizetype i, qsizetype j) -> qsizetype & {
        return d[static_cast<std::size_t>(i * columns + j)];
    };
    for (qsizetype i = 0; i <= a.size(); ++i)
        at(i, 0) = i;
    for (qsizetype j = 0; j <= b.size(); ++j)
        at(0, j) = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype cost = a[i - 1] == b[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            // Typing "sned" for "send" ends up here at i = 3, j = 3: the swap costs at(1, 1) + 1 =
            // 1, where two substitutions would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(a.size(), b.size());
}

} // namespace

bool looksLikeCommandWord(const QString &word)
{
    return words::looksLikeCommandWord(files::pathBytes(word).constData());
}

QString nearestName(const QString &word, const QStringList &names)
{
    const QString folded = word.toLower();
    QString nearest;
    // Starting one above the limit makes the strict comparison below refuse 3 edits, and lets the
    // earlier of two equally close names win.
    qsizetype nearestEdits = MaxEdits + 1;
    for (const QString &name : names) {
        if (folded.size() >= MinPrefix && name.startsWith(folded))
            return name;
        if (const qsizetype edits = editDistance(folded, name); edits < nearestEdits) {
            nearest = name;
            nearestEdits = edits;
        }
    }
    return nearest;
}

} // namespace cli
