#pragma once

#include "charset/set/displaytext.h"
#include "display/displaymodel.h"
#include "platform/settings/settingsfile.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class DialogService;
} // namespace platform

namespace lcdlink {
class LcdOperations;
class SendToDisplay;
} // namespace lcdlink

namespace document {
class CharsetChoice;
class FontDocument;
} // namespace document

namespace editor {

class PreviewScreen;

// Text on the display's screen as a full download shows it, the text in
// place of the test text, laid out as render lays it out and drawn anew at
// every change of the font, the text or the character set. Under the screen
// it says which characters have no code and why a line goes on in the next.
// A click on a cell picks its glyph; Send to Display sends the text as show
// sends it. The text, the window's place and the folder of Save Picture are
// kept in the settings file's [preview] group.
class TextPreview : public QWidget
{
    Q_OBJECT

public:
    TextPreview(platform::DialogService &dialogs, const document::FontDocument &document,
                const document::CharsetChoice &charset, lcdlink::LcdOperations &operations,
                const settings::SettingsFile &settings, QWidget *parent = nullptr);

    // The screen shown now, as the display model has it.
    const display::DisplayModel &display() const { return m_display; }
    // Writes the screen as a PNG of 120 x 32 pixels, as render does; a
    // failure is shown.
    bool savePicture(const QString &path);
    // The text as typed, a line break between its lines.
    QString text() const;

signals:
    // A cell with a glyph was clicked: its code.
    void codeChosen(int code);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void redraw();
    void cellClicked(int cell);
    void savePictureAsked();
    void sendToDisplayAsked();
    QString statusText() const;

    platform::DialogService &m_dialogs;
    const document::FontDocument &m_document;
    const document::CharsetChoice &m_charset;
    lcdlink::LcdOperations &m_operations;
    const settings::SettingsFile &m_settings;
    charset::DisplayText m_shown;
    display::DisplayModel m_display;
    charset::ScreenCodes m_cells {};

    QPlainTextEdit *m_text = nullptr;
    PreviewScreen *m_screen = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_send = nullptr;
    lcdlink::SendToDisplay *m_sendWindow = nullptr;
};

} // namespace editor
