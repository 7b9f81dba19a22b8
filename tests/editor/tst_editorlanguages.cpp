/*
 * Checks the wording of the editor's windows in German and English, row by row: Qt Test runs each
 * "_data" slot first to fill a table, then calls the slot of the same name once per row. A test
 * first calls start(), which makes the row's locale the default and builds the translations and
 * the editor anew. It then opens windows by clicking buttons on the main window, and compares
 * captions, tool tips and message texts with the row. Message boxes go through the fixture's
 * scripted dialogs, which record their texts. After each row cleanup() checks that script and
 * takes everything down again, so no language carries over into the next row.
 */
#include "editor/main.h"
#include "lcdlink/operations/lcdoperations.h"
#include "platform/catalogues/translations.h"
#include "platform/gridbutton.h"
#include "tests/support/editorfixture.h"

#include "tests/support/control.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using platform::ScriptedDialogs;

namespace {

const QLocale german(QLocale::German, QLocale::Germany);
const QLocale english(QLocale::English, QLocale::UnitedStates);

// The space a push button leaves for its caption.
QRect captionSpace(const QPushButton *button)
{
    // The option is filled by hand because QPushButton::initStyleOption() is protected. initFrom()
    // copies the button's rectangle, state and font metrics, from which the style works out the
    // area inside the frame and margins.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

} // namespace

// pixelkiln's windows in the user's language, with its catalogue installed as
// the program installs it: German from pixelkiln_de, and under English the
// texts as they are written.
class TestEditorLanguages : public QObject
{
    Q_OBJECT

private:
    // Declared before the editor so that implicit destruction, which runs in reverse order, ends
    // the windows before the translations they were built with. cleanup() keeps the same order.
    std::unique_ptr<platform::Translations> m_translations;
    std::unique_ptr<EditorFixture> m_editor;

    // Must run before anything else in a test, since the other helpers rely on m_editor. The order
    // inside matters too: Translations is given a catalogue name but no locale, so the default
    // locale has to be in place first, and the main window opens last so that its captions are
    // made with the catalogue present.
    void start(const QLocale &locale)
    {
        QLocale::setDefault(locale);
        m_translations = std::make_unique<platform::Translations>(QStringLiteral("pixelkiln"));
        // Every port names a device that the system does not list, and none
        // is ever opened.
        m_editor = std::make_unique<EditorFixture>([](int count) {
            QList<lcdlink::PortDevice> devices;
            // Counts from 1 so that the device number equals the port number: COM1 gets
            // /dev/ttyNone1, the pair that downloadWindow() expects in the first tool tip.
            for (int commPort = 1; commPort <= count; ++commPort)
                devices.append({QStringLiteral("/dev/ttyNone%1").arg(commPort), {}, false, {}});
            return devices;
        });
        QVERIFY(m_editor->openMain());
    }
    // Takes the name of a button on the main window and the name of the window it brings up, for
    // example "Command3" and "DL". Needs start() to have run.
    QWidget *open(const char *button, const char *window) const
    {
        return openWindow(m_editor->main(), button, window);
    }
    // Sends a real press and release to the middle of the button, so the test goes through the
    // same signal as a user's click. The handler has run by the time this returns, and callers can
    // compare results at once.
    static void click(QWidget *window, const char *name)
    {
        QTest::mouseClick(control<QPushButton>(window, name), Qt::LeftButton);
    }
    static QPushButton *pushButton(QWidget *widget)
    {
        // Callers have already ruled out a label. qFatal() ends the whole test program, so a
        // returned pointer is never null.
        auto *button = qobject_cast<QPushButton *>(widget);
        if (!button)
            qFatal("%s is neither a label nor a button", qPrintable(widget->objectName()));
        return button;
    }
    static QString text(QWidget *window, const char *name)
    {
        // Reads the Qt property instead of casting, because QLabel and QPushButton share no text()
        // from a common base but both have a "text" property. A widget without one gives an empty
        // string, which then fails the comparison.
        return control<QWidget>(window, name)->property("text").toString();
    }

private slots:
    // Qt Test calls this after every row, including rows that failed.
    void cleanup()
    {
        QVERIFY2(m_editor->dialogs().mismatches().isEmpty(),
                 qPrintable(m_editor->dialogs().mismatches().join(", ")));
        // Each scripted answer must have been used up. A box that a test scripted but that never
        // appeared is caught here, even if the test itself compared nothing.
        QCOMPARE(m_editor->dialogs().pending(), 0);
        m_editor.reset();
        m_translations.reset();
        // Puts back a neutral default, so that code running between rows does not see the last
        // row's language.
        QLocale::setDefault(QLocale::c());
    }

    void catalogueFound_data()
    {
        // The column types matter: Qt Test turns a string literal streamed into a row into a
        // QString, and QFETCH must later name exactly the type given here.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::newRow("German") << german << ":/i18n/pixelkiln_de.qm";
        // Austria has the same expected file as Germany: the language decides, not the country.
        QTest::newRow("Austrian German")
            << QLocale(QLocale::German, QLocale::Austria) << ":/i18n/pixelkiln_de.qm";
        QTest::newRow("English") << english << QString();
    }

    void catalogueFound()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        start(locale);
        // value(0) gives an empty string when the list has no entries, which is the expected
        // result for English; first() would not be allowed on an empty list.
        QCOMPARE(m_translations->files().value(0), catalogue);
    }

    void editorWindow_data()
    {
        QTest::addColumn<QLocale>("locale");
        // The captions are compared as one list, so their order here must match the order in which
        // editorWindow() reads the widgets. Line breaks inside a caption are part of the expected
        // text.
        QTest::addColumn<QStringList>("captions"); // Command2, Command4, Command6, Label2
        QTest::addColumn<QString>("showExtra");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("setCell");
        QTest::newRow("German") << german
                                << QStringList {"Laden", "Löschen", "Extra ausblenden",
                                                "Pixelkiln, von den\nPixelkiln-Entwicklern"}
                                << "Extra einblenden"
                                << "Zeile 2, Spalte 2, nicht gesetzt"
                                << "Zeile 2, Spalte 2, gesetzt";
        QTest::newRow("English") << english
                                 << QStringList {"Load", "Clear", "Hide Extra",
                                                 "Pixelkiln, by the\nPixelkiln developers"}
                                 << "Show Extra"
                                 << "row 2, column 2, clear"
                                 << "row 2, column 2, set";
    }

    void editorWindow()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, captions);
        QFETCH(QString, showExtra);
        QFETCH(QString, cell);
        QFETCH(QString, setCell);
        start(locale);
        QWidget *main = m_editor->main();
        // The program's name is no word to translate.
        QCOMPARE(main->windowTitle(), QStringLiteral("Pixelkiln"));
        QCOMPARE(editor::Main::title(), QStringLiteral("Pixelkiln"));
        QCOMPARE((QStringList {text(main, "Command2"), text(main, "Command4"),
                               text(main, "Command6"), text(main, "Label2")}),
                 captions);
        // The next two values are the same in both languages. They also belong together: "!" is
        // the character with ASCII code 33.
        QCOMPARE(text(main, "Label1"), QStringLiteral("ASCII 33"));
        QCOMPARE(control<QComboBox>(main, "SYMBOLS")->currentText(), QStringLiteral("!"));

        // The accessible name carries both position and state. The cell starts clear, and one
        // click must change the name to the "set" wording while row and column stay the same.
        auto *button = control<platform::GridButton>(main, "PixelButton_7");
        QCOMPARE(button->accessibleName(), cell);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->accessibleName(), setCell);

        // The button's caption names what the next click will do, so it starts as "Hide Extra" and
        // reads "Show Extra" after one click.
        click(main, "Command6");
        QCOMPARE(text(main, "Command6"), showExtra);
    }

    void clearAsksAndTells_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("German") << german
                                << QStringList {"Sollen wirklich alle Zeichen gelöscht werden?",
                                                "Schriftart gelöscht!"};
        QTest::newRow("English") << english
                                 << QStringList {"Are you sure you want to clear all the symbols?",
                                                 "Font Cleared!"};
    }

    void clearAsksAndTells()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, boxes);
        start(locale);
        // Both answers have to be queued before the click, because the boxes come up while the
        // click is being handled. They are given in order: Yes for the question, then Ok for the
        // notice that follows.
        m_editor->dialogs().script(ScriptedDialogs::Answer::Yes);
        m_editor->dialogs().script(ScriptedDialogs::Answer::Ok);
        click(m_editor->main(), "Command4");
        QCOMPARE(m_editor->dialogs().texts(), boxes);
    }

    void downloadWindow_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions"); // Command1, Command3, Command5, Label2
        QTest::addColumn<QString>("firstPair");
        QTest::addColumn<QString>("portTip");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("German") << german << "Schriftart übertragen"
                                << QStringList {"Vorschau\nSeite 1", "Zum LCD übertragen",
                                                "Licht ein", "Zielseiten"}
                                << "0 und 1"
                                << "COM1: /dev/ttyNone1 (vom System nicht aufgeführt)"
                                << QStringList {"Bitte Zielseiten wählen!",
                                                "Bitte einen COM-Port wählen!"};
        QTest::newRow("English") << english << "Download Font to LCD"
                                 << QStringList {"Preview Page 1", "Download to LCD",
                                                 "Backlight On", "To pages"}
                                 << "0 and 1"
                                 << "COM1: /dev/ttyNone1 (not listed by the system)"
                                 << QStringList {"Please select destination pages!",
                                                 "Please select a COM Port!"};
    }

    void downloadWindow()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QString, firstPair);
        QFETCH(QString, portTip);
        QFETCH(QStringList, boxes);
        start(locale);
        // Nothing is chosen in this window before the buttons are clicked below, and the expected
        // messages depend on that.
        QWidget *dl = open("Command3", "DL");
        QCOMPARE(dl->windowTitle(), title);
        QCOMPARE((QStringList {text(dl, "Command1"), text(dl, "Command3"), text(dl, "Command5"),
                               text(dl, "Label2")}),
                 captions);
        auto *ports = control<QComboBox>(dl, "Combo1");
        QCOMPARE(ports->itemText(0), QStringLiteral("COM1"));
        QCOMPARE(ports->itemData(0, Qt::ToolTipRole).toString(), portTip);
        QCOMPARE(control<QComboBox>(dl, "Combo2")->itemText(0), firstPair);
        QCOMPARE(control<QComboBox>(dl, "Combo3")->currentText(), QStringLiteral("9600"));

        // The order of the clicks fixes the order of the recorded texts: the request for
        // destination pages first, then the one for a COM port. Comparing the whole list also
        // rules out any further box.
        click(dl, "Command3");
        click(dl, "Command1");
        QCOMPARE(m_editor->dialogs().texts(), boxes);
    }

    void fileWindows_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("save"); // title, Command1, Command2
        QTest::addColumn<QStringList>("load");
        QTest::addColumn<QString>("overview");
        QTest::addColumn<QString>("badFile");
        QTest::newRow("German") << german
                                << QStringList {"Schriftart speichern", "Speichern", "Abbrechen"}
                                << QStringList {"Schriftdatei laden", "Laden", "Abbrechen"}
                                << "Schriftart-Übersicht"
                                << "Ungültiges Dateiformat!";
        QTest::newRow("English") << english << QStringList {"Save Font", "Save", "Cancel"}
                                 << QStringList {"Load Font File", "Load", "Cancel"} << "View Font"
                                 << "Invalid File Format!";
    }

    void fileWindows()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, save);
        QFETCH(QStringList, load);
        QFETCH(QString, overview);
        QFETCH(QString, badFile);
        start(locale);
        QWidget *saveWindow = open("Command1", "Save");
        QCOMPARE((QStringList {saveWindow->windowTitle(), text(saveWindow, "Command1"),
                               text(saveWindow, "Command2")}),
                 save);
        QWidget *loadWindow = open("Command2", "LoadFrm");
        QCOMPARE((QStringList {loadWindow->windowTitle(), text(loadWindow, "Command1"),
                               text(loadWindow, "Command2")}),
                 load);
        QCOMPARE(open("Command7", "ViewFont")->windowTitle(), overview);

        // The directory and the file in it are removed when this object goes out of scope, so it
        // has to outlive the LoadFile() call.
        QTemporaryDir scratch;
        QFile file(scratch.filePath(QStringLiteral("bad.fnt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no font\n");
        // Closing writes out the buffered bytes; until then the loader could find the file empty.
        file.close();
        // Hands the path straight to the main window, without going through the load window opened
        // above.
        m_editor->main()->LoadFile(file.fileName());
        QCOMPARE(m_editor->dialogs().texts(), QStringList {badFile});
    }

    // The German captions are longer than the English ones; in either
    // language each must fit its button or label as the window was laid out.
    void captionsFit_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("clickFirst");
        struct Caption
        {
            // Only labels the row in the test output, together with the language, as in "German
            // Show Extra". The captions themselves are read from the widgets.
            const char *row;
            const char *window;
            const char *control;
            bool clickFirst;
        };
        const Caption captions[] = {
            {"Load", "Main", "Command2", false},
            {"Save", "Main", "Command1", false},
            {"Download", "Main", "Command3", false},
            {"Hide Extra", "Main", "Command6", false},
            {"Show Extra", "Main", "Command6", true},
            {"View Font", "Main", "Command7", false},
            {"Clear", "Main", "Command4", false},
            {"Exit", "Main", "Command5", false},
            {"credit", "Main", "Label2", false},
            {"COM Port", "DL", "Label1", false},
            {"To pages", "DL", "Label2", false},
            {"Baud Rate", "DL", "Label3", false},
            {"Preview Page 1", "DL", "Command1", false},
            {"Preview Page 2", "DL", "Command2", false},
            {"Download to LCD", "DL", "Command3", false},
            {"DL Cancel", "DL", "Command4", false},
            {"Backlight On", "DL", "Command5", false},
            {"Backlight Off", "DL", "Command6", false},
            {"Save action", "Save", "Command1", false},
            {"Save Cancel", "Save", "Command2", false},
            {"Load action", "LoadFrm", "Command1", false},
            {"Load Cancel", "LoadFrm", "Command2", false},
        };
        // std::pair deduces const char * for both names, although the two literals differ in
        // length; the braced list needs elements of one type. With 22 captions and two languages
        // this makes 44 rows.
        for (const auto &[language, locale] :
             {std::pair {"German", german}, {"English", english}}) {
            for (const Caption &caption : captions) {
                QTest::addRow("%s %s", language, caption.row)
                    << locale << caption.window << caption.control << caption.clickFirst;
            }
        }
    }

    void captionsFit()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(bool, clickFirst);
        start(locale);
        // Names the main window's button that opens each of the other windows. A new window in the
        // table of captions needs an entry here too, as value() gives a null pointer for an
        // unknown key.
        const QHash<QString, const char *> openedBy {
            {"DL", "Command3"}, {"Save", "Command1"}, {"LoadFrm", "Command2"}};
        QWidget *shown =
            window == u"Main" ? m_editor->main() : open(openedBy.value(window), qPrintable(window));
        // Used for "Show Extra", a caption that Command6 has only after a click.
        if (clickFirst)
            click(shown, qPrintable(control));
        // The leading :: is needed because the fetched variable "control" hides the function
        // template of that name.
        auto *widget = ::control<QWidget>(shown, control);
        const QString caption = widget->property("text").toString();
        // An empty text would fit anywhere and let the row pass without testing anything.
        QVERIFY(!caption.isEmpty());
        auto *label = qobject_cast<QLabel *>(widget);
        const QRect space = label ? label->contentsRect() : captionSpace(pushButton(widget));
        // The text is measured with the alignment it is drawn with: a label's own, and centred for
        // a button. No word wrap is asked for, so only line breaks in the caption start a new
        // line.
        const int flags = label ? int(label->alignment()) : int(Qt::AlignCenter);
        // The result is placed within the coordinates of the space and may stick out of it. For
        // example, a centred text 90 pixels wide in a space 80 wide overlaps by about 5 on each
        // side, so contains() fails.
        const QRect needed = widget->fontMetrics().boundingRect(space, flags, caption);
        QVERIFY2(space.contains(needed),
                 qPrintable(QStringLiteral("\"%1\" needs %2 x %3 of %4 x %5 pixels")
                                .arg(caption)
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(space.width())
                                .arg(space.height())));
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestEditorLanguages)
#include "tst_editorlanguages.moc"
