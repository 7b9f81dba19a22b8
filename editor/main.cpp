/*
 * Shows one glyph of the font document on a button grid and in a small preview, and turns clicks,
 * strokes, shortcuts and menu choices into calls on that document. Edits are not drawn where they
 * are made: the document's signals lead back to LoadLetter, which redraws from the glyph table.
 * The current code is kept in the selector's index, so stepping, undo and the other windows change
 * it there. Secondary windows are shown without blocking and answer through signals, and file
 * results are reported from here.
 */
#include "editor/main.h"

#include "editor/charactersetwindow.h"
#include "editor/fontexport.h"
#include "editor/fontfiledialog.h"
#include "editor/fontimportwindow.h"
#include "editor/glyphclipboard.h"
#include "editor/gridstroke.h"
#include "editor/restorewindow.h"
#include "editor/textpreview.h"
#include "editor/typedcode.h"
#include "editor/viewfont.h"

#include "charset/texts/charactersets.h"
#include "document/charsetchoice.h"
#include "document/fontrecovery.h"
#include "font/numbertext.h"
#include "fontio/fontfiles.h"
#include "lcdlink/operations/lcdoperations.h"
#include "lcdlink/port/portnames.h"
#include "lcdlink/window/dl.h"
#include "platform/busycursor.h"
#include "platform/controls.h"
#include "platform/dialogservice.h"
#include "platform/dotsquareset.h"
#include "platform/gridbutton.h"
#include "platform/twips.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace editor {

using platform::makeControl;
using platform::setTwipsGeometry;

namespace {

// The code shown at start, after a Clear and after a load: "!".
constexpr int startCode = 33;

// Codes up to "}" are listed as their character; from "~" on, as numbers.
constexpr int lastCharacterEntry = '}';

QString symbolEntry(int code)
{
    if (code <= lastCharacterEntry)
        return QString(QChar(code));
    return QString::fromStdString(font::NumberText(code));
}

// The column of buttons on the right.
QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption, int top)
{
    // Left edge, width and height are shared, in twips, so only the top varies: in steps of 480, a
    // button 372 high leaves a gap of 108 below it.
    return makeControl<QPushButton>(parent, name, {2400, top, 1692, 372}, caption);
}

} // namespace

// The order of the steps matters: the selector's first change calls LoadLetter, so the preview
// squares and grid buttons must exist by then. recovery may be null, and saving, exporting and
// restoring each allow for that.
Main::Main(platform::DialogService &dialogs, document::FontDocument &document,
           lcdlink::LcdOperations &operations, const settings::SettingsFile &settings,
           document::FontRecovery *recovery, QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_document(document), m_operations(operations),
      m_settings(settings), m_recovery(recovery)
{
    setObjectName(QStringLiteral("Main"));
    // That the safety net cannot keep the font is said once a run in a box,
    // queued so that it never comes up inside the edit that caused it.
    if (m_recovery) {
        connect(
            m_recovery, &document::FontRecovery::keepFailed, this,
            [this](const QString &message) {
                if (m_keepFailureShown)
                    return;
                // Set before the box is shown, so that a further failure delivered while the box
                // is still open is dropped and does not open a second one.
                m_keepFailureShown = true;
                m_dialogs.showMessage(this, message);
            },
            Qt::QueuedConnection);
    }
    m_charset = new document::CharsetChoice(m_settings, this);
    platform::setFixedWindow(this, innerSize(), platform::CloseBox::No);
    setWindowTitle(title());
    platform::useLayoutFont(this);

    m_load = commandButton(this, "Command2", tr("Load"), 120);
    m_save = commandButton(this, "Command1", tr("Save"), 600);
    m_download = commandButton(this, "Command3", tr("Download"), 1080);
    m_hideExtra = commandButton(this, "Command6", tr("Hide Extra"), 1560);
    m_viewFont = commandButton(this, "Command7", tr("View Font"), 2040);
    m_clear = commandButton(this, "Command4", tr("Clear"), 2520);
    m_exit = commandButton(this, "Command5", tr("Exit"), 3000);

    m_credit = makeControl<QLabel>(this, "Label2", {2400, 3600, 1812, 492},
                                   tr("Pixelkiln, by the\nPixelkiln developers"));
    m_symbols = makeControl<QComboBox>(this, "SYMBOLS", {1200, 120, 852, 288});
    m_ascii = makeControl<QLabel>(this, "Label1", {1200, 480, 852, 252}, tr("ASCII"));

    m_preview = makeControl<QFrame>(this, "Frame1", {120, 0, 972, 1212});
    m_preview->setFrameShape(QFrame::NoFrame);
    platform::setBackground(m_preview, Qt::white);

    m_pixels = new platform::DotSquareSet(QStringLiteral("Pixel"),
                                          {QColor(192, 192, 192), Qt::black}, m_preview);
    // Square, button and document dot share the number i. Pixel 8 is row 1, column 2: its preview
    // square goes to (360, 240) and its button to (840, 1680). Both are 12 twips larger than their
    // spacing, so neighbours overlap by that much.
    for (int i = 0; i < font::PixelsPerGlyph; ++i) {
        const int row = i / font::GlyphColumns;
        const int column = i % font::GlyphColumns;
        m_pixels->addSquare(120 + 120 * column, 120 + 120 * row, 132, 132);

        auto *button =
            new platform::GridButton(tr("row %1, column %2").arg(row + 1).arg(column + 1), this);
        setTwipsGeometry(button, 120 + 360 * column, 1320 + 360 * row, 372, 372);
        // The place in this collection becomes the cell number that GridStroke reports, so buttons
        // must be added in pixel order.
        m_pixelButtons.add(button);
        // The mouse paints through the stroke; this is Space.
        connect(button, &QAbstractButton::clicked, this,
                [this, i] { m_document.toggleDot(selectedCode(), i); });
    }
    // Built only after the loop, because GridStroke installs its event filter on the buttons it
    // finds in its constructor; one added later would not paint.
    m_stroke = new GridStroke(m_pixelButtons, this);
    connect(m_stroke, &GridStroke::started, this,
            [this](int cell) { m_document.startStroke(selectedCode(), cell); });
    // Only the start of a stroke names a code; the cells that follow are passed on by number
    // alone. That is why a change of the selected code has to end the stroke.
    connect(m_stroke, &GridStroke::entered, &m_document, &document::FontDocument::continueStroke);
    connect(m_stroke, &GridStroke::finished, &m_document, &document::FontDocument::endStroke);

    // A changed glyph is redrawn only if it is the one on screen, while a replaced font redraws
    // whatever code is selected.
    connect(&m_document, &document::FontDocument::glyphChanged, this, &Main::showGlyphIfShown);
    connect(&m_document, &document::FontDocument::fontReplaced, this,
            [this] { LoadLetter(selectedCode()); });

    connect(m_hideExtra, &QAbstractButton::clicked, this, &Main::toggleExtraCells);
    connect(m_clear, &QAbstractButton::clicked, this, &Main::clearFont);
    connect(m_exit, &QAbstractButton::clicked, this, &Main::exitProgram);
    connect(m_download, &QAbstractButton::clicked, this, &Main::showDownloadWindow);
    connect(m_save, &QAbstractButton::clicked, this, &Main::showSaveWindow);
    connect(m_load, &QAbstractButton::clicked, this, &Main::showLoadWindow);
    connect(m_viewFont, &QAbstractButton::clicked, this, &Main::showOverview);
    // The selector filled, code 33 is selected, which shows it.
    for (int code = font::FirstCode; code <= font::LastCode; ++code)
        m_symbols->addItem(symbolEntry(code));
    // Adding to an empty selector makes its first entry current. Back at -1, and connected only
    // after that, the selector is sure to change when the start code is set below, and that signal
    // draws the first glyph.
    m_symbols->setCurrentIndex(-1);
    connect(m_symbols, &QComboBox::currentIndexChanged, this, [this](int position) {
        // A stroke paints the glyph it began on, and no other.
        m_document.endStroke();
        LoadLetter(position + font::FirstCode);
    });
    m_symbols->setCurrentIndex(startCode - font::FirstCode);
    // The signal connected next tells of later changes only, so the tips for the set in force now
    // are filled in by hand.
    showSymbolTips();
    connect(m_charset, &document::CharsetChoice::changed, this, &Main::showSymbolTips);
    new TypedCode(m_symbols, *m_charset);

    // Comes last, as it hangs the context menu on the preview and on every grid button.
    createEditActions();
}

QSize Main::innerSize()
{
    return platform::twipsSize(4212, 4284);
}

QString Main::title()
{
    return tr("Pixelkiln");
}

// The inverse of selectCode: entries follow the codes without gaps, so index and code differ by
// FirstCode. With nothing selected the index is -1 and the result lies one below FirstCode.
int Main::selectedCode() const
{
    return m_symbols->currentIndex() + font::FirstCode;
}

// Pixel 5 is in the last column and pixel 42 in the last row, as 42 / 6 is 7. Pixel 47 is in both
// but counts once, hence 8 + 6 - 1 = 13 cells.
bool Main::isExtraCell(int pixel)
{
    return pixel % font::GlyphColumns == font::GlyphColumns - 1 ||
        pixel / font::GlyphColumns == font::GlyphRows - 1;
}

// Redraws label, preview and grid from the document but leaves the selector alone. Given a code
// other than the selected one, it would show one glyph while clicks went on editing another.
void Main::LoadLetter(int Letter)
{
    m_ascii->setText(tr("ASCII") + QString::fromStdString(font::NumberText(Letter)));
    for (int i = 0; i < font::PixelsPerGlyph; ++i) {
        const bool set = m_document.glyphs().GetDot(Letter, i) == 1;
        m_pixels->setMemberFilled(i, set);
        m_pixelButtons[i]->setFace(set ? platform::GridButton::Face::Black
                                       : platform::GridButton::Face::White);
    }
}

void Main::showGlyphIfShown(int code)
{
    if (code == selectedCode())
        LoadLetter(code);
}

// Only the controls are hidden. The dots under them stay in the document and are still saved and
// copied, and LoadLetter keeps the hidden controls up to date, so they are right when shown again.
void Main::toggleExtraCells()
{
    m_extraHidden = !m_extraHidden;
    m_hideExtra->setText(m_extraHidden ? tr("Show Extra") : tr("Hide Extra"));
    for (int i = 0; i < font::PixelsPerGlyph; ++i) {
        if (!isExtraCell(i))
            continue;
        m_pixels->setMemberVisible(i, !m_extraHidden);
        m_pixelButtons[i]->setVisible(!m_extraHidden);
    }
}

void Main::clearFont()
{
    if (!m_dialogs.askYesNo(this, tr("Are you sure you want to clear all the symbols?")))
        return;
    // Shown before anything is cleared: the old font is still there meanwhile.
    m_dialogs.showMessage(this, tr("Font Cleared!"));
    m_document.clearFont();
    showStartCode();
}

// Selecting a code that is already selected sends no signal and so draws nothing; the direct call
// covers that case. When the code does change, the glyph is merely drawn twice.
void Main::showStartCode()
{
    selectCode(startCode);
    LoadLetter(startCode);
}

void Main::selectCode(int code)
{
    m_symbols->setCurrentIndex(code - font::FirstCode);
}

// Stops at either end and does not wrap: from the last of 160 entries, index 159, a step of 1
// gives 160 and is held at 159, so the selector stays and no signal follows.
void Main::stepCode(int by)
{
    m_symbols->setCurrentIndex(
        std::clamp(m_symbols->currentIndex() + by, 0, m_symbols->count() - 1));
}

void Main::createEditActions()
{
    // Actions of the window: their shortcuts work wherever its focus is. None
    // takes a key from its controls; Page Up and Page Down in the selector do
    // what they always did there.
    const auto addEditAction = [this](const QString &text, const QList<QKeySequence> &keys,
                                      auto act) {
        // The window owns the action and also has it added, which is what makes the shortcut work
        // while the menu is closed. The menu below only refers to it.
        auto *action = new QAction(text, this);
        action->setShortcuts(keys);
        // On some platforms Qt leaves shortcuts out of context menus unless an action asks for
        // them.
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
        connect(action, &QAction::triggered, this, act);
        return action;
    };
    using T = font::GlyphTransform;
    // The transform is captured by value, since the arguments of this helper are gone when the
    // action fires. The code is looked up at that moment, so the action applies to the glyph then
    // on screen.
    const auto addTransform = [&](T transform, const QKeySequence &key) {
        return addEditAction(
            document::FontDocument::transformName(transform), {key},
            [this, transform] { m_document.transformGlyph(selectedCode(), transform); });
    };

    m_undo = addEditAction(tr("Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &Main::undo);
    m_redo = addEditAction(
        tr("Redo"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
        &Main::redo);
    QAction *copy =
        addEditAction(tr("Copy"), {QKeySequence(Qt::CTRL | Qt::Key_C)}, &Main::copyGlyph);
    QAction *paste =
        addEditAction(tr("Paste"), {QKeySequence(Qt::CTRL | Qt::Key_V)}, &Main::pasteGlyph);
    const QList<QAction *> shifts {
        addTransform(T::ShiftLeft, Qt::CTRL | Qt::Key_Left),
        addTransform(T::ShiftRight, Qt::CTRL | Qt::Key_Right),
        addTransform(T::ShiftUp, Qt::CTRL | Qt::Key_Up),
        addTransform(T::ShiftDown, Qt::CTRL | Qt::Key_Down),
    };
    const QList<QAction *> flips {
        addTransform(T::Invert, Qt::CTRL | Qt::Key_I),
        addTransform(T::MirrorLeftRight, Qt::CTRL | Qt::Key_M),
        addTransform(T::MirrorTopBottom, Qt::CTRL | Qt::SHIFT | Qt::Key_M),
    };
    QAction *clearGlyph = addTransform(T::Clear, Qt::Key_Delete);
    // The selector's own Up and Down, from anywhere in the window.
    addEditAction(tr("Previous Code"), {QKeySequence(Qt::Key_PageUp)}, [this] { stepCode(-1); });
    addEditAction(tr("Next Code"), {QKeySequence(Qt::Key_PageDown)}, [this] { stepCode(1); });
    // A lambda is needed here: triggered carries a bool, which does not fit the QString parameter,
    // and a default argument is not kept by a pointer to a member function.
    QAction *importFrom =
        addEditAction(tr("Import from Font…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
                      [this] { showImportWindow(); });
    QAction *exportAs = addEditAction(
        tr("Export As…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}, &Main::exportFont);
    QAction *textPreview =
        addEditAction(tr("Text Preview"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T)},
                      &Main::showTextPreview);
    QAction *characterSet = addEditAction(tr("Character Set…"), {}, &Main::showCharacterSetWindow);
    QAction *restore = addEditAction(
        tr("Restore…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}, &Main::showRestoreWindow);
    // Without a recovery service the entry stays in the menu but is greyed, and its shortcut is
    // off with it.
    restore->setEnabled(m_recovery != nullptr);

    const QUndoStack &history = m_document.history();
    // Four signals, because text and state change separately: a second edit gives Undo a new text
    // while canUndo stays true. They report changes only, so the actions are set once by hand
    // afterwards.
    connect(&history, &QUndoStack::canUndoChanged, this, &Main::updateHistoryActions);
    connect(&history, &QUndoStack::canRedoChanged, this, &Main::updateHistoryActions);
    connect(&history, &QUndoStack::undoTextChanged, this, &Main::updateHistoryActions);
    connect(&history, &QUndoStack::redoTextChanged, this, &Main::updateHistoryActions);
    updateHistoryActions();

    m_editMenu = new QMenu(this);
    m_editMenu->addActions({m_undo, m_redo});
    m_editMenu->addSeparator();
    m_editMenu->addActions({copy, paste});
    m_editMenu->addSeparator();
    m_editMenu->addActions(shifts);
    m_editMenu->addSeparator();
    m_editMenu->addActions(flips);
    m_editMenu->addSeparator();
    m_editMenu->addAction(clearGlyph);
    m_editMenu->addSeparator();
    m_editMenu->addActions({importFrom, exportAs, restore});
    m_editMenu->addSeparator();
    m_editMenu->addActions({textPreview, characterSet});

    QList<QWidget *> withMenu {m_preview};
    for (platform::GridButton *button : m_pixelButtons)
        withMenu << button;
    for (QWidget *widget : withMenu) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the coordinates of the widget clicked, so that widget is
        // captured to convert it. GridStroke lets presses of the right button pass, which is why
        // the menu works on the grid too.
        connect(widget, &QWidget::customContextMenuRequested, this,
                [this, widget](QPoint at) { showEditMenu(widget, at); });
    }
}

void Main::updateHistoryActions()
{
    const QUndoStack &history = m_document.history();
    m_undo->setEnabled(history.canUndo());
    m_undo->setText(history.canUndo() ? tr("Undo %1").arg(history.undoText()) : tr("Undo"));
    m_redo->setEnabled(history.canRedo());
    m_redo->setText(history.canRedo() ? tr("Redo %1").arg(history.redoText()) : tr("Redo"));
}

void Main::showEditMenu(QWidget *on, QPoint at)
{
    // popup returns at once, so the chosen action runs later from the event loop and not inside
    // this call.
    m_editMenu->popup(on->mapToGlobal(at));
}

// Going to the code that was changed brings the effect into view. If it is already selected the
// selector sends no signal, and the redraw is left to the document's own signals. With nothing to
// undo there is no code, and the selection stays.
void Main::undo()
{
    if (const auto code = m_document.undo())
        selectCode(*code);
}

void Main::redo()
{
    if (const auto code = m_document.redo())
        selectCode(*code);
}

void Main::copyGlyph()
{
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(glyphMimeData(m_document.glyph(selectedCode())));
}

void Main::pasteGlyph()
{
    const auto glyph = glyphFromMimeData(QGuiApplication::clipboard()->mimeData());
    // Text that is no glyph line, or no text at all, ends here with a beep, before the document is
    // called.
    if (!glyph) {
        QApplication::beep();
        return;
    }
    m_document.pasteGlyph(selectedCode(), *glyph);
}

namespace {

void showModeless(QWidget *window)
{
    // show does nothing to a window that is already visible, so raising and activating are what
    // bring an open one to the front.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void Main::showSaveWindow()
{
    // Made on first use and then kept. The connection belongs inside the condition: made at each
    // opening, it would run SaveFile several times for one choice.
    if (!m_saveWindow) {
        m_saveWindow = new Save(this);
        connect(m_saveWindow, &Save::fileChosen, this, &Main::SaveFile);
    }
    showModeless(m_saveWindow);
}

void Main::showLoadWindow()
{
    if (!m_loadWindow) {
        m_loadWindow = new LoadFrm(this);
        connect(m_loadWindow, &LoadFrm::fileChosen, this, &Main::LoadFile);
    }
    showModeless(m_loadWindow);
}

void Main::showOverview()
{
    // A closed overview is on its way out; the next one draws the font as it
    // is now. One that is open is only shown again, as it is.
    if (!m_overview || !m_overview->isVisible()) {
        // The QPointer turns null once the overview is destroyed. Testing visibility as well
        // covers the time between closing and destruction, when the pointer is still set.
        m_overview = new ViewFont(m_document.glyphs(), this, m_charset->set());
    }
    showModeless(m_overview);
}

void Main::showTextPreview()
{
    // If the preview has been destroyed meanwhile the QPointer is null and a new one is built;
    // otherwise the same window comes back. A code chosen in it moves the selector here.
    if (!m_textPreview) {
        m_textPreview =
            new TextPreview(m_dialogs, m_document, *m_charset, m_operations, m_settings, this);
        connect(m_textPreview, &TextPreview::codeChosen, this, &Main::selectCode);
    }
    showModeless(m_textPreview);
}

void Main::showCharacterSetWindow()
{
    if (!m_characterSetWindow)
        m_characterSetWindow = new CharacterSetWindow(m_dialogs, *m_charset, this);
    showModeless(m_characterSetWindow);
}

// Only the tips depend on the character set; the entries are made from the code alone and stay as
// they are when another set is chosen.
void Main::showSymbolTips()
{
    for (int code = font::FirstCode; code <= font::LastCode; ++code)
        m_symbols->setItemData(code - font::FirstCode,
                               charset::CharacterSets::codeWithCharacter(code, m_charset->set()),
                               Qt::ToolTipRole);
}

void Main::SaveFile(const QString &FileName)
{
    // Declared outside the block so that the result outlives the busy cursor, which ends with the
    // block, before any message box opens.
    fontio::SaveResult saved;
    {
        // A save to a slow disk, or a large file to read, takes seconds.
        platform::BusyCursor busy;
        saved = fontio::save(FileName, m_document.glyphs(), nullptr, {},
                             m_recovery ? &m_recovery->store() : nullptr);
    }
    // The folder is remembered only after success, so a failed save does not move the place where
    // Export As starts.
    if (saved)
        m_fontFolder = QFileInfo(FileName).absolutePath();
    else
        m_dialogs.showMessage(this, saved.message);
    // The file was saved; that its old content could not be kept is said,
    // on standard error and in a box, as the user would want to know it.
    for (const QString &note : saved.notes)
        std::fprintf(stderr, "pixelkiln: warning: %s\n", qPrintable(note));
    if (!saved.notes.isEmpty())
        m_dialogs.showMessage(this, saved.notes.join(u'\n'));
}

void Main::showRestoreWindow()
{
    if (!m_recovery)
        return;
    // Built anew at each call, unlike the windows that are kept, so it lists the entries as they
    // are at this moment.
    auto *window = new RestoreWindow(m_recovery->entries(), this);
    connect(window, &RestoreWindow::entryChosen, this, &Main::restoreEntry);
    showModeless(window);
}

void Main::restoreEntry(const recovery::RecoveryEntry &entry)
{
    fontio::LoadResult restored;
    {
        platform::BusyCursor busy;
        // m_recovery needs no check here: the signal comes from a window that showRestoreWindow
        // opens only when there is a recovery service.
        restored = m_recovery->restore(entry);
    }
    // A failure returns before the selector is touched, so the user stays on the glyph being
    // edited.
    if (!restored) {
        m_dialogs.showMessage(this, restored.failure.message);
        return;
    }
    showStartCode();
    if (!restored.loaded->notes.isEmpty())
        m_dialogs.showMessage(this, restored.loaded->notes.join(u'\n'));
}

void Main::exportFont()
{
    // The exporter is a temporary and is destroyed at the end of this statement, so its work has
    // to be done when exportFont returns. The folder is empty until a first Load or Save succeeds.
    FontExport(m_dialogs, m_document, m_settings, m_recovery ? &m_recovery->store() : nullptr,
               m_charset)
        .exportFont(this, m_fontFolder);
}

void Main::showImportWindow(const QString &fontFile)
{
    if (!m_importWindow) {
        // The code and, below, the characters are passed as functions, not values: both can change
        // while this modeless window is open, and it then asks for the current ones.
        m_importWindow = new FontImportWindow(
            m_dialogs, m_document, [this] { return selectedCode(); }, m_settings, this);
        m_importWindow->setCharacters([this] { return m_charset->set().codeCharacters(); });
        m_importWindow->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_importWindow, &FontImportWindow::imported, this, &Main::showImported);
        // deleteLater, because the dialog itself sends this signal and must not be destroyed while
        // still in its own call. The QPointer then turns null, and the next call builds a fresh
        // window.
        connect(m_importWindow, &QDialog::finished, m_importWindow, &QObject::deleteLater);
    }
    // Without a name nothing is opened from here; with one, a window that is already open is given
    // the new file too.
    if (!fontFile.isEmpty())
        m_importWindow->openFile(fontFile);
    showModeless(m_importWindow);
}

void Main::showImported(const QString &notes)
{
    showStartCode();
    if (!notes.isEmpty())
        m_dialogs.showMessage(this, notes);
}

void Main::LoadFile(const QString &FileName)
{
    fontio::LoadResult loaded;
    {
        platform::BusyCursor busy;
        fontio::LoadRequest request;
        request.freeType = fontio::LoadRequest::FreeType::Tell;
        // A font that names its glyphs by character is read in the set chosen.
        request.options.characters = m_charset->set().codeCharacters();
        loaded = fontio::load(FileName, request);
    }
    using Kind = fontio::LoadFailure::Kind;
    // Each kind of failure leaves through the return below, before replaceFont, so font, folder
    // and selected code stay as they were. A file that is not recognised gets the short fixed
    // text, any other its own message.
    if (!loaded) {
        // The import window takes a font that only FreeType reads.
        if (loaded.failure.kind == Kind::OnlyFreeType)
            showImportWindow(FileName);
        else
            m_dialogs.showMessage(this,
                                  loaded.failure.kind == Kind::NotRecognised
                                      ? tr("Invalid File Format!")
                                      : loaded.failure.message);
        return;
    }
    // The document swaps the font in only now that the whole file was good.
    m_document.replaceFont(loaded.loaded->glyphs);
    // Reached only after a good load. The font is already replaced at this point, which
    // showStartCode relies on, as it draws from the document.
    m_fontFolder = QFileInfo(FileName).absolutePath();
    showStartCode();
    // What the user should know of a good import, such as glyphs clipped to
    // the cell, once the font is on screen.
    if (!loaded.loaded->notes.isEmpty())
        m_dialogs.showMessage(this, loaded.loaded->notes.join(u'\n'));
}

void Main::showDownloadWindow()
{
    if (!m_dl)
        m_dl = new lcdlink::DL(m_document.glyphs(), m_operations, m_dialogs, this);
    showModeless(m_dl);
}

void Main::exitProgram()
{
    // The window's buttons and labels are direct children as well; isWindow picks out those that
    // are windows of their own, and they are closed first.
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            child->close();
    }
    // Must be set before close, or closeEvent would refuse it and the editor would stay open while
    // exitRequested is sent.
    m_exiting = true;
    close();
    emit exitRequested();
}

// Requests from the keyboard or the window system arrive here too, and are refused in the same way
// until exitProgram has set the flag.
void Main::closeEvent(QCloseEvent *event)
{
    // The window has no close box; Exit is the only way out.
    if (m_exiting)
        event->accept();
    else
        event->ignore();
}

} // namespace editor
