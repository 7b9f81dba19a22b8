#include "platform/arguments/textwrap.h"

#include <QStringList>

namespace platform {

QString wrappedText(const QString &text, qsizetype width, const QString &lead, qsizetype indent)
{
    QString result;
    QString line = lead;
    bool lineHasWord = false;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (lineHasWord && line.size() + 1 + word.size() > width) {
            result += line + u'\n';
            line = QString(indent, u' ');
            lineHasWord = false;
        }
        line += (lineHasWord ? QStringLiteral(" ") : QString()) + word;
        lineHasWord = true;
    }
    return result + line + u'\n';
}

} // namespace platform
