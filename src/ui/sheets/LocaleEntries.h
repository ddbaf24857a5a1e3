#pragma once

#include <QLocale>
#include <QStringList>

// The titles the built-in lists may give the country and the currency of a locale,
// best first; none for a locale without a country (C).
QStringList LocaleCountryTitles(const QLocale& locale);
QStringList LocaleCurrencyTitles(const QLocale& locale);
