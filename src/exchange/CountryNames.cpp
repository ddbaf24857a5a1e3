#include "exchange/CountryNames.h"

#include "browse/DataFolders.h"

#include <QFile>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Beyond this a guess is no slip of the keyboard.
constexpr int kMaxGuessDistance = 2;
// Short names ("US", "UK") are too close to each other to guess at.
constexpr qsizetype kMinGuessLength = 5;

QString Folded(QStringView name) {
    return name.trimmed().toString().toCaseFolded();
}

// The edits that turn one name into the other, up to a limit.
int Distance(const QString& a, const QString& b, int limit) {
    if (std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    std::vector<int> previous(static_cast<std::size_t>(b.size()) + 1);
    std::vector<int> current(previous.size());
    for (std::size_t j = 0; j < previous.size(); ++j)
        previous[j] = static_cast<int>(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        int best = current[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
            best = std::min(best, current[j]);
        }
        if (best > limit)
            return limit + 1;
        std::swap(previous, current);
    }
    return previous.back();
}

} // namespace

const CCountryNames& CCountryNames::Shared() {
    static const CCountryNames kShared = [] {
        QFile file(FindDataFile(u"CountryNames/other-names.txt"_s));
        return file.open(QIODevice::ReadOnly) ? FromText(QString::fromUtf8(file.readAll()))
                                              : CCountryNames();
    }();
    return kShared;
}

CCountryNames CCountryNames::FromText(QStringView text) {
    CCountryNames names;
    for (const QStringView line : text.split(u'\n')) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QList<QStringView> parts = line.split(u'\t');
        const QString listed = parts.front().trimmed().toString();
        for (qsizetype i = 1; i < parts.size(); ++i)
            if (!parts[i].trimmed().isEmpty())
                names.m_listed.insert(Folded(parts[i]), listed);
    }
    return names;
}

std::optional<QString> CCountryNames::ListedName(QStringView name) const {
    const auto found = m_listed.constFind(Folded(name));
    if (found == m_listed.cend())
        return std::nullopt;
    return *found;
}

std::optional<SCountryMatch> MatchCountry(const QString& name, const QStringList& known,
                                          const CCountryNames& names) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty() || trimmed == u"N/A"_s || known.contains(trimmed))
        return std::nullopt;
    const QString folded = Folded(trimmed);
    for (const QString& country : known)
        if (Folded(country) == folded)
            return SCountryMatch{trimmed, country, true};
    if (const std::optional<QString> listed = names.ListedName(trimmed);
        listed && known.contains(*listed))
        return SCountryMatch{trimmed, *listed, true};
    if (folded.size() < kMinGuessLength)
        return std::nullopt;
    int best = kMaxGuessDistance + 1;
    QString guess;
    for (const QString& country : known) {
        const int distance = Distance(folded, Folded(country), kMaxGuessDistance);
        if (distance < best) {
            best = distance;
            guess = country;
        }
    }
    if (guess.isEmpty())
        return std::nullopt;
    return SCountryMatch{trimmed, guess, false};
}
