#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

// What the user chose in a dialog that names a file to write: the path and
// the name filter it was chosen under. The path is empty where the dialog
// was cancelled.
struct SaveChoice
{
    QString path;
    QString filter;
};

// The program's message boxes. Each is modal: it blocks its caller until the
// user answers, and no other window reacts meanwhile.
class DialogService
{
public:
    virtual ~DialogService() = default;

    // A text and one OK button.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // A text with Yes and No; true for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &text) = 0;
    // A file to write, chosen in the folder under one of the name filters
    // ("BDF (*.bdf)"), filter selected first.
    virtual SaveChoice chooseSaveFile(QWidget *parent, const QString &caption,
                                      const QString &folder, const QStringList &filters,
                                      const QString &filter) = 0;
    // A file to read, chosen in the folder under the name filters; empty
    // where the dialog was cancelled.
    virtual QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &folder,
                                   const QStringList &filters) = 0;
};

// Message boxes on screen, with the program's title as their caption.
class MessageBoxDialogs : public DialogService
{
public:
    explicit MessageBoxDialogs(QString caption);

    void showMessage(QWidget *parent, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
    SaveChoice chooseSaveFile(QWidget *parent, const QString &caption, const QString &folder,
                              const QStringList &filters, const QString &filter) override;
    QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &folder,
                           const QStringList &filters) override;

private:
    QString m_caption;
};

} // namespace platform
