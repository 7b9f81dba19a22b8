#include "cli/words/commandwords.h"
#include "startup/launch/programlaunch.h"

// pixelkiln links nothing but the C library: it reads its words, and then
// the editor's program takes its place, or the commands run on Qt Core from
// their module. A script that converts or sends a font loads no window
// library, and the editor's start pays for no second start of Qt.
int main(int argc, char *argv[])
{
    int editorError = 0;
    if (!cli::words::needsNoWindow({argv, static_cast<std::size_t>(argc)}))
        editorError = startup::replaceByEditor(argv);
    return startup::runCommands(argc, argv, editorError);
}
