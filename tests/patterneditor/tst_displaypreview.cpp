/*
 * Checks the display preview by its pixels: text is typed into the window, the display is grabbed
 * as an image, and each dot of a cell is compared with the pattern that should be there. The
 * expected pattern comes from romPattern() for the ROM's characters and from slotPattern() for
 * those of the set. The controls are worked through small helpers, which find them by object name
 * in the window that init() makes for each test. The status line is checked for what the display
 * can't show, and clicks on cells for the slot they report.
 */
#include "patterneditor/lcdpreview/model/characterrom.h"
#include "patterneditor/lcdpreview/window/displaypanel.h"
#include "patterneditor/lcdpreview/window/displaypreview.h"

#include "tests/support/control.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using lcdpreview::CharacterPattern;
using lcdpreview::CharacterRom;
using lcdpreview::DisplayPanel;
using lcdpreview::PanelColour;

namespace {

// A character the ROM has, at a cell of the display.
struct ShownCharacter
{
    int line;
    int column;
    int code;
};

// Slot N of the set: row r is (N * 7 + r * 11) % 32, so no two slots and no
// two rows look alike.
patterneditor::CustomSet numberedSet(int salt = 0)
{
    // The salt shifts each row by the same amount, so a second set differs from the first in every
    // row: row 0 of slot 2 is 14 without salt and 19 with a salt of 5.
    patterneditor::CustomSet set = patterneditor::emptySet();
    for (int slot = 0; slot < patterneditor::SlotCount; ++slot)
        for (int row = 0; row < patterneditor::CellRows; ++row)
            set[std::size_t(slot)].grid.setRowByte(row,
                                                   std::uint8_t((slot * 7 + row * 11 + salt) % 32));
    return set;
}

CharacterPattern slotPattern(const patterneditor::CustomSet &set, int slot)
{
    // Any rows of the pattern beyond those of the grid stay 0 through the braces, that is, unlit.
    CharacterPattern pattern {};
    for (int row = 0; row < patterneditor::CellRows; ++row)
        pattern.at(std::size_t(row)) = set[std::size_t(slot)].grid.rowByte(row);
    return pattern;
}

} // namespace

Q_DECLARE_METATYPE(CharacterRom)
Q_DECLARE_METATYPE(PanelColour)
Q_DECLARE_METATYPE(ShownCharacter)

class TestDisplayPreview : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<lcdpreview::DisplayPreview> m_window;

    // This member hides the free function of the same name, so the call inside needs the leading
    // colons; without them it would look for the function in this class.
    template<class T> T *control(const char *name) const
    {
        return ::control<T>(m_window.get(), name);
    }
    QLineEdit *text() const { return control<QLineEdit>("text"); }
    DisplayPanel *display() const { return control<DisplayPanel>("display"); }
    QString status() const { return control<QLabel>("status")->text(); }
    // The old text is selected and deleted first, so a test may type more than once without the
    // texts running together.
    void type(const QString &typed) const
    {
        text()->setFocus();
        text()->selectAll();
        QTest::keyClick(text(), Qt::Key_Backspace);
        // As an input method or a paste gives it: QTest types ASCII only.
        text()->insert(typed);
    }
    // The entry is looked up by its data, the enum's value as an int, and not by its caption or
    // place in the list. A QVERIFY that fails in a helper leaves only the helper; the calling test
    // goes on but counts as failed.
    static void choose(QComboBox *box, int data)
    {
        const int index = box->findData(data);
        QVERIFY(index >= 0);
        box->setCurrentIndex(index);
    }
    void chooseRom(CharacterRom rom) const { choose(control<QComboBox>("rom"), int(rom)); }
    void choosePanel(PanelColour panel) const { choose(control<QComboBox>("panel"), int(panel)); }
    // The caption must match to the letter, with the multiplication sign and the blanks around it.
    void chooseSize(const QString &caption) const
    {
        auto *size = control<QComboBox>("size");
        const int index = size->findText(caption);
        QVERIFY2(index >= 0, qPrintable(caption));
        size->setCurrentIndex(index);
    }

    // Every dot of a cell, lit or unlit as the pattern has it, in the
    // panel's colours.
    void verifyCell(const QImage &image, PanelColour panel, int line, int column,
                    const CharacterPattern &pattern) const
    {
        const DisplayPanel::Colours colours = DisplayPanel::colours(panel);
        for (int row = 0; row < patterneditor::CellRows; ++row) {
            for (int dot = 0; dot < patterneditor::CellColumns; ++dot) {
                // Bit 4 is the leftmost dot: dot 0 tests 0x10 and dot 4 tests 0x01. A row of 0x11
                // therefore lights the two outer dots.
                const bool lit = pattern.at(std::size_t(row)) & (0x10 >> dot);
                const QPoint at = display()->dotCentre(line, column, row, dot);
                // Without this check, a dot beyond the image would read as an invalid colour and
                // be reported as a wrong dot.
                QVERIFY2(image.rect().contains(at), "the dot lies outside the display");
                const QColor seen = image.pixelColor(at);
                QVERIFY2(seen == (lit ? colours.lit : colours.unlit),
                         qPrintable(QStringLiteral("cell %1,%2 dot %3,%4 is %5, not %6")
                                        .arg(line)
                                        .arg(column)
                                        .arg(row)
                                        .arg(dot)
                                        .arg(seen.name(), lit ? "lit" : "unlit")));
            }
        }
        // Between the dots and between the cells the panel shows.
        const QPoint gap = display()->dotCentre(line, column, 0, 0) +
            QPoint(DisplayPanel::DotWidth - DisplayPanel::DotWidth / 2, 0);
        // The step to the right is half a dot rounded up, which leads just past the dot's right
        // edge. With a dot 5 wide and its centre at offset 2, the step is 3 and lands on offset 5,
        // the first pixel after 0 to 4.
        QCOMPARE(image.pixelColor(gap), colours.panel);
    }
    // RGB32 has no transparency, so each pixel reads back as opaque, whatever format the grab came
    // in.
    QImage grabbed() const
    {
        return display()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void init()
    {
        m_window = std::make_unique<lcdpreview::DisplayPreview>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void startsWithSixteenByTwoInGreen()
    {
        QCOMPARE(display()->displaySize(), lcdpreview::DefaultDisplaySize);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Display Preview"));
        const QImage image = grabbed();
        // The pixel at 1,1 lies in the margin, before the first dot, so it shows the bare panel.
        QCOMPARE(image.pixelColor(1, 1), DisplayPanel::colours(PanelColour::YellowGreen).panel);
    }

    // The ROM's characters on the display, dot by dot, in both panels' colours
    // and at two sizes.
    void romCharacters_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("size");
        QTest::addColumn<CharacterRom>("rom");
        QTest::addColumn<PanelColour>("panel");
        QTest::addColumn<QList<ShownCharacter>>("shown");

        QTest::newRow("A00 on green, 16 x 2")
            << "A→¥\\nz"
            << "16 × 2" << CharacterRom::A00 << PanelColour::YellowGreen
            << QList<ShownCharacter> {{0, 0, 'A'}, {0, 1, 0x7E}, {0, 2, 0x5C},
                                      {0, 3, ' '}, {1, 0, 'z'},  {1, 15, ' '}};
        // The ROM has no single character for ガ, so it takes two cells: 0xB6 in column 5, after
        // the five blanks, and its voice mark 0xDE in column 6.
        QTest::newRow("A00 katakana on blue, 20 x 4")
            << "ｱ\\n\\n\\n     ガ"
            << "20 × 4" << CharacterRom::A00 << PanelColour::Blue
            << QList<ShownCharacter> {{0, 0, 0xB1}, {3, 5, 0xB6}, {3, 6, 0xDE}, {3, 19, ' '}};
        // The typed \x10 gives a character by its code in hex, here 0x10, and takes one cell. The
        // d of "end" is then in column 2 of the last line.
        QTest::newRow("A02 on blue, 20 x 4")
            << "Aä\\x10\\n\\n\\nend"
            << "20 × 4" << CharacterRom::A02 << PanelColour::Blue
            << QList<ShownCharacter> {{0, 0, 'A'}, {0, 1, 0xE4}, {0, 2, 0x10}, {3, 2, 'd'}};
        // Two typed backslashes stand for one on the display, so the tilde is in column 1, not
        // column 2.
        QTest::newRow("A02 on green, 16 x 2")
            << "\\\\~"
            << "16 × 2" << CharacterRom::A02 << PanelColour::YellowGreen
            << QList<ShownCharacter> {{0, 0, 0x5C}, {0, 1, '~'}};
    }

    void romCharacters()
    {
        QFETCH(QString, typed);
        QFETCH(QString, size);
        QFETCH(CharacterRom, rom);
        QFETCH(PanelColour, panel);
        QFETCH(QList<ShownCharacter>, shown);

        chooseSize(size);
        chooseRom(rom);
        choosePanel(panel);
        type(typed);
        const QImage image = grabbed();
        // The display has to be at its full size for the new choice, or the dots looked up in
        // verifyCell() could be cut off or lie elsewhere.
        QCOMPARE(image.size(), display()->sizeHint());
        for (const ShownCharacter &character : shown)
            verifyCell(image, panel, character.line, character.column,
                       lcdpreview::romPattern(rom, character.code));
        // An empty status means that the ROM had all the characters and that the text fitted.
        QCOMPARE(status(), QString());
    }

    // A cell whose character the ROM lacks stays blank, and the line under
    // the display names the character.
    void missingCharacterNamed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<CharacterRom>("rom");
        QTest::addColumn<QString>("named");

        QTest::newRow("euro in A00") << "a€" << CharacterRom::A00 << "ROM A00 has no “€”";
        QTest::newRow("katakana in A02") << "aア" << CharacterRom::A02 << "ROM A02 has no “ア”";
        // A00 has the arrow and the yen sign in the places of these two, so both are missing. They
        // are named in the order typed, and the typed double backslash is named as the single one
        // it stands for.
        QTest::newRow("two missing")
            << "a~\\\\" << CharacterRom::A00 << "ROM A00 has no “~” and “\\”";
    }

    void missingCharacterNamed()
    {
        QFETCH(QString, typed);
        QFETCH(CharacterRom, rom);
        QFETCH(QString, named);

        chooseRom(rom);
        type(typed);
        // Only the start is compared, as the status may go on after the names.
        QVERIFY2(status().startsWith(named), qPrintable(status()));
        const QImage image = grabbed();
        verifyCell(image, PanelColour::YellowGreen, 0, 0, lcdpreview::romPattern(rom, 'a'));
        // The missing character still takes its cell, which is drawn with all dots unlit, while
        // the a before it is shown as usual.
        verifyCell(image, PanelColour::YellowGreen, 0, 1, CharacterPattern {});
    }

    void whatDoesNotFitIsSaid()
    {
        chooseSize(QStringLiteral("8 × 1"));
        // The text is too long in both directions: nine characters for eight columns, and a second
        // line for a display of one. The status must say both, and column 7 must still show the 8,
        // the last character that fits.
        type(QStringLiteral("123456789\\nsecond"));
        QVERIFY2(
            status().contains(QStringLiteral("Line 1 is longer than the display's 8 characters")),
            qPrintable(status()));
        QVERIFY2(status().contains(QStringLiteral("The display has 1 lines")),
                 qPrintable(status()));
        const QImage image = grabbed();
        QCOMPARE(image.size(), display()->sizeHint());
        verifyCell(image, PanelColour::YellowGreen, 0, 7,
                   lcdpreview::romPattern(CharacterRom::A00, '8'));
    }

    // Codes 0 to 7 show the set, 8 to 15 the same again, and a new set is
    // drawn as soon as the window is told of it.
    void customCharactersFromTheSet()
    {
        const patterneditor::CustomSet first = numberedSet();
        m_window->setCustomSet(first);
        // These are codes 2, 10, 15 and 7. A code from 8 up stands for the slot 8 below it, so the
        // four cells show slots 2, 2, 7 and 7.
        type(QStringLiteral("\\2\\x0A\\x0F\\7"));
        QImage image = grabbed();
        verifyCell(image, PanelColour::YellowGreen, 0, 0, slotPattern(first, 2));
        verifyCell(image, PanelColour::YellowGreen, 0, 1, slotPattern(first, 2));
        verifyCell(image, PanelColour::YellowGreen, 0, 2, slotPattern(first, 7));
        verifyCell(image, PanelColour::YellowGreen, 0, 3, slotPattern(first, 7));

        const patterneditor::CustomSet second = numberedSet(5);
        // If the two sets had the same slot 2, the checks below would pass even with the old set
        // still on the display.
        QVERIFY(slotPattern(second, 2) != slotPattern(first, 2));
        m_window->setCustomSet(second);
        choosePanel(PanelColour::Blue);
        image = grabbed();
        verifyCell(image, PanelColour::Blue, 0, 0, slotPattern(second, 2));
        verifyCell(image, PanelColour::Blue, 0, 1, slotPattern(second, 2));
    }

    void clickPicksTheSlot_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("slot");

        QTest::newRow("code 5") << 2 << 5;
        QTest::newRow("code 13, its mirror") << 3 << 5;
        QTest::newRow("code 0") << 4 << 0;
        // A slot of -1 means that the click must report nothing at all. Slot 0 above is a real
        // answer and has to be told apart from that.
        QTest::newRow("a ROM character") << 0 << -1;
        QTest::newRow("an empty cell") << 9 << -1;
    }

    void clickPicksTheSlot()
    {
        QFETCH(int, column);
        QFETCH(int, slot);

        // The cells are a, b, code 5, code 13 and code 0 in columns 0 to 4. Column 9 is past the
        // text.
        type(QStringLiteral("ab\\5\\x0D\\0"));
        // The spy has to exist before the click, since it records only what is emitted while it
        // listens.
        QSignalSpy picked(m_window.get(), &lcdpreview::DisplayPreview::slotPicked);
        QTest::mouseClick(display(), Qt::LeftButton, {}, display()->dotCentre(0, column, 3, 2));
        if (slot < 0) {
            QCOMPARE(picked.count(), 0);
        } else {
            QCOMPARE(picked.count(), 1);
            QCOMPARE(picked.at(0).at(0).toInt(), slot);
        }
        // Between two cells is no cell.
        QTest::mouseClick(display(), Qt::LeftButton, {},
                          display()->dotCentre(0, 2, 3, 4) +
                              QPoint(DisplayPanel::CellPitchX - DisplayPanel::DotPitchX * 4 -
                                         DisplayPanel::DotWidth / 2 - 1,
                                     0));
        // The last click went to the final pixel of column 2's pitch, right of its last dot and
        // just before column 3. Both neighbours show slot 5, so a gap counted to either cell would
        // raise the count; it must stay as the first click left it.
        QCOMPARE(picked.count(), slot < 0 ? 0 : 1);
    }
};

QTEST_MAIN(TestDisplayPreview)
#include "tst_displaypreview.moc"
