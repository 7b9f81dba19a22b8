/*
 * Builds the shared window for picking a font file and its two variants, one for saving and one
 * for loading. Control runs down a chain: a new drive sets the folder list, whose pathChanged sets
 * the file list. The action button joins the chosen folder and the typed name and emits the path;
 * reading or writing the file is left to whoever receives it.
 */
#include "editor/fontfiledialog.h"

#include "platform/controls.h"
#include "platform/filelists.h"
#include "platform/twips.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace editor {

using platform::makeControl;

// Does not check the name: an empty one gives the folder with a separator at its end.
QString composeFontPath(const QString &folder, const QString &name)
{
    return folder + QDir::separator() + name;
}

// Sizes and positions are in twips, each control's as left, top, width and height. The variants
// set only the tab order, the focus and what the file list does.
FontFileDialog::FontFileDialog(const QString &name, const QString &caption, QSize twips,
                               const QString &actionCaption, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    platform::setWindowWithoutControlBox(this);
    setWindowTitle(caption);
    resize(platform::twipsSize(twips.width(), twips.height()));
    platform::useLayoutFont(this);

    m_folders = makeControl<platform::DirectoryList>(this, "Dir1", {0, 0, 2172, 3528});
    m_drives = makeControl<platform::DriveList>(this, "Drive1", {0, 3600, 2172, 288});
    m_files = makeControl<platform::FileList>(this, "File1", {2280, 0, 3252, 3528});
    m_name = makeControl<QLineEdit>(this, "Text1", {2280, 3600, 3132, 288});
    m_action = makeControl<QPushButton>(this, "Command1", {5640, 120, 1332, 372}, actionCaption);
    m_cancel = makeControl<QPushButton>(this, "Command2", {5640, 600, 1332, 372}, tr("Cancel"));

    // All three lists start at the working directory.
    m_folders->setPath(QDir::currentPath());
    // Set by hand, because the connection that makes the files follow the folder is made only
    // further down.
    m_files->setPath(m_folders->path());

    connect(m_drives, &platform::DriveList::driveChanged, this,
            [this] { m_folders->setPath(m_drives->currentDirectory()); });
    connect(m_folders, &platform::DirectoryList::pathChanged, this,
            [this] { m_files->setPath(m_folders->path()); });
    connect(m_action, &QAbstractButton::clicked, this, [this] {
        // Emitted before hiding, so directly connected slots run while the window is still
        // visible. The folder comes from the directory list and the name from the text box; the
        // file list's selection plays no part.
        emit fileChosen(composeFontPath(m_folders->path(), m_name->text()));
        hide();
    });
    connect(m_cancel, &QAbstractButton::clicked, this, &QWidget::hide);
}

Save::Save(QWidget *parent)
    : FontFileDialog(QStringLiteral("Save"), tr("Save Font"), QSize(7020, 3996), tr("Save"), parent)
{
    // Disabled, the list still follows the folder but takes no clicks, so it cannot change the
    // name.
    m_files->setEnabled(false);
    platform::setTabChain({m_drives, m_folders, m_files, m_action, m_cancel, m_name});
    m_drives->setFocus();
}

LoadFrm::LoadFrm(QWidget *parent)
    : FontFileDialog(QStringLiteral("LoadFrm"), tr("Load Font File"), QSize(7116, 3948), tr("Load"),
                     parent)
{
    platform::setTabChain({m_name, m_cancel, m_action, m_files, m_folders, m_drives});
    m_name->setFocus();
    // A click only copies the name into the box, replacing what was typed; nothing is loaded until
    // the action button is pressed.
    connect(m_files, &platform::FileList::fileClicked, this,
            [this] { m_name->setText(m_files->fileName()); });
}

} // namespace editor
