#pragma once

#include <cstddef>

namespace startup {

// How the commands' module is entered: the program's words, and where the
// editor was to start but could not, its program and the system's error
// number (0 where no editor was asked for).
using CommandsEntry = int (*)(int argc, char *argv[], const char *editor, int editorError);
inline constexpr const char *CommandsEntryName = "pixelkilnCommands";

// A path as the launcher holds it, with no allocation: the launcher needs
// nothing but the C library.
struct ProgramPath
{
    char text[4096] = {};
};

// The editor's program and the commands' module: where the package installs
// them, relative to this program, or else beside this program, as in a
// build folder; the first of the two where neither is there.
ProgramPath editorProgram();
ProgramPath commandsModule();

// Replaces this process by the editor's program, with the words as they
// were given (the program's name and the toolkit's options among them), so
// the editor is the same process, started as the user started it. Returns
// only where it could not, with the system's error number.
int replaceByEditor(char *argv[]);

// Runs the commands from their module and returns their exit status; where
// the module cannot be loaded, says so on standard error and returns 1.
int runCommands(int argc, char *argv[], int editorError);

} // namespace startup
