#include "patterneditor/window/main.h"

#include "patterneditor/code/cellgrid.h"
#include "patterneditor/code/codeforms.h"
#include "patterneditor/code/codeline.h"
#include "platform/arguments/programarguments.h"
#include "platform/checkbox.h"
#include "platform/controls.h"
#include "platform/dotsquareset.h"
#include "platform/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <limits>

namespace patterneditor {

using platform::makeControl;
using platform::setTwipsGeometry;

namespace {

// Row 7, the cursor line, stands an extra 120 twips below row 6 in both grids.
int rowTop(int row, int step)
{
    return 120 + step * row + (row == CursorLine ? 120 : 0);
}

QFrame *whiteFrame(QWidget *parent, const char *name, const platform::TwipsRect &place)
{
    auto *frame = makeControl<QFrame>(parent, name, place);
    frame->setFrameShape(QFrame::NoFrame);
    platform::setBackground(frame, Qt::white);
    return frame;
}

QLineEdit *textBox(QWidget *parent, const char *name, const platform::TwipsRect &place)
{
    auto *box = makeControl<QLineEdit>(parent, name, place);
    // QLineEdit cuts text at 32767 characters by default; a long name must
    // still reach Code whole, with all eight values after it.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

CellState cellState(Qt::CheckState state)
{
    switch (state) {
    case Qt::Unchecked:
        return CellState::Unchecked;
    case Qt::PartiallyChecked:
        return CellState::Greyed;
    case Qt::Checked:
        return CellState::Checked;
    }
    return CellState::Unchecked;
}

} // namespace

Main::Main(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Main"));
    platform::setFixedWindow(this, innerSize(), platform::CloseBox::Yes);
    setWindowTitle(tr("Dotwren"));
    platform::useLayoutFont(this);

    m_boxesFrame = whiteFrame(this, "Frame1", {0, 0, 1332, 2412});
    m_previewFrame = whiteFrame(this, "Frame2", {1320, 0, 852, 1332});

    m_preview = new platform::DotSquareSet(QStringLiteral("Pixel"),
                                           {QColor(192, 192, 192), Qt::black}, m_previewFrame);
    for (int i = 0; i < CellCount; ++i) {
        const int row = i / CellColumns;
        const int column = i % CellColumns;
        auto *box = new platform::CheckBox(m_boxesFrame);
        box->setAccessibleName(tr("row %1, column %2").arg(row + 1).arg(column + 1));
        platform::setBackground(box, Qt::white);
        setTwipsGeometry(box, 120 + 240 * column, rowTop(row, 240), 252, 252);
        m_boxes.add(box);
        connect(box, &QAbstractButton::clicked, this, [this, i] { boxClicked(i); });

        m_preview->addSquare(120 + 120 * column, rowTop(row, 120), 132, 132);
    }

    m_cursorLineLabel =
        makeControl<QLabel>(m_boxesFrame, "Label1", {120, 2160, 972, 252}, tr("(Cursor Line)"));
    platform::setBackground(m_cursorLineLabel, Qt::white);
    // The layout was drawn for a narrower font than most systems have: the
    // caption is set smaller rather than clipped.
    m_cursorLineLabel->setFont(platform::fontToFit(m_cursorLineLabel->font(),
                                                   m_cursorLineLabel->text(),
                                                   m_cursorLineLabel->contentsRect().width()));

    m_done = makeControl<QPushButton>(this, "Command1", {2280, 120, 1212, 372}, tr("Done"));

    m_credit = makeControl<QLabel>(this, "Label3", {2400, 720, 1812, 1692},
                                   tr("Dotwren\nby the Dotwren developers\n\nDotwren designs "
                                      "custom characters for HD44780 and compatible LCDs."));
    m_credit->setWordWrap(true);
    m_credit->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_nameLabel = makeControl<QLabel>(this, "Label2", {1440, 1440, 732, 252}, tr("Name:"));

    m_charName = textBox(this, "CharName", {1440, 1680, 732, 288});
    m_charName->setText(QStringLiteral("Char0"));

    m_code = textBox(this, "Code", {0, 2640, 4332, 288});
    m_code->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_code, &QWidget::customContextMenuRequested, this, &Main::showCodeMenu);

    // Rows 0 to 6, then the code box, then the cursor line, as the boxes were
    // first laid out.
    QList<QWidget *> tabOrder;
    for (int i = 0; i < CursorLine * CellColumns; ++i)
        tabOrder << m_boxes[i];
    tabOrder << m_code;
    for (int i = CursorLine * CellColumns; i < CellCount; ++i)
        tabOrder << m_boxes[i];
    tabOrder << m_charName << m_done << m_boxes[0];
    platform::setTabChain(tabOrder);
    m_boxes[0]->setFocus();

    connect(m_done, &QAbstractButton::clicked, this, &Main::done);

    UpdateCode();
}

QSize Main::innerSize()
{
    return platform::twipsSize(4428, 3000);
}

CellGrid Main::cells() const
{
    CellGrid grid;
    for (int i = 0; i < CellCount; ++i)
        grid.setState(i, cellState(m_boxes[i]->checkState()));
    return grid;
}

void Main::UpdateCode()
{
    const std::string name = m_charName->text().toStdString();
    m_code->setText(QString::fromStdString(MakeCodeLine(name, cells())));
    // Show the line from its beginning, the name first.
    m_code->setCursorPosition(0);
}

void Main::boxClicked(int index)
{
    // Two separate tests: a greyed box leaves its square as it was.
    if (m_boxes[index]->checkState() == Qt::Checked)
        m_preview->setMemberFilled(index, true);
    if (m_boxes[index]->checkState() == Qt::Unchecked)
        m_preview->setMemberFilled(index, false);
    UpdateCode();
}

void Main::showCodeMenu(const QPoint &position)
{
    QMenu *menu = m_code->createStandardContextMenu();
    QAction *standardEntries = menu->actions().value(0);
    const auto addEntry = [&](const QString &text, auto handler) {
        auto *entry = new QAction(text, menu);
        connect(entry, &QAction::triggered, this, handler);
        menu->insertAction(standardEntries, entry);
    };
    addEntry(tr("Copy as C"), [this] { copyAs(CodeForm::C); });
    addEntry(tr("Copy as Arduino"), [this] { copyAs(CodeForm::Arduino); });
    addEntry(tr("Copy as MicroPython"), [this] { copyAs(CodeForm::MicroPython); });
    addEntry(tr("Set Boxes from Clipboard"), [this] { setBoxesFromClipboard(); });
    menu->insertSeparator(standardEntries);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_code->mapToGlobal(position));
}

void Main::copyAs(CodeForm form)
{
    const std::string name = m_charName->text().toStdString();
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(makeCodeForm(form, name, cells())));
}

void Main::setBoxesFromClipboard()
{
    const std::optional<RowBytes> rows =
        readRowBytes(QGuiApplication::clipboard()->text().toStdString());
    if (!rows) {
        QApplication::beep();
        return;
    }
    CellGrid grid;
    for (int row = 0; row < CellRows; ++row)
        grid.setRowByte(row, (*rows)[static_cast<std::size_t>(row)]);
    // The text says every dot, so a greyed box is greyed no more.
    for (int i = 0; i < CellCount; ++i) {
        const bool lit = grid.state(i) == CellState::Checked;
        m_boxes[i]->setCheckState(lit ? Qt::Checked : Qt::Unchecked);
        m_preview->setMemberFilled(i, lit);
    }
    UpdateCode();
}

void Main::done()
{
    close();
    emit exitRequested();
}

platform::ProgramArguments programArguments()
{
    return platform::ProgramArguments(
        QStringLiteral("dotwren"), QStringLiteral(DOTWREN_VERSION),
        patterneditor::Main::tr(
            "Designs one 5 x 8 custom character for HD44780 and compatible character LCDs "
            "and shows its code line, the character's name, \"data\" and its eight row "
            "bytes, for you to copy."));
}

int run(QApplication &app)
{
    // The close box ends the program too: it closes the last window.
    Main window;
    QObject::connect(
        &window, &Main::exitRequested, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    window.show();
    return QApplication::exec();
}

} // namespace patterneditor
