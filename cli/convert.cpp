#include "cli/convert.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/fontreadoptions.h"
#include "document/fontdocument.h"
#include "document/fontfileaccess.h"
#include "document/formatmessages.h"
#include "font/formats/fontformats.h"
#include "font/glyph.h"

#include <QCommandLineParser>

#include <cstdlib>

namespace cli {

using editor::FileOutcome;
using editor::FormatMessages;

namespace {

const QString ShiftOption = QStringLiteral("shift-y");

ExitStatus convert(const CommandContext &context)
{
    const QString &input = context.arguments()[0];
    const QString &output = context.arguments()[1];
    const font::FontFormat *format = nullptr;
    if (context.parser().isSet(QStringLiteral("to"))) {
        const QString name = context.parser().value(QStringLiteral("to"));
        format = font::formatNamed(name.toStdString());
        if (!format || !format->writes())
            return context.usageError(CommandLine::tr("--to is %1, not \"%2\"")
                                          .arg(FormatMessages::writtenFormatNames(), name));
    }
    int shift = 0;
    if (context.parser().isSet(ShiftOption)) {
        const QString text = context.parser().value(ShiftOption);
        bool isNumber = false;
        shift = text.toInt(&isNumber);
        if (!isNumber || shift < -(font::GlyphRows - 1) || shift > font::GlyphRows - 1)
            return context.usageError(CommandLine::tr("--shift-y is a number of rows from "
                                                      "-%1 to %1, not \"%2\"")
                                          .arg(QString::number(font::GlyphRows - 1), text));
    }
    std::optional<font::ReadOptions> options = fontReadOptionsOf(context);
    if (!options)
        return ExitStatus::UsageError;
    options->shiftRows = shift;
    FontDocument document;
    // "-" is standard input or output, as for other Unix tools.
    const bool loaded = input == StandardStream
        ? context.loadFontFromInput(document, false, *options)
        : context.loadFont(document, input, false, *options);
    if (!loaded)
        return ExitStatus::Failed;
    if (output == StandardStream) {
        const font::FontFormat &written = format ? *format : font::formatForExtension({});
        return context.writeToOutput(
                   editor::encodeFont(document.glyphs(), written, QStringLiteral("font")))
            ? ExitStatus::Done
            : ExitStatus::Failed;
    }
    const FileOutcome saved = format ? document.save(output, *format) : document.save(output);
    if (!saved) {
        context.console().err(saved.message + u'\n');
        return ExitStatus::Failed;
    }
    return ExitStatus::Done;
}

} // namespace

Command convertCommand()
{
    return {QStringLiteral("convert"),
            QStringLiteral("convert IN OUT [--to FORMAT] [--shift-y N] [--layout LAYOUT] "
                           "[--first CODE]"),
            CommandLine::tr("Converts a font file: IN in any format pixelkiln reads (%1), told "
                            "by its content; OUT as its name says (%2; else pixelkiln's own), "
                            "or as --to says. OUT is replaced only when the whole font was "
                            "written. An IN or OUT of - is standard input or output.")
                .arg(FormatMessages::readFormatTitles(), FormatMessages::writtenExtensions()),
            QList<QCommandLineOption> {
                QCommandLineOption(QStringLiteral("to"),
                                   CommandLine::tr("Writes OUT in FORMAT, %1, whatever its name.")
                                       .arg(FormatMessages::writtenFormatNames()),
                                   QStringLiteral("FORMAT")),
                QCommandLineOption(ShiftOption,
                                   CommandLine::tr("Moves the font N rows down, up where N is "
                                                   "negative: a BDF font from the split chosen "
                                                   "around its baseline, so that the rows the "
                                                   "split left out can come back, any other "
                                                   "after reading IN. Dots moved out of the "
                                                   "cell are lost."),
                                   QStringLiteral("N"))} +
                fontReadOptions(),
            &convert,
            2,
            2};
}

} // namespace cli
