/*
 * Checks the texts generated for a whole set of eight characters by using them as their readers
 * would. One sample set is turned into each form and then parsed back, compiled for an AVR board,
 * or run in Python against small driver classes that print what they receive. The outside tools
 * run in a temporary folder, and a test is skipped when its compiler or interpreter is not
 * installed.
 */
#include "patterneditor/code/setforms.h"
#include "tests/support/arduinocore.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using patterneditor::CustomSet;
using patterneditor::SetForm;

namespace {

// Eight characters unlike each other, one named twice and one not a C name.
CustomSet sample()
{
    // Row values are (slot * 11 + row * 3 + 1) % 32, which stays within the 0 to 31 that five dots
    // allow. Slot 0 gets 1, 4, 7 up to 22; slot 3 starts at 34 % 32 = 2. The eight start values
    // all differ, so a swapped slot is noticed.
    CustomSet set = patterneditor::emptySet();
    for (int slot = 0; slot < patterneditor::SlotCount; ++slot) {
        for (int row = 0; row < patterneditor::CellRows; ++row)
            set[std::size_t(slot)].grid.setRowByte(row, std::uint8_t((slot * 11 + row * 3 + 1) % 32));
    }
    // The blank has to become an underscore in an identifier, and the Char0 in slot 2 must be told
    // apart from the other one; readBack() expects bar_1 and Char0_2.
    set[1].name = "bar 1";
    set[2].name = "Char0";
    return set;
}

// True only if the program ended normally with exit code 0 within two minutes. Otherwise the
// output, error text after standard text, serves as the failure message; it stays untouched when
// the program did not start or finish.
bool run(const QString &program, const QStringList &arguments, const QString &folder,
         QByteArray *output)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return false;
    *output = process.readAllStandardOutput() + process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Opened without text translation, so the bytes reach the file unchanged. A short write counts as
// failure, and the file is closed on return, before a tool reads it.
bool writeText(const QString &path, const std::string &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

// What each slot's rows are, as the drivers' stand-ins print them: "slot:
// r0 r1 … r7" a line.
QByteArray expectedCalls(const CustomSet &set)
{
    // For sample() the first line is "0: 1 4 7 10 13 16 19 22". The format must match the print
    // calls in the drivers of runsInPython_data() to the character.
    QByteArray lines;
    for (int slot = 0; slot < patterneditor::SlotCount; ++slot) {
        lines += QByteArray::number(slot) + ':';
        for (int row = 0; row < patterneditor::CellRows; ++row)
            lines += ' ' + QByteArray::number(set[std::size_t(slot)].grid.rowByte(row));
        lines += '\n';
    }
    return lines;
}

} // namespace

// Makes the enum known to Qt's meta type system, through which test data columns are stored. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SetForm)

class TestSetForms : public QObject
{
    Q_OBJECT

private slots:
    void readBack_data()
    {
        QTest::addColumn<SetForm>("form");
        QTest::newRow("C") << SetForm::C;
        QTest::newRow("Arduino") << SetForm::Arduino;
        QTest::newRow("MicroPython") << SetForm::MicroPython;
        QTest::newRow("RPLCD") << SetForm::Rplcd;
    }

    // Set from Clipboard reads each form back: the rows, and the names as
    // identifiers.
    void readBack()
    {
        QFETCH(SetForm, form);
        const CustomSet set = sample();
        const std::vector<patterneditor::CustomCharacter> read =
            patterneditor::readCharacters(patterneditor::makeSetForm(form, set));
        // Must come before the indexing below: a wrong count ends the test here instead of reading
        // past the end of the vector.
        QCOMPARE(read.size(), std::size_t(patterneditor::SlotCount));
        for (int slot = 0; slot < patterneditor::SlotCount; ++slot) {
            QVERIFY(read[std::size_t(slot)].grid == set[std::size_t(slot)].grid);
        }
        QCOMPARE(read[1].name, std::string("bar_1"));
        QCOMPARE(read[2].name, std::string("Char0_2"));
        QCOMPARE(read[3].name, std::string("Char3"));
    }

    // The middle line holds no values and is passed over, so two characters are expected from
    // three lines. A name read from a code line keeps its blank.
    void codeLinesReadBack()
    {
        const std::string text = "Char0 data $0,$A,$1F,$1F,$E,$4,$0,$0\nno rows here\n"
                                 "my heart data $1,$2,$3,$4,$5,$6,$7,$8\n";
        const std::vector<patterneditor::CustomCharacter> read = patterneditor::readCharacters(text);
        QCOMPARE(read.size(), std::size_t(2));
        QCOMPARE(read[1].name, std::string("my heart"));
        QCOMPARE(read[1].grid.rowByte(7), std::uint8_t(8));
    }

    // The Arduino and C forms in a sketch for an Uno, with LiquidCrystal's
    // createChar(uint8_t, uint8_t[]) as it is declared.
    void compilesForAnUno_data()
    {
        QTest::addColumn<SetForm>("form");
        QTest::newRow("C") << SetForm::C;
        QTest::newRow("Arduino") << SetForm::Arduino;
    }

    void compilesForAnUno()
    {
        QFETCH(SetForm, form);
        const QString compiler = QStandardPaths::findExecutable(QStringLiteral("avr-g++"));
        if (compiler.isEmpty())
            QSKIP("avr-g++ is not installed (Debian: gcc-avr avr-libc)");
        QTemporaryDir folder;
        // Order matters to the compiler: types first, then lcd, then the generated text, then
        // setup(), which uses customChars or createCustomChars() from that text. createChar()
        // takes a non-const array, so a const customChars would not compile.
        std::string sketch = arduinoCoreStandIn() +
            "class LiquidCrystal\n{\npublic:\n    void createChar(uint8_t, uint8_t[]);\n"
            "    unsigned write(uint8_t);\n};\nLiquidCrystal lcd;\n" +
            patterneditor::makeSetForm(form, sample());
        sketch += form == SetForm::C
            ? "void setup(void)\n{\n    for (uint8_t i = 0; i < 8; i++)\n"
              "        lcd.createChar(i, customChars[i]);\n}\n"
            : "void setup(void)\n{\n    createCustomChars();\n    lcd.write(0);\n}\n";
        sketch += "void loop(void)\n{\n}\n";
        QVERIFY(writeText(folder.filePath(QStringLiteral("sketch.cpp")), sketch));
        QByteArray output;
        // -c stops before linking, so the functions that are only declared need no bodies. -Werror
        // turns every warning in the generated text into a failure.
        QVERIFY2(run(compiler,
                     {"-mmcu=atmega328p", "-Os", "-std=gnu++11", "-Wall", "-Wextra", "-Werror",
                      "-c", "sketch.cpp", "-o", "sketch.o"},
                     folder.path(), &output),
                 output.constData());
    }

    // The Python forms run against stand-ins of the drivers, which print the
    // rows each slot was given.
    void runsInPython_data()
    {
        QTest::addColumn<SetForm>("form");
        QTest::addColumn<QString>("driver");
        // The driver text goes in front of the generated one, so lcd exists by the time it is
        // used. A failed assert ends Python with a nonzero exit code, and its traceback becomes
        // the test's message.
        QTest::newRow("MicroPython, lcd_api")
            << SetForm::MicroPython
            << "class Lcd:\n    def custom_char(self, location, charmap):\n"
               "        assert isinstance(charmap, bytearray) and len(charmap) == 8\n"
               "        print('%d: %s' % (location, ' '.join(str(b) for b in charmap)))\n"
               "lcd = Lcd()\n";
        QTest::newRow("RPLCD")
            << SetForm::Rplcd
            << "class Lcd:\n    def create_char(self, location, bitmap):\n"
               "        assert isinstance(bitmap, tuple) and len(bitmap) == 8\n"
               "        assert all(0 <= b < 32 for b in bitmap)\n"
               "        print('%d: %s' % (location, ' '.join(str(b) for b in bitmap)))\n"
               "lcd = Lcd()\n";
    }

    void runsInPython()
    {
        QFETCH(SetForm, form);
        QFETCH(QString, driver);
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir folder;
        QVERIFY(writeText(folder.filePath(QStringLiteral("set.py")),
                          driver.toStdString() + patterneditor::makeSetForm(form, sample())));
        QByteArray output;
        QVERIFY2(run(python, {QStringLiteral("set.py")}, folder.path(), &output), output.constData());
        // Compares the complete output, so a slot sent twice, left out or out of order fails as
        // surely as a wrong row.
        QCOMPARE(output, expectedCalls(sample()));
    }
};

// Runs with a QCoreApplication only, so no display is needed; nothing here uses widgets.
QTEST_GUILESS_MAIN(TestSetForms)
#include "tst_setforms.moc"
