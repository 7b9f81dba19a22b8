#pragma once

#include "cli/command.h"
#include "cli/serialports.h"
#include "recovery/recoverystore.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace cli {

class Console;

// What the editor starts with: the font file it loads, or the entry of the
// safety net it brings back.
struct EditorStart
{
    QString file;
    std::optional<recovery::RecoveryEntry> restore;
};

// pixelkiln's commands, each run without a window: send, backlight,
// convert, render and ports, and --help, --version and --restore (but for
// --restore N, which starts the editor). The exit status is 0
// when the command did all it was asked, 1 when it failed, 2 for a usage
// error.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    using PortLister = SerialPorts::Lister;

    // The serial ports come from the lister: COM1 to COM4 stand for the
    // devices the user set for them and else for the ports it lists, as in
    // the download window. The settings file is the one of the run.
    CommandLine(Console &console, settings::SettingsFile settings,
                PortLister lister = lcdlink::listedDevices);
    // The same with the devices set for COM1 to COM4 given.
    CommandLine(Console &console, settings::SettingsFile settings, PortLister lister,
                lcdlink::PortOverrides overrides, QStringList portProblems = {});

    // Whether the arguments, the program's name first, end here without a
    // window: a command, --help, --version, or a call that is wrong before
    // the editor could take it (a word that is no command and no file, a
    // word after FILE). Decided before any application object is made, so
    // from the words ahead of the first option alone: what follows may be
    // the toolkit's own options and their values.
    static bool needsNoWindow(const QStringList &arguments);
    int run(const QStringList &arguments);

    // The editor's own arguments: at most one FILE. Returns the status to
    // end with, or -1 when the editor should start; file is FILE or empty.
    int parseEditorArguments(const QStringList &arguments, QString &file);
    // The same with --restore N, whose entry comes from the user's store.
    int parseEditorArguments(const QStringList &arguments, EditorStart &start);

    static QStringList commandNames();
    // What may follow the program's name: "[FILE] | send | backlight | ...".
    static QString commandsSynopsis();

private:
    // What is wrong with the words the editor would take, FILE first; empty
    // where the editor may start with them.
    static QString editorWordsProblem(const QStringList &words);
    ExitStatus runCommand(const QStringList &arguments);
    QString helpText(const QList<Command> &commands) const;
    QString commandHelp(const Command &command) const;

    Console &m_console;
    settings::SettingsFile m_settings;
    SerialPorts m_ports;
    QStringList m_portProblems;
};

} // namespace cli
