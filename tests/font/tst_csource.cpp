/*
 * Runs data-driven QTest checks on a C tokenizer, a preprocessor, the decoding of literals and two
 * helpers that judge macro names and integers. A `_data` slot fills a table, and the slot of the
 * same name fetches one row, reads its source and compares the outcome as plain strings, so that a
 * failure shows readable text. Tokenizer and preprocessor share one protocol, which a common
 * template drives: feed a piece, take tokens until there are no more, and after the last piece
 * call finish and take the rest. The same row is read again with the source split at other sizes,
 * which must change nothing.
 */
#include "font/formats/cpreprocessor.h"
#include "font/formats/ctokenizer.h"

#include <QTest>

#include <string>
#include <vector>

using font::CPreprocessor;
using font::CToken;
using font::CTokenizer;
using font::LiteralBytes;
using font::ReadOptions;
using Kind = font::ImportProblem::Kind;

// Lets addColumn and QFETCH carry these enums as column types. The macro has to stand outside any
// namespace, so it comes before the unnamed one.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(LiteralBytes::Error)

namespace {

// A token in a few words: "2 number 0x1F=31", "1 string \"a (unclosed)".
QString described(const CToken &token)
{
    // Indexed by the numeric value of the token's kind, so the order must follow CToken::Kind. A
    // kind added there needs its word here, or the lookup below goes past the end.
    static const char *const kinds[] = {"end",       "name",  "number",          "string",
                                        "character", "punct", "unclosed comment"};
    QString text =
        QString::number(token.line) + u' ' + QLatin1String(kinds[static_cast<int>(token.kind)]);
    // An unclosed comment comes with no text, so its description ends at the kind: "2 unclosed
    // comment".
    if (!token.text.empty())
        text += u' ' + QString::fromUtf8(token.text.data(), qsizetype(token.text.size()));
    // A number that is no integer, such as 1.5 or 08, gets no "=" part. An integer too large for
    // its value says so, as its value would mean nothing.
    if (token.kind == CToken::Kind::Number && token.integer)
        text += token.overflow ? QStringLiteral("=overflow") : u'=' + QString::number(token.value);
    if (token.unclosed)
        text += QStringLiteral(" (unclosed)");
    if (token.textCut)
        text += QStringLiteral(" (cut)");
    return text;
}

// The source fed in pieces of the size, 0 for whole, each piece copied so
// that no token may keep a view of a piece gone.
template<class Source, class Take>
void feedInPieces(Source &source, const std::string &text, std::size_t size, Take take)
{
    // One token is filled again by each call of next, so take has to copy what it wants to keep.
    CToken token;
    // Whole input needs its own path: a step of 0 in the loop below would never reach the end of
    // the text.
    if (size == 0) {
        source.feed(text);
        source.finish();
        while (source.next(token))
            take(token);
        return;
    }
    // The last piece may be shorter: "abcde" at size 2 gives "ab", "cd" and "e". An empty text
    // feeds nothing and goes straight to finish.
    for (std::size_t at = 0; at < text.size(); at += size) {
        const std::string piece = text.substr(at, size);
        source.feed(piece);
        // Taking tokens before the piece goes out of scope is part of the check. When next returns
        // false here, it means that more input is needed, not that the source is at its end.
        while (source.next(token))
            take(token);
    }
    // A token that touches the end of a piece may go on in the next one, so the last tokens can
    // come out only once finish has said that nothing follows.
    source.finish();
    while (source.next(token))
        take(token);
}

QStringList tokensOf(const std::string &text, std::size_t size)
{
    // A new tokenizer for each call, so that line numbers and half-read tokens do not carry over
    // from one piece size to the next.
    CTokenizer tokens;
    QStringList seen;
    feedInPieces(tokens, text, size, [&seen](const CToken &token) { seen << described(token); });
    return seen;
}

// The code the preprocessor hands out, its tokens' texts and the values of
// its integers ("{ 0 , NEG }"), and its problem.
struct Preprocessed
{
    // Joined by single blanks, so the spacing of the source is lost and 0x00 reads as "0".
    QString code;
    // Empty when the source was read to its end with nothing wrong.
    std::optional<font::ImportProblem> problem;
};

Preprocessed preprocessed(const std::string &text, const QStringList &defines, std::size_t size)
{
    std::vector<ReadOptions::Define> given;
    for (const QString &define : defines) {
        // "N=-5" splits into "N" and "-5", while a bare "X" leaves one part and gets the value 1.
        // toLongLong turns text that is no decimal number into 0 without a word, so rows must give
        // plain decimal values.
        const QStringList parts = define.split(u'=');
        given.push_back({parts[0].toStdString(), parts.size() > 1 ? parts[1].toLongLong() : 1});
    }
    CPreprocessor source(given);
    QStringList code;
    feedInPieces(source, text, size, [&code](const CToken &token) {
        code << (token.kind == CToken::Kind::Number && token.integer
                     ? QString::number(token.value)
                     : QString::fromUtf8(token.text.data(), qsizetype(token.text.size())));
    });
    // The problem is asked for after all tokens are taken, since some, such as an #if left open,
    // show only at the end of the source.
    return {code.join(u' '), source.problem()};
}

std::string repeated(const std::string &text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

} // namespace

// QTest runs a slot once for each row added by the slot with its name plus `_data`. Columns are
// matched by name and type, so a QFETCH variable must be named and typed as its addColumn.
class TestCSource : public QObject
{
    Q_OBJECT

private slots:
    // Each expected string starts with the line on which the token begins, which matters for
    // tokens that span lines.
    void tokens_data()
    {
        QTest::addColumn<std::string>("source");
        QTest::addColumn<QStringList>("tokens");
        QTest::newRow("names") << std::string("foo _bar $x b\xC3\xA4r")
                               << QStringList {"1 name foo", "1 name _bar", "1 name $x",
                                               "1 name b\xC3\xA4r"};
        QTest::newRow("integers") << std::string("0x1F 017 0b101 31u 1'000 0 0XffULL 7lu")
                                  << QStringList {"1 number 0x1F=31",     "1 number 017=15",
                                                  "1 number 0b101=5",     "1 number 31u=31",
                                                  "1 number 1'000=1000",  "1 number 0=0",
                                                  "1 number 0XffULL=255", "1 number 7lu=7"};
        // 08 fails as octal. In 0x1e+1 the 'e' takes the sign after it into the number, as in C,
        // so it is one token and not a sum.
        QTest::newRow("numbers that are no integers")
            << std::string("08 1.5 1e+9 0x1G 0x1e+1 .5 1'u 1lL 0x")
            << QStringList {"1 number 08",   "1 number 1.5",    "1 number 1e+9",
                            "1 number 0x1G", "1 number 0x1e+1", "1 number .5",
                            "1 number 1'u",  "1 number 1lL",    "1 number 0x"};
        // Fifteen F digits make 2^60-1, sixteen make 2^64-1, and a 1 with sixteen zeros is the
        // first to overflow. Nineteen nines still fit, so the count of decimal digits alone cannot
        // decide. '$' ends a number although it may start a name.
        QTest::newRow("integers at 64 bits, and the characters that end a number")
            << std::string("0xFFFFFFFFFFFFFFF,0xFFFFFFFFFFFFFFFF,0x10000000000000000,"
                           "999999999999999999,9999999999999999999,0x1E-1,0,0x,1\"a\" 2$")
            << QStringList {"1 number 0xFFFFFFFFFFFFFFF=1152921504606846975",
                            "1 punct ,",
                            "1 number 0xFFFFFFFFFFFFFFFF=18446744073709551615",
                            "1 punct ,",
                            "1 number 0x10000000000000000=overflow",
                            "1 punct ,",
                            "1 number 999999999999999999=999999999999999999",
                            "1 punct ,",
                            "1 number 9999999999999999999=9999999999999999999",
                            "1 punct ,",
                            "1 number 0x1E-1",
                            "1 punct ,",
                            "1 number 0=0",
                            "1 punct ,",
                            "1 number 0x",
                            "1 punct ,",
                            "1 number 1=1",
                            "1 string \"a\"",
                            "1 number 2=2",
                            "1 name $"};
        QTest::newRow("past 64 bits")
            << std::string("18446744073709551615 18446744073709551616")
            << QStringList {"1 number 18446744073709551615=18446744073709551615",
                            "1 number 18446744073709551616=overflow"};
        // With no punctuator of two dots, "a..b" gives two single ones.
        QTest::newRow("punctuators, the longest first")
            << std::string("<<= >>= ... ->* <=> -> ++ -- << >> <= >= == != && || ## :: .* "
                           "+= a..b{};,")
            << QStringList {
                   "1 punct <<=", "1 punct >>=", "1 punct ...", "1 punct ->*", "1 punct <=>",
                   "1 punct ->",  "1 punct ++",  "1 punct --",  "1 punct <<",  "1 punct >>",
                   "1 punct <=",  "1 punct >=",  "1 punct ==",  "1 punct !=",  "1 punct &&",
                   "1 punct ||",  "1 punct ##",  "1 punct ::",  "1 punct .*",  "1 punct +=",
                   "1 name a",    "1 punct .",   "1 punct .",   "1 name b",    "1 punct {",
                   "1 punct }",   "1 punct ;",   "1 punct ,"};
        // The second dot has a digit after it and so starts the number .5, which has a text but no
        // integer value.
        QTest::newRow("two dots, then a number")
            << std::string("..5") << QStringList {"1 punct .", "1 number .5"};
        QTest::newRow("string and character literals")
            << std::string("\"a\\\"b\" u8\"x\" L'y' 'q' '\\'' U\"z\"")
            << QStringList {"1 string \"a\\\"b\"", "1 string u8\"x\"",  "1 character L'y'",
                            "1 character 'q'",     "1 character '\\''", "1 string U\"z\""};
        // The first raw string closes at `)d"` and not at the `)"` inside it. A delimiter cannot
        // hold a blank, so `R"no delimiter"` ends at its next quote like a plain string.
        QTest::newRow("raw strings")
            << std::string("R\"d(a)\"b)d\" u8R\"(\n)\" R\"no delimiter\" x")
            << QStringList {"1 string R\"d(a)\"b)d\"", "1 string u8R\"(\n)\"",
                            "2 string R\"no delimiter\"", "2 name x"};
        // A quote after a digit is a separator when a digit follows, so 2'3 is 23. Before '+' it
        // ends the number and opens a character literal.
        QTest::newRow("a number, then a character literal")
            << std::string("1'+' 2'3")
            << QStringList {"1 number 1=1", "1 character '+'", "1 number 2'3=23"};
        QTest::newRow("comments") << std::string("a/* x\n*/b // c \\\n d\ne/**/f/*/*/g")
                                  << QStringList {"1 name a", "2 name b", "4 name e", "4 name f",
                                                  "4 name g"};
        QTest::newRow("line splices")
            << std::string("ab\\\ncd \\\r\n\"x\\\ny\" 1\\\n2 <\\\n<=")
            << QStringList {"1 name abcd", "3 string \"xy\"", "4 number 12=12", "5 punct <<="};
        QTest::newRow("line ends CR LF, CR and LF")
            << std::string("a\r\nb\rc\nd\r\r\ne")
            << QStringList {"1 name a", "2 name b", "3 name c", "4 name d", "6 name e"};
        // The mark is dropped at the very start only. Further on, its bytes are part of a name
        // like other bytes past ASCII.
        QTest::newRow("a byte-order mark") << std::string("\xEF\xBB\xBFx y\xEF\xBB\xBF")
                                           << QStringList {"1 name x", "1 name y\xEF\xBB\xBF"};
        QTest::newRow("a backslash that splices nothing")
            << std::string("a \\ b\\")
            << QStringList {"1 name a", "1 punct \\", "1 name b", "1 punct \\"};
        // The line's end closes the literal for the tokenizer, which marks it and reads on.
        // Whether that is a problem is for the preprocessor to say.
        QTest::newRow("a string not closed on its line")
            << std::string("\"ab\nc 'd")
            << QStringList {"1 string \"ab (unclosed)", "2 name c", "2 character 'd (unclosed)"};
        // A raw string may span lines, so one without its end takes everything up to the end of
        // the input, line ends included.
        QTest::newRow("a raw string not closed")
            << std::string("x R\"(ab\n")
            << QStringList {"1 name x", "1 string R\"(ab\n (unclosed)"};
        QTest::newRow("a comment not closed")
            << std::string("x\n /* a") << QStringList {"1 name x", "2 unclosed comment"};
        // Of 300 letters 256 are kept. The other 44 are dropped and do not start a second name,
        // and m is read as usual.
        QTest::newRow("a name past the longest text") << std::string(300, 'n') +
                " m" << QStringList {"1 name " + QString(256, u'n') + " (cut)", "1 name m"};
        QTest::newRow("nothing") << std::string() << QStringList();
        QTest::newRow("blanks alone") << std::string(" \t\n\v\f\r\n") << QStringList();
    }

    // Fed whole or in pieces of any size, the source gives the same tokens.
    void tokens()
    {
        QFETCH(std::string, source);
        QFETCH(QStringList, tokens);
        // Size 1 parts CR from LF, a backslash from its line end and the bytes of a byte-order
        // mark, so state must last between feeds. Most sources fit in one piece of 64.
        for (const std::size_t size : {0, 1, 2, 3, 5, 64})
            QCOMPARE(tokensOf(source, size), tokens);
    }

    // For a literal in error the value is the number its escape stood for, and the bytes column is
    // a placeholder that is not compared.
    void literalBytes_data()
    {
        QTest::addColumn<std::string>("source");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LiteralBytes::Error>("error");
        QTest::addColumn<long long>("value");
        const auto none = LiteralBytes::Error::None;
        QTest::newRow("plain") << std::string("\"ab\"") << QByteArray("ab") << none << 0LL;
        // \x41 and \101 are both 65, 'A', and an unknown escape such as \q gives the character
        // itself. The length 8 is spelled out because the null byte would otherwise end the
        // expected bytes early.
        QTest::newRow("escapes") << std::string("\"\\x41\\101\\n\\t\\\\\\\"\\0\\q\"")
                                 << QByteArray("AA\n\t\\\"\0q", 8) << none << 0LL;
        // \123 is 64 + 16 + 3 = 83, 'S', and the 4 after it is a character of its own.
        QTest::newRow("octal takes three digits")
            << std::string("\"\\1234\"") << QByteArray("S4") << none << 0LL;
        QTest::newRow("a prefix") << std::string("u8\"x\"") << QByteArray("x") << none << 0LL;
        QTest::newRow("raw") << std::string("R\"d(\\x41)\")d\"") << QByteArray("\\x41)\"") << none
                             << 0LL;
        QTest::newRow("a character") << std::string("'\\''") << QByteArray("'") << none << 0LL;
        QTest::newRow("hex past 255")
            << std::string("\"\\x100\"") << QByteArray() << LiteralBytes::Error::TooLarge << 256LL;
        // \777 is 7 * 64 + 7 * 8 + 7 = 511, which three octal digits can reach but a byte cannot
        // hold.
        QTest::newRow("octal past 255")
            << std::string("\"\\777\"") << QByteArray() << LiteralBytes::Error::TooLarge << 511LL;
        QTest::newRow("no hex digits")
            << std::string("\"\\xg\"") << QByteArray() << LiteralBytes::Error::NoHexDigits << 0LL;
    }

    void literalBytes()
    {
        QFETCH(std::string, source);
        QFETCH(QByteArray, bytes);
        QFETCH(LiteralBytes::Error, error);
        QFETCH(long long, value);
        CTokenizer tokens;
        tokens.feed(source);
        tokens.finish();
        CToken token;
        // QVERIFY leaves the slot on failure, so a token that was not filled is not decoded below.
        QVERIFY(tokens.next(token));
        const LiteralBytes read = font::literalBytes(token);
        QCOMPARE(read.error, error);
        QCOMPARE(read.value, value);
        if (error == LiteralBytes::Error::None)
            QCOMPARE(QByteArray::fromStdString(read.bytes), bytes);
    }

    // The code a source holds as the preprocessor leaves it, or its problem
    // with the code before it.
    void preprocessor_data()
    {
        QTest::addColumn<std::string>("source");
        QTest::addColumn<QStringList>("defines");
        QTest::addColumn<QString>("code");
        QTest::addColumn<Kind>("problem"); // NoArray: none
        QTest::addColumn<long long>("line");
        QTest::addColumn<QString>("word");
        QTest::addColumn<long long>("value");
        const QStringList none;
        // Adds a source that must be read without a problem. The last four columns are
        // placeholders that the test does not look at.
        const auto row = [](const char *name, const std::string &source, const QStringList &defines,
                            const char *code) {
            QTest::newRow(name) << source << defines << QString::fromUtf8(code) << Kind::NoArray
                                << 0LL << QString() << 0LL;
        };
        // Adds a source that must stop with a problem. The code is what came out before it, and
        // value carries the number that goes with the problem: an earlier line, a count or a size.
        const auto bad = [](const char *name, const std::string &source, const char *code,
                            Kind problem, long long line, const char *word, long long value = 0) {
            QTest::newRow(name) << source << QStringList() << QString::fromUtf8(code) << problem
                                << line << QString::fromUtf8(word) << value;
        };

        row("#if 0 and #else", "#if 0\na\n#else\nb\n#endif\nc", none, "b c");
        row("a macro #defined 0", "#define EXTENDED 0\na\n#if (EXTENDED)\nb\n#endif\nc", none,
            "a c");
        row("a name never defined is 0", "#if UNDEFINED\nno\n#else\nyes\n#endif", none, "yes");
        row("#ifdef, #ifndef and defined",
            "#define A\n#ifdef A\na\n#endif\n#ifndef A\nb\n#endif\n#if defined(A) && !defined B "
            "&& defined ( A )\nc\n#endif",
            none, "a c");
        // X is not defined, so #elifdef fails and #elifndef is taken. The #elif 1 and #else after
        // it are true or open to all, yet stay out because the group already has its branch.
        row("#elif, #elifdef and #elifndef, the first true one",
            "#if 0\na\n#elif 0\nb\n#elifdef X\nc\n#elifndef X\nd\n#elif 1\ne\n#else\nf\n#endif",
            none, "d");
        row("nested groups", "#if 1\n#if 0\na\n#else\nb\n#endif\n#else\n#if 1\nc\n#endif\n#endif",
            none, "b");
        // The inner #if is counted, so that its #endif does not close the outer one, but neither
        // its division by zero nor the broken #elif is looked at.
        row("a group left out is not worked out", "#if 0\n#if 1 / 0\n#elif x(\n#endif\n#endif\nok",
            none, "ok");
        row("an #elif after the branch taken is not worked out", "#if 1\na\n#elif 1 / 0\nb\n#endif",
            none, "a");
        // The side that does not matter must still be parsed to find where it ends, but its
        // division by zero must not be reported.
        row("&& and || leave their right side", "#if 0 && 1 / 0 || 1 || 1 % 0\nyes\n#endif", none,
            "yes");
        row("?: leaves the side not chosen", "#if 1 ? 2 : 1 / 0\nyes\n#endif", none, "yes");
        // The first sum is 16 + 6 - (3 % 2) = 21, and the bits give 1 | 9 = 9. -7 / 2 is -3
        // because division cuts towards zero.
        row("arithmetic, bits and comparisons",
            "#if (1 << 4) + 3 * 2 - 10 / 3 % 2 == 21 && ~0 == -1 && (5 & 3 | 8 ^ 1) == 9 && !0 && "
            "2 > 1 && 1 >= 1 && 0 < 1 && 1 <= 1 && 1 != 2 && -(-3) == +3 && -7 / 2 == -3 && "
            "256 >> 4 == 16\nyes\n#endif",
            none, "yes");
        row("precedence", "#if 1 + 2 * 3 == 7 && (1 | 2 ^ 3 & 4) == 3 && 1 < 2 == 1\nyes\n#endif",
            none, "yes");
        // The sum wraps to a negative number, and shifting by 64 gives 0. Neither is defined for
        // signed numbers in C++, so the evaluator cannot leave them to the plain operators.
        row("64 bits, wrapping", "#if 0x7FFFFFFFFFFFFFFF + 1 < 0 && (1 << 64) == 0\nyes\n#endif",
            none, "yes");
        row("character literals, true and false",
            "#if 'A' == 65 && '\\n' == 10 && true && !false\n"
            "yes\n#endif",
            none, "yes");
        // A goes in as tokens and not as a value: 1 + 2 * 3 is 7, where a value of 3 would give 9.
        row("macros expand as the compiler expands them",
            "#define A 1 + 2\n#define W 5\n#define BYTES (W * 8)\n#if A * 3 == 7 && BYTES == 40\n"
            "yes\n#endif",
            none, "yes");
        row("what the compiler alone knows is 0",
            "#if __has_include(<avr/pgmspace.h>) || __has_attribute((packed)) || "
            "defined(__AVR__)\nno\n#else\nyes\n#endif",
            none, "yes");
        // A name not defined in the source takes its arguments with it, nested parentheses
        // included, and counts as 0. A function-like macro the source does define is an error in
        // #if instead.
        row("a macro of a function from a header pixelkiln does not read is 0",
            "#if LV_VERSION_CHECK(8, 2, 0) || LVGL_VERSION_MAJOR >= 9\nno\n#elif "
            "!LV_VERSION_CHECK((1), 2, 3)\nyes\n#endif",
            none, "yes");
        // The inner S is not expanded again and, as a name left over, counts as 0, so S is 0 + 1.
        row("a macro within itself", "#define S S + 1\n#if S == 1\nyes\n#endif", none, "yes");
        row("#undef", "#define X 1\n#undef X\n#ifdef X\nno\n#endif\nyes", none, "yes");
        row("a macro defined again", "#define X 1\n#define X 2\n#if X == 2\nyes\n#endif\nX", none,
            "yes 2");
        // TWO is worked out to the single token 2, while (-1) comes out as two tokens, "-" and
        // "1". The first NEG stands before its #define and stays a name.
        row("macros of integers in the code",
            "#define ZERO 0x00\n#define TWO (ZERO + 2)\n{ZERO, TWO, NEG}\n#define NEG (-1)\nNEG",
            none, "{ 0 , 2 , NEG } - 1");
        row("a macro of nothing in the code", "#define PROGMEM\nconst PROGMEM x", none, "const x");
        // F counts as defined for #ifdef, though its call is left alone. The blank after G makes
        // "(x) 1" its body, which is no integer, so G stays too.
        row("a macro of a function is not expanded",
            "#define F(x) 1\n#define G (x) 1\n#ifdef F\nF(2) G\n#endif", none, "F ( 2 ) G");
        row("a macro of something else stays its name", "#define LIST {1, 2}\nLIST", none, "LIST");
        row("other directives are passed over",
            "#include <it's.h>\n#pragma once\n#error don't\n#warning \"a\n# 12 \"file\"\n#\n"
            "#line 5\n#unknown (\nx",
            none, "x");
        row("continuations", "#define LONG \\\n 1 + \\\n 2\n#if LONG == 3\nyes\n#endif", none,
            "yes");
        row("a comment across a directive's line",
            "#define C /* a\n b */ 4\n#if C == 4\nyes\n#endif", none, "yes");
        row("a directive after a comment", "/* c */ # if 1\nyes\n# endif", none, "yes");
        row("a '#' past a line's start", "x # if\ny", none, "x # if y");
        // A stray quote in skipped text is no problem, but an unclosed comment there is, as it
        // would hide the #endif.
        row("literals not closed in a group left out", "#if 0\ndon't \"\n#endif\nok", none, "ok");
        row("--define NAME is 1", "#if X == 1\nyes\n#endif", {"X"}, "yes");
        row("--define NAME=VALUE, negative", "#if N == -5\nyes\n#endif\nN", {"N=-5"}, "yes - 5");
        // The given value wins here only because the #ifndef skips the file's #define. The row
        // after the next line pair shows a bare #define replacing it.
        row("--define before the file's #ifndef",
            "#ifndef T\n#define T 0\n#endif\n#if T\nyes\n#endif", {"T=1"}, "yes");
        row("the file's #define replaces --define", "#define T 0\n#if T\nno\n#endif\nyes", {"T=1"},
            "yes");

        bad("#endif with no #if", "x\n#endif\ny", "x", Kind::UnmatchedDirective, 2, "#endif");
        bad("#else with no #if", "#else", "", Kind::UnmatchedDirective, 1, "#else");
        bad("#elif with no #if", "#elif 1", "", Kind::UnmatchedDirective, 1, "#elif");
        bad("#else after #else", "#if 1\n#else\n#else\n#endif", "", Kind::UnmatchedDirective, 3,
            "#else", 2);
        bad("#elif after #else", "#if 0\n#else\na\n#elif 1\n#endif", "a", Kind::UnmatchedDirective,
            4, "#elif", 2);
        bad("a division by zero", "\n#if 1 / 0\n#endif", "", Kind::DivisionByZero, 2, "#if");
        bad("a remainder of zero in #elif", "#if 0\n#elif 1 % (2 - 2)\n#endif", "",
            Kind::DivisionByZero, 2, "#elif");
        // The line reported is that of the #if left open, not the end of the file. In the next row
        // the inner group is closed, so the outer #ifndef is named.
        bad("the file ends in an #if", "#if 1\nx", "x", Kind::UnclosedConditional, 1, "#if");
        bad("the file ends in an #ifndef", "#ifndef A\n#if 0\n#endif\n", "",
            Kind::UnclosedConditional, 1, "#ifndef");
        bad("#if of nothing", "#if\n#endif", "", Kind::BadDirective, 1, "#if");
        bad("an expression cut short", "#if (1 +\n#endif", "", Kind::BadDirective, 1, "#if");
        bad("an expression with more after it", "#if 1 2\n#endif", "", Kind::BadDirective, 1,
            "#if");
        bad("a macro of nothing in #if", "#define E\n#if E\n#endif", "", Kind::BadDirective, 2,
            "#if");
        bad("a macro of a function in #if", "#define F(x) x\n#if F(1)\n#endif", "",
            Kind::BadDirective, 2, "#if");
        bad("a macro of a function from a header, not closed", "#if LV_VERSION_CHECK(8, 2\n#endif",
            "", Kind::BadDirective, 1, "#if");
        bad("a query of the compiler not closed", "#if __has_include(<x.h>\n#endif", "",
            Kind::BadDirective, 1, "#if");
        bad("a string in #if", "#if \"a\"\n#endif", "", Kind::BadDirective, 1, "#if");
        bad("a number that is no integer in #if", "#if 1.5\n#endif", "", Kind::BadDirective, 1,
            "#if");
        bad("#ifdef of no name", "#ifdef 3\n#endif", "", Kind::BadDirective, 1, "#ifdef");
        bad("#define of no name", "a\n#define\nb", "a", Kind::BadDirective, 2, "#define");
        bad("#define defined", "#define defined 1", "", Kind::BadDirective, 1, "#define");
        bad("#undef of no name", "#undef \"x\"", "", Kind::BadDirective, 1, "#undef");
        bad("a comment not closed", "a\n/* b", "a", Kind::UnclosedComment, 2, "/*");
        bad("a comment not closed in a group left out", "#if 0\n/*\n#endif", "",
            Kind::UnclosedComment, 2, "/*");
        bad("a string not closed", "a \"b\nc", "a", Kind::UnclosedLiteral, 1, "string");
        bad("a character literal not closed", "x\n'a", "x", Kind::UnclosedLiteral, 2, "character");
        bad("a raw string not closed", "R\"x(abc", "", Kind::UnclosedLiteral, 1, "string");
        // The 257th #if is the first past the bound, and as each has its own line, line and value
        // agree.
        bad("#if nested past the bound", repeated("#if 1\n", 257), "", Kind::TooLarge, 257, "#if",
            257);
        // 128 times "1+" is 256 tokens, and the last 1 makes 257.
        bad("an #if of more tokens than the bound", "#if " + repeated("1+", 128) + "1\n#endif", "",
            Kind::TooLarge, 1, "#if", 257);
        // Blanks do not count: six names of 200 and six plus signs are 1206 characters, and the
        // final 1 makes 1207.
        bad("an #if of more text than the bound",
            "#if " + repeated(std::string(200, 'N') + " + ", 6) + "1\n#endif", "", Kind::TooLarge,
            1, "#if", 1207);
        // A has 15 tokens, B 8 * 15 + 7 = 127 and C 8 * 127 + 7 = 1023, so C + C would be 2047.
        // The reported 1025 shows that expansion stops as soon as the bound is passed.
        bad("an expansion past the bound",
            "#define A 1+1+1+1+1+1+1+1\n#define B A+A+A+A+A+A+A+A\n#define C B+B+B+B+B+B+B+B\n"
            "#if C + C\n#endif",
            "", Kind::TooLarge, 4, "#if", 1025);
        bad(
            "more macros than the bound",
            [] {
                std::string macros;
                // The `<=` makes one macro more than MaxMacros, each on its own line, so the last
                // fails. The 4097 in the row is that count written out and must change with the
                // constant.
                for (std::size_t i = 0; i <= CPreprocessor::MaxMacros; ++i)
                    macros += "#define M" + std::to_string(i) + " " + std::to_string(i) + "\n";
                return macros;
            }(),
            "", Kind::TooLarge, 4097, "#define", 4097);
    }

    void preprocessor()
    {
        QFETCH(std::string, source);
        QFETCH(QStringList, defines);
        QFETCH(QString, code);
        QFETCH(Kind, problem);
        QFETCH(long long, line);
        QFETCH(QString, word);
        QFETCH(long long, value);
        for (const std::size_t size : {0, 1, 3}) {
            const Preprocessed read = preprocessed(source, defines, size);
            // Compared for rows with a problem too, as the code before it must still come out.
            QCOMPARE(read.code, code);
            // NoArray stands for "no problem" in the table, so a row cannot expect that kind
            // itself.
            QCOMPARE(read.problem.has_value(), problem != Kind::NoArray);
            if (!read.problem)
                continue;
            QCOMPARE(read.problem->kind, problem);
            QCOMPARE(read.problem->line, line);
            QCOMPARE(QString::fromStdString(read.problem->word), word);
            QCOMPARE(read.problem->value, value);
        }
    }

    // A source cut off anywhere, as a file's start is, is read as far as it
    // goes.
    void tolerant()
    {
        // The second argument is the default, passed only to reach the third, which turns on the
        // tolerant reading.
        CPreprocessor source({}, CTokenizer::DefaultLongestText, true);
        // Four things that are problems otherwise: an #endif with no #if, a division by zero, a
        // string not closed and an #if left open. The #if that cannot be worked out counts as
        // false, so the #else is read.
        source.feed("#endif\n#if 1 / 0\n#else\nx \"cut");
        source.finish();
        QStringList code;
        CToken token;
        while (source.next(token))
            code << QString::fromUtf8(token.text.data(), qsizetype(token.text.size()));
        // The parentheses keep the comma in the braces from splitting the macro's arguments.
        QCOMPARE(code, (QStringList {"x", "\"cut"}));
        QVERIFY(!source.problem());
    }

    void macroNamesAndIntegers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("name");
        // Kept as text so that "no integer" differs from 0 and the least long long can be written
        // out.
        QTest::addColumn<QString>("integer"); // empty: none
        QTest::newRow("a name") << "TOMTHUMB_USE_EXTENDED" << true << QString();
        QTest::newRow("an underscore first") << "_x1" << true << QString();
        QTest::newRow("a digit first") << "1x" << false << QString();
        QTest::newRow("defined") << "defined" << false << QString();
        QTest::newRow("a dash") << "A-B" << false << QString();
        QTest::newRow("empty") << "" << false << QString();
        QTest::newRow("decimal") << "10819" << false << "10819";
        QTest::newRow("hex with a suffix") << "0x1Fu" << false << "31";
        QTest::newRow("negative octal") << "-017" << false << "-15";
        // Its magnitude, 2^63, is one more than the greatest long long, so the range check has to
        // take the sign into account. The next row has the same digits without the sign and gives
        // nothing.
        QTest::newRow("the least long long")
            << "-9223372036854775808" << false << "-9223372036854775808";
        QTest::newRow("past a long long") << "9223372036854775808" << false << QString();
        QTest::newRow("a blank") << "1 " << false << QString();
        QTest::newRow("two signs") << "--1" << false << QString();
        QTest::newRow("an expression") << "1+1" << false << QString();
        QTest::newRow("no integer") << "1.5" << false << QString();
    }

    void macroNamesAndIntegers()
    {
        QFETCH(QString, text);
        QFETCH(bool, name);
        QFETCH(QString, integer);
        // Both helpers see every text, so a name must also give no integer and an integer must not
        // pass as a name.
        QCOMPARE(font::isMacroName(text.toStdString()), name);
        const std::optional<long long> value = font::integerOf(text.toStdString());
        QCOMPARE(value ? QString::number(*value) : QString(), integer);
    }
};

// No application object is made, as nothing here needs an event loop. The moc output is included
// after it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_APPLESS_MAIN(TestCSource)
#include "tst_csource.moc"
