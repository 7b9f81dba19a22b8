/*
 * Writes a font to disk and reads one back, reporting failures as values rather than showing them.
 * Writing encodes the whole font in memory, passes it to a QSaveFile and commits at the end.
 * Reading feeds blocks to a FontFileReader until it has enough or the file ends, and then turns
 * the reader's status into a result.
 */
#include "fontfileaccess.h"

#include "font/fontfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <array>

namespace editor {

// Every return before a successful commit() leaves the file at path untouched, because QSaveFile
// writes to a temporary file until then.
std::optional<QString> writeFontFile(const QString &path, const font::GlyphTable &glyphs)
{
    const std::string bytes = font::encodeFontFile(glyphs);
    QSaveFile file(path);
    // Unbuffered, so that every write reports what the system took: through
    // its buffer, QSaveFile (Qt 6.4) passes over a short write on a full disk
    // and commits the cut file as if all were well.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const auto size = static_cast<qint64>(bytes.size());
    qint64 written = 0;
    // A write may take only part of the rest: if 600 of 1000 bytes go through, the next one offers
    // 400 from offset 600.
    while (written < size) {
        const qint64 n = file.write(bytes.data() + written, size - written);
        // 0 counts as a failure too, or the loop would never end on a device that takes nothing.
        // As 0 may come without an error set, the reason then gives the byte counts.
        if (n <= 0) {
            const QString reason = file.error() != QFileDevice::NoError
                ? file.errorString()
                : QCoreApplication::translate("editor::FontFileAccess",
                                              "only %1 of %2 bytes could be written")
                      .arg(written)
                      .arg(size);
            file.cancelWriting();
            return reason;
        }
        written += n;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

FontFileRead readFontFile(const QString &path)
{
    FontFileRead read;
    QFile file(path);
    // read starts out as CannotRead, so the early returns have to fill in only the reason.
    if (!file.open(QIODevice::ReadOnly)) {
        read.reason = file.errorString();
        return read;
    }
    font::FontFileReader reader;
    std::array<char, 64 * 1024> buffer;
    while (reader.needsMore()) {
        const qint64 got = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        if (got < 0) {
            read.reason = file.errorString();
            return read;
        }
        // The end of the file is not judged here; finish() decides whether what was fed is a
        // complete font.
        if (got == 0)
            break;
        reader.feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    }
    switch (reader.finish()) {
    case font::FontFileReader::Status::Complete:
        read.result = FontFileRead::Result::Loaded;
        read.glyphs = reader.glyphs();
        break;
    case font::FontFileReader::Status::InvalidFormat:
        read.result = FontFileRead::Result::InvalidFormat;
        break;
    case font::FontFileReader::Status::Truncated:
        read.result = FontFileRead::Result::Truncated;
        break;
    }
    // Set for all three statuses, since a truncated file is where the count is of use.
    read.glyphLines = reader.glyphLines();
    return read;
}

} // namespace editor
