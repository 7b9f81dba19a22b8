#pragma once

#include <QString>

class QWidget;

namespace platform {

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
};

// Message boxes on screen, with the program's title as their caption.
class MessageBoxDialogs : public DialogService
{
public:
    explicit MessageBoxDialogs(QString caption);

    void showMessage(QWidget *parent, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;

private:
    QString m_caption;
};

} // namespace platform
