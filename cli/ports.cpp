/*
 * Prints a report on serial ports: first what COM1 to COM4 map to, then the ignored empty
 * variables, then each listed port with its access state. ports() gathers the text in one string
 * and writes it once at the end, or early where the system lists no port; both ways end in Done.
 */
#include "cli/ports.h"

#include "cli/commandcontext.h"
#include "cli/commandline.h"
#include "cli/console.h"
#include "lcdlink/port/portaccess.h"

#include <QFileInfo>

namespace cli {

namespace {

ExitStatus ports(const CommandContext &context)
{
    // Listed once and used for both halves of the report, so the mapping and the list below cannot
    // disagree about what is plugged in.
    const QList<lcdlink::PortDevice> listed = context.ports().listed();
    QString text;
    const QList<lcdlink::PortDevice> mapped =
        lcdlink::devicesFor(lcdlink::ListedPortCount, listed, context.ports().overrides());
    // mapped holds COM n at index n - 1: COM3 is mapped[2].
    for (int commPort = 1; commPort <= lcdlink::ListedPortCount; ++commPort)
        text += lcdlink::describePort(commPort, mapped[commPort - 1]) + u'\n';
    // A variable set to nothing, perhaps to undo an export, counts as not
    // set; said, as it may look as though it took the port away.
    for (const QString &variable : lcdlink::emptyPortVariables())
        text += CommandLine::tr("%1 is empty and ignored, as if it were not set.").arg(variable) +
            u'\n';
    text += u'\n';
    if (listed.isEmpty()) {
        text += CommandLine::tr("The system lists no serial port.") + u'\n';
        context.console().out(text);
        return ExitStatus::Done;
    }
    text += CommandLine::tr("Serial ports the system lists:") + u'\n';
    for (const lcdlink::PortDevice &device : lcdlink::inNaturalOrder(listed)) {
        QString line = device.name;
        if (!device.description.isEmpty())
            line += QStringLiteral(" (%1)").arg(device.description);
        QString access;
#ifdef Q_OS_UNIX
        const QFileInfo node(device.name);
        // The order decides the wording. A missing node is not writable either, so it is sorted
        // out first; a port that another program holds is reported as in use whether or not the
        // user has rights to it. What is left rests on the node's permissions, not on a trial
        // opening.
        if (!node.exists()) {
            access = CommandLine::tr("there is no such device node.");
        } else if (const auto holder = lcdlink::lockHolderOf(device.name)) {
            access = holder->program.isEmpty()
                ? CommandLine::tr("in use by another program (process %1).").arg(holder->pid)
                : CommandLine::tr("in use by another program (%1, process %2).")
                      .arg(holder->program, QString::number(holder->pid));
        } else if (!node.isWritable()) {
            access = CommandLine::tr("you may not open it.");
            if (const QString advice = lcdlink::accessAdviceFor(device.name); !advice.isEmpty())
                access += u' ' + advice;
        } else {
            access = CommandLine::tr("you may open it.");
        }
#else
        access = CommandLine::tr("whether you may open it shows only on opening.");
#endif
        text += QStringLiteral("  %1: %2\n").arg(line, access);
    }
    context.console().out(text);
    return ExitStatus::Done;
}

} // namespace

Command portsCommand()
{
    return {QStringLiteral("ports"),
            QStringLiteral("ports"),
            CommandLine::tr("Lists the devices that COM1 to COM4 stand for, the serial ports the "
                            "system lists, and whether you may open each."),
            {},
            &ports,
            0,
            0};
}

} // namespace cli
