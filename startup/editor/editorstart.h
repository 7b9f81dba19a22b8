#pragma once

#include "document/services.h"
#include "editor/main.h"

#include <QString>

#include <memory>

class QApplication;

namespace platform {
class DialogService;
class EndSignals;
} // namespace platform

namespace startup {

// The editor as the program runs it: its services, and the window they are
// handed to, which goes first.
struct Editor
{
    Editor(platform::DialogService &dialogs, settings::SettingsFile settings)
        : services(std::move(settings)), window(dialogs, services.document, services.operations,
                                                services.settings, &services.recovery)
    { }

    document::Services services;
    editor::Main window;
};

// The editor with the font file loaded, where one is named. A file that
// cannot be read is reported before the window shows, and the font stays
// blank. A font loaded from a file is no change for the safety net to keep.
std::unique_ptr<Editor> openEditor(platform::DialogService &dialogs, const QString &file,
                                   const settings::SettingsFile &settings);
// The same with the font of an entry the safety net kept; it is where the
// run starts, and is kept again as the font of this run.
std::unique_ptr<Editor> openEditor(platform::DialogService &dialogs,
                                   const recovery::RecoveryEntry &entry,
                                   const settings::SettingsFile &settings);

// Runs the editor for the program, with the font file that its arguments
// name; returns the exit status. The program's own words, as the system
// gave them, stand for those of the application that hold bytes of no
// character. SIGTERM, SIGHUP and SIGINT end it as runEditor() says.
int startEditor(QApplication &app, const QStringList &programArguments = {});

// Shows the editor's window and runs the application until the user ends
// it, or one of the signals that ending takes ends the session; the font is
// kept once more where a change waits, and the editor goes. After a signal
// the program then ends by that signal; otherwise the exit status is
// returned. A signal that comes while a box is up, or while an operation
// runs under the busy cursor, ends the program as soon as the font is kept,
// there and then.
int runEditor(QApplication &app, std::unique_ptr<Editor> editor, platform::EndSignals &ending);

} // namespace startup
