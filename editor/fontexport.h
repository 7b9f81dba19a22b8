#pragma once

#include "font/formats/fontformats.h"
#include "platform/settings/settingsfile.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QWidget;

namespace platform {
class DialogService;
} // namespace platform

namespace document {
class CharsetChoice;
class FontDocument;
} // namespace document

namespace recovery {
class RecoveryStore;
}

namespace editor {

// Export As: the font written in a format the user picks by its name filter
// in a file dialog, whatever the name's extension. The folder and the format
// last chosen are kept in the settings file's [export] group for the next
// time; until then the dialog starts where the last Load or Save was.
class FontExport
{
    Q_DECLARE_TR_FUNCTIONS(FontExport)

public:
    // What an export replaces is kept in the store, where one is given; a
    // format that names glyphs by character names them as characters says.
    FontExport(platform::DialogService &dialogs, const document::FontDocument &document,
               const settings::SettingsFile &settings,
               const recovery::RecoveryStore *store = nullptr,
               const document::CharsetChoice *charset = nullptr);

    // Asks for the file, writes it and shows what went wrong, if anything.
    // The dialog starts in the last export's folder, else in fontFolder,
    // the folder of the last Load or Save, else in the working folder, where
    // Save and Load start.
    void exportFont(QWidget *parent, const QString &fontFolder) const;

    // One name filter a format written, in the table's order: its title and
    // its extensions' patterns ("BDF (*.bdf)"), else the usual extension's
    // ("u8g2 (*.c)"), "*" for one without any.
    static QStringList nameFilters();
    // The format written under the filter; none for a filter not offered.
    static const font::FontFormat *formatOfFilter(const QString &filter);

private:
    platform::DialogService &m_dialogs;
    const document::FontDocument &m_document;
    const settings::SettingsFile &m_settings;
    const recovery::RecoveryStore *m_store;
    // The characters a MicroPython module names its glyphs by.
    const document::CharsetChoice *m_charset;
};

} // namespace editor
