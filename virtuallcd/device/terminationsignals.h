#pragma once

namespace virtuallcd {

// Ends the application on SIGINT or SIGTERM, as on its window's close box.
void quitOnTerminationSignals();

} // namespace virtuallcd
