/*
 * Checks how names are tested against reserved words and turned into identifiers. Qt Test calls
 * each _data slot first to fill a table, then runs the slot of the same name once per row, where
 * QFETCH picks the columns by name and type. Three of the tables try the lookups for keywords,
 * stdint names and Arduino names directly. The other two go through identifierOf with hand-made
 * rules, so they also cover how replacing characters, prefixing digits and adding the suffix work
 * together. No state is shared between rows.
 */
#include "identifiers/arduinonames.h"
#include "identifiers/identifier.h"
#include "identifiers/keywords.h"

#include <QTest>

#include <string>

using identifiers::IdentifierRules;
using identifiers::Language;

// Lets a QVariant hold the enumeration, which addColumn and QFETCH need for the "others" column in
// rules(). It has to stand at global scope, ahead of their use.
Q_DECLARE_METATYPE(IdentifierRules::Others)

class TestIdentifiers : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a word and the answer expected for C, C++ and Python in turn, so a word put
    // in the wrong language's list fails in one column and not in the others.
    void keywords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("c");
        QTest::addColumn<bool>("cpp");
        QTest::addColumn<bool>("python");
        QTest::newRow("for, of all three") << "for" << true << true << true;
        QTest::newRow("register, of C and C++") << "register" << true << true << false;
        // C takes in the words that C23 added, so nullptr and typeof are expected to be reserved
        // there even though older C allows them as names.
        QTest::newRow("nullptr, C23 and C++") << "nullptr" << true << true << false;
        QTest::newRow("restrict, C only") << "restrict" << true << false << false;
        QTest::newRow("typeof, C23 only") << "typeof" << true << false << false;
        QTest::newRow("_Bool, C only") << "_Bool" << true << false << false;
        QTest::newRow("class, C++ and Python") << "class" << false << true << true;
        // C has "and" only as a macro of iso646.h, so it is no keyword there, while C++ has it
        // built into the language.
        QTest::newRow("an alternative token of C++, Python's operator")
            << "and" << false << true << true;
        QTest::newRow("co_await, C++ only") << "co_await" << false << true << false;
        QTest::newRow("wchar_t, C++ only") << "wchar_t" << false << true << false;
        QTest::newRow("def, Python only") << "def" << false << false << true;
        QTest::newRow("None, Python's constant") << "None" << false << false << true;
        // Python treats a soft keyword as special only in certain places and allows it as a name
        // elsewhere, so it must not count as reserved.
        QTest::newRow("match, a soft keyword of Python") << "match" << false << false << false;
        QTest::newRow("case matters") << "For" << false << false << false;
        QTest::newRow("main is no keyword") << "main" << false << false << false;
        // An empty word must be answered with false for each language.
        QTest::newRow("empty") << QString() << false << false << false;
    }

    void keywords()
    {
        QFETCH(QString, word);
        QFETCH(bool, c);
        QFETCH(bool, cpp);
        QFETCH(bool, python);
        const std::string text = word.toStdString();
        QCOMPARE(identifiers::isKeyword(Language::C, text), c);
        QCOMPARE(identifiers::isKeyword(Language::Cpp, text), cpp);
        QCOMPARE(identifiers::isKeyword(Language::Python, text), python);
    }

    // The true rows cover both shapes of name: an ending in _t, whatever stands before it, and the
    // upper-case macros for limits, constants and widths. The false rows come close to a macro
    // without being one.
    void stdintNames_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("a type") << "uint8_t" << true;
        QTest::newRow("any name ending in _t") << "font_t" << true;
        QTest::newRow("a limit of a type") << "INT_LEAST16_MAX" << true;
        QTest::newRow("a constant macro") << "UINT64_C" << true;
        QTest::newRow("a width") << "INT8_WIDTH" << true;
        QTest::newRow("the limit of size_t") << "SIZE_MAX" << true;
        QTest::newRow("the limit of wchar_t") << "WCHAR_MIN" << true;
        QTest::newRow("INT alone") << "INT" << false;
        // Starting with INT is not enough: a matcher that looked at the prefix alone would reserve
        // this word wrongly.
        QTest::newRow("INT, but no limit") << "INTERVAL" << false;
        QTest::newRow("a limit of limits.h") << "CHAR_MAX" << false;
        QTest::newRow("lower case") << "int8_max" << false;
    }

    void stdintNames()
    {
        QFETCH(QString, word);
        QFETCH(bool, reserved);
        QCOMPARE(identifiers::isStdintName(word.toStdString()), reserved);
    }

    // Besides fixed words, two numbered families are tried at their edges: A0 to A7, and B
    // followed by one to eight binary digits.
    void arduinoNames_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("a macro") << "HIGH" << true;
        QTest::newRow("a macro of the pins") << "LED_BUILTIN" << true;
        QTest::newRow("a function-like macro") << "constrain" << true;
        QTest::newRow("a function a sketch defines") << "setup" << true;
        QTest::newRow("a function of the core") << "digitalWrite" << true;
        QTest::newRow("a type") << "boolean" << true;
        QTest::newRow("the serial port") << "Serial" << true;
        QTest::newRow("a base of Print") << "HEX" << true;
        QTest::newRow("the first analog pin") << "A0" << true;
        QTest::newRow("the last analog pin of the Uno") << "A7" << true;
        QTest::newRow("no analog pin of the Uno") << "A8" << false;
        QTest::newRow("a binary constant") << "B101" << true;
        QTest::newRow("the shortest binary constant") << "B0" << true;
        QTest::newRow("the longest binary constant") << "B11111111" << true;
        // One digit more than the longest constant. With the B2 and bare B rows it pins down both
        // the length and the digits allowed.
        QTest::newRow("nine binary digits") << "B111111111" << false;
        QTest::newRow("a digit that is not binary") << "B2" << false;
        QTest::newRow("B alone") << "B" << false;
        QTest::newRow("a binary constant in lower case") << "b101" << false;
        QTest::newRow("case matters") << "high" << false;
        // HIGH is reserved but HIGHER is not, so the whole word has to match, not its beginning.
        QTest::newRow("a macro within") << "HIGHER" << false;
        QTest::newRow("empty") << QString() << false;
    }

    void arduinoNames()
    {
        QFETCH(QString, word);
        QFETCH(bool, reserved);
        QCOMPARE(identifiers::isArduinoName(word.toStdString()), reserved);
    }

    // The same name HIGH is given with the rule on and off, so the suffix can be put down to that
    // switch alone.
    void arduinoRule_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("identifier");
        QTest::newRow("asked for") << true << "HIGH"
                                   << "HIGH_r";
        QTest::newRow("a binary constant") << true << "B101"
                                           << "B101_r";
        QTest::newRow("not asked for") << false << "HIGH"
                                       << "HIGH";
    }

    void arduinoRule()
    {
        QFETCH(bool, asked);
        QFETCH(QString, name);
        QFETCH(QString, identifier);
        // No language and no extra word is given, which leaves these two sources unable to reserve
        // a name. Changing that would blur what the "asked" column shows.
        const IdentifierRules rules {
            .others = IdentifierRules::Others::Underscore,
            .emptyName = "EMPTY",
            .digitPrefix = "n_",
            .reservedSuffix = "_r",
            .languages = {},
            .arduinoNames = asked,
            .alsoReserved = {},
        };
        QCOMPARE(QString::fromStdString(identifiers::identifierOf(name.toStdString(), rules)),
                 identifier);
    }

    // Each of the rules does what it says: here with rules of neither
    // program, so that a rule one of them takes for granted still shows.
    void rules_data()
    {
        // Each row picks a way to treat characters that an identifier cannot hold; the remaining
        // rules are fixed in rules(). The expected names depend on those values: "EMPTY", "n_" and
        // "_r" come from there.
        QTest::addColumn<IdentifierRules::Others>("others");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("identifier");
        using Others = IdentifierRules::Others;
        // Nothing is merged in this mode: the space gives one underscore and the two hyphens give
        // two.
        QTest::newRow("underscore: each other character") << Others::Underscore << "a b--c"
                                                          << "a_b__c";
        QTest::newRow("underscore: _ kept at the ends") << Others::Underscore << "_a_"
                                                        << "_a_";
        // Both letters outside ASCII take two bytes in UTF-8, which is what toStdString yields.
        // Two underscores are expected, not four, so replacing has to go by character and not by
        // byte.
        QTest::newRow("underscore: a UTF-8 character is one")
            << Others::Underscore << "Gr\u00F6\u00DFe"
            << "Gr__e";
        // Underscores in the input count as separators here, so "--" and "__" each shrink to one,
        // and the blanks at both ends leave nothing behind.
        QTest::newRow("join: one _ between words") << Others::JoinWords << " a b--c__d "
                                                   << "a_b_c_d";
        // With neither a letter nor a digit of ASCII left, the result would be empty, so the name
        // for empty input takes its place.
        QTest::newRow("join: no letter left") << Others::JoinWords << "\u00E4_-"
                                              << "EMPTY";
        QTest::newRow("empty") << Others::Underscore << QString() << "EMPTY";
        QTest::newRow("a leading digit") << Others::Underscore << "8x6"
                                         << "n_8x6";
        // The input starts with a hyphen, not a digit. The prefix is still needed because dropping
        // the hyphen brings the 8 to the front, so the digit check must come after the joining.
        QTest::newRow("a digit after what was dropped") << Others::JoinWords << "-8x6"
                                                        << "n_8x6";
        QTest::newRow("a keyword of a language asked for") << Others::Underscore << "lambda"
                                                           << "lambda_r";
        // Python is the one language asked for in rules(), so a keyword of C stays as it is, while
        // "lambda" above gets the suffix.
        QTest::newRow("a keyword of a language not asked for") << Others::Underscore << "int"
                                                               << "int";
        // "self" is no keyword of Python; it is reserved here through the list of extra words.
        QTest::newRow("a word reserved as well") << Others::JoinWords << "self"
                                                 << "self_r";
        QTest::newRow("stdint names not asked for") << Others::Underscore << "uint8_t"
                                                    << "uint8_t";
        // The blank becomes an underscore first, giving "self_", which is not reserved. Checking
        // the input's words before replacing could add a suffix that is not needed.
        QTest::newRow("what is checked is the name made") << Others::Underscore << "self "
                                                          << "self_";
    }

    void rules()
    {
        QFETCH(IdentifierRules::Others, others);
        QFETCH(QString, name);
        QFETCH(QString, identifier);
        static constexpr Language languages[] = {Language::Python};
        static constexpr std::string_view reserved[] = {"self"};
        // The same rules serve each row apart from the treatment of other characters. Turning
        // stdintNames on would break the row that expects uint8_t unchanged.
        const IdentifierRules rules {
            .others = others,
            .emptyName = "EMPTY",
            .digitPrefix = "n_",
            .reservedSuffix = "_r",
            .languages = languages,
            .stdintNames = false,
            .alsoReserved = reserved,
        };
        QCOMPARE(QString::fromStdString(identifiers::identifierOf(name.toStdString(), rules)),
                 identifier);
    }
};

// Makes a main without an application object, which is enough as these tests use no event loop.
QTEST_APPLESS_MAIN(TestIdentifiers)
#include "tst_identifiers.moc"
