#pragma once

#include <QComboBox>
#include <QListWidget>

namespace platform {

// Paths in these lists are the platform's own: "/home/ann" or
// "C:\Users\ann". A folder's path ends with a separator only at a root.
QString nativeFolderPath(const QString &path);

// The drives, or where there are no drive letters, the mounted volumes that
// are valid and ready, by their root path. It starts at the volume of the
// working directory.
class DriveList : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveList(QWidget *parent = nullptr);

    // The root of the chosen drive.
    QString drive() const;
    // The folder a directory list moves to when this drive is chosen: the
    // working directory where it lies on that drive, else the drive's root.
    QString currentDirectory() const;
    static QString currentDirectoryOn(const QString &root, const QString &workingDirectory);

signals:
    void driveChanged();
};

// The chain of folders from the root down to the current one, then the
// current folder's subfolders. Opening one (double click or Enter) moves
// there.
class DirectoryList : public QListWidget
{
    Q_OBJECT

public:
    explicit DirectoryList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    // Moves to the folder and raises pathChanged.
    void setPath(const QString &path);

signals:
    void pathChanged();

private:
    void open(QListWidgetItem *item);

    QString m_path;
};

// The files of one folder, by their bare names: all of them, no pattern.
// It lists what the folder held when its path was last set.
class FileList : public QListWidget
{
    Q_OBJECT

public:
    explicit FileList(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    // The selected name, or empty.
    QString fileName() const;

signals:
    // The user chose a file, by mouse or keyboard.
    void fileClicked();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_path;
    // While set, a change of the current row picks no file.
    bool m_quiet = false;
};

} // namespace platform
