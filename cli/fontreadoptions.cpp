#include "cli/fontreadoptions.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/optionvalues.h"
#include "font/formats/cpreprocessor.h"

#include <QCommandLineParser>

#include <array>
#include <utility>

namespace cli {

namespace {

using Layout = font::ReadOptions::Layout;

const QString layoutName = QStringLiteral("layout");
const QString firstName = QStringLiteral("first");
const QString defineName = QStringLiteral("define");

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
                               QStringLiteral("CODE")),
            QCommandLineOption(defineName,
                               CommandLine::tr("Defines the macro NAME of a C source as VALUE, "
                                               "an integer, or else as 1, before the file's own "
                                               "lines, as a compiler's -D does: its #if and its "
                                               "values read it, and a #define of the file "
                                               "replaces it. May be given more than once."),
                               QStringLiteral("NAME[=VALUE]"))};
}

bool repeatableOption(const QCommandLineOption &option)
{
    return option.names().contains(defineName);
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
            context,
            {firstName, 0, 255, CommandLine::tr("--first is a code from 0 to 255, not \"%1\"")}, 0);
        if (!options.firstCode)
            return std::nullopt;
    }
    for (const QString &given : context.parser().values(defineName)) {
        const qsizetype equals = given.indexOf(u'=');
        const QString name = given.left(equals);
        const std::optional<long long> value =
            equals < 0 ? 1LL : font::integerOf(given.mid(equals + 1).toStdString());
        if (!font::isMacroName(name.toStdString()) || !value) {
            context.usageError(CommandLine::tr("--define is NAME or NAME=VALUE, NAME a C name and "
                                               "VALUE an integer, not \"%1\"")
                                   .arg(given));
            return std::nullopt;
        }
        options.defines.push_back({name.toStdString(), *value});
    }
    return options;
}

} // namespace cli
