#include "charset/texts/charactersets.h"

#include "font/numbertext.h"

#include <QFile>

namespace charset {

namespace {

const QString GroupKey = QStringLiteral("text/charset");
const QString OwnSetKey = QStringLiteral("text/ownCharset");
const QString OwnName = QStringLiteral("own");
// An own set is a line a code: a file far larger than 64 of them is no set.
constexpr qint64 MaxOwnSetBytes = 64 * 1024;

QString hex(uint value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

CharacterSets::Chosen CharacterSets::named(const QString &nameOrFile)
{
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
    const QByteArray text = file.read(MaxOwnSetBytes + 1);
    if (text.size() > MaxOwnSetBytes)
        return {std::nullopt,
                tr("%1 is no character set: it is larger than 64 KiB, for 64 codes at most")
                    .arg(nameOrFile)};
    return ownSet(text, nameOrFile);
}

CharacterSets::Chosen CharacterSets::ownSet(const QByteArray &text, const QString &source)
{
    const charset::OwnSetRead read = charset::readOwnSet(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!read.set)
        return {std::nullopt, ownSetError(read.error, source)};
    return {read.set, {}};
}

CharacterSets::Chosen CharacterSets::fromSettings(const settings::SettingsFile &settings)
{
    const QString value = settings.value(GroupKey).toString();
    if (value.isEmpty())
        return {charset::CharacterSet::latin1(), {}};
    if (value == OwnName)
        return ownSet(settings.value(OwnSetKey).toString().toUtf8(),
                      tr("the own character set of %1").arg(settings.path()));
    return named(value);
}

void CharacterSets::remember(const settings::SettingsFile &settings,
                             const charset::CharacterSet &set)
{
    settings.setValue(GroupKey, name(set));
    if (set.kind() == charset::CharacterSet::Kind::Own)
        settings.setValue(OwnSetKey, QString::fromStdString(charset::writeOwnSet(set)));
}

QString CharacterSets::title(const charset::CharacterSet &set)
{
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
    return tr("the text takes %1 cells with the blank before it, more than the display's 80")
        .arg(refusal.cells);
}

QString CharacterSets::ownSetError(const charset::OwnSetError &error, const QString &source)
{
    using Kind = charset::OwnSetError::Kind;
    QString reason;
    switch (error.kind) {
    case Kind::NotUtf8:
        reason = tr("it is not UTF-8 text");
        break;
    case Kind::MoreThanOneCharacter:
        reason = tr("it has more than one character; a line sets one code, as \"0x84 ä\" or "
                    "\"ä\"");
        break;
    case Kind::ControlCharacter:
        reason = tr("%1 is a control character").arg(characterName(error.character));
        break;
    case Kind::CodeOutOfRange:
        reason = tr("code %1 is not one of 128 to 191").arg(error.code);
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
    return tr("%1, line %2: %3").arg(source, QString::number(error.line), reason);
}

QString CharacterSets::codeWithCharacter(int code, const charset::CharacterSet &set)
{
    const QString number = tr("ASCII") + QString::fromStdString(font::NumberText(code));
    const std::optional<char32_t> character = set.character(code);
    if (!character)
        return number;
    return tr("%1: %2").arg(number, characterName(*character));
}

} // namespace charset
