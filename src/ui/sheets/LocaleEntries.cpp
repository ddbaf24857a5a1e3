#include "ui/sheets/LocaleEntries.h"

#include <QRegularExpression>

namespace {

// Where the built-in list names a country otherwise than the locale data.
struct SCountryAlias {
    QLocale::Territory territory;
    const char* title;
};

constexpr SCountryAlias kAliases[] = {
    {QLocale::UnitedStates, "U.S.A."},
    {QLocale::Russia, "Russian Federation"},
};

// The currency's whole name, then its words from the last ("US Dollar": "Dollar").
void AddCurrencyName(const QString& name, QStringList& titles) {
    if (name.isEmpty())
        return;
    titles << name;
    QStringList words = name.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (auto word = words.crbegin(); word != words.crend(); ++word)
        if (!titles.contains(*word))
            titles << *word;
}

} // namespace

QStringList LocaleCountryTitles(const QLocale& locale) {
    QStringList titles;
    const QLocale::Territory territory = locale.territory();
    if (territory == QLocale::AnyTerritory || locale.language() == QLocale::C)
        return titles;
    for (const SCountryAlias& alias : kAliases)
        if (alias.territory == territory)
            titles << QString::fromLatin1(alias.title);
    titles << QLocale::territoryToString(territory);
    return titles;
}

QStringList LocaleCurrencyTitles(const QLocale& locale) {
    QStringList titles;
    if (locale.territory() == QLocale::AnyTerritory || locale.language() == QLocale::C)
        return titles;
    // The English name where the locale data have one for the country, as the built-in
    // list is in English; then the name in the locale's own language.
    const QLocale english(QLocale::English, locale.territory());
    if (english.territory() == locale.territory())
        AddCurrencyName(english.currencySymbol(QLocale::CurrencyDisplayName), titles);
    AddCurrencyName(locale.currencySymbol(QLocale::CurrencyDisplayName), titles);
    return titles;
}
