/*
 * Lists recovery entries in a dialog and reports the one picked through entryChosen; restoring it
 * is left to the receiver. The constructor fills the list in the order of m_entries, so a row of
 * the list is also the index of its entry, and choose relies on that. The Restore button and the
 * activation of a row both end in choose, while Cancel just rejects.
 */
#include "editor/restorewindow.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace editor {

RestoreWindow::RestoreWindow(QList<recovery::RecoveryEntry> entries, QWidget *parent)
    : QDialog(parent), m_entries(std::move(entries))
{
    setObjectName(QStringLiteral("Restore"));
    setWindowTitle(tr("Restore"));
    // The dialog deletes itself once closed, so it has to be created with new, and a pointer to it
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(m_entries.isEmpty() ? tr("Nothing has been kept to restore.")
                                                 : tr("Fonts that can be restored, newest first:"),
                             this);
    label->setObjectName(QStringLiteral("Caption"));
    layout->addWidget(label);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("Entries"));
    // A path may break after any of its folders' slashes where it wraps.
    for (int i = 0; i < m_entries.size(); ++i)
        m_list->addItem(entryLine(i + 1, m_entries[i]).replace(u'/', QStringLiteral("/\u200B")));
    // Each entry whole: the window is as wide as its longest line, as far as
    // the screen lets it; a line longer than that wraps.
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setWordWrap(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int widest = 0;
    for (int i = 0; i < m_list->count(); ++i)
        widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(m_list->item(i)->text()));
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // On a screen with 1920 pixels available the list asks for at most 1728; 1024 stands in where
    // there is no screen to measure.
    const int most = screen ? screen->availableGeometry().width() * 9 / 10 : 1024;
    // The text's width alone would wrap the longest line: the frame on both sides, a vertical
    // scroll bar and some padding take their share too.
    m_list->setMinimumWidth(std::min(most,
                                     widest + 2 * m_list->frameWidth() +
                                         m_list->verticalScrollBar()->sizeHint().width() +
                                         4 * m_list->spacing() + 16));
    layout->addWidget(m_list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_restore = buttons->addButton(tr("Restore"), QDialogButtonBox::AcceptRole);
    m_restore->setObjectName(QStringLiteral("RestoreButton"));
    layout->addWidget(buttons);

    // The box's accepted signal goes to choose and not straight to accept, which would close the
    // dialog without naming an entry.
    connect(buttons, &QDialogButtonBox::accepted, this, &RestoreWindow::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemActivated, this, &RestoreWindow::choose);
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this](int row) { m_restore->setEnabled(row >= 0); });
    if (!m_entries.isEmpty())
        m_list->setCurrentRow(0);
    // An empty list has no change of row to report, so the button's first state is set here.
    m_restore->setEnabled(!m_entries.isEmpty());
}

QString RestoreWindow::entryLine(int number, const recovery::RecoveryEntry &entry)
{
    // All three values go into one arg call, which replaces them in a single pass: a name that
    // itself contains "%1" stays as it is.
    return tr("%1  %2  %3")
        .arg(QString::number(number), recovery::RecoveryStore::timeText(entry.time),
             recovery::RecoveryStore::entryName(entry));
}

void RestoreWindow::choose()
{
    const int row = m_list->currentRow();
    if (row < 0 || row >= m_entries.size())
        return;
    // The entry is copied before the dialog closes, so the signal's reference does not point into
    // m_entries. Receivers run with the dialog already closed; its deletion waits for the event
    // loop, so emitting after accept still works.
    const recovery::RecoveryEntry entry = m_entries[row];
    accept();
    emit entryChosen(entry);
}

} // namespace editor
