/*
 * Tests how the user's interface languages are cut down to those worth translating for, and how
 * catalogues are installed for the default locale. Each data function fills a table, and the test
 * of the same name runs once per row, fetching its columns by name. Installed catalogues are
 * checked twice over, by the list of files and by what QCoreApplication::translate returns. The
 * default locale is shared by the whole process, so it is set before the object under test is
 * built and put back after each row.
 */
#include "platform/catalogues/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#include <memory>

namespace {

// QStringLiteral takes a literal only, so the build has to define the macro with its quotes.
const QString qtCatalogues = QStringLiteral(PK_QT_CATALOGUES);

// Shows whether Qt's own base catalogue is in effect: without a translation, translate returns the
// source text.
QString yes()
{
    return QCoreApplication::translate("QPlatformTheme", "&Yes");
}

QString load()
{
    return QCoreApplication::translate("Sample", "Load");
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every row, a failed one too, so no row's locale reaches the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void translationLanguages_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("languages");
        QTest::newRow("German") << QStringList {"de-DE", "de"} << QStringList {"de-DE", "de"};
        QTest::newRow("French, then German")
            << QStringList {"fr-FR", "de-DE"} << QStringList {"fr-FR", "de-DE"};
        // English ends the list, and here it comes first, so nothing is left, not even the German
        // after it.
        QTest::newRow("English before German") << QStringList {"en-GB", "de-DE"} << QStringList {};
        // The cut falls at en-US: de-AT before it stays, and fr after it goes.
        QTest::newRow("English after German")
            << QStringList {"de-AT", "en-US", "fr"} << QStringList {"de-AT"};
        QTest::newRow("English alone") << QStringList {"en"} << QStringList {};
        QTest::newRow("none") << QStringList {} << QStringList {};
    }

    void translationLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, languages);
        QCOMPARE(platform::translationLanguages(uiLanguages), languages);
    }

    // The program's catalogue decides the language; Qt's follow it where
    // they are there, and are left out where the program has no catalogue.
    void installsForTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("yes");
        // The comparison is of ordered lists: the program's catalogue first, then Qt's in the
        // order asked for, with nothing in the place of qtmissing.
        const QStringList german {":/i18n/sample_de.qm", qtCatalogues + "/qtbase_de.qm",
                                  qtCatalogues + "/qtserialport_de.qm"};
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << german << "Laden"
                                << "&Ja";
        QTest::newRow("Swiss German")
            << QLocale(QLocale::German, QLocale::Switzerland) << german << "Laden"
            << "&Ja";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << QStringList {}
                                << "Load"
                                << "&Yes";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                 << QStringList {} << "Load"
                                 << "&Yes";
    }

    void installsForTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, files);
        QFETCH(QString, load);
        QFETCH(QString, yes);
        // The constructor below is given no locale, so the default has to be in place first.
        QLocale::setDefault(locale);
        {
            // qtmissing stands for a catalogue that Qt's folder lacks.
            const platform::Translations translations(QStringLiteral("sample"),
                                                      {QStringLiteral("qtbase"),
                                                       QStringLiteral("qtmissing"),
                                                       QStringLiteral("qtserialport")},
                                                      qtCatalogues);
            QCOMPARE(translations.files(), files);
            // The leading colons are needed: the fetched variables load and yes hide the functions
            // of the same names.
            QCOMPARE(::load(), load);
            QCOMPARE(::yes(), yes);
            QCOMPARE(QCoreApplication::translate("QSerialPort", "Device is not open"),
                     files.isEmpty() ? QStringLiteral("Device is not open")
                                     : QStringLiteral("Gerät nicht geöffnet"));
        }
        // Gone with the object.
        QCOMPARE(::load(), QStringLiteral("Load"));
        QCOMPARE(::yes(), QStringLiteral("&Yes"));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
