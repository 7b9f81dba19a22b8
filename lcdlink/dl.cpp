/*
 * Builds the download window in code and turns its choices into calls on the host. The preview and
 * download buttons start the host's routines, which read the port and page pair back through the
 * position getters; the backlight buttons hand the port position over themselves. A change of baud
 * rate goes straight to the settings of the host's port. Port and page pair start without a
 * choice, the speed at 9600.
 */
#include "dl.h"

#include "platform/dialogservice.h"
#include "lcdoperations.h"
#include "port.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPushButton>

namespace lcdlink {

using platform::setTwipsGeometry;

namespace {

constexpr int portCount = 4;

// The parent owns the label and deletes it, so callers may drop the pointer. Position and size are
// in twips.
QLabel *label(QWidget *parent, const char *name, const QString &caption, int top, int width)
{
    auto *text = new QLabel(caption, parent);
    text->setObjectName(QLatin1String(name));
    setTwipsGeometry(text, 120, top, width, 252);
    return text;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption, int left, int top,
                    int width, int height)
{
    auto *push = new QPushButton(caption, parent);
    push->setObjectName(QLatin1String(name));
    push->setAutoDefault(false);
    setTwipsGeometry(push, left, top, width, height);
    return push;
}

// Each entry names the LCD pages that its position stores the glyph pages as.
QStringList pagePairEntries()
{
    QStringList entries;
    // Position 3 gives "6 and 7".
    for (int k = 0; k < PagePairCount; ++k)
        entries << QStringLiteral("%1 and %2").arg(firstLcdPage(k)).arg(firstLcdPage(k) + 1);
    return entries;
}

} // namespace

PortList::PortList(Port &port, QWidget *parent) : QComboBox(parent), m_port(port)
{
    // Items go in by port number, so position + 1 is the number everywhere else.
    for (int commPort = 1; commPort <= portCount; ++commPort)
        addItem(QStringLiteral("COM%1").arg(commPort));
    // A combo box selects its first item when it is filled; this undoes that, so the user has to
    // choose a port.
    setCurrentIndex(-1);
    updateToolTips();
}

void PortList::showPopup()
{
    updateToolTips();
    QComboBox::showPopup();
}

void PortList::updateToolTips()
{
    // The resolver is called with the number of entries. If it returns fewer devices, the loop
    // stops early and the remaining entries keep the tooltips they had.
    const QList<PortDevice> devices = m_port.resolver()(count());
    for (int position = 0; position < count() && position < devices.size(); ++position)
        setItemData(position, describePort(position + 1, devices[position]), Qt::ToolTipRole);
}

// CustomizeWindowHint drops the default title bar buttons and WindowTitleHint puts back just the
// title.
DL::DL(DownloadHost &host, platform::DialogService &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_host(host),
      m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("DL"));
    setWindowTitle(QStringLiteral("Download Font to LCD"));
    resize(platform::twipsSize(2868, 2844));
    platform::useLayoutFont(this);

    label(this, "Label1", QStringLiteral("COM Port:"), 120, 1212);
    m_ports = new PortList(host.lcdOperations().port(), this);
    m_ports->setObjectName(QStringLiteral("Combo1"));
    setTwipsGeometry(m_ports, 120, 360, 1212, 288);

    label(this, "Label2", QStringLiteral("To pages"), 720, 1092);
    m_pagePairs = new QComboBox(this);
    m_pagePairs->setObjectName(QStringLiteral("Combo2"));
    m_pagePairs->addItems(pagePairEntries());
    m_pagePairs->setCurrentIndex(-1);
    setTwipsGeometry(m_pagePairs, 120, 960, 1212, 288);

    label(this, "Label3", QStringLiteral("Baud Rate"), 1320, 972);
    m_baud = new QComboBox(this);
    m_baud->setObjectName(QStringLiteral("Combo3"));
    m_baud->addItems({QStringLiteral("2400"), QStringLiteral("9600")});
    // Besides leaving the speed open for now, this makes the later setCurrentIndex(1) a real
    // change of index.
    m_baud->setCurrentIndex(-1);
    setTwipsGeometry(m_baud, 120, 1560, 1212, 288);

    auto *backlightOn =
        button(this, "Command5", QStringLiteral("Backlight On"), 120, 1920, 1212, 372);
    auto *backlightOff =
        button(this, "Command6", QStringLiteral("Backlight Off"), 1440, 1920, 1332, 372);
    auto *download =
        button(this, "Command3", QStringLiteral("Download to LCD"), 120, 2400, 2652, 372);
    auto *preview1 =
        button(this, "Command1", QStringLiteral("Preview Page 1"), 1440, 120, 1332, 492);
    auto *preview2 =
        button(this, "Command2", QStringLiteral("Preview Page 2"), 1440, 720, 1332, 492);
    auto *cancel = button(this, "Command4", QStringLiteral("Cancel"), 1440, 1320, 1332, 492);

    // The Tab order differs from the order of creation. Each widget is linked to the one before
    // it, so the pairs must be set from first to last.
    const QList<QWidget *> focusOrder {m_ports, m_pagePairs, preview1,    preview2,    download,
                                       cancel,  m_baud,      backlightOn, backlightOff};
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);

    // This must be connected before the initial speed is chosen at the end: that change of index
    // is what first writes the settings to the port.
    connect(m_baud, &QComboBox::currentIndexChanged, this, &DL::setLineSpeed);
    connect(preview1, &QAbstractButton::clicked, this, [this] { m_host.DownLoad(1); });
    connect(preview2, &QAbstractButton::clicked, this, [this] { m_host.DownLoad(2); });
    connect(download, &QAbstractButton::clicked, this, &DL::downloadToLcd);
    connect(cancel, &QAbstractButton::clicked, this, &QWidget::hide);
    // The position is read at the click, not when connecting. It may be -1, which the operation
    // answers with a message.
    connect(backlightOn, &QAbstractButton::clicked, this,
            [this] { m_host.lcdOperations().backlight(true, portPosition(), this); });
    connect(backlightOff, &QAbstractButton::clicked, this,
            [this] { m_host.lcdOperations().backlight(false, portPosition(), this); });

    // Load: 9600 baud until the user picks another speed.
    m_baud->setCurrentIndex(1);
}

int DL::portPosition() const
{
    return m_ports->currentIndex();
}

int DL::pagePairPosition() const
{
    return m_pagePairs->currentIndex();
}

void DL::showEvent(QShowEvent *event)
{
    m_ports->updateToolTips();
    // The window is hidden and shown again many times; the flag limits the focus change to the
    // first time.
    if (!m_shown) {
        m_shown = true;
        m_ports->setFocus(); // the port list has the focus first
    }
    QWidget::showEvent(event);
}

void DL::setLineSpeed(int position)
{
    // Speed, no parity, eight data bits, one stop bit. Position 0 is 2400; every other value, -1
    // included, gives 9600.
    m_host.lcdOperations().port().setSettings(position == 0 ? QStringLiteral("2400,n,8,1")
                                                            : QStringLiteral("9600,n,8,1"));
}

void DL::downloadToLcd()
{
    // Only the page pair is checked here, before the host starts; the port choice is not looked
    // at.
    if (pagePairPosition() < 0) {
        m_dialogs.showMessage(this, QStringLiteral("Please select destination pages!"));
        return;
    }
    m_host.DlTo();
}

} // namespace lcdlink
