/*
 * Answers country lookups from a hash filled from a text file of country lines. A lookup on an
 * empty table runs the locator, then parses the file piece by piece and keeps the pieces that fit
 * the line format. The locator runs at each load, so a changed database setting takes effect once
 * the table is cleared and a name is looked up again.
 */
#include "browse/ContinentsDb.h"

#include "browse/DataFolders.h"
#include "core/AppSettings.h"

#include <QFile>
#include <QRegularExpression>

#include <optional>

namespace {

// Lines are read in pieces of at most this many bytes, each parsed on its own.
constexpr qint64 kPieceLength = 3999;
// Longer text fields make the line unusable.
constexpr qsizetype kMaxFieldLength = 999;

QString ContinentOfCode(const QString& code) {
    static const QHash<QString, QString> names{
        {QStringLiteral("AF"), QStringLiteral("Africa")},
        {QStringLiteral("AS"), QStringLiteral("Asia")},
        {QStringLiteral("EU"), QStringLiteral("Europe")},
        {QStringLiteral("NA"), QStringLiteral("North America")},
        {QStringLiteral("SA"), QStringLiteral("South America")},
        {QStringLiteral("OC"), QStringLiteral("Oceania")},
        {QStringLiteral("AN"), QStringLiteral("Antarctica")},
    };
    // An unknown code gives an empty string, yet its line still enters the table and so blocks
    // later lines of that name.
    return names.value(code.toUpper());
}

struct SContinentLine {
    QString name;
    QString continent;
};

// "CODE CODE CODE NUMBER NAME": the name is the rest of the line, so it may hold blanks.
std::optional<SContinentLine> ParseLine(const QString& line) {
    if (line.startsWith(u'#'))
        return std::nullopt;
    // The lazy last group leaves trailing blanks and the line end outside the name, so "EU DE DEU
    // 276 Germany" stores "germany" with "Europe".
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\S+)\\s+(\\S+)\\s+(\\S+)\\s+([+-]?\\d+)\\s+(\\S.*?)\\s*$"));
    const auto match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    for (const int field : {1, 2, 3, 5}) {
        if (match.capturedLength(field) > kMaxFieldLength)
            return std::nullopt;
    }
    bool isNumber = false;
    // The pattern admits any count of digits; a number beyond the int range, such as 3000000000,
    // drops the line.
    match.captured(4).toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return SContinentLine{match.captured(5).toLower(), ContinentOfCode(match.captured(1))};
}

QString LocateByDatabaseSetting() {
    return FindDataFile(QStringLiteral("Continents/") +
                        CAppSettings::Read(Settings::DatabaseContinents) + QStringLiteral(".dat"));
}

} // namespace

CContinentsDb::CContinentsDb() : CContinentsDb(&LocateByDatabaseSetting) {}

CContinentsDb::CContinentsDb(FileLocator locate) : m_locate(std::move(locate)) {}

QString CContinentsDb::Continent(const QString& countryName) {
    if (m_table.isEmpty())
        Load();
    return m_table.value(countryName.toLower());
}

void CContinentsDb::Load() {
    const QString path = m_locate();
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    while (!file.atEnd()) {
        const QString piece = QString::fromUtf8(file.readLine(kPieceLength + 1));
        const auto line = ParseLine(piece);
        // The first line of a name wins.
        if (line && !m_table.contains(line->name))
            m_table.insert(line->name, line->continent);
    }
}
