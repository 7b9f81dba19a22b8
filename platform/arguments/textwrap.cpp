/*
 * Fills lines greedily, word by word, in a single string, with lineStart marking where the current
 * line begins. The result ends in a newline, even for an empty text.
 */
#include "platform/arguments/textwrap.h"

#include <QStringList>

namespace platform {

QString wrappedText(const QString &text, qsizetype width, const QString &lead, qsizetype indent)
{
    QString result;
    result.reserve(text.size() + text.size() / 8 + lead.size() + 16);
    result += lead;
    qsizetype lineStart = 0; // where the line being filled starts in result
    bool lineHasWord = false;
    const QStringView all(text);
    for (qsizetype at = 0; at < all.size();) {
        // Runs of blanks count as one, and blanks at either end vanish.
        if (all[at] == u' ') {
            ++at;
            continue;
        }
        qsizetype end = all.indexOf(u' ', at);
        if (end < 0)
            end = all.size();
        const QStringView word = all.sliced(at, end - at);
        at = end;
        // The 1 is the blank before the word: at width 10, a line of 6 takes a word of 3 but not
        // one of 4. lineHasWord keeps an overlong word from leaving a line with only its lead or
        // indent.
        if (lineHasWord && result.size() - lineStart + 1 + word.size() > width) {
            result += u'\n';
            lineStart = result.size();
            result += QString(indent, u' ');
            lineHasWord = false;
        }
        if (lineHasWord)
            result += u' ';
        result += word;
        lineHasWord = true;
    }
    return result + u'\n';
}

} // namespace platform
