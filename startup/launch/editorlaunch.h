#pragma once

#include <QString>

#include <vector>

namespace startup {

// The editor's program: where the package installs it, relative to this
// program, or else beside this program, as in a build folder; the first of
// the two where neither is there.
QString editorProgram();

struct EditorRun
{
    QString program;
    // Where a process cannot be replaced, the editor ran as a child and
    // ended with status.
    bool ran = false;
    int status = 0;
    int error = 0; // the system's error number where it could not start

    // "Could not start the editor /usr/libexec/pixelkiln/pixelkiln-editor:
    // No such file or directory"
    QString failure() const;
};

// Replaces this process by the editor's program, with the words the
// program was started with, its name and the toolkit's own options among
// them, so the editor is the same process, started as the user started it.
// The words end with a null pointer. Returns only where the process could
// not be replaced.
EditorRun runEditorProgram(const std::vector<char *> &words);

} // namespace startup
