#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace patterneditor {

// dotwren's commands, which open no window:
//
//   dotwren code SET [--form line|c|arduino|micropython|rplcd]
//   dotwren render SET -o OUT.png [--text TEXT] [--size 16x2] [--rom a00|a02]
//                  [--panel green|blue] [--scale N]
//
// SET is a set's file, - for standard input. Status 0 when done, 1 when the
// input fails (a file that is no set, a character the ROM lacks, a file that
// cannot be written), 2 when called wrongly, with a usage line.
class Commands
{
    Q_DECLARE_TR_FUNCTIONS(Commands)

public:
    struct Console
    {
        std::function<QByteArray()> readInput; // all of standard input
        std::function<void(const QByteArray &)> out;
        std::function<void(const QString &)> err;
    };

    // Whether the arguments, the program's name first, name a command.
    static bool isCommand(const QStringList &arguments);
    // The command's status. render needs a QApplication (it draws the
    // Display Preview's panel); code needs none.
    static int run(const QStringList &arguments, const Console &console);

    // The commands' lines of the usage, for --help.
    static QString usage();
};

} // namespace patterneditor
