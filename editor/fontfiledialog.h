#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace platform {
class DirectoryList;
class DriveList;
class FileList;
} // namespace platform

namespace editor {

// The folder, one separator and the name as typed, with nothing trimmed or
// added. At a root, whose path ends with a separator already, the separator
// is doubled ("//lcd.fnt"), which the file system reads as one.
QString composeFontPath(const QString &folder, const QString &name);

// What Save and LoadFrm share: a drive list, a directory list, a file list,
// the name box and two buttons. The first button says the composed path with
// fileChosen, then hides the window; Cancel only hides it. Each window keeps its drive,
// folder and name while hidden.
class FontFileDialog : public QWidget
{
    Q_OBJECT

signals:
    void fileChosen(const QString &FileName);

protected:
    FontFileDialog(const QString &name, const QString &caption, QSize twips,
                   const QString &actionCaption, QWidget *parent);

    platform::DriveList *m_drives = nullptr;
    platform::DirectoryList *m_folders = nullptr;
    platform::FileList *m_files = nullptr;
    QLineEdit *m_name = nullptr;
    QPushButton *m_action = nullptr;
    QPushButton *m_cancel = nullptr;
};

// "Save Font": its file list only shows what the folder holds.
class Save : public FontFileDialog
{
    Q_OBJECT

public:
    explicit Save(QWidget *parent);
};

// "Load Font File": a file chosen in the list fills in the name.
class LoadFrm : public FontFileDialog
{
    Q_OBJECT

public:
    explicit LoadFrm(QWidget *parent);
};

} // namespace editor
