/*
 * Turns the bytes of a set's file into a set or a problem, and words a problem as the end of a
 * sentence that the caller begins.
 */
#include "patterneditor/set/setfilemessages.h"

namespace patterneditor {

QString SetFileMessages::reason(const SetFileProblem &problem)
{
    using Kind = SetFileProblem::Kind;
    switch (problem.kind) {
    case Kind::NotACodeLine:
        return tr("line %1 is no code line (a name, \" data \" and eight rows such as "
                  "$0,$A,$1F,$1F,$E,$4,$0,$0)")
            .arg(problem.line);
    case Kind::RowOutOfRange:
        return tr("line %1 has a row past $1F, which five dots cannot show").arg(problem.line);
    case Kind::TooFewLines:
        // The problem's line is here the first one the file lacks: 6 means that 5 lines were
        // there.
        return tr("it has %1 lines; a set has 8, one a character").arg(problem.line - 1);
    case Kind::TooManyLines:
        return tr("it has more than 8 lines; a set has 8, one a character");
    case Kind::NotText:
        return tr("line %1 is no UTF-8 text").arg(problem.line);
    }
    return {};
}

std::variant<CustomSet, SetFileProblem> SetFileMessages::read(const QByteArray &bytes)
{
    // A caller may stop reading one byte past the limit: 65537 bytes are enough to be refused
    // here, unparsed.
    if (bytes.size() > LargestFile)
        return SetFileProblem {SetFileProblem::Kind::TooManyLines, SlotCount + 1};
    return readSetFile(bytes.toStdString());
}

} // namespace patterneditor
