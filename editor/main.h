#pragma once

#include "lcdlink/dl.h"
#include "font/glyphtable.h"
#include "platform/indexedset.h"
#include "lcdlink/lcdoperations.h"
#include "lcdlink/port.h"

#include <QPointer>
#include <QWidget>
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace platform {
class DialogService;
class DotSquareSet;
class GridButton;
} // namespace platform

namespace editor {

class ViewFont;
// pixelkiln's editor window: one glyph at a time on a grid of 48 buttons, a
// small preview above it, the code selector, and the buttons that reach the
// rest of the program. It owns the font for the whole run. Only its Exit
// button ends the program.
class Main : public QWidget, public lcdlink::DownloadHost
{
    Q_OBJECT

public:
    explicit Main(platform::DialogService &dialogs, QWidget *parent = nullptr);

    // The window's fixed inner area, 4212 x 4284 twips.
    static QSize innerSize();

    // Shows the dots of Letter, the selected code, and its number in Label1.
    void LoadLetter(int Letter);

    // Writes the whole font to the file, replacing it only once all is
    // written; a failure is reported and loses nothing.
    void SaveFile(const QString &FileName);
    // Reads a font file; only a file read whole replaces the font, and code 33
    // is shown then. A bad file is reported and changes nothing.
    void LoadFile(const QString &FileName);

    // Draws glyph C_Char on the overview with its origin at X, Y (twips),
    // using the dot squares from CPX on, then advances CPX by 48 and C_Char
    // by 1. Called once per glyph, in code order, while the overview loads.
    void MakeChar(int X, int Y);
    // The overview's counters: the next dot square and the next glyph.
    int CPX = 0;
    int C_Char = 0;

    // Glyph page 1 or 2 to the display, on the port chosen in the download
    // window; a preview, not stored.
    void DownLoad(int Page) override;
    // Both glyph pages, stored as the page pair chosen in the download window,
    // then the test text in the new font.
    void DlTo() override;
    lcdlink::LcdOperations &lcdOperations() override { return m_lcd; }
    lcdlink::Port &port() { return m_port; }

    font::GlyphTable &glyphTable() { return m_glyphs; }
    const font::GlyphTable &glyphTable() const { return m_glyphs; }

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
    void toggleDot(int pixel);
    void toggleExtraCells();
    void clearFont();
    void exitProgram();
    void showDownloadWindow();
    void showSaveWindow();
    void showLoadWindow();
    void showOverview();
    void showStartCode();
    platform::DialogService &m_dialogs;
    font::GlyphTable m_glyphs;
    lcdlink::Port m_port;
    lcdlink::LcdOperations m_lcd {m_port, m_dialogs};
    lcdlink::DL *m_dl = nullptr;
    QWidget *m_saveWindow = nullptr;
    QWidget *m_loadWindow = nullptr;
    QPointer<ViewFont> m_overview;
    bool m_exiting = false;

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
    platform::IndexedSet<platform::GridButton> m_pixelButtons {QStringLiteral("PixelButton")};
};

} // namespace editor
