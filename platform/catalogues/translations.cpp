/*
 * Settles on one language for the whole program: the first of the user's languages that has a
 * catalogue of the program's own. The application must exist before a Translations is made and
 * outlive it. m_translators owns the translators, while the application merely refers to them.
 */
#include "platform/catalogues/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace platform {

namespace {

// Where qt_add_translations puts the programs' catalogues in their resources.
constexpr char catalogueFolder[] = ":/i18n";

} // namespace

QStringList translationLanguages(const QStringList &uiLanguages)
{
    QStringList languages;
    for (const QString &language : uiLanguages) {
        // Drops English and whatever follows it: de, en_GB, fr leaves only de.
        if (QLocale(language).language() == QLocale::English)
            break;
        languages << language;
    }
    return languages;
}

Translations::Translations(const QString &catalogue, const QStringList &qtCatalogues,
                           const QString &qtFolder)
{
    for (const QString &language : translationLanguages(QLocale().uiLanguages())) {
        const QLocale locale(language);
        // Qt's catalogues wait for the program's own, so a language the program lacks is passed
        // over entirely.
        if (!install(locale, catalogue, QString::fromLatin1(catalogueFolder)))
            continue;
        // The result is ignored on purpose: without Qt's catalogue the program's texts still
        // count.
        for (const QString &qtCatalogue : qtCatalogues)
            install(locale, qtCatalogue, qtFolder);
        return;
    }
}

Translations::~Translations()
{
    // Has to come before the members are destroyed, or the application would be left with dangling
    // pointers.
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

bool Translations::install(const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    // load() also tries shorter names, so a locale of de_AT can find a file ending in _de.qm.
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return false;
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    // Kept only once installed; on the failures above the translator is deleted on return. The
    // order of these additions is the order of files().
    m_translators.push_back(std::move(translator));
    return true;
}

QStringList Translations::files() const
{
    QStringList files;
    for (const auto &translator : m_translators)
        files << translator->filePath();
    return files;
}

} // namespace platform
