#include "main.h"

#include "fontfiledialog.h"
#include "viewfont.h"

#include "font/numbertext.h"
#include "lcdlink/dl.h"
#include "lcdlink/lcdoperations.h"
#include "platform/busycursor.h"
#include "platform/controls.h"
#include "platform/dialogservice.h"
#include "platform/dotsquareset.h"
#include "platform/gridbutton.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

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
    return makeControl<QPushButton>(parent, name, {2400, top, 1692, 372}, caption);
}

} // namespace

Main::Main(platform::DialogService &dialogs, QWidget *parent)
    : QWidget(parent), m_dialogs(dialogs), m_operations(std::make_unique<lcdlink::LcdOperations>())
{
    setObjectName(QStringLiteral("Main"));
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
    for (int i = 0; i < font::PixelsPerGlyph; ++i) {
        const int row = i / font::GlyphColumns;
        const int column = i % font::GlyphColumns;
        m_pixels->addDesignMember(120 + 120 * column, 120 + 120 * row, 132, 132);

        auto *button =
            new platform::GridButton(tr("row %1, column %2").arg(row + 1).arg(column + 1), this);
        setTwipsGeometry(button, 120 + 360 * column, 1320 + 360 * row, 372, 372);
        m_pixelButtons.addDesignMember(button);
        connect(button, &QAbstractButton::clicked, this,
                [this, i] { m_document.toggleDot(selectedCode(), i); });
    }

    connect(&m_document, &FontDocument::glyphChanged, this, &Main::showGlyphIfShown);
    connect(&m_document, &FontDocument::fontReplaced, this, [this] { LoadLetter(selectedCode()); });

    connect(m_hideExtra, &QAbstractButton::clicked, this, &Main::toggleExtraCells);
    connect(m_clear, &QAbstractButton::clicked, this, &Main::clearFont);
    connect(m_exit, &QAbstractButton::clicked, this, &Main::exitProgram);
    connect(m_download, &QAbstractButton::clicked, this, &Main::showDownloadWindow);
    connect(m_save, &QAbstractButton::clicked, this, &Main::showSaveWindow);
    connect(m_load, &QAbstractButton::clicked, this, &Main::showLoadWindow);
    connect(m_viewFont, &QAbstractButton::clicked, this, &Main::showOverview);
    // Load: fill the selector, then select code 33, which shows it.
    for (int code = font::FirstCode; code <= font::LastCode; ++code)
        m_symbols->addItem(symbolEntry(code));
    m_symbols->setCurrentIndex(-1);
    connect(m_symbols, &QComboBox::currentIndexChanged, this,
            [this](int position) { LoadLetter(position + font::FirstCode); });
    m_symbols->setCurrentIndex(startCode - font::FirstCode);
}

Main::~Main()
{
    // The other windows hold on to the document and the display operations,
    // which go before QWidget deletes its children: the windows go first.
    delete m_dl;
    delete m_saveWindow;
    delete m_loadWindow;
    delete m_overview;
}

QSize Main::innerSize()
{
    return platform::twipsSize(4212, 4284);
}

QString Main::title()
{
    return tr("Pixelkiln");
}

int Main::selectedCode() const
{
    return m_symbols->currentIndex() + font::FirstCode;
}

bool Main::isExtraCell(int pixel)
{
    return pixel % font::GlyphColumns == font::GlyphColumns - 1 ||
        pixel / font::GlyphColumns == font::GlyphRows - 1;
}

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

void Main::showStartCode()
{
    m_symbols->setCurrentIndex(startCode - font::FirstCode);
    LoadLetter(startCode);
}

namespace {

void showModeless(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void Main::showSaveWindow()
{
    if (!m_saveWindow)
        m_saveWindow = new Save([this](const QString &FileName) { SaveFile(FileName); }, this);
    showModeless(m_saveWindow);
}

void Main::showLoadWindow()
{
    if (!m_loadWindow)
        m_loadWindow = new LoadFrm([this](const QString &FileName) { LoadFile(FileName); }, this);
    showModeless(m_loadWindow);
}

void Main::showOverview()
{
    // A closed overview is on its way out; the next one draws the font as it
    // is now. One that is open is only shown again, as it is.
    if (!m_overview || !m_overview->isVisible()) {
        m_overview = new ViewFont(m_document.glyphs(), this);
    }
    showModeless(m_overview);
}

void Main::SaveFile(const QString &FileName)
{
    FileOutcome saved;
    {
        // A save to a slow disk, or a large file to read, takes seconds.
        platform::BusyCursor busy;
        saved = m_document.save(FileName);
    }
    if (!saved)
        m_dialogs.showMessage(this, saved.message);
}

void Main::LoadFile(const QString &FileName)
{
    FileOutcome loaded;
    {
        platform::BusyCursor busy;
        loaded = m_document.load(FileName);
    }
    if (!loaded) {
        m_dialogs.showMessage(this, loaded.message);
        return;
    }
    showStartCode();
    // What the user should know of a good import, such as glyphs clipped to
    // the cell, once the font is on screen.
    if (!loaded.message.isEmpty())
        m_dialogs.showMessage(this, loaded.message);
}

void Main::showDownloadWindow()
{
    if (!m_dl)
        m_dl = new lcdlink::DL(m_document.glyphs(), *m_operations, m_dialogs, this);
    showModeless(m_dl);
}

void Main::exitProgram()
{
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            child->close();
    }
    m_exiting = true;
    close();
    emit exitRequested();
}

void Main::closeEvent(QCloseEvent *event)
{
    // The window has no close box; Exit is the only way out.
    if (m_exiting)
        event->accept();
    else
        event->ignore();
}

} // namespace editor
