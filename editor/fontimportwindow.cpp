/*
 * Drives the dialog that turns a scalable or bitmap font into glyphs for the open document.
 * Choosing a family, a style or a file ends in useSource, which holds the opened font; refit then
 * lists its sizes and picks one, and updatePreview renders into m_outcome, from which importGlyphs
 * takes the glyphs. Rendering waits for start, queued by the first paint, so calls before it only
 * set up state. Handlers lead into one another through Qt signals, so code that fills widgets
 * blocks their signals and makes the follow-up call itself, once.
 */
#include "editor/fontimportwindow.h"

#include "document/fontdocument.h"
#include "editor/importpreview.h"
#include "platform/dialogservice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>

namespace editor {

namespace {

using fontimport::Hinting;

// saveSettings fills either the file key or the family and style keys and blanks the other side,
// so restoreSettings can tell from the file key alone which kind of font was used last.
const QString FamilyKey = QStringLiteral("import/family");
const QString StyleKey = QStringLiteral("import/style");
const QString FileKey = QStringLiteral("import/file");
const QString FolderKey = QStringLiteral("import/folder");
const QString HintingKey = QStringLiteral("import/hinting");
const QString ShiftXKey = QStringLiteral("import/shift-x");
const QString ShiftYKey = QStringLiteral("import/shift-y");
const QString BoldKey = QStringLiteral("import/bold");
const QString CodesKey = QStringLiteral("import/codes");
const QString FirstKey = QStringLiteral("import/first");
const QString LastKey = QStringLiteral("import/last");

// The settings file's names for the hinting and the codes, which do not
// change with the language.
constexpr std::array<const char *, 4> HintingNames {"mono", "normal", "auto", "none"};
// The position in the array is the radio button's id, which codes() casts to
// document::ImportedCodes, so the order here must follow that enum. HintingNames likewise follows
// the order in which the constructor adds the hinting entries, because saveSettings indexes it by
// the combo box's row.
constexpr std::array<const char *, 4> CodesNames {"all", "blank", "selected", "range"};

// The style a family is shown in first: its plain one, where it has one.
QString plainStyle(const QStringList &styles)
{
    // The names form the outer loop, so their order decides and not that of the styles: from Bold,
    // Medium and Regular the result is Regular, though Medium comes earlier in the list.
    for (const char *name : {"Regular", "Book", "Normal", "Medium", "Roman"}) {
        for (const QString &style : styles) {
            if (style.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return style;
        }
    }
    // With no plain name among them the first style is taken. Callers pass the keys of a QMap,
    // which are sorted, so that is the alphabetically first one. An empty list gives a null
    // string.
    return styles.isEmpty() ? QString() : styles.constFirst();
}

// A small square of one colour for the legend. Without autoFillBackground the label would not
// paint the Window colour set in its palette. The parent owns the label.
QLabel *swatch(const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(14, 14);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

// The dialogs, the document and the settings are kept as references and must outlive the window.
// The widgets come first, then the connections, then the list and the remembered choices, because
// restoring a family relies on the list being filled and on currentItemChanged reaching
// chooseFamily.
FontImportWindow::FontImportWindow(platform::DialogService &dialogs,
                                   document::FontDocument &document,
                                   std::function<int()> selectedCode,
                                   const settings::SettingsFile &settings, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_document(document),
      m_selectedCode(std::move(selectedCode)), m_settings(settings)
{
    setObjectName(QStringLiteral("ImportFont"));
    setWindowTitle(tr("Import from Font"));

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(tr("Search the installed fonts"));
    m_search->setClearButtonEnabled(true);
    m_families = new QListWidget(this);
    m_families->setObjectName(QStringLiteral("families"));
    m_families->setMinimumWidth(220);
    m_chooseFile = new QPushButton(tr("Font File…"), this);
    m_chooseFile->setObjectName(QStringLiteral("chooseFile"));
    // Push buttons in a QDialog are auto-default, so with the focus here Enter would open the file
    // dialog instead of importing. Cancel gets the same treatment below.
    m_chooseFile->setAutoDefault(false);
    auto *fontColumn = new QVBoxLayout;
    auto *fontLabel = new QLabel(tr("&Font:"), this);
    fontLabel->setBuddy(m_search);
    fontColumn->addWidget(fontLabel);
    fontColumn->addWidget(m_search);
    fontColumn->addWidget(m_families, 1);
    fontColumn->addWidget(m_chooseFile, 0, Qt::AlignLeft);

    m_style = new QComboBox(this);
    m_style->setObjectName(QStringLiteral("style"));
    m_size = new QComboBox(this);
    m_size->setObjectName(QStringLiteral("size"));
    m_hinting = new QComboBox(this);
    m_hinting->setObjectName(QStringLiteral("hinting"));
    // Each entry carries its enum value as data, which renderSettings reads; the settings file
    // goes by the row instead, through HintingNames.
    m_hinting->addItem(tr("Mono"), int(Hinting::Mono));
    m_hinting->addItem(tr("Normal"), int(Hinting::Normal));
    m_hinting->addItem(tr("Auto"), int(Hinting::Auto));
    m_hinting->addItem(tr("None"), int(Hinting::None));
    m_shiftColumns = new QSpinBox(this);
    m_shiftColumns->setObjectName(QStringLiteral("shiftX"));
    m_shiftColumns->setRange(-fontimport::MaxShiftColumns, fontimport::MaxShiftColumns);
    m_shiftRows = new QSpinBox(this);
    m_shiftRows->setObjectName(QStringLiteral("shiftY"));
    m_shiftRows->setRange(-fontimport::MaxShiftRows, fontimport::MaxShiftRows);
    m_bold = new QCheckBox(tr("&Bold"), this);
    m_bold->setObjectName(QStringLiteral("bold"));
    auto *form = new QFormLayout;
    form->addRow(tr("St&yle:"), m_style);
    form->addRow(tr("&Size:"), m_size);
    form->addRow(tr("&Hinting:"), m_hinting);
    form->addRow(tr("Shift &right:"), m_shiftColumns);
    form->addRow(tr("Shift &down:"), m_shiftRows);
    form->addRow(QString(), m_bold);

    auto *codesBox = new QGroupBox(tr("Codes to fill"), this);
    m_codes = new QButtonGroup(this);
    auto *codesLayout = new QVBoxLayout(codesBox);
    // The text left empty belongs to the selected glyph's button. updatePreview writes it, since
    // it names the code selected at that moment.
    const std::array<QString, 4> codeTexts {tr("&All"), tr("Only the b&lank ones"), QString(),
                                            tr("Ra&nge:")};
    for (int i = 0; i < int(codeTexts.size()); ++i) {
        auto *button = new QRadioButton(codeTexts[std::size_t(i)], codesBox);
        button->setObjectName(QStringLiteral("codes_%1").arg(QLatin1String(CodesNames[i])));
        m_codes->addButton(button, i);
        // The last button is left out here because it shares a row with its two spin boxes, laid
        // out below.
        if (i + 1 < int(codeTexts.size()))
            codesLayout->addWidget(button);
    }
    // One button is checked from the start and the group is exclusive, so checkedId() gives a real
    // id and not -1, which codes() and saveSettings depend on.
    m_codes->button(0)->setChecked(true);
    m_first = new QSpinBox(codesBox);
    m_first->setObjectName(QStringLiteral("first"));
    m_last = new QSpinBox(codesBox);
    m_last->setObjectName(QStringLiteral("last"));
    for (QSpinBox *box : {m_first, m_last})
        box->setRange(font::FirstCode, font::LastCode);
    m_last->setValue(font::LastCode);
    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(m_codes->button(int(document::ImportedCodes::Range)));
    rangeRow->addWidget(m_first);
    rangeRow->addWidget(new QLabel(tr("to"), codesBox));
    rangeRow->addWidget(m_last);
    rangeRow->addStretch();
    codesLayout->addLayout(rangeRow);

    auto *top = new QHBoxLayout;
    top->addLayout(fontColumn, 1);
    top->addLayout(form);
    top->addWidget(codesBox, 0, Qt::AlignTop);

    m_fontName = new QLabel(this);
    m_fontName->setObjectName(QStringLiteral("fontName"));
    m_fontName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont nameFont = m_fontName->font();
    nameFont.setBold(true);
    m_fontName->setFont(nameFont);

    m_preview = new ImportPreview(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_clippedCount = new QLabel(this);
    m_clippedCount->setObjectName(QStringLiteral("clippedCount"));
    m_missingCount = new QLabel(this);
    m_missingCount->setObjectName(QStringLiteral("missingCount"));
    auto *legend = new QGridLayout;
    legend->addWidget(swatch(ImportPreview::clippedColour(), this), 0, 0);
    legend->addWidget(m_clippedCount, 0, 1);
    legend->addWidget(swatch(ImportPreview::missingColour(), this), 1, 0);
    legend->addWidget(m_missingCount, 1, 1);
    m_poorCount = new QLabel(this);
    m_poorCount->setObjectName(QStringLiteral("poorCount"));
    legend->addWidget(swatch(ImportPreview::poorlyReadColour(), this), 2, 0);
    legend->addWidget(m_poorCount, 2, 1);
    auto *legendText = new QLabel(tr("Black: the glyphs imported.\nGrey: the glyphs kept."), this);
    legend->addWidget(legendText, 3, 0, 1, 2);
    legend->setRowStretch(4, 1);
    auto *previewRow = new QHBoxLayout;
    previewRow->addWidget(m_preview);
    previewRow->addLayout(legend, 1);

    m_readings = new QLabel(this);
    m_readings->setObjectName(QStringLiteral("readings"));
    m_readings->setWordWrap(true);
    m_readings->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    m_import = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("import"));
    QPushButton *cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    m_import->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_fontName);
    layout->addLayout(previewRow);
    layout->addWidget(m_readings);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);

    connect(m_search, &QLineEdit::textChanged, this, &FontImportWindow::filterFamilies);
    connect(m_families, &QListWidget::currentItemChanged, this, &FontImportWindow::chooseFamily);
    // While a file is shown, the list still has a current family. Clicking that family changes no
    // current item, so currentItemChanged stays silent and this handler has to go back to it. A
    // click on another family has already cleared m_file through chooseFamily, so the font is not
    // opened twice.
    connect(m_families, &QListWidget::itemClicked, this, [this] {
        if (!m_file.isEmpty())
            chooseFamily();
    });
    connect(m_style, &QComboBox::currentIndexChanged, this, &FontImportWindow::chooseStyle);
    connect(m_chooseFile, &QAbstractButton::clicked, this, &FontImportWindow::chooseFile);
    // Reached only by a change from outside refit, which blocks the box's signals while refilling
    // it. That is how m_sizeChosen tells a user's size from a fitted one.
    connect(m_size, &QComboBox::currentIndexChanged, this, [this] {
        m_sizeChosen = true;
        updatePreview();
    });
    connect(m_hinting, &QComboBox::currentIndexChanged, this, &FontImportWindow::refit);
    connect(m_shiftColumns, &QSpinBox::valueChanged, this, &FontImportWindow::refit);
    connect(m_shiftRows, &QSpinBox::valueChanged, this, &FontImportWindow::refit);
    connect(m_bold, &QCheckBox::toggled, this, &FontImportWindow::refit);
    // The signal comes for the button switched off as well as for the one switched on; reacting to
    // the latter alone avoids rendering twice for one click.
    connect(m_codes, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            updatePreview();
    });
    // Editing either end of the range also selects the range option. The preview is updated
    // explicitly because setChecked emits nothing when that button is already checked.
    for (QSpinBox *box : {m_first, m_last}) {
        connect(box, &QSpinBox::valueChanged, this, [this] {
            m_codes->button(int(document::ImportedCodes::Range))->setChecked(true);
            updatePreview();
        });
    }
    // The preview also shows the glyphs that are kept, and the blank codes depend on the document,
    // so edits made while the window is open have to redraw it.
    connect(&m_document, &document::FontDocument::glyphChanged, this,
            &FontImportWindow::updatePreview);
    connect(&m_document, &document::FontDocument::fontReplaced, this,
            &FontImportWindow::updatePreview);
    connect(buttons, &QDialogButtonBox::accepted, this, &FontImportWindow::importGlyphs);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The list must be filled before the settings are restored, since a remembered family is
    // looked up among its items. m_started is still false, so a font opened here is kept but not
    // yet fitted.
    listFamilies();
    restoreSettings();
    m_families->setFocus();
    m_problem->setText(tr("Fitting…"));
}

FontImportWindow::~FontImportWindow() = default;

void FontImportWindow::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // The fonts are judged and the size fitted once the window is on the
    // screen, so that it shows at once.
    if (!m_startQueued) {
        // Set before queuing, so that later paints do not queue start again. The queued call runs
        // from the event loop, after this paint event has returned.
        m_startQueued = true;
        QMetaObject::invokeMethod(this, &FontImportWindow::start, Qt::QueuedConnection);
    }
}

// Runs once. m_started goes first because useSource and updatePreview hold back until it is set,
// and markBitmapFamilies must precede chooseBestFont, which reads the m_wholeSizes it fills. The
// closing refit is what renders a font that was opened before the start, from the settings or
// through openFile.
void FontImportWindow::start()
{
    m_started = true;
    markBitmapFamilies();
    if (!m_fontGiven && !chooseBestFont())
        chooseAnyFont();
    refit();
}

void FontImportWindow::listFamilies()
{
    // Several fonts can share a family and a style, so each style holds a list, which chooseStyle
    // later opens together as one source. Entries without a family name are skipped, so an empty
    // name never matches an item.
    for (const fontimport::InstalledFont &font : fontimport::installedFonts({})) {
        if (font.family.empty())
            continue;
        m_installed[QString::fromStdString(font.family)][QString::fromStdString(font.style)]
            .push_back(font);
    }
    const QSignalBlocker blocker(m_families);
    for (auto family = m_installed.cbegin(); family != m_installed.cend(); ++family) {
        // A family counts as bitmap only if none of its fonts, in any style, is scalable; a single
        // outline font among them is enough to leave the mark off.
        const bool bitmap = std::ranges::all_of(*family, [](const auto &fonts) {
            return std::ranges::none_of(fonts, &fontimport::InstalledFont::scalable);
        });
        auto *item = new QListWidgetItem(bitmap ? tr("%1 (bitmap)").arg(family.key()) : family.key(),
                                         m_families);
        // The bare family name is kept apart from the text, which carries a translated mark and is
        // rewritten by markBitmapFamilies. Lookups in m_installed must go through this data, by
        // way of familyOf.
        item->setData(Qt::UserRole, family.key());
    }
}

// A bitmap family is marked with the sizes at which it fits the cell whole,
// which a user looks for first.
void FontImportWindow::markBitmapFamilies()
{
    for (int row = 0; row < m_families->count(); ++row) {
        QListWidgetItem *item = m_families->item(row);
        const QString family = familyOf(item);
        // Gathers the sizes over all styles for the item's text; being a set, it sorts them and
        // drops repeats. If one style fits at 12 and 16 and another at 12, the text names 12 and
        // 16 once each.
        std::set<int> whole;
        bool bitmap = true;
        const QMap<QString, std::vector<fontimport::InstalledFont>> styles =
            m_installed.value(family);
        QMap<QString, std::vector<int>> wholeOfStyles;
        for (auto style = styles.cbegin(); style != styles.cend(); ++style) {
            std::vector<int> sizes;
            for (const fontimport::InstalledFont &font : *style) {
                bitmap = bitmap && !font.scalable;
                for (const int size : fontio::FontImporter::wholeSizes(font)) {
                    sizes.push_back(size);
                    whole.insert(size);
                }
            }
            // Ascending order matters beyond this method: chooseBestFont takes back() as the
            // largest size of the style.
            std::ranges::sort(sizes);
            wholeOfStyles.insert(style.key(), sizes);
        }
        // Stored before the bitmap check, so that families with an outline font get an entry too.
        m_wholeSizes.insert(family, wholeOfStyles);
        if (!bitmap)
            continue;
        QStringList sizes;
        for (const int size : whole)
            sizes << QString::number(size);
        item->setText(whole.empty() ? tr("%1 (bitmap)").arg(family)
                                    : tr("%1 (bitmap, fits whole at %2)")
                                          .arg(family, sizes.join(QStringLiteral(", "))));
    }
}

// With nothing remembered: the bitmap font that fits the cell whole at the
// largest size (its plain style first); else the fixed-width outline font
// whose printable ASCII reads best at its fitted size.
bool FontImportWindow::chooseBestFont()
{
    // Holds size, plainness, file, family and style. The first three rank a candidate; the last
    // two only say what to show.
    std::optional<std::tuple<int, bool, QString, QString, QString>> best; // size, plain, file
    for (auto family = m_wholeSizes.cbegin(); family != m_wholeSizes.cend(); ++family) {
        for (auto style = family->cbegin(); style != family->cend(); ++style) {
            // A style with no whole size is no candidate, and skipping it keeps the back() below
            // valid.
            if (style->empty())
                continue;
            const QStringList styles = m_installed.value(family.key()).keys();
            const bool plain = plainStyle(styles) == style.key();
            const QString file = QString::fromStdString(
                m_installed.value(family.key()).value(style.key()).front().file);
            const auto candidate =
                std::make_tuple(style->back(), plain, file, family.key(), style.key());
            // The smallest rank wins, so the size is negated and plainness inverted: a plain style
            // at 16 gives (-16, false, file) and beats another style at 16, (-16, true, file), as
            // well as anything at 14. The file path settles the remaining ties, so the choice does
            // not hang on the order of the families.
            const auto rank = [](const auto &c) {
                return std::make_tuple(-std::get<0>(c), !std::get<1>(c), std::get<2>(c));
            };
            if (!best || rank(candidate) < rank(*best))
                best = candidate;
        }
    }
    QString family;
    QString style;
    if (best) {
        family = std::get<3>(*best);
        style = std::get<4>(*best);
    } else {
        // Pairs compare from the left, so fewer poorly read characters win and the larger size
        // breaks a tie: {3, -14} beats {3, -12} and also {5, -16}.
        std::optional<std::pair<int, int>> bestReading; // poorly read, -size
        for (const fontimport::InstalledFont &font : fontimport::installedFonts(":spacing=mono")) {
            const QString name = QString::fromStdString(font.family);
            const QStringList styles = m_installed.value(name).keys();
            // One style per family is tried, its plain one, which also limits how many fonts are
            // opened and fitted here.
            if (!font.scalable || plainStyle(styles) != QString::fromStdString(font.style))
                continue;
            QString message;
            std::optional<document::FontImportSource> source =
                document::FontImportSource::openInstalled({font}, message);
            if (!source)
                continue;
            // Fitted with the hinting, shifts, bold and codes now in the window, including those
            // restored from the settings, so the winner suits these choices and may differ under
            // others.
            const std::optional<fontimport::FittedSize> fitted =
                source->fittedSize(renderSettings());
            // A font with no fitted size, or one that loses dots even at that size, is out of the
            // running however well it reads.
            if (!fitted || fitted->lostDots > 0)
                continue;
            const std::pair<int, int> reading {fitted->poorlyRead(), -fitted->pixelSize};
            if (!bestReading || reading < *bestReading) {
                bestReading = reading;
                family = name;
                style = QString::fromStdString(font.style);
            }
        }
    }
    // If neither search found a font the family is still empty, no item matches, and the false
    // returned sends start on to chooseAnyFont.
    QListWidgetItem *item = familyItem(family);
    if (item)
        showFamily(item, style);
    return item != nullptr;
}

QListWidgetItem *FontImportWindow::familyItem(const QString &family) const
{
    for (int row = 0; row < m_families->count(); ++row) {
        if (familyOf(m_families->item(row)) == family)
            return m_families->item(row);
    }
    return nullptr;
}

// Gives the name that keys m_installed and m_wholeSizes, not the text on display; a null item
// gives an empty string.
QString FontImportWindow::familyOf(const QListWidgetItem *item) const
{
    return item ? item->data(Qt::UserRole).toString() : QString();
}

// Matches the text on display, marks included, so typing a size or the word for bitmap narrows the
// list as well. Items are hidden, not removed, and the current family stays chosen even when its
// row disappears.
void FontImportWindow::filterFamilies(const QString &text)
{
    for (int row = 0; row < m_families->count(); ++row) {
        QListWidgetItem *item = m_families->item(row);
        item->setHidden(!item->text().contains(text, Qt::CaseInsensitive));
    }
}

// Fills the style box for the current family and opens its plain style. The box's signals are
// blocked meanwhile, as clearing and refilling it would call chooseStyle for passing states; the
// one call at the end replaces them. Enabling the box undoes what showFile did.
void FontImportWindow::chooseFamily()
{
    const QListWidgetItem *item = m_families->currentItem();
    if (!item)
        return;
    const QStringList styles = m_installed.value(familyOf(item)).keys();
    {
        const QSignalBlocker blocker(m_style);
        m_style->clear();
        m_style->addItems(styles);
        m_style->setCurrentText(plainStyle(styles));
        m_style->setEnabled(true);
    }
    chooseStyle();
}

// Opens the installed fonts of the current family and style. m_file has to be cleared before
// useSource, which takes a non-empty path to mean that the font came from a file. A failed open
// passes on an empty source with its message.
void FontImportWindow::chooseStyle()
{
    const QListWidgetItem *item = m_families->currentItem();
    if (!item)
        return;
    const auto fonts = m_installed.value(familyOf(item)).value(m_style->currentText());
    QString message;
    m_file.clear();
    useSource(document::FontImportSource::openInstalled(fonts, message), message);
}

void FontImportWindow::chooseFile()
{
    // The fonts folder the first time, then where the last file was.
    const QString fonts = QStringLiteral("/usr/share/fonts");
    const QString folder =
        m_settings.value(FolderKey, QDir(fonts).exists() ? fonts : QDir::homePath()).toString();
    const QString path = m_dialogs.chooseOpenFile(
        this, tr("Font File to Import"), folder,
        {tr("Fonts (*.ttf *.otf *.ttc *.otc *.pfa *.pfb *.woff *.woff2 *.pcf *.pcf.gz *.bdf "
            "*.otb *.fon)"),
         tr("All files (*)")});
    // An empty path means that no file was chosen, and the present font stays.
    if (!path.isEmpty())
        openFile(path);
}

// On failure the font already shown is left untouched. On success m_fontGiven keeps start from
// replacing the file with a font of its own choosing, which matters when this is called before the
// window has been painted.
bool FontImportWindow::openFile(const QString &path)
{
    QString message;
    std::optional<document::FontImportSource> source =
        document::FontImportSource::openFile(path, message);
    if (!source) {
        m_dialogs.showMessage(this, message);
        return false;
    }
    showFile(path, std::move(*source));
    m_fontGiven = true;
    return true;
}

// Shows an opened file in place of an installed font. The signals of both widgets are blocked,
// since a change of family or style would run chooseStyle and put an installed font back.
void FontImportWindow::showFile(const QString &path, document::FontImportSource source)
{
    {
        const QSignalBlocker families(m_families);
        const QSignalBlocker style(m_style);
        // The list keeps a current family, or it would take its first one
        // when it gets the focus; a click on it goes back to that family.
        if (!m_families->currentItem() && m_families->count() > 0)
            m_families->setCurrentItem(m_families->item(0));
        // Removes the highlight but not the current item, so that no family looks chosen while a
        // file is in use.
        m_families->clearSelection();
        m_style->clear();
        m_style->setEnabled(false);
    }
    // Set before useSource, which shows it beside the font's name. The absolute form lets the
    // stored path work again from another working directory.
    m_file = QFileInfo(path).absoluteFilePath();
    useSource(std::move(source), {});
}

// The one place where m_source changes. An empty source puts the message where the font's name
// would be. A size chosen for the previous font is forgotten, so refit goes back to the fitted
// one.
void FontImportWindow::useSource(std::optional<document::FontImportSource> source,
                                 const QString &message)
{
    m_source = std::move(source);
    m_fontName->setText(m_source ? (m_file.isEmpty() ? m_source->name()
                                                     : tr("%1 (%2)").arg(m_source->name(), m_file))
                                 : message);
    m_sizeChosen = false;
    if (m_started)
        refit();
}

// Collects the window's choices for both fitting and rendering, so the two work from the same
// input. The character and selection callbacks are called anew each time, so both must be set and
// callable.
fontimport::ImportSettings FontImportWindow::renderSettings() const
{
    fontimport::ImportSettings settings;
    settings.render.hinting = static_cast<Hinting>(m_hinting->currentData().toInt());
    settings.bold = m_bold->isChecked();
    settings.shiftColumns = m_shiftColumns->value();
    settings.shiftRows = m_shiftRows->value();
    settings.characters = m_characters();
    settings.codes = codes();
    return settings;
}

// Takes over the source of characters and redraws; the list of sizes stays as it is until the next
// refit.
void FontImportWindow::setCharacters(std::function<fontimport::CodeCharacters()> characters)
{
    m_characters = std::move(characters);
    updatePreview();
}

// The codes to fill, worked out afresh from the document, the selection and the range. The cast
// holds because the buttons' ids were given in the order of the enum.
std::vector<int> FontImportWindow::codes() const
{
    return document::FontImportSource::codesToFill(
        static_cast<document::ImportedCodes>(m_codes->checkedId()), m_document.glyphs(),
        m_selectedCode(), m_first->value(), m_last->value(), m_characters());
}

// Empty when the box has no entries, as with no font open or before the first refit. The number
// comes from the item's data, because its text may carry the fitted mark.
std::optional<int> FontImportWindow::pixelSize() const
{
    if (m_size->currentIndex() < 0)
        return std::nullopt;
    return m_size->currentData().toInt();
}

// Rebuilds the sizes for the present font and choices, then renders. The chosen size is read
// first, as clearing the box loses it, and the signals are blocked so that refilling does not pass
// for a choice by the user.
void FontImportWindow::refit()
{
    const std::optional<int> chosen = pixelSize();
    {
        const QSignalBlocker blocker(m_size);
        m_size->clear();
        if (m_source) {
            const std::optional<fontimport::FittedSize> fitted =
                m_source->fittedSize(renderSettings());
            for (const int size : m_source->sizes()) {
                const bool fits = fitted && fitted->pixelSize == size;
                m_size->addItem(fits ? tr("%1 (fitted)").arg(size) : QString::number(size), size);
            }
            // A user's size outlasts a change of hinting or shift: with 14 chosen, a fit that
            // moves to 13 only moves the mark. Otherwise the fitted size is taken. A size that is
            // not listed makes findData return -1, which max turns into the first entry.
            const int wanted = m_sizeChosen && chosen ? *chosen : fitted ? fitted->pixelSize : 0;
            m_size->setCurrentIndex(std::max(0, m_size->findData(wanted)));
        }
    }
    updatePreview();
}

// Renders the import without touching the document and brings the preview, counts, messages and
// Import button into line with it. Each call discards the previous m_outcome, so references into
// it must not be kept across calls.
void FontImportWindow::updatePreview()
{
    m_codes->button(int(document::ImportedCodes::Selected))
        ->setText(tr("Only the selected &glyph (%1)").arg(m_selectedCode()));
    const std::vector<int> filled = codes();
    m_outcome.reset();
    const std::optional<int> size = pixelSize();
    if (m_started && m_source && size)
        m_outcome = m_source->importGlyphs(m_document.glyphs(), *size, renderSettings());
    // Two cases share this path: an empty m_outcome means that nothing was rendered, a false one
    // that rendering failed and has a message to show. Either way the document's own glyphs are
    // shown and Import is disabled.
    if (!m_outcome || !*m_outcome) {
        m_preview->showImport(m_document.glyphs(), {}, {}, {});
        m_problem->setText(m_outcome ? m_outcome->failure.message
                                     : m_started ? QString() : tr("Fitting…"));
        m_clippedCount->setText(tr("Loses dots: %1").arg(0));
        m_missingCount->setText(tr("Not in the font: %1").arg(0));
        m_poorCount->setText(tr("Reads poorly: %1").arg(0));
        m_readings->clear();
        m_import->setEnabled(false);
        return;
    }
    const fontio::Loaded &imported = *m_outcome->loaded;
    const fontimport::ImportReport &report = imported.report;
    // A code can be listed both as merged and in a group of look-alikes, yet it should count once.
    // Merged 65 and 73 with a group of 73 and 108 give 65, 73, 108 and a count of 3. Sorting comes
    // first because std::unique drops only neighbouring repeats.
    std::vector<int> poorlyRead = report.mergedCodes;
    for (const std::vector<int> &group : report.alikeCodes)
        poorlyRead.insert(poorlyRead.end(), group.begin(), group.end());
    std::ranges::sort(poorlyRead);
    poorlyRead.erase(std::unique(poorlyRead.begin(), poorlyRead.end()), poorlyRead.end());
    m_preview->showImport(imported.glyphs, filled, report.clippedCodes, report.missingCodes,
                          poorlyRead);
    m_clippedCount->setText(tr("Loses dots: %1").arg(report.clippedCodes.size()));
    m_missingCount->setText(tr("Not in the font: %1").arg(report.missingCodes.size()));
    m_poorCount->setText(tr("Reads poorly: %1").arg(poorlyRead.size()));
    const QString readings = fontio::FontImporter::poorlyRead(
        report.mergedCodes, report.alikeCodes, m_characters());
    m_readings->setText(readings.isEmpty() ? QString() : tr("Reads poorly: %1.").arg(readings));
    // Rendering can succeed with nothing to fill, for instance when only blank codes are wanted
    // and there are none; Import is then disabled with this as the reason.
    m_problem->setText(filled.empty() ? tr("No code to fill.") : QString());
    m_import->setEnabled(!filled.empty());
}

void FontImportWindow::importGlyphs()
{
    // The selected glyph may have changed since the preview was drawn.
    updatePreview();
    // The refreshed state may no longer allow an import even though the button was enabled when
    // pressed; the window then stays open and shows why.
    if (!m_outcome || !*m_outcome || codes().empty())
        return;
    // Saved only when an import goes ahead, so Cancel leaves the remembered choices as they were.
    saveSettings();
    m_document.replaceFont(m_outcome->loaded->glyphs, tr("Import Font"));
    // The window showed the size and the split; a box after it is for what
    // went wrong, dots lost or characters the font lacks.
    const fontimport::ImportReport &report = m_outcome->loaded->report;
    const QString notes = report.clippedCodes.empty() && report.missingCodes.empty()
        ? QString()
        : m_outcome->loaded->notes.join(u'\n');
    // The window closes before the signal goes out, so whatever a receiver shows does not appear
    // over it. The signal is sent after each import, with empty notes where there is nothing to
    // report.
    accept();
    emit imported(notes);
}

void FontImportWindow::restoreSettings()
{
    // Turns a stored name into its position. A missing or unknown name gives 0, the first hinting
    // and the option to fill all codes.
    const auto indexOf = [&](const QString &key, const auto &names) {
        const QString name = m_settings.value(key).toString();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (name == QLatin1String(names[i]))
                return int(i);
        }
        return 0;
    };
    {
        // Blocking the two range boxes is essential: their handler checks the range option, so
        // restoring the numbers would override the codes option just restored. The other blockers
        // save a refit or redraw for each value. Spin boxes clamp to their range, so a stored
        // number outside it is brought to the nearest limit.
        const QSignalBlocker hinting(m_hinting);
        const QSignalBlocker columns(m_shiftColumns);
        const QSignalBlocker rows(m_shiftRows);
        const QSignalBlocker bold(m_bold);
        const QSignalBlocker codes(m_codes);
        const QSignalBlocker first(m_first);
        const QSignalBlocker last(m_last);
        m_hinting->setCurrentIndex(indexOf(HintingKey, HintingNames));
        m_shiftColumns->setValue(m_settings.value(ShiftXKey, 0).toInt());
        m_shiftRows->setValue(m_settings.value(ShiftYKey, 0).toInt());
        m_bold->setChecked(m_settings.value(BoldKey, false).toBool());
        m_codes->button(indexOf(CodesKey, CodesNames))->setChecked(true);
        m_first->setValue(m_settings.value(FirstKey, font::FirstCode).toInt());
        m_last->setValue(m_settings.value(LastKey, font::LastCode).toInt());
    }

    // A font file used last that has gone, or changed into no font, is
    // passed over in silence: the window opens with an installed font.
    const QString file = m_settings.value(FileKey).toString();
    if (!file.isEmpty()) {
        QString message;
        if (std::optional<document::FontImportSource> source =
                document::FontImportSource::openFile(file, message)) {
            showFile(file, std::move(*source));
            m_fontGiven = true;
            return;
        }
    }
    const QString family = m_settings.value(FamilyKey).toString();
    const QString style = m_settings.value(StyleKey).toString();
    // An empty name or a family no longer installed finds no item; m_fontGiven then stays false
    // and start picks a font.
    if (QListWidgetItem *item = familyItem(family)) {
        showFamily(item, style);
        m_fontGiven = true;
    }
}

// The fallback when chooseBestFont finds nothing: the system's fixed-width font, then the first
// monospaced one listed, then the first row. Each is looked up in the list, and with an empty list
// no font is shown at all.
void FontImportWindow::chooseAnyFont()
{
    QListWidgetItem *item = familyItem(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    if (!item) {
        const std::vector<fontimport::InstalledFont> mono =
            fontimport::installedFonts(":spacing=mono");
        item = mono.empty() ? nullptr : familyItem(QString::fromStdString(mono.front().family));
    }
    if (!item)
        item = m_families->item(0);
    if (item)
        showFamily(item, {});
}

// Making the item current runs chooseFamily through the signal, which fills the style box, so the
// style can be looked up only afterwards. A remembered style that the family lacks is passed over
// and the plain one stays. Setting another style runs chooseStyle and opens the font again.
void FontImportWindow::showFamily(QListWidgetItem *item, const QString &style)
{
    m_families->setCurrentItem(item); // shows its plain style
    if (!style.isEmpty() && m_style->findText(style) >= 0 && style != m_style->currentText())
        m_style->setCurrentText(style);
    m_families->scrollToItem(item, QAbstractItemView::PositionAtCenter);
}

// Writes what restoreSettings reads. The size is not among it: it is fitted anew the next time.
void FontImportWindow::saveSettings() const
{
    const QListWidgetItem *item = m_families->currentItem();
    m_settings.setValue(FileKey, m_file);
    m_settings.setValue(FamilyKey, item && m_file.isEmpty() ? familyOf(item) : QString());
    m_settings.setValue(StyleKey, m_file.isEmpty() ? m_style->currentText() : QString());
    // Written for a file only, so importing from an installed font leaves the folder that
    // chooseFile opens in as it was.
    if (!m_file.isEmpty())
        m_settings.setValue(FolderKey, QFileInfo(m_file).absolutePath());
    m_settings.setValue(HintingKey,
                        QLatin1String(HintingNames[std::size_t(m_hinting->currentIndex())]));
    m_settings.setValue(ShiftXKey, m_shiftColumns->value());
    m_settings.setValue(ShiftYKey, m_shiftRows->value());
    m_settings.setValue(BoldKey, m_bold->isChecked());
    // Names rather than numbers are stored, so both lookups need a valid index; the constructor
    // sees to that by filling the hinting box and checking one of the buttons.
    m_settings.setValue(CodesKey, QLatin1String(CodesNames[std::size_t(m_codes->checkedId())]));
    m_settings.setValue(FirstKey, m_first->value());
    m_settings.setValue(LastKey, m_last->value());
}

} // namespace editor
