/*
 * Decides which serial device each of COM1 to COM4 stands for, and words the outcome for messages
 * and tooltips. The function that systemResolver returns joins three sources at each call: the
 * ports Qt Serial Port lists, the settings file and the process environment. readPortOverrides
 * gathers the last two into a map keyed by port number, and devicesFor lays that map over the
 * sorted list. portOverrideProblems goes through the same two places for the messages about them.
 * Port numbers count from 1 throughout, so 0 is free to mean a device named outright.
 */
#include "lcdlink/port/portnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

namespace lcdlink {

QString commPortName(int commPort)
{
    return QStringLiteral("COM%1").arg(commPort);
}

int commPortNumber(const QString &name)
{
    // Compares with the generated names rather than reading digits out of the text, so near misses
    // such as "COM01", "COM 1" and "COM5" all give 0.
    for (int commPort = 1; commPort <= ListedPortCount; ++commPort) {
        if (name.compare(commPortName(commPort), Qt::CaseInsensitive) == 0)
            return commPort;
    }
    return 0;
}

QString portLabel(int commPort, const QString &device)
{
    return commPort > 0 ? QStringLiteral("%1 (%2)").arg(commPortName(commPort), device) : device;
}

QString deviceLocation(const QString &name)
{
#ifdef Q_OS_UNIX
    if (name.startsWith(u'/') || name.startsWith(QLatin1String("./")) ||
        name.startsWith(QLatin1String("../")))
        return name;
    // A slash further in does not make the name a path: "pts/5" becomes "/dev/pts/5".
    return QStringLiteral("/dev/") + name;
#else
    return name;
#endif
}

QString notAPortReason(const QString &name)
{
#ifdef Q_OS_UNIX
    const QString location = deviceLocation(name);
    const QFileInfo device(location);
    // isFile and isDir follow symbolic links and are both false for a device node, so a link under
    // /dev that leads to a serial device passes these two tests.
    if (device.isFile())
        return QCoreApplication::translate("lcdlink::PortNames", "it is a file, not a serial port");
    if (device.isDir())
        return QCoreApplication::translate("lcdlink::PortNames",
                                           "it is a folder, not a serial port");
    // location equals name when the user gave a path, which leaves no second place to look. Only a
    // bare name with nothing of that name under /dev goes on to the working folder.
    if (location == name || device.exists())
        return {};
    // The user named what is here, as other programs take a name: say what
    // it is rather than that /dev holds no such device.
    const QFileInfo here(name);
    if (here.isFile())
        return QCoreApplication::translate("lcdlink::PortNames",
                                           "%1 is a file in the working folder, not a serial port")
            .arg(name);
    if (here.isDir())
        return QCoreApplication::translate(
                   "lcdlink::PortNames", "%1 is a folder in the working folder, not a serial port")
            .arg(name);
#else
    Q_UNUSED(name);
#endif
    return {};
}

bool naturalLess(const QString &a, const QString &b)
{
    // One cursor for each name: runs of digits are compared and skipped whole, everything else one
    // character at a time. The cursors can drift apart, since equal numbers may be written with
    // different lengths.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            // Compare the numbers without their leading zeros, by length first.
            QStringView numberA = QStringView(a).mid(i, endA - i);
            QStringView numberB = QStringView(b).mid(j, endB - j);
            // The size check keeps the last digit, so "000" shrinks to "0" and not to nothing.
            while (numberA.size() > 1 && numberA.front() == u'0')
                numberA = numberA.mid(1);
            while (numberB.size() > 1 && numberB.front() == u'0')
                numberB = numberB.mid(1);
            // Without leading zeros the longer number is the larger, so no conversion to an
            // integer is needed and a long run of digits cannot overflow. "9" comes before "10" by
            // length; "12" and "15" are equally long and are settled by their characters.
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (const int order = numberA.compare(numberB); order != 0)
                return order < 0;
            // Equal numbers, perhaps of unequal length as in "02" and "2": each cursor jumps past
            // its own run.
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j];
        ++i;
        ++j;
    }
    // At least one name has run out, and the one with less left comes first: "ttyS" before
    // "ttyS1". Names that differ only in leading zeros have nothing left on either side, so
    // neither is less than the other.
    return a.size() - i < b.size() - j;
}

QString usualDeviceName(int commPort)
{
#ifdef Q_OS_WIN
    return commPortName(commPort);
#else
    // ttyS devices count from 0, so COM1 is /dev/ttyS0.
    return QStringLiteral("/dev/ttyS%1").arg(commPort - 1);
#endif
}

QList<PortDevice> inNaturalOrder(QList<PortDevice> devices)
{
    // Names that read alike ("ttyS2", "ttyS02") keep a fixed order too.
    std::sort(devices.begin(), devices.end(), [](const PortDevice &a, const PortDevice &b) {
        // std::sort does not keep the order of equal elements, so a tie needs its own rule. Plain
        // string order decides only when neither name is naturally less: "ttyS02" goes before
        // "ttyS2".
        return naturalLess(a.name, b.name) || (!naturalLess(b.name, a.name) && a.name < b.name);
    });
    return devices;
}

QList<PortDevice> devicesFor(int count, QList<PortDevice> listed, const PortOverrides &overrides)
{
    // Positions in the list decide the port numbers below, so the sorting has to come first.
    listed = inNaturalOrder(std::move(listed));
    QList<PortDevice> devices;
    for (int commPort = 1; commPort <= count; ++commPort) {
        // A set device replaces the n-th listed one without moving the others up. With ttyUSB0 and
        // ttyUSB1 listed and COM1 set to /dev/pts/5, COM2 is still ttyUSB1 and ttyUSB0 stands for
        // no port.
        if (const auto set = overrides.constFind(commPort); set != overrides.cend()) {
            const auto same =
                std::find_if(listed.cbegin(), listed.cend(),
                             [&](const PortDevice &d) { return d.name == set->device; });
            // A set device that the system also lists keeps its description and its listed mark;
            // the names must match exactly for that. Any other is made with listed false, whether
            // or not it exists.
            PortDevice device =
                same != listed.cend() ? *same : PortDevice {set->device, {}, false, {}};
            device.setBy = set->setBy;
            devices.append(device);
        } else if (commPort <= listed.size()) {
            devices.append(listed[commPort - 1]);
        } else {
            devices.append({usualDeviceName(commPort), {}, false, {}});
        }
    }
    return devices;
}

QString portVariableName(int commPort)
{
    return QStringLiteral("PIXELKILN_") + commPortName(commPort);
}

namespace {

bool hasLineBreak(const QString &value)
{
    return value.contains(u'\n') || value.contains(u'\r');
}

} // namespace

PortOverrides readPortOverrides(const QProcessEnvironment &environment,
                                const settings::SettingsFile &settings)
{
    PortOverrides overrides;
    // When the path is no regular file, the whole group is passed over and the environment alone
    // counts.
    if (QFileInfo(settings.path()).isFile()) {
        for (int commPort = 1; commPort <= ListedPortCount; ++commPort) {
            const QString device = settings.value(QStringLiteral("ports/") + commPortName(commPort))
                                       .toString()
                                       .trimmed();
            // The value is trimmed before this test, so one made up of blanks counts as empty.
            if (!device.isEmpty() && !hasLineBreak(device))
                overrides.insert(commPort, {device, settings.path()});
        }
    }
    // Has to run after the settings file: insert replaces the entry already there for a port,
    // which is how the environment wins. A blank variable inserts nothing and so leaves the file's
    // entry alone.
    for (int commPort = 1; commPort <= ListedPortCount; ++commPort) {
        const QString name = portVariableName(commPort);
        const QString device = environment.value(name).trimmed();
        if (!device.isEmpty() && !hasLineBreak(device))
            overrides.insert(commPort, {device, name});
    }
    return overrides;
}

QStringList portOverrideProblems(const QProcessEnvironment &environment,
                                 const settings::SettingsFile &settings)
{
    QStringList problems;
    // For the messages only; the file itself is looked up by settings.path().
    const QString path = QDir::toNativeSeparators(settings.path());
    using Problem = settings::SettingsFile::Problem;
    switch (settings.problem()) {
    case Problem::NotAFile:
        problems << QCoreApplication::translate(
                        "lcdlink::PortNames",
                        "the settings file %1 is not a file; its ports are not read")
                        .arg(path);
        break;
    case Problem::CannotRead:
        problems << QCoreApplication::translate(
                        "lcdlink::PortNames",
                        "the settings file %1 cannot be read; its ports are not read")
                        .arg(path);
        break;
    case Problem::NotSettings:
        problems << QCoreApplication::translate(
                        "lcdlink::PortNames",
                        "the settings file %1 is not a settings file; its ports are not read")
                        .arg(path);
        break;
    // A settings file that does not exist is no problem and gives no message.
    case Problem::None:
        if (!QFileInfo(settings.path()).isFile())
            break;
        for (int commPort = 1; commPort <= ListedPortCount; ++commPort) {
            if (hasLineBreak(
                    settings.value(QStringLiteral("ports/") + commPortName(commPort)).toString()))
                problems << QCoreApplication::translate(
                                "lcdlink::PortNames",
                                "%1 in the settings file %2 holds a line break, which no "
                                "device name has; it is not used")
                                .arg(commPortName(commPort), path);
        }
        break;
    }
    // Runs whatever state the settings file is in, since the variables work without it.
    for (int commPort = 1; commPort <= ListedPortCount; ++commPort) {
        const QString name = portVariableName(commPort);
        if (hasLineBreak(environment.value(name)))
            problems << QCoreApplication::translate(
                            "lcdlink::PortNames",
                            "%1 holds a line break, which no device name has; it is not used")
                            .arg(name);
    }
    return problems;
}

QStringList userPortOverrideProblems(const settings::SettingsFile &settings)
{
    return portOverrideProblems(QProcessEnvironment::systemEnvironment(), settings);
}

PortOverrides userPortOverrides(const settings::SettingsFile &settings)
{
    return readPortOverrides(QProcessEnvironment::systemEnvironment(), settings);
}

QStringList emptyPortVariables(const QProcessEnvironment &environment)
{
    QStringList empty;
    for (int commPort = 1; commPort <= ListedPortCount; ++commPort) {
        const QString name = portVariableName(commPort);
        // value() gives an empty string for an unset variable too, so contains() is what tells
        // "set but empty" from "not set".
        if (environment.contains(name) && environment.value(name).trimmed().isEmpty())
            empty << name;
    }
    return empty;
}

QList<PortDevice> listedDevices()
{
    QList<PortDevice> devices;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        // On Windows systemLocation() has a "\\.\" prefix, so the plain port name is taken there.
        // Elsewhere the location is the full path, the form in which usualDeviceName writes names
        // too.
        const QString name = info.portName();
#else
        const QString name = info.systemLocation();
#endif
        QStringList about;
        if (!info.description().isEmpty())
            about << info.description();
        // Some systems give the same text for both, which would otherwise appear twice in the
        // tooltip.
        if (!info.manufacturer().isEmpty() && info.manufacturer() != info.description())
            about << info.manufacturer();
        devices.append({name, about.join(QStringLiteral(", ")), true, {}});
    }
    return devices;
}

DeviceResolver systemResolver(settings::SettingsFile settings)
{
    // The function holds its own settings object, as it is called long after systemResolver has
    // returned. Listing, environment and settings are asked for inside it, so each call can give a
    // different answer.
    return [settings = std::move(settings)](int count) {
        QList<PortDevice> devices = devicesFor(count, listedDevices(), userPortOverrides(settings));
        // The messages are joined one to a line, and every device gets the whole text, whichever
        // port a message is about.
        const QString warning = userPortOverrideProblems(settings).join(u'\n');
        for (PortDevice &device : devices)
            device.settingsWarning = warning;
        return devices;
    };
}

QString describePort(int commPort, const PortDevice &device)
{
    QString text = QStringLiteral("%1: %2").arg(commPortName(commPort), device.name);
    QStringList about;
    if (device.listed && !device.description.isEmpty())
        about << device.description;
    // setBy holds either this port's variable name or the path of the settings file, so one
    // comparison tells which wording fits. "not listed by the system" is left for devices the user
    // did not set. A set and listed device shows both parts: "COM1: /dev/ttyUSB0 (FT232R USB UART;
    // set by PIXELKILN_COM1)".
    if (device.setBy == portVariableName(commPort))
        about << QCoreApplication::translate("lcdlink::PortNames", "set by %1").arg(device.setBy);
    else if (!device.setBy.isEmpty())
        about << QCoreApplication::translate("lcdlink::PortNames", "set in %1").arg(device.setBy);
    else if (!device.listed)
        about << QCoreApplication::translate("lcdlink::PortNames", "not listed by the system");
    if (!about.isEmpty())
        text += QStringLiteral(" (%1)").arg(about.join(QStringLiteral("; ")));
    return text;
}

} // namespace lcdlink
