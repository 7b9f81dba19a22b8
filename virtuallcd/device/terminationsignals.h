#pragma once

namespace lcdlink {

// Ends the application on SIGINT or SIGTERM, as on its window's close box.
void quitOnTerminationSignals();

} // namespace lcdlink
