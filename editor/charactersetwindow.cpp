/*
 * Shows the set that m_charset holds in a combo box and a one-column table, and turns what the
 * user does there into a new set. A choice in the combo box and an edit of a cell take the same
 * path: each starts from m_charset.set(), builds a whole CharacterSet, hands it to choose() and
 * redraws through showSet(). The window keeps no characters of its own, so a refused edit is
 * undone by redrawing. Filling the table sets off the same signal as typing does, which is why
 * m_showing has to be true while showSet() works.
 */
#include "editor/charactersetwindow.h"

#include "charset/texts/charactersets.h"
#include "document/charsetchoice.h"
#include "platform/dialogservice.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace editor {

namespace {

using Kind = charset::CharacterSet::Kind;

// In the order of the list.
constexpr Kind Kinds[] = {Kind::Latin1, Kind::Cp437, Kind::Cp1252, Kind::Own};

// Own comes out as Latin-1 here, since an own set cannot be made from its kind alone; callers
// handle Own themselves.
charset::CharacterSet setOfKind(Kind kind)
{
    switch (kind) {
    case Kind::Cp437:
        return charset::CharacterSet::cp437();
    case Kind::Cp1252:
        return charset::CharacterSet::cp1252();
    case Kind::Latin1:
    case Kind::Own:
        break;
    }
    return charset::CharacterSet::latin1();
}

// What a set shows in its table, as the characters of an own set.
charset::SetCharacters charactersOf(const charset::CharacterSet &set)
{
    // Index 0 belongs to FirstSetCode, and 0 as a character marks a code that has none.
    charset::SetCharacters characters {};
    for (int code = charset::FirstSetCode; code <= charset::LastCode; ++code)
        characters[static_cast<std::size_t>(code - charset::FirstSetCode)] =
            set.character(code).value_or(0);
    return characters;
}

} // namespace

CharacterSetWindow::CharacterSetWindow(platform::DialogService &dialogs,
                                       document::CharsetChoice &charset, QWidget *parent)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs), m_charset(charset)
{
    setObjectName(QStringLiteral("CharacterSet"));
    setWindowTitle(tr("Character Set"));

    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("charset"));
    // The items are added in the order of Kinds, so an item's index is also its index in Kinds;
    // showSet() and kindChosen() both convert by it.
    for (const Kind kind : Kinds) {
        charset::CharacterSet set = setOfKind(kind);
        // The empty own set serves only to get the title for the list; it is not chosen.
        if (kind == Kind::Own)
            set = charset::CharacterSet::own({});
        m_kind->addItem(charset::CharacterSets::choiceTitle(set));
    }
    // Row r stands for code FirstSetCode + r throughout the class, so rows must not be sorted or
    // moved.
    m_codes = new QTableWidget(charset::SetCodeCount, 1, this);
    m_codes->setObjectName(QStringLiteral("codes"));
    m_codes->setHorizontalHeaderLabels({tr("Character")});
    m_codes->horizontalHeader()->setStretchLastSection(true);
    QStringList codes;
    for (int code = charset::FirstSetCode; code <= charset::LastCode; ++code)
        codes << tr("%1 (0x%2)").arg(code).arg(QString::number(code, 16).toUpper());
    m_codes->setVerticalHeaderLabels(codes);
    auto *note = new QLabel(
        tr("Codes 32 to 126 are always ASCII, and 127 stands for no character. In your own set, "
           "a code left empty keeps its Latin-1 meaning."),
        this);
    note->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_kind);
    layout->addWidget(m_codes, 1);
    layout->addWidget(note);
    resize(320, 480);

    // QComboBox::activated comes only from the user's choice, not from setCurrentIndex(), so
    // showSet() can move the selection without starting kindChosen().
    connect(m_kind, &QComboBox::activated, this, &CharacterSetWindow::kindChosen);
    connect(m_codes, &QTableWidget::itemChanged, this, &CharacterSetWindow::characterEdited);
    connect(&m_charset, &document::CharsetChoice::changed, this, &CharacterSetWindow::showSet);
    showSet();
}

// Rebuilds every row from the current set, with new items each time. Pointers to earlier items are
// invalid afterwards, because setItem() deletes the item it replaces.
void CharacterSetWindow::showSet()
{
    // Each setItem() below makes the table emit itemChanged; without the flag characterEdited()
    // would take the filling for typing and choose sets from a half-filled table.
    m_showing = true;
    const charset::CharacterSet &set = m_charset.set();
    // Relies on Kinds listing the set's kind: one that is not there would give index 4, for which
    // the box has no item.
    const auto position = std::find(std::begin(Kinds), std::end(Kinds), set.kind());
    m_kind->setCurrentIndex(static_cast<int>(position - std::begin(Kinds)));
    const bool own = set.kind() == Kind::Own;
    for (int row = 0; row < charset::SetCodeCount; ++row) {
        const std::optional<char32_t> character = set.character(charset::FirstSetCode + row);
        auto *item =
            new QTableWidgetItem(character ? QString::fromUcs4(&*character, 1) : QString());
        // Only an own set can be edited, and characterEdited() counts on that when it asks the set
        // for its ownCharacters().
        item->setFlags(own ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                           : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        m_codes->setItem(row, 0, item);
    }
    m_showing = false;
}

void CharacterSetWindow::kindChosen(int position)
{
    const Kind kind = Kinds[position];
    // Choosing the present kind again must not rebuild the set. Going from an own set to CP437 and
    // back to Own, however, starts from the CP437 characters, not from the earlier own ones.
    if (kind == m_charset.set().kind())
        return;
    // An own set starts from the characters shown, for the user to change.
    m_charset.choose(kind == Kind::Own ? charset::CharacterSet::own(charactersOf(m_charset.set()))
                                       : setOfKind(kind));
    showSet();
}

// Checks the typed text against a copy of the own characters, and either chooses a set made from
// that copy or shows a message and redraws the old set.
void CharacterSetWindow::characterEdited(QTableWidgetItem *item)
{
    if (m_showing)
        return;
    // In UTF-32 a character outside the Basic Multilingual Plane counts as one, where QString
    // would count two units.
    const std::u32string text = item->text().toStdU32String();
    charset::SetCharacters characters = m_charset.set().ownCharacters();
    const auto row = static_cast<std::size_t>(item->row());
    // The item goes when the set is shown again.
    const int code = charset::FirstSetCode + item->row();
    QString refusal;
    if (text.size() > 1) {
        refusal = tr("A code stands for one character, not \"%1\".").arg(item->text());
    } else if (!text.empty()) {
        const char32_t character = text.front();
        // Finds the first code that has the character. Typed in row 9 when index 5 holds it, it is
        // refused as standing for code 133 (128 + 5); typed again in row 5 itself, it passes.
        const auto already = std::find(characters.begin(), characters.end(), character);
        if (character < 0x20 || (character >= 0x7f && character <= 0x9f))
            refusal = tr("%1 is a control character.")
                          .arg(charset::CharacterSets::characterName(character));
        else if (already != characters.end() && already != characters.begin() + item->row())
            refusal = tr("%1 stands for code %2 already.")
                          .arg(charset::CharacterSets::characterName(character))
                          .arg(charset::FirstSetCode + (already - characters.begin()));
        else
            characters[row] = character;
    } else {
        // An emptied cell is stored as 0, the mark for no own character.
        characters[row] = 0;
    }
    if (!refusal.isEmpty()) {
        m_dialogs.showMessage(this, refusal);
        // The cell still shows the refused text, so the table is filled again from the unchanged
        // set.
        showSet();
        return;
    }
    m_charset.choose(charset::CharacterSet::own(characters));
    showSet();
    // The set keeps it, as a set's file does; the user is told what it means.
    if (!text.empty() && charset::hasOwnCode(text.front()))
        m_dialogs.showMessage(this,
                              tr("%1. Code %2 stands for it all the same.")
                                  .arg(charset::CharacterSets::unreachable(code, text.front()),
                                       QString::number(code)));
}

} // namespace editor
