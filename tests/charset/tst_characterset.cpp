/*
 * Checks how character sets map codes to characters and back, how a user's own set is read from
 * text and written again, and how text becomes the codes that fill the display. Qt Test runs a
 * slot once for each row that the slot of the same name with _data adds. Built-in sets come
 * through setNamed(), own sets are parsed from bytes in the rows, and laid-out text is compared
 * through codesOf(). Refusals are compared word for word, so new wording in a message needs its
 * row changed too. The last slot follows a set through a settings file in a temporary folder.
 */
#include "charset/set/characterset.h"
#include "charset/set/displaytext.h"
#include "charset/set/ownset.h"
#include "charset/texts/charactersets.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using charset::CharacterSet;
using charset::CharacterSets;

namespace {

// The set is dereferenced unchecked, so name must be one that CharacterSets::named() knows.
// Capitals are taken too, as the row with CP437 shows.
CharacterSet setNamed(const QString &name)
{
    return *CharacterSets::named(name).set;
}

// The size is passed along, so a code of 0 would not cut the array short.
QByteArray codesOf(const charset::DisplayText &text)
{
    return QByteArray(reinterpret_cast<const char *>(text.codes.data()),
                      static_cast<qsizetype>(text.codes.size()));
}

} // namespace

class CharacterSetTest : public QObject
{
    Q_OBJECT

private slots:
    void codesStandForCharacters_data();
    void codesStandForCharacters();
    void everyCharacterHasOneCode_data();
    void everyCharacterHasOneCode();
    void ownSetsAreRead_data();
    void ownSetsAreRead();
    void malformedOwnSetsNameTheirLine_data();
    void malformedOwnSetsNameTheirLine();
    void ownSetsNameTheLinesTextCannotReach_data();
    void ownSetsNameTheLinesTextCannotReach();
    void anOwnSetIsWrittenAsItIsRead();
    void textIsLaidOutOnTheCells_data();
    void textIsLaidOutOnTheCells();
    void textIsRefusedByName_data();
    void textIsRefusedByName();
    void charactersWithoutACodeTakeABlank_data();
    void charactersWithoutACodeTakeABlank();
    void linesThatRunPastTheirScreenLineAreNamed_data();
    void linesThatRunPastTheirScreenLineAreNamed();
    void theSettingsFileKeepsTheSet();
};

void CharacterSetTest::codesStandForCharacters_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<int>("code");
    QTest::addColumn<uint>("character"); // 0: none

    // The rows stand on both sides of the edges: 32 to 191 is the range of codes, so 31 and 192
    // have no character. Nor have 128 and 159 in latin1, the ends of a range where Unicode holds
    // control characters.
    QTest::newRow("latin1 blank") << "latin1" << 32 << 0x20u;
    QTest::newRow("latin1 tilde") << "latin1" << 126 << 0x7eu;
    QTest::newRow("latin1 127 is no character") << "latin1" << 127 << 0u;
    QTest::newRow("latin1 128 is none") << "latin1" << 128 << 0u;
    QTest::newRow("latin1 159 is none") << "latin1" << 159 << 0u;
    QTest::newRow("latin1 inverted exclamation") << "latin1" << 161 << 0xa1u;
    QTest::newRow("latin1 degree") << "latin1" << 176 << 0xb0u;
    QTest::newRow("latin1 inverted question") << "latin1" << 191 << 0xbfu;
    QTest::newRow("latin1 past 191") << "latin1" << 192 << 0u;
    QTest::newRow("latin1 before 32") << "latin1" << 31 << 0u;
    // The sets differ from 128 on: 132 is ä in cp437 and a low double quote in cp1252.
    QTest::newRow("cp437 C cedilla") << "cp437" << 128 << 0xc7u;
    QTest::newRow("cp437 u umlaut") << "cp437" << 129 << 0xfcu;
    QTest::newRow("cp437 a umlaut") << "cp437" << 132 << 0xe4u;
    QTest::newRow("cp437 peseta") << "cp437" << 158 << 0x20a7u;
    QTest::newRow("cp437 box corner") << "cp437" << 191 << 0x2510u;
    QTest::newRow("cp437 ASCII stays") << "CP437" << 65 << 0x41u;
    QTest::newRow("cp1252 euro") << "cp1252" << 128 << 0x20acu;
    QTest::newRow("cp1252 129 is none") << "cp1252" << 129 << 0u;
    QTest::newRow("cp1252 low double quote") << "cp1252" << 132 << 0x201eu;
    QTest::newRow("cp1252 Y umlaut") << "cp1252" << 159 << 0x178u;
    QTest::newRow("cp1252 degree as latin1") << "cp1252" << 176 << 0xb0u;
}

void CharacterSetTest::codesStandForCharacters()
{
    QFETCH(QString, set);
    QFETCH(int, code);
    QFETCH(uint, character);
    const std::optional<char32_t> found = setNamed(set).character(code);
    QCOMPARE(found.value_or(0), char32_t(character));
}

void CharacterSetTest::everyCharacterHasOneCode_data()
{
    QTest::addColumn<QString>("set");
    QTest::newRow("latin1") << "latin1";
    QTest::newRow("cp437") << "cp437";
    QTest::newRow("cp1252") << "cp1252";
}

void CharacterSetTest::everyCharacterHasOneCode()
{
    QFETCH(QString, set);
    const CharacterSet characters = setNamed(set);
    // The round trip shows that no character has two codes: code() gives one answer for a
    // character, so were one shared by 130 and 140, one of the two would not come back as itself.
    // Codes without a character, such as 129 in cp1252, are passed over.
    for (int code = charset::FirstCode; code <= charset::LastCode; ++code) {
        if (const auto character = characters.character(code))
            QCOMPARE(characters.code(*character), code);
    }
    // Control characters have no code, which is why displayText() refuses a tab.
    QVERIFY(!characters.code(0).has_value());
    QVERIFY(!characters.code(U'\x7f').has_value());
    QVERIFY(!characters.code(U'\t').has_value());
}

void CharacterSetTest::ownSetsAreRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<uint>("character");

    // Lines without a code count up from 128: ä is 128, ö 129, ü 130. An own set starts out from
    // latin1, so 176 is still the degree sign, and 131, which latin1 leaves empty, stays empty.
    const QByteArray umlauts = "ä\nö\nü\n";
    QTest::newRow("first line is 128") << umlauts << 128 << 0xe4u;
    QTest::newRow("third line is 130") << umlauts << 130 << 0xfcu;
    QTest::newRow("codes not set keep latin1") << umlauts << 176 << 0xb0u;
    QTest::newRow("codes not set below 160 stand for none") << umlauts << 131 << 0u;
    // A code moves the count: after 0x84, which is 132, the next line without a code stands for
    // 133.
    QTest::newRow("a hex code sets one") << QByteArray("0x84 ä\nö\n") << 132 << 0xe4u;
    QTest::newRow("the line after it sets the next") << QByteArray("0x84 ä\nö\n") << 133 << 0xf6u;
    QTest::newRow("a decimal code") << QByteArray("190 €") << 190 << 0x20acu;
    // An empty line uses up its code without setting it, so 129 has no character and ü lands on
    // 130.
    QTest::newRow("an empty line leaves its code") << QByteArray("ä\n\nü") << 129 << 0u;
    QTest::newRow("the line after the empty one") << QByteArray("ä\n\nü") << 130 << 0xfcu;
    QTest::newRow("CR LF lines") << QByteArray("ä\r\nö\r\n") << 129 << 0xf6u;
    QTest::newRow("a byte order mark") << QByteArray("\xef\xbb\xbfß") << 128 << 0xdfu;
    // A character keeps one code at most: setting the degree sign at 128 takes it away from 176,
    // its place in latin1.
    QTest::newRow("a latin1 character moved leaves its code") << QByteArray("°") << 176 << 0u;
    QTest::newRow("the moved latin1 character") << QByteArray("°") << 128 << 0xb0u;
    // 0xBF is 191, the last of the 64 codes from 128 on that an own set can give.
    QTest::newRow("64 codes") << QByteArray("0xBF ┐") << 191 << 0x2510u;
    QTest::newRow("a tab after the code") << QByteArray("0x84\tä") << 132 << 0xe4u;
    QTest::newRow("blanks and tabs after the code") << QByteArray("132 \t ä") << 132 << 0xe4u;
}

void CharacterSetTest::ownSetsAreRead()
{
    QFETCH(QByteArray, text);
    QFETCH(int, code);
    QFETCH(uint, character);
    const CharacterSets::Chosen chosen = CharacterSets::ownSet(text, QStringLiteral("set.txt"));
    // A refused text ends the row here with its message, before the set is dereferenced.
    QVERIFY2(chosen.set, qPrintable(chosen.message));
    QCOMPARE(chosen.set->kind(), CharacterSet::Kind::Own);
    QCOMPARE(chosen.set->character(code).value_or(0), char32_t(character));
    // 0 marks a code without a character, which leaves nothing to look up the other way.
    if (character != 0)
        QCOMPARE(chosen.set->code(character), code);
}

void CharacterSetTest::malformedOwnSetsNameTheirLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    const QString oneCode = QStringLiteral("a line sets one code, as \"0x84 ä\" or \"ä\"");
    QTest::newRow("two characters")
        << QByteArray("ä\nöü\n")
        << "set.txt, line 2: it has 2 characters ('ö', 'ü') where one belongs; " + oneCode;
    // Blanks are skipped only between the code and its character; the one after ä counts as a
    // second character.
    QTest::newRow("two characters after a code")
        << QByteArray("0x84 ä ")
        << "set.txt, line 1: it has 2 characters ('ä', ' ') where one "
           "belongs; " +
            oneCode;
    // Five characters are counted, but the message quotes four and an ellipsis.
    QTest::newRow("a long line") << QByteArray("hello")
                                 << "set.txt, line 1: it has 5 characters ('h', 'e', 'l', 'l', …) "
                                    "where one belongs; " +
            oneCode;
    // a with U+0308 after it looks like ä but is two characters. The pair has a composed form, so
    // the message names that in place of the general hint.
    QTest::newRow("a letter and its combining mark")
        << QByteArray("0x84 a\xcc\x88")
        << "set.txt, line 1: 'a' and the combining marks after it are 2 characters; write them "
           "as the one character 'ä', U+00E4";
    QTest::newRow("a hex code without a character")
        << QByteArray("ä\n0x84")
        << "set.txt, line 2: there is no character after the code 0x84; " + oneCode;
    QTest::newRow("a decimal code without a character")
        << QByteArray("132")
        << "set.txt, line 1: there is no character after the code 132; " + oneCode;
    QTest::newRow("a code and blanks")
        << QByteArray("0x84 \t")
        << "set.txt, line 1: there is no character after the code 0x84; " + oneCode;
    QTest::newRow("0x alone")
        << QByteArray("0x")
        << "set.txt, line 1: there are no digits after 0x; a code is written as 0x84 or 132";
    QTest::newRow("0X and a character")
        << QByteArray("\n0X ä")
        << "set.txt, line 2: there are no digits after 0X; a code is written as 0x84 or 132";
    // A word that begins like a number is taken as a code even where it is malformed. So 0xZZ,
    // 0x84ä and 13a are reported as wrong numbers, not as too many characters.
    QTest::newRow("hex digits that are none")
        << QByteArray("0xZZ ä")
        << "set.txt, line 1: \"0xZZ\" is not a number; a code is written "
           "as 0x84 or 132, with a blank or a tab before its character";
    QTest::newRow("no blank after the code")
        << QByteArray("0x84ä")
        << "set.txt, line 1: \"0x84ä\" is not a number; a code is written "
           "as 0x84 or 132, with a blank or a tab before its character";
    QTest::newRow("digits and letters")
        << QByteArray("13a ä")
        << "set.txt, line 1: \"13a\" is not a number; a code is written "
           "as 0x84 or 132, with a blank or a tab before its character";
    // The range is given in the notation of the code: 0x80 to 0xBF for hex, 128 to 191 for
    // decimal.
    QTest::newRow("a code past 191")
        << QByteArray("ä\n\n0xC0 ö") << "set.txt, line 3: code 0xC0 is not one of 0x80 to 0xBF";
    QTest::newRow("a code below 128")
        << QByteArray("0x41 ö") << "set.txt, line 1: code 0x41 is not one of 0x80 to 0xBF";
    QTest::newRow("a decimal code past 191")
        << QByteArray("192 ö") << "set.txt, line 1: code 192 is not one of 128 to 191";
    // The range is checked before the missing character: 65 alone is out of range, while 132
    // alone, further up, lacks its character.
    QTest::newRow("a decimal code alone, below 128")
        << QByteArray("65") << "set.txt, line 1: code 65 is not one of 128 to 191";
    QTest::newRow("a negative code")
        << QByteArray("-5 ö") << "set.txt, line 1: code -5 is not one of 128 to 191";
    // The number does not fit 32 bits, and is still reported as out of range with its digits as
    // typed.
    QTest::newRow("a code past any number")
        << QByteArray("99999999999 ö")
        << "set.txt, line 1: code 99999999999 is not one of 128 to 191";
    // In UTF-8 the byte 0xE4 opens a sequence of three bytes, which the line end breaks off.
    QTest::newRow("invalid UTF-8")
        << QByteArray("ä\n\xe4\n") << "set.txt, line 2: it is not UTF-8 text";
    QTest::newRow("a cut-short sequence")
        << QByteArray("\xc3") << "set.txt, line 1: it is not UTF-8 text";
    // 0xC1 0x81 would decode to 0x41, the letter A. UTF-8 allows only the shortest form, the
    // single byte 0x41.
    QTest::newRow("an overlong sequence")
        << QByteArray("\xc1\x81") << "set.txt, line 1: it is not UTF-8 text";
    QTest::newRow("a control character")
        << QByteArray("\t") << "set.txt, line 1: U+0009 is a control character";
    QTest::newRow("a 65th code") << QByteArray("0xBF a\nb")
                                 << "set.txt, line 2: 'b' would stand for code 192, past the "
                                    "last code 191";
    QTest::newRow("a character twice")
        << QByteArray("ä\nö\nä") << "set.txt, line 3: 'ä' stands for code 128 already";
}

void CharacterSetTest::malformedOwnSetsNameTheirLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const CharacterSets::Chosen chosen = CharacterSets::ownSet(text, QStringLiteral("set.txt"));
    // Not even the lines before the faulty one are kept: there is a whole set or a message.
    QVERIFY(!chosen.set);
    QCOMPARE(chosen.message, message);
}

void CharacterSetTest::ownSetsNameTheLinesTextCannotReach_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("unreachable");

    QTest::newRow("none") << QByteArray("ä\n0xB0 Å\n") << QStringList {};
    QTest::newRow("a letter")
        << QByteArray("0x80 A")
        << QStringList {"set.txt, line 1: 'A' has its own code 65, so code 128 can never be "
                        "reached"};
    // A lone digit is a character, not a code, and a line that holds one blank is not an empty
    // line. So the five lines stand for 128 to 132, and the middle three give ASCII characters a
    // second code.
    QTest::newRow("a digit, a blank and a tilde among others")
        << QByteArray("ä\n1\n \n~\nö")
        << QStringList {
               "set.txt, line 2: '1' has its own code 49, so code 129 can never be reached",
               "set.txt, line 3: ' ' has its own code 32, so code 130 can never be reached",
               "set.txt, line 4: '~' has its own code 126, so code 131 can never be reached",
           };
}

// The set loads, with the characters as the lines give them; text in them
// takes their own codes all the same.
void CharacterSetTest::ownSetsNameTheLinesTextCannotReach()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, unreachable);
    const CharacterSets::Chosen chosen = CharacterSets::ownSet(text, QStringLiteral("set.txt"));
    QVERIFY2(chosen.set, qPrintable(chosen.message));
    QCOMPARE(chosen.unreachable, unreachable);
    // Read again one level lower, since Chosen holds these lines only as finished messages, while
    // the loop needs their codes and characters.
    const charset::OwnSetRead read =
        charset::readOwnSet(std::string_view(text.constData(), std::size_t(text.size())));
    for (const charset::UnreachableCode &line : read.unreachable) {
        // With A on code 128, the code still shows A, but looking up A gives 65, its own value.
        QCOMPARE(chosen.set->character(line.code), line.character);
        QCOMPARE(chosen.set->code(line.character), int(line.character));
    }
}

void CharacterSetTest::anOwnSetIsWrittenAsItIsRead()
{
    // The lines give 132 and 133, leave 134 alone, then give 135 and 176.
    const QByteArray text = "0x84 ä\nö\n\nß\n0xB0 °\n";
    const CharacterSet set = *CharacterSets::ownSet(text, {}).set;
    const std::string written = charset::writeOwnSet(set);
    // Each written line carries its code, so the empty line is not needed: ß is 0x87, which is
    // 135. The degree sign is written although latin1 has it at 0xB0 too; latin1 characters that
    // no line set are left out.
    QCOMPARE(QByteArray::fromStdString(written), QByteArray("0x84 ä\n0x85 ö\n0x87 ß\n0xB0 °\n"));
    QCOMPARE(*charset::readOwnSet(written).set, set);
}

void CharacterSetTest::textIsLaidOutOnTheCells_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<int>("cells");

    // One blank cell comes before the text. It counts in cells but is not among the codes, so AB
    // gives two codes and 3 cells.
    QTest::newRow("plain") << "AB" << false << QByteArray("AB") << 3;
    QTest::newRow("none") << "" << false << QByteArray() << 1;
    // A line has 20 cells. The blank and A take 2, the line break adds 18 blanks, and B is cell
    // 21.
    QTest::newRow("a line break fills the line")
        << "A\nB" << false << QByteArray("A") + QByteArray(18, ' ') + "B" << 21;
    QTest::newRow("CR LF is one line break")
        << "A\r\nB" << false << QByteArray("A") + QByteArray(18, ' ') + "B" << 21;
    // The blank and 19 characters already fill 20 cells, so the break adds none and B is cell 21.
    QTest::newRow("after a full line a line break adds nothing")
        << QString(19, u'x') + "\nB" << false << QByteArray(19, 'x') + "B" << 21;
    // The first break adds 18 blanks and the second a whole line of 20, which makes 38; B is cell
    // 41.
    QTest::newRow("two line breaks leave a line empty")
        << "A\n\nB" << false << QByteArray("A") + QByteArray(38, ' ') + "B" << 41;
    QTest::newRow("a final line break") << "A\n"
                                        << false << QByteArray("A") + QByteArray(18, ' ') << 20;
    QTest::newRow("80 cells") << QString(79, u'x') << false << QByteArray(79, 'x') << 80;
    QTest::newRow("81 cells wrapped") << QString(80, u'x') << true << QByteArray(80, 'x') << 81;
    // The literal is split after \xb0 because C is a hex digit and would be read as part of the
    // escape.
    QTest::newRow("latin1 past 127") << QStringLiteral("\u00b0C") << false
                                     << QByteArray("\xb0"
                                                   "C")
                                     << 3;
}

void CharacterSetTest::textIsLaidOutOnTheCells()
{
    QFETCH(QString, text);
    QFETCH(bool, wrap);
    QFETCH(QByteArray, codes);
    QFETCH(int, cells);
    const charset::DisplayText shown =
        charset::displayText(text.toStdU32String(), CharacterSet::latin1(), wrap);
    QVERIFY(shown);
    QCOMPARE(codesOf(shown), codes);
    QCOMPARE(shown.cells, cells);
}

void CharacterSetTest::textIsRefusedByName_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    // Positions count characters from 1: five letters and a blank put the euro sign at 7.
    QTest::newRow("euro in latin1") << "latin1" << QStringLiteral("Preis \u20ac")
                                    << "'\u20ac' at position 7 has no code in Latin-1";
    QTest::newRow("a tab") << "latin1"
                           << "a\tb"
                           << "U+0009 at position 2 has no code in Latin-1";
    // Code page 437 has the degree sign at 248, past 191, where the codes of these sets end.
    QTest::newRow("degree in cp437") << "cp437" << QStringLiteral("25 \u00b0C")
                                     << "'\u00b0' at position 4 has no code in code page 437";
    // The euro sign is code 128 in Windows-1252, so the first character refused is the third one;
    // the fifth goes unmentioned.
    QTest::newRow("the first refused is named")
        << "cp1252" << QStringLiteral("\u20ac \u2603 \u2602")
        << "'\u2603' at position 3 has no code in Windows-1252";
    QTest::newRow("81 cells")
        << "latin1" << QString(80, u'x')
        << "the text takes 81 cells with the blank before it, more than the display's 80";
    // 60 characters and the blank take 61 cells, the line break fills up to 80, and A would be
    // cell 81.
    QTest::newRow("a line break past the end")
        << "latin1" << QString(60, u'x') + "\nA"
        << "the text takes 81 cells with the blank before it, more than the display's 80";
}

void CharacterSetTest::textIsRefusedByName()
{
    QFETCH(QString, set);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const CharacterSet characters = setNamed(set);
    const charset::DisplayText shown =
        charset::displayText(text.toStdU32String(), characters, false);
    QVERIFY(!shown);
    QCOMPARE(CharacterSets::refusal(*shown.refusal, characters), message);
}

void CharacterSetTest::charactersWithoutACodeTakeABlank_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("codes");
    QTest::addColumn<QString>("missing"); // each character at its position

    QTest::newRow("none missing") << "latin1"
                                  << "Hi" << QByteArray("Hi") << "";
    // ü and ß are 252 and 223 in Latin-1, past the last code 191, and the euro sign is not in it.
    // Each gives way to one blank, so the characters after it keep their cells.
    QTest::newRow("three in latin1")
        << "latin1" << QStringLiteral("Gr\u00fc\u00dfe 25\u00b0C 5\u20ac")
        << QByteArray("Gr  e 25\xb0"
                      "C 5 ")
        << QStringLiteral("\u00fc 3, \u00df 4, \u20ac 13");
    // The line break counts as a position, so the second degree sign is the fourth. The first
    // one's blank is cell 2, and the break adds 18 more.
    QTest::newRow("the same twice, and past a line break")
        << "cp437" << QStringLiteral("\u00b0\nA\u00b0")
        << QByteArray(" ") + QByteArray(18, ' ') + "A " << QStringLiteral("\u00b0 1, \u00b0 4");
    // A CR belongs to a line break only with an LF after it.
    QTest::newRow("a lone CR has none") << "latin1"
                                        << "A\rB" << QByteArray("A B") << "\r 2";
}

void CharacterSetTest::charactersWithoutACodeTakeABlank()
{
    QFETCH(QString, set);
    QFETCH(QString, text);
    QFETCH(QByteArray, codes);
    QFETCH(QString, missing);
    const CharacterSet characters = setNamed(set);
    // Wrapping lifts the limit of 80 cells and nothing else: characters without a code are
    // replaced, listed and refused alike with it and without.
    for (const bool wrap : {false, true}) {
        const charset::DisplayText shown =
            charset::displayText(text.toStdU32String(), characters, wrap);
        QCOMPARE(codesOf(shown), codes);
        QStringList named;
        for (const charset::TextRefusal &refusal : shown.withoutCode) {
            QCOMPARE(refusal.kind, charset::TextRefusal::Kind::NoCode);
            named << QString::fromUcs4(&refusal.character, 1) + u' ' +
                    QString::number(refusal.position);
        }
        QCOMPARE(named.join(QStringLiteral(", ")), missing);
        // The first of them refuses the text.
        QCOMPARE(bool(shown), missing.isEmpty());
        if (!shown)
            QCOMPARE(shown.refusal->position, shown.withoutCode.front().position);
    }
}

void CharacterSetTest::linesThatRunPastTheirScreenLineAreNamed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wrapped"); // line: cells

    // The blank before the text costs the first line a cell: 19 characters fit there, 20 on later
    // lines.
    QTest::newRow("19 characters fill the first line") << QString(19, u'x') << "";
    QTest::newRow("20 in the first line take 21 cells with the blank")
        << QString(20, u'x') << "1: 21";
    QTest::newRow("a later line of 20 fits") << "A\n" + QString(20, u'x') << "";
    QTest::newRow("a later line of 21") << "A\n" + QString(21, u'x') << "2: 21";
    QTest::newRow("CR LF") << "A\r\n" + QString(21, u'x') << "2: 21";
    // The 45 cells take three screen lines of 20, 20 and 5, but they are one line of the text and
    // give one entry.
    QTest::newRow("one that runs over two lines is named once") << "A\n" + QString(45, u'x') + "\nB"
                                                                << "2: 45";
    QTest::newRow("after a full first line")
        << QString(19, u'x') + "\n" + QString(25, u'y') << "2: 25";
    // 30 characters and the blank make 31 cells; the third line has no blank before it, so 22
    // stays 22.
    QTest::newRow("the first and the third")
        << QString(30, u'x') + "\nB\n" + QString(22, u'z') << "1: 31, 3: 22";
    QTest::newRow("five short lines go past the screen, none of them wrapped") << "A\nB\nC\nD\nE"
                                                                               << "";
}

void CharacterSetTest::linesThatRunPastTheirScreenLineAreNamed()
{
    QFETCH(QString, text);
    QFETCH(QString, wrapped);
    const charset::DisplayText shown =
        charset::displayText(text.toStdU32String(), CharacterSet::latin1(), true);
    QVERIFY(shown);
    QStringList named;
    for (const charset::WrappedLine &line : shown.wrappedLines)
        named << QStringLiteral("%1: %2").arg(line.line).arg(line.cells);
    QCOMPARE(named.join(QStringLiteral(", ")), wrapped);
}

void CharacterSetTest::theSettingsFileKeepsTheSet()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pixelkiln.ini"));
    const settings::SettingsFile settings(file);
    // Nothing is stored yet, and latin1 is what a user without a choice gets.
    QCOMPARE(*CharacterSets::fromSettings(settings).set, CharacterSet::latin1());

    const CharacterSet own = *CharacterSets::ownSet("0x84 ä\n", {}).set;
    CharacterSets::remember(settings, own);
    QCOMPARE(*CharacterSets::fromSettings(settings).set, own);
    CharacterSets::remember(settings, CharacterSet::cp437());
    // The stored name is read past CharacterSets, so a changed key or spelling is noticed even
    // where remember() and fromSettings() agree with each other.
    QCOMPARE(QSettings(file, QSettings::IniFormat).value("text/charset").toString(), "cp437");
    QCOMPARE(*CharacterSets::fromSettings(settings).set, CharacterSet::cp437());

    // The temporary object saves the value when it is destroyed at the end of the statement,
    // before fromSettings() reads it.
    QSettings(file, QSettings::IniFormat).setValue("text/charset", folder.filePath("none.txt"));
    const CharacterSets::Chosen missing = CharacterSets::fromSettings(settings);
    // A value that names no set is taken as the path of a set file. Where that cannot be read
    // there is a message and no set, not latin1 in silence.
    QVERIFY(!missing.set);
    QVERIFY2(missing.message.startsWith("Could not read " + folder.filePath("none.txt")),
             qPrintable(missing.message));
}

QTEST_MAIN(CharacterSetTest)
#include "tst_characterset.moc"
