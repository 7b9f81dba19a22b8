/*
 * Fills the lists for port, page pair and baud rate, and turns a chosen baud position back into
 * line settings. The lists work by position, so the order of the entries is part of their meaning.
 * PortList also asks the operations' resolver for the current devices to write its tooltips.
 */
#include "lcdlink/window/linechoices.h"

#include "lcdlink/operations/lcdoperations.h"

#include <QCoreApplication>

namespace lcdlink {

PortList::PortList(const LcdOperations &operations, QWidget *parent)
    : QComboBox(parent), m_operations(operations)
{
    for (int commPort = 1; commPort <= ListedPortCount; ++commPort)
        addItem(commPortName(commPort));
    // Undoes the selection of COM1 that adding the first entry makes.
    setCurrentIndex(-1);
    updateToolTips();
}

void PortList::showPopup()
{
    // Must come before the popup opens, so that its tooltips name the devices of this moment.
    updateToolTips();
    QComboBox::showPopup();
}

void PortList::updateToolTips()
{
    const QList<PortDevice> devices = m_operations.resolver()(count());
    // The second bound guards against a resolver that returns fewer devices than asked for.
    for (int position = 0; position < count() && position < devices.size(); ++position)
        setItemData(position,
                    devices[position].settingsWarning.isEmpty()
                        ? describePort(position + 1, devices[position])
                        : describePort(position + 1, devices[position]) + u'\n' +
                            devices[position].settingsWarning,
                    Qt::ToolTipRole);
}

QStringList pagePairEntries()
{
    QStringList entries;
    for (int k = 0; k < PagePairCount; ++k)
        entries << QCoreApplication::translate("lcdlink::LineChoices", "%1 and %2")
                       .arg(firstLcdPage(k))
                       .arg(firstLcdPage(k) + 1);
    return entries;
}

QStringList baudEntries()
{
    // The slow rate must stay first: lineSettingsAt takes position 0 for it.
    return {QString::number(SlowBaudRate), QString::number(DefaultBaudRate)};
}

QString lineSettingsAt(int baudPosition)
{
    // Any position but 0 gives the default rate, -1 for no choice included.
    return displayLineSettings(baudPosition == 0 ? SlowBaudRate : DefaultBaudRate);
}

} // namespace lcdlink
