/*
 * Builds what readers return: a problem from problemOf goes into refused, a font already placed in
 * the cell into readOnBaseline.
 */
#include "font/formats/readresult.h"

#include <utility>

namespace font {

ImportProblem problemOf(ImportProblem::Kind kind, long long line, long long value, long long limit,
                        std::string_view word)
{
    // names, detail and fits stay empty here.
    ImportProblem problem;
    problem.kind = kind;
    problem.line = line;
    problem.value = value;
    problem.limit = limit;
    problem.word = word;
    return problem;
}

ReadResult refused(ImportProblem problem, ReadResult::Status status)
{
    ReadResult result;
    // Must not be Read, or ok() would hold for a blank font.
    result.status = status;
    result.problem = std::move(problem);
    return result;
}

ReadResult readOnBaseline(PlacedFont font)
{
    ReadResult result;
    result.status = ReadResult::Status::Read;
    result.glyphs = font.glyphs;
    result.split = font.split;
    result.clippedCodes = std::move(font.clippedCodes);
    // The glyphs already include the row shift; applying it again would move them twice.
    result.placedOnBaseline = true;
    return result;
}

} // namespace font
