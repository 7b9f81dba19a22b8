#pragma once

class QApplication;

namespace editor {

// Starts the editor window for the run, with the font file named on the
// command line loaded where there is one; returns the exit status.
int startEditor(QApplication &app);

} // namespace editor
