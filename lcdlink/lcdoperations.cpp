/*
 * Runs the display operations as short connections on one shared port and reports failures in
 * message boxes. An operation checks the port choice, opens, writes and closes; the helpers report
 * their own failures, so callers only look at the result to decide whether to go on. DlTo chains
 * four connections: upload, store, upload, then store with font choice and test text.
 */
#include "lcdoperations.h"

#include "platform/dialogservice.h"
#include "port.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSerialPort>

namespace lcdlink {

namespace {

// The busy cursor while a connection drains: at 2400 baud the last bytes of
// an upload take two seconds to leave.
class BusyCursor
{
public:
    // Override cursors form a stack, so each one set must be restored exactly once; that is why
    // copying is disabled. Pending events are processed to let the cursor appear, but without user
    // input, so no click can start another operation meanwhile.
    BusyCursor()
    {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// The length is passed because the data may hold zero bytes, such as empty glyph columns, which
// would end a C string. The result is a copy.
QByteArray asOutput(const Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// The group whose members may write a device node that shuts the user out,
// as on Linux, where serial ports belong to a group such as dialout.
QString accessGroupOf(const QString &device)
{
#ifdef Q_OS_LINUX
    const QFileInfo node(device);
    // Joining the group helps only if the group may write: mode 0660 yields the group name, mode
    // 0600 an empty string.
    if (node.exists() && !node.isWritable() && (node.permissions() & QFileDevice::WriteGroup))
        return node.group();
#else
    Q_UNUSED(device);
#endif
    return {};
}

} // namespace

QString portFailureMessage(int commPort, const QString &device, bool opening, const QString &reason,
                           const QString &accessGroup)
{
    // Device and reason are filled in by a single arg call, so a percent sign and digit inside the
    // device name are not taken for a place marker.
    QString text = QStringLiteral("Could not %1 COM%2 (%3): %4")
                       .arg(opening ? QStringLiteral("open") : QStringLiteral("write to"))
                       .arg(commPort)
                       .arg(device, reason);
    // An empty group means there is no advice to give. The one arg call fills both places where %1
    // stands.
    if (!accessGroup.isEmpty()) {
        text += QStringLiteral("\n\nThe device belongs to the group \"%1\". Add your user to it "
                               "(sudo usermod -a -G %1 $USER), then log out and in again.")
                    .arg(accessGroup);
    }
    return text;
}

LcdOperations::LcdOperations(Port &port, platform::DialogService &dialogs)
    : m_port(port), m_dialogs(dialogs)
{ }

bool LcdOperations::checkPort(int portPosition, QWidget *parent)
{
    if (portPosition >= 0)
        return true;
    m_dialogs.showMessage(parent, QStringLiteral("Please select a COM Port!"));
    return false;
}

void LcdOperations::reportFailure(bool opening, QWidget *parent)
{
    const QString device = m_port.device().name;
    // Rights are looked up only for a refused open; a failed write or close gets the plain
    // message.
    const bool denied = opening && m_port.error() == QSerialPort::PermissionError;
    m_dialogs.showMessage(parent,
                          portFailureMessage(m_port.CommPort(), device, opening,
                                             m_port.errorString(),
                                             denied ? accessGroupOf(device) : QString()));
}

bool LcdOperations::open(int portPosition, QWidget *parent)
{
    // List positions count from 0 and ports from 1, so position 0 opens COM1.
    m_port.setCommPort(portPosition + 1);
    if (m_port.setPortOpen(true))
        return true;
    reportFailure(true, parent);
    return false;
}

bool LcdOperations::write(const Bytes &bytes, QWidget *parent)
{
    if (m_port.setOutput(asOutput(bytes)))
        return true;
    reportFailure(false, parent);
    return false;
}

bool LcdOperations::close(QWidget *parent)
{
    BusyCursor busy;
    if (m_port.setPortOpen(false))
        return true;
    reportFailure(false, parent);
    return false;
}

Outcome LcdOperations::connection(int portPosition, std::initializer_list<Bytes> writes,
                                  QWidget *parent)
{
    if (!checkPort(portPosition, parent))
        return Outcome::NoPort;
    if (!open(portPosition, parent))
        return Outcome::Failed;
    // Each message is a write of its own, and the first failure keeps the later ones from being
    // tried.
    for (const Bytes &bytes : writes) {
        if (!write(bytes, parent))
            return Outcome::Failed;
    }
    return close(parent) ? Outcome::Sent : Outcome::Failed;
}

Outcome LcdOperations::DownLoad(const font::GlyphTable &glyphs, int Page, int portPosition,
                                QWidget *parent)
{
    if (!checkPort(portPosition, parent))
        return Outcome::NoPort;
    // The header is written only if the port opened. Whichever call failed has already told the
    // user.
    if (!open(portPosition, parent) || !write(uploadHeader(), parent))
        return Outcome::Failed;
    // The port stays open while the user answers; nothing else goes out
    // between the header and the first column byte.
    m_dialogs.showMessage(parent, QStringLiteral("Press OK."));
    for (std::uint8_t column : glyphPageData(glyphs, Page)) {
        // The braces make a message of one byte with this value, not one of that length. A page
        // takes 486 such writes.
        if (!write({column}, parent))
            return Outcome::Failed;
    }
    return close(parent) ? Outcome::Sent : Outcome::Failed;
}

void LcdOperations::DlTo(const font::GlyphTable &glyphs, int portPosition, int pagePair,
                         QWidget *parent)
{
    // Pair 2 gives LCD pages 4 and 5 and font 8.
    const int lcdPage = firstLcdPage(pagePair);
    // Without a port, the upload's own check and the next one both say so.
    if (DownLoad(glyphs, 1, portPosition, parent) == Outcome::Failed)
        return;
    // The upload has closed its connection, so the store opens a new one. A missing port ends the
    // operation here, after its second message.
    if (connection(portPosition, {pageStoreCommand(lcdPage)}, parent) != Outcome::Sent)
        return;
    if (DownLoad(glyphs, 2, portPosition, parent) != Outcome::Sent)
        return;
    // The outcome can be dropped: failures are already reported and no step follows.
    connection(portPosition,
               {pageStoreCommand(lcdPage + 1), clearAndFontSelectCommand(fontNumber(pagePair)),
                testText()},
               parent);
}

Outcome LcdOperations::backlight(bool on, int portPosition, QWidget *parent)
{
    return connection(portPosition, {on ? backlightOn() : backlightOff()}, parent);
}

} // namespace lcdlink
