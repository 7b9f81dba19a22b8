#pragma once

#include "recovery/recoverystore.h"

#include <QDialog>
#include <QList>

class QListWidget;
class QPushButton;

namespace editor {

// Restore…: what the safety net can bring back, newest first and numbered
// as pixelkiln --restore lists it. It only shows the list and says which
// entry the user chose.
class RestoreWindow : public QDialog
{
    Q_OBJECT

public:
    explicit RestoreWindow(QList<recovery::RecoveryEntry> entries, QWidget *parent = nullptr);

    // "1  2026-12-25 20:30:01  the font of the last run"
    static QString entryLine(int number, const recovery::RecoveryEntry &entry);

signals:
    void entryChosen(const recovery::RecoveryEntry &entry);

private:
    void choose();

    QList<recovery::RecoveryEntry> m_entries;
    QListWidget *m_list = nullptr;
    QPushButton *m_restore = nullptr;
};

} // namespace editor
