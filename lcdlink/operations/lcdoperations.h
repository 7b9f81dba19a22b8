#pragma once

#include "font/glyphtable.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "lcdlink/port/port.h"
#include "lcdlink/port/portnames.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>
#include <span>

namespace lcdlink {

class OperationPrompt;

// The line an operation goes out on: COM1 to COM4 as the download window
// lists them or, where no COM number is set, a device named outright; and
// the line settings.
struct PortChoice
{
    int commPort = 0; // 1 to 4; 0 when none is chosen or a device is named
    QString device; // a device named outright: /dev/ttyUSB0, COM7
    QString settings = displayLineSettings();

    // Position -1 to 3 of the download window's port list.
    static PortChoice fromListPosition(int position, QString settings);
    bool isChosen() const { return commPort > 0 || !device.isEmpty(); }
};

// How an operation ended: sent; stopped at a check of the user's choices (no
// port, no page pair, no such glyph page); stopped because the port failed
// (already reported); or the user gave up at "Press OK.".
enum class Outcome { Sent, NotChosen, Failed, GaveUp };

// The display operations, each as connections on the port: open, write,
// close. Nothing is read back. The device that COMn stands for is looked up
// once per operation, so every connection of a download reaches one device,
// whatever is plugged in or out meanwhile. A port that cannot be opened or
// written is reported and ends the operation.
class LcdOperations
{
    Q_DECLARE_TR_FUNCTIONS(LcdOperations)

public:
    // On a port of its own, or on the one port of the program, which is
    // closed between connections and must outlive the operations.
    explicit LcdOperations(DeviceResolver resolver);
    LcdOperations(Port &port, DeviceResolver resolver);

    const DeviceResolver &resolver() const { return m_resolver; }

    // Glyph page 1 or 2: the upload header, "Press OK.", then the page's
    // column bytes, one write each. A preview: nothing is stored.
    Outcome DownLoad(const font::GlyphTable &glyphs, int Page, const PortChoice &port,
                     OperationPrompt &prompt);
    // Both glyph pages, stored as the LCD pages of the page pair (0 to 8, none
    // while the user has chosen none), then the test text in the new font.
    // The page pair is checked first, then the port.
    Outcome DlTo(const font::GlyphTable &glyphs, const PortChoice &port,
                 std::optional<int> pagePair, OperationPrompt &prompt);
    // The screen cleared and the text, in codes, shown in the font of the
    // page pair (0 to 8), in one connection.
    Outcome showText(int pagePair, const Bytes &text, const PortChoice &port,
                     OperationPrompt &prompt);
    Outcome backlight(bool on, const PortChoice &port, OperationPrompt &prompt);

private:
    // A port choice with its device looked up.
    struct Line
    {
        int commPort;
        PortDevice device;
        QString settings;
    };

    std::optional<Line> lookUp(const PortChoice &port) const;
    void setBusy(bool busy, OperationPrompt &prompt);
    void report(const QString &text, OperationPrompt &prompt);
    bool checkPage(int page, OperationPrompt &prompt);
    bool checkPort(const std::optional<Line> &line, OperationPrompt &prompt);
    // The sequence on the line, a connection at a time: open, write, close.
    Outcome send(const std::optional<Line> &line, const DownloadSequence &sequence,
                 OperationPrompt &prompt);
    // One opening of the port for the steps; Sent where the operation goes on.
    Outcome connection(const Line &line, std::span<const DownloadStep> steps,
                       OperationPrompt &prompt);
    bool open(const Line &line, OperationPrompt &prompt);
    bool write(const Line &line, const Bytes &bytes, OperationPrompt &prompt);
    bool close(const Line &line, OperationPrompt &prompt);
    void reportFailure(const Line &line, bool opening, OperationPrompt &prompt);

    DeviceResolver m_resolver;
    std::unique_ptr<Port> m_ownPort;
    Port &m_port;
    bool m_busy = false;
};

} // namespace lcdlink
