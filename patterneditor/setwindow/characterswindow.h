#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace platform {
class DialogService;
} // namespace platform

namespace patterneditor {

class SetDocument;
enum class SetForm;

// The eight characters of the set, slots 0 to 7, each with its picture and
// its code line. A click picks the slot the boxes show; the buttons and the
// list's menu act on the slot picked, save and open the set's file, copy
// the set in a firmware's form and read characters back from the
// clipboard.
class CharactersWindow : public QDialog
{
    Q_OBJECT

public:
    CharactersWindow(SetDocument &document, platform::DialogService &dialogs,
                     QWidget *parent = nullptr);

    // Save Set… and Open Set…: false where nothing was written or read.
    bool saveSet();
    bool openSet();
    // Opens a set's file: false, with the message shown, where it is none.
    bool openSetFile(const QString &path);
    void copyAs(SetForm form);
    void setFromClipboard();

signals:
    // Big Digits… in the list's menu.
    void bigDigitsRequested();

private:
    void refresh();
    void showMenu(const QPoint &position);

    SetDocument &m_document;
    platform::DialogService &m_dialogs;
    QListWidget *m_slots = nullptr;
    QLabel *m_shown = nullptr;
    QString m_file; // the set's file, where it was saved or opened
};

} // namespace patterneditor
