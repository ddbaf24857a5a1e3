#include "browse/ListModel.h"

#include "browse/CellOrder.h"
#include "browse/CollectionTree.h"
#include "browse/Statistics.h"
#include "core/AppSettings.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/DisplayFormats.h"
#include "core/KindNames.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

// What the rows of a view stand for, addressed by source index; cells are made
// when asked. The "#" column is the model's.
class CListRows {
public:
    virtual ~CListRows() = default;
    virtual int Count() const = 0;
    virtual QString Cell(int source, ColumnId column) const = 0;
    virtual std::uint32_t RowData(int source) const = 0;
    virtual int Icon(int source) const = 0;
    // The view a row leads to when activated.
    virtual std::optional<ViewKind> Link(int /*source*/) const { return std::nullopt; }
    // The element of a row was edited.
    virtual void Refresh(int /*source*/) {}
    // The cell as Save View writes it, where that differs from what the list shows.
    virtual QString SavedCell(int source, ColumnId column) const { return Cell(source, column); }
    // Whether a column sorts by the values of its cells rather than by their texts.
    virtual bool SortsByValue(ColumnId /*column*/) const { return false; }
    // The value of a cell in such a column; nothing when the value is not known.
    virtual std::optional<double> SortValue(int /*source*/, ColumnId /*column*/) const {
        return std::nullopt;
    }
    // The fields of the rows' records; nothing for rows that are no records.
    virtual const CFieldTable* Fields() const { return nullptr; }
    // What the filter searches in a field of the row's record.
    virtual QString FieldText(int /*source*/, const SRecordField& /*field*/) const { return {}; }
};

namespace {

// A negative count is shown as zero; cast directly, -1 would become 4294967295.
QString CountText(int count) {
    return DisplayFormats::Count(static_cast<std::uint32_t>(std::max(count, 0)));
}

// The cell of a record's field in a column; empty when its kind has none there.
QString FieldCell(const CFieldTable& fields, const CEntryBase& record, ColumnId column) {
    const SRecordField* field = fields.OfColumn(column);
    return field ? field->ListText(record) : QString();
}

// A field's whole text, where the list shows a part (the first line of the comments).
QString SearchedText(const SRecordField& field, const CEntryBase& record) {
    return field.access.text ? field.access.text(record) : field.listText(record);
}

// The picture of an entry in its own strip: a country's flag, a currency's sign.
int EntryPicture(const CEntryBase& entry, EntryType type) {
    // The type must be the entry's real one, as the casts below are unchecked.
    switch (type) {
    case EntryType::Currency:
        return static_cast<const CCurrency&>(entry).GetSymbolIndex();
    case EntryType::Country:
        return static_cast<const CCountry&>(entry).GetFlagIndex().value_or(kNoRowIcon);
    case EntryType::QualityLevel:
    case EntryType::Contact:
        break;
    }
    return kNoRowIcon;
}

// Stands in where a view has no rows, so that m_rows is never null and the model needs no check
// before the first Fill.
class CNoRows : public CListRows {
public:
    int Count() const override { return 0; }
    QString Cell(int, ColumnId) const override { return {}; }
    std::uint32_t RowData(int) const override { return 0; }
    int Icon(int) const override { return kNoRowIcon; }
};

// Items of the current kind, each showing its country's flag.
class CItemRows : public CListRows {
public:
    // The choice is made once, here. An item that is given a year while the list of items without
    // one is open keeps its row until the rows are made again.
    CItemRows(const CCollection& collection, ViewRows rows)
        : m_collection(collection), m_fields(collection.Items().Fields()) {
        const CItemList& items = collection.Items();
        m_items.reserve(static_cast<size_t>(items.Count()));
        for (int i = 0; i < items.Count(); ++i)
            if (const CCollectible* item = items.At(i); Lists(*item, rows))
                m_items.push_back(item);
    }

    int Count() const override { return static_cast<int>(m_items.size()); }
    std::uint32_t RowData(int source) const override { return Item(source).GetKey(); }
    int Icon(int source) const override {
        const CCountry* country = m_collection.FindCountry(Item(source).GetCountry());
        return country ? country->GetFlagIndex().value_or(kNoRowIcon) : kNoRowIcon;
    }
    QString Cell(int source, ColumnId column) const override {
        return FieldCell(m_fields, Item(source), column);
    }
    // The files Save View writes keep the price text of the stored value, "Free" for
    // an unknown price of 0.
    QString SavedCell(int source, ColumnId column) const override {
        const CItemPrice& price = Item(source).Price();
        if (column == ColumnId::Price && !price.IsPriceKnown())
            return DisplayFormats::Price(price.GetPrice());
        if (column == ColumnId::RealPrice && !price.IsRealPriceKnown())
            return DisplayFormats::Price(price.GetRealPrice());
        return Cell(source, column);
    }
    // Their texts ("9 $", "October 16, 1985", "44 BC") do not sort as their values.
    bool SortsByValue(ColumnId column) const override {
        return column == ColumnId::Price || column == ColumnId::RealPrice ||
               column == ColumnId::Income || column == ColumnId::Year;
    }
    std::optional<double> SortValue(int source, ColumnId column) const override {
        const CCollectible& item = Item(source);
        const CItemPrice& price = item.Price();
        switch (column) {
        case ColumnId::Price:
            return price.IsPriceKnown() ? std::optional<double>(price.GetPrice()) : std::nullopt;
        case ColumnId::RealPrice:
            return price.IsRealPriceKnown() ? std::optional<double>(price.GetRealPrice())
                                            : std::nullopt;
        case ColumnId::Income:
            return item.GetIncomeDate() == DisplayFormats::kUnknownTime
                       ? std::nullopt
                       : std::optional<double>(double(item.GetIncomeDate()));
        case ColumnId::Year:
            return item.Year().IsKnown() ? std::optional<double>(item.Year().GetYear())
                                         : std::nullopt;
        default:
            return std::nullopt;
        }
    }
    const CFieldTable* Fields() const override { return &m_fields; }
    QString FieldText(int source, const SRecordField& field) const override {
        return SearchedText(field, Item(source));
    }

private:
    bool Lists(const CCollectible& item, ViewRows rows) const {
        switch (rows) {
        case ViewRows::ItemsWithoutYear:
            return !item.Year().IsKnown();
        case ViewRows::ItemsWithDuplicates:
            return item.GetDuplicates() != 0;
        case ViewRows::CommemorativeCoins:
            // Only a coin document holds coins.
            return m_collection.Kind() == CollectibleKind::Coin &&
                   static_cast<const CCoin&>(item).GetCoinType() == CoinType::Commemorative;
        // The plain item view takes everything.
        default:
            return true;
        }
    }

    const CCollectible& Item(int source) const { return *m_items[static_cast<size_t>(source)]; }

    const CCollection& m_collection;
    const CFieldTable& m_fields;
    std::vector<const CCollectible*> m_items;
};

// One reference list, each entry with the number of items that use it. The counts
// are taken in one pass over the items, not per cell.
class CEntryRows : public CListRows {
public:
    // Items are counted by the title they name, so an entry that no item uses is still listed,
    // with 0.
    CEntryRows(const CCollection& collection, EntryType type)
        : m_collection(collection), m_type(type), m_fields(collection.Entries(type).Fields()) {
        const CEntryList& entries = collection.Entries(type);
        QHash<QString, int> uses;
        const CItemList& items = collection.Items();
        for (int i = 0; i < items.Count(); ++i)
            ++uses[EntryUsedBy(*items.At(i), type)];
        m_rows.reserve(static_cast<size_t>(entries.Count()));
        for (int i = 0; i < entries.Count(); ++i)
            m_rows.push_back({entries.At(i), uses.value(entries.At(i)->GetTitle())});
    }

    int Count() const override { return static_cast<int>(m_rows.size()); }
    std::uint32_t RowData(int source) const override { return Row(source).entry->GetKey(); }
    int Icon(int source) const override {
        switch (m_type) {
        case EntryType::Currency:
        case EntryType::Country:
            return EntryPicture(*Row(source).entry, m_type);
        case EntryType::QualityLevel:
        case EntryType::Contact:
            break;
        }
        return TreeIcon(ListViewOf(m_type));
    }
    void Refresh(int source) override {
        SRow& row = m_rows[static_cast<size_t>(source)];
        row.uses = m_collection.UsageCount(*row.entry);
    }
    QString Cell(int source, ColumnId column) const override {
        const SRow& row = Row(source);
        return column == ColumnId::Items ? CountText(row.uses)
                                         : FieldCell(m_fields, *row.entry, column);
    }
    const CFieldTable* Fields() const override { return &m_fields; }
    QString FieldText(int source, const SRecordField& field) const override {
        return SearchedText(field, *Row(source).entry);
    }

private:
    struct SRow {
        const CEntryBase* entry;
        int uses;
    };

    const SRow& Row(int source) const { return m_rows[static_cast<size_t>(source)]; }

    const CCollection& m_collection;
    EntryType m_type;
    const CFieldTable& m_fields;
    std::vector<SRow> m_rows;
};

// The lines are worked out once in the constructor, so an edit shows up in them only after the
// rows are made again.
class CStatisticsRows : public CListRows {
public:
    explicit CStatisticsRows(const CCollection& collection)
        : m_lines(StatisticsLines(collection)) {}

    int Count() const override { return static_cast<int>(m_lines.size()); }
    std::uint32_t RowData(int) const override { return 0; }
    int Icon(int source) const override { return Line(source).icon; }
    std::optional<ViewKind> Link(int source) const override { return Line(source).link; }
    QString Cell(int source, ColumnId column) const override {
        const SStatLine& line = Line(source);
        switch (column) {
        case ColumnId::Statistics:
            return line.label;
        case ColumnId::StatisticsValue:
            return line.value;
        case ColumnId::Comments:
            return line.comment;
        default:
            return {};
        }
    }

private:
    const SStatLine& Line(int source) const { return m_lines[static_cast<size_t>(source)]; }

    std::vector<SStatLine> m_lines;
};

// The groups of a grouping view; an entry group shows its entry's fields, any other
// group its label in every other column.
class CGroupRows : public CListRows {
public:
    // m_fields is set from m_type, so m_type must stay declared before it: members are initialised
    // in the order of their declaration.
    CGroupRows(const CCollection& collection, ViewKind view)
        : m_groups(GroupRows(collection, view)), m_type(EntriesOfView(view)),
          m_fields(m_type ? &collection.Entries(*m_type).Fields() : nullptr) {}

    int Count() const override { return static_cast<int>(m_groups.size()); }
    std::uint32_t RowData(int source) const override { return Group(source).rowData; }
    int Icon(int source) const override {
        const CEntryBase* entry = Group(source).entry;
        return entry ? EntryPicture(*entry, *m_type) : kNoRowIcon;
    }
    QString Cell(int source, ColumnId column) const override {
        const SGroupRow& group = Group(source);
        switch (column) {
        case ColumnId::Items:
            return QString::number(group.count);
        case ColumnId::Percent:
            return group.percent;
        case ColumnId::Total:
            return group.total;
        default:
            break;
        }
        if (group.entry && m_fields->OfColumn(column))
            return FieldCell(*m_fields, *group.entry, column);
        return group.label;
    }
    // "44 BC" comes before "1999".
    bool SortsByValue(ColumnId column) const override {
        return column == ColumnId::Year && !m_groups.empty() &&
               std::any_of(m_groups.begin(), m_groups.end(),
                           [](const SGroupRow& group) { return group.year.has_value(); });
    }
    std::optional<double> SortValue(int source, ColumnId) const override {
        return Group(source).year;
    }

private:
    const SGroupRow& Group(int source) const { return m_groups[static_cast<size_t>(source)]; }

    std::vector<SGroupRow> m_groups;
    std::optional<EntryType> m_type;
    const CFieldTable* m_fields;
};

// The hits of the last search, in the order of their numbers. A hit whose element
// is gone keeps its row, empty.
class CSearchRows : public CListRows {
public:
    // The keys are resolved once. A key that is no longer found leaves both pointers null, and the
    // hit is kept so that the numbers of later hits do not shift.
    CSearchRows(const CCollection& collection, const SSearchResults& search) {
        m_hits.reserve(search.HitCount());
        for (std::size_t i = 0; i < search.HitCount(); ++i) {
            const SSearchHit hit = *search.HitAt(i);
            if (hit.list)
                m_hits.push_back({nullptr, collection.Entries(*hit.list).ByKey(hit.key), hit.list});
            else
                m_hits.push_back({collection.Items().ByKey(hit.key), nullptr, std::nullopt});
        }
    }

    int Count() const override { return static_cast<int>(m_hits.size()); }
    // The hit's number, counted from 1, whatever order the list is sorted in.
    std::uint32_t RowData(int source) const override {
        return static_cast<std::uint32_t>(source) + 1;
    }
    int Icon(int source) const override {
        const std::optional<EntryType> list = Hit(source).list;
        return TreeIcon(list ? ListViewOf(*list) : ViewKind::Collection);
    }
    QString Cell(int source, ColumnId column) const override {
        const SHit& hit = Hit(source);
        const CEntryBase* record = hit.item ? hit.item : hit.entry;
        if (!record)
            return {};
        switch (column) {
        case ColumnId::Type:
            // A record without a list can only be an item, so hit.item is not null in the second
            // branch.
            return hit.list ? TypeName(*hit.list)
                            : KindName(static_cast<int>(hit.item->Kind()), false, true);
        case ColumnId::Title:
            return hit.item ? hit.item->GetFullTitle() : hit.entry->GetTitle();
        case ColumnId::Comments:
            return DisplayFormats::CommentsLine(record->GetComments());
        default:
            return {};
        }
    }

private:
    struct SHit {
        const CCollectible* item;
        const CEntryBase* entry;
        std::optional<EntryType> list; // nothing for an item
    };

    static QString TypeName(EntryType type) {
        switch (type) {
        case EntryType::Currency:
            return QStringLiteral("Currency");
        case EntryType::Country:
            return QStringLiteral("Country");
        case EntryType::QualityLevel:
            return QStringLiteral("Quality");
        case EntryType::Contact:
            break;
        }
        return QStringLiteral("Contact");
    }

    const SHit& Hit(int source) const { return m_hits[static_cast<size_t>(source)]; }

    std::vector<SHit> m_hits;
};

// Chooses the row class by what the view lists. The result is never null: views without rows of
// their own get CNoRows.
std::unique_ptr<CListRows> MakeRows(const CCollection& collection, const SSearchResults& search,
                                    ViewKind view) {
    switch (const ViewRows rows = RowsOfView(view)) {
    case ViewRows::Items:
    case ViewRows::ItemsWithoutYear:
    case ViewRows::ItemsWithDuplicates:
    case ViewRows::CommemorativeCoins:
        return std::make_unique<CItemRows>(collection, rows);
    case ViewRows::Currencies:
    case ViewRows::Countries:
    case ViewRows::QualityLevels:
    case ViewRows::Contacts:
        // These four views must each have an entry list, as the optional is read unchecked.
        return std::make_unique<CEntryRows>(collection, *EntriesOfView(view));
    case ViewRows::StatisticsLines:
        return std::make_unique<CStatisticsRows>(collection);
    case ViewRows::Groups:
        return std::make_unique<CGroupRows>(collection, view);
    case ViewRows::SearchHits:
        return std::make_unique<CSearchRows>(collection, search);
    case ViewRows::Unchanged:
    case ViewRows::None:
        break;
    }
    return std::make_unique<CNoRows>();
}

// Returned by reference while no column set is chosen, so it has to outlive the calls.
const ColumnSet kNoColumns;

// Runs step for the places from cursor to end, looking at the clock between batches
// of a few hundred microseconds of work; true when it reached the end.
template <class Step>
bool StepUntil(size_t& cursor, size_t end, CListModel::Clock::time_point deadline, Step step) {
    // The clock is read after a batch, so even a deadline already past lets 32 steps through and
    // repeated calls reach the end: 100 rows take at most four calls, stopping at 32, 64, 96 and
    // 100.
    constexpr int kBatch = 32;
    // Every cell of a column reads the same formats.
    CAppSettings::CReadCache cache;
    while (cursor < end) {
        for (int i = 0; i < kBatch && cursor < end; ++i, ++cursor)
            step(cursor);
        if (CListModel::Clock::now() >= deadline)
            break;
    }
    // Reaching the end counts as done even when the deadline passed in the same batch. The cursor
    // belongs to the caller and keeps the place for the next call.
    return cursor == end;
}

} // namespace

// Both references are kept, so the collection and the search results must outlive the model.
CListModel::CListModel(const CCollection& collection, const SSearchResults& search)
    : m_collection(collection), m_search(search), m_sets(DefaultColumnSets()),
      m_rows(std::make_unique<CNoRows>()) {}

// Row counts are passed on to the document from here on; a model made with the other constructor
// reports to nobody.
CListModel::CListModel(CColDoc& doc) : CListModel(doc, doc.SearchResults()) {
    m_onRowCount = [&doc](std::uint32_t rows) { doc.SetListRowCount(rows); };
}

// Defined here because deleting the rows needs the full CListRows, which only this place knows.
CListModel::~CListModel() = default;

void CListModel::ReadLayouts(const SLayoutStore& store) {
    ::ReadLayouts(m_sets, store);
    // m_display is a copy of the chosen set's order and has to be taken again after the sets
    // change.
    if (m_setIndex >= 0)
        m_display = Columns().DisplayOrder();
}

void CListModel::SaveLayouts(const SLayoutStore& store) const {
    ::SaveLayouts(m_sets, store);
}

// The filter is dropped before the rows are made, or SetRows would bind the old one to the new
// view. The columns are selected first because sorting and filtering read them.
void CListModel::Fill(ViewKind view) {
    m_view = view;
    m_filter = {};
    m_matcher = {};
    // Column sets remember their sort between views; this view's is cleared so that its lines keep
    // the order they were made in.
    if (view == ViewKind::Statistics)
        m_sets[static_cast<size_t>(*ColumnSetOfView(view, m_collection.Kind()))].ClearSort();
    SelectSet(view);
    FillRows();
}

// Keeps the view, its columns and the filter, and makes only the rows again.
void CListModel::Refresh() {
    FillRows();
}

void CListModel::RefreshRow(int row) {
    if (row >= 0 && row < RowCount()) {
        const int source = SourceOf(row);
        m_rows->Refresh(source);
        // A stale snapshot may still be sized for earlier rows, where this index need not exist;
        // it is reset before its next use anyway.
        if (!m_snapshotStale)
            m_snapshot.Forget(source);
        // The edit may make the row match or stop matching, so the search starts over. The order
        // is left alone: the row keeps its place even if its sort text changed.
        if (IsFiltered())
            RestartFilter();
    }
    ReportRowCount();
}

void CListModel::SelectSet(ViewKind view) {
    const std::optional<int> set = ColumnSetOfView(view, m_collection.Kind());
    // A view without columns of its own leaves the previous set, icons and display order in use.
    if (!set)
        return;
    m_setIndex = *set;
    m_icons = IconsOfView(view);
    MutableColumns().Retitle(m_collection);
    m_display = Columns().DisplayOrder();
}

// Drops the rows but leaves the view, the columns and the filter as they are.
void CListModel::Empty() {
    SetRows(std::make_unique<CNoRows>());
}

void CListModel::FillRows() {
    SetRows(MakeRows(m_collection, m_search, m_view));
}

void CListModel::SetRows(std::unique_ptr<CListRows> rows) {
    m_rows = std::move(rows);
    // Starts again from source order, so the result of a sort does not depend on earlier sorts of
    // the old rows.
    m_order.resize(static_cast<size_t>(m_rows->Count()));
    std::iota(m_order.begin(), m_order.end(), 0);
    // The order the header shows holds after every change too, before the filter
    // runs over it.
    if (m_view != ViewKind::Statistics)
        ApplySort();
    // Has to come before the binding: with unchanged columns, the texts of the old rows would
    // otherwise be taken for those of the new. Without a filter, the reset waits until the texts
    // are needed.
    m_snapshotStale = true;
    if (!m_filter.IsEmpty())
        BindFilter();
    ReportRowCount();
}

void CListModel::ReportRowCount() const {
    if (m_onRowCount)
        m_onRowCount(static_cast<std::uint32_t>(RowCount()));
}

const ColumnSet& CListModel::Columns() const {
    return m_setIndex >= 0 ? m_sets[static_cast<size_t>(m_setIndex)] : kNoColumns;
}

// A position is a column's place on screen, a data column its index in the set; DataColumn leads
// from one to the other.
QString CListModel::ColumnTitle(int position) const {
    return Columns().Column(DataColumn(position)).title;
}

QStringList CListModel::ColumnTitles() const {
    QStringList titles;
    for (int position = 0; position < ColumnCount(); ++position)
        titles << ColumnTitle(position);
    return titles;
}

QString CListModel::Cell(int row, int position) const {
    return CellOfDataColumn(row, DataColumn(position));
}

QString CListModel::CellOfDataColumn(int row, int dataColumn) const {
    return SourceCell(SourceOf(row), row, dataColumn);
}

QString CListModel::SourceCell(int source, int position, int dataColumn) const {
    const ColumnId column = Columns().Column(dataColumn).id;
    // Made from the position, not the source, so the numbers run 1, 2, 3 down the list however it
    // is sorted.
    if (column == ColumnId::Number)
        return QString::number(position + 1);
    return m_rows->Cell(source, column);
}

QString CListModel::SavedCell(int row, int position) const {
    const int dataColumn = DataColumn(position);
    const ColumnId column = Columns().Column(dataColumn).id;
    if (column == ColumnId::Number)
        return SourceCell(SourceOf(row), row, dataColumn);
    return m_rows->SavedCell(SourceOf(row), column);
}

std::uint32_t CListModel::RowData(int row) const {
    return m_rows->RowData(SourceOf(row));
}

int CListModel::RowIcon(int row) const {
    return m_rows->Icon(SourceOf(row));
}

std::optional<ViewKind> CListModel::RowLink(int row) const {
    return m_rows->Link(SourceOf(row));
}

// Walks the shown rows, so a row hidden by the filter gives nothing.
std::optional<int> CListModel::RowOfSource(int source) const {
    for (int row = 0; row < RowCount(); ++row)
        if (SourceOf(row) == source)
            return row;
    return std::nullopt;
}

// The first shown row wins when several carry the same data.
std::optional<int> CListModel::RowOfData(std::uint32_t rowData) const {
    for (int row = 0; row < RowCount(); ++row)
        if (RowData(row) == rowData)
            return row;
    return std::nullopt;
}

void CListModel::SortByColumn(int dataColumn, bool ascending) {
    if (m_setIndex < 0)
        return;
    // Set before the filter is finished, but the order itself changes only in ApplySort. Sorting
    // halfway through a search would move rows across m_examined, so that some were tested twice
    // and others never.
    MutableColumns().SetSort(dataColumn, ascending);
    // The whole list is sorted, so that it keeps its order when the filter goes.
    FinishFilter();
    ApplySort();
    // The matches are known by source index and survive the sort, so they only have to be listed
    // in the new order, without comparing texts again.
    if (IsFiltered())
        CollectMatches();
}

void CListModel::CollectMatches() {
    m_found.clear();
    for (const int source : m_order)
        if (m_matches[static_cast<size_t>(source)])
            m_found.push_back(source);
    m_shownCount = static_cast<int>(m_found.size());
    ReportRowCount();
}

// Starts the search but tests no row yet; the caller goes on with ExamineRows and ShowFoundRows.
void CListModel::SetFilter(CListFilter filter) {
    m_filter = std::move(filter);
    BindFilter();
    ReportRowCount();
}

void CListModel::KeepSnapshotInStep() {
    std::vector<SFilterField> searched = FilterFields(m_rows->Fields(), Columns());
    if (!m_snapshotStale && searched == m_searched) {
        // The custom fields may have been renamed.
        m_searched = std::move(searched);
        return;
    }
    m_searched = std::move(searched);
    m_snapshot.Reset(TotalRowCount(), static_cast<int>(m_searched.size()));
    m_snapshotStale = false;
    m_prepared = 0;
}

void CListModel::BindFilter() {
    KeepSnapshotInStep();
    std::vector<QStringList> names;
    names.reserve(m_searched.size());
    for (const SFilterField& searched : m_searched)
        names.push_back(searched.names);
    m_matcher = CFilterMatcher(m_filter, names);
    RestartFilter();
}

void CListModel::RestartFilter() {
    m_found.clear();
    m_shownCount = 0;
    m_examined = 0;
    // Indexed by source; m_order holds each source index once, so its size fits.
    m_matches.assign(m_order.size(), false);
}

// Goes through m_order from where the last call stopped, so m_found fills in the sorted order.
// True means that no row is left to test; the rows found are not shown until ShowFoundRows.
bool CListModel::ExamineRows(Clock::time_point deadline) {
    if (!IsFiltered())
        return true;
    const CFilterSnapshot::CellText cellText = SnapshotCells();
    return StepUntil(m_examined, m_order.size(), deadline, [&](size_t place) {
        const int source = m_order[place];
        if (m_matcher.Matches(m_snapshot.Row(source, cellText))) {
            m_matches[static_cast<size_t>(source)] = true;
            m_found.push_back(source);
        }
    });
}

CFilterSnapshot::CellText CListModel::SnapshotCells() const {
    return [this](int source, int cell) {
        const SFilterField& searched = m_searched[static_cast<size_t>(cell)];
        return searched.field ? m_rows->FieldText(source, *searched.field)
                              : m_rows->Cell(source, searched.column);
    };
}

int CListModel::FoundRowCount() const {
    return IsFiltered() ? static_cast<int>(m_found.size()) : RowCount();
}

void CListModel::ShowFoundRows() {
    // Says nothing when the number is unchanged, which spares a needless report.
    if (!IsFiltered() || m_shownCount == static_cast<int>(m_found.size()))
        return;
    m_shownCount = static_cast<int>(m_found.size());
    ReportRowCount();
}

// True while rows are still to be tested, or while matches have been found but not yet shown.
bool CListModel::FilterPending() const {
    return IsFiltered() &&
           (m_examined < m_order.size() || m_shownCount < static_cast<int>(m_found.size()));
}

void CListModel::FinishFilter() {
    // With the latest possible deadline the search runs to its end in one call. Without a filter
    // both calls return at once.
    ExamineRows(Clock::time_point::max());
    ShowFoundRows();
}

// Makes the texts before anyone types, with its own cursor, so that the first search finds them
// ready. A row not reached here gets its texts when ExamineRows asks for it.
bool CListModel::PrepareFilterTexts(Clock::time_point deadline) {
    KeepSnapshotInStep();
    const CFilterSnapshot::CellText cellText = SnapshotCells();
    return StepUntil(m_prepared, m_order.size(), deadline,
                     [&](size_t place) { m_snapshot.Row(m_order[place], cellText); });
}

void CListModel::ClickHeader(int dataColumn) {
    const ColumnSet& set = Columns();
    // A second click on an ascending column turns it round; another column, or none sorted so far,
    // starts ascending.
    const bool ascending = set.SortColumn() != dataColumn || !set.SortAscending();
    SortByColumn(dataColumn, ascending);
}

// Rows whose cells sort the same keep their current order.
void CListModel::ApplySort() {
    const ColumnSet& set = Columns();
    const std::optional<int> sorted = set.SortColumn();
    if (!sorted)
        return;
    const int column = *sorted;
    if (const ColumnId id = set.Column(column).id; m_rows->SortsByValue(id)) {
        SortByValue(id, set.SortAscending());
        return;
    }
    // Every cell of the column reads the same formats.
    CAppSettings::CReadCache cache;
    // The cells are read in source order, which follows the records in memory; only
    // "#" needs the rows' places.
    std::vector<int> positions;
    if (set.Column(column).id == ColumnId::Number) {
        positions.resize(m_order.size());
        for (size_t position = 0; position < m_order.size(); ++position)
            positions[static_cast<size_t>(m_order[position])] = static_cast<int>(position);
    }
    CCellOrder cells(set.Column(column).numeric);
    for (int source = 0; source < static_cast<int>(m_order.size()); ++source)
        cells.Add(SourceCell(source, positions.empty() ? 0 : positions[static_cast<size_t>(source)],
                             column));
    m_order = cells.Sorted(m_order, set.SortAscending());
}

// Unknown values come after every known one, in either direction.
void CListModel::SortByValue(ColumnId column, bool ascending) {
    std::vector<std::optional<double>> values;
    values.reserve(m_order.size());
    for (const int source : m_order) {
        std::optional<double> value = m_rows->SortValue(source, column);
        // A damaged file may hold NaN, which has no place among the numbers.
        if (value && std::isnan(*value))
            value.reset();
        values.push_back(value);
    }
    std::vector<int> rows(m_order.size());
    std::iota(rows.begin(), rows.end(), 0);
    const auto value = [&values](int row) { return values[static_cast<size_t>(row)]; };
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const std::optional<double> first = value(a);
        const std::optional<double> second = value(b);
        if (!first || !second)
            return first.has_value() && !second.has_value();
        return ascending ? *first < *second : *second < *first;
    });
    std::vector<int> order;
    order.reserve(rows.size());
    for (int row : rows)
        order.push_back(m_order[static_cast<size_t>(row)]);
    m_order = std::move(order);
}

void CListModel::SetColumnWidth(int dataColumn, int width) {
    if (m_setIndex >= 0)
        MutableColumns().SetWidth(dataColumn, width);
}

void CListModel::SetColumnVisible(int dataColumn, bool visible) {
    if (m_setIndex < 0)
        return;
    MutableColumns().SetVisible(dataColumn, visible);
}

void CListModel::SetDisplayOrder(std::span<const int> dataColumns) {
    if (m_setIndex < 0)
        return;
    MutableColumns().SetDisplayOrder(dataColumns);
    m_display = Columns().DisplayOrder();
}

std::optional<int> CListModel::RememberedRow() const {
    // Also keeps the range below valid, since it needs at least one row in the whole list.
    if (RowCount() == 0)
        return std::nullopt;
    // The remembered place may lie outside the list by now: 120 in a list of 50 gives 49, and -1
    // gives 0. Under a filter the place is turned into a shown row, or nothing when that row is
    // hidden.
    const int place = std::clamp(m_remembered[static_cast<size_t>(m_view)], 0, TotalRowCount() - 1);
    return IsFiltered() ? RowOfSource(m_order[static_cast<size_t>(place)]) : place;
}

void CListModel::RememberRow(int row) {
    // Under a filter the shown row is turned into its place in the whole list, so that it still
    // fits when the filter goes. A row out of range is kept as it is and clamped when read.
    if (IsFiltered() && row >= 0 && row < RowCount())
        row = static_cast<int>(std::find(m_order.begin(), m_order.end(), SourceOf(row)) -
                               m_order.begin());
    m_remembered[static_cast<size_t>(m_view)] = row;
}

QString RowsText(const CListModel& list) {
    const int rows = list.RowCount();
    const QString noun = rows == 1 ? QStringLiteral("row") : QStringLiteral("rows");
    // Under a filter the noun follows the total, as in "1 of 20 rows", so the singular chosen
    // above is not used.
    if (list.IsFiltered())
        return ShownOfTotal(static_cast<std::uint32_t>(rows),
                            static_cast<std::uint32_t>(list.TotalRowCount())) +
               u' ' + QStringLiteral("rows");
    return QString::number(rows) + u' ' + noun;
}

// Gives a total only when the filtered list belongs to the view on screen, so that another view's
// counter does not show it.
std::optional<std::uint32_t> FilteredTotal(const CColDoc& doc, const CListModel& list) {
    // Gallery keeps the list of the view before.
    if (!list.IsFiltered() || list.View() != doc.CurrentView())
        return std::nullopt;
    return static_cast<std::uint32_t>(list.TotalRowCount());
}

// The shown count comes from the document, where the model's reports put it, and the total from
// the list itself.
QString CounterText(const CColDoc& doc, const CListModel& list) {
    return CounterText(doc.CurrentView(), doc.Kind(), doc.ListRowCount(), FilteredTotal(doc, list));
}
