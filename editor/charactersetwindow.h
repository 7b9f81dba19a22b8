#pragma once

#include "charset/set/characterset.h"

#include <QWidget>

class QComboBox;
class QTableWidget;
class QTableWidgetItem;

namespace platform {
class DialogService;
} // namespace platform

namespace document {
class CharsetChoice;
} // namespace document

namespace editor {

// What codes 128 to 191 stand for: the set chosen from a list, its 64 codes
// in a table with their characters, which can be edited for an own set.
// Every choice and edit holds at once, and is kept.
class CharacterSetWindow : public QWidget
{
    Q_OBJECT

public:
    CharacterSetWindow(platform::DialogService &dialogs, document::CharsetChoice &charset,
                       QWidget *parent = nullptr);

private:
    void kindChosen(int position);
    void characterEdited(QTableWidgetItem *item);
    void showSet();

    platform::DialogService &m_dialogs;
    document::CharsetChoice &m_charset;
    QComboBox *m_kind = nullptr;
    QTableWidget *m_codes = nullptr;
    bool m_showing = false;
};

} // namespace editor
