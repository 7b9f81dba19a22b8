#include "startup/launch/programlaunch.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>
#include <unistd.h>

namespace startup {

namespace {

// fromBindir where the package puts it, relative to this program's folder,
// or else its last name beside this program.
ProgramPath installedOrBeside(const char *fromBindir, int access)
{
    ProgramPath own;
    const ssize_t size = ::readlink("/proc/self/exe", own.text, sizeof own.text - 1);
    const char *slash = size > 0 ? std::strrchr(own.text, '/') : nullptr;
    const int folder = slash != nullptr ? int(slash - own.text) : 1;
    if (slash == nullptr)
        std::strcpy(own.text, ".");
    ProgramPath installed;
    std::snprintf(installed.text, sizeof installed.text, "%.*s/%s", folder, own.text, fromBindir);
    if (::access(installed.text, access) == 0)
        return installed;
    const char *name = std::strrchr(fromBindir, '/');
    ProgramPath beside;
    std::snprintf(beside.text, sizeof beside.text, "%.*s/%s", folder, own.text,
                  name != nullptr ? name + 1 : fromBindir);
    return ::access(beside.text, access) == 0 ? beside : installed;
}

} // namespace

ProgramPath editorProgram()
{
    return installedOrBeside(PIXELKILN_EDITOR_FROM_BINDIR, X_OK);
}

ProgramPath commandsModule()
{
    return installedOrBeside(PIXELKILN_COMMANDS_FROM_BINDIR, R_OK);
}

int replaceByEditor(char *argv[])
{
    ::execv(editorProgram().text, argv);
    return errno;
}

int runCommands(int argc, char *argv[], int editorError)
{
    const ProgramPath module = commandsModule();
    // Lazily bound, as a program's own libraries are: a command calls few of
    // the functions the module could, and binding all of them first costs
    // about a third of an empty Qt program's start.
    void *handle = ::dlopen(module.text, RTLD_LAZY | RTLD_LOCAL);
    void *entry = handle != nullptr ? ::dlsym(handle, CommandsEntryName) : nullptr;
    if (entry == nullptr) {
        const char *reason = ::dlerror();
        std::fprintf(stderr, "pixelkiln: could not load the commands from %s: %s\n", module.text,
                     reason != nullptr ? reason : "no entry");
        return 1;
    }
    const ProgramPath editor = editorError != 0 ? editorProgram() : ProgramPath();
    return reinterpret_cast<CommandsEntry>(entry)(argc, argv, editor.text, editorError);
}

} // namespace startup
