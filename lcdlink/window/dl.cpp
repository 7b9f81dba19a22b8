/*
 * Builds the window for downloading the font and hands its button clicks to LcdOperations. The
 * constructor places the controls and connects them; nothing is stored on a change of choice, as
 * the lists are read at the moment of the click. The operations called from here talk to the user
 * through the one DialogPrompt the window owns.
 */
#include "lcdlink/window/dl.h"

#include "lcdlink/operations/lcdoperations.h"
#include "lcdlink/window/dialogprompt.h"
#include "lcdlink/window/linechoices.h"

#include "platform/controls.h"
#include "platform/dialogservice.h"
#include "platform/twips.h"

#include <QLabel>
#include <QPushButton>

namespace lcdlink {

using platform::makeControl;

// The glyph table, the operations and the dialog service are kept by reference, so they must
// outlive the window.
DL::DL(const font::GlyphTable &glyphs, LcdOperations &operations, platform::DialogService &dialogs,
       QWidget *parent)
    : QWidget(parent), m_glyphs(glyphs), m_operations(operations),
      m_prompt(std::make_unique<DialogPrompt>(dialogs, this))
{
    setObjectName(QStringLiteral("DL"));
    platform::setWindowWithoutControlBox(this);
    setWindowTitle(tr("Download Font to LCD"));
    resize(platform::twipsSize(2868, 2844));
    platform::useLayoutFont(this);

    makeControl<QLabel>(this, "Label1", {120, 120, 1212, 252}, tr("COM Port:"));
    // PortList needs the operations in its constructor, so its name and place are set by hand
    // here.
    m_ports = new PortList(m_operations, this);
    m_ports->setObjectName(QStringLiteral("Combo1"));
    platform::setTwipsGeometry(m_ports, {120, 360, 1212, 288});

    makeControl<QLabel>(this, "Label2", {120, 720, 1092, 252}, tr("To pages"));
    m_pagePairs = makeControl<QComboBox>(this, "Combo2", {120, 960, 1212, 288});
    m_pagePairs->addItems(pagePairEntries());
    // A combo box selects its first entry when filled; -1 takes that back, so that no page pair is
    // chosen until the user picks one.
    m_pagePairs->setCurrentIndex(-1);

    makeControl<QLabel>(this, "Label3", {120, 1320, 972, 252}, tr("Baud Rate"));
    m_baud = makeControl<QComboBox>(this, "Combo3", {120, 1560, 1212, 288});
    m_baud->addItems(baudEntries());
    m_baud->setCurrentIndex(-1);

    auto *backlightOn =
        makeControl<QPushButton>(this, "Command5", {120, 1920, 1212, 372}, tr("Backlight On"));
    auto *backlightOff =
        makeControl<QPushButton>(this, "Command6", {1440, 1920, 1332, 372}, tr("Backlight Off"));
    auto *download =
        makeControl<QPushButton>(this, "Command3", {120, 2400, 2652, 372}, tr("Download to LCD"));
    auto *preview1 =
        makeControl<QPushButton>(this, "Command1", {1440, 120, 1332, 492}, tr("Preview Page 1"));
    auto *preview2 =
        makeControl<QPushButton>(this, "Command2", {1440, 720, 1332, 492}, tr("Preview Page 2"));
    auto *cancel =
        makeControl<QPushButton>(this, "Command4", {1440, 1320, 1332, 492}, tr("Cancel"));

    // Spelled out because it differs from the order in which the controls are made: the buttons
    // for preview, download and cancel come before the baud list.
    platform::setTabChain({m_ports, m_pagePairs, preview1, preview2, download, cancel, m_baud,
                           backlightOn, backlightOff});

    // portChoice() runs inside the lambda, at the click, so a port or speed changed since the last
    // click counts.
    connect(preview1, &QAbstractButton::clicked, this,
            [this] { m_operations.DownLoad(m_glyphs, 1, portChoice(), *m_prompt); });
    connect(preview2, &QAbstractButton::clicked, this,
            [this] { m_operations.DownLoad(m_glyphs, 2, portChoice(), *m_prompt); });
    connect(download, &QAbstractButton::clicked, this, &DL::downloadToLcd);
    connect(cancel, &QAbstractButton::clicked, this, &QWidget::hide);
    connect(backlightOn, &QAbstractButton::clicked, this,
            [this] { m_operations.backlight(true, portChoice(), *m_prompt); });
    connect(backlightOff, &QAbstractButton::clicked, this,
            [this] { m_operations.backlight(false, portChoice(), *m_prompt); });

    // 9600 baud until the user picks another speed.
    m_baud->setCurrentIndex(DefaultBaudPosition);
}

// Defined here, where DialogPrompt is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
DL::~DL() = default;

PortChoice DL::portChoice() const
{
    // Takes positions, not port numbers: position 0 is COM1, and -1 means that nothing is chosen.
    return PortChoice::fromListPosition(m_ports->currentIndex(),
                                        lineSettingsAt(m_baud->currentIndex()));
}

int DL::pagePairPosition() const
{
    return m_pagePairs->currentIndex();
}

void DL::showEvent(QShowEvent *event)
{
    // Devices may have come or gone while the window was hidden, so this runs at each showing.
    m_ports->updateToolTips();
    // Only the first showing moves the focus to the port list; showing the window again after
    // Cancel does not.
    if (!m_shown) {
        m_shown = true;
        m_ports->setFocus(); // the port list has the focus first
    }
    QWidget::showEvent(event);
}

void DL::downloadToLcd()
{
    const int pagePair = pagePairPosition();
    // Position 0 is a real page pair, so "none chosen" is passed as nullopt and not as a number.
    m_operations.DlTo(m_glyphs, portChoice(),
                      pagePair < 0 ? std::nullopt : std::optional<int>(pagePair), *m_prompt);
}

} // namespace lcdlink
