#pragma once

#include "fontio/fontimporter.h"

#include <QCommandLineOption>
#include <QList>

#include <optional>

namespace cli {

class CommandContext;

// --size, --hinting, --threshold, --bold, --shift-x and --codes: how a font
// that FreeType reads is rendered and placed in the cell.
QList<QCommandLineOption> fontImportOptions();

// Whether any of them was given.
bool fontImportOptionsGiven(const CommandContext &context);

// The request they make, the font moved shiftRows rows down; nothing, once
// the usage error has been said, for a value they do not take.
std::optional<fontio::FontImportRequest> fontImportRequestOf(const CommandContext &context,
                                                             int shiftRows);

} // namespace cli
