#include "cli/commandline.h"

#include "document/fontdocument.h"
#include "document/files/filewrite.h"
#include "document/fontfileaccess.h"
#include "cli/terminalprompt.h"

#include "display/displaymodel.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "document/lcdoperations.h"
#include "lcdlink/port/port.h"
#include "lcdlink/port/portaccess.h"
#include "display/image/screenimage.h"
#include "platform/arguments/textwrap.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>
#include <set>

namespace editor {

namespace {

const QString Program = QStringLiteral("pixelkiln");
// Nothing comes back from the display, so nothing tells when it is ready for
// the glyph data after the upload header. The download window waits for a
// person to press OK, which takes a second at the least: a script waits as
// long unless told otherwise.
constexpr int DefaultDelayMilliseconds = 1000;
constexpr int MaxDelayMilliseconds = 600000;
constexpr int MaxScale = 32;

QCommandLineOption helpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              CommandLine::tr("Shows this help."));
}

QCommandLineOption portOption()
{
    return QCommandLineOption(
        QStringLiteral("port"),
        CommandLine::tr("The serial port: COM1 to COM4 as the download window maps them, or a "
                        "device such as /dev/ttyUSB0 or COM5."),
        QStringLiteral("PORT"));
}

QCommandLineOption baudOption()
{
    return QCommandLineOption(QStringLiteral("baud"),
                              CommandLine::tr("The line speed, 2400 or 9600 (the default)."),
                              QStringLiteral("RATE"));
}

// A whole number in digits alone, from min to max.
std::optional<int> numberIn(const QString &text, int min, int max)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int number = text.toInt();
    if (number < min || number > max)
        return std::nullopt;
    return number;
}

// COM1 to COM4 stand for what they stand for in the download window; any
// other name is a device opened as it is.
lcdlink::PortChoice portChoice(const QString &port, const QString &settings)
{
    static const QRegularExpression listed(QStringLiteral("^COM([1-4])$"),
                                           QRegularExpression::CaseInsensitiveOption);
    lcdlink::PortChoice choice;
    choice.settings = settings;
    if (const auto match = listed.match(port); match.hasMatch())
        choice.commPort = match.captured(1).toInt();
    else
        choice.device = port;
    return choice;
}

// The line a port choice reaches, for the user: "COM1 (/dev/ttyS0)".
QString lineName(const lcdlink::PortChoice &choice, const lcdlink::DeviceResolver &resolver)
{
    if (choice.commPort == 0)
        return choice.device;
    const lcdlink::PortDevice device = resolver(choice.commPort).value(choice.commPort - 1);
    return QStringLiteral("COM%1 (%2)").arg(QString::number(choice.commPort), device.name);
}

QString settingsFor(int baud)
{
    return QStringLiteral("%1,n,8,1").arg(baud);
}

// The prompt of an operation that asks nothing: a backlight switch.
class SilentPrompt final : public lcdlink::OperationPrompt
{
public:
    explicit SilentPrompt(Console &console) : m_console(console) { }
    bool confirm(const QString &) override { return true; }
    void report(const QString &text) override { m_console.err(text + u'\n'); }

private:
    Console &m_console;
};

} // namespace

CommandLine::CommandLine(Console &console, PortLister lister, lcdlink::PortOverrides overrides)
    : m_console(console), m_lister(std::move(lister)), m_overrides(std::move(overrides))
{ }

lcdlink::DeviceResolver CommandLine::resolver() const
{
    return [lister = m_lister, overrides = m_overrides](int count) {
        return lcdlink::devicesFor(count, lister(), overrides);
    };
}

QList<CommandLine::Command> CommandLine::commands()
{
    const QCommandLineOption quiet({QStringLiteral("q"), QStringLiteral("quiet")},
                                   tr("Shows errors only; the prompt for Enter still shows."));
    return {
        {QStringLiteral("send"),
         QStringLiteral("send FILE --port PORT (--pages K | --preview 1|2) [--baud 2400|9600] "
                        "[--no-prompt [--delay MS]] [--quiet]"),
         tr("Sends the font in FILE to the display: a full download to a page pair, then the "
            "test text in the new font, or a preview of one glyph page."),
         {portOption(),
          QCommandLineOption(QStringLiteral("pages"),
                             tr("A full download to page pair K, 0 to 8, as the download "
                                "window's list has them: glyph page 1 is stored as LCD page "
                                "2K, glyph page 2 as LCD page 2K + 1, and the test text shows "
                                "in font 4K."),
                             QStringLiteral("K")),
          QCommandLineOption(QStringLiteral("preview"),
                             tr("Sends glyph page N, 1 (codes 32 to 112) or 2 (codes 112 to "
                                "191), without storing it."),
                             QStringLiteral("N")),
          baudOption(),
          QCommandLineOption(QStringLiteral("no-prompt"),
                             tr("Does not ask for Enter where the display waits for its glyph "
                                "data, but waits a set time.")),
          QCommandLineOption(QStringLiteral("delay"),
                             tr("With --no-prompt, the time to wait in milliseconds, 0 to "
                                "600000; 1000 by default, about the shortest time a person "
                                "takes to answer the download window's \"Press OK.\"."),
                             QStringLiteral("MS")),
          quiet},
         &CommandLine::send,
         1,
         1},
        {QStringLiteral("backlight"),
         QStringLiteral("backlight on|off --port PORT [--baud 2400|9600]"),
         tr("Switches the display's backlight on or off."),
         {portOption(), baudOption()},
         &CommandLine::backlight,
         1,
         1},
        {QStringLiteral("convert"),
         QStringLiteral("convert IN OUT"),
         tr("Converts a font file: IN in any format pixelkiln reads (its own, BDF, a C array), "
            "OUT as its name says (.bdf BDF; .h, .hpp, .c, .cpp a C header; else pixelkiln's "
            "own). OUT is replaced only when the whole font was written."),
         {},
         &CommandLine::convert,
         2,
         2},
        {QStringLiteral("render"),
         QStringLiteral("render FILE -o OUT.png [--text TEXT] [--scale N]"),
         tr("Draws the display's screen as it looks after a full download of FILE, with TEXT "
            "in place of the test text, as a PNG picture."),
         {QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                             tr("The picture to write."), QStringLiteral("OUT.png")),
          QCommandLineOption(QStringLiteral("text"),
                             tr("The text to show, of characters with the codes 32 to 191 "
                                "(Latin-1); the test text by default. The blank that goes "
                                "before it takes the first cell."),
                             QStringLiteral("TEXT")),
          QCommandLineOption(QStringLiteral("scale"),
                             tr("Pixels a dot, 1 to 32; 1 by default, a picture of exactly 120 "
                                "x 32 pixels. From 3 on, the gaps between the dots show."),
                             QStringLiteral("N"))},
         &CommandLine::render,
         1,
         1},
        {QStringLiteral("ports"),
         QStringLiteral("ports"),
         tr("Lists the devices that COM1 to COM4 stand for, the serial ports the system lists, "
            "and whether you may open each."),
         {},
         &CommandLine::ports,
         0,
         0},
    };
}

const CommandLine::Command *CommandLine::find(const QList<Command> &commands, const QString &name)
{
    for (const Command &command : commands) {
        if (command.name == name)
            return &command;
    }
    return nullptr;
}

bool CommandLine::isCommand(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return false;
    static const QStringList commandNames {QStringLiteral("send"), QStringLiteral("backlight"),
                                           QStringLiteral("convert"), QStringLiteral("render"),
                                           QStringLiteral("ports")};
    static const QStringList helpAndVersion {QStringLiteral("-h"), QStringLiteral("--help"),
                                             QStringLiteral("-v"), QStringLiteral("--version")};
    return commandNames.contains(arguments[1]) || helpAndVersion.contains(arguments[1]);
}

QString CommandLine::twoColumns(const QList<std::pair<QString, QString>> &rows)
{
    constexpr qsizetype column = 24;
    QString text;
    for (const auto &[left, right] : rows) {
        QString lead = QStringLiteral("  ") + left;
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

QString CommandLine::optionLines(const QList<QCommandLineOption> &options)
{
    QList<std::pair<QString, QString>> rows;
    for (const QCommandLineOption &option : options) {
        QStringList names;
        for (const QString &name : option.names())
            names << (name.size() == 1 ? u'-' + name : QStringLiteral("--") + name);
        QString left = names.join(QStringLiteral(", "));
        if (!option.valueName().isEmpty())
            left += u' ' + option.valueName();
        rows.append({left, option.description()});
    }
    return twoColumns(rows);
}

QString CommandLine::helpText(const QList<Command> &commands) const
{
    QString text = tr("Usage:") + u'\n';
    text += QStringLiteral("  %1 [FILE]\n").arg(Program);
    for (const Command &command : commands)
        text += QStringLiteral("  %1 %2\n").arg(Program, command.synopsis);
    text += QStringLiteral("  %1 --help | --version\n\n").arg(Program);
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
    for (const Command &command : commands) {
        if (command.options.isEmpty())
            continue;
        text +=
            u'\n' + tr("Options of %1:").arg(command.name) + u'\n' + optionLines(command.options);
    }
    text += u'\n' + tr("Options:") + u'\n' +
        optionLines({helpOption(),
                     QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        tr("Shows the version."))});
    return text;
}

QString CommandLine::commandHelp(const Command &command) const
{
    QString text = tr("Usage:") + QStringLiteral(" %1 %2\n\n").arg(Program, command.synopsis) +
        platform::wrappedText(command.summary);
    if (!command.options.isEmpty())
        text += u'\n' + tr("Options:") + u'\n' + optionLines(command.options);
    return text;
}

int CommandLine::usageError(const QString &text, const Command *command)
{
    QString usage = tr("Usage:") + u' ';
    if (command)
        usage += Program + u' ' + command->synopsis;
    else
        usage += Program + QStringLiteral(" [FILE] | send | backlight | convert | render | ports");
    m_console.err(QStringLiteral("%1: %2\n%3\n").arg(Program, text, usage) +
                  tr("\"%1 --help\" says more.").arg(Program) + u'\n');
    return UsageError;
}

void CommandLine::warn(const QString &text)
{
    m_console.err(tr("%1: warning: %2").arg(Program, text) + u'\n');
}

int CommandLine::run(const QStringList &arguments)
{
    const QList<Command> all = commands();
    const QString first = arguments.value(1);
    if (first == u"-h" || first == u"--help") {
        m_console.out(helpText(all));
        return Done;
    }
    if (first == u"-v" || first == u"--version") {
        m_console.out(QStringLiteral("%1 %2\n").arg(Program, QStringLiteral(PIXELKILN_VERSION)));
        return Done;
    }
    const Command *command = find(all, first);
    if (!command)
        return first.isEmpty() ? usageError(tr("no command given"))
                               : usageError(tr("unknown command \"%1\"").arg(first));

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption());
    parser.addOptions(command->options);
    if (!parser.parse(QStringList {arguments.value(0)} + arguments.mid(2)))
        return usageError(parser.errorText(), command);
    if (parser.isSet(QStringLiteral("help"))) {
        m_console.out(commandHelp(*command));
        return Done;
    }
    for (const QCommandLineOption &option : command->options) {
        if (parser.values(option).size() > 1)
            return usageError(tr("--%1 is given more than once").arg(option.names().constLast()),
                              command);
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < command->minArguments)
        return usageError(tr("%1 needs more arguments").arg(command->name), command);
    if (positional.size() > command->maxArguments)
        return usageError(tr("%1 takes no argument \"%2\"")
                              .arg(command->name, positional.value(command->maxArguments)),
                          command);
    m_command = command;
    return (this->*command->run)(parser, positional);
}

int CommandLine::parseEditorArguments(const QStringList &arguments, QString &file)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return usageError(tr("the editor opens one FILE, not %1").arg(positional.size()));
    file = positional.value(0);
    return -1;
}

std::optional<int> CommandLine::lineSpeed(const QCommandLineParser &parser)
{
    if (!parser.isSet(QStringLiteral("baud")))
        return 9600;
    const QString text = parser.value(QStringLiteral("baud"));
    if (text == u"2400" || text == u"9600")
        return text.toInt();
    usageError(tr("--baud is 2400 or 9600, not \"%1\"").arg(text), m_command);
    return std::nullopt;
}

bool CommandLine::loadFont(FontDocument &document, const QString &file, bool quiet)
{
    const FileOutcome loaded = document.load(file);
    if (!loaded) {
        m_console.err(loaded.message + u'\n');
        return false;
    }
    if (!loaded.message.isEmpty() && !quiet)
        warn(loaded.message);
    return true;
}

int CommandLine::send(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QString file = arguments[0];
    const bool full = parser.isSet(QStringLiteral("pages"));
    if (full == parser.isSet(QStringLiteral("preview")))
        return usageError(tr("send needs either --pages or --preview"), m_command);
    if (!parser.isSet(QStringLiteral("port")) || parser.value(QStringLiteral("port")).isEmpty())
        return usageError(tr("send needs --port"), m_command);

    std::optional<int> pagePair;
    int previewPage = 0;
    if (full) {
        pagePair = numberIn(parser.value(QStringLiteral("pages")), 0, lcdlink::PagePairCount - 1);
        if (!pagePair)
            return usageError(tr("--pages is a page pair from 0 to 8, not \"%1\"")
                                  .arg(parser.value(QStringLiteral("pages"))),
                              m_command);
    } else {
        const auto page = numberIn(parser.value(QStringLiteral("preview")), 1, 2);
        if (!page)
            return usageError(tr("--preview is glyph page 1 or 2, not \"%1\"")
                                  .arg(parser.value(QStringLiteral("preview"))),
                              m_command);
        previewPage = *page;
    }
    const std::optional<int> baud = lineSpeed(parser);
    if (!baud)
        return UsageError;
    const bool ask = !parser.isSet(QStringLiteral("no-prompt"));
    int delay = DefaultDelayMilliseconds;
    if (parser.isSet(QStringLiteral("delay"))) {
        if (ask)
            return usageError(tr("--delay goes with --no-prompt"), m_command);
        const auto given = numberIn(parser.value(QStringLiteral("delay")), 0, MaxDelayMilliseconds);
        if (!given)
            return usageError(tr("--delay is a time in milliseconds from 0 to 600000, not \"%1\"")
                                  .arg(parser.value(QStringLiteral("delay"))),
                              m_command);
        delay = *given;
    }
    const bool quiet = parser.isSet(QStringLiteral("quiet"));
    if (ask && !m_console.inputIsTerminal()) {
        m_console.err(tr("%1 send: standard input is not a terminal, so nobody can press Enter "
                         "when the display waits for its glyph data. Give --no-prompt to wait "
                         "%2 ms there instead, or --no-prompt --delay MS.")
                          .arg(Program, QString::number(DefaultDelayMilliseconds)) +
                      u'\n');
        return UsageError;
    }

    FontDocument document;
    if (!loadFont(document, file, quiet))
        return Failed;

    const QString settings = settingsFor(*baud);
    const lcdlink::PortChoice port = portChoice(parser.value(QStringLiteral("port")), settings);
    const lcdlink::DeviceResolver resolver = this->resolver();
    lcdlink::LcdOperations operations(resolver);
    TerminalPrompt::Options options;
    options.pages = full ? QList<int> {1, 2} : QList<int> {previewPage};
    options.totalBytes = static_cast<qsizetype>(
        lcdlink::sequenceBytes(full ? lcdlink::fullDownload(document.glyphs(), *pagePair)
                                    : lcdlink::glyphPageUpload(document.glyphs(), previewPage))
            .size());
    options.bitsPerSecond = *baud;
    options.bitsPerCharacter = lcdlink::bitsPerCharacter(*lcdlink::parseSettings(settings));
    options.ask = ask;
    options.delayMilliseconds = delay;
    options.quiet = quiet;
    TerminalPrompt prompt(m_console, options);

    if (!quiet) {
        const QString line = lineName(port, resolver);
        if (full)
            m_console.out(
                tr("Sending %1 to %2 at %3 baud: glyph page 1 is stored as LCD page %4, glyph "
                   "page 2 as LCD page %5, and the test text shows in font %6.")
                    .arg(file, line, QString::number(*baud),
                         QString::number(lcdlink::firstLcdPage(*pagePair)),
                         QString::number(lcdlink::firstLcdPage(*pagePair) + 1),
                         QString::number(lcdlink::fontNumber(*pagePair))) +
                u'\n');
        else
            m_console.out(
                tr("Sending glyph page %1 of %2 to %3 at %4 baud as a preview; the "
                   "display stores nothing.")
                    .arg(QString::number(previewPage), file, line, QString::number(*baud)) +
                u'\n');
    }

    const lcdlink::Outcome outcome = full
        ? operations.DlTo(document.glyphs(), port, pagePair, prompt)
        : operations.DownLoad(document.glyphs(), previewPage, port, prompt);
    prompt.finish();
    switch (outcome) {
    case lcdlink::Outcome::Sent:
        if (!quiet)
            m_console.out(tr("Sent %1 bytes.").arg(prompt.sentBytes()) + u'\n');
        return Done;
    case lcdlink::Outcome::GaveUp:
        m_console.err(tr("Stopped: the data of glyph page %1 was not sent, and the display "
                         "still waits for it.")
                          .arg(prompt.pageGivenUp()) +
                      u'\n');
        return Failed;
    case lcdlink::Outcome::NotChosen:
    case lcdlink::Outcome::Failed:
        break;
    }
    return Failed;
}

int CommandLine::backlight(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QString state = arguments[0];
    if (state != u"on" && state != u"off")
        return usageError(tr("backlight is on or off, not \"%1\"").arg(state), m_command);
    if (!parser.isSet(QStringLiteral("port")) || parser.value(QStringLiteral("port")).isEmpty())
        return usageError(tr("backlight needs --port"), m_command);
    const std::optional<int> baud = lineSpeed(parser);
    if (!baud)
        return UsageError;
    lcdlink::LcdOperations operations(resolver());
    SilentPrompt prompt(m_console);
    const lcdlink::Outcome outcome = operations.backlight(
        state == u"on", portChoice(parser.value(QStringLiteral("port")), settingsFor(*baud)),
        prompt);
    return outcome == lcdlink::Outcome::Sent ? Done : Failed;
}

int CommandLine::convert(const QCommandLineParser &, const QStringList &arguments)
{
    FontDocument document;
    if (!loadFont(document, arguments[0], false))
        return Failed;
    const FileOutcome saved = document.save(arguments[1]);
    if (!saved) {
        m_console.err(saved.message + u'\n');
        return Failed;
    }
    return Done;
}

int CommandLine::render(const QCommandLineParser &parser, const QStringList &arguments)
{
    const QString output = parser.value(QStringLiteral("output"));
    if (output.isEmpty())
        return usageError(tr("render needs -o OUT.png"), m_command);
    int scale = 1;
    if (parser.isSet(QStringLiteral("scale"))) {
        const auto given = numberIn(parser.value(QStringLiteral("scale")), 1, MaxScale);
        if (!given)
            return usageError(tr("--scale is 1 to 32 pixels a dot, not \"%1\"")
                                  .arg(parser.value(QStringLiteral("scale"))),
                              m_command);
        scale = *given;
    }
    lcdlink::Bytes text = lcdlink::testText();
    if (parser.isSet(QStringLiteral("text"))) {
        text.clear();
        QStringList refused;
        std::set<char32_t> seen;
        for (const char32_t character : parser.value(QStringLiteral("text")).toStdU32String()) {
            if (character >= font::FirstCode && character <= font::LastCode) {
                text.push_back(static_cast<std::uint8_t>(character));
            } else if (seen.insert(character).second) {
                const QString shown = character >= 0x20 && character != 0x7f
                    ? QString::fromUcs4(&character, 1)
                    : QString();
                refused << QStringLiteral("\"%1\" (U+%2)")
                               .arg(shown,
                                    QStringLiteral("%1")
                                        .arg(static_cast<uint>(character), 4, 16, QLatin1Char('0'))
                                        .toUpper());
            }
        }
        if (!refused.isEmpty())
            return usageError(tr("the display has no code for %1; its codes are 32 to 191, "
                                 "as Latin-1")
                                  .arg(refused.join(QStringLiteral(", "))),
                              m_command);
    }

    FontDocument document;
    if (!loadFont(document, arguments[0], false))
        return Failed;

    // What a full download to page pair 0 sends, with the text in place of
    // the test text: the display then shows the font as sent.
    lcdlink::DisplayModel display;
    display.feed(lcdlink::sequenceBytes(lcdlink::fullDownload(document.glyphs(), 0, text)));
    // The blank before the font number takes the first cell.
    if (text.size() + 1 > static_cast<std::size_t>(lcdlink::DisplayModel::CellCount))
        warn(tr("the text takes %1 cells with the blank before it, more than the display's "
                "80: past the 80th, it starts again in the first cell, over what is there.")
                 .arg(text.size() + 1));

    const files::PathKind kind = files::pathKind(output);
    if (kind != files::PathKind::Missing && kind != files::PathKind::RegularFile) {
        m_console.err(
            tr("Could not save %1: it is not a regular file; nothing was replaced.").arg(output) +
            u'\n');
        return Failed;
    }
    if (const files::FileWrite written =
            files::writePng(output, lcdlink::screenImage(display, scale, true));
        !written) {
        m_console.err(tr("Could not save %1: %2").arg(output, written.reason) + u'\n');
        return Failed;
    }
    return Done;
}

int CommandLine::ports(const QCommandLineParser &, const QStringList &)
{
    const QList<lcdlink::PortDevice> listed = m_lister();
    QString text;
    constexpr int ListedPorts = 4;
    const QList<lcdlink::PortDevice> mapped = lcdlink::devicesFor(ListedPorts, listed, m_overrides);
    for (int commPort = 1; commPort <= ListedPorts; ++commPort)
        text += lcdlink::describePort(commPort, mapped[commPort - 1]) + u'\n';
    text += u'\n';
    if (listed.isEmpty()) {
        text += tr("The system lists no serial port.") + u'\n';
        m_console.out(text);
        return Done;
    }
    text += tr("Serial ports the system lists:") + u'\n';
    for (const lcdlink::PortDevice &device : lcdlink::inNaturalOrder(listed)) {
        QString line = device.name;
        if (!device.description.isEmpty())
            line += QStringLiteral(" (%1)").arg(device.description);
        QString access;
#ifdef Q_OS_UNIX
        const QFileInfo node(device.name);
        if (!node.exists()) {
            access = tr("there is no such device node.");
        } else if (const auto holder = lcdlink::lockHolderOf(device.name)) {
            access = holder->program.isEmpty()
                ? tr("in use by another program (process %1).").arg(holder->pid)
                : tr("in use by another program (%1, process %2).")
                      .arg(holder->program, QString::number(holder->pid));
        } else if (!node.isWritable()) {
            access = tr("you may not open it.");
            if (const QString advice = lcdlink::accessAdviceFor(device.name); !advice.isEmpty())
                access += u' ' + advice;
        } else {
            access = tr("you may open it.");
        }
#else
        access = tr("whether you may open it shows only on opening.");
#endif
        text += QStringLiteral("  %1: %2\n").arg(line, access);
    }
    m_console.out(text);
    return Done;
}

} // namespace editor
