#pragma once

#include "document/fontdocument.h"
#include "platform/numberedcontrols.h"
#include "platform/settings/settingsfile.h"
#include "recovery/recoverystore.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

namespace lcdlink {
class DL;
class LcdOperations;
} // namespace lcdlink

namespace platform {
class DialogService;
class DotSquareSet;
class GridButton;
} // namespace platform

namespace document {
class CharsetChoice;
class FontRecovery;
} // namespace document

namespace editor {

class CharacterSetWindow;
class FontImportWindow;
class GridStroke;
class LoadFrm;
class Save;
class TextPreview;
class ViewFont;

// pixelkiln's editor window: one glyph at a time on a grid of 48 buttons, a
// small preview above it, the code selector, and the buttons that reach the
// rest of the program. It shows the font document and hands the user's edits
// to it, and the download window hands its choices to the display
// operations, and Restore… lists what the safety net kept. The services are
// built before the window and outlive it. Only
// its Exit button ends the program.
//
// Beyond its buttons it edits through the mouse on the grid (a drag paints),
// through shortcuts that work wherever the focus is in the window, and
// through a menu on the grid and the preview that lists them.
class Main : public QWidget
{
    Q_OBJECT

public:
    Main(platform::DialogService &dialogs, document::FontDocument &document,
         lcdlink::LcdOperations &operations, const settings::SettingsFile &settings,
         document::FontRecovery *recovery = nullptr, QWidget *parent = nullptr);

    // The window's fixed inner area, 4212 x 4284 twips.
    static QSize innerSize();
    // The program's name in the window's caption and its message boxes'.
    static QString title();

    // Shows the dots of Letter in the grid and the preview, and its number
    // in Label1. Callers select Letter first.
    void LoadLetter(int Letter);

    // Writes the whole font to the file, replacing it only once all is
    // written; a failure is reported and loses nothing. What the file held
    // is kept by the safety net.
    void SaveFile(const QString &FileName);
    // Reads a font file; only a file read whole replaces the font, and code 33
    // is shown then. A bad file is reported and changes nothing.
    void LoadFile(const QString &FileName);

    // The code chosen in SYMBOLS.
    int selectedCode() const;

    // The 13 cells of column 5 and row 7, which Hide Extra takes away to leave
    // a 5 x 7 glyph.
    static bool isExtraCell(int pixel);

signals:
    // Exit was pressed: every window is closed and the program should end.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showGlyphIfShown(int code);
    void toggleExtraCells();
    void clearFont();
    void exitProgram();
    void showDownloadWindow();
    void showSaveWindow();
    void showLoadWindow();
    void showOverview();
    void showStartCode();
    void selectCode(int code);
    void stepCode(int by);

    void createEditActions();
    void updateHistoryActions();
    void showEditMenu(QWidget *on, QPoint at);
    void undo();
    void redo();
    void copyGlyph();
    void pasteGlyph();
    void exportFont();
    void showTextPreview();
    void showCharacterSetWindow();
    void showSymbolTips();
    // The import window, with the font file given or the one used last.
    void showImportWindow(const QString &fontFile = {});
    void showImported(const QString &notes);
    void showRestoreWindow();
    void restoreEntry(const recovery::RecoveryEntry &entry);

    platform::DialogService &m_dialogs;
    document::FontDocument &m_document;
    lcdlink::LcdOperations &m_operations;
    const settings::SettingsFile &m_settings;
    document::FontRecovery *m_recovery;
    bool m_keepFailureShown = false;
    lcdlink::DL *m_dl = nullptr;
    Save *m_saveWindow = nullptr;
    LoadFrm *m_loadWindow = nullptr;
    QPointer<ViewFont> m_overview;
    document::CharsetChoice *m_charset = nullptr;
    QPointer<TextPreview> m_textPreview;
    QPointer<CharacterSetWindow> m_characterSetWindow;
    QPointer<FontImportWindow> m_importWindow;
    bool m_extraHidden = false;
    bool m_exiting = false;
    // Where the last Load or Save found or put the font: where Export As
    // starts until it keeps a folder of its own.
    QString m_fontFolder;

    QPushButton *m_load = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_download = nullptr;
    QPushButton *m_hideExtra = nullptr;
    QPushButton *m_viewFont = nullptr;
    QPushButton *m_clear = nullptr;
    QPushButton *m_exit = nullptr;
    QLabel *m_credit = nullptr;
    QComboBox *m_symbols = nullptr;
    QLabel *m_ascii = nullptr;
    QFrame *m_preview = nullptr;
    platform::DotSquareSet *m_pixels = nullptr;
    platform::NumberedControls<platform::GridButton> m_pixelButtons {QStringLiteral("PixelButton")};
    GridStroke *m_stroke = nullptr;

    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QMenu *m_editMenu = nullptr;
};

} // namespace editor
