/*
 * Checks the maps that build big digits out of LCD character cells from three sides: the text
 * layout, the design window and the generated Arduino sketch. Each test runs once per design, with
 * the design's index as its only data. A design holds one code per cell for every character, row
 * by row, and pieces that give the dots behind the lowest codes. The tests compare against those
 * tables, so they show that the users of a design agree with it, not that its digits look right.
 */
#include "patterneditor/bigdigits/bigdigits.h"
#include "patterneditor/bigdigitswindow/bigdigitswindow.h"
#include "patterneditor/lcdpreview/model/displaytext.h"
#include "patterneditor/lcdpreview/window/displaypanel.h"
#include "patterneditor/set/setdocument.h"
#include "tests/support/arduinocore.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using bigdigits::Design;
using lcdpreview::DisplayPanel;

namespace {

// Succeeds only on a normal exit with code 0 within 120 seconds. A program that cannot start or
// runs too long returns false before output is set, so output keeps what an earlier call left
// there. The error stream is appended to standard output, so a caller that compares output also
// requires that no errors were printed.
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

// A short write counts as a failure. The file closes on return, so a compiler started afterwards
// finds the whole text.
bool writeText(const QString &path, const std::string &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

// The cells a number's big digits take, as the map gives them: one line of
// codes a row, each code as a number and a blank.
QByteArray expectedGrid(const Design &design, const std::string &number)
{
    QByteArray grid;
    for (int row = 0; row < design.rows; ++row) {
        for (const char c : number) {
            // The pointer is followed at once, so number may hold only characters that the design
            // has cells for.
            const std::vector<int> &cells = *design.cellsOf(char32_t(c));
            for (int column = 0; column < design.columns; ++column)
                grid += QByteArray::number(cells[std::size_t(row * design.columns + column)]) + ' ';
        }
        grid += '\n';
    }
    return grid;
}

// Passes the index rather than the design, because a test column needs a type known to Qt's
// meta-type system, and int already is.
void addDesignRows()
{
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < bigdigits::designs().size(); ++i)
        QTest::newRow(bigdigits::designs()[i].name.c_str()) << int(i);
}

} // namespace

class TestBigDigits : public QObject
{
    Q_OBJECT

private slots:
    // Every character of every design, typed after \b, takes the cells its
    // map gives, on the design's rows; the text after \n comes below them.
    void digitMapReadsBack_data() { addDesignRows(); }
    void digitMapReadsBack()
    {
        QFETCH(int, index);
        const Design &design = bigdigits::designs()[std::size_t(index)];
        QCOMPARE(design.cells.size(), bigdigits::Characters.size());
        QVERIFY(design.pieces.size() <= std::size_t(patterneditor::SlotCount));
        // The backslashes are doubled, so the layout receives \b and \n as two characters each and
        // interprets them itself. The big characters must stand in the order of Characters,
        // because c below indexes both the laid-out line and the design's cells.
        const std::u32string typed = U"A\\b0123456789-.: \\nZ";
        const lcdpreview::LaidOutText text =
            lcdpreview::layOutText(typed, lcdpreview::CharacterRom::A00, &design);
        QCOMPARE(text.lines.size(), std::size_t(design.rows + 1));
        QVERIFY(text.missingBig.empty());
        for (int row = 0; row < design.rows; ++row) {
            const std::vector<lcdpreview::TextCell> &line = text.lines[std::size_t(row)];
            QCOMPARE(line.size(), 1 + bigdigits::Characters.size() * std::size_t(design.columns));
            // The A is one cell high, so the rows under it are padded with the blank code to keep
            // the digits aligned.
            QCOMPARE(line[0].code, row == 0 ? int('A') : bigdigits::Blank);
            for (std::size_t c = 0; c < bigdigits::Characters.size(); ++c)
                for (int column = 0; column < design.columns; ++column) {
                    // One cell for the A, then whole characters: with 3 columns, column 1 of
                    // character 2 is cell 1 + 2 * 3 + 1 = 8.
                    const int code = line[1 + c * std::size_t(design.columns) + std::size_t(column)].code;
                    QCOMPARE(code, design.cells[c][std::size_t(row * design.columns + column)]);
                    QVERIFY(code == bigdigits::Blank || code == bigdigits::FullBlock ||
                            (code >= 0 && std::size_t(code) < design.pieces.size()));
                }
        }
        QCOMPARE(text.lines.back().size(), std::size_t(1));
        QCOMPARE(text.lines.back()[0].code, int('Z'));

        // A character without big cells is reported in missingBig yet still takes a digit's width,
        // so with 3 columns this line is 9 cells long.
        const lcdpreview::LaidOutText lacking =
            lcdpreview::layOutText(U"\\b1x2", lcdpreview::CharacterRom::A00, &design);
        QCOMPARE(lacking.missingBig, std::vector<char32_t> {U'x'});
        QCOMPARE(lacking.lines[0].size(), std::size_t(3 * design.columns));
    }

    // Choosing a design puts its pieces in its slots, keeps the others, and
    // is one step back; the digits drawn follow the slots, so a slot edited
    // afterwards changes them.
    void choosingADesignAndEditingASlot_data() { addDesignRows(); }
    void choosingADesignAndEditingASlot()
    {
        QFETCH(int, index);
        const Design &design = bigdigits::designs()[std::size_t(index)];
        patterneditor::SetDocument document;
        patterneditor::CellGrid kept;
        // Cell 12 is row 2, column 2, as 2 * 5 + 2. Drawn before the design is chosen, it gives
        // the design something to keep and undo something to bring back.
        kept.setState(12, patterneditor::CellState::Checked);
        document.pick(7);
        document.setGrid(kept);
        patterneditor::BigDigitsWindow window(document);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.chooseDesign(index);
        for (std::size_t slot = 0; slot < design.pieces.size(); ++slot)
            for (int row = 0; row < patterneditor::CellRows; ++row)
                QCOMPARE(document.character(int(slot)).grid.rowByte(row), design.pieces[slot].rows[std::size_t(row)]);
        if (design.pieces.size() < std::size_t(patterneditor::SlotCount))
            QCOMPARE(document.character(7).grid, kept);
        // One undo has to restore slot 7 and empty slot 0 together; pieces stored as separate
        // steps would leave some of the design behind.
        document.undo();
        QCOMPARE(document.character(7).grid, kept);
        QCOMPARE(document.character(0).grid, patterneditor::CellGrid());
        document.redo();

        // Digit 0 is the first of the ten; each of its cells drawn with the
        // slot's dots, or the blank's or the full block's.
        auto *digits = window.findChild<DisplayPanel *>(QStringLiteral("digits"));
        QVERIFY(digits);
        // Compares the pixel at the centre of each dot with the lit colour. The document is read
        // anew on each call, so the same check serves before and after the slot is edited.
        const auto check = [&] {
            const QImage picture = digits->grab().toImage();
            const QColor lit = DisplayPanel::colours(lcdpreview::PanelColour::YellowGreen).lit;
            const std::vector<int> &zero = *design.cellsOf(U'0');
            for (int row = 0; row < design.rows; ++row)
                for (int column = 0; column < design.columns; ++column) {
                    const int code = zero[std::size_t(row * design.columns + column)];
                    for (int dotRow = 0; dotRow < patterneditor::CellRows; ++dotRow)
                        for (int dot = 0; dot < patterneditor::CellColumns; ++dot) {
                            // A full block expects every dot lit, and a code below SlotCount
                            // expects the dots of that slot as it is now. Any other code expects
                            // none.
                            const bool expected = code == bigdigits::FullBlock ||
                                (code < patterneditor::SlotCount &&
                                 document.character(code).grid.state(dotRow * 5 + dot) ==
                                     patterneditor::CellState::Checked);
                            const QPoint at = digits->dotCentre(row, column, dotRow, dot);
                            if ((picture.pixelColor(at) == lit) != expected)
                                return false;
                        }
                }
            return true;
        };
        QVERIFY(check());
        const int used = design.cellsOf(U'0')->at(1);
        // The cell has to show a slot, or inverting that slot would leave the digit as it was and
        // the last check would prove nothing.
        QVERIFY(used < patterneditor::SlotCount);
        document.pick(used);
        document.setGrid(patterneditor::inverted(document.character(used).grid));
        QVERIFY(check());
    }

    // Copy as Arduino compiles for an Uno against LiquidCrystal as it is
    // declared, and on this computer prints the map: a stand-in display
    // keeps what is written where.
    void arduinoPrintsTheMap_data() { addDesignRows(); }
    void arduinoPrintsTheMap()
    {
        QFETCH(int, index);
        const Design &design = bigdigits::designs()[std::size_t(index)];
        const std::string sketch =
            bigdigits::arduinoSketch(bigdigits::withDesign(patterneditor::emptySet(), design), design);
        QTemporaryDir folder;
        QByteArray output;

        const QString avr = QStandardPaths::findExecutable(QStringLiteral("avr-g++"));
        // Without avr-g++ this half is passed over and the host half still runs. Because -c stops
        // before linking, the LiquidCrystal methods need no bodies here.
        if (!avr.isEmpty()) {
            QVERIFY(writeText(folder.filePath(QStringLiteral("sketch.cpp")),
                              arduinoCoreStandIn() +
                                  "#include <stddef.h>\nclass LiquidCrystal\n{\npublic:\n"
                                  "    void createChar(uint8_t, uint8_t[]);\n"
                                  "    void setCursor(uint8_t, uint8_t);\n"
                                  "    size_t write(uint8_t);\n};\nLiquidCrystal lcd;\n" +
                                  sketch +
                                  "void setup(void)\n{\n    createCustomChars();\n"
                                  "    printBigNumber(lcd, -1234, 0);\n}\nvoid loop(void)\n{\n}\n"));
            QVERIFY2(run(avr,
                         {"-mmcu=atmega328p", "-Os", "-std=gnu++11", "-Wall", "-Wextra",
                          "-Werror", "-c", "sketch.cpp", "-o", "sketch.o"},
                         folder.path(), &output),
                     output.constData());
        }

        const QString host = QStandardPaths::findExecutable(QStringLiteral("g++"));
        if (host.isEmpty())
            QSKIP("g++ is not installed");
        // In this display -1 marks a cell not written. Its print stops a line at the first such
        // cell, so a gap shortens the output and fails the comparison. It then clears the cells,
        // or a long number would show behind a shorter one. The 80 columns must hold 11
        // characters: at 7 columns each, that is 77.
        const std::string grid = R"(#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <stddef.h>
typedef uint8_t byte;
class LiquidCrystal
{
public:
    int cells[4][80];
    uint8_t x = 0, y = 0;
    LiquidCrystal() { memset(cells, -1, sizeof cells); }
    void createChar(uint8_t, uint8_t[]) {}
    void setCursor(uint8_t column, uint8_t line) { x = column; y = line; }
    size_t write(uint8_t code) { cells[y][x++] = code; return 1; }
    void print(int lines)
    {
        for (int line = 0; line < lines; ++line) {
            for (int column = 0; column < 80 && cells[line][column] >= 0; ++column)
                printf("%d ", cells[line][column]);
            printf("\n");
        }
        printf("=\n");
        memset(cells, -1, sizeof cells);
    }
};
LiquidCrystal lcd;
)";
        // binary.h's B constants, as the core has them.
        std::string binary;
        for (const QByteArray &line : QByteArray::fromStdString(arduinoCoreStandIn()).split('\n'))
            if (line.startsWith("#define B"))
                binary += line.toStdString() + '\n';
        // Zero still has to print one digit, and the last number is the lowest 32-bit value, whose
        // magnitude does not fit a signed 32-bit integer. It is written as a subtraction because
        // 2147483648 alone would not fit a 32-bit long.
        QVERIFY(writeText(folder.filePath(QStringLiteral("host.cpp")),
                          grid + binary + sketch +
                              "int main()\n{\n    createCustomChars();\n"
                              "    printBigNumber(lcd, 1234, 0); lcd.print(bigRows);\n"
                              "    printBigNumber(lcd, -5, 0); lcd.print(bigRows);\n"
                              "    printBigNumber(lcd, 0, 0); lcd.print(bigRows);\n"
                              "    printBigNumber(lcd, -2147483647L - 1, 0); lcd.print(bigRows);\n"
                              "}\n"));
        QVERIFY2(run(host, {"-std=c++11", "-Wall", "-Wextra", "-Werror", "host.cpp", "-o", "host"},
                     folder.path(), &output),
                 output.constData());
        QVERIFY2(run(folder.filePath(QStringLiteral("host")), {}, folder.path(), &output),
                 output.constData());
        // Each run replaces output, so this sees only what the program printed. The = lines close
        // each number's rows, so a missing or extra row cannot pass as part of the next number.
        QCOMPARE(output, expectedGrid(design, "1234") + "=\n" + expectedGrid(design, "-5") +
                     "=\n" + expectedGrid(design, "0") + "=\n" +
                     expectedGrid(design, "-2147483648") + "=\n");
    }
};

// The window and the grabbed picture need the application object that this macro creates.
QTEST_MAIN(TestBigDigits)
#include "tst_bigdigits.moc"
