/*
 * Sends a font to the display, as a full download or a preview of one page. send() works in a
 * fixed order: the options, then whether somebody can answer the prompt, then the font file, and
 * the transfer last, so an error in the first three sends nothing. LcdOperations runs the transfer
 * and is given a TerminalPrompt made from the same options; outcomeStatus() then turns the
 * outcome, with what the prompt holds, into the exit status and the closing line.
 */
#include "cli/send.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/displaytextoptions.h"
#include "cli/fontreadoptions.h"
#include "cli/optionvalues.h"
#include "cli/terminalprompt.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "lcdlink/port/port.h"

#include <QCommandLineParser>

#include <optional>

namespace cli {

namespace {

// Nothing comes back from the display, so nothing tells when it is ready for
// the glyph data after the upload header. The download window waits for a
// person to press OK, which takes a second at the least: a script waits as
// long unless told otherwise.
constexpr int DefaultDelayMilliseconds = 1000;
// Ten minutes. The refusal of --delay and its help write 600000 out, and the help also the default
// of 1000, so they change together.
constexpr int MaxDelayMilliseconds = 600000;

// What a send is about to do, for a person watching: where each glyph page
// goes, or that a preview stores nothing.
QString whatIsSent(const QString &file, const QString &line, int baud, std::optional<int> pagePair,
                   int previewPage)
{
    // A page pair is there for a full download only, so it chooses the wording. For pair 3, by the
    // rule in the help of --pages, glyph page 1 goes to LCD page 6, glyph page 2 to LCD page 7,
    // and the test text shows in font 12.
    if (pagePair)
        return CommandLine::tr(
                   "Sending %1 to %2 at %3 baud: glyph page 1 is stored as LCD page %4, glyph "
                   "page 2 as LCD page %5, and the test text shows in font %6.")
            .arg(file, line, QString::number(baud),
                 QString::number(lcdlink::firstLcdPage(*pagePair)),
                 QString::number(lcdlink::firstLcdPage(*pagePair) + 1),
                 QString::number(lcdlink::fontNumber(*pagePair)));
    return CommandLine::tr("Sending glyph page %1 of %2 to %3 at %4 baud as a preview; the "
                           "display stores nothing.")
        .arg(QString::number(previewPage), file, line, QString::number(baud));
}

// The status of the operation, and what is left to say of it.
ExitStatus outcomeStatus(Console &console, lcdlink::Outcome outcome, const TerminalPrompt &prompt,
                         bool quiet)
{
    switch (outcome) {
    case lcdlink::Outcome::Sent:
        // quiet holds back this line only; that a download stopped halfway is said in any case,
        // since the display is left waiting.
        if (!quiet)
            console.out(CommandLine::tr("Sent %1 bytes.").arg(prompt.sentBytes()) + u'\n');
        return ExitStatus::Done;
    case lcdlink::Outcome::GaveUp:
        console.err(
            CommandLine::tr("Stopped: the data of glyph page %1 was not sent, and the display "
                            "still waits for it.")
                .arg(prompt.pageGivenUp()) +
            u'\n');
        return ExitStatus::Failed;
    // No line is added here for these two, only the exit status.
    case lcdlink::Outcome::NotChosen:
    case lcdlink::Outcome::Failed:
        break;
    }
    return ExitStatus::Failed;
}

ExitStatus send(const CommandContext &context)
{
    const QCommandLineParser &parser = context.parser();
    Console &console = context.console();
    const QString file = context.arguments()[0];
    const bool full = parser.isSet(QStringLiteral("pages"));
    const bool preview = parser.isSet(QStringLiteral("preview"));
    if (full && preview)
        return context.usageError(CommandLine::tr("send takes --pages or --preview, not both: a "
                                                  "full download or a preview of one page"));
    // Past this test exactly one of the two is set, so full alone tells which it is, and the later
    // choices do not look at preview again.
    if (!full && !preview)
        return context.usageError(CommandLine::tr("send needs either --pages or --preview"));
    // An empty value counts as no port, as from a script whose variable is not set.
    if (!parser.isSet(QStringLiteral("port")) || parser.value(QStringLiteral("port")).isEmpty())
        return context.usageError(CommandLine::tr("send needs --port"));

    // Only the branch taken fills its own variable: a preview leaves pagePair empty, a full
    // download leaves previewPage at 0. Code below must look at full before it uses either.
    std::optional<int> pagePair;
    int previewPage = 0;
    if (full) {
        pagePair = textPagePairOf(context);
        if (!pagePair)
            return ExitStatus::UsageError;
    } else {
        // The fallback of 1 does not come into play, as --preview is known to be set in this
        // branch; the call is for the range and the refusal.
        const std::optional<int> page =
            numberOption(context,
                         {QStringLiteral("preview"), 1, 2,
                          CommandLine::tr("--preview is glyph page 1 or 2, not \"%1\"")},
                         1);
        if (!page)
            return ExitStatus::UsageError;
        previewPage = *page;
    }
    const std::optional<int> baud = SerialPorts::lineSpeed(context);
    if (!baud)
        return ExitStatus::UsageError;
    const bool ask = !parser.isSet(QStringLiteral("no-prompt"));
    if (ask && parser.isSet(QStringLiteral("delay")))
        return context.usageError(CommandLine::tr("--delay goes with --no-prompt"));
    // With the prompt on, --delay has been refused above, so this gives the default.
    const std::optional<int> delay = numberOption(
        context,
        {QStringLiteral("delay"), 0, MaxDelayMilliseconds,
         CommandLine::tr("--delay is a time in milliseconds from 0 to 600000, not \"%1\"")},
        DefaultDelayMilliseconds);
    if (!delay)
        return ExitStatus::UsageError;
    const bool quiet = parser.isSet(QStringLiteral("quiet"));
    const std::optional<font::ReadOptions> readOptions = fontReadOptionsOf(context);
    if (!readOptions)
        return ExitStatus::UsageError;
    // Checked before the font is read and the port is used: the question comes only after the
    // upload header has gone out, when the display already waits for data it would then not get.
    if (ask && !console.inputIsTerminal()) {
        console.err(
            CommandLine::tr("%1 send: standard input is not a terminal, so nobody can press Enter "
                            "when the display waits for its glyph data. Give --no-prompt to wait "
                            "%2 ms there instead, or --no-prompt --delay MS.")
                .arg(ProgramName, QString::number(DefaultDelayMilliseconds)) +
            u'\n');
        return ExitStatus::UsageError;
    }

    const std::optional<font::GlyphTable> glyphs = context.loadFont(file, quiet, *readOptions);
    if (!glyphs)
        return ExitStatus::Failed;

    const lcdlink::PortChoice port =
        SerialPorts::choice(parser.value(QStringLiteral("port")), *baud);
    lcdlink::LcdOperations operations(context.ports().resolver());
    TerminalPrompt::Options options;
    options.pages = full ? QList<int> {1, 2} : QList<int> {previewPage};
    // The whole byte sequence is built here just to be counted, with the same font and pages as
    // the transfer below, so that the total matches what is to be sent. The test on full also
    // guards *pagePair, which is empty for a preview.
    options.totalBytes = static_cast<qsizetype>(
        lcdlink::sequenceBytes(full ? lcdlink::fullDownload(*glyphs, *pagePair)
                                    : lcdlink::glyphPageUpload(*glyphs, previewPage))
            .size());
    options.bitsPerSecond = *baud;
    // parseSettings is dereferenced without a test because the settings are not typed by the user:
    // SerialPorts::choice makes them from the checked speed. A change to displayLineSettings has
    // to keep to a form that parseSettings reads.
    options.bitsPerCharacter = lcdlink::bitsPerCharacter(*lcdlink::parseSettings(port.settings));
    options.ask = ask;
    options.delayMilliseconds = *delay;
    options.quiet = quiet;
    TerminalPrompt prompt(console, options);

    if (!quiet)
        console.out(whatIsSent(file, context.ports().lineName(port), *baud, pagePair, previewPage) +
                    u'\n');

    const lcdlink::Outcome outcome = full ? operations.DlTo(*glyphs, port, pagePair, prompt)
                                          : operations.DownLoad(*glyphs, previewPage, port, prompt);
    // Comes before outcomeStatus, which still reads the prompt and prints the closing line.
    prompt.finish();
    return outcomeStatus(console, outcome, prompt, quiet);
}

} // namespace

Command sendCommand()
{
    return {QStringLiteral("send"),
            QStringLiteral("send FILE --port PORT (--pages K | --preview 1|2) [--baud 2400|9600] "
                           "[--no-prompt [--delay MS]] [--quiet] [--layout LAYOUT] [--first CODE] "
                           "[--skip BYTES] [--array NAME] [--define NAME[=VALUE]]"),
            CommandLine::tr(
                "Sends the font in FILE to the display: a full download to a page pair, then the "
                "test text in the new font, or a preview of one glyph page."),
            QList<QCommandLineOption> {
                SerialPorts::portOption(),
                QCommandLineOption(
                    QStringLiteral("pages"),
                    CommandLine::tr("A full download to page pair K, 0 to 8, as the download "
                                    "window's list has them: glyph page 1 is stored as LCD page "
                                    "2K, glyph page 2 as LCD page 2K + 1, and the test text shows "
                                    "in font 4K."),
                    QStringLiteral("K")),
                QCommandLineOption(
                    QStringLiteral("preview"),
                    CommandLine::tr("Sends glyph page N, 1 (codes 32 to 112) or 2 (codes 112 to "
                                    "191), without storing it."),
                    QStringLiteral("N")),
                SerialPorts::baudOption(),
                QCommandLineOption(
                    QStringLiteral("no-prompt"),
                    CommandLine::tr("Does not ask for Enter where the display waits for its glyph "
                                    "data, but waits a set time.")),
                QCommandLineOption(
                    QStringLiteral("delay"),
                    CommandLine::tr("With --no-prompt, the time to wait in milliseconds, 0 to "
                                    "600000; 1000 by default, about the shortest time a person "
                                    "takes to answer the download window's \"Press OK.\"."),
                    QStringLiteral("MS")),
                QCommandLineOption(
                    {QStringLiteral("q"), QStringLiteral("quiet")},
                    CommandLine::tr("Shows errors only; the prompt for Enter still shows."))} +
                fontReadOptions(),
            &send,
            1,
            1};
}

} // namespace cli
