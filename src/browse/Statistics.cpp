#include "browse/Statistics.h"
#include "browse/StatisticsCounts.h"

#include "core/Collection.h"
#include "core/DisplayFormats.h"
#include "core/KindNames.h"

#include <QSet>

namespace {

using Lines = std::vector<SStatLine>;

// Icons of the tree strip.
constexpr int kIconQuality = 0;
constexpr int kIconCountry = 2;
constexpr int kIconCurrency = 6;
constexpr int kIconItems = 7;
constexpr int kIconFigure = 12;

// "Coin" and "Coins" for a coin document.
struct SKindWords {
    QString kind;
    QString kinds;
};

SKindWords WordsOf(CollectibleKind kind) {
    const QString singular = KindName(static_cast<int>(kind), false, true);
    // The plural is the singular with "s" appended; there is no table of irregular forms.
    return {singular, singular + QLatin1Char('s')};
}

// A line built without a link leads to no other view.
SStatLine Line(const QString& label, const QString& value, const QString& comment, int icon,
               std::optional<ViewKind> link = std::nullopt) {
    return {label, value, comment, icon, link};
}

// Digits are not grouped, which also suits the years that AppendYearLines and AppendOldestYear
// format here: 1985 stays "1985".
QString Count(int count) {
    return QString::number(count);
}

// The arrow tells the user that the line leads to another view, so use this together with a link;
// ShareLine, whose lines have none, leaves it out.
QString LinkComment(const QString& text) {
    return text + QStringLiteral(" ->");
}

// The full title of the first item in list order that passes the test; empty when none.
template <class Test> QString TitleOfFirst(const CItemList& items, Test test) {
    // The search stops at the first match, so among items that tie, such as several of the oldest
    // year, the one earliest in the list gives the title.
    for (int i = 0; i < items.Count(); ++i)
        if (test(*items.At(i)))
            return items.At(i)->GetFullTitle();
    return {};
}

// Runs for an empty collection too, so these lines and their links are there even when all counts
// are 0.
void AppendTotals(Lines& lines, const CCollection& collection, const QString& kinds) {
    const QString arrow = QStringLiteral("->");
    lines.push_back(
        Line(kinds, Count(collection.Items().Count()), arrow, kIconItems, ViewKind::Collection));
    lines.push_back(Line(QStringLiteral("Total Currencies"), Count(collection.Currencies().Count()),
                         arrow, kIconCurrency, ViewKind::Currencies));
    lines.push_back(Line(QStringLiteral("Total Countries"), Count(collection.Countries().Count()),
                         arrow, kIconCountry, ViewKind::Countries));
    lines.push_back(Line(QStringLiteral("Total Quality levels"),
                         Count(collection.QualityLevels().Count()), arrow, kIconQuality,
                         ViewKind::QualityLevels));
}

// Entries whose name at least one item carries exactly.
int CountUsedEntries(const CEntryList& entries, const QSet<QString>& used) {
    int count = 0;
    // Entries are counted, not names: a name that items carry but no entry has adds nothing. With
    // the entries Euro, Yen and Dollar and the used names Euro and Franc the result is 1.
    for (int i = 0; i < entries.Count(); ++i)
        count += used.contains(entries.At(i)->GetTitle()) ? 1 : 0;
    return count;
}

struct SUsageLine {
    QString label;
    // Label of the second line, the average number of items per used entry.
    QString perLabel;
    int icon;
    ViewKind link;
};

// How many entries the items use, and the items per used entry.
void AppendUsage(Lines& lines, const CEntryList& entries, const QSet<QString>& usedNames,
                 int itemCount, const SUsageLine& texts) {
    const int used = CountUsedEntries(entries, usedNames);
    SStatLine line = Line(texts.label, Count(used), {}, texts.icon);
    // An empty entry list has nothing to take a share of, so its line shows 0 without comment or
    // link.
    if (!entries.IsEmpty()) {
        line.comment = LinkComment(SharePercent(used, entries.Count()));
        line.link = texts.link;
    }
    lines.push_back(line);
    // Guards the division, since no entry may be in use. Both counts become float first: 7 items
    // over 2 used entries give 3.5, not 3.
    if (used > 0)
        lines.push_back(Line(texts.perLabel, DisplayFormats::Number(float(itemCount) / float(used)),
                             {}, kIconFigure));
}

void AppendUsages(Lines& lines, const CCollection& collection, const SItemFigures& figures,
                  const QString& kinds) {
    AppendUsage(lines, collection.Currencies(), figures.currencies, figures.items,
                {QStringLiteral("Currencies in collection"),
                 kinds + QStringLiteral(" per Currency"), kIconCurrency, ViewKind::ByCurrencyName});
    AppendUsage(lines, collection.Countries(), figures.countries, figures.items,
                {QStringLiteral("Countries in collection"), kinds + QStringLiteral(" per Country"),
                 kIconCountry, ViewKind::ByCountry});
}

// A count with its share of all items.
SStatLine ShareLine(const QString& label, int count, int itemCount) {
    return Line(label, Count(count), SharePercent(count, itemCount), kIconItems);
}

void AppendPurchaseCounts(Lines& lines, const SItemFigures& figures, const QString& kinds) {
    lines.push_back(
        ShareLine(QStringLiteral("Not bought ") + kinds, figures.NotBought(), figures.items));
    lines.push_back(ShareLine(QStringLiteral("Bought ") + kinds, figures.bought, figures.items));
    lines.push_back(ShareLine(kinds + QStringLiteral(" with Real Price"), figures.withRealPrice,
                              figures.items));
}

// The texts of one group of price lines.
struct SPriceTexts {
    // Patterns for QString::arg, filled in AppendPriceLines. The markers must agree with the
    // arguments passed there: one for the total and the two average labels, two for the comments
    // of the averages, three for forAllComment, none for forAll.
    const char* total;
    const char* average;
    const char* averageComment;
    const char* boughtAverage;
    const char* boughtAverageComment;
    const char* forAll;
    const char* forAllComment;
};

// Initialized by position, so the texts must stay in the order of the fields of SPriceTexts.
constexpr SPriceTexts kPriceTexts{
    "Price of all %1",
    "Avr. %1 price",
    "Price of all %1 divided on %2 count",
    "Bought %1 avr. price",
    "Price of all bought %1 divided on bought %2 count",
    "Price for all",
    "Price of all bought %1 + not bought %2 * avr. bought %3's price",
};

constexpr SPriceTexts kRealPriceTexts{
    "Real Price of all %1",
    "Avr. %1 real price",
    "Real Price of all %1 divided on %2 count",
    "Bought %1 avr. Real price",
    "Real Price of all bought %1 divided on bought %2 count",
    "Real Price for all",
    "Real Price of all bought %1 + not bought %2 * avr. bought %3's price",
};

SStatLine PriceLine(const QString& label, float price, const QString& comment = {}) {
    return Line(label, DisplayFormats::Price(price), comment, kIconFigure);
}

// A sum or an average: two decimals, whatever the prices' own decimals.
SStatLine MoneyLine(const QString& label, double amount, const QString& comment = {}) {
    return Line(label, DisplayFormats::Money(amount), comment, kIconFigure);
}

// The sum counts only while some item has this price; the "bought" figures divide
// by the bought items also for real prices.
void AppendPriceLines(Lines& lines, const SPriceTexts& texts, const SKindWords& words, double sum,
                      int withPrice, const SItemFigures& figures) {
    const auto text = [](const char* pattern) { return QString::fromLatin1(pattern); };
    if (withPrice > 0)
        lines.push_back(MoneyLine(text(texts.total).arg(words.kinds), sum));
    const double counted = withPrice > 0 ? sum : 0;
    if (!(counted > 0))
        return;
    lines.push_back(MoneyLine(text(texts.average).arg(words.kind), counted / figures.items,
                              text(texts.averageComment).arg(words.kinds, words.kinds)));
    if (figures.bought == 0)
        return;
    const double bought = figures.bought;
    lines.push_back(MoneyLine(text(texts.boughtAverage).arg(words.kind), counted / bought,
                              text(texts.boughtAverageComment).arg(words.kinds, words.kinds)));
    lines.push_back(MoneyLine(text(texts.forAll), counted + figures.NotBought() * counted / bought,
                              text(texts.forAllComment).arg(words.kind, words.kind, words.kind)));
}

// A type without coins gets no line, unlike the purchase and in-use counts, which are shown at 0
// too.
void AppendCoinTypes(Lines& lines, const SItemFigures& figures) {
    if (figures.commemorative > 0)
        lines.push_back(Line(QStringLiteral("Commemorative coins:"), Count(figures.commemorative),
                             LinkComment(SharePercent(figures.commemorative, figures.items)),
                             kIconItems, ViewKind::Commemorative));
    if (figures.nonCirculatingLegalTender > 0)
        lines.push_back(Line(QStringLiteral("NCLT coins:"),
                             Count(figures.nonCirculatingLegalTender),
                             SharePercent(figures.nonCirculatingLegalTender, figures.items) +
                                 QStringLiteral(", Non circulating legal tender"),
                             kIconItems));
}

void AppendOldestYear(Lines& lines, const CItemList& items, const SItemFigures& figures,
                      const QString& kind) {
    const QString label = QStringLiteral("Oldest %1 year").arg(kind);
    const int oldest = figures.oldestYear;
    if (oldest == kEndOfYears) {
        lines.push_back(Line(label, QStringLiteral("n/a"), {}, kIconFigure));
        return;
    }
    const auto hasOldest = [oldest](const CCollectible& item) {
        return item.Year().IsKnown() && item.Year().GetYear() == oldest;
    };
    lines.push_back(Line(label, DisplayFormats::YearNumber(oldest), TitleOfFirst(items, hasOldest),
                         kIconFigure));
    const int period = figures.lastYear - oldest + 1;
    const QString format = period > 1 ? QStringLiteral("%1 years") : QStringLiteral("%1 year");
    lines.push_back(Line(QStringLiteral("Collection Period"), format.arg(period), {}, kIconItems));
}

void AppendYearLines(Lines& lines, const CItemList& items, const SItemFigures& figures,
                     const SKindWords& words) {
    const SStatLine withoutYearLine =
        Line(words.kinds + QStringLiteral(" without year"), Count(figures.withoutYear),
             LinkComment(SharePercent(figures.withoutYear, figures.items)), kIconItems,
             ViewKind::WithoutYear);
    if (figures.withoutYear < figures.items) {
        lines.push_back(Line(QStringLiteral("Avr. %1 year").arg(words.kind),
                             DisplayFormats::YearNumber(figures.AverageYear()), {}, kIconFigure));
        AppendOldestYear(lines, items, figures, words.kind);
    }
    lines.push_back(withoutYearLine);
}

void AppendInUse(Lines& lines, const SItemFigures& figures, const QString& kinds) {
    lines.push_back(
        ShareLine(kinds + QStringLiteral(" that are still in use"), figures.inUse, figures.items));
    lines.push_back(
        ShareLine(kinds + QStringLiteral(" that are not in use"), figures.notInUse, figures.items));
}

using PriceOf = float (CItemPrice::*)() const;

// The largest price (or real price) and the first item that has it.
void AppendMaximum(Lines& lines, const CItemList& items, float maximum, PriceOf priceOf,
                   const QString& label) {
    // Without a price above zero there is no line; this also keeps the search from matching items
    // whose price is 0.
    if (!(maximum > 0))
        return;
    // The comparison of floats is exact, so the maximum must be an unrounded value of the same
    // getter. A rounded one could match no item and leave the comment empty.
    const QString title = TitleOfFirst(
        items, [&](const CCollectible& item) { return (item.Price().*priceOf)() == maximum; });
    lines.push_back(PriceLine(label, maximum, title));
}

bool IsMoneyKind(CollectibleKind kind) {
    return kind == CollectibleKind::Coin || kind == CollectibleKind::Banknote;
}

} // namespace

std::vector<SStatLine> StatisticsLines(const CCollection& collection) {
    const SKindWords words = WordsOf(collection.Kind());
    Lines lines;
    AppendTotals(lines, collection, words.kinds);
    const CItemList& items = collection.Items();
    if (items.IsEmpty())
        return lines;
    const SItemFigures figures = ItemFiguresOf(items);
    AppendUsages(lines, collection, figures, words.kinds);
    AppendPurchaseCounts(lines, figures, words.kinds);
    AppendPriceLines(lines, kPriceTexts, words, figures.priceSum, figures.bought, figures);
    AppendPriceLines(lines, kRealPriceTexts, words, figures.realPriceSum, figures.withRealPrice,
                     figures);
    if (collection.Kind() == CollectibleKind::Coin)
        AppendCoinTypes(lines, figures);
    AppendYearLines(lines, items, figures, words);
    if (IsMoneyKind(collection.Kind()))
        AppendInUse(lines, figures, words.kinds);
    AppendMaximum(lines, items, figures.maxPrice, &CItemPrice::GetPrice,
                  QStringLiteral("Max %1 price").arg(words.kind));
    AppendMaximum(lines, items, figures.maxRealPrice, &CItemPrice::GetRealPrice,
                  QStringLiteral("Max %1 real price").arg(words.kind));
    return lines;
}
