/*
 * Checks how a CellGrid of 40 cells turns into bytes and into a line of code. Cells count from 0
 * row by row, five to a row, and the leftmost cell of a row is bit 4 of its byte, the rightmost
 * bit 0. Both tests build their grid from lists of lit and greyed cells and compare the result
 * with a value worked out by hand: first single rows, then all eight rows behind a name.
 */
#include "patterneditor/code/cellgrid.h"
#include "patterneditor/code/codeline.h"

#include <QList>
#include <QTest>

using patterneditor::CellGrid;
using patterneditor::CellState;

namespace {

// Greyed cells are set after the lit ones, so a cell in both lists ends up greyed. The data row
// "greyed cells unlit" needs that order: cell 36 is lit first and then greyed with the rest of 35
// to 39.
CellGrid grid(const QList<int> &lit, const QList<int> &greyed = {})
{
    CellGrid cells;
    for (int cell : lit)
        cells.setState(cell, CellState::Checked);
    for (int cell : greyed)
        cells.setState(cell, CellState::Greyed);
    return cells;
}

// Both ends belong to the range: range(10, 14) is the five cells of row 2. A first above last
// gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> cells;
    for (int cell = first; cell <= last; ++cell)
        cells << cell;
    return cells;
}

} // namespace

class TestCodeLine : public QObject
{
    Q_OBJECT

private slots:
    void rowByte_data()
    {
        QTest::addColumn<QList<int>>("lit");
        QTest::addColumn<QList<int>>("greyed");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("byte");
        QTest::newRow("empty row") << QList<int> {} << QList<int> {} << 0 << 0;
        // A cell is row * 5 + column, so cell 15 is row 3, column 0, worth 16. Each of the next
        // four data rows moves one column to the right and halves the byte.
        QTest::newRow("column 0 is bit 4") << QList<int> {15} << QList<int> {} << 3 << 16;
        QTest::newRow("column 1 is bit 3") << QList<int> {16} << QList<int> {} << 3 << 8;
        QTest::newRow("column 2 is bit 2") << QList<int> {17} << QList<int> {} << 3 << 4;
        QTest::newRow("column 3 is bit 1") << QList<int> {18} << QList<int> {} << 3 << 2;
        QTest::newRow("column 4 is bit 0") << QList<int> {19} << QList<int> {} << 3 << 1;
        QTest::newRow("whole row, no bit above 4") << range(10, 14) << QList<int> {} << 2 << 31;
        // Rows 0 and 2 are full around an empty row 1, so reading one cell too early or too late
        // would give a byte other than 0.
        QTest::newRow("neighbour rows lit")
            << (range(0, 4) + range(10, 14)) << QList<int> {} << 1 << 0;
        QTest::newRow("greyed cells unlit") << QList<int> {36} << range(35, 39) << 7 << 0;
        QTest::newRow("cursor line") << QList<int> {35, 39} << QList<int> {} << 7 << 17;
    }

    void rowByte()
    {
        QFETCH(QList<int>, lit);
        QFETCH(QList<int>, greyed);
        QFETCH(int, row);
        QFETCH(int, byte);
        QCOMPARE(int(grid(lit, greyed).rowByte(row)), byte);
    }

    void codeLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("lit");
        QTest::addColumn<QList<int>>("greyed");
        QTest::addColumn<QString>("line");

        const QList<int> none;
        const QString zeros = QStringLiteral(" data $0,$0,$0,$0,$0,$0,$0,$0");
        // Cells 6 and 8 are columns 1 and 3 of row 1: 8 + 2 = $A. Cells 10 to 19 fill rows 2 and
        // 3, cells 21 to 23 give 8 + 4 + 2 = $E, and cell 27 is column 2 of row 5, $4.
        QTest::newRow("worked example, 36 characters")
            << "Char0" << (QList<int> {6, 8} + range(10, 19) + range(21, 23) + QList<int> {27})
            << none << "Char0 data $0,$A,$1F,$1F,$E,$4,$0,$0";
        QTest::newRow("empty grid, the start line")
            << "Char0" << none << none << "Char0 data $0,$0,$0,$0,$0,$0,$0,$0";
        QTest::newRow("all lit") << "Char0" << range(0, 39) << none
                                 << "Char0 data $1F,$1F,$1F,$1F,$1F,$1F,$1F,$1F";
        QTest::newRow("cell 0, top left")
            << "Char0" << QList<int> {0} << none << "Char0 data $10,$0,$0,$0,$0,$0,$0,$0";
        QTest::newRow("cell 4, top right")
            << "Char0" << QList<int> {4} << none << "Char0 data $1,$0,$0,$0,$0,$0,$0,$0";
        QTest::newRow("cell 35, cursor line left")
            << "Char0" << QList<int> {35} << none << "Char0 data $0,$0,$0,$0,$0,$0,$0,$10";
        QTest::newRow("cell 39, cursor line right")
            << "Char0" << QList<int> {39} << none << "Char0 data $0,$0,$0,$0,$0,$0,$0,$1";
        QTest::newRow("columns 0 and 4")
            << "Char0" << QList<int> {20, 24} << none << "Char0 data $0,$0,$0,$0,$11,$0,$0,$0";
        QTest::newRow("column 2 only")
            << "Char0" << QList<int> {7} << none << "Char0 data $0,$4,$0,$0,$0,$0,$0,$0";
        QTest::newRow("all greyed")
            << "Char0" << none << range(0, 39) << "Char0 data $0,$0,$0,$0,$0,$0,$0,$0";
        QTest::newRow("greyed beside lit") << "Char0" << QList<int> {0, 2, 4} << QList<int> {1, 3}
                                           << "Char0 data $15,$0,$0,$0,$0,$0,$0,$0";
        // The blank before "data" stays even when no name stands in front of it. The names below
        // must come through unchanged too: not trimmed, not escaped, not cut.
        QTest::newRow("empty name")
            << "" << QList<int> {0} << none << " data $10,$0,$0,$0,$0,$0,$0,$0";
        QTest::newRow("blank name") << " " << none << none << " " + zeros;
        QTest::newRow("blanks around and inside")
            << "  my char  " << none << none << "  my char  " + zeros;
        QTest::newRow("punctuation and digits")
            << "$1F,data;\"x\"" << none << none << "$1F,data;\"x\"" + zeros;
        QTest::newRow("tab in the name") << "a\tb" << none << none << "a\tb" + zeros;
        QTest::newRow("not ASCII")
            << QStringLiteral("Ä€ü") << none << none << QStringLiteral("Ä€ü") + zeros;
        const QString longName(100000, QLatin1Char('w'));
        QTest::newRow("very long name")
            << longName << QList<int> {39} << none << longName + " data $0,$0,$0,$0,$0,$0,$0,$1";
    }

    void codeLine()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, lit);
        QFETCH(QList<int>, greyed);
        QFETCH(QString, line);
        const std::string made = patterneditor::MakeCodeLine(name.toStdString(), grid(lit, greyed));
        QCOMPARE(QString::fromStdString(made), line);
    }
};

QTEST_APPLESS_MAIN(TestCodeLine)
#include "tst_codeline.moc"
