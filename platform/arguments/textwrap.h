#pragma once

#include <QString>

namespace platform {

// The text broken at blanks into lines of at most width characters, for a
// terminal: the first line begins with lead, the others with indent blanks.
// A word longer than a line stands alone on it.
QString wrappedText(const QString &text, qsizetype width = 79, const QString &lead = {},
                    qsizetype indent = 0);

} // namespace platform
