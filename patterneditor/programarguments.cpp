/*
 * Decides from the command line whether to open the window or to end with a text and a status. It
 * prints nothing and does not exit itself: read returns the texts and the status for the caller to
 * act on. A usage error goes before help, and help before the version.
 */
#include "programarguments.h"

#include "platform/textwrap.h"

#include <QCommandLineParser>

namespace patterneditor {

namespace {

const QString Program = QStringLiteral("dotwren");

} // namespace

bool ProgramArguments::asksForHelpOrVersion(const QStringList &arguments)
{
    static const QStringList names {QStringLiteral("-h"), QStringLiteral("--help"),
                                    QStringLiteral("-v"), QStringLiteral("--version")};
    // Only the argument right after the program's name is compared, and it must match exactly.
    return arguments.size() > 1 && names.contains(arguments[1]);
}

ProgramArguments::Result ProgramArguments::read(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Shows the version."));
    // Makes -help mean --help; by default Qt would read it as the short options h, e, l and p and
    // fail on e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    const QString usage = tr("Usage:") + QStringLiteral(" %1 [--help | --version]\n").arg(Program);

    Result result;
    QString problem;
    // Unlike process(), parse() reports an error by returning false and does not end the program.
    if (!parser.parse(arguments))
        problem = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        problem =
            tr("dotwren opens no file: \"%1\"").arg(parser.positionalArguments().constFirst());
    // Checked before the options, so "--help a.txt" ends with status 2 and not with the help.
    if (!problem.isEmpty()) {
        result.startWindow = false;
        result.status = 2;
        result.err = QStringLiteral("%1: %2\n").arg(Program, problem) + usage;
        return result;
    }
    if (parser.isSet(help)) {
        result.startWindow = false;
        result.out = usage + u'\n' +
            platform::wrappedText(tr(
                "Designs one 5 x 8 custom character for HD44780 and compatible character "
                "LCDs and shows its code line, the character's name, \"data\" and its eight "
                "row bytes, for you to copy.")) +
            u'\n' + tr("Options:") + u'\n' +
            QStringLiteral("  -h, --help     %1\n  -v, --version  %2\n")
                .arg(help.description(), version.description());
    } else if (parser.isSet(version)) {
        result.startWindow = false;
        result.out = QStringLiteral("%1 %2\n").arg(Program, QStringLiteral(DOTWREN_VERSION));
    }
    // Without options the result keeps its defaults, which start the window.
    return result;
}

} // namespace patterneditor
