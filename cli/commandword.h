#pragma once

#include <QString>
#include <QStringList>

namespace cli {

// Whether a word after the program's name is meant as a command rather than
// as the editor's FILE: a word of letters, digits, "-" and "_" that begins
// with a letter (no path, no extension) and names no file there is.
bool looksLikeCommandWord(const QString &word);

// The name closest to word, for "did you mean": one that word begins, or
// one that two edits at most turn it into (a letter added, dropped, changed,
// or two neighbours swapped), case aside; empty where none is that close.
QString nearestName(const QString &word, const QStringList &names);

} // namespace cli
