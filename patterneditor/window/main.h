#pragma once

#include "platform/dialogservice.h"
#include "platform/numberedcontrols.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QApplication;
class QFrame;
class QLabel;
class QLineEdit;
class QPoint;
class QPushButton;

namespace platform {
class ProgramArguments;
class CheckBox;
class DotSquareSet;
} // namespace platform

namespace lcdpreview {
class DisplayPreview;
} // namespace lcdpreview

namespace patterneditor {

class CellGrid;
class BigDigitsWindow;
class CharactersWindow;
class SetDocument;
enum class CodeForm;

// dotwren's main window: 40 check boxes for the dots of one 5 x 8 character,
// a preview of dot squares beside them, a name box, and the code line along
// the bottom for the user to copy. Code's context menu also copies the
// character as C, Arduino or MicroPython source and sets the boxes from the
// clipboard. The boxes show one slot of the set of eight characters that
// dotwren designs together: each tick and each keystroke of the name changes
// that slot, and picking another slot (Alt+0 to Alt+7, or in the Characters
// window, Ctrl+E) puts its dots and name in the boxes. Ctrl+Z and
// Ctrl+Shift+Z undo and redo every change of the set; Ctrl+S and Ctrl+O save
// and open its file; Ctrl+P shows it on a character LCD. The code line
// exists only as the text of Code.
class Main : public QWidget
{
    Q_OBJECT

public:
    explicit Main(QWidget *parent = nullptr);
    ~Main() override;

    SetDocument &customSet() { return *m_set; }
    // The boxes of messages and file choices; the program's own until a
    // test gives others.
    void setDialogs(platform::DialogService &dialogs) { m_dialogs = &dialogs; }
    // The Characters window, opened where it was not.
    CharactersWindow *showCharacters();
    // The Display Preview (Ctrl+P): the set on a character LCD among the
    // controller's own characters, opened where it was not.
    lcdpreview::DisplayPreview *showDisplayPreview();
    // Big Digits (Ctrl+B, or the Characters window's menu), opened where it
    // was not.
    BigDigitsWindow *showBigDigits();
    // A set's file, as Open Set… reads it: false, with the message shown,
    // where it is none.
    bool openSetFile(const QString &path);

    // The window's fixed inner area, 4428 x 3000 twips.
    static QSize innerSize();

    // Rebuilds the code line from the name box and all 40 boxes, replacing
    // whatever Code holds, hand edits included.
    void UpdateCode();

signals:
    // Done was pressed: the window is closed and the program should end.
    void exitRequested();

private:
    CellGrid cells() const;
    void boxClicked(int index);
    void done();
    void showCodeMenu(const QPoint &position);
    void copyAs(CodeForm form);
    void setBoxesFromClipboard();
    void showSlot();
    void addShortcuts();
    CharactersWindow *charactersWindow();

    QFrame *m_boxesFrame = nullptr;
    QFrame *m_previewFrame = nullptr;
    QLabel *m_cursorLineLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_credit = nullptr;
    QLineEdit *m_charName = nullptr;
    QLineEdit *m_code = nullptr;
    QPushButton *m_done = nullptr;
    platform::DotSquareSet *m_preview = nullptr;
    platform::NumberedControls<platform::CheckBox> m_boxes {QStringLiteral("Px")};
    std::unique_ptr<SetDocument> m_set;
    platform::MessageBoxDialogs m_ownDialogs {QStringLiteral("Dotwren")};
    platform::DialogService *m_dialogs = &m_ownDialogs;
    QPointer<CharactersWindow> m_characters;
    QPointer<lcdpreview::DisplayPreview> m_displayPreview;
    QPointer<BigDigitsWindow> m_bigDigits;
};

// dotwren's arguments: a set's file to open, --help and --version.
platform::ProgramArguments programArguments();

// The program: shows the window, with the set of file where one is given,
// and runs until Done or the close box ends it, with the status the program
// exits with. The set as it ended is kept in the safety net.
int run(QApplication &app, const QString &file = {});

} // namespace patterneditor
