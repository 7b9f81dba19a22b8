/*
 * Describes the options that tell the reader of a C table or C source what the file itself may
 * leave open, and turns their values into one font::ReadOptions. fontReadOptionsOf starts from the
 * defaults and changes only what was given, so that the reader can still tell a stated value from
 * a missing one; the first bad value ends it with a usage error and no options. The order of
 * layoutNames carries meaning, because the layout and the column count are worked out from the
 * index of the chosen name. --define alone may be repeated, and its values are gathered in a loop.
 */
#include "cli/fontreadoptions.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/optionvalues.h"
#include "font/formats/carrayreader.h"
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
const QString skipName = QStringLiteral("skip");
const QString arrayName = QStringLiteral("array");

// rows-msb, rows-lsb, then columns1 to columns8.
constexpr int MostColumns = 8;

// fontReadOptionsOf relies on these positions: 0 and 1 are the row layouts, and columnsN stands at
// N + 1. A name put in before or between them would shift the column counts.
QStringList layoutNames()
{
    QStringList names {QStringLiteral("rows-msb"), QStringLiteral("rows-lsb")};
    for (int columns = 1; columns <= MostColumns; ++columns)
        names << QStringLiteral("columns%1").arg(columns);
    return names;
}

} // namespace

QList<QCommandLineOption> fontReadOptions()
{
    return {QCommandLineOption(
                layoutName,
                CommandLine::tr("How a C table's glyphs are laid out, where its declaration "
                                "or header does not say: rows-msb or rows-lsb, a byte a row "
                                "with its left column the highest bit or bit 0; columns1 to "
                                "columns8, that many bytes a glyph, a byte a column with bit 0 "
                                "the top row (of more than 6 columns, 6 are kept). Guessed and "
                                "told otherwise."),
                QStringLiteral("LAYOUT")),
            QCommandLineOption(firstName,
                               CommandLine::tr("The code of a C table's first glyph, 0 to 255; "
                                               "otherwise 0 for a table of 128 or 256 glyphs, "
                                               "the first code its header gives, or 32."),
                               QStringLiteral("CODE")),
            QCommandLineOption(skipName,
                               CommandLine::tr("Passes over the first BYTES values of a C "
                                               "table, a header that pixelkiln does not know, "
                                               "before its glyphs."),
                               QStringLiteral("BYTES")),
            QCommandLineOption(arrayName,
                               CommandLine::tr("Reads the font of the C array of this name, of "
                                               "a file that holds several; otherwise the first, "
                                               "and a note names the others."),
                               QStringLiteral("NAME")),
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
    // An empty optional is a bad name, already reported; -1 means that no layout was given. It
    // passes both branches below, so options.layout stays at its default.
    const std::optional<int> layout = choiceOption(
        context,
        {layoutName, layoutNames(),
         CommandLine::tr("--layout is rows-msb, rows-lsb or columns1 to columns8, not \"%1\"")},
        -1);
    if (!layout)
        return std::nullopt;
    if (*layout == 0 || *layout == 1) {
        options.layout = *layout == 0 ? Layout::RowsMsb : Layout::RowsLsb;
    } else if (*layout > 1) {
        // Undoes the offset of layoutNames: columns1 has index 2 and gives 1, columns8 has index 9
        // and gives 8.
        options.layout = Layout::Columns;
        options.columns = *layout - 1;
    }
    if (context.parser().isSet(skipName)) {
        // The first arg replaces %1 with the limit; the second then finds %2 as the lowest marker
        // left and turns it into a literal "%1", which stays for the value that was typed. The
        // order of the two calls matters.
        const std::optional<int> skip =
            numberOption(context,
                         {skipName, 0, static_cast<int>(font::CArrayReader::MostSkipped),
                          CommandLine::tr("--skip is a number of values from 0 to %1, not \"%2\"")
                              .arg(font::CArrayReader::MostSkipped)
                              .arg(QStringLiteral("%1"))},
                         0);
        if (!skip)
            return std::nullopt;
        options.skip = *skip;
    }
    if (context.parser().isSet(arrayName)) {
        // The name has to pass the same test as the names of --define. It is stored before the
        // test, which does no harm, as a refusal drops the whole of options.
        options.array = context.parser().value(arrayName).toStdString();
        if (!font::isMacroName(options.array)) {
            context.usageError(CommandLine::tr("--array is the C name of an array, not \"%1\"")
                                   .arg(context.parser().value(arrayName)));
            return std::nullopt;
        }
    }
    // firstCode is set only where the option was given, so a stated 0 differs from no code at all,
    // which leaves the choice to the table's size or header.
    if (context.parser().isSet(firstName)) {
        options.firstCode = numberOption(
            context,
            {firstName, 0, 255, CommandLine::tr("--first is a code from 0 to 255, not \"%1\"")}, 0);
        if (!options.firstCode)
            return std::nullopt;
    }
    // The values come in the order of the command line and are appended in that order; a name
    // given twice is kept twice.
    for (const QString &given : context.parser().values(defineName)) {
        // Only the first equals sign splits, so "A=B=3" gives the name A and the value text "B=3",
        // which must then pass as an integer. Without a sign the index is -1, for which left
        // returns the whole string, so "DEBUG" is its own name and gets the value 1.
        const qsizetype equals = given.indexOf(u'=');
        const QString name = given.left(equals);
        const std::optional<long long> value =
            equals < 0 ? 1LL : font::integerOf(given.mid(equals + 1).toStdString());
        // A bad name and a bad value share one message that quotes the word as typed. One bad
        // --define refuses them all, including those already appended.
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
