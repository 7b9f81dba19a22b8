/*
 * Draws what the display would show after a full download, without a display: the font's download
 * is built as bytes, fed to a DisplayModel, and the model's screen becomes a picture. render()
 * settles the options before it loads the font and touches the output last, so a usage error
 * leaves an old picture alone. The picture goes to standard output as PNG, or to a file after the
 * safety net has been offered a PNG it replaces.
 */
#include "cli/render.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/displaytextoptions.h"
#include "cli/fontreadoptions.h"
#include "cli/optionvalues.h"
#include "display/displaymodel.h"
#include "display/image/screenimage.h"
#include "fontio/fontfiles.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "platform/files/filewrite.h"
#include "png/pngreader.h"
#include "recovery/recoverystore.h"

#include <QCommandLineParser>

namespace cli {

namespace {

// The refusal in render() and the help of --scale write the 32 out, so all three change together.
constexpr int MaxScale = 32;

ExitStatus render(const CommandContext &context)
{
    const QCommandLineParser &parser = context.parser();
    const QString output = parser.value(QStringLiteral("output"));
    // Holds for a missing -o and for an empty name alike, as value() gives an empty string where
    // the option has no default.
    if (output.isEmpty())
        return context.usageError(CommandLine::tr("render needs -o OUT.png"));
    // The name - is no file name and skips the check, since standard output takes PNG alone. In
    // the message the first dot is in the text and join adds the others: png and bmp come out as
    // .png, .bmp.
    if (output != StandardStream && !files::pictureFormatOf(output))
        return context.usageError(
            CommandLine::tr("render writes a picture named .%1, not \"%2\"")
                .arg(files::pictureExtensions().join(QStringLiteral(", .")), output));
    const std::optional<int> scale =
        numberOption(context,
                     {QStringLiteral("scale"), 1, MaxScale,
                      CommandLine::tr("--scale is 1 to 32 pixels a dot, not \"%1\"")},
                     1);
    if (!scale)
        return ExitStatus::UsageError;
    const std::optional<int> pagePair = textPagePairOf(context);
    if (!pagePair)
        return ExitStatus::UsageError;
    lcdlink::Bytes text = lcdlink::testText();
    if (parser.isSet(QStringLiteral("text"))) {
        const QString given = parser.value(QStringLiteral("text"));
        // Standard input can be read to its end once only, so whichever came second would find
        // nothing.
        if (given == StandardStream && context.arguments()[0] == StandardStream)
            return context.usageError(
                CommandLine::tr("the font and the text cannot both come from standard input"));
        // Starts as Failed, so a return without codes is a failure unless the call sets another
        // status.
        ExitStatus status = ExitStatus::Failed;
        const std::optional<lcdlink::Bytes> codes = displayTextCodesOf(context, given, status);
        if (!codes)
            return status;
        text = *codes;
    }

    const std::optional<font::ReadOptions> options = fontReadOptionsOf(context);
    if (!options)
        return ExitStatus::UsageError;
    const std::optional<font::GlyphTable> glyphs =
        context.loadFont(context.arguments()[0], false, *options);
    if (!glyphs)
        return ExitStatus::Failed;

    // What a full download to the page pair sends, with the text in place of
    // the test text: the display then shows the font as sent.
    display::DisplayModel display;
    display.feed(lcdlink::sequenceBytes(lcdlink::fullDownload(*glyphs, *pagePair, text)));

    const picture::Picture screen = display::screenImage(display, *scale, true);
    if (output == StandardStream) {
        // Encoded whole before a byte goes out, so a failed encoding leaves standard output empty
        // rather than with half a picture.
        const std::optional<QByteArray> png = files::encodePng(screen);
        if (!png) {
            context.console().err(
                CommandLine::tr("Could not write to standard output: %1")
                    .arg(CommandLine::tr("the picture could not be encoded as PNG")) +
                u'\n');
            return ExitStatus::Failed;
        }
        return context.writeToOutput(*png) ? ExitStatus::Done : ExitStatus::Failed;
    }
    // A PNG that the picture replaces may be a picture sheet font: it is
    // kept in the safety net, as a convert keeps what it replaces.
    const recovery::RecoveryStore store = recovery::RecoveryStore::forUser(context.settings());
    // This has to come before writePicture, after which the old bytes are gone. With the store
    // off, the old content is not asked for.
    if (store.enabled()) {
        const recovery::Keepable before = recovery::RecoveryStore::contentToKeep(output);
        const QByteArray signature(png::Signature.data(),
                                   static_cast<qsizetype>(png::Signature.size()));
        // The bytes decide, not the name: a PNG saved under a .bmp name is kept too, while an old
        // BMP, which does not start with the signature, is replaced without a copy.
        if (before.what == recovery::Keepable::What::Content &&
            before.bytes.startsWith(signature)) {
            // A copy that cannot be kept is a warning only; the picture is still written and the
            // command can still end in Done.
            if (const files::FileWrite kept = store.keepReplaced(output, before.bytes); !kept)
                context.warn(fontio::keepFailedMessage(store.folder(), kept));
        }
    }
    const files::FileWrite written = files::writePicture(output, screen);
    // Has a message of its own, which can say that nothing was replaced; the other failures below
    // give the reason that came with them.
    if (written.result == files::FileWrite::Result::NotRegular) {
        context.console().err(
            CommandLine::tr("Could not save %1: it is not a regular file; nothing was replaced.")
                .arg(output) +
            u'\n');
        return ExitStatus::Failed;
    }
    if (!written) {
        context.console().err(CommandLine::tr("Could not save %1: %2").arg(output, written.reason) +
                              u'\n');
        return ExitStatus::Failed;
    }
    return ExitStatus::Done;
}

} // namespace

Command renderCommand()
{
    return {
        QStringLiteral("render"),
        QStringLiteral(
            "render FILE -o OUT.png [--text TEXT] [--scale N] [--pages K] [--charset SET] [--wrap] "
            "[--layout LAYOUT] [--first CODE] [--skip BYTES] [--array NAME] [--define "
            "NAME[=VALUE]]"),
        CommandLine::tr(
            "Draws the display's screen as it looks after a full download of FILE, with TEXT "
            "in place of the test text, as a PNG picture."),
        QList<QCommandLineOption> {
            QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                               CommandLine::tr("The picture to write, in the format its "
                                               "name says: .png (also for a name without an "
                                               "extension), .bmp, .ppm, or .pbm in black and "
                                               "white; - writes a PNG to standard output."),
                               QStringLiteral("OUT.png")),
            QCommandLineOption(
                QStringLiteral("text"),
                CommandLine::tr("The text to show in place of the test text, - to read it from "
                                "standard input: its characters in the codes of the character "
                                "set, a line break filling the rest of its line with blanks. "
                                "The blank that goes before it takes the first cell."),
                QStringLiteral("TEXT")),
            QCommandLineOption(
                QStringLiteral("scale"),
                CommandLine::tr("Pixels a dot, 1 to 32; 1 by default, a picture of exactly 120 "
                                "x 32 pixels. From 3 on, the gaps between the dots show."),
                QStringLiteral("N"))} +
            displayTextOptions() + fontReadOptions(),
        &render,
        1,
        1};
}

} // namespace cli
