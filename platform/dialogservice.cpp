#include "platform/dialogservice.h"

#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::StandardButton run(QWidget *parent, const QString &caption, const QString &text,
                                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, buttons, parent);
    box.setWindowModality(Qt::ApplicationModal);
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
    return run(parent, m_caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

} // namespace platform
