#pragma once

#include "font/glyphtable.h"
#include "lcdbytes.h"

#include <QString>

class QWidget;

namespace platform {
class DialogService;
}

namespace lcdlink {

class Port;

// How a glyph page upload ended: sent, stopped at the port check (no port
// chosen), or stopped because the port failed (already reported).
enum class Outcome { Sent, NoPort, Failed };

// The text of a port failure: the port, its device and the reason, and where
// the device node shuts the user out, what lets them in.
QString portFailureMessage(int commPort, const QString &device, bool opening, const QString &reason,
                           const QString &accessGroup);

// The display operations, each as connections on the port: set the port
// number, open, write, close. Nothing is read back. A port that cannot be
// opened or written is reported and ends the operation.
class LcdOperations
{
public:
    LcdOperations(Port &port, platform::DialogService &dialogs);

    Port &port() { return m_port; }

    // Glyph page 1 or 2: the upload header, "Press OK.", then the page's
    // column bytes, one write each. portPosition is -1 when no port is chosen.
    Outcome DownLoad(const font::GlyphTable &glyphs, int Page, int portPosition, QWidget *parent);
    // Both glyph pages, stored as the LCD pages of the page pair, then the
    // test text in the new font.
    void DlTo(const font::GlyphTable &glyphs, int portPosition, int pagePair, QWidget *parent);
    Outcome backlight(bool on, int portPosition, QWidget *parent);

private:
    bool checkPort(int portPosition, QWidget *parent);
    bool open(int portPosition, QWidget *parent);
    bool write(const Bytes &bytes, QWidget *parent);
    bool close(QWidget *parent);
    Outcome connection(int portPosition, std::initializer_list<Bytes> writes, QWidget *parent);
    void reportFailure(bool opening, QWidget *parent);

    Port &m_port;
    platform::DialogService &m_dialogs;
};

} // namespace lcdlink
