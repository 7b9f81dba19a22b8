#pragma once

namespace platform {

// The wait cursor over the whole program for as long as it lives, shown at
// once: the work it covers keeps the event loop from running.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace platform
