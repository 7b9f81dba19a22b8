/*
 * Puts modal message boxes and file choosers on screen and hands the user's answer back as a plain
 * value. The two message methods go through run() with the stored caption, while the two choosers
 * build a QFileDialog for the one call and take their caption from the caller. A cancelled chooser
 * gives empty strings, not an error.
 */
#include "platform/dialogservice.h"

#include <QFileDialog>
#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::StandardButton run(QWidget *parent, const QString &caption, const QString &text,
                                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, buttons, parent);
    box.setWindowModality(Qt::ApplicationModal);
    // Left to itself, Qt guesses the format, and a text that looks like HTML would be rendered
    // instead of shown as written.
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

MessageBoxDialogs::MessageBoxDialogs(QString caption) : m_caption(std::move(caption)) { }

void MessageBoxDialogs::showMessage(QWidget *parent, const QString &text)
{
    run(parent, m_caption, text, QMessageBox::Ok);
}

bool MessageBoxDialogs::askYesNo(QWidget *parent, const QString &text)
{
    // Any answer but Yes, closing the box included, counts as no.
    return run(parent, m_caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

SaveChoice MessageBoxDialogs::chooseSaveFile(QWidget *parent, const QString &caption,
                                             const QString &folder, const QStringList &filters,
                                             const QString &filter)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // Picks among the filters just set, so it has to follow setNameFilters().
    dialog.selectNameFilter(filter);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

QString MessageBoxDialogs::chooseOpenFile(QWidget *parent, const QString &caption,
                                          const QString &folder, const QStringList &filters)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace platform
