#pragma once

#include "font/formats/readoptions.h"

#include <QCommandLineOption>
#include <QList>

#include <optional>

namespace cli {

class CommandContext;

// --layout, --first and --define, for the commands that load a font: what a
// C table's file may not say of its layout and its first code, and the
// macros of a C source.
QList<QCommandLineOption> fontReadOptions();
// Whether the option may be given more than once, as --define may.
bool repeatableOption(const QCommandLineOption &option);

// The options as given; nothing, once the usage error has been said, for a
// value they do not take.
std::optional<font::ReadOptions> fontReadOptionsOf(const CommandContext &context);

} // namespace cli
