#pragma once

#include "platform/numberedcontrols.h"

#include <QWidget>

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

namespace patterneditor {

class CellGrid;
enum class CodeForm;

// dotwren's only window: 40 check boxes for the dots of one 5 x 8 character,
// a preview of dot squares beside them, a name box, and the code line along
// the bottom for the user to copy. Code's context menu also copies the
// character as C, Arduino or MicroPython source and sets the boxes from the
// clipboard. The boxes are the only store of the character; the code line
// exists only as the text of Code.
class Main : public QWidget
{
    Q_OBJECT

public:
    explicit Main(QWidget *parent = nullptr);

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
};

// dotwren's arguments: --help and --version.
platform::ProgramArguments programArguments();

// The program: shows the window and runs until Done or the close box ends
// it, with the status the program exits with.
int run(QApplication &app);

} // namespace patterneditor
