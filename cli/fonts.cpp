#include "cli/fonts.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "fontimport/fontconfig/installedfonts.h"
#include "fontio/wholesizecache.h"

#include <QFile>
#include <QString>

namespace cli {

namespace {

// One line a font: family, style, file, its kind (outline, or bitmap with
// its pixel sizes) and the sizes at which it fits the cell whole ("fits
// 7,8", or "-"), tab-separated; the words stay English, for scripts.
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
    // Judging whether a bitmap font fits opens and renders it: the answers
    // are kept for the next run. One that cannot be kept costs that run
    // only the time of judging again, so the command says nothing of it.
    fontio::WholeSizeCache judged(fontio::WholeSizeCache::userPath());
    QString lines;
    const auto appendSizes = [&lines](const std::vector<int> &sizes) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            if (i > 0)
                lines += u',';
            lines += QString::number(sizes[i]);
        }
    };
    for (const fontimport::InstalledFont &font : installed) {
        lines += QString::fromStdString(font.family);
        lines += u'\t';
        lines += QString::fromStdString(font.style);
        lines += u'\t';
        lines += QFile::decodeName(font.file.c_str());
        if (font.scalable) {
            lines += QLatin1StringView("\toutline\t");
        } else {
            lines += QLatin1StringView("\tbitmap ");
            appendSizes(font.pixelSizes);
            lines += u'\t';
        }
        const std::vector<int> whole = judged.wholeSizes(font);
        if (whole.empty()) {
            lines += u'-';
        } else {
            lines += QLatin1StringView("fits ");
            appendSizes(whole);
        }
        lines += u'\n';
    }
    context.console().out(lines);
    judged.save();
    return ExitStatus::Done;
}

} // namespace

Command fontsCommand()
{
    return {QStringLiteral("fonts"),
            QStringLiteral("fonts [PATTERN]"),
            CommandLine::tr("Lists the installed fonts that match PATTERN, a fontconfig pattern "
                            "(\"DejaVu Sans\", \"Terminus:bold\", \":spacing=mono\"; all where "
                            "none is given), one a line: family, style, file, outline or bitmap "
                            "with its pixel sizes, and the sizes at which a bitmap font fits "
                            "the 6 x 8 cell whole (\"fits 7,8\", else \"-\"), separated by "
                            "tabs. The bitmap fonts of the X11 font folders are listed even "
                            "where fontconfig rejects them. convert --font reads them."),
            {},
            &fonts,
            0,
            1};
}

} // namespace cli
