/*
 * Lays out typed text in the chosen character set, feeds it with the font's glyphs into a display
 * model and shows the result. Each change of text, font or set runs redraw, which renews m_shown,
 * m_display and m_cells together. The status text, the clicks, the saved picture and the sending
 * then read those members and do not lay the text out again. Hiding the window stores its text and
 * geometry, which the constructor reads back.
 */
#include "editor/textpreview.h"

#include "charset/texts/charactersets.h"
#include "display/image/screenimage.h"
#include "document/charsetchoice.h"
#include "document/fontdocument.h"
#include "editor/previewscreen.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "lcdlink/window/sendtodisplay.h"
#include "platform/dialogservice.h"
#include "platform/files/filewrite.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace editor {

namespace {

// The part before the slash is the group in the settings file. A renamed key leaves the value
// stored under the old one unread.
const QString TextKey = QStringLiteral("preview/text");
const QString GeometryKey = QStringLiteral("preview/geometry");
const QString FolderKey = QStringLiteral("preview/folder");

QString testText()
{
    const lcdlink::Bytes bytes = lcdlink::testText();
    // Latin-1 turns each byte into the character of the same number, and the explicit length means
    // the bytes need no terminating zero.
    return QString::fromLatin1(reinterpret_cast<const char *>(bytes.data()),
                               static_cast<qsizetype>(bytes.size()));
}

// "'ü', 'ß' and '€'".
QString listed(const QStringList &items)
{
    // No item gives an empty string and one item gives itself; three give "a, b and c".
    if (items.size() < 2)
        return items.join(QString());
    return TextPreview::tr("%1 and %2")
        .arg(items.first(items.size() - 1).join(TextPreview::tr(", ")), items.last());
}

} // namespace

// The services, the document, the character set and the settings are held by reference, so they
// must outlive this window. Qt::Window makes it a window of its own even though it has a parent.
TextPreview::TextPreview(platform::DialogService &dialogs, const document::FontDocument &document,
                         const document::CharsetChoice &charset, lcdlink::LcdOperations &operations,
                         const settings::SettingsFile &settings, QWidget *parent)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs), m_document(document), m_charset(charset),
      m_operations(operations), m_settings(settings)
{
    setObjectName(QStringLiteral("TextPreview"));
    setWindowTitle(tr("Text Preview"));

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("text"));
    // The test text appears where no text has been stored yet. This runs before textChanged is
    // connected, so it cannot call redraw while the screen and the status label are still null.
    m_text->setPlainText(m_settings.value(TextKey, testText()).toString());
    // A line of the box is a line of the text; Tab, which no set has a code
    // for, goes on to the screen.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setTabChangesFocus(true);
    // As many lines as the screen has, and no more: the screen takes the rest.
    const QMargins margins = m_text->contentsMargins();
    // For example, 4 lines of 17 pixels, a document margin of 4 and contents margins of 1 above
    // and below give 68 + 8 + 2 = 78 pixels.
    m_text->setFixedHeight(m_text->fontMetrics().lineSpacing() * display::DisplayModel::LineCount +
                           2 * static_cast<int>(m_text->document()->documentMargin()) +
                           margins.top() + margins.bottom());
    m_screen = new PreviewScreen(this);
    m_screen->setObjectName(QStringLiteral("screen"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_save = new QPushButton(tr("Save Picture…"), this);
    m_save->setObjectName(QStringLiteral("savePicture"));
    m_send = new QPushButton(tr("Send to Display…"), this);
    m_send->setObjectName(QStringLiteral("sendToDisplay"));

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_send);
    buttons->addStretch(1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addLayout(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_screen, 1);
    layout->addLayout(bottom);

    // With no geometry stored, restoreGeometry gets an empty array and returns false; the window
    // then opens 8 pixels to the right of its parent's frame.
    if (!restoreGeometry(m_settings.value(GeometryKey).toByteArray()) && parent)
        move(parent->frameGeometry().topRight() + QPoint(8, 0));

    connect(m_text, &QPlainTextEdit::textChanged, this, &TextPreview::redraw);
    connect(&document, &document::FontDocument::glyphChanged, this, &TextPreview::redraw);
    connect(&document, &document::FontDocument::fontReplaced, this, &TextPreview::redraw);
    connect(&charset, &document::CharsetChoice::changed, this, &TextPreview::redraw);
    connect(m_screen, &PreviewScreen::cellClicked, this, &TextPreview::cellClicked);
    connect(m_save, &QPushButton::clicked, this, &TextPreview::savePictureAsked);
    connect(m_send, &QPushButton::clicked, this, &TextPreview::sendToDisplayAsked);
    // None of the connected signals has fired yet, so the first screen is drawn by hand. It also
    // fills m_cells before a click can read it.
    redraw();
}

// Both the layout in redraw and the stored setting use this form. A break made with Shift+Return
// is stored as a plain line break and so comes back as the end of a paragraph.
QString TextPreview::text() const
{
    // The box keeps a line break as the end of a paragraph, or within one
    // (Shift+Return); the raw text keeps a no-break space, which has a code.
    QString text = m_text->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

// The layout must come first, since the status text, the download and the cells are all derived
// from m_shown. The text is converted to UTF-32 so that a character outside the basic plane counts
// as one and not as two surrogates.
void TextPreview::redraw()
{
    // As the display does, text past the last cell goes on in the first.
    m_shown = charset::displayText(text().toStdU32String(), m_charset.set(), true);
    m_status->setText(statusText());

    // A fresh model is fed each time, so nothing of the previous text or glyphs is left in it.
    m_display = display::DisplayModel();
    m_display.feed(
        lcdlink::sequenceBytes(lcdlink::fullDownload(m_document.glyphs(), 0, m_shown.codes)));
    m_cells = charset::screenCodes(m_shown.codes);
    QStringList tips;
    tips.reserve(charset::ScreenCells);
    // A cell without a code still adds an empty string, because PreviewScreen looks up the tip by
    // the number of the cell.
    for (const int code : m_cells)
        tips << (code < 0 ? QString()
                          : charset::CharacterSets::codeWithCharacter(code, m_charset.set()));
    m_screen->showScreen(m_display, std::move(tips));
}

// Builds the notes from m_shown and the character set, one to a line: a problem with the set,
// characters without a code, lines that wrap, and text that overruns the screen. With nothing to
// say the result is empty.
QString TextPreview::statusText() const
{
    const charset::CharacterSet &set = m_charset.set();
    // Where the settings file's set could not be read, Latin-1 stands in,
    // and the reason stays in view above what the text itself needs.
    QStringList status;
    if (!m_charset.problem().isEmpty())
        status << m_charset.problem();

    QStringList missing;
    for (const charset::TextRefusal &refusal : m_shown.withoutCode) {
        const QString name = charset::CharacterSets::characterName(refusal.character);
        // A character is named once, at its first appearance, however often the text has it.
        if (!missing.contains(name))
            missing << name;
    }
    if (missing.size() == 1)
        status << tr("%1 has no code in %2 and is shown as a blank.")
                      .arg(missing.first(), charset::CharacterSets::title(set));
    else if (missing.size() > 1)
        status << tr("%1 have no code in %2 and are shown as blanks.")
                      .arg(listed(missing), charset::CharacterSets::title(set));

    // Every line after the first begins in the first cell of a screen line;
    // the first begins in the second, after the blank.
    const int lineCells = charset::CellsPerLine;
    QList<charset::WrappedLine> laterLines;
    for (const charset::WrappedLine &wrapped : m_shown.wrappedLines) {
        if (wrapped.line > 1)
            laterLines << wrapped;
        else if (wrapped.cells == lineCells + 1)
            status << tr("Line 1 is %1 cells: the first cell holds the blank after the form "
                         "feed, and the last character goes on in the next line.")
                          .arg(wrapped.cells);
        else
            status << tr("Line 1 has %1 characters, more than the %2 cells after the blank "
                         "that the form feed leaves in the first: past the %2th it goes on in "
                         "the next line.")
                          .arg(wrapped.cells - charset::TextFirstCell)
                          .arg(lineCells - charset::TextFirstCell);
    }
    if (laterLines.size() == 1) {
        status << tr("Line %1 has %2 characters, more than the %3 cells of a line of the "
                     "screen: past the %3th it goes on in the next.")
                      .arg(laterLines.first().line)
                      .arg(laterLines.first().cells)
                      .arg(lineCells);
    } else if (laterLines.size() > 1) {
        QStringList numbers;
        for (const charset::WrappedLine &wrapped : laterLines)
            numbers << QString::number(wrapped.line);
        status << tr("Lines %1 have more characters than the %2 cells of a line of the screen: "
                     "past the %2th each goes on in the next.")
                      .arg(listed(numbers))
                      .arg(lineCells);
    }

    // The count includes the blank: a text that takes exactly ScreenCells fills the screen and
    // gets no note.
    if (m_shown.cells > charset::ScreenCells)
        status << tr("The text takes %1 cells with the blank before it: past the 80th it starts "
                     "again in the first, over what is there.")
                      .arg(m_shown.cells);
    return status.join(u'\n');
}

void TextPreview::cellClicked(int cell)
{
    // The cell has to be one of the screen's, as PreviewScreen sends it: a negative number would
    // turn into a huge index in the cast. A negative code marks a cell without a glyph, and a
    // click there is ignored.
    const int code = m_cells[static_cast<std::size_t>(cell)];
    if (code >= 0)
        emit codeChosen(code);
}

bool TextPreview::savePicture(const QString &path)
{
    // The picture is rendered from the model at scale 1, not taken from the widget, so its size
    // does not depend on that of the window.
    const files::FileWrite written =
        files::writePng(path, display::screenImage(m_display, 1, true));
    if (!written)
        m_dialogs.showMessage(this, tr("Could not save %1: %2").arg(path, written.reason));
    return bool(written);
}

void TextPreview::savePictureAsked()
{
    const QString filter = tr("PNG pictures (*.png)");
    const platform::SaveChoice choice = m_dialogs.chooseSaveFile(
        this, tr("Save Picture"), m_settings.value(FolderKey, QDir::homePath()).toString(),
        {filter}, filter);
    // An empty path means that no file was chosen; the stored folder then stays as it was.
    if (choice.path.isEmpty())
        return;
    // The folder is stored before the write, so it is remembered even when saving fails.
    m_settings.setValue(FolderKey, QFileInfo(choice.path).absolutePath());
    savePicture(choice.path);
}

void TextPreview::sendToDisplayAsked()
{
    // What show sends for the text: none where it would refuse it, and the
    // text as the screen shows it, wrapped past the last cell.
    QString refusal = m_charset.problem();
    // A problem with the character set takes precedence, and the text's own refusal is looked at
    // only without one. The preview shows a character without a code as a blank, but a refusal
    // stops the sending here.
    if (refusal.isEmpty() && m_shown.refusal)
        refusal = charset::CharacterSets::refusal(*m_shown.refusal, m_charset.set());
    if (!refusal.isEmpty()) {
        m_dialogs.showMessage(this, tr("%1; nothing was sent.").arg(refusal));
        return;
    }
    // The send window is created at the first use, owned by this one as its parent, and used again
    // for later sends.
    if (!m_sendWindow)
        m_sendWindow = new lcdlink::SendToDisplay(m_operations, m_dialogs, this);
    m_sendWindow->ask(m_shown.codes);
}

// Closing the window hides it too, so the text and geometry are stored either way, ready for the
// next time the window is built.
void TextPreview::hideEvent(QHideEvent *event)
{
    m_settings.setValue(TextKey, text());
    m_settings.setValue(GeometryKey, saveGeometry());
    QWidget::hideEvent(event);
}

} // namespace editor
