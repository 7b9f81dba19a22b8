#pragma once

#include "lcdlink/bytes/lcdbytes.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QPushButton;

namespace platform {
class DialogService;
}

namespace lcdlink {

class DialogPrompt;
class LcdOperations;
class PortList;
struct PortChoice;

// "Send to Display": the port, the page pair whose stored font shows the
// text, and the line speed, as the download window offers them. Send clears
// the display and shows the text given in that font, as show does, and
// closes the window once it is sent; a port that fails is reported and the
// window stays for another choice. It keeps its choices for the whole run.
class SendToDisplay : public QDialog
{
    Q_OBJECT

public:
    SendToDisplay(LcdOperations &operations, platform::DialogService &dialogs,
                  QWidget *parent = nullptr);
    ~SendToDisplay() override;

    // Opens the window, modal to its parent, for the text in codes.
    void ask(Bytes codes);

    // The chosen port (none while nothing is chosen) at the chosen speed.
    PortChoice portChoice() const;
    int pagePair() const;

private:
    void send();

    LcdOperations &m_operations;
    std::unique_ptr<DialogPrompt> m_prompt;
    Bytes m_codes;
    PortList *m_ports = nullptr;
    QComboBox *m_pagePairs = nullptr;
    QComboBox *m_baud = nullptr;
    QPushButton *m_send = nullptr;
};

} // namespace lcdlink
