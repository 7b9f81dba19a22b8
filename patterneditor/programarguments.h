#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace patterneditor {

// dotwren takes no arguments but --help and --version.
class ProgramArguments
{
    Q_DECLARE_TR_FUNCTIONS(ProgramArguments)

public:
    // What the arguments, the program's name first, come to: start the
    // window, or end at once with the status and the texts for standard
    // output and standard error.
    struct Result
    {
        bool startWindow = true;
        int status = 0; // 0 done, 2 a usage error
        QString out;
        QString err;
    };

    // Whether the arguments ask for --help or --version, which need no display.
    static bool asksForHelpOrVersion(const QStringList &arguments);
    static Result read(const QStringList &arguments);
};

} // namespace patterneditor
