/*
 * Builds the main window and runs the program around it. The check boxes and the name box are the
 * working copy of one slot: a click or a new name goes from them to the SetDocument, and its
 * changed signal comes back through showSlot, which writes to the widgets only where they differ.
 * The code line and the copied source forms are made from the widgets, not from the document. The
 * other windows are created when first needed and share the same document. run shows the window,
 * opens a file if one is given, and hands the set to the recovery store after the event loop ends.
 */
#include "patterneditor/window/main.h"

#include "patterneditor/bigdigits/bigdigits.h"
#include "patterneditor/bigdigitswindow/bigdigitswindow.h"
#include "patterneditor/code/cellgrid.h"
#include "patterneditor/code/codeforms.h"
#include "patterneditor/code/codeline.h"
#include "patterneditor/commands/commands.h"
#include "patterneditor/lcdpreview/window/displaypreview.h"
#include "patterneditor/set/setdocument.h"
#include "patterneditor/setwindow/characterswindow.h"
#include "platform/arguments/programarguments.h"
#include "platform/checkbox.h"
#include "platform/controls.h"
#include "platform/dotsquareset.h"
#include "platform/settings/settingsfile.h"
#include "platform/twips.h"
#include "recovery/recoverystore.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>

#include <limits>

namespace patterneditor {

using platform::makeControl;
using platform::setTwipsGeometry;

namespace {

// Row 7, the cursor line, stands an extra 120 twips below row 6 in both grids.
int rowTop(int row, int step)
{
    // With the boxes' step of 240, row 6 is at 120 + 1440 = 1560 and row 7 at 120 + 1680 + 120 =
    // 1920; with the preview's step of 120, row 7 is at 1080.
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
    // Reached only by a value outside the three states; it counts as unchecked.
    return CellState::Unchecked;
}

// dotwren's keys, which the name box and the code line would otherwise take
// (Ctrl+E as the end of the line, Alt+1 as a 1): the application's shortcuts
// win over the widget with the focus.
class OwnKeys : public QObject
{
public:
    using QObject::QObject;
    // Has to name the same keys as addShortcuts: a shortcut added there but not here can still be
    // taken by a text box that has the focus.
    static bool isOwn(const QKeyEvent &key)
    {
        // Other modifier bits are dropped, such as the one Qt sets for the number pad, so Alt+1
        // matches from there too. The comparisons below are exact: Ctrl+Shift+S is not taken for
        // Ctrl+S.
        const Qt::KeyboardModifiers modifiers =
            key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        const int code = key.key();
        // Qt numbers the digit keys in a row, so one range covers the eight slots.
        if (modifiers == Qt::AltModifier && code >= Qt::Key_0 && code <= Qt::Key_7)
            return true;
        if (modifiers == Qt::ControlModifier &&
            (code == Qt::Key_E || code == Qt::Key_Z || code == Qt::Key_S || code == Qt::Key_O ||
             code == Qt::Key_P || code == Qt::Key_B))
            return true;
        return modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && code == Qt::Key_Z;
    }

protected:
    // An application's event filter sees an event before the widget does. A text box claims a key
    // by accepting ShortcutOverride; stopped here, that event never reaches it. Other events go on
    // as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Not taken by the widget, so the shortcut runs.
        if (event->type() == QEvent::ShortcutOverride &&
            isOwn(*static_cast<QKeyEvent *>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

Main::Main(QWidget *parent) : QWidget(parent), m_set(std::make_unique<SetDocument>())
{
    setObjectName(QStringLiteral("Main"));
    platform::setFixedWindow(this, innerSize(), platform::CloseBox::Yes);
    setWindowTitle(tr("Dotwren"));
    platform::useLayoutFont(this);

    m_boxesFrame = whiteFrame(this, "Frame1", {0, 0, 1332, 2412});
    m_previewFrame = whiteFrame(this, "Frame2", {1320, 0, 852, 1332});

    m_preview = new platform::DotSquareSet(QStringLiteral("Pixel"),
                                           {QColor(192, 192, 192), Qt::black}, m_previewFrame);
    // One index i ties together the box, its preview square and the grid's cell, so both must be
    // added in this order. Cell 37 is row 7, column 2: its box is at 600, 1920 and its square at
    // 360, 1080.
    for (int i = 0; i < CellCount; ++i) {
        const int row = i / CellColumns;
        const int column = i % CellColumns;
        auto *box = new platform::CheckBox(m_boxesFrame);
        // Spoken names count from 1, while the code counts rows and columns from 0.
        box->setAccessibleName(tr("row %1, column %2").arg(row + 1).arg(column + 1));
        platform::setBackground(box, Qt::white);
        setTwipsGeometry(box, 120 + 240 * column, rowTop(row, 240), 252, 252);
        m_boxes.add(box);
        // clicked comes from the user's action, not from setCheckState, so showSlot and
        // setBoxesFromClipboard can set boxes without calling boxClicked for each.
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
    // Set before textChanged is connected below, so this first text does not reach the document as
    // a change of name.
    m_charName->setText(QStringLiteral("Char0"));

    m_code = textBox(this, "Code", {0, 2640, 4332, 288});
    m_code->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_code, &QWidget::customContextMenuRequested, this, &Main::showCodeMenu);

    // Rows 0 to 6, then the code box, then the cursor line, as the boxes were
    // first laid out.
    QList<QWidget *> tabOrder;
    // The chain runs through boxes 0 to 34, the code box, boxes 35 to 39, the name box and Done,
    // then names the first box again.
    for (int i = 0; i < CursorLine * CellColumns; ++i)
        tabOrder << m_boxes[i];
    tabOrder << m_code;
    for (int i = CursorLine * CellColumns; i < CellCount; ++i)
        tabOrder << m_boxes[i];
    tabOrder << m_charName << m_done << m_boxes[0];
    platform::setTabChain(tabOrder);
    m_boxes[0]->setFocus();

    connect(m_done, &QAbstractButton::clicked, this, &Main::done);

    // Whatever puts text in the name box names the slot shown.
    connect(m_charName, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_set->setName(text.toStdString()); });
    connect(m_set.get(), &SetDocument::changed, this, &Main::showSlot);
    addShortcuts();

    // No changed signal has filled Code yet, so the first line is made here.
    UpdateCode();
}

Main::~Main() = default;

void Main::addShortcuts()
{
    // The filter is a child of this window; Qt drops it from the application when it is deleted.
    qApp->installEventFilter(new OwnKeys(this));
    const auto add = [this](const QKeySequence &keys, auto action) {
        auto *shortcut = new QShortcut(keys, this);
        // The keys also work while another of the program's windows is active, such as Characters
        // or the Display Preview.
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    add(QKeySequence(Qt::CTRL | Qt::Key_E), [this] { showCharacters(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { showDisplayPreview(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_B), [this] { showBigDigits(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { m_set->undo(); });
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { m_set->redo(); });
    // Saving and opening need the Characters window's code but not its display: charactersWindow
    // creates it where there is none and does not show it.
    add(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { charactersWindow()->saveSet(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { charactersWindow()->openSet(); });
    for (int slot = 0; slot < SlotCount; ++slot)
        add(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + slot)), [this, slot] { m_set->pick(slot); });
}

CharactersWindow *Main::charactersWindow()
{
    // The pointer is a QPointer, which turns null when the window is deleted, so a new one is then
    // made. The dialog service is handed over at this point: a setDialogs call made later does not
    // reach a window that already exists.
    if (!m_characters) {
        m_characters = new CharactersWindow(*m_set, *m_dialogs, this);
        connect(m_characters, &CharactersWindow::bigDigitsRequested, this, &Main::showBigDigits);
    }
    return m_characters;
}

BigDigitsWindow *Main::showBigDigits()
{
    if (!m_bigDigits) {
        m_bigDigits = new BigDigitsWindow(*m_set, this);
        // The preview is looked up at each choice, because it may be opened after this window or
        // not at all. One opened later fetches the design itself in showDisplayPreview.
        connect(m_bigDigits, &BigDigitsWindow::designChosen, this,
                [this](const bigdigits::Design &design) {
                    if (m_displayPreview)
                        m_displayPreview->setBigDigits(design);
                });
    }
    m_bigDigits->show();
    m_bigDigits->raise();
    m_bigDigits->activateWindow();
    return m_bigDigits;
}

lcdpreview::DisplayPreview *Main::showDisplayPreview()
{
    if (!m_displayPreview) {
        m_displayPreview = new lcdpreview::DisplayPreview(this);
        // With a parent and no such flag, a plain widget would be drawn inside the main window.
        m_displayPreview->setWindowFlag(Qt::Window);
        // The changed signal tells only of later changes, so the set as it stands is passed once
        // by hand, and so is the design where Big Digits is already open.
        m_displayPreview->setCustomSet(m_set->set());
        if (m_bigDigits)
            m_displayPreview->setBigDigits(m_bigDigits->design());
        // The preview is the connection's context object, so the connection ends with it and the
        // function is not called on a deleted window.
        connect(m_set.get(), &SetDocument::changed, m_displayPreview,
                [this] { m_displayPreview->setCustomSet(m_set->set()); });
        // A slot picked in the preview goes to the document, whose changed signal then updates
        // this window as well.
        connect(m_displayPreview, &lcdpreview::DisplayPreview::slotPicked, m_set.get(),
                &SetDocument::pick);
    }
    m_displayPreview->show();
    m_displayPreview->raise();
    m_displayPreview->activateWindow();
    return m_displayPreview;
}

bool Main::openSetFile(const QString &path)
{
    return charactersWindow()->openSetFile(path);
}

CharactersWindow *Main::showCharacters()
{
    CharactersWindow *window = charactersWindow();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// The slot shown, where the boxes or the name differ from it: after a pick,
// an undo, or an action of the Characters window.
void Main::showSlot()
{
    const CustomCharacter &character = m_set->character(m_set->current());
    const QString name = QString::fromStdString(character.name);
    // Stops the circle of widget, document and widget: after a click or a keystroke the slot
    // already equals the boxes and the name, so nothing is written back. Code is then left alone
    // too, hand edits included.
    if (character.grid == cells() && name == m_charName->text())
        return;
    for (int i = 0; i < CellCount; ++i) {
        const CellState state = character.grid.state(i);
        m_boxes[i]->setCheckState(state == CellState::Checked  ? Qt::Checked
                                      : state == CellState::Greyed ? Qt::PartiallyChecked
                                                                   : Qt::Unchecked);
        // A greyed box leaves its square as it was, the same rule as in boxClicked.
        if (state != CellState::Greyed)
            m_preview->setMemberFilled(i, state == CellState::Checked);
    }
    // This emits textChanged, which calls setName with the name the slot already has. The boxes
    // are set first, so should that bring another changed signal, the nested call finds nothing
    // different and returns.
    if (name != m_charName->text())
        m_charName->setText(name);
    // Last, because it reads the boxes and the name box, not the slot.
    UpdateCode();
}

QSize Main::innerSize()
{
    return platform::twipsSize(4428, 3000);
}

CellGrid Main::cells() const
{
    CellGrid grid;
    // The grid keeps greyed apart from unchecked, so showSlot can put all three states back.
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
    // The document gets the whole grid, not just the box clicked. UpdateCode is called here as
    // well, since showSlot returns early when the slot and the boxes agree.
    m_set->setGrid(cells());
    UpdateCode();
}

void Main::showCodeMenu(const QPoint &position)
{
    // Qt leaves this menu to the caller to delete, which WA_DeleteOnClose below sees to.
    QMenu *menu = m_code->createStandardContextMenu();
    // The first standard entry is the fixed point: each new entry goes directly before it, so they
    // appear in the order they are added. With an empty menu this is null, and Qt then appends
    // instead.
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
    // Made from the name box and the boxes, so hand edits in Code are not copied.
    const std::string name = m_charName->text().toStdString();
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(makeCodeForm(form, name, cells())));
}

void Main::setBoxesFromClipboard()
{
    const std::optional<RowBytes> rows =
        readRowBytes(QGuiApplication::clipboard()->text().toStdString());
    // Text without eight row values changes nothing; the beep is the only answer.
    if (!rows) {
        QApplication::beep();
        return;
    }
    // The rows go into a grid of their own first, which turns each row value into single dots for
    // the loop below.
    CellGrid grid;
    for (int row = 0; row < CellRows; ++row)
        grid.setRowByte(row, (*rows)[static_cast<std::size_t>(row)]);
    // The text says every dot, so a greyed box is greyed no more.
    for (int i = 0; i < CellCount; ++i) {
        const bool lit = grid.state(i) == CellState::Checked;
        m_boxes[i]->setCheckState(lit ? Qt::Checked : Qt::Unchecked);
        // Setting a box from code emits no clicked, so the preview square has to be set here too.
        m_preview->setMemberFilled(i, lit);
    }
    // Called once after the loop, so the document gets all 40 dots together and not a change for
    // each box.
    m_set->setGrid(cells());
    UpdateCode();
}

void Main::done()
{
    // The window closes first; the signal then asks for the end of the program, which run answers.
    close();
    emit exitRequested();
}

platform::ProgramArguments programArguments()
{
    // The texts are looked up in Main's translation context, as a free function has none.
    platform::ProgramArguments arguments(
        QStringLiteral("dotwren"), QStringLiteral(DOTWREN_VERSION),
        patterneditor::Main::tr(
            "Designs the eight 5 x 8 custom characters of HD44780 and compatible character "
            "LCDs and shows the code line of each, the character's name, \"data\" and its "
            "eight row bytes, for you to copy."));
    arguments.takeFile(QStringLiteral("FILE"),
                       patterneditor::Main::tr("A set of eight characters to open: a text file "
                                               "of their eight code lines, as Save Set writes "
                                               "it."));
    arguments.setCommandsUsage(Commands::usage());
    return arguments;
}

int run(QApplication &app, const QString &file)
{
    // The close box ends the program too: it closes the last window.
    Main window;
    // Queued, so that exit runs from the event loop, after done has returned, and not inside the
    // button's click.
    QObject::connect(
        &window, &Main::exitRequested, &app, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    // Shown before the file is read, so that a message about a bad file appears over a visible
    // window. The result is not used: the program goes on with the set it has.
    window.show();
    if (!file.isEmpty())
        window.openSetFile(file);
    // Returns when Done calls exit or the last window closes. The window object lives until run
    // returns, so its set can still be read below.
    const int status = QApplication::exec();
    // What was designed is not lost with the window: the set goes to the
    // safety net, where pixelkiln --restore lists it.
    if (!(window.customSet().set() == emptySet())) {
        const recovery::RecoveryStore store =
            recovery::RecoveryStore::forUser(settings::SettingsFile::forUser());
        if (store.enabled())
            store.keepCharacterSet(QByteArray::fromStdString(writeSetFile(window.customSet().set())));
    }
    // The status is that of the event loop; keeping the set has no effect on it.
    return status;
}

} // namespace patterneditor
