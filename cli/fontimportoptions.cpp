/*
 * Describes the options that say how a font is rendered and placed in the cell, and turns their
 * values into one fontio::FontImportRequest. fontImportRequestOf starts from a default request and
 * fills it step by step, the row shift first and then the options; the first bad value ends it
 * with a usage error and no request. The option names are shared constants, so that declaring an
 * option, testing for it and reading it use the same word. codesOf turns the list of --codes into
 * single codes.
 */
#include "cli/fontimportoptions.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/optionvalues.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include <array>
#include <utility>

namespace cli {

namespace {

using fontimport::Hinting;

const QString SizeOption = QStringLiteral("size");
const QString HintingOption = QStringLiteral("hinting");
const QString ThresholdOption = QStringLiteral("threshold");
const QString BoldOption = QStringLiteral("bold");
const QString ShiftXOption = QStringLiteral("shift-x");
const QString CodesOption = QStringLiteral("codes");

// The help text, the range check and the error message of --size all read this bound, so they
// change together.
constexpr int LargestSize = 255;

// The position of an entry matters: the names are handed to choiceOption in this order, and the
// index that comes back picks the Hinting here. The help and the error message spell the names out
// themselves, so a new entry has to be added there as well.
constexpr std::array<std::pair<const char *, Hinting>, 4> hintings {{
    {"mono", Hinting::Mono},
    {"normal", Hinting::Normal},
    {"auto", Hinting::Auto},
    {"none", Hinting::None},
}};

// "32-126,160-191": codes and ranges of codes, each from 32 to 191.
std::optional<std::vector<int>> codesOf(const QString &text)
{
    // A part is one number or two joined by a hyphen, each of at most three digits, so toInt
    // cannot overflow. Spaces around a part are trimmed, but an empty part, as in "32,,40" or
    // after a trailing comma, does not match and refuses the whole list.
    static const QRegularExpression range(QStringLiteral("^([0-9]{1,3})(?:-([0-9]{1,3}))?$"));
    // One flag a code, indexed by the code itself, hence the size of LastCode + 1. Overlapping or
    // repeated parts just set the same flag again.
    std::vector<bool> chosen(font::LastCode + 1, false);
    for (const QString &part : text.split(u',')) {
        const QRegularExpressionMatch match = range.match(part.trimmed());
        if (!match.hasMatch())
            return std::nullopt;
        const int first = match.captured(1).toInt();
        const int last = match.captured(2).isEmpty() ? first : match.captured(2).toInt();
        // A single bad part refuses the list rather than being passed over, and so does a range
        // that runs backwards, such as 40-32. The loop below uses these numbers as indexes into
        // chosen, so no code above LastCode may get past this test.
        if (!font::isEditableCode(first) || !font::isEditableCode(last) || last < first)
            return std::nullopt;
        for (int code = first; code <= last; ++code)
            chosen[static_cast<std::size_t>(code)] = true;
    }
    // Reading the flags in code order gives a sorted list without duplicates, whatever order was
    // typed: "40,32-34,33" becomes 32, 33, 34, 40. The list is never empty, since even an empty
    // text splits into one part, and that part fails the match.
    std::vector<int> codes;
    for (int code = font::FirstCode; code <= font::LastCode; ++code) {
        if (chosen[static_cast<std::size_t>(code)])
            codes.push_back(code);
    }
    return codes;
}

} // namespace

QList<QCommandLineOption> fontImportOptions()
{
    return {
        QCommandLineOption(SizeOption,
                           CommandLine::tr("The pixel size a font read through FreeType is "
                                           "rendered at, 1 to %1, one of a bitmap font's sizes; "
                                           "fit (the default) takes the largest at which its "
                                           "capitals, digits and descenders fit the 8 rows and "
                                           "its printable ASCII the 6 columns, or where none "
                                           "does, the one that loses the fewest dots.")
                               .arg(LargestSize),
                           QStringLiteral("PX")),
        QCommandLineOption(HintingOption,
                           CommandLine::tr("How an outline is fitted to the dots: mono (the "
                                           "default), the font's hinting for monochrome; normal, "
                                           "its hinting for grey, rendered monochrome as otf2bdf "
                                           "does; auto, FreeType's autohinter; none."),
                           QStringLiteral("HINTING")),
        QCommandLineOption(ThresholdOption,
                           CommandLine::tr("Renders in grey and sets the dots covered at least "
                                           "PERCENT (1 to 100), instead of rendering "
                                           "monochrome."),
                           QStringLiteral("PERCENT")),
        QCommandLineOption(BoldOption,
                           CommandLine::tr("Makes every glyph one dot bolder, each dot also "
                                           "setting the one right of it, for a font that comes "
                                           "out too thin.")),
        QCommandLineOption(ShiftXOption,
                           CommandLine::tr("Moves a font read through FreeType N columns right, "
                                           "left where N is negative, -%1 to %1, after it was "
                                           "placed by its bearings (and centred, for a narrow "
                                           "outline font).")
                               .arg(fontimport::MaxShiftColumns),
                           QStringLiteral("N")),
        QCommandLineOption(CodesOption,
                           CommandLine::tr("The codes a font read through FreeType fills, as "
                                           "codes and ranges from 32 to 191 (by default every "
                                           "code whose character the character set names: "
                                           "32-126,160-191 in Latin-1, and 127, which takes the "
                                           "font's glyph of DEL where it has one); a code the set "
                                           "names no character for (128 to 159 in Latin-1) is "
                                           "left as it is, as is every code the font has no "
                                           "character for."),
                           QStringLiteral("CODES")),
    };
}

bool fontImportOptionsGiven(const CommandContext &context)
{
    // A new option of this group must be added to this list too, or a command that asks whether
    // any was given would not notice it.
    for (const QString &name :
         {SizeOption, HintingOption, ThresholdOption, BoldOption, ShiftXOption, CodesOption}) {
        if (context.parser().isSet(name))
            return true;
    }
    return false;
}

std::optional<fontio::FontImportRequest> fontImportRequestOf(const CommandContext &context,
                                                             int shiftRows)
{
    const QCommandLineParser &parser = context.parser();
    fontio::FontImportRequest request;
    // shiftRows arrives as a plain number from the caller, not from an option of this group, so
    // its range for these fonts is checked here, before anything else is read.
    if (shiftRows < -fontimport::MaxShiftRows || shiftRows > fontimport::MaxShiftRows) {
        context.usageError(CommandLine::tr("--shift-y is a number of rows from -%1 to %1 for a "
                                           "font read through FreeType, not %2")
                               .arg(fontimport::MaxShiftRows)
                               .arg(shiftRows));
        return std::nullopt;
    }
    request.settings.shiftRows = shiftRows;
    // "fit" leaves pixelSize empty, just as leaving the option out does, so the two mean the same.
    // The comparison is case-sensitive: "Fit" goes on to be read as a number.
    if (parser.isSet(SizeOption) && parser.value(SizeOption) != u"fit") {
        request.pixelSize = numberIn(parser.value(SizeOption), 1, LargestSize);
        if (!request.pixelSize) {
            context.usageError(
                CommandLine::tr("--size is fit or a number of pixels from 1 to %1, not \"%2\"")
                    .arg(QString::number(LargestSize), parser.value(SizeOption)));
            return std::nullopt;
        }
    }
    QStringList hintingNames;
    for (const auto &hinting : hintings)
        hintingNames << QLatin1String(hinting.first);
    // Two outcomes have to be told apart: an empty optional is a bad name, already reported, while
    // the fallback of -1, which is no index of hintings, means that the option was not given and
    // the request keeps its default hinting.
    const std::optional<int> hinting =
        choiceOption(context,
                     {HintingOption, hintingNames,
                      CommandLine::tr("--hinting is mono, normal, auto or none, not \"%1\"")},
                     -1);
    if (!hinting)
        return std::nullopt;
    if (*hinting >= 0)
        request.settings.render.hinting = hintings[std::size_t(*hinting)].second;
    // The test for presence keeps threshold empty where the option is missing, which is what
    // selects monochrome rendering; the fallback of 0, outside the range of 1 to 100, is therefore
    // not used.
    if (parser.isSet(ThresholdOption)) {
        request.settings.render.threshold =
            numberOption(context,
                         {ThresholdOption, 1, 100,
                          CommandLine::tr("--threshold is a percentage from 1 to 100, not \"%1\"")},
                         0);
        if (!request.settings.render.threshold)
            return std::nullopt;
    }
    request.settings.bold = parser.isSet(BoldOption);
    // The two-argument arg fills both markers in one pass, so the "%1" put in place of %2 is not
    // replaced in turn but stays for the value that was typed. With a bound of 5 the text handed
    // on would read: from -5 to 5, not "%1". Two chained calls with the bound first would do the
    // same, but the other order would not.
    const std::optional<int> shift =
        numberOption(context,
                     {ShiftXOption, -fontimport::MaxShiftColumns, fontimport::MaxShiftColumns,
                      CommandLine::tr("--shift-x is a number of columns from -%1 to %1, not \"%2\"")
                          .arg(QString::number(fontimport::MaxShiftColumns), QStringLiteral("%1"))},
                     0);
    if (!shift)
        return std::nullopt;
    request.settings.shiftColumns = *shift;
    // Without --codes the settings keep their default, so an empty choice is not mistaken for a
    // list that was typed.
    if (parser.isSet(CodesOption)) {
        const std::optional<std::vector<int>> codes = codesOf(parser.value(CodesOption));
        if (!codes) {
            context.usageError(CommandLine::tr("--codes is a list of codes and ranges from 32 to "
                                               "191, such as 32-126,160-191, not \"%1\"")
                                   .arg(parser.value(CodesOption)));
            return std::nullopt;
        }
        request.settings.codes = *codes;
    }
    return request;
}

} // namespace cli
