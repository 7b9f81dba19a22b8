/*
 * Turns a byte stream into a list of message names. At each position the fixed messages are tried
 * first, then a run of text, then a single byte. Every branch moves the position on, so the loop
 * ends on malformed input too.
 */
#include "tests/support/lcdstream.h"

#include <algorithm>

namespace {

// The decoder knows the display's messages on its own, as the display does,
// so that it checks the program's byte builder rather than repeat it.
constexpr qsizetype glyphPageBytes = 486;
const QByteArray testText("Hello! The Quick   Brown Fox Jumps OverThe Lazy Dog.");
constexpr unsigned char shiftOut = 14; // backlight on
constexpr unsigned char shiftIn = 15; // backlight off

// Decimal digits followed by a blank, at pos; -1 when not there.
int readNumber(const QByteArray &stream, qsizetype &pos)
{
    // pos moves only on success: "12 " gives 12 and steps over three bytes, while "12" at the
    // stream's end gives -1 and leaves pos alone.
    qsizetype end = pos;
    while (end < stream.size() && stream[end] >= '0' && stream[end] <= '9')
        ++end;
    if (end == pos || end >= stream.size() || stream[end] != ' ')
        return -1;
    const int number = stream.mid(pos, end - pos).toInt();
    pos = end + 1;
    return number;
}

} // namespace

QStringList decodeLcdStream(const QByteArray &stream)
{
    QStringList messages;
    qsizetype pos = 0;
    while (pos < stream.size()) {
        const QByteArray rest = stream.mid(pos);
        // The literal is split because D is a hexadecimal digit and would be taken into the escape
        // before it.
        if (rest.startsWith("\x1b"
                            "DG")) {
            messages << QStringLiteral("header");
            pos += 3;
            // Glyph data may hold any byte, so it is skipped by count and not searched for
            // messages. With 100 bytes left the page is named with 100, and with none only the
            // header is listed.
            const qsizetype data = std::min<qsizetype>(glyphPageBytes, stream.size() - pos);
            if (data > 0)
                messages << QStringLiteral("glyph page (%1 bytes)").arg(data);
            pos += data;
            continue;
        }
        if (rest.startsWith("\x1bX")) {
            // Works on a copy of the position. Where no number follows, pos still stands at the
            // escape byte, which ends up as "unknown byte 27", with the X read as text.
            qsizetype at = pos + 2;
            const int page = readNumber(stream, at);
            if (page >= 0) {
                messages << QStringLiteral("store page %1").arg(page);
                pos = at;
                continue;
            }
        }
        if (rest.startsWith("\x0c \x1b"
                            "F")) {
            qsizetype at = pos + 4;
            const int font = readNumber(stream, at);
            if (font >= 0) {
                messages << QStringLiteral("clear, font %1").arg(font);
                pos = at;
                continue;
            }
        }
        // Has to come before the text run, which would take these characters too. Straight after
        // other text it is not told apart, as the run swallows it.
        if (rest.startsWith(testText)) {
            messages << QStringLiteral("test text");
            pos += testText.size();
            continue;
        }
        // Other text: a run of codes 32 to 192, each shown as the Latin-1
        // character of its number.
        qsizetype end = pos;
        // The casts matter where char is signed: a byte such as 176 would be negative there and
        // fail the lower bound.
        while (end < stream.size() && static_cast<unsigned char>(stream[end]) >= 32 &&
               static_cast<unsigned char>(stream[end]) <= 192)
            ++end;
        if (end > pos) {
            messages << QStringLiteral("text ") + QString::fromLatin1(stream.mid(pos, end - pos));
            pos = end;
            continue;
        }
        const auto byte = static_cast<unsigned char>(stream[pos]);
        if (byte == shiftOut)
            messages << QStringLiteral("backlight on");
        else if (byte == shiftIn)
            messages << QStringLiteral("backlight off");
        else
            messages << QStringLiteral("unknown byte %1").arg(byte);
        ++pos;
    }
    return messages;
}

QByteArray glyphDataOf(const QByteArray &stream)
{
    // Takes the first header wherever it stands. The result is empty both without a header and
    // with nothing after it.
    const qsizetype header = stream.indexOf("\x1b"
                                            "DG");
    if (header < 0)
        return {};
    return stream.mid(header + 3, glyphPageBytes);
}
