/*
 * Checks the text form of a character set: eight lines, each a name, " data " and eight hex rows.
 * writeSetFile() makes that text, and readSetFile() returns either the set or a SetFileProblem
 * with a kind and a line number counted from 1. One test writes a set and reads it back, one reads
 * the variations an editor may leave in a file, and one goes through the files that must be
 * refused. lines() supplies a good file, which the last two bend to their needs.
 */
#include "patterneditor/code/customset.h"

#include <QTest>

using patterneditor::CustomSet;
using patterneditor::SetFileProblem;
using Kind = SetFileProblem::Kind;

namespace {

// The eight lines of a set, each named CharN, with row 7 of slot N set to N.
std::string lines(int count = patterneditor::SlotCount)
{
    // The slot number is written as a single digit, which is right for hex as long as count stays
    // at ten or below; the tests go up to nine.
    std::string text;
    for (int slot = 0; slot < count; ++slot)
        text += "Char" + std::to_string(slot) + " data $0,$A,$1F,$1F,$E,$4,$0,$" +
            std::to_string(slot) + "\n";
    return text;
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestCustomSet : public QObject
{
    Q_OBJECT

private slots:
    // Written and read back: names as typed, blanks, " data " and all.
    void roundTrip()
    {
        CustomSet set = patterneditor::emptySet();
        set[0].name = "";
        set[1].name = "my heart";
        // The name itself contains " data ", so the reader must not cut the line at the first one
        // it meets.
        set[2].name = "a data b";
        set[3].name = "Größe";
        for (int slot = 0; slot < patterneditor::SlotCount; ++slot) {
            // Taking the value modulo 32 keeps each row within its five bits. Slot 0 gives 0, 5,
            // 10 and so on up to 35 % 32 = 3, which are the values spelled out in hex below.
            for (int row = 0; row < patterneditor::CellRows; ++row)
                set[std::size_t(slot)].grid.setRowByte(row, std::uint8_t((slot * 7 + row * 5) % 32));
        }
        const std::string file = patterneditor::writeSetFile(set);
        QCOMPARE(std::count(file.begin(), file.end(), '\n'), 8);
        QVERIFY(file.starts_with(" data $0,$5,$A,$F,$14,$19,$1E,$3\nmy heart data $7,"));
        const auto read = patterneditor::readSetFile(file);
        // A failed QVERIFY leaves the test here, so std::get below is reached only when a set is
        // really there.
        QVERIFY(std::holds_alternative<CustomSet>(read));
        const CustomSet &back = std::get<CustomSet>(read);
        for (int slot = 0; slot < patterneditor::SlotCount; ++slot) {
            QCOMPARE(back[std::size_t(slot)].name, set[std::size_t(slot)].name);
            for (int row = 0; row < patterneditor::CellRows; ++row)
                QCOMPARE(back[std::size_t(slot)].grid.rowByte(row),
                         set[std::size_t(slot)].grid.rowByte(row));
        }
    }

    void readsFilesAsEditorsLeaveThem_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("line feeds") << QByteArray::fromStdString(lines());
        QTest::newRow("CR LF") << QByteArray::fromStdString(lines()).replace("\n", "\r\n");
        QTest::newRow("no line end after the last")
            << QByteArray::fromStdString(lines()).chopped(1);
        QTest::newRow("empty lines after the eighth")
            << QByteArray::fromStdString(lines()) + "\n\n";
        QTest::newRow("lower-case hex, blanks by the commas")
            << QByteArray::fromStdString(lines()).replace("$A,$1F", "$a , $1f");
    }

    void readsFilesAsEditorsLeaveThem()
    {
        QFETCH(QByteArray, file);
        const auto read = patterneditor::readSetFile(file.toStdString());
        QVERIFY(std::holds_alternative<CustomSet>(read));
        const CustomSet &set = std::get<CustomSet>(read);
        QCOMPARE(set[5].name, std::string("Char5"));
        // Row 7 stands last in its line, right where a CR would cling to it. Row 2 is the value
        // that the lower-case case rewrites.
        QCOMPARE(set[5].grid.rowByte(7), std::uint8_t(5));
        QCOMPARE(set[5].grid.rowByte(2), std::uint8_t(0x1F));
    }

    void refusesWhatIsNoSet_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("line");
        const QByteArray good = QByteArray::fromStdString(lines());
        // The good text ends in a line feed, so split() gives an empty ninth piece and join() puts
        // the final line end back. Only the third line differs.
        const auto withLine3 = [&](const QByteArray &line) {
            QList<QByteArray> all = good.split('\n');
            all[2] = line;
            return all.join('\n');
        };
        // With too few lines, the number reported is that of the first line missing: 1 for an
        // empty file, 8 after seven. With too many it is the first one over, 9.
        QTest::newRow("empty") << QByteArray() << Kind::TooFewLines << 1;
        QTest::newRow("seven lines") << QByteArray::fromStdString(lines(7)) << Kind::TooFewLines
                                     << 8;
        QTest::newRow("nine lines") << QByteArray::fromStdString(lines(9)) << Kind::TooManyLines
                                    << 9;
        QTest::newRow("an empty line among them") << withLine3("") << Kind::NotACodeLine << 3;
        QTest::newRow("no data") << withLine3("Char2 $0,$A,$1F,$1F,$E,$4,$0,$0")
                                 << Kind::NotACodeLine << 3;
        QTest::newRow("seven rows") << withLine3("Char2 data $0,$A,$1F,$1F,$E,$4,$0")
                                    << Kind::NotACodeLine << 3;
        QTest::newRow("nine rows") << withLine3("Char2 data $0,$A,$1F,$1F,$E,$4,$0,$0,$0")
                                   << Kind::NotACodeLine << 3;
        QTest::newRow("a row without $") << withLine3("Char2 data $0,$A,1F,$1F,$E,$4,$0,$0")
                                         << Kind::NotACodeLine << 3;
        // $01F would be 31 and in range; it is refused for its three digits. $20 below is well
        // formed but is 32, one more than five bits hold, and so has a kind of its own.
        QTest::newRow("three hex digits") << withLine3("Char2 data $0,$A,$01F,$1F,$E,$4,$0,$0")
                                          << Kind::NotACodeLine << 3;
        QTest::newRow("a row past 31") << withLine3("Char2 data $0,$A,$20,$1F,$E,$4,$0,$0")
                                       << Kind::RowOutOfRange << 3;
        // The length is given because a QByteArray made from a plain literal would end at the NUL:
        // 5 characters of name, the NUL, 6 of " data " and 25 of rows make 37.
        QTest::newRow("a NUL byte") << withLine3(QByteArray("Char2\0 data $0,$A,$1F,$1F,$E,$4,$0,$0", 37))
                                    << Kind::NotText << 3;
        // The literal is split before the e, which is a hex digit and would otherwise be read as
        // part of the escape.
        QTest::newRow("Latin-1, not UTF-8") << withLine3("Gr\xf6\xdf" "e data $0,$A,$1F,$1F,$E,$4,$0,$0")
                                            << Kind::NotText << 3;
    }

    // A file that is not eight code lines is refused with the line it is
    // about.
    void refusesWhatIsNoSet()
    {
        QFETCH(QByteArray, file);
        QFETCH(Kind, kind);
        QFETCH(int, line);
        const auto read = patterneditor::readSetFile(file.toStdString());
        QVERIFY(std::holds_alternative<SetFileProblem>(read));
        QCOMPARE(std::get<SetFileProblem>(read).kind, kind);
        QCOMPARE(std::get<SetFileProblem>(read).line, line);
    }
};

QTEST_GUILESS_MAIN(TestCustomSet)
#include "tst_customset.moc"
