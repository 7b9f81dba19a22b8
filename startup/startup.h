#pragma once

#include <QString>

#include <memory>

class QApplication;

namespace platform {
class DialogService;
}

namespace editor {

class Main;

// The editor window with the font file loaded, where one is named. A file
// that cannot be read is reported before the window shows, and the font
// stays blank.
std::unique_ptr<Main> openEditor(platform::DialogService &dialogs, const QString &file);

// Runs the editor for the program, with the font file that its arguments
// name; returns the exit status.
int startEditor(QApplication &app);

} // namespace editor
