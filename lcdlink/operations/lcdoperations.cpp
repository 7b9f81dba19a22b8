/*
 * Sends step sequences to the display over one port, cut into connections. The public methods
 * check page or page pair, lookUp turns the port choice into a device with settings, and send
 * hands each stretch of steps to connection, which opens, writes and closes. The user is reached
 * only through the prompt, and m_busy remembers the busy state last passed to it. Failures are
 * reported where they happen, so the caller gets just an outcome.
 */
#include "lcdlink/operations/lcdoperations.h"

#include "lcdlink/operations/operationprompt.h"
#include "lcdlink/port/portaccess.h"

#include <QFileInfo>

namespace lcdlink {

namespace {

// Copies the bytes with an explicit length, so that zero bytes within glyph data survive.
QByteArray asOutput(const Bytes &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

} // namespace

// Position 2 becomes port 3. A position outside the list, such as -1, leaves commPort at its
// initial value, while the settings are taken over in either case.
PortChoice PortChoice::fromListPosition(int position, QString settings)
{
    PortChoice choice;
    if (position >= 0 && position < ListedPortCount)
        choice.commPort = position + 1;
    choice.settings = std::move(settings);
    return choice;
}

// m_port refers to the object that m_ownPort holds, so m_ownPort has to be declared, and thus
// initialized, before m_port.
LcdOperations::LcdOperations(DeviceResolver resolver)
    : m_resolver(std::move(resolver)), m_ownPort(std::make_unique<Port>()), m_port(*m_ownPort)
{ }

// Here m_ownPort stays empty and the port belongs to the caller, who must keep it alive as long as
// this object.
LcdOperations::LcdOperations(Port &port, DeviceResolver resolver)
    : m_resolver(std::move(resolver)), m_port(port)
{ }

// An empty result means that no port is chosen; checkPort turns it into the message. Nothing is
// opened here.
std::optional<LcdOperations::Line> LcdOperations::lookUp(const PortChoice &port) const
{
    if (!port.isChosen())
        return std::nullopt;
    // Number 0 stands for a device given by name, which needs no resolver.
    if (port.commPort == 0)
        return Line {0, {port.device, {}, false, {}}, port.settings};
    // For port 3 the resolver is called with 3 and entry 2 is taken. value() gives a default
    // device when the list is too short, and an empty name then leads to the usual name for that
    // port.
    PortDevice device = m_resolver(port.commPort).value(port.commPort - 1);
    if (device.name.isEmpty())
        device = {usualDeviceName(port.commPort), {}, false, {}};
    return Line {port.commPort, device, port.settings};
}

bool LcdOperations::checkPage(int page, OperationPrompt &prompt)
{
    if (page == 1 || page == 2)
        return true;
    report(tr("There is no glyph page %1; the pages are 1 and 2.").arg(page), prompt);
    return false;
}

bool LcdOperations::checkPort(const std::optional<Line> &line, OperationPrompt &prompt)
{
    if (line)
        return true;
    report(tr("Please select a COM Port!"), prompt);
    return false;
}

void LcdOperations::setBusy(bool busy, OperationPrompt &prompt)
{
    // Only changes reach the prompt: the 486 single-byte writes of a glyph page switch it to busy
    // once.
    if (busy == m_busy)
        return;
    m_busy = busy;
    prompt.busy(busy);
}

void LcdOperations::report(const QString &text, OperationPrompt &prompt)
{
    // Busy ends before the message, so the user does not read it in the busy state.
    setBusy(false, prompt);
    prompt.report(text);
}

void LcdOperations::reportFailure(const Line &line, bool opening, OperationPrompt &prompt)
{
    // A port held by another program is no matter of access rights.
    const QFileInfo node(deviceLocation(line.device.name));
    // Advice on access needs all of these: a failed open, a port not in use, a permission error,
    // and a device node that exists but cannot be written. An unplugged device therefore gets only
    // the plain reason.
    const bool denied = opening && !m_port.isInUse() &&
        m_port.error() == QSerialPort::PermissionError && node.exists() && !node.isWritable();
    report(portFailureMessage(line.commPort, line.device.name, opening, m_port.errorString(),
                              denied ? accessAdviceFor(line.device.name) : QString()),
           prompt);
}

bool LcdOperations::open(const Line &line, OperationPrompt &prompt)
{
    // Settings are tried before the device is opened. The port has no open error to quote at this
    // point, so the message brings its own reason.
    if (!m_port.setSettings(line.settings)) {
        report(portFailureMessage(line.commPort, line.device.name, true,
                                  tr("unknown line settings \"%1\"").arg(line.settings), {}),
               prompt);
        return false;
    }
    Q_ASSERT(!m_port.PortOpen()); // one connection at a time
    m_port.setDevice(line.device);
    if (m_port.setPortOpen(true))
        return true;
    reportFailure(line, true, prompt);
    return false;
}

bool LcdOperations::write(const Line &line, const Bytes &bytes, OperationPrompt &prompt)
{
    setBusy(true, prompt);
    if (m_port.setOutput(asOutput(bytes))) {
        // The count is per write: 1 for each glyph column, the whole length for other messages.
        prompt.sent(static_cast<qsizetype>(bytes.size()));
        return true;
    }
    reportFailure(line, false, prompt);
    return false;
}

bool LcdOperations::close(const Line &line, OperationPrompt &prompt)
{
    setBusy(true, prompt);
    // The result is kept so that busy ends on both paths before a failure is reported.
    const bool closed = m_port.setPortOpen(false);
    setBusy(false, prompt);
    if (!closed)
        reportFailure(line, false, prompt);
    return closed;
}

Outcome LcdOperations::connection(const Line &line, std::span<const DownloadStep> steps,
                                  OperationPrompt &prompt)
{
    if (!open(line, prompt))
        return Outcome::Failed;
    for (const DownloadStep &step : steps) {
        // A pause writes nothing; it only asks the user, with the connection still open.
        if (step.kind == DownloadStep::Kind::Pause) {
            // The port stays open while the user answers; nothing else goes
            // out between the header and the first column byte.
            setBusy(false, prompt);
            if (!prompt.confirm(tr("Press OK."))) {
                // The display now waits for glyph data that does not come;
                // the header is on its way already, and the user has ended
                // the operation.
                setBusy(true, prompt);
                // The result is ignored: the user has ended the operation, so a failed close is
                // not reported on top.
                m_port.setPortOpen(false);
                setBusy(false, prompt);
                return Outcome::GaveUp;
            }
        } else if (step.kind == DownloadStep::Kind::GlyphPageData) {
            // The glyph data goes out one column byte a write.
            for (std::uint8_t column : step.bytes) {
                // Each column becomes a message of one byte, and the first one that fails ends the
                // connection.
                if (!write(line, {column}, prompt))
                    return Outcome::Failed;
            }
        } else if (!write(line, step.bytes, prompt)) {
            return Outcome::Failed;
        }
    }
    return close(line, prompt) ? Outcome::Sent : Outcome::Failed;
}

Outcome LcdOperations::send(const std::optional<Line> &line, const DownloadSequence &sequence,
                            OperationPrompt &prompt)
{
    if (!checkPort(line, prompt))
        return Outcome::NotChosen;
    // Each upload is a connection of its own, from its header to the end of
    // its glyph data; the commands between and after them share one.
    const auto startsConnection = [](const DownloadStep &step) {
        return step.kind == DownloadStep::Kind::UploadHeader;
    };
    const auto endsConnection = [](const DownloadStep &step) {
        return step.kind == DownloadStep::Kind::GlyphPageData;
    };
    std::size_t first = 0;
    // Extends last until the step there is glyph data or the next one is an upload header. A full
    // download has ten steps and splits into 0 to 2 (upload), 3 (store), 4 to 6 (upload) and 7 to
    // 9 (store, clear and font, text). An empty sequence opens nothing and counts as sent.
    while (first < sequence.size()) {
        std::size_t last = first;
        while (last + 1 < sequence.size() && !endsConnection(sequence[last]) &&
               !startsConnection(sequence[last + 1]))
            ++last;
        // Both ends belong to the stretch, hence the + 1. Any outcome but Sent stops here, so a
        // page store never follows an upload that failed or was given up.
        if (const Outcome outcome =
                connection(*line, std::span(sequence).subspan(first, last - first + 1), prompt);
            outcome != Outcome::Sent)
            return outcome;
        first = last + 1;
    }
    return Outcome::Sent;
}

Outcome LcdOperations::DownLoad(const font::GlyphTable &glyphs, int Page, const PortChoice &port,
                                OperationPrompt &prompt)
{
    // glyphPage treats every number but 1 as page 2, so without this check page 3 would upload
    // page 2.
    if (!checkPage(Page, prompt))
        return Outcome::NotChosen;
    return send(lookUp(port), glyphPageUpload(glyphs, Page), prompt);
}

Outcome LcdOperations::DlTo(const font::GlyphTable &glyphs, const PortChoice &port,
                            std::optional<int> pagePair, OperationPrompt &prompt)
{
    // The pair is checked before the port, so if both are missing the user hears about the pages
    // first. Valid pairs are 0 to 8.
    if (!pagePair || *pagePair < 0 || *pagePair >= PagePairCount) {
        report(tr("Please select destination pages!"), prompt);
        return Outcome::NotChosen;
    }
    // Looked up once, so all connections of the download use the same device and settings.
    const std::optional<Line> line = lookUp(port);
    // Without a port the window says so twice, as the first upload and the
    // page store after it each find none.
    if (!line) {
        checkPort(line, prompt);
        checkPort(line, prompt);
        return Outcome::NotChosen;
    }
    return send(line, fullDownload(glyphs, *pagePair), prompt);
}

Outcome LcdOperations::showText(int pagePair, const Bytes &text, const PortChoice &port,
                                OperationPrompt &prompt)
{
    // The pair goes straight into the font number, 20 for pair 5, so callers pass 0 to 8.
    return send(lookUp(port), textOnScreen(pagePair, text), prompt);
}

Outcome LcdOperations::backlight(bool on, const PortChoice &port, OperationPrompt &prompt)
{
    // A single step that neither starts nor ends an upload, so send makes one connection of it.
    return send(lookUp(port),
                {{DownloadStep::Kind::Backlight, on ? backlightOn() : backlightOff()}}, prompt);
}

} // namespace lcdlink
