/*
 * Turns the --port and --baud options into a PortChoice, and the ports of the system into devices
 * for COM numbers. A COM number is kept as a number in the choice and matched to a device only
 * when a resolver is called.
 */
#include "cli/serialports.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/optionvalues.h"
#include "lcdlink/port/port.h"

#include <QCommandLineParser>

namespace cli {

SerialPorts::SerialPorts(Lister lister, lcdlink::PortOverrides overrides)
    : m_lister(std::move(lister)), m_overrides(std::move(overrides))
{ }

lcdlink::DeviceResolver SerialPorts::resolver() const
{
    // Captures copies, so the resolver can outlive this object, and calls the lister each time, so
    // a device plugged in later can be found.
    return [lister = m_lister, overrides = m_overrides](int count) {
        return lcdlink::devicesFor(count, lister(), overrides);
    };
}

QCommandLineOption SerialPorts::portOption()
{
    return QCommandLineOption(
        QStringLiteral("port"),
        CommandLine::tr("The serial port: COM1 to COM4 as the download window maps them, or a "
                        "device such as /dev/ttyUSB0 or COM5."),
        QStringLiteral("PORT"));
}

QCommandLineOption SerialPorts::baudOption()
{
    return QCommandLineOption(QStringLiteral("baud"),
                              CommandLine::tr("The line speed, 2400 or 9600 (the default)."),
                              QStringLiteral("RATE"));
}

std::optional<int> SerialPorts::lineSpeed(const CommandContext &context)
{
    // As the help writes the speeds: "09600" or "+9600" is none of them.
    const QStringList speeds {QStringLiteral("2400"), QStringLiteral("9600")};
    // -1 is no place in the list, so it tells an option not given from "2400", which is place 0.
    const std::optional<int> speed = choiceOption(
        context,
        {QStringLiteral("baud"), speeds, CommandLine::tr("--baud is 2400 or 9600, not \"%1\"")},
        -1);
    if (!speed)
        return std::nullopt;
    return *speed < 0 ? lcdlink::DefaultBaudRate : speeds[*speed].toInt();
}

lcdlink::PortChoice SerialPorts::choice(const QString &port, int baud)
{
    lcdlink::PortChoice choice;
    choice.settings = lcdlink::displayLineSettings(baud);
    choice.commPort = lcdlink::commPortNumber(port);
    // A commPort of 0 means that port is no COM number; the text as given is then the device.
    if (choice.commPort == 0)
        choice.device = port;
    return choice;
}

QString SerialPorts::lineName(const lcdlink::PortChoice &choice) const
{
    if (choice.commPort == 0)
        return lcdlink::portLabel(0, choice.device);
    // COM3 asks for three devices and takes the one at index 2. value() gives a default PortDevice
    // where the list is shorter.
    const lcdlink::PortDevice device = resolver()(choice.commPort).value(choice.commPort - 1);
    return lcdlink::portLabel(choice.commPort, device.name);
}

} // namespace cli
