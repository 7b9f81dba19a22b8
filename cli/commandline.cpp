/*
 * Takes the program's arguments to the command they name or to the start of the editor, and builds
 * the help from the same command table. run calls runCommand and then asks the console whether
 * standard output took all the text. runCommand answers help, --restore and the version itself;
 * for a command it parses the options, checks repeats and the number of arguments, and only then
 * calls the command's function. parseEditorArguments is the way in for a start with a window: it
 * returns -1 to go on, or an exit status to stop with.
 */
#include "cli/commandline.h"

#include "cli/optionvalues.h"

#include "cli/backlight.h"
#include "cli/command.h"
#include "cli/commandcontext.h"
#include "cli/commandword.h"
#include "cli/console.h"
#include "cli/convert.h"
#include "cli/fontreadoptions.h"
#include "cli/fonts.h"
#include "cli/ports.h"
#include "cli/render.h"
#include "cli/restore.h"
#include "cli/send.h"
#include "cli/show.h"
#include "cli/words/commandwords.h"
#include "lcdlink/port/portnames.h"
#include "platform/arguments/textwrap.h"
#include "platform/files/filewrite.h"

#include <QCommandLineParser>
#include <QDir>

#include <limits>
#include <utility>

namespace cli {

namespace {

// The order here is the order of the usage lines, the help and commandNames. Each call builds a
// new list, so a pointer into one lasts only as long as its caller keeps that list.
QList<Command> commands()
{
    return {sendCommand(),   backlightCommand(), convertCommand(), fontsCommand(),
            renderCommand(), showCommand(),      portsCommand()};
}

// The result points into the list passed in, which must outlive it. Names match exactly, case
// included; nullptr means there is no such command.
const Command *find(const QList<Command> &commands, const QString &name)
{
    for (const Command &command : commands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

// Shared by the general help and by the parser of each command, where runCommand asks for it by
// the name help.
QCommandLineOption helpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              CommandLine::tr("Shows this help."));
}

QString twoColumns(const QList<std::pair<QString, QString>> &rows)
{
    constexpr qsizetype column = 24;
    QString text;
    for (const auto &[left, right] : rows) {
        QString lead = QStringLiteral("  ") + left;
        // At least two blanks part the columns. A left text of 20 characters makes a lead of 22
        // and gets 2 blanks; one of 21 makes 23, stands on a line of its own, and its right text
        // starts on the next line at column 24.
        if (lead.size() < column - 1) {
            lead += QString(column - lead.size(), u' ');
        } else {
            text += lead + u'\n';
            lead = QString(column, u' ');
        }
        text += platform::wrappedText(right, 79, lead, column);
    }
    return text;
}

QString optionLines(const QList<QCommandLineOption> &options)
{
    QList<std::pair<QString, QString>> rows;
    for (const QCommandLineOption &option : options) {
        QStringList names;
        // A name of one letter gets one dash, a longer one two, so the help option reads "-h,
        // --help". The value's name follows after a blank.
        for (const QString &name : option.names())
            names << (name.size() == 1 ? u'-' + name : QStringLiteral("--") + name);
        QString left = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            left += u' ' + option.valueName();
        rows.append({left, option.description()});
    }
    return twoColumns(rows);
}

// The words after the program's name up to the first option.
QStringList wordsBeforeOptions(const QStringList &arguments)
{
    QStringList words;
    for (const QString &argument : arguments.mid(1)) {
        // A lone "-" ends the words too. The program's name is skipped by mid(1), which gives an
        // empty list where nothing follows it.
        if (argument.startsWith(u'-'))
            break;
        words << argument;
    }
    return words;
}

} // namespace

// settings is handed on as a copy, not moved: the two calls beside it read it too, and the order
// in which arguments are evaluated is not fixed.
CommandLine::CommandLine(Console &console, settings::SettingsFile settings, PortLister lister)
    : CommandLine(console, settings, std::move(lister), lcdlink::userPortOverrides(settings),
                  lcdlink::userPortOverrideProblems(settings))
{ }

// Takes the overrides and their problems ready made. The problems are only stored here; runCommand
// warns of them when a command uses ports.
CommandLine::CommandLine(Console &console, settings::SettingsFile settings, PortLister lister,
                         lcdlink::PortOverrides overrides, QStringList portProblems)
    : m_console(console), m_settings(std::move(settings)),
      m_ports(std::move(lister), std::move(overrides)), m_portProblems(std::move(portProblems))
{ }

bool CommandLine::needsNoWindow(const QStringList &arguments)
{
    // The launcher tells the two apart on the bytes it was given, before Qt
    // is loaded; this is the same rule.
    std::vector<QByteArray> bytes;
    for (const QString &argument : arguments)
        bytes.push_back(files::pathBytes(argument));
    // words holds pointers into the arrays of bytes, so bytes is filled completely first and has
    // to live until the call below returns.
    std::vector<const char *> words;
    for (const QByteArray &word : bytes)
        words.push_back(word.constData());
    // Before "::" only namespaces and types are looked up, so the local variable words does not
    // hide the namespace.
    return words::needsNoWindow(words);
}

// --restore, --help and --version are not among the names, since runCommand handles them without a
// table entry.
QStringList CommandLine::commandNames()
{
    QStringList names;
    for (const Command &command : commands())
        names << command.name;
    return names;
}

QString CommandLine::editorWordsProblem(const QStringList &words)
{
    // Gives an empty string where there are no words. A word that looks like a command is judged
    // before the number of words, so a mistyped command with two files after it gets the hint and
    // not the complaint about one FILE. An empty result means nothing is wrong.
    const QString first = words.value(0);
    if (looksLikeCommandWord(first)) {
        const QString nearest = nearestName(first, commandNames());
        return nearest.isEmpty()
            ? tr("\"%1\" is not a command").arg(first)
            : tr("\"%1\" is not a command; did you mean %2?").arg(first, nearest);
    }
    if (words.size() > 1)
        return tr("the editor opens one FILE, not %1").arg(words.size());
    return {};
}

QString CommandLine::commandsSynopsis()
{
    return (QStringList {QStringLiteral("[FILE]")} + commandNames()).join(QStringLiteral(" | "));
}

QString CommandLine::helpText(const QList<Command> &commands) const
{
    QString text = tr("Usage:") + u'\n';
    text += QStringLiteral("  %1 [FILE]\n").arg(ProgramName);
    for (const Command &command : commands)
        text += QStringLiteral("  %1 %2\n").arg(ProgramName, command.synopsis);
    text += QStringLiteral("  %1 --restore [N [FILE]]\n").arg(ProgramName);
    text += QStringLiteral("  %1 --help | --version\n\n").arg(ProgramName);
    text += platform::wrappedText(
                tr("Designs the 160-glyph, 6 x 8-dot font of a 120 x 32-dot serial graphic "
                   "LCD. Without a command, pixelkiln starts its editor, with FILE loaded "
                   "where one is given. A command works without a window and ends with the "
                   "status 0 when it did all it was asked, 1 when it failed and 2 when it "
                   "was called wrongly.")) +
        u'\n';
    text += tr("Commands:") + u'\n';
    QList<std::pair<QString, QString>> rows;
    for (const Command &command : commands)
        rows.append({command.name, command.summary});
    text += twoColumns(rows);
    // A command without options is passed over, so no heading stands above an empty list.
    for (const Command &command : commands) {
        if (command.options.isEmpty())
            continue;
        text +=
            u'\n' + tr("Options of %1:").arg(command.name) + u'\n' + optionLines(command.options);
    }
    // The version and restore options built here only supply the lines of the help. runCommand
    // compares the first argument itself, so a renamed option has to change in both places.
    text += u'\n' + tr("Options:") + u'\n' +
        optionLines({helpOption(),
                     QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        tr("Shows the version.")),
                     QCommandLineOption(QStringLiteral("restore"),
                                        tr("Lists what the safety net kept, numbered from 1 and "
                                           "newest first: the font of each editor, running or "
                                           "of an earlier run, the font before a Clear, a Load "
                                           "or an import, and the last %1 files that Save, "
                                           "convert, render or --restore replaced, with their "
                                           "times. With N, opens entry N in the editor; with N "
                                           "and FILE, writes it to FILE as it was kept, and "
                                           "what FILE held becomes entry 1. --porcelain lists "
                                           "each entry by an id that stays, which N may be.")
                                            .arg(recovery::RecoveryStore::KeptFiles),
                                        QStringLiteral("[--porcelain | N|ID [FILE]]"))});
    text += u'\n' + tr("Environment:") + u'\n' +
        twoColumns({{QStringLiteral("PIXELKILN_COM1 ... PIXELKILN_COM4"),
                     tr("The device that COM1 to COM4 stand for, in place of the ports the "
                        "system lists; they win over the settings file.")},
                    {QStringLiteral("LANG, LC_ALL, LC_MESSAGES"),
                     tr("The language of the messages: English, or German (de).")}});
    // The settings file is shown by the path this run uses, while the two folders after it are
    // shown by their variables.
    text += u'\n' + tr("Files:") + u'\n' +
        twoColumns({{QDir::toNativeSeparators(m_settings.path()),
                     tr("The settings file: COM1=/dev/ttyUSB4 and so on under [ports], as the "
                        "variables above; the last export's folder, format and scale under "
                        "[export]; enabled=false under [recovery] turns the safety net off.")},
                    // The folder as the user knows it, not as this run's
                    // environment spells it out at length.
                    {QStringLiteral("$XDG_DATA_HOME/pixelkiln/recovery"),
                     tr("The safety net, where XDG_DATA_HOME is ~/.local/share unless set: "
                        "font.pkf, the editor's font as it was last changed, "
                        "and under replaced/ the files that were replaced, each with a note of "
                        "its path and time.")},
                    {QStringLiteral("$XDG_CACHE_HOME/pixelkiln/wholesizes"),
                     tr("Which bitmap fonts \"pixelkiln fonts\" found to fit the cell whole, "
                        "where XDG_CACHE_HOME is ~/.cache unless set; a font whose file "
                        "changes is judged again, and the file may be removed at any time.")}});
    text += u'\n' + tr("See also:") + u'\n' +
        twoColumns({{QStringLiteral("pixelkiln-lcd"),
                     tr("A virtual display on a pseudo-terminal, to try a font, send and the "
                        "download window without the hardware.")}});
    return text;
}

QString CommandLine::commandHelp(const Command &command) const
{
    QString text = tr("Usage:") + QStringLiteral(" %1 %2\n\n").arg(ProgramName, command.synopsis) +
        platform::wrappedText(command.summary);
    // Lists the command's own options; the help option that runCommand adds to the parser is not
    // part of command.options. Empty options or details leave out their heading as well.
    if (!command.options.isEmpty())
        text += u'\n' + tr("Options:") + u'\n' + optionLines(command.options);
    if (!command.details.isEmpty())
        text += u'\n' + command.detailsHeading + u'\n' + twoColumns(command.details);
    return text;
}

int CommandLine::run(const QStringList &arguments)
{
    // The command has to finish first, as only then is it known whether its output was taken. A
    // failed write replaces whatever status it returned with 1.
    const ExitStatus status = runCommand(arguments);
    // Text the reader never got, as of ports or --help, is a failure.
    if (const std::optional<QString> failed = m_console.outputError()) {
        m_console.err(tr("Could not write to standard output: %1").arg(*failed) + u'\n');
        return static_cast<int>(ExitStatus::Failed);
    }
    return static_cast<int>(status);
}

ExitStatus CommandLine::runCommand(const QStringList &arguments)
{
    const QList<Command> all = commands();
    // Empty where no argument was given; that matches none of the options below and ends at "no
    // command given".
    const QString first = arguments.value(1);
    if (first == u"-h" || first == u"--help") {
        m_console.out(helpText(all));
        return ExitStatus::Done;
    }
    if (first == RestoreOption) {
        const QStringList words = arguments.mid(2);
        // The words after --restore go on as they stand, without a parser. Only the porcelain
        // option may begin with a dash, so a file named -a has to be given as ./-a.
        for (const QString &word : words) {
            if (word.startsWith(u'-') && word != PorcelainOption)
                return CommandContext::usageError(m_console,
                                                  tr("--restore takes no option \"%1\"").arg(word));
        }
        return runRestore(m_console, words, recovery::RecoveryStore::forUser(m_settings));
    }
    if (first == u"-v" || first == u"--version") {
        m_console.out(
            QStringLiteral("%1 %2\n").arg(ProgramName, QStringLiteral(PIXELKILN_VERSION)));
        return ExitStatus::Done;
    }
    // Points into all, which therefore stays alive until this method returns.
    const Command *command = find(all, first);
    if (!command) {
        if (first.isEmpty())
            return CommandContext::usageError(m_console, tr("no command given"));
        // A single file name is no problem for the editor, so the result can be empty; no command
        // has that name either, and the call is still refused.
        const QString problem = editorWordsProblem(wordsBeforeOptions(arguments));
        return CommandContext::usageError(
            m_console, problem.isEmpty() ? tr("\"%1\" is not a command").arg(first) : problem);
    }

    QCommandLineParser parser;
    // Makes -port mean --port; by default Qt would read it as the single letters p, o, r and t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption());
    parser.addOptions(command->options);
    // The parser skips its first entry as the program's name, so that is put back and only the
    // command's name left out. From "pixelkiln backlight on --port COM1" it gets "pixelkiln on
    // --port COM1", and on is the one positional argument.
    if (!parser.parse(QStringList {arguments.value(0)} + arguments.mid(2)))
        return CommandContext::usageError(m_console, parser.errorText(), command);
    // Asked before the arguments are counted, so "backlight --help" works without on or off. An
    // option the parser does not know has already ended the call above.
    if (parser.isSet(QStringLiteral("help"))) {
        m_console.out(commandHelp(*command));
        return ExitStatus::Done;
    }
    const CommandContext context(m_console, *command, parser, parser.positionalArguments(), m_ports,
                                 m_settings);
    // Where the user sets ports, said once by the commands that use them.
    static const QStringList portCommands {QStringLiteral("send"), QStringLiteral("backlight"),
                                           QStringLiteral("ports")};
    // A problem in the port settings is only a warning; the command still runs.
    if (portCommands.contains(command->name)) {
        for (const QString &problem : m_portProblems)
            context.warn(problem);
    }
    // parser.value returns the last of several values, so without this check a second --port would
    // win unnoticed. A flag has no values and may be repeated. The message puts two dashes before
    // the last name, so an option has to list its long name last.
    for (const QCommandLineOption &option : command->options) {
        if (parser.values(option).size() > 1 && !repeatableOption(option))
            return context.usageError(
                tr("--%1 is given more than once").arg(option.names().constLast()));
    }
    const QStringList &positional = context.arguments();
    // Has to come before the check for too few arguments, which would refuse the very call this
    // option allows.
    if (!command->argumentsNotNeeded.isEmpty() && parser.isSet(command->argumentsNotNeeded)) {
        if (!positional.isEmpty())
            return context.usageError(
                tr("%1 --%2 takes no argument \"%3\"")
                    .arg(command->name, command->argumentsNotNeeded, positional.constFirst()));
        return command->run(context);
    }
    if (positional.size() < command->minArguments)
        return context.usageError(tr("%1 needs more arguments").arg(command->name));
    // The index maxArguments is that of the first argument too many: with a maximum of 1,
    // "backlight on off" is refused for off.
    if (positional.size() > command->maxArguments)
        return context.usageError(tr("%1 takes no argument \"%2\"")
                                      .arg(command->name, positional.value(command->maxArguments)));
    return command->run(context);
}

// Passes on the file alone; a caller that has to see a restored entry uses the overload with
// EditorStart. file is overwritten even when the status is not -1.
int CommandLine::parseEditorArguments(const QStringList &arguments, QString &file)
{
    EditorStart start;
    const int status = parseEditorArguments(arguments, start);
    file = start.file;
    return status;
}

int CommandLine::parseEditorArguments(const QStringList &arguments, EditorStart &start)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The value's name is what makes the parser take the next word as a value. The description
    // stays empty because this parser prints no help.
    const QCommandLineOption restore(QStringLiteral("restore"), {}, QStringLiteral("N"));
    parser.addOption(restore);
    if (!parser.parse(arguments))
        return static_cast<int>(CommandContext::usageError(m_console, parser.errorText()));
    const QStringList positional = parser.positionalArguments();
    if (const QString problem = editorWordsProblem(positional); !problem.isEmpty())
        return static_cast<int>(CommandContext::usageError(m_console, problem));
    if (parser.isSet(restore)) {
        // In "--restore 2" the 2 is the option's value and not positional. In "--restore 2 a.pkf"
        // the file is left over and refused here, as the editor opens either an entry or a file.
        if (!positional.isEmpty())
            return static_cast<int>(CommandContext::usageError(
                m_console, tr("--restore N opens no FILE \"%1\"").arg(positional[0])));
        ExitStatus status = ExitStatus::Done;
        start.restore = restoreEntry(m_console, parser.value(restore),
                                     recovery::RecoveryStore::forUser(m_settings), status);
        // status counts only when no entry came back. With one, start.file is left alone and the
        // editor goes on with start.restore.
        if (!start.restore)
            return static_cast<int>(status);
        return -1;
    }
    start.file = positional.value(0);
    // -1 cannot be mistaken for an ExitStatus, whose values are 0 to 2. Without a word the file is
    // empty, and the editor starts with none.
    return -1;
}

} // namespace cli
