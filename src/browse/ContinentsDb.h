#pragma once

#include <QHash>
#include <QString>

#include <functional>

// Country name to continent, read from the continent database file on first use.
class CContinentsDb {
public:
    // Gives the path of the file to read; empty when there is none.
    using FileLocator = std::function<QString()>;

    // Reads "Continents/<Database Continents setting>.dat" from the data folders.
    CContinentsDb();
    explicit CContinentsDb(FileLocator locate);

    // The continent of a country name, without regard to case; empty when unknown.
    // An empty table is loaded first, so a missing file is looked for again next time.
    QString Continent(const QString& countryName);
    // Forgets the table; the next lookup reads the file again.
    void Clear() { m_table.clear(); }

private:
    void Load();

    FileLocator m_locate;
    QHash<QString, QString> m_table; // lower-case name -> continent
};
