#include "browse/Statistics.h"
#include "browse/StatisticsCounts.h"

#include "browse/CollectionTree.h"
#include "core/Collection.h"
#include "core/DisplayFormats.h"

#include <QHash>

#include <array>
#include <cmath>
#include <iterator>

namespace {

// For groups that stand for no entry: the row data is the count itself, so two groups of equal
// size carry equal row data.
SGroupRow CountRow(const QString& label, int count) {
    SGroupRow row;
    row.label = label;
    row.count = count;
    row.rowData = static_cast<std::uint32_t>(count);
    return row;
}

// Every entry in list order that at least one item names exactly in the field.
std::vector<SGroupRow> EntryRows(const CEntryList& entries, const CItemList& items,
                                 const SRecordField& field) {
    // Counting first and looking up afterwards needs one pass over each list. A text that is no
    // entry's title stays in the map without a row, so the rows can add up to fewer than all
    // items.
    QHash<QString, int> counts;
    for (int i = 0; i < items.Count(); ++i)
        ++counts[field.access.text(*items.At(i))];
    std::vector<SGroupRow> rows;
    for (int i = 0; i < entries.Count(); ++i) {
        const CEntryBase* entry = entries.At(i);
        // A title that no item names gives 0 here, which leaves the entry out.
        const int count = counts.value(entry->GetTitle());
        if (count == 0)
            continue;
        SGroupRow row;
        row.label = entry->GetTitle();
        row.count = count;
        row.rowData = entry->GetKey();
        row.entry = entry;
        rows.push_back(row);
    }
    return rows;
}

std::vector<SGroupRow> YearRows(const CItemList& items) {
    std::vector<SGroupRow> rows;
    for (const auto& [year, count] : KnownYearCounts(items)) {
        rows.push_back(CountRow(YearLabel(year), count));
        if (year != 0)
            rows.back().year = year;
    }
    return rows;
}

// A row closes when the next year, or the end mark, lies in another hundred.
std::vector<SGroupRow> CenturyRows(const CItemList& items) {
    const std::map<int, int> years = KnownYearCounts(items);
    std::vector<SGroupRow> rows;
    // The sum of the hundred being read. With 1898: 2, 1899: 1 and 1901: 3, the step at 1899
    // closes a row of 3 because 19 differs from 18, and 1901 closes a second row of 3 against the
    // end mark.
    int sum = 0;
    for (auto it = years.begin(); it != years.end(); ++it) {
        sum += it->second;
        const auto next = std::next(it);
        // The end mark must lie in another hundred than the last year, or the last row would never
        // be added.
        const int nextYear = next == years.end() ? kEndOfYears : next->first;
        if (nextYear / 100 == it->first / 100)
            continue;
        rows.push_back(
            CountRow(DisplayFormats::Century(DisplayFormats::CenturyOfYear(it->first)), sum));
        sum = 0;
    }
    return rows;
}

std::vector<SGroupRow> NominalRows(const CItemList& items, const SRecordField& nominalField) {
    // Sorted by value, so the rows rise from the smallest nominal. A NaN key would break the map's
    // order, since every less-than comparison with it is false.
    std::map<float, int> counts;
    for (int i = 0; i < items.Count(); ++i) {
        const float nominal = nominalField.access.value(*items.At(i)).number;
        // NaN equals no nominal, not even itself.
        if (!std::isnan(nominal))
            ++counts[nominal];
    }
    std::vector<SGroupRow> rows;
    for (const auto& [nominal, count] : counts)
        rows.push_back(CountRow(DisplayFormats::Number(nominal), count));
    return rows;
}

// Every calendar year from the first to the last income year, empty ones included.
std::vector<SGroupRow> IncomeYearRows(const CItemList& items) {
    std::map<int, int> counts;
    for (int i = 0; i < items.Count(); ++i)
        if (const std::int64_t income = items.At(i)->GetIncomeDate();
            income != DisplayFormats::kUnknownTime)
            ++counts[LocalYear(income)];
    std::vector<SGroupRow> rows;
    if (counts.empty())
        return rows;
    int total = 0;
    for (int year = counts.begin()->first; year <= counts.rbegin()->first; ++year) {
        const auto found = counts.find(year);
        const int count = found == counts.end() ? 0 : found->second;
        total += count;
        SGroupRow row = CountRow(QString::number(year), count);
        row.total = QString::number(total);
        row.year = year;
        rows.push_back(row);
    }
    return rows;
}

// Groups in order of first appearance; case is ignored and the first spelling kept.
class CTextGroups {
public:
    // "Euro", "euro", "Euro" give one row with count 3: the first makes it, the second finds it by
    // its lower-case key, the third by its exact spelling.
    void Count(const QString& text) {
        // Most texts repeat a spelling met before: that lookup needs no lower-casing.
        auto exact = m_rowOfSpelling.constFind(text);
        if (exact == m_rowOfSpelling.cend())
            exact = m_rowOfSpelling.insert(text, RowOfNewSpelling(text));
        ++m_rows[static_cast<size_t>(exact.value())].count;
    }

    // Ends the grouping: the maps keep indices into rows that have been moved out, so Count must
    // not be called afterwards.
    std::vector<SGroupRow> TakeRows() {
        for (SGroupRow& row : m_rows)
            row.rowData = static_cast<std::uint32_t>(row.count);
        return std::move(m_rows);
    }

private:
    // Gives the index of the spelling's group and adds the group when its lower-case key is new.
    // The count is left to the caller, which adds one for old and new groups alike.
    qsizetype RowOfNewSpelling(const QString& text) {
        const QString key = text.toLower();
        auto it = m_rowOfKey.constFind(key);
        if (it != m_rowOfKey.cend())
            return it.value();
        SGroupRow row;
        row.label = text;
        m_rows.push_back(row);
        return m_rowOfKey.insert(key, qsizetype(m_rows.size()) - 1).value();
    }

    // Indices, not pointers, because m_rows moves its elements when it grows.
    QHash<QString, qsizetype> m_rowOfSpelling;
    QHash<QString, qsizetype> m_rowOfKey;
    std::vector<SGroupRow> m_rows;
};

// A kind without the field counts every item in one group without a text.
std::vector<SGroupRow> TextRows(const CItemList& items, const SRecordField* field) {
    CTextGroups groups;
    for (int i = 0; i < items.Count(); ++i)
        groups.Count(field ? field->access.text(*items.At(i)) : QString());
    return groups.TakeRows();
}

std::vector<SGroupRow> ContinentRows(const CItemList& items) {
    static const std::array<QString, 7> kContinents = {
        QStringLiteral("Africa"),        QStringLiteral("Asia"),          QStringLiteral("Europe"),
        QStringLiteral("North America"), QStringLiteral("South America"), QStringLiteral("Oceania"),
        QStringLiteral("Antarctica")};
    QHash<QString, int> counts;
    for (int i = 0; i < items.Count(); ++i)
        ++counts[items.At(i)->GetGroupText(ViewKind::ByContinent)];
    std::vector<SGroupRow> rows;
    // All seven rows appear, zeros included. An item whose text is none of these names gets no
    // row, though it still counts in the total behind the percentages.
    for (const QString& continent : kContinents)
        rows.push_back(CountRow(continent, counts.value(continent)));
    return rows;
}

std::vector<SGroupRow> RowsOf(const CCollection& collection, ViewKind view) {
    const CItemList& items = collection.Items();
    // Null when the kind has no field for the view: texts then fall into one group, while entries
    // and nominals give no rows.
    const SRecordField* field = items.Fields().OfGrouping(view);
    switch (GroupingOfView(view)) {
    case GroupingForm::Texts:
        return TextRows(items, field);
    case GroupingForm::Entries:
        // Every view of this form must have an entry list, as the optional is read unchecked.
        return field ? EntryRows(collection.Entries(*EntriesOfView(view)), items, *field)
                     : std::vector<SGroupRow>();
    case GroupingForm::Nominals:
        return field ? NominalRows(items, *field) : std::vector<SGroupRow>();
    case GroupingForm::Years:
        return YearRows(items);
    case GroupingForm::Centuries:
        return CenturyRows(items);
    case GroupingForm::IncomeYears:
        return IncomeYearRows(items);
    case GroupingForm::Continents:
        return ContinentRows(items);
    case GroupingForm::None:
        break;
    }
    return {};
}

} // namespace

std::vector<SGroupRow> GroupRows(const CCollection& collection, ViewKind view) {
    std::vector<SGroupRow> rows = RowsOf(collection, view);
    // Includes items that got no row, such as those with a NaN nominal, so the shares need not add
    // up to 100.
    const int itemCount = collection.Items().Count();
    for (SGroupRow& row : rows)
        row.percent = SharePercent(row.count, itemCount);
    return rows;
}
