/*
 * Opens dotwren's window under a German and an English locale and checks its captions, the
 * accessible name of a box, the code field's context menu and whether the German captions fit.
 * Each test calls start(), which sets the default locale, then loads the catalogue, then builds
 * the window; cleanup() undoes this in reverse. Controls are looked up by their object names,
 * which are the same in both languages.
 */
#include "patterneditor/window/main.h"
#include "platform/catalogues/translations.h"

#include "tests/support/control.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

namespace {

const QLocale german(QLocale::German, QLocale::Germany);
const QLocale english(QLocale::English, QLocale::UnitedStates);

} // namespace

// dotwren's window in the user's language, with its catalogue installed as
// the program installs it.
class TestPatternEditorLanguages : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<platform::Translations> m_translations;
    std::unique_ptr<patterneditor::Main> m_main;

    // The order matters: Translations is given only the program's name, so the locale has to be
    // set by then, and a caption fetched while the window is built comes from the catalogues
    // installed at that moment.
    void start(const QLocale &locale)
    {
        QLocale::setDefault(locale);
        m_translations = std::make_unique<platform::Translations>(QStringLiteral("dotwren"));
        m_main = std::make_unique<patterneditor::Main>();
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
    }
    // Reads the text as a Qt property, so one helper serves buttons, labels and line edits alike.
    QString text(const char *name) const
    {
        return control<QWidget>(m_main.get(), name)->property("text").toString();
    }

private slots:
    // Runs after every data row as well, so each row starts without a window or catalogue from the
    // one before, and with the C locale as default.
    void cleanup()
    {
        m_main.reset();
        m_translations.reset();
        QLocale::setDefault(QLocale::c());
    }

    void window_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QStringList>("captions"); // Command1, Label1, Label2, Label3
        QTest::addColumn<QString>("box");
        QTest::newRow("German")
            << german << ":/i18n/dotwren_de.qm"
            << QStringList {"Fertig", "(Cursorzeile)", "Name:",
                            "Dotwren\nvon den Dotwren-Entwicklern\n\nDotwren entwirft eigene "
                            "Zeichen für HD44780 und kompatible LCDs."}
            << "Zeile 8, Spalte 5";
        // English expects no catalogue: the captions are the source texts themselves.
        QTest::newRow("English")
            << english << QString()
            << QStringList {"Done", "(Cursor Line)", "Name:",
                            "Dotwren\nby the Dotwren developers\n\nDotwren designs custom "
                            "characters for HD44780 and compatible LCDs."}
            << "row 8, column 5";
    }

    void window()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(QStringList, captions);
        QFETCH(QString, box);
        start(locale);
        // value(0) gives an empty string when the list is empty, so the English row needs no case
        // of its own.
        QCOMPARE(m_translations->files().value(0), catalogue);
        QCOMPARE(m_main->windowTitle(), QStringLiteral("Dotwren"));
        // The extra parentheses keep the macro from taking the commas in the braces as separate
        // arguments.
        QCOMPARE((QStringList {text("Command1"), text("Label1"), text("Label2"), text("Label3")}),
                 captions);
        // Boxes are numbered from 0, five to a row: 39 = 7 * 5 + 4, the last box of the eighth
        // row.
        QCOMPARE(control<QCheckBox>(m_main.get(), "Px_39")->accessibleName(), box);
        // The name and the code line are program code, in any language.
        QCOMPARE(text("CharName"), QStringLiteral("Char0"));
        // Px_0 is the leftmost box of the first row, worth 0x10, so the first value becomes $10
        // and the rest stay $0.
        QTest::mouseClick(control<QCheckBox>(m_main.get(), "Px_0"), Qt::LeftButton);
        QCOMPARE(text("Code"), QStringLiteral("Char0 data $10,$0,$0,$0,$0,$0,$0,$0"));
    }

    void codeMenu_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("German") << german
                                << QStringList {"Als C kopieren", "Als Arduino kopieren",
                                                "Als MicroPython kopieren",
                                                "Kästchen aus der Zwischenablage setzen"};
        QTest::newRow("English") << english
                                 << QStringList {"Copy as C", "Copy as Arduino",
                                                 "Copy as MicroPython", "Set Boxes from Clipboard"};
    }

    void codeMenu()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, entries);
        start(locale);
        auto *code = control<QLineEdit>(m_main.get(), "Code");
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                                code->mapToGlobal(QPoint(4, 4)));
        // The event is sent directly, and the menu must be open without blocking when this
        // returns, or the next line could not find it.
        QCoreApplication::sendEvent(code, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList shown;
        // Only the first entries are compared; others may follow them in the menu.
        for (const QAction *action : menu->actions().mid(0, entries.size()))
            shown << action->text();
        // Closed before the comparison, because a failing QCOMPARE returns at once and would leave
        // the popup open. The texts have been copied by then, so the menu is no longer needed.
        menu->close();
        QCOMPARE(shown, entries);
    }

    void germanCaptionsFit()
    {
        start(german);
        auto *done = control<QPushButton>(m_main.get(), "Command1");
        QStyleOptionButton option;
        option.initFrom(done);
        option.text = done->text();
        // The style tells how much width is left for the caption inside the button's frame, which
        // is less than the button's own width.
        const int space =
            done->style()->subElementRect(QStyle::SE_PushButtonContents, &option, done).width();
        QVERIFY(done->fontMetrics().horizontalAdvance(done->text()) <= space);
        for (const char *name : {"Label1", "Label2", "Label3"}) {
            auto *label = control<QLabel>(m_main.get(), name);
            // Measures the text as the label lays it out, with its alignment and, where it is set,
            // word wrap. Without the wrap flag a wrapped label would be measured as far too wide.
            const QRect needed = label->fontMetrics().boundingRect(
                label->contentsRect(),
                (label->wordWrap() ? int(Qt::TextWordWrap) : 0) | int(label->alignment()),
                label->text());
            QVERIFY2(label->contentsRect().contains(needed), name);
        }
    }
};

QTEST_MAIN(TestPatternEditorLanguages)
#include "tst_patterneditorlanguages.moc"
