#include "browse/ListModel.h"

#include "browse/CollectionTree.h"
#include "browse/Statistics.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/DisplayFormats.h"
#include "core/KindNames.h"
#include "core/PrintedItem.h"
#include "core/QualityLevel.h"
#include "core/Stamp.h"

#include <QHash>

#include <algorithm>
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
};

namespace {

using DisplayFormats::CommentsLine;

QString CountText(int count) {
    return DisplayFormats::Count(static_cast<std::uint32_t>(std::max(count, 0)));
}

// The cells every record shares; nothing for the other columns.
std::optional<QString> RecordCell(const CEntryBase& record, ColumnId column) {
    if (column == ColumnId::Comments)
        return CommentsLine(record.GetComments());
    if (const int field = CustomFieldOf(column); field >= 0)
        return record.GetCustomField(field);
    return std::nullopt;
}

// The view that lists the entries of a type; its tree icon marks them.
ViewKind ListViewOf(EntryType type) {
    switch (type) {
    case EntryType::Currency:
        return ViewKind::Currencies;
    case EntryType::Country:
        return ViewKind::Countries;
    case EntryType::QualityLevel:
        return ViewKind::QualityLevels;
    case EntryType::Contact:
        break;
    }
    return ViewKind::Contacts;
}

int FlagOfCountry(const CCountry* country) {
    return country ? country->GetFlagIndex() : kNoRowIcon;
}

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
    CItemRows(const CCollection& collection, ViewRows rows) : m_collection(collection) {
        const CItemList& items = collection.Items();
        m_items.reserve(static_cast<size_t>(items.Count()));
        for (int i = 0; i < items.Count(); ++i)
            if (const CCollectible* item = items.At(i); Lists(*item, rows))
                m_items.push_back(item);
    }

    int Count() const override { return static_cast<int>(m_items.size()); }
    std::uint32_t RowData(int source) const override { return Item(source).GetKey(); }
    int Icon(int source) const override {
        return FlagOfCountry(m_collection.FindCountry(Item(source).GetCountry()));
    }

    QString Cell(int source, ColumnId column) const override {
        const CCollectible& item = Item(source);
        if (auto text = RecordCell(item, column))
            return *text;
        switch (column) {
        case ColumnId::Country:
            return item.GetCountry();
        case ColumnId::Index:
            return QString::number(item.GetIndex());
        case ColumnId::Nominal: {
            const std::optional<float> nominal = NominalOf(item);
            return nominal ? DisplayFormats::Number(*nominal) : QString();
        }
        case ColumnId::Currency:
            return item.GetCurrency();
        case ColumnId::Year:
            return item.YearText();
        case ColumnId::Quality:
            return item.GetQuality();
        case ColumnId::Region:
            return Money(item) ? Money(item)->GetRegion() : QString();
        case ColumnId::Mint:
            return Money(item) ? Money(item)->GetMint() : QString();
        case ColumnId::Material:
            return Money(item) ? Money(item)->GetMaterial() : QString();
        case ColumnId::Storage:
            return item.GetStorage();
        case ColumnId::Donator:
            return item.GetDonator();
        case ColumnId::ExternalIndex:
            return item.GetExternalIndex();
        case ColumnId::Title:
            return item.GetTitle();
        case ColumnId::Author: {
            const auto* printed = dynamic_cast<const CPrintedItem*>(&item);
            return printed ? printed->GetAuthor() : QString();
        }
        case ColumnId::Postmark:
            return Stamp(item) ? Stamp(item)->GetPostmark() : QString();
        case ColumnId::Topic:
            return Stamp(item) ? Stamp(item)->GetTopic() : QString();
        case ColumnId::Usage:
            return Money(item) ? DisplayFormats::Flag(Money(item)->IsInUse()) : QString();
        case ColumnId::Duplicates:
            return DisplayFormats::Count(item.GetDuplicates());
        case ColumnId::RealPrice:
            return item.RealPriceText();
        case ColumnId::Price:
            return item.PriceText();
        case ColumnId::CoinType: {
            const auto* coin = dynamic_cast<const CCoin*>(&item);
            return coin ? coin->CoinTypeName() : QString();
        }
        case ColumnId::Income:
            return item.IncomeText();
        case ColumnId::Images:
            return CountText(item.ImageCount());
        default:
            return {};
        }
    }

private:
    static bool Lists(const CCollectible& item, ViewRows rows) {
        switch (rows) {
        case ViewRows::ItemsWithoutYear:
            return !item.Year().IsKnown();
        case ViewRows::ItemsWithDuplicates:
            return item.GetDuplicates() != 0;
        case ViewRows::CommemorativeCoins: {
            const auto* coin = dynamic_cast<const CCoin*>(&item);
            return coin && coin->GetCoinType() == CoinType::Commemorative;
        }
        default:
            return true;
        }
    }

    const CCollectible& Item(int source) const { return *m_items[static_cast<size_t>(source)]; }
    static const CMoneyItem* Money(const CCollectible& item) {
        return dynamic_cast<const CMoneyItem*>(&item);
    }
    static const CStamp* Stamp(const CCollectible& item) {
        return dynamic_cast<const CStamp*>(&item);
    }

    const CCollection& m_collection;
    std::vector<const CCollectible*> m_items;
};

// The text by which an item uses an entry of a list.
const QString& UsingText(const CCollectible& item, EntryType type) {
    switch (type) {
    case EntryType::Currency:
        return item.GetCurrency();
    case EntryType::Country:
        return item.GetCountry();
    case EntryType::QualityLevel:
        return item.GetQuality();
    case EntryType::Contact:
        break;
    }
    return item.GetDonator();
}

// One reference list, each entry with the number of items that use it. The counts
// are taken in one pass over the items, not per cell.
class CEntryRows : public CListRows {
public:
    CEntryRows(const CCollection& collection, EntryType type)
        : m_collection(collection), m_type(type) {
        const CEntryList& entries = collection.Entries(type);
        QHash<QString, int> uses;
        const CItemList& items = collection.Items();
        for (int i = 0; i < items.Count(); ++i)
            ++uses[UsingText(*items.At(i), type)];
        m_rows.reserve(static_cast<size_t>(entries.Count()));
        for (int i = 0; i < entries.Count(); ++i)
            m_rows.push_back({entries.At(i), uses.value(entries.At(i)->GetTitle())});
    }

    int Count() const override { return static_cast<int>(m_rows.size()); }
    std::uint32_t RowData(int source) const override { return Entry(source).GetKey(); }
    int Icon(int source) const override {
        const CEntryBase& entry = Entry(source);
        switch (m_type) {
        case EntryType::Currency:
            return static_cast<const CCurrency&>(entry).GetSymbolIndex();
        case EntryType::Country:
            return static_cast<const CCountry&>(entry).GetFlagIndex();
        default:
            return TreeIcon(ListViewOf(m_type));
        }
    }
    void Refresh(int source) override {
        SRow& row = m_rows[static_cast<size_t>(source)];
        row.uses = m_collection.UsageCount(*row.entry);
    }

    QString Cell(int source, ColumnId column) const override {
        const SRow& row = m_rows[static_cast<size_t>(source)];
        const CEntryBase& entry = *row.entry;
        if (auto text = RecordCell(entry, column))
            return *text;
        const auto* country = dynamic_cast<const CCountry*>(&entry);
        const auto* contact = dynamic_cast<const CContact*>(&entry);
        switch (column) {
        case ColumnId::Currency:
        case ColumnId::Country:
        case ColumnId::Quality:
        case ColumnId::Title:
            return entry.GetTitle();
        case ColumnId::Items:
            return CountText(row.uses);
        case ColumnId::Existence:
            return country ? country->ExistenceText() : QString();
        case ColumnId::Url:
            return country ? country->GetBankUrl() : contact ? contact->GetWebSite() : QString();
        case ColumnId::QualityMark: {
            const auto* level = dynamic_cast<const CQualityLevel*>(&entry);
            return level ? QString::number(level->GetPoints()) : QString();
        }
        case ColumnId::Images: {
            const auto* images = dynamic_cast<const CItemImageList*>(&entry);
            return images ? CountText(images->ImageCount()) : QString();
        }
        default:
            return contact ? ContactCell(*contact, column) : QString();
        }
    }

private:
    struct SRow {
        const CEntryBase* entry;
        int uses;
    };

    static QString ContactCell(const CContact& contact, ColumnId column) {
        switch (column) {
        case ColumnId::Email:
            return contact.GetEmail();
        case ColumnId::WorkPhone:
            return contact.GetWorkPhone();
        case ColumnId::HomePhone:
            return contact.GetHomePhone();
        case ColumnId::Fax:
            return contact.GetFax();
        case ColumnId::Pager:
            return contact.GetPager();
        case ColumnId::MobilePhone:
            return contact.GetMobilePhone();
        default:
            return {};
        }
    }

    const CEntryBase& Entry(int source) const { return *m_rows[static_cast<size_t>(source)].entry; }

    const CCollection& m_collection;
    EntryType m_type;
    std::vector<SRow> m_rows;
};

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

// The groups of a grouping view; the group's label fills its one value column.
class CGroupRows : public CListRows {
public:
    CGroupRows(const CCollection& collection, ViewKind view)
        : m_groups(GroupRows(collection, view)) {}

    int Count() const override { return static_cast<int>(m_groups.size()); }
    std::uint32_t RowData(int source) const override { return Group(source).rowData; }
    int Icon(int source) const override {
        const CEntryBase* entry = Group(source).entry;
        if (const auto* country = dynamic_cast<const CCountry*>(entry))
            return country->GetFlagIndex();
        if (const auto* currency = dynamic_cast<const CCurrency*>(entry))
            return currency->GetSymbolIndex();
        return kNoRowIcon;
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
        case ColumnId::Url: {
            const auto* country = dynamic_cast<const CCountry*>(group.entry);
            return country ? country->GetBankUrl() : QString();
        }
        default:
            break;
        }
        if (CustomFieldOf(column) >= 0 || column == ColumnId::Comments)
            return group.entry ? RecordCell(*group.entry, column).value() : QString();
        return group.label;
    }

private:
    const SGroupRow& Group(int source) const { return m_groups[static_cast<size_t>(source)]; }

    std::vector<SGroupRow> m_groups;
};

// The hits of the last search: items, then currencies, countries, quality levels
// and contacts. A hit whose element is gone keeps its row, empty.
class CSearchRows : public CListRows {
public:
    CSearchRows(const CCollection& collection, const SSearchResults& search) {
        for (std::uint32_t key : search.items)
            m_hits.push_back({collection.Items().ByKey(key), std::nullopt});
        const std::pair<EntryType, const std::vector<std::uint32_t>*> sections[] = {
            {EntryType::Currency, &search.currencies},
            {EntryType::Country, &search.countries},
            {EntryType::QualityLevel, &search.qualityLevels},
            {EntryType::Contact, &search.contacts}};
        for (const auto& [type, keys] : sections)
            for (std::uint32_t key : *keys)
                m_hits.push_back({collection.Entries(type).ByKey(key), type});
    }

    int Count() const override { return static_cast<int>(m_hits.size()); }
    std::uint32_t RowData(int source) const override {
        return static_cast<std::uint32_t>(source) + 1;
    }
    int Icon(int source) const override {
        const std::optional<EntryType> type = Hit(source).type;
        return TreeIcon(type ? ListViewOf(*type) : ViewKind::Collection);
    }
    QString Cell(int source, ColumnId column) const override {
        const SHit& hit = Hit(source);
        if (!hit.element)
            return {};
        const auto* item = dynamic_cast<const CCollectible*>(hit.element);
        switch (column) {
        case ColumnId::Type:
            return hit.type ? TypeName(*hit.type)
                            : KindName(static_cast<int>(item->Kind()), false, true);
        case ColumnId::Title:
            return item ? item->GetFullTitle() : hit.element->GetTitle();
        case ColumnId::Comments:
            return CommentsLine(hit.element->GetComments());
        default:
            return {};
        }
    }

private:
    struct SHit {
        const CEntryBase* element;
        std::optional<EntryType> type; // nothing for an item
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

std::unique_ptr<CListRows> MakeRows(const CCollection& collection, const SSearchResults& search,
                                    ViewKind view) {
    switch (const ViewRows rows = RowsOfView(view)) {
    case ViewRows::Items:
    case ViewRows::ItemsWithoutYear:
    case ViewRows::ItemsWithDuplicates:
    case ViewRows::CommemorativeCoins:
        return std::make_unique<CItemRows>(collection, rows);
    case ViewRows::Currencies:
        return std::make_unique<CEntryRows>(collection, EntryType::Currency);
    case ViewRows::Countries:
        return std::make_unique<CEntryRows>(collection, EntryType::Country);
    case ViewRows::QualityLevels:
        return std::make_unique<CEntryRows>(collection, EntryType::QualityLevel);
    case ViewRows::Contacts:
        return std::make_unique<CEntryRows>(collection, EntryType::Contact);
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

IconStrip IconsOfView(ViewKind view) {
    switch (view) {
    case ViewKind::Collection:
    case ViewKind::Countries:
    case ViewKind::ByCountry:
    case ViewKind::WithoutYear:
    case ViewKind::Duplicates:
    case ViewKind::Commemorative:
        return IconStrip::Flags;
    case ViewKind::Currencies:
    case ViewKind::ByCurrencyName:
        return IconStrip::Currencies;
    default:
        return IconStrip::Tree;
    }
}

// A cell's text as a sort key. Most comparisons are settled by the first four
// UTF-16 units packed into one number (zero-padded, so a shorter text that is a
// prefix sorts first); only equal prefixes compare the texts.
struct SSortKey {
    static constexpr qsizetype kPrefixUnits = 4;

    explicit SSortKey(QString cell) : text(std::move(cell)) {
        for (qsizetype i = 0; i < kPrefixUnits; ++i)
            prefix = prefix << 16 | (i < text.size() ? text[i].unicode() : 0u);
    }

    std::uint64_t prefix = 0;
    QString text;
};

// Text order, unit by unit and case-sensitive; a numeric column puts shorter texts first.
bool KeyLess(const SSortKey& a, const SSortKey& b, bool numeric) {
    if (numeric && a.text.size() != b.text.size())
        return a.text.size() < b.text.size();
    if (a.prefix != b.prefix)
        return a.prefix < b.prefix;
    // The prefixes are equal, so the texts agree up to their fifth unit.
    const qsizetype common = std::min(a.text.size(), b.text.size());
    for (qsizetype i = SSortKey::kPrefixUnits; i < common; ++i)
        if (a.text[i] != b.text[i])
            return a.text[i] < b.text[i];
    return a.text.size() < b.text.size();
}

const ColumnSet kNoColumns;

} // namespace

CListModel::CListModel(const CCollection& collection, const SSearchResults& search)
    : m_collection(collection), m_search(search), m_sets(DefaultColumnSets()),
      m_rows(std::make_unique<CNoRows>()) {}

CListModel::CListModel(CColDoc& doc) : CListModel(doc, doc.SearchResults()) {
    m_onRowCount = [&doc](std::uint32_t rows) { doc.SetListRowCount(rows); };
}

CListModel::~CListModel() = default;

void CListModel::ReadLayouts(const SLayoutStore& store) {
    ::ReadLayouts(m_sets, store);
    if (m_setIndex >= 0)
        m_display = Columns().DisplayOrder();
}

void CListModel::SaveLayouts(const SLayoutStore& store) const {
    ::SaveLayouts(m_sets, store);
}

void CListModel::Fill(ViewKind view) {
    m_view = view;
    if (view == ViewKind::Statistics)
        m_sets[static_cast<size_t>(*ColumnSetOfView(view, m_collection.Kind()))].ClearSort();
    SelectSet(view);
    FillRows();
    if (view != ViewKind::Statistics)
        ApplySort();
}

void CListModel::Refresh() {
    FillRows();
}

void CListModel::RefreshRow(int row) {
    if (row >= 0 && row < RowCount())
        m_rows->Refresh(m_order[static_cast<size_t>(row)]);
    ReportRowCount();
}

void CListModel::SelectSet(ViewKind view) {
    const std::optional<int> set = ColumnSetOfView(view, m_collection.Kind());
    if (!set)
        return;
    m_setIndex = *set;
    m_icons = IconsOfView(view);
    MutableColumns().Retitle(m_collection);
    m_display = Columns().DisplayOrder();
}

void CListModel::FillRows() {
    m_rows = MakeRows(m_collection, m_search, m_view);
    m_order.resize(static_cast<size_t>(m_rows->Count()));
    std::iota(m_order.begin(), m_order.end(), 0);
    ReportRowCount();
}

void CListModel::ReportRowCount() const {
    if (m_onRowCount)
        m_onRowCount(static_cast<std::uint32_t>(RowCount()));
}

const ColumnSet& CListModel::Columns() const {
    return m_setIndex >= 0 ? m_sets[static_cast<size_t>(m_setIndex)] : kNoColumns;
}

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
    const ColumnId column = Columns().Column(dataColumn).id;
    if (column == ColumnId::Number)
        return QString::number(row + 1);
    return m_rows->Cell(m_order[static_cast<size_t>(row)], column);
}

std::uint32_t CListModel::RowData(int row) const {
    return m_rows->RowData(m_order[static_cast<size_t>(row)]);
}

int CListModel::RowIcon(int row) const {
    return m_rows->Icon(m_order[static_cast<size_t>(row)]);
}

std::optional<ViewKind> CListModel::RowLink(int row) const {
    return m_rows->Link(m_order[static_cast<size_t>(row)]);
}

void CListModel::SortByColumn(int dataColumn, bool ascending) {
    if (m_setIndex < 0)
        return;
    MutableColumns().SetSort(dataColumn, ascending);
    ApplySort();
}

void CListModel::ClickHeader(int dataColumn) {
    const ColumnSet& set = Columns();
    const bool ascending = set.SortColumn() != dataColumn || !set.SortAscending();
    SortByColumn(dataColumn, ascending);
}

// Each row's key is made once; a stable sort of the rows leaves rows with equal
// keys in their current order.
void CListModel::ApplySort() {
    const ColumnSet& set = Columns();
    const int column = set.SortColumn();
    if (column < 0)
        return;
    std::vector<SSortKey> keys;
    keys.reserve(m_order.size());
    for (int row = 0; row < RowCount(); ++row)
        keys.emplace_back(CellOfDataColumn(row, column));
    std::vector<int> rows(m_order.size());
    std::iota(rows.begin(), rows.end(), 0);
    const bool numeric = set.Column(column).numeric;
    const auto key = [&keys](int row) -> const SSortKey& { return keys[static_cast<size_t>(row)]; };
    if (set.SortAscending())
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int a, int b) { return KeyLess(key(a), key(b), numeric); });
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int a, int b) { return KeyLess(key(b), key(a), numeric); });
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
    if (m_setIndex >= 0)
        MutableColumns().SetVisible(dataColumn, visible);
}

void CListModel::SetDisplayOrder(std::span<const int> dataColumns) {
    if (m_setIndex < 0)
        return;
    MutableColumns().SetDisplayOrder(dataColumns);
    m_display = Columns().DisplayOrder();
}

int CListModel::RememberedRow() const {
    const int row = m_remembered[static_cast<size_t>(m_view)];
    return RowCount() == 0 ? -1 : std::clamp(row, 0, RowCount() - 1);
}

void CListModel::RememberRow(int row) {
    m_remembered[static_cast<size_t>(m_view)] = row;
}
