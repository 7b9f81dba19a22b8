#include "editor/textpreview.h"

#include "charset/texts/charactersets.h"
#include "display/image/screenimage.h"
#include "document/charsetchoice.h"
#include "document/fontdocument.h"
#include "editor/previewscreen.h"
#include "lcdlink/bytes/lcdbytes.h"
#include "platform/dialogservice.h"
#include "platform/files/filewrite.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace editor {

namespace {

const QString TextKey = QStringLiteral("preview/text");
const QString GeometryKey = QStringLiteral("preview/geometry");
const QString FolderKey = QStringLiteral("preview/folder");

QString testText()
{
    const lcdlink::Bytes bytes = lcdlink::testText();
    return QString::fromLatin1(reinterpret_cast<const char *>(bytes.data()),
                               static_cast<qsizetype>(bytes.size()));
}

} // namespace

TextPreview::TextPreview(platform::DialogService &dialogs, const document::FontDocument &document,
                         const document::CharsetChoice &charset,
                         const settings::SettingsFile &settings, QWidget *parent)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs), m_document(document), m_charset(charset),
      m_settings(settings)
{
    setObjectName(QStringLiteral("TextPreview"));
    setWindowTitle(tr("Text Preview"));

    m_text = new QLineEdit(m_settings.value(TextKey, testText()).toString(), this);
    m_text->setObjectName(QStringLiteral("text"));
    m_screen = new PreviewScreen(this);
    m_screen->setObjectName(QStringLiteral("screen"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);
    m_save = new QPushButton(tr("Save Picture…"), this);
    m_save->setObjectName(QStringLiteral("savePicture"));

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_status, 1);
    bottom->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_screen, 1);
    layout->addLayout(bottom);

    if (!restoreGeometry(m_settings.value(GeometryKey).toByteArray()) && parent)
        move(parent->frameGeometry().topRight() + QPoint(8, 0));

    connect(m_text, &QLineEdit::textChanged, this, &TextPreview::redraw);
    connect(&document, &document::FontDocument::glyphChanged, this, &TextPreview::redraw);
    connect(&document, &document::FontDocument::fontReplaced, this, &TextPreview::redraw);
    connect(&charset, &document::CharsetChoice::changed, this, &TextPreview::redraw);
    connect(m_screen, &PreviewScreen::cellClicked, this, &TextPreview::cellClicked);
    connect(m_save, &QPushButton::clicked, this, &TextPreview::savePictureAsked);
    redraw();
}

void TextPreview::redraw()
{
    const charset::CharacterSet &set = m_charset.set();
    // As the display does, text past the last cell goes on in the first.
    const charset::DisplayText shown =
        charset::displayText(m_text->text().toStdU32String(), set, true);
    // Where the settings file's set could not be read, Latin-1 stands in,
    // and the reason stays in view above what the text itself needs.
    QStringList status;
    if (!m_charset.problem().isEmpty())
        status << m_charset.problem();
    if (shown.refusal)
        status << charset::CharacterSets::refusal(*shown.refusal, set);
    else if (shown.cells > charset::ScreenCells)
        status << tr("The text takes %1 cells with the blank before it: past the 80th it starts "
                     "again in the first, over what is there.")
                      .arg(shown.cells);
    m_status->setText(status.join(u'\n'));

    m_display = display::DisplayModel();
    m_display.feed(
        lcdlink::sequenceBytes(lcdlink::fullDownload(m_document.glyphs(), 0, shown.codes)));
    m_cells = charset::screenCodes(shown.codes);
    QStringList tips;
    tips.reserve(charset::ScreenCells);
    for (const int code : m_cells)
        tips << (code < 0 ? QString() : charset::CharacterSets::codeWithCharacter(code, set));
    m_screen->showScreen(m_display, std::move(tips));
}

void TextPreview::cellClicked(int cell)
{
    const int code = m_cells[static_cast<std::size_t>(cell)];
    if (code >= 0)
        emit codeChosen(code);
}

bool TextPreview::savePicture(const QString &path)
{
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
    if (choice.path.isEmpty())
        return;
    m_settings.setValue(FolderKey, QFileInfo(choice.path).absolutePath());
    savePicture(choice.path);
}

void TextPreview::hideEvent(QHideEvent *event)
{
    m_settings.setValue(TextKey, m_text->text());
    m_settings.setValue(GeometryKey, saveGeometry());
    QWidget::hideEvent(event);
}

} // namespace editor
