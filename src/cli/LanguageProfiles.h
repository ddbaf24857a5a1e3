#pragma once

#include <QString>
#include <QStringList>

// Invented authors, publishers and printers of the books and posters of a language.
// The names are made up from common given names and family names, none taken from a
// known person. ASCII only, so that every code page stores them.
struct SLanguageProfile {
    QString language;
    QStringList womensNames;
    QStringList mensNames;
    QStringList familyNames;
    // A woman's form of each family name where the language has one; empty: the same.
    QStringList womensFamilyNames;
    QStringList publishers;
    QStringList printers;
};

// The profile of a language of CountryProfiles(); the English one for any other.
const SLanguageProfile& LanguageProfileOf(const QString& language);
