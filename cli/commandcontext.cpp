#include "cli/commandcontext.h"

#include "cli/commandline.h"
#include "cli/console.h"
#include "document/fontdocument.h"
#include "fontio/formatmessages.h"

#include <QRegularExpression>

namespace cli {

using document::FileOutcome;
using fontio::FormatMessages;

CommandContext::CommandContext(Console &console, const Command &command,
                               const QCommandLineParser &parser, QStringList arguments,
                               const SerialPorts &ports)
    : m_console(console), m_command(command), m_parser(parser), m_arguments(std::move(arguments)),
      m_ports(ports)
{ }

ExitStatus CommandContext::usageError(const QString &text) const
{
    return usageError(m_console, text, &m_command);
}

ExitStatus CommandContext::usageError(Console &console, const QString &text, const Command *command)
{
    QString usage = CommandLine::tr("Usage:") + u' ' + ProgramName + u' ';
    usage += command ? command->synopsis : CommandLine::commandsSynopsis();
    console.err(QStringLiteral("%1: %2\n%3\n").arg(ProgramName, text, usage) +
                CommandLine::tr("\"%1 --help\" says more.").arg(ProgramName) + u'\n');
    return ExitStatus::UsageError;
}

void CommandContext::warn(const QString &text) const
{
    m_console.err(CommandLine::tr("%1: warning: %2").arg(ProgramName, text) + u'\n');
}

bool CommandContext::loadFont(FontDocument &document, const QString &file, bool quiet,
                              const font::ReadOptions &options) const
{
    return reportLoad(document.load(file, options), file, quiet);
}

bool CommandContext::loadFontFromInput(FontDocument &document, bool quiet,
                                       const font::ReadOptions &options) const
{
    const QString name = standardInputName();
    return reportLoad(document.load(m_console.inputStream(), name, options), name, quiet);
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
    m_console.err(CommandLine::tr("Could not write to standard output: %1").arg(reason) + u'\n');
    return false;
}

bool CommandContext::reportLoad(const FileOutcome &loaded, const QString &file, bool quiet) const
{
    if (!loaded) {
        // The Load window's "Invalid File Format!" does not say what the
        // file should have been; a script's log should.
        m_console.err(
            (loaded.notRecognised ? FormatMessages::notRecognised(file) : loaded.message) + u'\n');
        return false;
    }
    // One warning a note, each with the program's name, as a log reads them.
    if (!loaded.message.isEmpty() && !quiet) {
        for (const QString &note : loaded.message.split(u'\n'))
            warn(note);
    }
    return true;
}

std::optional<int> numberIn(const QString &text, int min, int max)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int number = text.toInt();
    if (number < min || number > max)
        return std::nullopt;
    return number;
}

} // namespace cli
