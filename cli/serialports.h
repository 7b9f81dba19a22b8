#pragma once

#include "lcdlink/operations/lcdoperations.h"
#include "lcdlink/port/portnames.h"

#include <QCommandLineOption>
#include <QList>

#include <functional>
#include <optional>

namespace cli {

class CommandContext;

// The serial ports the commands reach, and the --port and --baud options
// that choose one. COM1 to COM4 stand for the devices the user set for them
// and else for the ports the lister lists, as in the download window.
class SerialPorts
{
public:
    using Lister = std::function<QList<lcdlink::PortDevice>()>;

    SerialPorts(Lister lister, lcdlink::PortOverrides overrides);

    // The ports the system lists now.
    QList<lcdlink::PortDevice> listed() const { return m_lister(); }
    const lcdlink::PortOverrides &overrides() const { return m_overrides; }
    lcdlink::DeviceResolver resolver() const;

    static QCommandLineOption portOption();
    static QCommandLineOption baudOption();
    // The --baud option, the display's default where not given; none, and
    // the usage error said, for a speed the display does not take.
    static std::optional<int> lineSpeed(const CommandContext &context);
    // COM1 to COM4 stand for what they stand for in the download window; any
    // other name is a device opened as it is.
    static lcdlink::PortChoice choice(const QString &port, int baud);
    // The line a port choice reaches, for the user: "COM1 (/dev/ttyS0)".
    QString lineName(const lcdlink::PortChoice &choice) const;

private:
    Lister m_lister;
    lcdlink::PortOverrides m_overrides;
};

} // namespace cli
