#include "cli/render.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/fontreadoptions.h"
#include "display/displaymodel.h"
#include "display/image/screenimage.h"
#include "document/files/filewrite.h"
#include "document/fontdocument.h"
#include "lcdlink/bytes/lcdbytes.h"

#include <QCommandLineParser>

#include <set>

namespace cli {

namespace {

constexpr int MaxScale = 32;

ExitStatus render(const CommandContext &context)
{
    const QCommandLineParser &parser = context.parser();
    const QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty())
        return context.usageError(CommandLine::tr("render needs -o OUT.png"));
    if (output != StandardStream && !files::pictureFormatOf(output))
        return context.usageError(
            CommandLine::tr("render writes a picture named .%1, not \"%2\"")
                .arg(files::pictureExtensions().join(QStringLiteral(", .")), output));
    int scale = 1;
    if (parser.isSet(QStringLiteral("scale"))) {
        const auto given = numberIn(parser.value(QStringLiteral("scale")), 1, MaxScale);
        if (!given)
            return context.usageError(CommandLine::tr("--scale is 1 to 32 pixels a dot, not \"%1\"")
                                          .arg(parser.value(QStringLiteral("scale"))));
        scale = *given;
    }
    lcdlink::Bytes text = lcdlink::testText();
    if (parser.isSet(QStringLiteral("text"))) {
        text.clear();
        QStringList refused;
        std::set<char32_t> seen;
        for (const char32_t character : parser.value(QStringLiteral("text")).toStdU32String()) {
            if (character >= font::FirstCode && character <= font::LastCode) {
                text.push_back(static_cast<std::uint8_t>(character));
            } else if (seen.insert(character).second) {
                const QString shown = character >= 0x20 && character != 0x7f
                    ? QString::fromUcs4(&character, 1)
                    : QString();
                refused << QStringLiteral("\"%1\" (U+%2)")
                               .arg(shown,
                                    QStringLiteral("%1")
                                        .arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'))
                                        .toUpper());
            }
        }
        if (!refused.isEmpty())
            return context.usageError(
                CommandLine::tr("the display has no code for %1; its codes are 32 to 191, "
                                "as Latin-1")
                    .arg(refused.join(QStringLiteral(", "))));
    }

    const std::optional<font::ReadOptions> options = fontReadOptionsOf(context);
    if (!options)
        return ExitStatus::UsageError;
    FontDocument document;
    if (!context.loadFont(document, context.arguments()[0], false, *options))
        return ExitStatus::Failed;

    // What a full download to page pair 0 sends, with the text in place of
    // the test text: the display then shows the font as sent.
    display::DisplayModel display;
    display.feed(lcdlink::sequenceBytes(lcdlink::fullDownload(document.glyphs(), 0, text)));
    // The blank before the font number takes the first cell.
    if (text.size() + 1 > static_cast<std::size_t>(display::DisplayModel::CellCount))
        context.warn(
            CommandLine::tr(
                "the text takes %1 cells with the blank before it, more than the display's "
                "80: past the 80th, it starts again in the first cell, over what is there.")
                .arg(text.size() + 1));

    const QImage screen = display::screenImage(display, scale, true);
    if (output == StandardStream) {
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
    const files::FileWrite written = files::writePicture(output, screen);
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
            "render FILE -o OUT.png [--text TEXT] [--scale N] [--layout LAYOUT] [--first CODE]"),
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
                CommandLine::tr("The text to show, of characters with the codes 32 to 191 "
                                "(Latin-1); the test text by default. The blank that goes "
                                "before it takes the first cell."),
                QStringLiteral("TEXT")),
            QCommandLineOption(
                QStringLiteral("scale"),
                CommandLine::tr("Pixels a dot, 1 to 32; 1 by default, a picture of exactly 120 "
                                "x 32 pixels. From 3 on, the gaps between the dots show."),
                QStringLiteral("N"))} +
            fontReadOptions(),
        &render,
        1,
        1};
}

} // namespace cli
