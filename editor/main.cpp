#include "main.h"

#include "platform/dialogservice.h"
#include "platform/dotsquareset.h"
#include "fontfileaccess.h"
#include "fontfiledialog.h"
#include "platform/gridbutton.h"
#include "platform/labelset.h"
#include "font/numbertext.h"
#include "platform/twips.h"
#include "viewfont.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace editor {

using platform::setTwipsGeometry;

namespace {

const QString hideExtraText = QStringLiteral("Hide Extra");
const QString showExtraText = QStringLiteral("Show Extra");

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

QPushButton *commandButton(QWidget *parent, const char *name, const QString &caption, int top)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    setTwipsGeometry(button, 2400, top, 1692, 372);
    return button;
}

} // namespace

Main::Main(platform::DialogService &dialogs, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::MSWindowsFixedSizeDialogHint),
      m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(QStringLiteral("Pixelkiln"));
    setFixedSize(innerSize());
    platform::useLayoutFont(this);

    m_load = commandButton(this, "Command2", QStringLiteral("Load"), 120);
    m_save = commandButton(this, "Command1", QStringLiteral("Save"), 600);
    m_download = commandButton(this, "Command3", QStringLiteral("Download"), 1080);
    m_hideExtra = commandButton(this, "Command6", hideExtraText, 1560);
    m_viewFont = commandButton(this, "Command7", QStringLiteral("View Font"), 2040);
    m_clear = commandButton(this, "Command4", QStringLiteral("Clear"), 2520);
    m_exit = commandButton(this, "Command5", QStringLiteral("Exit"), 3000);

    m_credit = new QLabel(QStringLiteral("Pixelkiln, by the\nPixelkiln developers"), this);
    m_credit->setObjectName(QStringLiteral("Label2"));
    setTwipsGeometry(m_credit, 2400, 3600, 1812, 492);

    m_symbols = new QComboBox(this);
    m_symbols->setObjectName(QStringLiteral("SYMBOLS"));
    setTwipsGeometry(m_symbols, 1200, 120, 852, 288);

    m_ascii = new QLabel(QStringLiteral("ASCII"), this);
    m_ascii->setObjectName(QStringLiteral("Label1"));
    setTwipsGeometry(m_ascii, 1200, 480, 852, 252);

    m_preview = new QFrame(this);
    m_preview->setObjectName(QStringLiteral("Frame1"));
    m_preview->setFrameShape(QFrame::NoFrame);
    platform::setBackground(m_preview, Qt::white);
    setTwipsGeometry(m_preview, 120, 0, 972, 1212);

    m_pixels = new platform::DotSquareSet(QStringLiteral("Pixel"),
                                          {QColor(192, 192, 192), Qt::black}, m_preview);
    for (int i = 0; i < font::PixelsPerGlyph; ++i) {
        const int row = i / font::GlyphColumns;
        const int column = i % font::GlyphColumns;
        m_pixels->addDesignMember(120 + 120 * column, 120 + 120 * row, 132, 132);

        auto *button = new platform::GridButton(
            QStringLiteral("row %1, column %2").arg(row + 1).arg(column + 1), this);
        setTwipsGeometry(button, 120 + 360 * column, 1320 + 360 * row, 372, 372);
        m_pixelButtons.addDesignMember(button);
        connect(button, &QAbstractButton::clicked, this, [this, i] { toggleDot(i); });
    }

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

QSize Main::innerSize()
{
    return platform::twipsSize(4212, 4284);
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
    // The label's number comes from the selector; callers select first.
    m_ascii->setText(QStringLiteral("ASCII") +
                     QString::fromStdString(font::NumberText(selectedCode())));
    for (int i = 0; i < font::PixelsPerGlyph; ++i) {
        const bool set = m_glyphs.GetDot(Letter, i) == 1;
        m_pixels->setMemberFilled(i, set);
        m_pixelButtons[i]->setFace(set ? platform::GridButton::Face::Black
                                       : platform::GridButton::Face::White);
    }
}

void Main::toggleDot(int pixel)
{
    const int code = selectedCode();
    m_glyphs.ToggleDot(code, pixel);
    LoadLetter(code);
}

void Main::toggleExtraCells()
{
    const bool hide = m_hideExtra->text() == hideExtraText;
    m_hideExtra->setText(hide ? showExtraText : hideExtraText);
    for (int i = 0; i < font::PixelsPerGlyph; ++i) {
        if (!isExtraCell(i))
            continue;
        m_pixels->setMemberVisible(i, !hide);
        m_pixelButtons[i]->setVisible(!hide);
    }
}

void Main::clearFont()
{
    if (!m_dialogs.askYesNo(this,
                            QStringLiteral("Are you sure you want to clear all the symbols?")))
        return;
    // Shown before anything is cleared: the old font is still there meanwhile.
    m_dialogs.showMessage(this, QStringLiteral("Font Cleared!"));
    m_glyphs.ClearFont();
    showStartCode();
}

void Main::showStartCode()
{
    // Select first: LoadLetter takes the number in its label from the
    // selector.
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
    C_Char = 0;
    CPX = 0;
    // A closed overview is on its way out; the next one is drawn anew. One
    // that is open is only shown again, as it is.
    if (!m_overview || !m_overview->isVisible()) {
        m_overview = new ViewFont(this);
        m_overview->load(*this);
    }
    showModeless(m_overview);
}

void Main::MakeChar(int X, int Y)
{
    platform::DotSquareSet &dots = m_overview->PXL();
    const int code = C_Char + font::FirstCode;
    int p = 0;
    for (int i = 1; i <= font::GlyphRows; ++i) {
        for (int j = 1; j <= font::GlyphColumns; ++j) {
            if (CPX > 0)
                dots.create(CPX);
            dots.setMemberPosition(CPX, X + j * 60, Y + i * 60);
            dots.setMemberVisible(CPX, true);
            dots.setMemberFilled(CPX, m_glyphs.GetDot(code, p) == 1);
            ++CPX;
            ++p;
        }
    }
    platform::LabelSet &labels = m_overview->LBL();
    if (C_Char > 0)
        labels.create(C_Char);
    labels.setMemberText(C_Char, QString::fromStdString(font::NumberText(code)));
    labels.setMemberPosition(C_Char, X + 60, Y + 500);
    labels.setMemberVisible(C_Char, true);
    ++C_Char;
}

void Main::SaveFile(const QString &FileName)
{
    if (const auto reason = writeFontFile(FileName, m_glyphs))
        m_dialogs.showMessage(this, QStringLiteral("Could not save %1: %2").arg(FileName, *reason));
}

void Main::LoadFile(const QString &FileName)
{
    const FontFileRead read = readFontFile(FileName);
    switch (read.result) {
    case FontFileRead::Result::Loaded:
        m_glyphs = read.glyphs;
        showStartCode();
        return;
    case FontFileRead::Result::InvalidFormat:
        m_dialogs.showMessage(this, QStringLiteral("Invalid File Format!"));
        return;
    case FontFileRead::Result::CannotRead:
        m_dialogs.showMessage(this,
                              QStringLiteral("Could not load %1: %2; the font was not changed.")
                                  .arg(FileName, read.reason));
        return;
    case FontFileRead::Result::Truncated:
        m_dialogs.showMessage(this,
                              QStringLiteral("%1 holds %2 of the %3 glyph lines; the font was "
                                             "not changed.")
                                  .arg(FileName)
                                  .arg(read.glyphLines)
                                  .arg(font::GlyphCount));
        return;
    }
}

void Main::showDownloadWindow()
{
    if (!m_dl)
        m_dl = new lcdlink::DL(*this, m_dialogs, this);
    showModeless(m_dl);
}

void Main::DownLoad(int Page)
{
    Q_ASSERT(m_dl); // the download window's buttons are the callers
    m_lcd.DownLoad(m_glyphs, Page, m_dl->portPosition(), m_dl);
}

void Main::DlTo()
{
    Q_ASSERT(m_dl && m_dl->pagePairPosition() >= 0);
    m_lcd.DlTo(m_glyphs, m_dl->portPosition(), m_dl->pagePairPosition(), m_dl);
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
