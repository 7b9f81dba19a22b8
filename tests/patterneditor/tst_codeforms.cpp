/*
 * Tests the text forms of a character's eight row bytes in both directions: writing them as C,
 * Arduino or MicroPython code, and reading them back from pasted text. The writing side also fixes
 * how a typed name becomes an identifier, and compiles the result with avr-g++ where that is
 * installed. The reading side lists what counts as a row, what is passed over and what makes the
 * whole text refused. The round trip joins both, using names that could be mistaken for numbers.
 */
#include "patterneditor/code/cellgrid.h"
#include "patterneditor/code/codeforms.h"
#include "patterneditor/code/codeline.h"

#include "tests/support/arduinocore.h"

#include <QFile>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using patterneditor::CellGrid;
using patterneditor::CodeForm;

namespace {

// The position in the list is the row number, and a list shorter than eight leaves the other rows
// as a new CellGrid has them. The cast keeps only the low eight bits, so 256 would become 0.
CellGrid grid(const QList<int> &rows)
{
    CellGrid cells;
    for (int row = 0; row < rows.size(); ++row)
        cells.setRowByte(row, std::uint8_t(rows[row]));
    return cells;
}

// The rows read from text, or an empty list when it is refused.
QList<int> rowsOf(const QString &text)
{
    const auto rows = patterneditor::readRowBytes(text.toStdString());
    if (!rows)
        return {};
    return QList<int>(rows->begin(), rows->end());
}

// Names pass through toStdString and so reach the code under test as UTF-8, where one character
// may be several bytes.
QString form(CodeForm form, const QString &name, const QList<int> &rows)
{
    return QString::fromStdString(
        patterneditor::makeCodeForm(form, name.toStdString(), grid(rows)));
}

// The same rows are spelled by hand throughout the tables, in hex, binary and decimal: 0x0A is
// B01010 and 10. Changing a value here means changing those texts too.
const QList<int> example {0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00};

// Whether the sketch compiles for an Uno without a warning; what the compiler
// said, when it does not.
bool compiles(const QString &compiler, const QString &folder, const std::string &sketch,
              QByteArray *errors)
{
    QFile file(folder + "/sketch.cpp");
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(sketch.data(), qint64(sketch.size())) != qint64(sketch.size()))
        return false;
    // Closing writes out what is still buffered; the compiler would otherwise read an incomplete
    // sketch.
    file.close();
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(compiler,
                  {"-mmcu=atmega328p", "-Os", "-std=gnu++11", "-Wall", "-Wextra", "-Wpedantic",
                   "-Werror", "-c", "sketch.cpp", "-o", "sketch.o"});
    if (!process.waitForFinished(120000))
        return false;
    *errors = process.readAllStandardError();
    // With -Werror a warning already gives a failing exit code. The check for an empty error
    // stream also catches messages that leave the code at 0.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
        errors->isEmpty();
}

} // namespace

// Lets a test column hold a CodeForm and QFETCH take it out again. It has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CodeForm)

class TestCodeForms : public QObject
{
    Q_OBJECT

private slots:
    void forms_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("arduino");
        QTest::addColumn<QString>("microPython");
        QTest::newRow("worked example")
            << "Char0" << example
            << "uint8_t Char0[8] = {0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00};"
            << "byte Char0[8] = {B00000, B01010, B11111, B11111, B01110, B00100, B00000, B00000};"
            << "Char0 = bytearray([0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00])";
        // Walks a single bit from 16 down to 1, so a mirrored or shifted row cannot pass. The
        // eighth row is 1 and not 0, which shows that the last row is written too.
        QTest::newRow("one column each, cursor line last")
            << "bits" << QList<int> {16, 8, 4, 2, 1, 0, 17, 1}
            << "uint8_t bits[8] = {0x10, 0x08, 0x04, 0x02, 0x01, 0x00, 0x11, 0x01};"
            << "byte bits[8] = {B10000, B01000, B00100, B00010, B00001, B00000, B10001, B00001};"
            << "bits = bytearray([0x10, 0x08, 0x04, 0x02, 0x01, 0x00, 0x11, 0x01])";
        QTest::newRow("name made an identifier")
            << "my heart" << QList<int> {31, 31, 31, 31, 31, 31, 31, 31}
            << "uint8_t my_heart[8] = {0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F};"
            << "byte my_heart[8] = {B11111, B11111, B11111, B11111, B11111, B11111, B11111, "
               "B11111};"
            << "my_heart = bytearray([0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F, 0x1F])";
        // HIGH is a name of the Arduino core only, yet the C and MicroPython forms get the _ as
        // well, so the name stays the same whichever form is copied.
        QTest::newRow("a name of the Arduino core, alike in every form")
            << "HIGH" << example
            << "uint8_t HIGH_[8] = {0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00};"
            << "byte HIGH_[8] = {B00000, B01010, B11111, B11111, B01110, B00100, B00000, B00000};"
            << "HIGH_ = bytearray([0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00])";
    }

    void forms()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, rows);
        QFETCH(QString, c);
        QFETCH(QString, arduino);
        QFETCH(QString, microPython);
        QCOMPARE(form(CodeForm::C, name, rows), c);
        QCOMPARE(form(CodeForm::Arduino, name, rows), arduino);
        QCOMPARE(form(CodeForm::MicroPython, name, rows), microPython);
    }

    void identifier_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("identifier");
        QTest::newRow("valid, unchanged") << "Char0"
                                          << "Char0";
        QTest::newRow("underscores kept") << "_my_char_2"
                                          << "_my_char_2";
        // Each blank becomes its own _: none are trimmed at the ends and the two in the middle are
        // not merged.
        QTest::newRow("blanks around and inside") << " big  A "
                                                  << "_big__A_";
        QTest::newRow("punctuation") << "a-b.c$1"
                                     << "a_b_c_1";
        // Counts characters, not bytes. The euro sign is three bytes in UTF-8 but gives one _, so
        // six characters stay six.
        QTest::newRow("one _ for each character outside ASCII")
            << QStringLiteral("Größe€") << "Gr__e_";
        QTest::newRow("leading digit") << "1st"
                                       << "_1st";
        // Replacing comes before the test for a leading digit: the blank turns into _, the name no
        // longer starts with a digit, and no second _ is added.
        QTest::newRow("a blank before a digit is the _ already") << " 1"
                                                                 << "_1";
        QTest::newRow("only digits") << "8"
                                     << "_8";
        QTest::newRow("empty") << ""
                               << "Char0";
        QTest::newRow("C keyword") << "for"
                                   << "for_";
        QTest::newRow("C++ keyword") << "class"
                                     << "class_";
        QTest::newRow("C23 keyword") << "true"
                                     << "true_";
        QTest::newRow("Python keyword") << "def"
                                        << "def_";
        QTest::newRow("Python constant") << "None"
                                         << "None_";
        QTest::newRow("type of the Arduino form") << "byte"
                                                  << "byte_";
        QTest::newRow("type of the C form") << "uint8_t"
                                            << "uint8_t_";
        QTest::newRow("type of the MicroPython form") << "bytearray"
                                                      << "bytearray_";
        QTest::newRow("a macro of Arduino.h") << "HIGH"
                                              << "HIGH_";
        QTest::newRow("a binary constant of binary.h") << "B101"
                                                       << "B101_";
        QTest::newRow("a function a sketch defines") << "setup"
                                                     << "setup_";
        QTest::newRow("an analog pin") << "A0"
                                       << "A0_";
        QTest::newRow("the LED pin") << "LED_BUILTIN"
                                     << "LED_BUILTIN_";
        // This row and the next mark where the reserved names end: 2 is no binary digit, so B2 is
        // free although B101 is not, and A8 is free although A0 is not.
        QTest::newRow("a digit binary.h has not") << "B2"
                                                  << "B2";
        QTest::newRow("an analog pin the Uno has not") << "A8"
                                                       << "A8";
        QTest::newRow("keywords are case-sensitive") << "For"
                                                     << "For";
        QTest::newRow("keyword inside a name") << "format"
                                               << "format";
        // The blank is replaced first, which gives if_. That is no keyword, so it does not become
        // if__.
        QTest::newRow("keyword only after replacing") << "if "
                                                      << "if_";
    }

    void identifier()
    {
        QFETCH(QString, name);
        QFETCH(QString, identifier);
        QCOMPARE(QString::fromStdString(patterneditor::codeIdentifier(name.toStdString())),
                 identifier);
    }

    // The forms pasted into a sketch, after all that the core defines there;
    // a name that needs its _ does not compile without it.
    void inSketch_data()
    {
        QTest::addColumn<CodeForm>("form");
        QTest::addColumn<QString>("name");
        for (const auto &[form, formName] :
             {std::pair {CodeForm::Arduino, "Arduino"}, std::pair {CodeForm::C, "C"}}) {
            // The list mixes names that collide with the core and names that do not, such as B2,
            // A8 and Char0. All are valid C++ identifiers as typed, so a failed compile points to
            // a collision and not to bad syntax.
            for (const char *name : {"HIGH", "B101", "B11111", "setup", "A0", "LED_BUILTIN",
                                     "delay", "Serial", "word", "B2", "A8", "Char0"})
                QTest::addRow("%s %s", formName, name) << form << QString::fromLatin1(name);
        }
    }

    void inSketch()
    {
        QFETCH(CodeForm, form);
        QFETCH(QString, name);
        const QString compiler = QStandardPaths::findExecutable(QStringLiteral("avr-g++"));
        if (compiler.isEmpty())
            QSKIP("avr-g++ is not installed (Debian: gcc-avr avr-libc)");
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());

        const std::string typed = name.toStdString();
        const std::string identifier = patterneditor::codeIdentifier(typed);
        // Builds a whole sketch around the form, with the array named as asked. The array is both
        // read and passed to createChar, so its type has to suit a uint8_t[] parameter; a const
        // array would not compile.
        const auto sketch = [&](const std::string &array) {
            std::string line = patterneditor::makeCodeForm(form, typed, grid(example));
            // The bracket ties the match to the declaration: in byte HIGH_[8] the name HIGH_ is
            // swapped for HIGH. This relies on makeCodeForm using the same name as codeIdentifier;
            // otherwise find returns npos and replace throws.
            line.replace(line.find(identifier + "["), identifier.size(), array);
            // LiquidCrystal's createChar takes the array as it is declared.
            return arduinoCoreStandIn() +
                "class LiquidCrystal\n{\npublic:\n    void createChar(uint8_t, uint8_t[]);\n};\n"
                "LiquidCrystal lcd;\n" +
                line + "\nvoid setup(void)\n{\n    digitalWrite(13, " + array +
                "[1] ? 1 : 0);\n    lcd.createChar(0, " + array + ");\n}\nvoid loop(void)\n{\n}\n";
        };
        QByteArray errors;
        QVERIFY2(compiles(compiler, folder.path(), sketch(identifier), &errors),
                 errors.constData());
        // Runs only after the renamed sketch has compiled, so a failure here comes from the typed
        // name and not from the compiler or the rest of the sketch. A name left unchanged has
        // nothing more to show.
        if (identifier != typed)
            QVERIFY2(!compiles(compiler, folder.path(), sketch(typed), &errors),
                     "compiles without the _");
    }

    void read_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("rows"); // empty: refused

        // rowsOf turns a refusal into an empty list, so an empty list is the expected result for
        // refused text.
        const QList<int> refused;
        const QList<int> count {0, 1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("code line") << "Char0 data $0,$A,$1F,$1F,$E,$4,$0,$0" << example;
        QTest::newRow("the C form")
            << "uint8_t Char0[8] = {0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00};" << example;
        QTest::newRow("the C form as it was, const")
            << "const uint8_t Char0[8] = {0x00, 0x0A, 0x1F, 0x1F, 0x0E, 0x04, 0x00, 0x00};"
            << example;
        QTest::newRow("lower-case hex, upper-case DATA")
            << "10 DATA $0,$a,$1f,$1F,$e,$4,$0,$0" << example;
        QTest::newRow("decimal") << "0 10 31 31 14 4 0 0" << example;
        // C would read 010 as octal 8 and reject 08; here they are 10 and 8.
        QTest::newRow("leading zeros are decimal")
            << "00 010 031 31 14 4 0 08" << QList<int> {0, 10, 31, 31, 14, 4, 0, 8};
        QTest::newRow("0b binary")
            << "{0b00000, 0b01010, 0b11111, 0b11111, 0b01110, 0b00100, 0b00000, 0b00000}"
            << example;
        QTest::newRow("every notation, upper-case prefixes")
            << "0X1F $1F 0B11111 B11111 31 0x1 0b1 B1" << QList<int> {31, 31, 31, 31, 31, 1, 1, 1};
        QTest::newRow("C suffixes") << "{0x00u, 0x0AU, 31UL, 31ul, 0x0EL, 4u, 0, 0}" << example;
        QTest::newRow("Arduino sketch over several lines")
            << "#include <LiquidCrystal.h>\n"
               "// a heart\n"
               "byte heart[] = {\r\n  B00000,\r\n  B01010,\r\n  B11111,\r\n  B11111,\r\n"
               "  B01110,\r\n  B00100,\r\n  B00000,\r\n  B00000\r\n};\r\n"
               "lcd.createChar(0, heart);\n"
            << example;
        // Reading stops after eight rows, so 99 and -1, which would be refused among the rows, do
        // no harm here.
        QTest::newRow("first eight of more") << "0 1 2 3 4 5 6 7 99 -1" << count;
        // None of the words before the 0 may count, not even those that start like a number, such
        // as 3D, 0x1G and 0b. A single one taken as a row would shift the rest.
        QTest::newRow("digits inside names are no numbers")
            << "row1 x2y _3 uint8_t 8th 3D 0x1G B2 B 0b $ 0 1 2 3 4 5 6 7" << count;
        // If the sizes counted, the rows would come out as 8, 5, 0, 1, 2, 3, 4, 5, all within
        // range and so wrong without being refused.
        QTest::newRow("array sizes are no rows")
            << "uint8_t a[8][5] = {0, 1, 2, 3, 4, 5, 6, 7};" << count;
        // The counterpart of the row above: these brackets follow no name, so their content is the
        // rows and must not be dropped as a size.
        QTest::newRow("a list in brackets is rows")
            << "[8, 8, 8, 8, 8, 8, 8, 8]" << QList<int> {8, 8, 8, 8, 8, 8, 8, 8};
        // B1 alone would read as binary 1, as it does in the row on every notation. Here it is the
        // name being declared and gives no row.
        QTest::newRow("B binary name declared")
            << "byte B1[8] = {0, 1, 2, 3, 4, 5, 6, 7};" << count;
        QTest::newRow("data with no number after it is a word")
            << "data[8] = {0, 1, 2, 3, 4, 5, 6, 7}; // data" << count;
        // The hyphen directly after a digit separates 0 and 1. After a comma, as in the negative
        // rows below, it is a sign and the text is refused.
        QTest::newRow("range, not a sign") << "0-1 2 3 4 5 6 7" << count;
        // The 0 in Char0 must not be counted to make up the missing eighth value.
        QTest::newRow("seven values") << "Char0 data $0,$A,$1F,$1F,$E,$4,$0" << refused;
        // A row has five dots, so 31 is the highest value. This row and the next two try 32 in
        // decimal, hex and binary.
        QTest::newRow("32") << "0 10 31 31 14 4 0 32" << refused;
        QTest::newRow("$20") << "Char0 data $0,$A,$1F,$20,$E,$4,$0,$0" << refused;
        QTest::newRow("B100000") << "B00000 B100000 0 0 0 0 0 0" << refused;
        // Too long for any built-in integer type, so it has to be refused and not wrap round to a
        // small value that would pass.
        QTest::newRow("far too big") << "0 0 0 0 0 0 0 99999999999999999999999999" << refused;
        QTest::newRow("negative") << "0, -1, 0, 0, 0, 0, 0, 0" << refused;
        QTest::newRow("negative hex") << "$0,-$1,$0,$0,$0,$0,$0,$0" << refused;
        QTest::newRow("no numbers") << "smiley" << refused;
        QTest::newRow("empty") << "" << refused;
    }

    void read()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, rows);
        QCOMPARE(rowsOf(text), rows);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("worked example") << "Char0" << example;
        QTest::newRow("all lit") << "full" << QList<int> {31, 31, 31, 31, 31, 31, 31, 31};
        QTest::newRow("empty, empty name") << "" << QList<int> {0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("number in the name") << "Row 1" << QList<int> {1, 2, 4, 8, 16, 3, 24, 17};
        // The names from here on resemble values, array sizes or the word data. A reader that took
        // this B1 for a row would return 1, 0, 10 and so on in place of the example.
        QTest::newRow("name a B binary constant") << "B1" << example;
        QTest::newRow("name a hex number") << "$1F" << example;
        QTest::newRow("name only digits") << "8" << example;
        // Holds both the word data and a number after it, so a reader that started at the first
        // data would get 31 before the real rows.
        QTest::newRow("name with data and a number")
            << "x data $1F," << QList<int> {7, 0, 7, 0, 7, 0, 7, 0};
        QTest::newRow("name declares an array") << "a[8] = {9}" << example;
        QTest::newRow("name the word data") << "data" << example;
    }

    void roundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, rows);
        const std::string typed = name.toStdString();
        // The code line and the three forms are checked with the same name and rows, so a change
        // to the reader that suits one notation cannot break another unnoticed.
        QCOMPARE(rowsOf(QString::fromStdString(patterneditor::MakeCodeLine(typed, grid(rows)))),
                 rows);
        for (CodeForm each : {CodeForm::C, CodeForm::Arduino, CodeForm::MicroPython})
            QCOMPARE(rowsOf(form(each, name, rows)), rows);
    }
};

// No application object is created: the tests open no window, and the compiler is awaited with a
// blocking call that needs no event loop.
QTEST_APPLESS_MAIN(TestCodeForms)
#include "tst_codeforms.moc"
