/*
 * Feeds byte streams to DisplayModel and checks the events it reports, its cursor, font and
 * backlight, and the dots it draws. The helpers build glyph pages whose bytes can be told apart,
 * and feed turns each event into a short text that is collected in a Fed, so that a table row can
 * list what it expects. Other tests read cells back as column bytes and compare them with the page
 * they came from. Two tests use random numbers from fixed seeds, one to cut a stream into pieces
 * and one to make garbage, so each run repeats the same bytes.
 */
#include "display/displaymodel.h"

#include <QTest>

#include <random>

using display::DisplayModel;

namespace {

// The streams are written out byte by byte here, as the display reads them,
// not made by the program's byte builder.
QByteArray page(int seed)
{
    // A page is 81 glyphs of 6 column bytes. Neighbouring bytes differ by 7 and pages by 37,
    // modulo 256, so a glyph taken from the wrong place or page shows: page 1 starts 37, 44, 51
    // and page 2 starts 74.
    QByteArray bytes(486, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((seed * 37 + i * 7) & 0xff);
    return bytes;
}

// The literal is split because D is a hexadecimal digit and would be taken into the escape.
const QByteArray upload = QByteArray("\x1b"
                                     "DG");

// Takes numbers so that a stream can hold a zero byte, at which an array made from a plain string
// literal would end.
QByteArray asBytes(std::initializer_list<int> bytes)
{
    QByteArray result;
    for (int byte : bytes)
        result.append(static_cast<char>(byte));
    return result;
}

// The position is part of the text for received pages, stores with nothing to store, fonts and
// unknown bytes. For the other kinds the expected lists do not check it. A Kind added later needs
// a case here, or it shows up as an empty text.
QString eventText(const DisplayModel::Event &event)
{
    using Kind = DisplayModel::Event::Kind;
    const QString at = QStringLiteral("@%1").arg(event.position);
    switch (event.kind) {
    case Kind::GlyphPageReceived:
        return QStringLiteral("received") + at;
    case Kind::PageStored:
        return QStringLiteral("stored %1").arg(event.number);
    case Kind::NothingToStore:
        return QStringLiteral("nothing to store %1").arg(event.number) + at;
    case Kind::PageOutOfRange:
        return QStringLiteral("no page %1").arg(event.number);
    case Kind::ScreenCleared:
        return QStringLiteral("cleared");
    case Kind::FontSelected:
        return QStringLiteral("font %1").arg(event.number) + at;
    case Kind::Character:
        // A character is marked blank when the selected font has no stored page to draw it from.
        return QStringLiteral("char %1%2").arg(event.number).arg(event.covered ? "" : " blank");
    case Kind::BacklightOn:
        return QStringLiteral("backlight on");
    case Kind::BacklightOff:
        return QStringLiteral("backlight off");
    case Kind::UnknownByte:
        return QStringLiteral("unknown %1").arg(event.number) + at;
    }
    return {};
}

// The listener set by feed refers to this object, so it must stay where it is for as long as its
// display is fed. The events of several feeds add up in one list.
struct Fed
{
    DisplayModel display;
    QStringList events;
};

void feed(Fed &fed, const QByteArray &stream)
{
    fed.display.setListener(
        [&fed](const DisplayModel::Event &event) { fed.events << eventText(event); });
    fed.display.feed(std::span(reinterpret_cast<const std::uint8_t *>(stream.constData()),
                               static_cast<std::size_t>(stream.size())));
}

// The six column bytes drawn in a cell.
QByteArray cellColumns(const DisplayModel &display, int cell)
{
    QByteArray columns;
    // Each line has 20 cells of 6 by 8 dots. Cell 59, the last of the third line, starts at x 114
    // and y 16.
    const int left = cell % 20 * 6;
    const int top = cell / 20 * 8;
    for (int x = 0; x < 6; ++x) {
        int column = 0;
        // The top dot is bit 0, so a column with its top dot alone is 1 and one with its bottom
        // dot alone is 128, the same order as in the glyph pages.
        for (int y = 0; y < 8; ++y)
            column |= display.dot(left + x, top + y) << y;
        columns.append(static_cast<char>(column));
    }
    return columns;
}

} // namespace

class DisplayModelTest : public QObject
{
    Q_OBJECT

private slots:
    void streams_data();
    void streams();
    void glyphsComeFromTheFontsPages_data();
    void glyphsComeFromTheFontsPages();
    void textPastTheLastCellStartsAgainAtTheFirst();
    void formFeedClearsTheScreen();
    void piecesOfAnySizeGiveTheSameDisplay();
    void garbageLeavesAUsableDisplay();
    void tellsAPageUnderWay();
};

void DisplayModelTest::streams_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("font");
    QTest::addColumn<bool>("backlight");
    // Tells whether the stream ends inside a command or a glyph page.
    QTest::addColumn<bool>("midCommand");

    const QStringList none;
    QTest::newRow("nothing") << QByteArray() << none << 0 << 0 << false << false;
    QTest::newRow("glyph page") << upload + page(1) << QStringList {"received@0"} << 0 << 0 << false
                                << false;
    // No event is reported for 100 of the 486 bytes, and the display goes on waiting for glyph
    // data.
    QTest::newRow("glyph page cut short")
        << upload + page(1).left(100) << none << 0 << 0 << false << true;
    QTest::newRow("store") << upload + page(1) + "\x1bX2 " << QStringList {"received@0", "stored 2"}
                           << 0 << 0 << false << false;
    // Pages run from 0 to 17. The row after this one asks for page 18, which is refused though a
    // glyph page is at hand.
    QTest::newRow("store the last page")
        << upload + page(1) + "\x1bX17 " << QStringList {"received@0", "stored 17"} << 0 << 0
        << false << false;
    QTest::newRow("store past the last page")
        << upload + page(1) + "\x1bX18 " << QStringList {"received@0", "no page 18"} << 0 << 0
        << false << false;
    QTest::newRow("store before any page")
        << QByteArray("\x1bX3 ") << QStringList {"nothing to store 3@0"} << 0 << 0 << false
        << false;
    // The blank after the form feed is text: it takes cell 0, moves the cursor to 1 and is drawn
    // in the font selected before, which has no stored page. The font command then starts at byte
    // 2.
    QTest::newRow("clear and font")
        << asBytes({12, 32, 27, 70, 52, 32}) << QStringList {"cleared", "char 32 blank", "font 4@2"}
        << 1 << 4 << false << false;
    QTest::newRow("font 32") << QByteArray("\x1b"
                                           "F32 ")
                             << QStringList {"font 32@0"} << 0 << 32 << false << false;
    QTest::newRow("backlight") << asBytes({14, 15, 14})
                               << QStringList {"backlight on", "backlight off", "backlight on"} << 0
                               << 0 << true << false;
    QTest::newRow("unknown bytes") << asBytes({10, 13, 0, 193, 255})
                                   << QStringList {"unknown 10@0", "unknown 13@1", "unknown 0@2",
                                                   "unknown 193@3", "unknown 255@4"}
                                   << 0 << 0 << false << false;
    // When a command fails, the bytes held back for it are reported as unknown, and the byte that
    // broke it is read afresh, here as the character Q.
    QTest::newRow("ESC and a letter it does not know")
        << QByteArray("\x1bQ") << QStringList {"unknown 27@0", "char 81 blank"} << 1 << 0 << false
        << false;
    QTest::newRow("ESC D without G")
        << QByteArray("\x1b"
                      "DX")
        << QStringList {"unknown 27@0", "unknown 68@1", "char 88 blank"} << 1 << 0 << false
        << false;
    // A number has at most three digits. The fourth one breaks the command off, so five bytes are
    // unknown, and the 4 and the blank become text that moves the cursor to 2.
    QTest::newRow("a number of four digits")
        << QByteArray("\x1bX1234 ")
        << QStringList {"unknown 27@0", "unknown 88@1",  "unknown 49@2", "unknown 50@3",
                        "unknown 51@4", "char 52 blank", "char 32 blank"}
        << 2 << 0 << false << false;
    QTest::newRow("a number without its blank")
        << QByteArray("\x1b"
                      "F4A")
        << QStringList {"unknown 27@0", "unknown 70@1", "unknown 52@2", "char 65 blank"} << 1 << 0
        << false << false;
    QTest::newRow("a command without a number")
        << QByteArray("\x1bX ") << QStringList {"unknown 27@0", "unknown 88@1", "char 32 blank"}
        << 1 << 0 << false << false;
    // The second ESC breaks the first command off but is not lost: it begins a command of its own
    // at byte 1.
    QTest::newRow("ESC breaks off a command and starts the next")
        << QByteArray("\x1b\x1bX1 ") << QStringList {"unknown 27@0", "nothing to store 1@1"} << 0
        << 0 << false << false;
    QTest::newRow("a command cut short") << QByteArray("\x1bX1") << none << 0 << 0 << false << true;
}

void DisplayModelTest::streams()
{
    QFETCH(QByteArray, stream);
    Fed fed;
    feed(fed, stream);
    QTEST(fed.events, "events");
    QTEST(fed.display.cursor(), "cursor");
    QTEST(fed.display.font(), "font");
    QTEST(fed.display.backlight(), "backlight");
    QCOMPARE(fed.display.position(), static_cast<std::uint64_t>(stream.size()));
    // A blank is text, and moves the cursor, only where no command is under
    // way; in one, it is part of the command.
    const int cursor = fed.display.cursor();
    fed.display.feed(std::uint8_t(' '));
    // An unchanged cursor means that the command took the blank. In the row that ends with X1 the
    // blank completes the store and causes one more event, so the events are compared before this
    // step.
    QTEST(fed.display.cursor() == cursor, "midCommand");
}

void DisplayModelTest::glyphsComeFromTheFontsPages_data()
{
    // Font f draws codes 32 to 112 from LCD page f / 2, with glyph code - 32, and codes 113 to 192
    // from the page after it, with glyph code - 112. Font 2 and code 150 thus give page 2, glyph
    // 38. The first glyph of the second page is reached by no code. A page of -1 marks a glyph
    // that must stay blank.
    QTest::addColumn<int>("font");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("lcdPage");
    QTest::addColumn<int>("glyph");

    // Pages 0 to 3 are stored, each made from its own number.
    QTest::newRow("font 0, code 32") << 0 << 32 << 0 << 0;
    QTest::newRow("font 0, code 112 ends the first page") << 0 << 112 << 0 << 80;
    QTest::newRow("font 0, code 113 is the second glyph of the next") << 0 << 113 << 1 << 1;
    QTest::newRow("font 0, code 192") << 0 << 192 << 1 << 80;
    QTest::newRow("font 4, code 65") << 4 << 65 << 2 << 33;
    QTest::newRow("font 4, code 191") << 4 << 191 << 3 << 79;
    QTest::newRow("font 2 pairs pages 1 and 2") << 2 << 150 << 2 << 38;
    QTest::newRow("font 8: pages never stored") << 8 << 65 << -1 << 0;
    QTest::newRow("font 40: past the last page") << 40 << 65 << -1 << 0;
}

void DisplayModelTest::glyphsComeFromTheFontsPages()
{
    QFETCH(int, font);
    QFETCH(int, code);
    QFETCH(int, lcdPage);
    QFETCH(int, glyph);

    QByteArray stream;
    for (int stored = 0; stored < 4; ++stored)
        stream += upload + page(stored) + QByteArray("\x1bX") + QByteArray::number(stored) + ' ';
    // Two cells in: the blank of the clear, a character, then the one tested.
    stream += QByteArray("\x0c \x1b"
                         "F") +
        QByteArray::number(font) + " !" + static_cast<char>(code);
    Fed fed;
    feed(fed, stream);

    // A glyph starts at six times its number, so glyph 80 is the last six bytes of the page, 480
    // to 485.
    const QByteArray expected = lcdPage < 0 ? QByteArray(6, '\0') : page(lcdPage).mid(glyph * 6, 6);
    QCOMPARE(cellColumns(fed.display, 2), expected);
    // The last event belongs to the tested character, as it is the last byte of the stream.
    QCOMPARE(fed.events.constLast().endsWith(u"blank"), lcdPage < 0);
    QCOMPARE(fed.display.cursor(), 3);
}

void DisplayModelTest::textPastTheLastCellStartsAgainAtTheFirst()
{
    QByteArray stream = upload + page(0) + "\x1bX0 ";
    // No blank follows the form feed here, so the text starts in cell 0. The 80 exclamation marks
    // fill the screen, and the # wraps round and replaces the first of them.
    stream += "\x0c" + QByteArray(80, '!') + '#';
    Fed fed;
    feed(fed, stream);
    QCOMPARE(fed.display.cursor(), 1);
    QCOMPARE(cellColumns(fed.display, 0), page(0).mid(('#' - 32) * 6, 6));
    QCOMPARE(cellColumns(fed.display, 79), page(0).mid(('!' - 32) * 6, 6));
    // Cell 21 is the second cell of the second line: x 6, y 8.
    QCOMPARE(cellColumns(fed.display, 21), page(0).mid(('!' - 32) * 6, 6));
}

void DisplayModelTest::formFeedClearsTheScreen()
{
    Fed fed;
    // Each glyph of this page has all its dots set, so a written cell is fully lit and one dot is
    // enough to show it.
    feed(fed, upload + QByteArray(486, '\xff') + "\x1bX0 " + QByteArray(30, '!'));
    QVERIFY(fed.display.dot(0, 0));
    QVERIFY(fed.display.dot(59, 15)); // cell 29, the last one written
    feed(fed, "\x0c");
    for (int y = 0; y < DisplayModel::Height; ++y)
        for (int x = 0; x < DisplayModel::Width; ++x)
            QVERIFY2(!fed.display.dot(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
    QCOMPARE(fed.display.cursor(), 0);
}

void DisplayModelTest::piecesOfAnySizeGiveTheSameDisplay()
{
    QByteArray stream;
    for (int stored = 0; stored < 2; ++stored)
        stream +=
            upload + page(stored + 5) + QByteArray("\x1bX") + QByteArray::number(stored) + ' ';
    // The stream mixes commands that fail, an overlong number, backlight bytes and 100 characters,
    // which run past the last cell, so that cuts can fall inside each of these.
    stream += QByteArray("\x0c \x1b"
                         "F0 Hello\x1bQ\x0e\x1bX99999 \x0f") +
        QByteArray(100, 'x');
    Fed whole;
    feed(whole, stream);

    std::mt19937 random(7);
    Fed pieces;
    for (qsizetype at = 0; at < stream.size();) {
        // Pieces have 0 to 8 bytes, so an empty piece is tried too and must change nothing.
        const qsizetype size = std::min<qsizetype>(stream.size() - at, random() % 9);
        feed(pieces, stream.mid(at, size));
        at += size;
    }
    // The texts contain positions, so this also shows that bytes are counted on from piece to
    // piece.
    QCOMPARE(pieces.events, whole.events);
    for (int cell = 0; cell < DisplayModel::CellCount; ++cell)
        QCOMPARE(cellColumns(pieces.display, cell), cellColumns(whole.display, cell));
    QCOMPARE(pieces.display.cursor(), whole.display.cursor());
}

void DisplayModelTest::garbageLeavesAUsableDisplay()
{
    std::mt19937 random(11);
    DisplayModel display;
    std::uint64_t unknown = 0;
    display.setListener([&unknown](const DisplayModel::Event &event) {
        if (event.kind == DisplayModel::Event::Kind::UnknownByte)
            ++unknown;
    });
    std::vector<std::uint8_t> chunk(4096);
    for (int round = 0; round < 256; ++round) {
        // Bytes of every value, with commands more often than chance gives.
        for (std::uint8_t &byte : chunk) {
            // One byte in 16 is made an ESC and one in 16 an X. The other 14 cases take a random
            // value, which may be either of them again.
            const unsigned pick = random() % 16;
            byte = pick == 0 ? 27 : (pick == 1 ? 'X' : static_cast<std::uint8_t>(random()));
        }
        display.feed(chunk);
        QVERIFY(display.cursor() >= 0 && display.cursor() < DisplayModel::CellCount);
    }
    QCOMPARE(display.position(), std::uint64_t(256 * 4096));
    QVERIFY(unknown > 0);

    // Whatever it was in the middle of, 486 bytes end any glyph page and a
    // form feed after a blank ends any command.
    const std::vector<std::uint8_t> settle(486, ' ');
    // If no glyph page is under way, these blanks are text or end a command, and they leave the
    // cursor at some cell. The form feed then brings it back to 0.
    display.feed(settle);
    display.feed(std::uint8_t(' '));
    display.feed(std::uint8_t(12));
    QCOMPARE(display.cursor(), 0);
    display.feed(std::uint8_t('A'));
    QCOMPARE(display.cursor(), 1);
}

// A glyph page under way says how far it came, so that a sender that
// stopped short can be shown; a page received, or none begun, says nothing.
void DisplayModelTest::tellsAPageUnderWay()
{
    display::DisplayModel model;
    // No page under way gives no value, which differs from a page that has begun and holds 0
    // bytes.
    QCOMPARE(model.pendingPageBytes(), std::optional<int>());
    // The three bytes that open the upload are not counted, so 13 glyph bytes give 13.
    const QByteArray start = QByteArray("\x1b"
                                        "DG") +
        QByteArray(13, '\x7f');
    model.feed(std::span(reinterpret_cast<const std::uint8_t *>(start.constData()),
                         static_cast<std::size_t>(start.size())));
    QCOMPARE(model.pendingPageBytes(), std::optional<int>(13));
    // These 473 bytes complete the page exactly. The display then reports no value again, not 486.
    const QByteArray rest(display::DisplayModel::PageBytes - 13, '\0');
    model.feed(std::span(reinterpret_cast<const std::uint8_t *>(rest.constData()),
                         static_cast<std::size_t>(rest.size())));
    QCOMPARE(model.pendingPageBytes(), std::optional<int>());
}

QTEST_APPLESS_MAIN(DisplayModelTest)
#include "tst_displaymodel.moc"
