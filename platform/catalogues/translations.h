#pragma once

#include <QLibraryInfo>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace platform {

// The user's languages from the most preferred, up to the first English one:
// the texts are written in English, so a user who puts English before German
// reads English.
QStringList translationLanguages(const QStringList &uiLanguages);

// A program's texts in the user's language, installed in the application for
// as long as this lives: the program's catalogue from its resources
// (":/i18n/<catalogue>_de.qm") in the first of the user's languages that it
// has, then Qt's own catalogues (qtbase...) in that same language where Qt's
// translations are installed, so that the standard buttons of a message box
// agree with the text above them. Qt Core only: for a command line too.
class Translations
{
public:
    explicit Translations(
        const QString &catalogue, const QStringList &qtCatalogues = {QStringLiteral("qtbase")},
        const QString &qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The files installed, the program's catalogue first; none for English.
    QStringList files() const;

private:
    bool install(const QLocale &locale, const QString &name, const QString &folder);

    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

} // namespace platform
