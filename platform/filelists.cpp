/*
 * Fills three list widgets for browsing the disk: drives, folders and files. They are not
 * connected to each other here: the drive and folder lists raise a signal when they move, and
 * whoever owns them passes the new path on through setPath(). Items of the first two keep their
 * real path as item data, apart from the text shown, and the file list keeps bare names. In the
 * file list, m_quiet separates row changes made by the program or by Qt from the user's choices.
 */
#include "platform/filelists.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>

namespace platform {

namespace {

constexpr int pathRole = Qt::UserRole;
constexpr int indentStep = 2;

QString withoutTrailingSeparator(QString path)
{
    // A root keeps its separator, since "C:" without it would name the current folder of that
    // drive, not its root.
    while (path.size() > 1 && path.endsWith(u'/') && !QDir(path).isRoot())
        path.chop(1);
    return path;
}

} // namespace

QString nativeFolderPath(const QString &path)
{
    return QDir::toNativeSeparators(withoutTrailingSeparator(QDir::cleanPath(path)));
}

DriveList::DriveList(QWidget *parent) : QComboBox(parent)
{
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo &drive : QDir::drives())
        roots << drive.absolutePath();
#else
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            roots << volume.rootPath();
    }
#endif
    // The working directory's volume is added even where the enumeration above left it out, so
    // that the list can start there.
    const QString here = QStorageInfo(QDir::currentPath()).rootPath();
    if (!here.isEmpty() && !roots.contains(here))
        roots << here;
    std::sort(roots.begin(), roots.end());
    // unique() drops only neighbours that are equal, so the sort must come first.
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    for (const QString &root : roots)
        addItem(QDir::toNativeSeparators(root), root);
    // indexOf() gives -1 where the volume is unknown; the first entry is taken then.
    setCurrentIndex(std::max(0, int(roots.indexOf(here))));
    connect(this, &QComboBox::currentIndexChanged, this, &DriveList::driveChanged);
}

QString DriveList::drive() const
{
    return currentData().toString();
}

QString DriveList::currentDirectory() const
{
#ifdef Q_OS_WIN
    // "D:" on its own names the current directory of drive D.
    return nativeFolderPath(QFileInfo(drive().left(2)).absoluteFilePath());
#else
    return currentDirectoryOn(drive(), QDir::currentPath());
#endif
}

QString DriveList::currentDirectoryOn(const QString &root, const QString &workingDirectory)
{
    // With the working directory "/home/ann" on the volume "/", the root "/" gives "/home/ann",
    // while "/mnt/usb" gives "/mnt/usb" itself.
    if (QStorageInfo(workingDirectory).rootPath() == root)
        return nativeFolderPath(workingDirectory);
    return nativeFolderPath(root);
}

DirectoryList::DirectoryList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, &DirectoryList::open);
}

void DirectoryList::setPath(const QString &path)
{
    const QString absolute = QDir::cleanPath(QDir(path).absolutePath());
    m_path = nativeFolderPath(absolute);
    clear();

    const QStyle *style = QApplication::style();
    const QIcon openIcon = style->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style->standardIcon(QStyle::SP_DirClosedIcon);

    QStringList chain;
    // Climbs from the folder to the root, prepending, so the chain ends up root first. A failing
    // cdUp() ends the climb too, which keeps the loop finite.
    for (QDir dir(absolute);;) {
        chain.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    for (const QString &folder : chain) {
        // A root has no file name, so its whole path is shown.
        const QString name =
            QDir(folder).isRoot() ? QDir::toNativeSeparators(folder) : QFileInfo(folder).fileName();
        // For "/home/ann" the rows are "/", then "home" after 2 spaces and "ann" after 4; its
        // subfolders follow after 6.
        auto *item = new QListWidgetItem(openIcon, QString(depth * indentStep, u' ') + name, this);
        item->setData(pathRole, folder);
        ++depth;
    }
    // The last row so far is the folder itself, so this must run before the subfolders are added.
    setCurrentRow(count() - 1);

    const QFileInfoList subfolders = QDir(absolute).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                                                  QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &folder : subfolders) {
        auto *item = new QListWidgetItem(
            closedIcon, QString(depth * indentStep, u' ') + folder.fileName(), this);
        item->setData(pathRole, folder.absoluteFilePath());
    }
    emit pathChanged();
}

void DirectoryList::open(QListWidgetItem *item)
{
    // The path is taken out of the item first, because setPath() clears the list and deletes the
    // item.
    setPath(item->data(pathRole).toString());
}

FileList::FileList(QWidget *parent) : QListWidget(parent)
{
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 means that no file is current, as after clear(), and is no choice.
        if (row >= 0 && !m_quiet)
            emit fileClicked();
    });
    // A click on the file that is already current changes no row, so it needs this signal to
    // count.
    connect(this, &QListWidget::itemClicked, this, [this] { emit fileClicked(); });
}

void FileList::setPath(const QString &path)
{
    m_path = nativeFolderPath(QDir(path).absolutePath());
    // Refilling the list may move the current row, which must not look like a choice.
    m_quiet = true;
    clear();
    addItems(QDir(path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    m_quiet = false;
}

void FileList::focusInEvent(QFocusEvent *event)
{
    // Qt makes the first file current when the list takes the focus: no
    // choice of the user's, and it must not replace a name typed already.
    m_quiet = true;
    QListWidget::focusInEvent(event);
    m_quiet = false;
}

void FileList::keyPressEvent(QKeyEvent *event)
{
    // Taking the focus makes a file current without picking it, so a key
    // that leaves the row where it was (Space, Home on the first file, Down
    // on the last) must still pick it. Each of these keys picks the file it
    // leaves current, once, rather than only when the row changes.
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
        // Silences currentRowChanged while Qt moves the row, or the file would be reported twice.
        m_quiet = true;
        QListWidget::keyPressEvent(event);
        m_quiet = false;
        if (currentRow() >= 0)
            emit fileClicked();
        return;
    default:
        // Other keys that move the row, such as Page Down, report their file through
        // currentRowChanged.
        QListWidget::keyPressEvent(event);
    }
}

QString FileList::fileName() const
{
    const QListWidgetItem *item = currentItem();
    return item ? item->text() : QString();
}

} // namespace platform
