/*
 * Reads the command line of a program with a window into a Result, which endsHere() then writes
 * out and turns into an exit status or a go-ahead for the window. read() itself prints nothing and
 * ends nothing. The options, the file and the commands' usage have to be set before it, since they
 * shape what it accepts and what the help shows. A usage error goes before --help, and --help
 * before --version.
 */
#include "platform/arguments/programarguments.h"

#include "platform/arguments/textwrap.h"

#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

ProgramArguments::ProgramArguments(QString program, QString version, QString description,
                                   QList<QCommandLineOption> options)
    : m_program(std::move(program)), m_version(std::move(version)),
      m_description(std::move(description)), m_options(std::move(options))
{ }

// Compares the bare words, without a parser or an object, so it is also true for "--help --bogus",
// which read() answers with a usage error.
bool ProgramArguments::asksForHelpOrVersion(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"-h" || argument == u"--help" || argument == u"-v" ||
            argument == u"--version")
            return true;
    }
    return false;
}

QString ProgramArguments::usage() const
{
    QString text = tr("Usage:") + u' ' + m_program;
    // An option goes by its last name, the same that keys Result::values: names s and scale with
    // the value name N show as [--scale N].
    for (const QCommandLineOption &option : m_options)
        text += QStringLiteral(" [--%1%2]")
                    .arg(option.names().constLast(),
                         option.valueName().isEmpty() ? QString() : u' ' + option.valueName());
    if (!m_fileName.isEmpty())
        text += QStringLiteral(" [%1]").arg(m_fileName);
    // With neither options nor a file, the two words are all the program takes and stand in
    // brackets; otherwise they are alternatives to the rest of the line.
    return text +
        (m_options.isEmpty() && m_fileName.isEmpty() ? QStringLiteral(" [--help | --version]\n")
                                                     : QStringLiteral(" | --help | --version\n"));
}

// A name that isn't empty is what makes read() accept one positional argument and the usage and
// help mention it.
void ProgramArguments::takeFile(QString name, QString description)
{
    m_fileName = std::move(name);
    m_fileDescription = std::move(description);
}

ProgramArguments::Result ProgramArguments::read(const QStringList &arguments) const
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Shows the version."));
    QCommandLineParser parser;
    // Makes -scale mean --scale, not a bundle of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(m_options);
    parser.addOptions({help, version});

    Result result;
    QString problem;
    // parse() only reports errors, where process() would print and end the program itself.
    if (!parser.parse(arguments)) {
        problem = parser.errorText();
    } else if (parser.positionalArguments().size() > (m_fileName.isEmpty() ? 0 : 1)) {
        // Names the last argument: where one file is allowed, "a.png b.png" complains of b.png.
        problem = tr("%1 takes no argument \"%2\"")
                      .arg(m_program, parser.positionalArguments().constLast());
    } else {
        if (!parser.positionalArguments().isEmpty())
            result.file = parser.positionalArguments().constFirst();
        for (const QCommandLineOption &option : m_options) {
            if (option.valueName().isEmpty())
                continue;
            // Repeating an option gives several values, as in "--scale 2 --scale 3"; that and an
            // empty value are refused alike. If several options are at fault, the last one checked
            // is reported.
            const QStringList values = parser.values(option);
            if (values.size() > 1 || (values.size() == 1 && values.constFirst().isEmpty()))
                problem =
                    tr("--%1 takes one %2").arg(option.names().constLast(), option.valueName());
            else if (values.size() == 1)
                result.values.insert(option.names().constLast(), values.constFirst());
        }
    }
    // result may already hold a file or some values at this point, so callers should heed
    // startWindow before using them.
    if (!problem.isEmpty()) {
        result.startWindow = false;
        result.status = 2;
        result.err = QStringLiteral("%1: %2\n").arg(m_program, problem) + usage();
        return result;
    }
    if (parser.isSet(help)) {
        result.startWindow = false;
        // Where the descriptions start, counted from 0.
        constexpr qsizetype column = 19;
        QString options;
        for (const QCommandLineOption &option : m_options + QList {help, version}) {
            QStringList names;
            for (const QString &name : option.names())
                names << (name.size() == 1 ? u'-' + name : QStringLiteral("--") + name);
            QString lead = QStringLiteral("  ") + names.join(QStringLiteral(", "));
            if (!option.valueName().isEmpty())
                lead += u' ' + option.valueName();
            // Pads up to the column: "  -h, --help" has 12 characters and gets 7 blanks. A longer
            // lead still gets one, so names and description never run together.
            lead += QString(std::max<qsizetype>(1, column - lead.size()), u' ');
            options += wrappedText(option.description(), 79, lead, column);
        }
        // The same layout as an option's: two blanks and FILE make 6 characters, so 13 blanks
        // follow.
        const QString file = m_fileName.isEmpty()
            ? QString()
            : wrappedText(m_fileDescription, 79,
                          QStringLiteral("  ") + m_fileName +
                              QString(std::max<qsizetype>(1, column - 2 - m_fileName.size()), u' '),
                          column);
        // The file's paragraph brings its own blank line, so none is left over where the program
        // takes no file.
        result.out = usage() + m_commandsUsage + u'\n' + wrappedText(m_description) + u'\n' + file +
            (file.isEmpty() ? QString() : QStringLiteral("\n")) + tr("Options:") + u'\n' + options;
    } else if (parser.isSet(version)) {
        result.startWindow = false;
        result.out = QStringLiteral("%1 %2\n").arg(m_program, m_version);
    }
    // With no problem, help or version, the defaults of Result stand: start the window, status 0.
    return result;
}

std::optional<int> endsHere(const ProgramArguments::Result &result)
{
    const QByteArray out = result.out.toLocal8Bit();
    std::fputs(out.constData(), stdout);
    // A help that did not reach its reader (a full disk, a closed pipe) is a
    // failure, not a success.
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    // Saved before the write to standard error, which may change errno.
    const int error = errno;
    std::fputs(result.err.toLocal8Bit().constData(), stderr);
    // With no text for standard output its state doesn't matter: a window still starts, and a
    // usage error keeps its status 2.
    if (!out.isEmpty() && !written) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(ProgramArguments::tr("Could not write to standard output: %1")
                                    .arg(QString::fromLocal8Bit(std::strerror(error)))));
        return 1;
    }
    if (result.startWindow)
        return std::nullopt;
    return result.status;
}

} // namespace platform
