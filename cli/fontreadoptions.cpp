#include "cli/fontreadoptions.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/optionvalues.h"

#include <QCommandLineParser>

#include <array>
#include <utility>

namespace cli {

namespace {

using Layout = font::ReadOptions::Layout;

const QString layoutName = QStringLiteral("layout");
const QString firstName = QStringLiteral("first");

constexpr std::array<std::pair<const char *, Layout>, 5> layouts {{
    {"rows-msb", Layout::RowsMsb},
    {"rows-lsb", Layout::RowsLsb},
    {"columns5", Layout::Columns5},
    {"columns6", Layout::Columns6},
    {"columns8", Layout::Columns8},
}};

} // namespace

QList<QCommandLineOption> fontReadOptions()
{
    return {QCommandLineOption(
                layoutName,
                CommandLine::tr("How a C table's glyphs are laid out, where its declaration "
                                "does not say: rows-msb or rows-lsb, a byte a row with its left "
                                "column the highest bit or bit 0; columns5, columns6 or "
                                "columns8, a byte a column with bit 0 the top row (of 8 "
                                "columns, 6 are kept). Guessed and told otherwise."),
                QStringLiteral("LAYOUT")),
            QCommandLineOption(firstName,
                               CommandLine::tr("The code of a C table's first glyph, 0 to 255; "
                                               "otherwise 0 for a table of 128 or 256 glyphs, "
                                               "the first code its header gives, or 32."),
                               QStringLiteral("CODE"))};
}

std::optional<font::ReadOptions> fontReadOptionsOf(const CommandContext &context)
{
    font::ReadOptions options;
    QStringList layoutNames;
    for (const auto &layout : layouts)
        layoutNames << QLatin1String(layout.first);
    const std::optional<int> layout = choiceOption(
        context,
        {layoutName, layoutNames,
         CommandLine::tr("--layout is rows-msb, rows-lsb, columns5, columns6 or columns8, not "
                         "\"%1\"")},
        -1);
    if (!layout)
        return std::nullopt;
    if (*layout >= 0)
        options.layout = layouts[std::size_t(*layout)].second;
    if (context.parser().isSet(firstName)) {
        options.firstCode = numberOption(
            context, {firstName, 0, 255, CommandLine::tr("--first is a code from 0 to 255, not \"%1\"")},
            0);
        if (!options.firstCode)
            return std::nullopt;
    }
    return options;
}

} // namespace cli
