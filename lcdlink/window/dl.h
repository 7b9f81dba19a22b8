#pragma once

#include <QWidget>

#include <memory>

namespace font {
class GlyphTable;
}

namespace platform {
class DialogService;
}

class QComboBox;

namespace lcdlink {

class DialogPrompt;
class LcdOperations;
class PortList;
struct PortChoice;

// "Download Font to LCD": port, page pair and line speed, and the buttons of
// the display operations, which it hands with its current choices to the
// operations. It holds no font of its own: every upload sends the font as
// it is at that moment. Cancel only hides it; it keeps its choices for the
// whole run.
class DL : public QWidget
{
    Q_OBJECT

public:
    DL(const font::GlyphTable &glyphs, LcdOperations &operations, platform::DialogService &dialogs,
       QWidget *parent = nullptr);
    ~DL() override;

    // The chosen port (none while nothing is chosen) at the chosen speed.
    PortChoice portChoice() const;
    // -1 while nothing is chosen.
    int pagePairPosition() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void downloadToLcd();

    const font::GlyphTable &m_glyphs;
    LcdOperations &m_operations;
    std::unique_ptr<DialogPrompt> m_prompt;
    PortList *m_ports = nullptr;
    QComboBox *m_pagePairs = nullptr;
    QComboBox *m_baud = nullptr;
    bool m_shown = false;
};

} // namespace lcdlink
