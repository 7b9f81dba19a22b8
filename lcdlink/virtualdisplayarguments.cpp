/*
 * Turns the command line of pixelkiln-lcd into a Result: whether to open the window, what text to
 * put out and which status to end with. read itself prints nothing and ends nothing; that is left
 * to the caller. asksForHelpOrVersion is a separate scan of the plain arguments that uses no
 * parser.
 */
#include "virtualdisplayarguments.h"

#include "platform/textwrap.h"

#include <QCommandLineParser>

namespace lcdlink {

namespace {

const QString Program = QStringLiteral("pixelkiln-lcd");

} // namespace

bool VirtualDisplayArguments::asksForHelpOrVersion(const QStringList &arguments)
{
    // The first argument is the program's own name.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"-h" || argument == u"--help" || argument == u"-v" ||
            argument == u"--version")
            return true;
    }
    return false;
}

VirtualDisplayArguments::Result VirtualDisplayArguments::read(const QStringList &arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption snapshot(
        QStringLiteral("snapshot"),
        tr("Writes the screen to FILE as a PNG picture of 120 x 32 pixels, one a dot, set dots "
           "darker, whenever it changes."),
        QStringLiteral("FILE"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Shows the version."));
    // Makes "-snapshot" the same as "--snapshot", and "-hv" one unknown option rather than -h and
    // -v together.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({snapshot, help, version});
    const QString usage =
        tr("Usage:") + QStringLiteral(" %1 [--snapshot FILE] | --help | --version\n").arg(Program);

    Result result;
    QString problem;
    // parse, unlike process, neither prints nor exits on a bad argument. The first problem found
    // is the one reported; a second --snapshot is refused rather than replacing the first.
    if (!parser.parse(arguments))
        problem = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        problem = tr("no argument \"%1\" is known").arg(parser.positionalArguments().constFirst());
    else if (parser.values(snapshot).size() > 1 ||
             (parser.isSet(snapshot) && parser.value(snapshot).isEmpty()))
        problem = tr("--snapshot takes one FILE");
    // Comes before help and version, so "--help extra" is a usage error with status 2.
    if (!problem.isEmpty()) {
        result.startWindow = false;
        result.status = 2;
        result.err = QStringLiteral("%1: %2\n").arg(Program, problem) + usage;
        return result;
    }
    // With both --help and --version given, help wins.
    if (parser.isSet(help)) {
        result.startWindow = false;
        // The label "  --snapshot FILE  " is 19 characters long, and the -h and -v lines are
        // padded by hand to the same column. A change to one label means changing the others and
        // the 19.
        result.out = usage + u'\n' +
            platform::wrappedText(tr(
                "A virtual G12032 display on a pseudo-terminal, for trying a font without the "
                "hardware. The first line of the output is the terminal device: point "
                "pixelkiln's COM1 at it (PIXELKILN_COM1=DEVICE pixelkiln) or give it to "
                "pixelkiln send --port. The window shows the screen, the line settings the "
                "sender set, the backlight and a log of the commands received. It ends on its "
                "close box, on SIGINT or on SIGTERM.")) +
            u'\n' + tr("Options:") + u'\n' +
            platform::wrappedText(snapshot.description(), 79, QStringLiteral("  --snapshot FILE  "),
                                  19) +
            QStringLiteral("  -h, --help       %1\n  -v, --version    %2\n")
                .arg(help.description(), version.description());
    } else if (parser.isSet(version)) {
        result.startWindow = false;
        result.out = QStringLiteral("%1 %2\n").arg(Program, QStringLiteral(PIXELKILN_VERSION));
    }
    // Set for help and version too, where startWindow is false; empty when the option is not
    // given.
    result.snapshot = parser.value(snapshot);
    return result;
}

} // namespace lcdlink
