#pragma once

#include "charset/texts/charactersets.h"
#include "cli/command.h"
#include "lcdlink/bytes/lcdbytes.h"

#include <QCommandLineOption>
#include <QList>

#include <optional>

namespace cli {

class CommandContext;

// --pages, --charset and --wrap, for the commands that put text on the
// display's screen: render and show read them alike, so that render draws
// what show sends.
QList<QCommandLineOption> displayTextOptions();

// The page pair of --pages, 0 to 8; 0 where none is given. None, once the
// usage error is said, for any other value.
std::optional<int> textPagePairOf(const CommandContext &context);
// What codes 128 to 191 stand for: --charset, else the settings file's set,
// else Latin-1; none, with the message, where the set named cannot be had.
// The lines of the file --charset names that set a code text can never
// reach are warned of: call it once a command.
charset::CharacterSets::Chosen characterSetOf(const CommandContext &context);

// Text in the codes of the character set that --charset names, else the one
// the settings file names; "-" reads it from standard input. None, once
// what is wrong is said: status then says how the command ends.
std::optional<lcdlink::Bytes> displayTextCodesOf(const CommandContext &context, const QString &text,
                                                 ExitStatus &status);

} // namespace cli
