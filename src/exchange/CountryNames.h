#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The other names of the countries that a file may use ("USA", "Österreich"), read
// from the data file CountryNames/other-names.txt, and the names Vellumark lists
// them by ("U.S.A.", "Austria").
class CCountryNames {
public:
    // The table of the data file, read once.
    static const CCountryNames& Shared();
    // A table from the text of such a file.
    static CCountryNames FromText(QStringView text);

    // The listed name of a country another name stands for; nothing for a name the
    // table does not know.
    std::optional<QString> ListedName(QStringView name) const;

private:
    QHash<QString, QString> m_listed; // other name folded to lower case, listed name
};

// The country a file's name is taken as: the known country of another name, or one
// that differs from it by a slip of one or two letters.
struct SCountryMatch {
    QString name;   // as the file writes it
    QString listed; // a known country
    bool otherName; // the table says so; otherwise it is a guess ("did you mean")
};

// Matches the names of a column against the known countries: names already known
// need nothing, others are looked up by their other names, then guessed.
std::optional<SCountryMatch> MatchCountry(const QString& name, const QStringList& known,
                                          const CCountryNames& names);
