/*
 * Turns a name, a file or a settings value into a character set, and words sets, characters and
 * errors as translated text. Each way of choosing ends in a Chosen that holds either a set or the
 * message why there is none. The text of a user's own set, from a file or from the settings, goes
 * through ownSet, which has readOwnSet parse it and puts its error or its unreachable lines into
 * words. No state is kept between calls; what lasts is the two settings keys, which remember
 * writes and fromSettings reads.
 */
#include "charset/texts/charactersets.h"

#include "font/numbertext.h"

#include <QFile>

#include <algorithm>

namespace charset {

namespace {

const QString GroupKey = QStringLiteral("text/charset");
const QString OwnSetKey = QStringLiteral("text/ownCharset");
const QString OwnName = QStringLiteral("own");
// An own set is a line a code: a file far larger than 64 of them is no set.
constexpr qint64 MaxOwnSetBytes = 64 * 1024;

// Pads to four digits, so 0xE4 gives 00E4; a longer number keeps all its digits, as 1F600 does.
QString hex(uint value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

CharacterSets::Chosen CharacterSets::named(const QString &nameOrFile)
{
    // Only the comparisons use the lower-case copy. The file is opened by the name as given, since
    // case can matter there, and a file that is itself called cp437 needs a path such as ./cp437.
    const QString name = nameOrFile.toLower();
    if (name == u"latin1")
        return {charset::CharacterSet::latin1(), {}};
    if (name == u"cp437")
        return {charset::CharacterSet::cp437(), {}};
    if (name == u"cp1252")
        return {charset::CharacterSet::cp1252(), {}};
    QFile file(nameOrFile);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, tr("Could not read %1: %2").arg(nameOrFile, file.errorString())};
    // One byte more than the limit is enough to tell a file that is too large from one of exactly
    // 65536 bytes, without reading the rest.
    const QByteArray text = file.read(MaxOwnSetBytes + 1);
    if (text.size() > MaxOwnSetBytes)
        return {std::nullopt,
                tr("%1 is no character set: it is larger than 64 KiB, for 64 codes at most")
                    .arg(nameOrFile)};
    return ownSet(text, nameOrFile);
}

CharacterSets::Chosen CharacterSets::ownSet(const QByteArray &text, const QString &source)
{
    // The size goes along with the pointer, so a zero byte in the text does not end it early.
    const charset::OwnSetRead read = charset::readOwnSet(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!read.set)
        return {std::nullopt, ownSetError(read.error, source)};
    QStringList unreachableLines;
    // These lines do not refuse the set, and message stays empty, so a caller has to look at
    // unreachable as well.
    for (const charset::UnreachableCode &line : read.unreachable)
        unreachableLines << tr("%1, line %2: %3")
                                .arg(source, QString::number(line.line),
                                     unreachable(line.code, line.character));
    return {read.set, {}, unreachableLines};
}

CharacterSets::Chosen CharacterSets::fromSettings(const settings::SettingsFile &settings)
{
    const QString value = settings.value(GroupKey).toString();
    if (value.isEmpty())
        return {charset::CharacterSet::latin1(), {}};
    // own is matched exactly as remember writes it. Any other value goes to named, so the settings
    // may also hold the path of a set's file.
    if (value == OwnName)
        return ownSet(settings.value(OwnSetKey).toString().toUtf8(),
                      tr("the own character set of %1").arg(settings.path()));
    return named(value);
}

void CharacterSets::remember(const settings::SettingsFile &settings,
                             const charset::CharacterSet &set)
{
    // The text is written only for an own set; choosing a built-in one leaves the text stored
    // earlier as it was.
    settings.setValue(GroupKey, name(set));
    if (set.kind() == charset::CharacterSet::Kind::Own)
        settings.setValue(OwnSetKey, QString::fromStdString(charset::writeOwnSet(set)));
}

QString CharacterSets::title(const charset::CharacterSet &set)
{
    // Without a default, a compiler that warns of unhandled enumerators points here when a kind is
    // added. Own leaves the switch for the return after it, so every path returns a text.
    switch (set.kind()) {
    case charset::CharacterSet::Kind::Latin1:
        return tr("Latin-1");
    case charset::CharacterSet::Kind::Cp437:
        return tr("code page 437");
    case charset::CharacterSet::Kind::Cp1252:
        return tr("Windows-1252");
    case charset::CharacterSet::Kind::Own:
        break;
    }
    return tr("your own set");
}

QString CharacterSets::choiceTitle(const charset::CharacterSet &set)
{
    // These are strings of their own, not title with a capital, so a translation can word the two
    // differently. A new kind needs an entry in both.
    switch (set.kind()) {
    case charset::CharacterSet::Kind::Latin1:
        return tr("Latin-1");
    case charset::CharacterSet::Kind::Cp437:
        return tr("Code page 437");
    case charset::CharacterSet::Kind::Cp1252:
        return tr("Windows-1252");
    case charset::CharacterSet::Kind::Own:
        break;
    }
    return tr("Your own set");
}

// Never translated: named and fromSettings compare with these very words, and a changed one would
// make a stored choice be taken for a file name.
QString CharacterSets::name(const charset::CharacterSet &set)
{
    switch (set.kind()) {
    case charset::CharacterSet::Kind::Latin1:
        return QStringLiteral("latin1");
    case charset::CharacterSet::Kind::Cp437:
        return QStringLiteral("cp437");
    case charset::CharacterSet::Kind::Cp1252:
        return QStringLiteral("cp1252");
    case charset::CharacterSet::Kind::Own:
        break;
    }
    return OwnName;
}

QString CharacterSets::characterName(char32_t character)
{
    const QString number = QStringLiteral("U+") + hex(static_cast<uint>(character));
    // Control characters, the no-break space 0xA0 and the soft hyphen 0xAD could not be made out
    // between quotes, so the number stands for them. The ordinary blank 0x20 is still quoted.
    if (character < 0x20 || (character >= 0x7f && character <= 0xa0) || character == 0xad)
        return number;
    return tr("'%1'").arg(QString::fromUcs4(&character, 1));
}

QString CharacterSets::refusal(const charset::TextRefusal &refusal,
                               const charset::CharacterSet &set)
{
    if (refusal.kind == charset::TextRefusal::Kind::NoCode)
        return tr("%1 at position %2 has no code in %3")
            .arg(characterName(refusal.character), QString::number(refusal.position), title(set));
    // Every kind but NoCode ends up here, so a new kind needs a branch of its own above.
    return tr("the text takes %1 cells with the blank before it, more than the display's 80")
        .arg(refusal.cells);
}

QString CharacterSets::ownSetError(const charset::OwnSetError &error, const QString &source)
{
    using Kind = charset::OwnSetError::Kind;
    const QString written = QString::fromStdU32String(error.text);
    const QString oneCode = tr("a line sets one code, as \"0x84 ä\" or \"ä\"");
    QString reason;
    // The cases only choose the reason; source and line are put before it once, at the end.
    switch (error.kind) {
    case Kind::NotUtf8:
        reason = tr("it is not UTF-8 text");
        break;
    case Kind::NoCharacter:
        reason = tr("there is no character after the code %1; %2").arg(written, oneCode);
        break;
    case Kind::NoDigits:
        reason = tr("there are no digits after %1; a code is written as 0x84 or 132").arg(written);
        break;
    case Kind::NotACode:
        reason = tr("\"%1\" is not a number; a code is written as 0x84 or 132, with a blank or "
                    "a tab before its character")
                     .arg(written);
        break;
    case Kind::CodeOutOfRange:
        // The range is given in the notation the line used: 0x7F is answered with 0x80 to 0xBF,
        // 127 with 128 to 191. The code is shown as written because error.code is 0 for a number
        // past any int.
        reason = written.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
            ? tr("code %1 is not one of 0x80 to 0xBF").arg(written)
            : tr("code %1 is not one of 128 to 191").arg(written);
        break;
    case Kind::MoreThanOneCharacter: {
        // A letter and its combining marks look like one character, and are
        // one in the composed form most keyboards type.
        const QString composed = written.normalized(QString::NormalizationForm_C);
        const std::u32string composedCharacters = composed.toStdU32String();
        // An a followed by U+0308 composes to one character, so the message names 'a', counts 2
        // and proposes 'ä', U+00E4. Text that stays longer goes on to the general message below.
        if (composedCharacters.size() == 1) {
            reason = tr("%1 and the combining marks after it are %2 characters; write them as "
                        "the one character %3, U+%4")
                         .arg(characterName(error.text.front()))
                         .arg(error.text.size())
                         .arg(characterName(composedCharacters.front()),
                              hex(static_cast<uint>(composedCharacters.front())));
            break;
        }
        // The list stops after four, but the count is of all: hello gives 5 characters, named as
        // 'h', 'e', 'l', 'l', ….
        constexpr std::size_t Named = 4;
        QStringList characters;
        for (std::size_t i = 0; i < std::min(error.text.size(), Named); ++i)
            characters << characterName(error.text[i]);
        if (error.text.size() > Named)
            characters << QStringLiteral("…");
        reason = tr("it has %1 characters (%2) where one belongs; %3")
                     .arg(error.text.size())
                     .arg(characters.join(QStringLiteral(", ")), oneCode);
        break;
    }
    case Kind::ControlCharacter:
        reason = tr("%1 is a control character").arg(characterName(error.character));
        break;
    case Kind::PastLastCode:
        reason = tr("%1 would stand for code %2, past the last code 191")
                     .arg(characterName(error.character))
                     .arg(error.code);
        break;
    case Kind::SetTwice:
        reason =
            tr("%1 stands for code %2 already").arg(characterName(error.character)).arg(error.code);
        break;
    }
    // One arg call fills all three places without scanning the inserted texts again, so a %2 in a
    // file name stays as it is.
    return tr("%1, line %2: %3").arg(source, QString::number(error.line), reason);
}

QString CharacterSets::unreachable(int code, char32_t character)
{
    // The character's number is also its code, as the lines reported here set ASCII characters:
    // 'A' is 65.
    return tr("%1 has its own code %2, so code %3 can never be reached")
        .arg(characterName(character))
        .arg(static_cast<int>(character))
        .arg(code);
}

QString CharacterSets::codeWithCharacter(int code, const charset::CharacterSet &set)
{
    const QString number = tr("ASCII") + QString::fromStdString(font::NumberText(code));
    const std::optional<char32_t> character = set.character(code);
    if (!character)
        return number;
    // characterName quotes the character, or gives its U+ number where nothing would show.
    return tr("%1: %2").arg(number, characterName(*character));
}

} // namespace charset
