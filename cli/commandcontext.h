#pragma once

#include "cli/command.h"
#include "cli/serialports.h"
#include "font/formats/readoptions.h"
#include "font/glyphtable.h"
#include "fontio/loadresult.h"
#include "platform/settings/settingsfile.h"

#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace cli {

class Console;

// What a command runs with: its parsed options and arguments, the terminal,
// the serial ports; and the ways it ends that every command shares.
class CommandContext
{
public:
    CommandContext(Console &console, const Command &command, const QCommandLineParser &parser,
                   QStringList arguments, const SerialPorts &ports,
                   const settings::SettingsFile &settings);

    Console &console() const { return m_console; }
    const QCommandLineParser &parser() const { return m_parser; }
    // The positional arguments, as many as the command takes.
    const QStringList &arguments() const { return m_arguments; }
    const SerialPorts &ports() const { return m_ports; }
    const settings::SettingsFile &settings() const { return m_settings; }

    // Says what is wrong with the call, the command's usage and where to
    // read more.
    ExitStatus usageError(const QString &text) const;
    // The same for a call that names no command, or none that pixelkiln has.
    static ExitStatus usageError(Console &console, const QString &text,
                                 const Command *command = nullptr);
    void warn(const QString &text) const;
    // A load as the Load window does it, with the options given; what went
    // wrong is said, and a note of the import is a warning unless quiet.
    std::optional<font::GlyphTable> loadFont(const QString &file, bool quiet,
                                             const font::ReadOptions &options = {}) const;
    // Writes a file named "-" to standard output; a failure is said.
    bool writeToOutput(const QByteArray &bytes) const;
    // How the messages name the input of a file named "-".
    static QString standardInputName();
    // Says what went wrong with a load, or its notes as warnings unless quiet.
    bool reportLoad(const fontio::LoadResult &loaded, bool quiet) const;

private:
    Console &m_console;
    const Command &m_command;
    const QCommandLineParser &m_parser;
    QStringList m_arguments;
    const SerialPorts &m_ports;
    const settings::SettingsFile &m_settings;
};

} // namespace cli
