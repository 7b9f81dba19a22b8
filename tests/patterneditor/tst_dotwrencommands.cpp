/*
 * Runs dotwren's command line inside the test process and checks its exit status, output, messages
 * and the picture it writes. run() gives Commands::run() a console made of three callbacks, which
 * read m_input and collect into m_out and m_err. Before the first test a sample set is written to
 * set.txt in a temporary folder, and the tests for code, for failures and for render all read it.
 * Expected texts for code come from the same functions the program offers, and the expected
 * picture from a DisplayPanel set up by hand.
 */
#include "patterneditor/code/customset.h"
#include "patterneditor/code/setforms.h"
#include "patterneditor/commands/commands.h"
#include "patterneditor/lcdpreview/model/displaytext.h"
#include "patterneditor/lcdpreview/window/displaypanel.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using patterneditor::Commands;

namespace {

// Slot n has row n fully lit (0x1F is all five dots) and its other rows dark, so every slot
// differs from the others. Using the slot as the row number needs at least as many rows as slots.
// The render test relies on slot 3 having row 3 lit and row 2 dark.
patterneditor::CustomSet sample()
{
    patterneditor::CustomSet set = patterneditor::emptySet();
    for (int slot = 0; slot < patterneditor::SlotCount; ++slot)
        set[std::size_t(slot)].grid.setRowByte(slot, 0x1F);
    set[3].name = "bar 3";
    return set;
}

} // namespace

class TestDotwrenCommands : public QObject
{
    Q_OBJECT

private:
    // Removed with its contents when the test object is destroyed.
    QTemporaryDir m_folder;
    // What the command gets as standard input; a test sets it before it calls run().
    QByteArray m_input;
    QByteArray m_out;
    QString m_err;

    QString path(const QString &name) const { return m_folder.filePath(name); }
    // Returns the exit status and leaves the output in m_out and m_err. Both are emptied first, so
    // they hold the last run's text only. The callbacks capture this and look at the members when
    // they are called.
    int run(const QStringList &arguments)
    {
        m_out.clear();
        m_err.clear();
        const Commands::Console console {[this] { return m_input; },
                                         [this](const QByteArray &bytes) { m_out += bytes; },
                                         [this](const QString &text) { m_err += text; }};
        // The program's own name goes first, as in a real argument list.
        return Commands::run(QStringList {QStringLiteral("dotwren")} + arguments, console);
    }
    // Returns nothing because QVERIFY leaves the function with a plain return. The file is closed
    // when the QFile goes out of scope, so its bytes are on hand for the command once this
    // returns.
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Written once and shared by all tests, so none of them may change set.txt.
        write(QStringLiteral("set.txt"), QByteArray::fromStdString(patterneditor::writeSetFile(sample())));
    }

    void codePrintsTheForms_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("output");
        // The expected text is made from the set in memory, while the command has to read the set
        // back from a file or from standard input first. The rows therefore check the reading and
        // the choice of form, not the wording of a form.
        const auto form = [](patterneditor::SetForm which) {
            return QByteArray::fromStdString(patterneditor::makeSetForm(which, sample()));
        };
        const QByteArray lines = QByteArray::fromStdString(patterneditor::writeSetFile(sample()));
        QTest::newRow("the code lines, by default") << QStringList {"code", "SET"} << lines;
        QTest::newRow("from standard input") << QStringList {"code", "-", "--form", "line"} << lines;
        QTest::newRow("C") << QStringList {"code", "SET", "--form", "c"}
                           << form(patterneditor::SetForm::C);
        QTest::newRow("Arduino") << QStringList {"code", "SET", "--form", "arduino"}
                                 << form(patterneditor::SetForm::Arduino);
        // Here the option stands before the file, which has to work as well.
        QTest::newRow("MicroPython") << QStringList {"code", "--form", "micropython", "SET"}
                                     << form(patterneditor::SetForm::MicroPython);
        QTest::newRow("RPLCD") << QStringList {"code", "SET", "--form", "rplcd"}
                               << form(patterneditor::SetForm::Rplcd);
    }

    void codePrintsTheForms()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, output);
        // Set for every row, though only the one with "-" names standard input.
        m_input = QByteArray::fromStdString(patterneditor::writeSetFile(sample()));
        // The rows write SET for the path of set.txt, which lies in a folder whose name differs
        // from run to run.
        arguments.replaceInStrings(QStringLiteral("SET"), path(QStringLiteral("set.txt")));
        QCOMPARE(run(arguments), 0);
        QCOMPARE(m_out, output);
        QCOMPARE(m_err, QString());
    }

    void failuresSayWhy_data()
    {
        // Status 2 stands for a wrongly written command line, 1 for a proper one that could not be
        // carried out. The message is only the start of the expected text.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no set") << QStringList {"code"} << 2
                                << "dotwren: code needs the set's file (- for standard input)";
        QTest::newRow("two sets") << QStringList {"code", "a", "b"} << 2
                                  << "dotwren: code takes one set, not also \"b\"";
        QTest::newRow("an unknown form") << QStringList {"code", "SET", "--form", "basic"} << 2
                                         << "dotwren: --form is line, c, arduino, micropython or "
                                            "rplcd, not \"basic\"";
        // The expected text stops after the colon; what the command gives as the reason is not
        // compared.
        QTest::newRow("a missing file") << QStringList {"code", "DIR/none.txt"} << 1
                                        << "dotwren: could not read DIR/none.txt: ";
        QTest::newRow("no set in it") << QStringList {"code", "DIR/bad.txt"} << 1
                                      << "dotwren: DIR/bad.txt is no character set: line 2 is no "
                                         "code line";
        QTest::newRow("render without -o") << QStringList {"render", "SET"} << 2
                                           << "dotwren: render needs -o OUT.png";
        QTest::newRow("an unknown size")
            << QStringList {"render", "SET", "-o", "DIR/p.png", "--size", "17x3"} << 2
            << "dotwren: --size is one of 8x1, 8x2, 16x1, 16x2, 16x4, 20x2, 20x4, 24x2, 40x2, "
               "not \"17x3\"";
        // No --rom is given, so this also shows that A00 is the default.
        QTest::newRow("a character the ROM lacks")
            << QStringList {"render", "SET", "-o", "DIR/p.png", "--text", "5 €"} << 1
            << "dotwren: ROM A00 has no '€'; nothing was written";
        QTest::newRow("a line too long")
            << QStringList {"render", "SET", "-o", "DIR/p.png", "--size", "8x1", "--text",
                            "123456789"}
            << 1
            << "dotwren: line 1 of the text has 9 characters, more than the 8 of a 8x1 display; "
               "nothing was written";
    }

    void failuresSayWhy()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        write(QStringLiteral("bad.txt"), "Char0 data $0,$0,$0,$0,$0,$0,$0,$0\nChar1 $0\n");
        // A picture left by another test would make the last check fail.
        QFile::remove(path(QStringLiteral("p.png")));
        arguments.replaceInStrings(QStringLiteral("SET"), path(QStringLiteral("set.txt")));
        arguments.replaceInStrings(QStringLiteral("DIR"), m_folder.path());
        // The message names files by their full path, so it needs the same replacement as the
        // arguments.
        message.replace(QStringLiteral("DIR"), m_folder.path());
        QCOMPARE(run(arguments), status);
        QVERIFY2(m_err.startsWith(message), qPrintable(m_err));
        // The usage text has to follow a status of 2 and must be absent with 1.
        QCOMPARE(m_err.contains(QStringLiteral("\nUsage:\n  dotwren code SET")), status == 2);
        QVERIFY(m_out.isEmpty());
        QVERIFY(!QFile::exists(path(QStringLiteral("p.png"))));
    }

    // render writes the Display Preview's panel as the window draws it, its
    // pixels scaled whole.
    void renderDrawsThePanel_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("rom"); // 0 A00, 1 A02
        QTest::addColumn<int>("panel"); // 0 green, 1 blue
        // Without options the command has to use these values by itself.
        QTest::newRow("16x2, A00, green") << QStringList {} << 1 << 16 << 2 << 0 << 0;
        QTest::newRow("20x4, A02, blue, scale 3")
            << QStringList {"--size", "20x4", "--rom", "a02", "--panel", "blue", "--scale", "3"}
            << 3 << 20 << 4 << 1 << 1;
    }

    void renderDrawsThePanel()
    {
        QFETCH(QStringList, options);
        QFETCH(int, scale);
        QFETCH(int, columns);
        QFETCH(int, lines);
        QFETCH(int, rom);
        QFETCH(int, panel);
        const QString text = QStringLiteral("A\\3 #\\nz");
        QCOMPARE(run(QStringList {"render", path(QStringLiteral("set.txt")), "-o",
                                  path(QStringLiteral("p.png")), "--text", text} +
                     options),
                 0);
        QCOMPARE(m_err, QString());
        const QImage written(path(QStringLiteral("p.png")));
        QVERIFY(!written.isNull());

        lcdpreview::DisplayPanel expected;
        expected.setDisplaySize({columns, lines});
        expected.setRom(rom == 1 ? lcdpreview::CharacterRom::A02 : lcdpreview::CharacterRom::A00);
        expected.setPanelColour(panel == 1 ? lcdpreview::PanelColour::Blue
                                           : lcdpreview::PanelColour::YellowGreen);
        expected.setCustomSet(sample());
        // Codes depend on the ROM, so the text is laid out for the same one the panel was given.
        expected.setText(lcdpreview::layOutText(text.toStdU32String(), rom == 1 ? lcdpreview::CharacterRom::A02 : lcdpreview::CharacterRom::A00));
        // The panel is never shown, so it gets its natural size here before grab() draws it.
        expected.resize(expected.sizeHint());
        const QImage drawn = expected.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(written.size(), drawn.size() * scale);
        // Compares a few points instead of the whole picture. A drawn pixel becomes a block of
        // scale by scale pixels, and the offset picks its middle: at scale 3, (10, 4) is looked up
        // at (31, 13).
        for (const QPoint at : {expected.dotCentre(0, 1, 3, 2), expected.dotCentre(0, 1, 2, 2),
                                expected.dotCentre(0, 0, 0, 2), expected.dotCentre(1, 0, 4, 0),
                                QPoint(1, 1)})
            QCOMPARE(written.pixelColor(at * scale + QPoint(scale / 2, scale / 2)),
                     drawn.pixelColor(at));
        // Slot 3's lit row 3 is lit, its row 2 is not.
        const lcdpreview::DisplayPanel::Colours colours = lcdpreview::DisplayPanel::colours(
            panel == 1 ? lcdpreview::PanelColour::Blue : lcdpreview::PanelColour::YellowGreen);
        // Checks the expected picture itself. Without this, two pictures that both lack the custom
        // character would still match.
        QCOMPARE(drawn.pixelColor(expected.dotCentre(0, 1, 3, 2)), colours.lit);
        QCOMPARE(drawn.pixelColor(expected.dotCentre(0, 1, 2, 2)), colours.unlit);
    }
};

// Widgets and pixmaps need a full application object, which this main creates.
QTEST_MAIN(TestDotwrenCommands)
#include "tst_dotwrencommands.moc"
