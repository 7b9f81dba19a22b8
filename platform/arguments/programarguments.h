#pragma once

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The arguments of a program that opens its window and takes no argument
// but its options, --help and --version, and, where it says so, one file;
// a value option is given at most once, never empty.
class ProgramArguments
{
    Q_DECLARE_TR_FUNCTIONS(ProgramArguments)

public:
    // What the arguments come to: start the window with the options' values,
    // or end at once with the status (0 done, 2 a usage error) and the texts
    // for standard output and standard error.
    struct Result
    {
        bool startWindow = true;
        int status = 0;
        QString out;
        QString err;
        QMap<QString, QString> values; // by the option's name, where given
        QString file; // the file argument, where the program takes one and it was given
    };

    // description: what the program is, for --help.
    ProgramArguments(QString program, QString version, QString description,
                     QList<QCommandLineOption> options = {});

    // Whether the arguments, the program's name first, ask for --help or
    // --version, which need no display.
    static bool asksForHelpOrVersion(const QStringList &arguments);
    Result read(const QStringList &arguments) const;
    // One file the window opens, FILE in the usage; more than one is a
    // usage error.
    void takeFile(QString name, QString description);
    // The usage of commands the program also has, shown by --help as given,
    // after the window's usage.
    void setCommandsUsage(QString usage) { m_commandsUsage = std::move(usage); }

private:
    QString usage() const;

    QString m_program;
    QString m_version;
    QString m_description;
    QList<QCommandLineOption> m_options;
    QString m_fileName; // none: the program takes no argument
    QString m_fileDescription;
    QString m_commandsUsage;
};

// Writes the texts of the result; the status to end with, or none when the
// window should start.
std::optional<int> endsHere(const ProgramArguments::Result &result);

} // namespace platform
