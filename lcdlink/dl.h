#pragma once

#include <QComboBox>
#include <QWidget>

class QLabel;
class QPushButton;

namespace platform {
class DialogService;
}

namespace lcdlink {

class LcdOperations;
class Port;

// What the download window drives: the editor's upload routines, which read
// the window's port and page-pair choices when they run, and its display
// operations on the one port of the program.
class DownloadHost
{
public:
    virtual void DownLoad(int Page) = 0;
    virtual void DlTo() = 0;
    virtual LcdOperations &lcdOperations() = 0;

protected:
    ~DownloadHost() = default;
};

// The port list: COM1 to COM4, each with a tooltip naming the device it
// stands for, brought up to date whenever the list opens.
class PortList : public QComboBox
{
    Q_OBJECT

public:
    PortList(Port &port, QWidget *parent);
    void showPopup() override;
    void updateToolTips();

private:
    Port &m_port;
};

// "Download Font to LCD": port, page pair and line speed, and the buttons of
// the display operations. Cancel (or closing it) only hides it; it keeps its
// choices for the whole run.
class DL : public QWidget
{
    Q_OBJECT

public:
    DL(DownloadHost &host, platform::DialogService &dialogs, QWidget *parent = nullptr);

    // -1 while nothing is chosen.
    int portPosition() const;
    int pagePairPosition() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setLineSpeed(int position);
    void downloadToLcd();

    DownloadHost &m_host;
    platform::DialogService &m_dialogs;
    PortList *m_ports = nullptr;
    QComboBox *m_pagePairs = nullptr;
    QComboBox *m_baud = nullptr;
    bool m_shown = false;
};

} // namespace lcdlink
