/*
 * Turns the positions of three lists into one showText call. ask stores the codes and opens the
 * dialog without waiting for an answer; a later click on Send reads the lists as they then stand.
 * The lists are filled in the constructor alone, so a choice outlasts closing and the next ask.
 */
#include "lcdlink/window/sendtodisplay.h"

#include "lcdlink/operations/lcdoperations.h"
#include "lcdlink/window/dialogprompt.h"
#include "lcdlink/window/linechoices.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lcdlink {

SendToDisplay::SendToDisplay(LcdOperations &operations, platform::DialogService &dialogs,
                             QWidget *parent)
    : QDialog(parent), m_operations(operations),
      m_prompt(std::make_unique<DialogPrompt>(dialogs, this))
{
    setObjectName(QStringLiteral("SendToDisplay"));
    setWindowTitle(tr("Send to Display"));

    m_ports = new PortList(m_operations, this);
    m_ports->setObjectName(QStringLiteral("port"));
    m_pagePairs = new QComboBox(this);
    m_pagePairs->setObjectName(QStringLiteral("pages"));
    m_pagePairs->addItems(pagePairEntries());
    m_pagePairs->setCurrentIndex(0);
    m_baud = new QComboBox(this);
    m_baud->setObjectName(QStringLiteral("baud"));
    m_baud->addItems(baudEntries());
    m_baud->setCurrentIndex(DefaultBaudPosition);

    auto *about = new QLabel(tr("Clears the display and shows the text in the font that a "
                                "download stored in these pages."),
                             this);
    about->setWordWrap(true);
    m_send = new QPushButton(tr("Send"), this);
    m_send->setObjectName(QStringLiteral("send"));
    // Enter in a list presses this button.
    m_send->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));

    auto *choices = new QFormLayout;
    choices->addRow(tr("COM Port:"), m_ports);
    choices->addRow(tr("Font from pages:"), m_pagePairs);
    choices->addRow(tr("Baud Rate:"), m_baud);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_send);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(about);
    layout->addLayout(buttons);

    connect(m_send, &QPushButton::clicked, this, &SendToDisplay::send);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where DialogPrompt is complete: the unique_ptr has to delete it, and the header
// only declares the class.
SendToDisplay::~SendToDisplay() = default;

void SendToDisplay::ask(Bytes codes)
{
    // Kept in a member because open returns at once, long before Send is clicked.
    m_codes = std::move(codes);
    m_ports->updateToolTips();
    // The port first, as long as none is chosen; then the button that sends.
    if (m_ports->currentIndex() < 0)
        m_ports->setFocus();
    else
        m_send->setFocus();
    open();
}

PortChoice SendToDisplay::portChoice() const
{
    // With no port chosen the position is -1 and is passed on as it is.
    return PortChoice::fromListPosition(m_ports->currentIndex(),
                                        lineSettingsAt(m_baud->currentIndex()));
}

int SendToDisplay::pagePair() const
{
    // The list position is itself the pair: 3 stands for "6 and 7".
    return m_pagePairs->currentIndex();
}

void SendToDisplay::send()
{
    // With any other outcome the window stays open and m_codes stays filled, so Send can be
    // pressed again.
    if (m_operations.showText(pagePair(), m_codes, portChoice(), *m_prompt) == Outcome::Sent)
        accept();
}

} // namespace lcdlink
