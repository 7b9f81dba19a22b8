#include "fontfiledialog.h"

#include "platform/filelists.h"
#include "platform/twips.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace editor {

using platform::setTwipsGeometry;

QString composeFontPath(const QString &folder, const QString &name)
{
    return folder + QDir::separator() + name;
}

FontFileDialog::FontFileDialog(const QString &name, const QString &caption, QSize twips,
                               const QString &actionCaption, Action action, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_act(std::move(action))
{
    setObjectName(name);
    setWindowTitle(caption);
    resize(platform::twipsSize(twips.width(), twips.height()));
    platform::useLayoutFont(this);

    m_folders = new platform::DirectoryList(this);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    setTwipsGeometry(m_folders, 0, 0, 2172, 3528);

    m_drives = new platform::DriveList(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    setTwipsGeometry(m_drives, 0, 3600, 2172, 288);

    m_files = new platform::FileList(this);
    m_files->setObjectName(QStringLiteral("File1"));
    setTwipsGeometry(m_files, 2280, 0, 3252, 3528);

    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Text1"));
    setTwipsGeometry(m_name, 2280, 3600, 3132, 288);

    m_action = new QPushButton(actionCaption, this);
    m_action->setObjectName(QStringLiteral("Command1"));
    m_action->setAutoDefault(false);
    setTwipsGeometry(m_action, 5640, 120, 1332, 372);

    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("Command2"));
    m_cancel->setAutoDefault(false);
    setTwipsGeometry(m_cancel, 5640, 600, 1332, 372);

    // All three lists start at the working directory.
    m_folders->setPath(QDir::currentPath());
    m_files->setPath(m_folders->path());

    connect(m_drives, &platform::DriveList::driveChanged, this,
            [this] { m_folders->setPath(m_drives->currentDirectory()); });
    connect(m_folders, &platform::DirectoryList::pathChanged, this,
            [this] { m_files->setPath(m_folders->path()); });
    connect(m_action, &QAbstractButton::clicked, this, [this] {
        m_act(composeFontPath(m_folders->path(), m_name->text()));
        hide();
    });
    connect(m_cancel, &QAbstractButton::clicked, this, &QWidget::hide);
}

Save::Save(Action saveFile, QWidget *parent)
    : FontFileDialog(QStringLiteral("Save"), QStringLiteral("Save Font"), QSize(7020, 3996),
                     QStringLiteral("Save"), std::move(saveFile), parent)
{
    m_files->setEnabled(false);
    setTabOrder(m_drives, m_folders);
    setTabOrder(m_folders, m_files);
    setTabOrder(m_files, m_action);
    setTabOrder(m_action, m_cancel);
    setTabOrder(m_cancel, m_name);
    m_drives->setFocus();
}

LoadFrm::LoadFrm(Action loadFile, QWidget *parent)
    : FontFileDialog(QStringLiteral("LoadFrm"), QStringLiteral("Load Font File"), QSize(7116, 3948),
                     QStringLiteral("Load"), std::move(loadFile), parent)
{
    setTabOrder(m_name, m_cancel);
    setTabOrder(m_cancel, m_action);
    setTabOrder(m_action, m_files);
    setTabOrder(m_files, m_folders);
    setTabOrder(m_folders, m_drives);
    m_name->setFocus();
    connect(m_files, &platform::FileList::fileClicked, this,
            [this] { m_name->setText(m_files->fileName()); });
}

} // namespace editor
