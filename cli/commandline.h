#pragma once

#include "cli/console.h"
#include "lcdlink/port/portnames.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class QCommandLineParser;

namespace editor {

class FontDocument;

// pixelkiln's commands, each run without a window: send, backlight,
// convert, render and ports, and --help and --version. The exit status is 0
// when the command did all it was asked, 1 when it failed, 2 for a usage
// error.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    using PortLister = std::function<QList<lcdlink::PortDevice>()>;

    enum Status { Done = 0, Failed = 1, UsageError = 2 };

    // The serial ports come from the lister: COM1 to COM4 stand for the
    // devices the user set for them and else for the ports it lists, as in
    // the download window.
    explicit CommandLine(Console &console, PortLister lister = lcdlink::listedDevices,
                         lcdlink::PortOverrides overrides = lcdlink::userPortOverrides());

    // Whether the arguments, the program's name first, ask for a command,
    // --help or --version rather than the editor.
    static bool isCommand(const QStringList &arguments);
    int run(const QStringList &arguments);

    // The editor's own arguments: at most one FILE. Returns the status to
    // end with, or -1 when the editor should start; file is FILE or empty.
    int parseEditorArguments(const QStringList &arguments, QString &file);

private:
    struct Command
    {
        QString name;
        QString synopsis; // after the program's name
        QString summary;
        QList<QCommandLineOption> options;
        int (CommandLine::*run)(const QCommandLineParser &, const QStringList &);
        int minArguments;
        int maxArguments;
    };

    static QList<Command> commands();
    static const Command *find(const QList<Command> &commands, const QString &name);
    QString helpText(const QList<Command> &commands) const;
    QString commandHelp(const Command &command) const;
    static QString twoColumns(const QList<std::pair<QString, QString>> &rows);
    static QString optionLines(const QList<QCommandLineOption> &options);
    int usageError(const QString &text, const Command *command = nullptr);
    void warn(const QString &text);
    // The --baud option, 9600 where not given; none, and the usage error
    // said, for a speed the display does not take.
    std::optional<int> lineSpeed(const QCommandLineParser &parser);
    // A load as the Load window does it; what went wrong is said, and a note
    // of the import is a warning unless quiet.
    bool loadFont(FontDocument &document, const QString &file, bool quiet);

    int send(const QCommandLineParser &parser, const QStringList &arguments);
    int backlight(const QCommandLineParser &parser, const QStringList &arguments);
    int convert(const QCommandLineParser &parser, const QStringList &arguments);
    int render(const QCommandLineParser &parser, const QStringList &arguments);
    int ports(const QCommandLineParser &parser, const QStringList &arguments);

    Console &m_console;
    lcdlink::DeviceResolver resolver() const;

    PortLister m_lister;
    lcdlink::PortOverrides m_overrides;
    const Command *m_command = nullptr;
};

} // namespace editor
