#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <utility>

namespace cli {

class CommandContext;

// The program's name, as the help, usage lines and messages give it.
inline const QString ProgramName = QStringLiteral("pixelkiln");

// The name of a file that stands for standard input or output.
inline const QString StandardStream = QStringLiteral("-");

// What a command ends with: 0 when it did all it was asked, 1 when it
// failed, 2 when it was called wrongly.
enum class ExitStatus { Done = 0, Failed = 1, UsageError = 2 };

// One of pixelkiln's commands, as the command table, the help and the
// parser of its arguments know it.
struct Command
{
    QString name;
    QString synopsis; // after the program's name
    QString summary;
    QList<QCommandLineOption> options;
    ExitStatus (*run)(const CommandContext &context);
    int minArguments;
    int maxArguments;
    // An option that, given, makes the command take no arguments at all.
    QString argumentsNotNeeded = {};
    // Rows its own --help lists after the options, under their heading.
    QString detailsHeading = {};
    QList<std::pair<QString, QString>> details = {};
};

} // namespace cli
