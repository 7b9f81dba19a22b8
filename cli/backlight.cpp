/*
 * Runs the backlight command: it checks the state word, the port and the line speed in that order,
 * then hands the request to LcdOperations with a prompt that agrees to everything. A failed check
 * ends as a usage error before the operation starts; any outcome but Sent ends as a failure.
 */
#include "cli/backlight.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "lcdlink/operations/operationprompt.h"

#include <QCommandLineParser>

namespace cli {

namespace {

// The prompt of an operation that asks nothing.
class SilentPrompt final : public lcdlink::OperationPrompt
{
public:
    explicit SilentPrompt(Console &console) : m_console(console) { }
    // Agrees without showing the question, so the command never waits for an answer; reports still
    // reach the error output.
    bool confirm(const QString &) override { return true; }
    void report(const QString &text) override { m_console.err(text + u'\n'); }

private:
    Console &m_console;
};

ExitStatus backlight(const CommandContext &context)
{
    const QCommandLineParser &parser = context.parser();
    // The table entry below asks for exactly one argument, which CommandLine checks before it
    // calls, so index 0 exists.
    const QString state = context.arguments()[0];
    if (state != u"on" && state != u"off")
        return context.usageError(CommandLine::tr("backlight is on or off, not \"%1\"").arg(state));
    // A --port given with an empty value counts as missing.
    if (!parser.isSet(QStringLiteral("port")) || parser.value(QStringLiteral("port")).isEmpty())
        return context.usageError(CommandLine::tr("backlight needs --port"));
    const std::optional<int> baud = SerialPorts::lineSpeed(context);
    if (!baud)
        return ExitStatus::UsageError;
    lcdlink::LcdOperations operations(context.ports().resolver());
    SilentPrompt prompt(context.console());
    const lcdlink::Outcome outcome = operations.backlight(
        state == u"on", SerialPorts::choice(parser.value(QStringLiteral("port")), *baud), prompt);
    return outcome == lcdlink::Outcome::Sent ? ExitStatus::Done : ExitStatus::Failed;
}

} // namespace

Command backlightCommand()
{
    return {QStringLiteral("backlight"),
            QStringLiteral("backlight on|off --port PORT [--baud 2400|9600]"),
            CommandLine::tr("Switches the display's backlight on or off."),
            {SerialPorts::portOption(), SerialPorts::baudOption()},
            &backlight,
            1,
            1};
}

} // namespace cli
