#include "cli/fonts.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "fontimport/fontconfig/installedfonts.h"

#include <QFile>
#include <QStringList>

namespace cli {

namespace {

// One line a font: family, style, file and its kind (outline, or bitmap
// with its pixel sizes), tab-separated; the words stay English, for scripts.
ExitStatus fonts(const CommandContext &context)
{
    const QString pattern = context.arguments().value(0);
    const std::vector<fontimport::InstalledFont> installed =
        fontimport::installedFonts(pattern.toStdString());
    if (installed.empty()) {
        context.console().err(
            (pattern.isEmpty()
                 ? CommandLine::tr("No fonts are installed.")
                 : CommandLine::tr("No installed font matches \"%1\".").arg(pattern)) +
            u'\n');
        return ExitStatus::Failed;
    }
    QString lines;
    for (const fontimport::InstalledFont &font : installed) {
        QString kind = QStringLiteral("outline");
        if (!font.scalable) {
            QStringList sizes;
            for (const int size : font.pixelSizes)
                sizes << QString::number(size);
            kind = QStringLiteral("bitmap ") + sizes.join(u',');
        }
        lines +=
            QStringList {QString::fromStdString(font.family), QString::fromStdString(font.style),
                         QFile::decodeName(font.file.c_str()), kind}
                .join(u'\t') +
            u'\n';
    }
    context.console().out(lines);
    return ExitStatus::Done;
}

} // namespace

Command fontsCommand()
{
    return {QStringLiteral("fonts"),
            QStringLiteral("fonts [PATTERN]"),
            CommandLine::tr("Lists the installed fonts that match PATTERN, a fontconfig pattern "
                            "(\"DejaVu Sans\", \"Terminus:bold\", \":spacing=mono\"; all where "
                            "none is given), one a line: family, style, file, and outline or "
                            "bitmap with its pixel sizes, separated by tabs. convert --font "
                            "reads them."),
            {},
            &fonts,
            0,
            1};
}

} // namespace cli
