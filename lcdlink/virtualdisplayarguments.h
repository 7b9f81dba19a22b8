#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace lcdlink {

// pixelkiln-lcd's arguments: --snapshot FILE, --help and --version.
class VirtualDisplayArguments
{
    Q_DECLARE_TR_FUNCTIONS(VirtualDisplayArguments)

public:
    struct Result
    {
        bool startWindow = true;
        int status = 0; // 0 done, 2 a usage error
        QString out;
        QString err;
        QString snapshot; // where to write the screen, if anywhere
    };

    // Whether the arguments ask for --help or --version, which need no display.
    static bool asksForHelpOrVersion(const QStringList &arguments);
    static Result read(const QStringList &arguments);
};

} // namespace lcdlink
