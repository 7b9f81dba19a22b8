/*
 * Builds the command that puts one text on the display: an entry with its options, and the handler
 * behind it. The handler settles the port, page pair, speed and codes in turn, and a failure at
 * any of them ends the call before an operation starts. It then hands the codes to the display
 * operations together with a prompt that counts the bytes and confirms without asking. The exit
 * status tells a wrong call from a failed operation.
 */
#include "cli/show.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/displaytextoptions.h"
#include "cli/terminalprompt.h"
#include "lcdlink/operations/lcdoperations.h"
#include "lcdlink/port/port.h"

#include <QCommandLineParser>

namespace cli {

namespace {

ExitStatus show(const CommandContext &context)
{
    const QCommandLineParser &parser = context.parser();
    Console &console = context.console();
    // An empty value counts as a missing port, so --port "" is a wrong call too.
    if (!parser.isSet(QStringLiteral("port")) || parser.value(QStringLiteral("port")).isEmpty())
        return context.usageError(CommandLine::tr("show needs --port"));
    const std::optional<int> pagePair = textPagePairOf(context);
    if (!pagePair)
        return ExitStatus::UsageError;
    const std::optional<int> baud = SerialPorts::lineSpeed(context);
    if (!baud)
        return ExitStatus::UsageError;
    const bool quiet = parser.isSet(QStringLiteral("quiet"));
    ExitStatus status = ExitStatus::Failed;
    // Without codes the call ends with status, which is Failed unless displayTextCodesOf puts
    // another in its place.
    const std::optional<lcdlink::Bytes> codes =
        displayTextCodesOf(context, context.arguments()[0], status);
    if (!codes)
        return status;

    const lcdlink::PortChoice port =
        SerialPorts::choice(parser.value(QStringLiteral("port")), *baud);
    lcdlink::LcdOperations operations(context.ports().resolver());
    TerminalPrompt::Options options;
    // The total is the size of the whole sequence for this page pair and these codes, not the
    // number of characters. It must be built from the same values that showText() gets below, or
    // the progress line counts towards a wrong end.
    options.totalBytes = static_cast<qsizetype>(
        lcdlink::sequenceBytes(lcdlink::textOnScreen(*pagePair, *codes)).size());
    options.bitsPerSecond = *baud;
    options.bitsPerCharacter = lcdlink::bitsPerCharacter(*lcdlink::parseSettings(port.settings));
    // With ask off, confirm() waits the default 0 ms and agrees. The list of pages can therefore
    // stay empty, as only the question reads it.
    options.ask = false;
    options.quiet = quiet;
    TerminalPrompt prompt(console, options);
    if (!quiet)
        console.out(CommandLine::tr("Showing the text on %1 at %2 baud in font %3, from page "
                                    "pair %4.")
                        .arg(context.ports().lineName(port), QString::number(*baud),
                             QString::number(lcdlink::fontNumber(*pagePair)),
                             QString::number(*pagePair)) +
                    u'\n');
    const lcdlink::Outcome outcome = operations.showText(*pagePair, *codes, port, prompt);
    // Closes the progress line before anything else is written, after a failure as well.
    prompt.finish();
    if (outcome != lcdlink::Outcome::Sent)
        return ExitStatus::Failed;
    if (!quiet)
        console.out(CommandLine::tr("Sent %1 bytes.").arg(prompt.sentBytes()) + u'\n');
    return ExitStatus::Done;
}

} // namespace

Command showCommand()
{
    return {QStringLiteral("show"),
            QStringLiteral("show TEXT --port PORT [--pages K] [--baud 2400|9600] [--charset SET] "
                           "[--wrap] [--quiet]"),
            CommandLine::tr(
                "Clears the display and shows TEXT (- reads it from standard input) in the font "
                "of a page pair stored there, from the second cell; a line break fills the rest "
                "of its line with blanks."),
            QList<QCommandLineOption> {
                SerialPorts::portOption(), SerialPorts::baudOption(),
                QCommandLineOption({QStringLiteral("q"), QStringLiteral("quiet")},
                                   CommandLine::tr("Shows errors only."))} +
                displayTextOptions(),
            &show,
            1,
            1};
}

} // namespace cli
