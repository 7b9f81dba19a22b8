/*
 * Shows the eight slots as pictures with their code lines and turns clicks into calls on the
 * SetDocument it was given. The buttons redraw nothing themselves: the document emits changed, and
 * refresh fills the list and the label from it again. Saving and opening share m_file, the path
 * last written or read with success, which decides the folder the next file dialog starts in. A
 * set from a file or the clipboard is read in full before the document is touched, so bad input
 * leaves the set as it was.
 */
#include "patterneditor/setwindow/characterswindow.h"

#include "patterneditor/code/codeline.h"
#include "patterneditor/code/setforms.h"
#include "patterneditor/set/setdocument.h"
#include "patterneditor/set/setfilemessages.h"
#include "platform/dialogservice.h"
#include "platform/files/filewrite.h"
#include "platform/settings/settingsfile.h"
#include "recovery/recoverystore.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace patterneditor {

namespace {

constexpr int Dot = 4; // pixels a side of a dot in the pictures
constexpr int Gap = 1; // between dots

QPixmap pictureOf(const CellGrid &grid)
{
    // One gap more than there are dots gives a border on every side: 5 columns make 5 * (4 + 1) +
    // 1 = 26 pixels, 8 rows make 41.
    QPixmap picture(CellColumns * (Dot + Gap) + Gap, CellRows * (Dot + Gap) + Gap);
    picture.fill(QColor(150, 190, 40));
    QPainter painter(&picture);
    for (int cell = 0; cell < CellCount; ++cell) {
        // A greyed cell is drawn as unlit; the picture has only two dot colours.
        const bool lit = grid.state(cell) == CellState::Checked;
        // Cells run along the rows, so the remainder is the column and the quotient the row: cell
        // 7 is column 2 of row 1, drawn at x = 1 + 2 * 5 = 11 and y = 1 + 1 * 5 = 6.
        painter.fillRect(Gap + (cell % CellColumns) * (Dot + Gap),
                         Gap + (cell / CellColumns) * (Dot + Gap), Dot, Dot,
                         lit ? QColor(20, 40, 20) : QColor(140, 180, 35));
    }
    return picture;
}

QString fileFilter()
{
    // A free function has no translation context of its own, so the text is looked up in that of
    // CharactersWindow.
    return CharactersWindow::tr("Character sets (*.txt)");
}

} // namespace

CharactersWindow::CharactersWindow(SetDocument &document, platform::DialogService &dialogs,
                                   QWidget *parent)
    : QDialog(parent), m_document(document), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Characters"));
    setWindowTitle(tr("Characters"));

    m_slots = new QListWidget(this);
    m_slots->setObjectName(QStringLiteral("slots"));
    // A blank grid's picture is as large as any other, so it serves to measure the icons.
    m_slots->setIconSize(pictureOf({}).size());
    m_slots->setContextMenuPolicy(Qt::CustomContextMenu);
    m_slots->setMinimumWidth(420);
    // The items are made once and stay empty here; refresh looks them up by slot number and fills
    // them, so there must be one for each slot before it runs.
    for (int slot = 0; slot < SlotCount; ++slot)
        new QListWidgetItem(m_slots);
    m_shown = new QLabel(this);
    m_shown->setObjectName(QStringLiteral("shown"));

    auto *buttons = new QGridLayout;
    const auto button = [&](const char *name, const QString &text, int row, int column,
                            auto action) {
        auto *pushButton = new QPushButton(text, this);
        pushButton->setObjectName(QLatin1String(name));
        // In a QDialog a push button is an auto-default one, which Enter can press; without this,
        // Enter in the list could change the set.
        pushButton->setAutoDefault(false);
        buttons->addWidget(pushButton, row, column);
        connect(pushButton, &QAbstractButton::clicked, this, action);
        return pushButton;
    };
    // Asked at each click, not once here, so that a button acts on the slot current at that
    // moment.
    const auto slot = [this] { return m_document.current(); };
    button("newCharacter", tr("&New"), 0, 0, [this, slot] { m_document.newCharacter(slot()); });
    button("duplicate", tr("&Duplicate"), 0, 1, [this, slot] {
        if (!m_document.duplicate(slot()))
            m_dialogs.showMessage(this, tr("No slot after this one is blank, so there is no "
                                           "room for a copy."));
    });
    button("clear", tr("C&lear"), 0, 2, [this, slot] { m_document.clear(slot()); });
    // At either end move returns false and nothing is said: the slot stays where it is.
    button("moveUp", tr("Move &Up"), 1, 0, [this, slot] { m_document.move(slot(), -1); });
    button("moveDown", tr("Move Do&wn"), 1, 1, [this, slot] { m_document.move(slot(), 1); });
    button("invert", tr("&Invert"), 1, 2, [this, slot] { m_document.invert(slot()); });
    button("mirror", tr("&Mirror"), 2, 0, [this, slot] { m_document.mirror(slot()); });
    button("saveSet", tr("&Save Set…"), 2, 1, [this] { saveSet(); });
    button("openSet", tr("&Open Set…"), 2, 2, [this] { openSet(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_slots, 1);
    layout->addWidget(m_shown);
    layout->addLayout(buttons);

    // Qt gives row -1 where the list has no current item, and that is no slot. A real row goes to
    // the document, whose changed signal brings refresh back here.
    connect(m_slots, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            m_document.pick(row);
    });
    connect(m_slots, &QWidget::customContextMenuRequested, this, &CharactersWindow::showMenu);
    connect(&m_document, &SetDocument::changed, this, &CharactersWindow::refresh);
    // Must come before the height is worked out: the row's size hint depends on the icon and text
    // that refresh puts in.
    refresh();
    // All eight slots in view.
    m_slots->setMinimumHeight(m_slots->sizeHintForRow(0) * SlotCount + 2 * m_slots->frameWidth());
}

void CharactersWindow::refresh()
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        const CustomCharacter &character = m_document.character(slot);
        QListWidgetItem *item = m_slots->item(slot);
        item->setIcon(pictureOf(character.grid));
        item->setText(tr("%1   %2")
                          .arg(slot)
                          .arg(QString::fromStdString(MakeCodeLine(character.name, character.grid))));
    }
    {
        // Without the blocker, moving the current row would emit currentRowChanged and call pick
        // from inside a refresh that the document itself had set off.
        const QSignalBlocker blocker(m_slots);
        m_slots->setCurrentRow(m_document.current());
    }
    const int current = m_document.current();
    m_shown->setText(tr("The boxes show slot %1, %2.")
                         .arg(current)
                         .arg(QString::fromStdString(m_document.character(current).name)));
}

void CharactersWindow::showMenu(const QPoint &position)
{
    auto *menu = new QMenu(this);
    // popup returns at once, so the menu must outlive this function; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const auto add = [&](const QString &text, auto action) {
        connect(menu->addAction(text), &QAction::triggered, this, action);
    };
    add(tr("Copy Set as C"), [this] { copyAs(SetForm::C); });
    add(tr("Copy Set as Arduino"), [this] { copyAs(SetForm::Arduino); });
    add(tr("Copy Set as MicroPython"), [this] { copyAs(SetForm::MicroPython); });
    add(tr("Copy Set as RPLCD"), [this] { copyAs(SetForm::Rplcd); });
    add(tr("Set from Clipboard"), [this] { setFromClipboard(); });
    menu->addSeparator();
    add(tr("Big Digits…"), [this] { emit bigDigitsRequested(); });
    // For a scrolling widget such as the list, Qt gives the position in the viewport's
    // coordinates, so the viewport has to map it.
    menu->popup(m_slots->viewport()->mapToGlobal(position));
}

void CharactersWindow::copyAs(SetForm form)
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(makeSetForm(form, m_document.set())));
}

void CharactersWindow::setFromClipboard()
{
    const std::vector<CustomCharacter> read =
        readCharacters(QGuiApplication::clipboard()->text().toStdString());
    // Checked before the set is copied, so text without a character adds nothing to the history.
    if (read.empty()) {
        m_dialogs.showMessage(this, tr("The clipboard holds no character: no line of it has "
                                       "eight row numbers."));
        return;
    }
    // One character goes to the slot shown, several to the slots from 0.
    CustomSet set = m_document.set();
    const std::size_t first = read.size() == 1 ? std::size_t(m_document.current()) : 0;
    for (std::size_t i = 0; i < read.size(); ++i)
        set[first + i] = read[i];
    // The set was copied from the document first, so slots the text does not reach keep their
    // characters, and one replace makes the whole paste a single Undo. The pick comes after it and
    // shows the first slot filled.
    m_document.replace(set);
    m_document.pick(int(first));
}

bool CharactersWindow::saveSet()
{
    const QString folder = m_file.isEmpty() ? QDir::currentPath() : QFileInfo(m_file).path();
    const platform::SaveChoice choice =
        m_dialogs.chooseSaveFile(this, tr("Save Set"), folder, {fileFilter()}, fileFilter());
    // An empty path means that no file was chosen; nothing is said then.
    if (choice.path.isEmpty())
        return false;
    const QByteArray bytes = QByteArray::fromStdString(writeSetFile(m_document.set()));
    // What the file held is kept before it is replaced, as pixelkiln's saves
    // keep it.
    const recovery::RecoveryStore store =
        recovery::RecoveryStore::forUser(settings::SettingsFile::forUser());
    // A failed copy does not stop the save. Its message waits in note until the new contents are
    // written, so that a failed write shows only its own message.
    QString note;
    if (store.enabled()) {
        // Has to run before writeFile, while the old contents are still there. Only Content is
        // kept and only Unreadable is reported; any other answer passes in silence.
        const recovery::Keepable before = recovery::RecoveryStore::contentToKeep(choice.path);
        if (before.what == recovery::Keepable::What::Content) {
            if (const files::FileWrite kept = store.keepReplaced(choice.path, before.bytes); !kept)
                note = tr("Could not keep a copy of %1: %2").arg(choice.path, kept.reason);
        } else if (before.what == recovery::Keepable::What::Unreadable) {
            note = tr("Could not keep a copy of %1: %2").arg(choice.path, before.reason);
        }
    }
    const files::FileWrite written = files::writeFile(choice.path, bytes);
    if (!written) {
        m_dialogs.showMessage(this, tr("Could not save %1: %2. The file was not changed.")
                                        .arg(choice.path, written.reason));
        return false;
    }
    if (!note.isEmpty())
        m_dialogs.showMessage(this, note);
    // Set only after the write succeeded, so a failed save does not change where the next dialog
    // opens.
    m_file = choice.path;
    return true;
}

bool CharactersWindow::openSet()
{
    const QString folder = m_file.isEmpty() ? QDir::currentPath() : QFileInfo(m_file).path();
    const QString path = m_dialogs.chooseOpenFile(this, tr("Open Set"), folder,
                                                  {fileFilter(), tr("All files (*)")});
    return !path.isEmpty() && openSetFile(path);
}

bool CharactersWindow::openSetFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_dialogs.showMessage(this, tr("Could not open %1: %2. The set was not changed.")
                                        .arg(path, file.errorString()));
        return false;
    }
    // One byte past the limit is asked for: a file of exactly 65536 bytes is still parsed, while a
    // larger one gives 65537 and is refused as too many lines, without being loaded whole.
    const auto read = SetFileMessages::read(file.read(SetFileMessages::LargestFile + 1));
    if (const auto *problem = std::get_if<SetFileProblem>(&read)) {
        m_dialogs.showMessage(this, tr("%1 is no character set: %2. The set was not changed.")
                                        .arg(path, SetFileMessages::reason(*problem)));
        return false;
    }
    // Reached only with a complete set, which goes in as one step of the history.
    m_document.replace(std::get<CustomSet>(read));
    m_file = path;
    return true;
}

} // namespace patterneditor
