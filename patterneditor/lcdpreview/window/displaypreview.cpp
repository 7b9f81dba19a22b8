/*
 * Builds the preview window and keeps its display and status line in step with what is typed and
 * chosen. A change to the text or to a choice ends in redraw, which reads the widgets afresh, lays
 * the text out in the chosen ROM's codes, describes what is lacking or does not fit, and hands the
 * result to the panel. A new custom set skips that path, since it alters how codes look but not
 * which codes the text has.
 */
#include "patterneditor/lcdpreview/window/displaypreview.h"

#include "patterneditor/lcdpreview/model/displaytext.h"
#include "patterneditor/lcdpreview/window/displaypanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <utility>

namespace lcdpreview {

namespace {

// An index into DisplaySizes, which the size box lists in the same order; the assertion catches a
// table reordered without this number.
constexpr int DefaultSizeIndex = 3;
static_assert(DisplaySizes.at(DefaultSizeIndex) == DefaultDisplaySize);

// “ä”, “→” and “ア”.
QString listed(const QStringList &items)
{
    // None gives an empty string and one gives the item itself, without the joining word.
    if (items.size() < 2)
        return items.join(QString());
    return DisplayPreview::tr("%1 and %2")
        .arg(items.first(items.size() - 1).join(DisplayPreview::tr(", ")), items.last());
}

} // namespace

DisplayPreview::DisplayPreview(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("DisplayPreview"));
    setWindowTitle(tr("Display Preview"));

    m_text = new QLineEdit(QStringLiteral("\\0\\1\\2\\3\\4\\5\\6\\7 dotwren"), this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setToolTip(tr("\\0 to \\7: the custom characters; \\xNN: any code in hexadecimal; "
                          "\\n: the next line; \\\\: a backslash; \\b: big digits up to the "
                          "line's end"));
    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("size"));
    // The items carry no data: redraw uses the box's index as the index into DisplaySizes, so both
    // must keep one order.
    for (const DisplaySize size : DisplaySizes)
        m_size->addItem(tr("%1 × %2").arg(size.columns).arg(size.lines));
    m_size->setCurrentIndex(DefaultSizeIndex);
    m_rom = new QComboBox(this);
    m_rom->setObjectName(QStringLiteral("rom"));
    // The value travels as item data, so redraw does not depend on the translated label or the
    // item's position.
    m_rom->addItem(tr("ROM A00 (Japanese)"), static_cast<int>(CharacterRom::A00));
    m_rom->addItem(tr("ROM A02 (European)"), static_cast<int>(CharacterRom::A02));
    m_panel = new QComboBox(this);
    m_panel->setObjectName(QStringLiteral("panel"));
    m_panel->addItem(tr("Yellow-green"), static_cast<int>(PanelColour::YellowGreen));
    m_panel->addItem(tr("Blue"), static_cast<int>(PanelColour::Blue));
    m_display = new DisplayPanel(this);
    m_display->setObjectName(QStringLiteral("display"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setWordWrap(true);

    auto *choices = new QHBoxLayout;
    choices->addWidget(m_size);
    choices->addWidget(m_rom);
    choices->addWidget(m_panel);
    choices->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(choices);
    layout->addWidget(m_display, 0, Qt::AlignCenter);
    layout->addWidget(m_status);
    // The window is as large as the display it shows, whatever its size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Connected only now, because filling a combo box already changes its index, and redraw needs
    // all the widgets to exist.
    connect(m_text, &QLineEdit::textChanged, this, &DisplayPreview::redraw);
    connect(m_size, &QComboBox::currentIndexChanged, this, &DisplayPreview::redraw);
    connect(m_rom, &QComboBox::currentIndexChanged, this, &DisplayPreview::redraw);
    connect(m_panel, &QComboBox::currentIndexChanged, this, &DisplayPreview::redraw);
    connect(m_display, &DisplayPanel::slotPicked, this, &DisplayPreview::slotPicked);
    redraw();
}

void DisplayPreview::setCustomSet(const patterneditor::CustomSet &set)
{
    m_set = set;
    m_display->setCustomSet(m_set);
}

void DisplayPreview::setBigDigits(const bigdigits::Design &design)
{
    m_big = design;
    // The laid-out text holds the design's cells themselves, so it has to be laid out again, not
    // just repainted.
    redraw();
}

void DisplayPreview::redraw()
{
    const auto rom = static_cast<CharacterRom>(m_rom->currentData().toInt());
    // This comes before statusText, which asks the panel for its size to judge what fits.
    m_display->setDisplaySize(DisplaySizes.at(static_cast<std::size_t>(m_size->currentIndex())));
    // The window takes the display's new size at once, not at the next turn
    // of the event loop.
    layout()->activate();
    m_display->setRom(rom);
    m_display->setPanelColour(static_cast<PanelColour>(m_panel->currentData().toInt()));
    // UTF-32 gives one element for each code point, so a character that is a surrogate pair in the
    // QString still counts as one.
    LaidOutText text = layOutText(m_text->text().toStdU32String(), rom, &m_big);
    // The status is made before the text is moved into the panel, which leaves nothing to read
    // here.
    m_status->setText(statusText(text, rom));
    m_display->setText(std::move(text));
}

QString DisplayPreview::statusText(const LaidOutText &text, CharacterRom rom) const
{
    const DisplaySize size = m_display->displaySize();
    QStringList status;
    if (!text.missing.empty()) {
        QStringList missing;
        for (const char32_t c : text.missing)
            missing << tr("“%1”").arg(QString::fromUcs4(&c, 1));
        status << tr("ROM %1 has no %2; the display leaves their cells blank.")
                      .arg(QString::fromLatin1(romName(rom)), listed(missing));
    }
    if (!text.missingBig.empty()) {
        QStringList missing;
        for (const char32_t c : text.missingBig)
            missing << tr("“%1”").arg(QString::fromUcs4(&c, 1));
        status << tr("The big digits (%1) have no %2; their cells stay blank.")
                      .arg(QString::fromStdString(m_big.name), listed(missing));
    }
    for (std::size_t line = 0; line < text.lines.size() && line < std::size_t(size.lines); ++line)
        if (text.lines.at(line).size() > std::size_t(size.columns))
            status << tr("Line %1 is longer than the display's %2 characters.")
                          .arg(line + 1)
                          .arg(size.columns);
    // A line break at the end counts as well: two lines that both end in \n are laid out as three.
    if (text.lines.size() > std::size_t(size.lines))
        status
            << tr("The display has %1 lines; the lines after them are not shown.").arg(size.lines);
    return status.join(QLatin1Char(' '));
}

} // namespace lcdpreview
