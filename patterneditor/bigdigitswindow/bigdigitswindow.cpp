/*
 * Shows a design's ten digits with the patterns now in the set. The position in the list is the
 * only record of the design in use: picking another one redraws the digits and emits designChosen,
 * but the set changes only through chooseDesign, which Use Design calls. Changes to the document
 * come back through refresh.
 */
#include "patterneditor/bigdigitswindow/bigdigitswindow.h"

#include "patterneditor/bigdigits/bigdigits.h"
#include "patterneditor/lcdpreview/model/displaytext.h"
#include "patterneditor/lcdpreview/window/displaypanel.h"
#include "patterneditor/set/setdocument.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace patterneditor {

namespace {

// The escaped backslash puts the two characters \b in the text, the mark that begins big digits.
constexpr std::u32string_view TenDigits = U"\\b0123456789";

} // namespace

BigDigitsWindow::BigDigitsWindow(SetDocument &document, QWidget *parent)
    : QDialog(parent), m_document(document)
{
    setObjectName(QStringLiteral("BigDigits"));
    setWindowTitle(tr("Big Digits"));

    m_designs = new QComboBox(this);
    m_designs->setObjectName(QStringLiteral("designs"));
    for (const bigdigits::Design &design : bigdigits::designs())
        m_designs->addItem(QString::fromStdString(design.name));
    auto *use = new QPushButton(tr("&Use Design"), this);
    use->setObjectName(QStringLiteral("useDesign"));
    // Otherwise Enter in the dialog could press this button and overwrite slots.
    use->setAutoDefault(false);
    auto *copy = new QPushButton(tr("&Copy as Arduino"), this);
    copy->setObjectName(QStringLiteral("copyArduino"));
    copy->setAutoDefault(false);
    m_digits = new lcdpreview::DisplayPanel(this);
    m_digits->setObjectName(QStringLiteral("digits"));

    auto *choices = new QHBoxLayout;
    choices->addWidget(new QLabel(tr("Design:"), this));
    choices->addWidget(m_designs, 1);
    choices->addWidget(use);
    choices->addWidget(copy);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(m_digits, 0, Qt::AlignCenter);
    layout->addWidget(new QLabel(tr("In the Display Preview (Ctrl+P), \\b begins big digits "
                                    "and \\n or the end of the text ends them."),
                                 this));
    // Ties the window to its size hint, so it grows and shrinks with the panel.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected after the list is filled, as the first item added changes the index. The call
    // below then shows the first design; its designChosen reaches nobody yet, so an owner has to
    // read design itself.
    connect(m_designs, &QComboBox::currentIndexChanged, this, &BigDigitsWindow::showDesign);
    connect(use, &QAbstractButton::clicked, this,
            [this] { chooseDesign(m_designs->currentIndex()); });
    connect(copy, &QAbstractButton::clicked, this, &BigDigitsWindow::copyAsArduino);
    connect(&m_document, &SetDocument::changed, this, &BigDigitsWindow::refresh);
    showDesign();
}

const bigdigits::Design &BigDigitsWindow::design() const
{
    // With nothing selected, -1 becomes 0, the first design.
    return bigdigits::designs().at(std::size_t(std::max(0, m_designs->currentIndex())));
}

void BigDigitsWindow::chooseDesign(int index)
{
    // The list goes first because design reads it; designChosen is thus emitted before the set
    // changes, and not at all for the index already shown.
    m_designs->setCurrentIndex(index);
    m_document.replace(bigdigits::withDesign(m_document.set(), design()));
}

void BigDigitsWindow::showDesign()
{
    const bigdigits::Design &shown = design();
    // Ten digits side by side: a 3 x 2 design needs 30 columns and 2 rows.
    m_digits->setDisplaySize({10 * shown.columns, shown.rows});
    // The window takes the digits' new size at once.
    layout()->activate();
    m_digits->setText(lcdpreview::layOutText(TenDigits, lcdpreview::CharacterRom::A00, &shown));
    refresh();
    emit designChosen(shown);
}

void BigDigitsWindow::refresh()
{
    m_digits->setCustomSet(m_document.set());
}

void BigDigitsWindow::copyAsArduino()
{
    // Edited slots are copied as they stand.
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(bigdigits::arduinoSketch(m_document.set(), design())));
}

} // namespace patterneditor
