#include "cli/convert.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "cli/fontreadoptions.h"
#include "document/fontdocument.h"
#include "document/formatmessages.h"
#include "font/formats/fontformats.h"

#include <QCommandLineParser>

namespace cli {

using editor::FileOutcome;
using editor::FormatMessages;

namespace {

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
    const std::optional<font::ReadOptions> options = fontReadOptionsOf(context);
    if (!options)
        return ExitStatus::UsageError;
    FontDocument document;
    if (!context.loadFont(document, input, false, *options))
        return ExitStatus::Failed;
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
            QStringLiteral("convert IN OUT [--to FORMAT] [--layout LAYOUT] [--first CODE]"),
            CommandLine::tr("Converts a font file: IN in any format pixelkiln reads (%1), told "
                            "by its content; OUT as its name says (%2; else pixelkiln's own), "
                            "or as --to says. OUT is replaced only when the whole font was "
                            "written.")
                .arg(FormatMessages::readFormatTitles(), FormatMessages::writtenExtensions()),
            QList<QCommandLineOption> {
                QCommandLineOption(QStringLiteral("to"),
                                   CommandLine::tr("Writes OUT in FORMAT, %1, whatever its name.")
                                       .arg(FormatMessages::writtenFormatNames()),
                                   QStringLiteral("FORMAT"))} +
                fontReadOptions(),
            &convert,
            2,
            2};
}

} // namespace cli
