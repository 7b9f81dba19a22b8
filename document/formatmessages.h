#pragma once

#include "font/formats/readresult.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

namespace editor {

// The texts about the font formats and what their readers found, for the
// windows and the command line alike.
class FormatMessages
{
    Q_DECLARE_TR_FUNCTIONS(FormatMessages)

public:
    // What is wrong with a font that a reader refused: "the file ends
    // without ENDFONT".
    static QString importProblem(const font::ImportProblem &problem);

    // The note after a load that left out the dots outside the 6 x 8 cell
    // of the glyphs of these codes; empty where there were none.
    static QString clippedGlyphs(const QString &path, const std::vector<int> &codes);
};

} // namespace editor
