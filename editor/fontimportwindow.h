#pragma once

#include "document/fontimportsource.h"
#include "platform/settings/settingsfile.h"

#include <QDialog>
#include <QMap>

#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;

namespace platform {
class DialogService;
} // namespace platform

namespace document {
class FontDocument;
} // namespace document

namespace editor {

class ImportPreview;

// Import from Font: glyphs from an installed font or a font file, with the
// size, hinting, shifts, bold and the codes to fill chosen while the preview
// shows all 160 as they would come out. Import replaces the codes chosen in
// one step of the history; Cancel changes nothing. The choices are kept in
// the settings file's [import] group for the next time.
class FontImportWindow : public QDialog
{
    Q_OBJECT

public:
    FontImportWindow(platform::DialogService &dialogs, document::FontDocument &document,
                     std::function<int()> selectedCode, const settings::SettingsFile &settings,
                     QWidget *parent = nullptr);
    ~FontImportWindow() override;

    // Shows the font of a file, as the font to import from; false, with a
    // message shown, where FreeType cannot read it.
    bool openFile(const QString &path);
    // Which character fills each code: the character set's, asked at each
    // preview and import; Latin-1 until one is given.
    void setCharacters(std::function<fontimport::CodeCharacters()> characters);

signals:
    // The glyphs were imported; the notes say what the user should know.
    void imported(const QString &notes);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void start();
    void markBitmapFamilies();
    bool chooseBestFont();
    void chooseAnyFont();
    void showFamily(QListWidgetItem *item, const QString &style);
    QListWidgetItem *familyItem(const QString &family) const;
    QString familyOf(const QListWidgetItem *item) const;
    void listFamilies();
    void filterFamilies(const QString &text);
    void chooseFamily();
    void chooseStyle();
    void chooseFile();
    void showFile(const QString &path, document::FontImportSource source);
    void useSource(std::optional<document::FontImportSource> source, const QString &message);
    void refit();
    void updatePreview();
    void importGlyphs();
    void restoreSettings();
    void saveSettings() const;
    fontimport::ImportSettings renderSettings() const;
    std::vector<int> codes() const;
    std::optional<int> pixelSize() const;

    platform::DialogService &m_dialogs;
    std::function<fontimport::CodeCharacters()> m_characters = fontimport::latin1Characters;
    document::FontDocument &m_document;
    std::function<int()> m_selectedCode;
    const settings::SettingsFile &m_settings;
    // The installed fonts of each family, by style.
    QMap<QString, QMap<QString, std::vector<fontimport::InstalledFont>>> m_installed;
    std::optional<document::FontImportSource> m_source;
    QString m_file; // where the font is a file chosen rather than an installed one
    std::optional<fontio::LoadResult> m_outcome;
    bool m_sizeChosen = false; // by the user, rather than fitted
    // The fonts are judged and the size fitted once the window has shown.
    bool m_startQueued = false;
    bool m_started = false;
    // The font of the last import, or a file to open, was shown before the
    // window started; else it starts with the font that reads best.
    bool m_fontGiven = false;
    // The sizes at which each style of a bitmap family fits the cell whole.
    QMap<QString, QMap<QString, std::vector<int>>> m_wholeSizes;

    QLineEdit *m_search = nullptr;
    QListWidget *m_families = nullptr;
    QPushButton *m_chooseFile = nullptr;
    QLabel *m_fontName = nullptr;
    QComboBox *m_style = nullptr;
    QComboBox *m_size = nullptr;
    QComboBox *m_hinting = nullptr;
    QSpinBox *m_shiftColumns = nullptr;
    QSpinBox *m_shiftRows = nullptr;
    QCheckBox *m_bold = nullptr;
    QButtonGroup *m_codes = nullptr;
    QSpinBox *m_first = nullptr;
    QSpinBox *m_last = nullptr;
    ImportPreview *m_preview = nullptr;
    QLabel *m_clippedCount = nullptr;
    QLabel *m_missingCount = nullptr;
    QLabel *m_poorCount = nullptr;
    QLabel *m_readings = nullptr;
    QLabel *m_problem = nullptr;
    QPushButton *m_import = nullptr;
};

} // namespace editor
