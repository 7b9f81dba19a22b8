#include "cli/convert.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "document/fontdocument.h"

namespace editor {

namespace {

ExitStatus convert(const CommandContext &context)
{
    const QString &input = context.arguments()[0];
    const QString &output = context.arguments()[1];
    FontDocument document;
    if (!context.loadFont(document, input, false))
        return ExitStatus::Failed;
    const FileOutcome saved = document.save(output);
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
            QStringLiteral("convert IN OUT"),
            CommandLine::tr(
                "Converts a font file: IN in any format pixelkiln reads (its own, BDF, a C array), "
                "OUT as its name says (.bdf BDF; .h, .hpp, .c, .cpp a C header; else pixelkiln's "
                "own). OUT is replaced only when the whole font was written."),
            {},
            &convert,
            2,
            2};
}

} // namespace editor
