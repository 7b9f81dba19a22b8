#pragma once

#include <QObject>

class QComboBox;

namespace document {
class CharsetChoice;
} // namespace document

namespace editor {

// A character typed on the code selector selects the code the character set
// gives it: "." 46, "a" 97 (not "A"), "°" 176 in Latin-1, "ä" 132 in code
// page 437. The selector's own search knows only its entries' text, up to
// "}"; a character without a code changes nothing. Space still opens the
// list, and the list, once open, searches as it always did.
class TypedCode : public QObject
{
    Q_OBJECT

public:
    TypedCode(QComboBox *selector, const document::CharsetChoice &charset);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *m_selector;
    const document::CharsetChoice &m_charset;
};

} // namespace editor
