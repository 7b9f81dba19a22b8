/*
 * Asks for a file and a format, writes the font there and reports the outcome. The file dialog
 * deals only in filter texts, so nameFilter() makes one for each format that can be written, and
 * formatOfFilter() finds the format again by comparing those texts. exportFont() reads the last
 * folder and format from the settings, stores the new ones once a file is chosen, then saves and
 * shows any messages.
 */
#include "editor/fontexport.h"

#include "document/charsetchoice.h"
#include "document/fontdocument.h"
#include "font/formats/picturesheet.h"
#include "fontio/fontfiles.h"
#include "platform/busycursor.h"
#include "platform/dialogservice.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace editor {

namespace {

const QString FolderKey = QStringLiteral("export/folder");
// The format's name rather than the filter's text, which changes with the
// language.
const QString FormatKey = QStringLiteral("export/format");
// Pixels a side of a dot in a picture sheet; set by hand in the settings
// file, as the dialog has no room for it.
const QString ScaleKey = QStringLiteral("export/scale");

// Keeps the order of fontFormats(), which becomes the order of the filters. The pointers refer to
// its entries and are good only as long as those exist.
std::vector<const font::FontFormat *> writtenFormats()
{
    std::vector<const font::FontFormat *> written;
    for (const font::FontFormat &format : font::fontFormats()) {
        if (format.writes())
            written.push_back(&format);
    }
    return written;
}

// The text also identifies the format, so two written formats must not share a title and patterns:
// formatOfFilter() would return the first for both. Several extensions are joined by spaces, as in
// "*.a *.b".
QString nameFilter(const font::FontFormat &format)
{
    const auto pattern = [](std::string_view extension) {
        return QStringLiteral("*.") + QString::fromUtf8(extension.data(), extension.size());
    };
    QStringList patterns;
    for (const std::string_view extension : format.extensions)
        patterns << pattern(extension);
    if (patterns.isEmpty())
        patterns << (format.usualExtension.empty() ? QStringLiteral("*")
                                                   : pattern(format.usualExtension));
    return FontExport::tr("%1 (%2)").arg(
        QString::fromUtf8(format.title.data(), format.title.size()), patterns.join(u' '));
}

} // namespace

// Keeps references and pointers only, so all that is passed in must outlive the export. store and
// charset may be null.
FontExport::FontExport(platform::DialogService &dialogs, const document::FontDocument &document,
                       const settings::SettingsFile &settings, const recovery::RecoveryStore *store,
                       const document::CharsetChoice *charset)
    : m_dialogs(dialogs), m_document(document), m_settings(settings), m_store(store),
      m_charset(charset)
{ }

QStringList FontExport::nameFilters()
{
    QStringList filters;
    for (const font::FontFormat *format : writtenFormats())
        filters << nameFilter(*format);
    return filters;
}

// Builds the texts anew at each call, so a filter has to come from the same language as the one
// now in use.
const font::FontFormat *FontExport::formatOfFilter(const QString &filter)
{
    for (const font::FontFormat *format : writtenFormats()) {
        if (nameFilter(*format) == filter)
            return format;
    }
    return nullptr;
}

void FontExport::exportFont(QWidget *parent, const QString &fontFolder) const
{
    const QString folder =
        m_settings.value(FolderKey, fontFolder.isEmpty() ? QDir::currentPath() : fontFolder)
            .toString();
    const font::FontFormat *last =
        font::formatNamed(m_settings.value(FormatKey).toString().toStdString());
    const QStringList filters = nameFilters();
    // The first filter stands in when no format is stored, when the stored name is unknown, or
    // when that format cannot be written. constFirst() needs at least one written format.
    const QString lastFilter = last && last->writes() ? nameFilter(*last) : filters.constFirst();

    const platform::SaveChoice choice =
        m_dialogs.chooseSaveFile(parent, tr("Export Font"), folder, filters, lastFilter);
    // An empty path means that the dialog was cancelled; the stored folder and format then stay as
    // they were.
    if (choice.path.isEmpty())
        return;
    const font::FontFormat *format = formatOfFilter(choice.filter);
    // The dialog may return a filter that was not offered. lastFilter always belongs to a written
    // format, so format is not null from here on.
    if (!format)
        format = formatOfFilter(lastFilter);

    // Stored before the save, so a failed export is also remembered and the next try starts in the
    // same place.
    m_settings.setValue(FolderKey, QFileInfo(choice.path).absolutePath());
    m_settings.setValue(FormatKey, QString::fromUtf8(format->name.data(), format->name.size()));

    fontio::SaveOptions options;
    // A missing value gives 1. Text that is no number is read as 0 and raised to 1, and a number
    // above SheetMaxScale is lowered to it.
    options.scale = std::clamp(m_settings.value(ScaleKey, 1).toInt(), 1, font::SheetMaxScale);
    if (m_charset && format->mapsCharacters)
        options.characters = m_charset->set().codeCharacters();
    // Declared outside the block so that the busy cursor ends with the block, before any message
    // box waits for the user.
    fontio::SaveResult saved;
    {
        platform::BusyCursor busy;
        saved = fontio::save(choice.path, m_document.glyphs(), format, options, m_store);
    }
    if (!saved)
        m_dialogs.showMessage(parent, saved.message);
    // That the old file could not be kept is said, here and in a box.
    for (const QString &note : saved.notes)
        std::fprintf(stderr, "pixelkiln: warning: %s\n", qPrintable(note));
    // Notes are independent of success, so a failed save that has notes shows two boxes.
    if (!saved.notes.isEmpty())
        m_dialogs.showMessage(parent, saved.notes.join(u'\n'));
}

} // namespace editor
