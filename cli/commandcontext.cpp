/*
 * Gives a running command its surroundings and words the errors, warnings and load failures that
 * commands share. The context owns only the arguments; the console, command, parser, ports and
 * settings are references that must outlive it. Messages go to the error output, apart from the
 * bytes writeToOutput sends.
 */
#include "cli/commandcontext.h"

#include "cli/commandline.h"
#include "cli/console.h"
#include "fontio/fontfiles.h"

namespace cli {

CommandContext::CommandContext(Console &console, const Command &command,
                               const QCommandLineParser &parser, QStringList arguments,
                               const SerialPorts &ports, const settings::SettingsFile &settings)
    : m_console(console), m_command(command), m_parser(parser), m_arguments(std::move(arguments)),
      m_ports(ports), m_settings(settings)
{ }

ExitStatus CommandContext::usageError(const QString &text) const
{
    return usageError(m_console, text, &m_command);
}

ExitStatus CommandContext::usageError(Console &console, const QString &text, const Command *command)
{
    QString usage = CommandLine::tr("Usage:") + u' ' + ProgramName + u' ';
    // Without a command the usage line shows [FILE] and all command names.
    usage += command ? command->synopsis : CommandLine::commandsSynopsis();
    console.err(QStringLiteral("%1: %2\n%3\n").arg(ProgramName, text, usage) +
                CommandLine::tr("\"%1 --help\" says more.").arg(ProgramName) + u'\n');
    // Returned so that a caller can report and end in one statement.
    return ExitStatus::UsageError;
}

void CommandContext::warn(const QString &text) const
{
    m_console.err(CommandLine::tr("%1: warning: %2").arg(ProgramName, text) + u'\n');
}

std::optional<font::GlyphTable> CommandContext::loadFont(const QString &file, bool quiet,
                                                         const font::ReadOptions &options) const
{
    fontio::LoadRequest request;
    request.options = options;
    const fontio::LoadResult loaded = fontio::load(file, request);
    // Has to come first: loaded.loaded is read only after reportLoad has returned true.
    if (!reportLoad(loaded, quiet))
        return std::nullopt;
    return loaded.loaded->glyphs;
}

QString CommandContext::standardInputName()
{
    return CommandLine::tr("standard input");
}

bool CommandContext::writeToOutput(const QByteArray &bytes) const
{
    QString reason;
    if (m_console.write(bytes, reason))
        return true;
    // Said on the error output, since standard output is what just failed.
    m_console.err(CommandLine::tr("Could not write to standard output: %1").arg(reason) + u'\n');
    return false;
}

bool CommandContext::reportLoad(const fontio::LoadResult &loaded, bool quiet) const
{
    // quiet does not silence a failure, only the notes, and the reason is printed without the
    // program's name that warn puts before a note.
    if (!loaded) {
        m_console.err(loaded.failure.reason + u'\n');
        return false;
    }
    // One warning a note, each with the program's name, as a log reads them.
    if (!quiet) {
        for (const QString &note : loaded.loaded->notes)
            warn(note);
    }
    return true;
}

} // namespace cli
