/*
 * Watches the key presses of a combo box and turns a single printable character into the entry of
 * its code. Keys it lets through return false and reach the box's own handling; those it takes,
 * including a character without a code, return true.
 */
#include "editor/typedcode.h"

#include "document/charsetchoice.h"
#include "font/glyphtable.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

namespace editor {

TypedCode::TypedCode(QComboBox *selector, const document::CharsetChoice &charset)
    : QObject(selector), m_selector(selector), m_charset(charset)
{
    selector->installEventFilter(this);
}

bool TypedCode::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_selector || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const std::u32string typed = key->text().toStdU32String();
    if (typed.size() != 1 || typed.front() == U' ' || !QChar::isPrint(typed.front()))
        return false;
    const std::optional<int> code = m_charset.set().code(typed.front());
    if (!code) {
        QApplication::beep();
        return true;
    }
    // Entries are indexed from FirstCode, 32: "." has code 46 and selects index 14.
    m_selector->setCurrentIndex(*code - font::FirstCode);
    return true;
}

} // namespace editor
