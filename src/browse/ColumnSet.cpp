#include "browse/ColumnSet.h"

#include "browse/CollectionTree.h"
#include "core/AppSettings.h"
#include "core/Collection.h"
#include "core/KindNames.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <numeric>

namespace {

using enum ColumnId;

constexpr std::array<SColumnKind, 50> kCatalogue{{
    {Number, "#", "#", 45, 20, 500, false, true},
    {Index, "&Index", "Nr.", 45, 20, 500, true, true},
    {ExternalIndex, "External Index", "Ext#", 45, 20, 500, false, true},
    {Title, "&Title", "Title", 100, 50, 500, false, false},
    {Nominal, "Nominal", "Nominal", 60, 50, 500, true, true},
    {Country, "Country", "Country", 120, 50, 500, false, false},
    {Currency, "Currency", "Currency", 100, 50, 500, false, false},
    {Author, "Author", "Author", 100, 50, 500, false, false},
    {Year, "Year", "Year", 38, 20, 200, false, true},
    {Quality, "Quality", "Quality", 140, 50, 500, false, false},
    {Income, "Income Date", "Income", 140, 50, 500, false, false},
    {Price, "Price", "Price", 70, 50, 500, true, false},
    {RealPrice, "Real Price", "Real Price", 70, 50, 500, true, false},
    {Duplicates, "Duplicates", "Dups", 50, 20, 200, true, false},
    {Donator, "Donator", "Donator", 100, 50, 500, false, false},
    {Storage, "Storage", "Storage / Album", 100, 50, 500, false, false},
    {Region, "Region", "Region", 120, 50, 500, false, false},
    {Mint, "Mint", "Mint", 120, 50, 500, false, false},
    {Material, "Material", "Material", 120, 50, 500, false, false},
    {Usage, "Usage", "Usage", 60, 20, 200, false, false},
    {QualityMark, "Quality Mark", "Mark", 60, 50, 500, true, true},
    {Statistics, "Statistics", "Statistics", 200, 50, 500, false, false},
    {StatisticsValue, "Statistics Value", "Value", 90, 50, 500, false, false},
    {Century, "Century", "Centure", 60, 20, 200, false, false},
    {Existence, "Country Existance", "Existance", 90, 50, 500, false, false},
    {Illustrator, "Illustrator", "Illustrator", 100, 50, 500, false, false},
    {Language, "Language", "Language", 100, 50, 500, false, false},
    {Printer, "Printer", "Printer", 100, 50, 500, false, false},
    {Publisher, "Publisher", "Publisher", 100, 50, 500, false, false},
    {Items, "Items", "", 80, 20, 200, true, true},
    {Percent, "Percent", "%", 70, 50, 500, true, true},
    {Total, "Total", "Total", 80, 20, 200, true, true},
    {Type, "Type", "Type", 100, 50, 500, false, false},
    {Url, "&URL", "URL", 200, 50, 500, false, false},
    {Email, "E-mail", "E-mail", 120, 20, 500, false, false},
    {WorkPhone, "Phone: Work", "Work", 120, 20, 500, false, false},
    {HomePhone, "Phone: Home", "Home", 120, 20, 500, false, false},
    {Fax, "Phone: Fax", "Fax", 120, 20, 500, false, false},
    {Pager, "Phone: Pager", "Pager", 120, 20, 500, false, false},
    {MobilePhone, "Phone: Mobile", "Mobile", 120, 20, 500, false, false},
    {Images, "&Images", "Images", 64, 20, 200, true, true},
    {CoinType, "Coin Type", "Coin Type", 90, 50, 500, false, false},
    {Postmark, "Postmark", "Postmark", 200, 50, 500, false, false},
    {Topic, "Topic", "Topic", 200, 50, 500, false, false},
    {Custom1, "Custom Field &1", "", 100, 50, 500, false, false},
    {Custom2, "Custom Field &2", "", 100, 50, 500, false, false},
    {Custom3, "Custom Field &3", "", 100, 50, 500, false, false},
    {Custom4, "Custom Field &4", "", 100, 50, 500, false, false},
    {Custom5, "Custom Field &5", "", 100, 50, 500, false, false},
    {Comments, "&Comments", "Comments", 250, 50, 500, false, false},
}};

// One column of a default set: its kind, default display order and whether it
// starts hidden.
struct SColumnDef {
    // The row's place in its array is the data index, under which layouts are saved. Inserting or
    // moving rows would give saved settings to other columns; a column added at the end keeps its
    // defaults.
    ColumnId id;
    // Within a set the orders run from 0 without gaps or repeats, hidden columns included. Country
    // has data index 0 in the coin set but order 4.
    int order;
    bool hidden;
};

constexpr bool kHidden = true;
constexpr bool kShown = false;

// Used by two sets, coins and commemorative coins; DefaultColumnSets copies it into each, so a
// change of layout in one leaves the other alone. By default it shows Index, Nominal, Currency,
// Country, Year, Price and Income, in that order.
constexpr SColumnDef kCoinColumns[] = {
    {Country, 4, kShown},     {Number, 0, kHidden},    {Index, 1, kShown},
    {Nominal, 2, kShown},     {Currency, 3, kShown},   {Year, 5, kShown},
    {Quality, 6, kHidden},    {Region, 7, kHidden},    {Mint, 8, kHidden},
    {Material, 9, kHidden},   {Usage, 10, kHidden},    {Duplicates, 11, kHidden},
    {Storage, 12, kHidden},   {Donator, 13, kHidden},  {ExternalIndex, 14, kHidden},
    {RealPrice, 15, kHidden}, {Price, 16, kShown},     {CoinType, 17, kHidden},
    {Income, 18, kShown},     {Images, 19, kHidden},   {Custom1, 20, kHidden},
    {Custom2, 21, kHidden},   {Custom3, 22, kHidden},  {Custom4, 23, kHidden},
    {Custom5, 24, kHidden},   {Comments, 25, kHidden},
};

// The coin columns without CoinType, so the orders from Income on are one lower: 17 instead of 18.
constexpr SColumnDef kBanknoteColumns[] = {
    {Country, 4, kShown},     {Number, 0, kHidden},   {Index, 1, kShown},
    {Nominal, 2, kShown},     {Currency, 3, kShown},  {Year, 5, kShown},
    {Quality, 6, kHidden},    {Region, 7, kHidden},   {Mint, 8, kHidden},
    {Material, 9, kHidden},   {Usage, 10, kHidden},   {Duplicates, 11, kHidden},
    {Storage, 12, kHidden},   {Donator, 13, kHidden}, {ExternalIndex, 14, kHidden},
    {RealPrice, 15, kHidden}, {Price, 16, kShown},    {Income, 17, kShown},
    {Images, 18, kHidden},    {Custom1, 19, kHidden}, {Custom2, 20, kHidden},
    {Custom3, 21, kHidden},   {Custom4, 22, kHidden}, {Custom5, 23, kHidden},
    {Comments, 24, kHidden},
};

// Serves sets 2 and 4, with Title and Author in place of Nominal and Currency.
constexpr SColumnDef kPrintedColumns[] = {
    {Country, 4, kShown},   {Number, 0, kHidden},         {Index, 1, kShown},
    {Title, 2, kShown},     {Author, 3, kShown},          {Year, 5, kShown},
    {Quality, 6, kHidden},  {Duplicates, 7, kHidden},     {Storage, 8, kHidden},
    {Donator, 9, kHidden},  {ExternalIndex, 10, kHidden}, {RealPrice, 11, kHidden},
    {Price, 12, kShown},    {Income, 13, kShown},         {Images, 14, kHidden},
    {Custom1, 15, kHidden}, {Custom2, 16, kHidden},       {Custom3, 17, kHidden},
    {Custom4, 18, kHidden}, {Custom5, 19, kHidden},       {Comments, 20, kHidden},
};

// Has Title as well as Nominal and Currency, which moves Country to order 5. Postmark and Topic
// occur in this set alone.
constexpr SColumnDef kStampColumns[] = {
    {Country, 5, kShown},     {Number, 0, kHidden},   {Index, 1, kShown},
    {Title, 2, kShown},       {Nominal, 3, kShown},   {Currency, 4, kShown},
    {Year, 6, kShown},        {Quality, 7, kHidden},  {Duplicates, 8, kHidden},
    {Storage, 9, kHidden},    {Donator, 10, kHidden}, {ExternalIndex, 11, kHidden},
    {RealPrice, 12, kHidden}, {Price, 13, kShown},    {Postmark, 14, kHidden},
    {Topic, 15, kHidden},     {Income, 16, kShown},   {Images, 17, kHidden},
    {Custom1, 18, kHidden},   {Custom2, 19, kHidden}, {Custom3, 20, kHidden},
    {Custom4, 21, kHidden},   {Custom5, 22, kHidden}, {Comments, 23, kHidden},
};

// Number is second in the table but has order 0, so # is displayed first; the other entry lists do
// the same.
constexpr SColumnDef kCurrencyColumns[] = {
    {Currency, 1, kShown}, {Number, 0, kShown},   {Items, 2, kShown},
    {Custom1, 3, kHidden}, {Custom2, 4, kHidden}, {Custom3, 5, kHidden},
    {Custom4, 6, kHidden}, {Custom5, 7, kHidden}, {Comments, 8, kShown},
};

// Url starts visible here but hidden in the grouping by country, which has its own set.
constexpr SColumnDef kCountryColumns[] = {
    {Country, 1, kShown},  {Number, 0, kShown},   {Existence, 2, kShown},  {Items, 3, kShown},
    {Url, 4, kShown},      {Custom1, 5, kHidden}, {Custom2, 6, kHidden},   {Custom3, 7, kHidden},
    {Custom4, 8, kHidden}, {Custom5, 9, kHidden}, {Comments, 10, kHidden},
};

constexpr SColumnDef kQualityColumns[] = {
    {Quality, 1, kShown},  {Number, 0, kShown},   {QualityMark, 2, kShown}, {Items, 3, kShown},
    {Custom1, 4, kHidden}, {Custom2, 5, kHidden}, {Custom3, 6, kHidden},    {Custom4, 7, kHidden},
    {Custom5, 8, kHidden}, {Comments, 9, kShown},
};

// There is no Number column, so data index and display order agree.
constexpr SColumnDef kStatisticsColumns[] = {
    {Statistics, 0, kShown},
    {StatisticsValue, 1, kShown},
    {Comments, 2, kShown},
};

// The country list's columns with Percent in place of Existence.
constexpr SColumnDef kByCountryColumns[] = {
    {Country, 1, kShown},  {Number, 0, kShown},   {Items, 2, kShown},     {Percent, 3, kShown},
    {Url, 4, kHidden},     {Custom1, 5, kHidden}, {Custom2, 6, kHidden},  {Custom3, 7, kHidden},
    {Custom4, 8, kHidden}, {Custom5, 9, kHidden}, {Comments, 10, kShown},
};

// By quality and By currency name: the entry's name, the share, its custom fields.
constexpr std::array<SColumnDef, 10> EntryGroupColumns(ColumnId name) {
    // The two groupings differ in the name column alone; it has data index 0 although # is
    // displayed before it.
    return {{
        {name, 1, kShown},
        {Number, 0, kShown},
        {Items, 2, kShown},
        {Percent, 3, kShown},
        {Custom1, 4, kHidden},
        {Custom2, 5, kHidden},
        {Custom3, 6, kHidden},
        {Custom4, 7, kHidden},
        {Custom5, 8, kHidden},
        {Comments, 9, kShown},
    }};
}
// Kept in named constants because kSets stores spans, which do not own their columns; a span over
// a temporary array would dangle.
constexpr auto kByQualityColumns = EntryGroupColumns(Quality);
constexpr auto kByCurrencyColumns = EntryGroupColumns(Currency);

// The numbered groupings: #, then the group's value, count and share.
constexpr std::array<SColumnDef, 4> NumberedGroupColumns(ColumnId value) {
    // # has both data index 0 and order 0 here, unlike in the text groupings.
    return {{{Number, 0, kShown}, {value, 1, kShown}, {Items, 2, kShown}, {Percent, 3, kShown}}};
}
constexpr auto kByYearColumns = NumberedGroupColumns(Year);
constexpr auto kByNominalColumns = NumberedGroupColumns(Nominal);
constexpr auto kByCenturyColumns = NumberedGroupColumns(Century);

// A numbered grouping with Total added; the year of income goes into the ordinary Year column.
constexpr SColumnDef kByIncomeYearColumns[] = {
    {Number, 0, kShown},  {Year, 1, kShown},  {Items, 2, kShown},
    {Percent, 3, kShown}, {Total, 4, kShown},
};

// The text groupings: the group's text first, then #, count and share.
constexpr std::array<SColumnDef, 4> TextGroupColumns(ColumnId text) {
    // The text is first by data index only; on screen # precedes it, as its order 0 is below the
    // text's 1.
    return {{{text, 1, kShown}, {Number, 0, kShown}, {Items, 2, kShown}, {Percent, 3, kShown}}};
}
constexpr auto kByStorageColumns = TextGroupColumns(Storage);
constexpr auto kByDonatorColumns = TextGroupColumns(Donator);
constexpr auto kByAuthorColumns = TextGroupColumns(Author);
constexpr auto kByIllustratorColumns = TextGroupColumns(Illustrator);
constexpr auto kByLanguageColumns = TextGroupColumns(Language);
constexpr auto kByPrinterColumns = TextGroupColumns(Printer);
constexpr auto kByPublisherColumns = TextGroupColumns(Publisher);
constexpr auto kByMaterialColumns = TextGroupColumns(Material);
constexpr auto kByMintColumns = TextGroupColumns(Mint);
constexpr auto kByRegionColumns = TextGroupColumns(Region);
// The continent goes into the Title column, so heading and width limits are those of the Title
// kind.
constexpr auto kByContinentColumns = TextGroupColumns(Title);

constexpr SColumnDef kSearchColumns[] = {
    {Type, 1, kShown},
    {Number, 0, kShown},
    {Title, 2, kShown},
    {Comments, 3, kShown},
};

// Of the ways to reach a contact, Url alone starts visible; e-mail and the phone columns are
// hidden.
constexpr SColumnDef kContactColumns[] = {
    {Title, 1, kShown},     {Number, 0, kShown},     {Email, 2, kHidden},
    {Url, 3, kShown},       {WorkPhone, 4, kHidden}, {HomePhone, 5, kHidden},
    {Fax, 6, kHidden},      {Pager, 7, kHidden},     {MobilePhone, 8, kHidden},
    {Images, 9, kHidden},   {Items, 10, kShown},     {Custom1, 11, kHidden},
    {Custom2, 12, kHidden}, {Custom3, 13, kHidden},  {Custom4, 14, kHidden},
    {Custom5, 15, kHidden}, {Comments, 16, kShown},
};

struct SSetDef {
    // Says whose custom field names Retitle puts over the Custom1 to Custom5 columns.
    ColumnSet::FieldNames fieldNames;
    // Empty for numbers without columns of their own; they still need a row, or the later set
    // numbers would shift.
    std::span<const SColumnDef> columns;
};

// No entry type stands for the items' own custom field names.
constexpr ColumnSet::FieldNames kItemNames = std::nullopt;

// Indexed by set number: 0..4 the kinds, view + 6 the views, 35 commemorative coins.
const std::array<SSetDef, kColumnSetCount> kSets{{
    {kItemNames, kCoinColumns},
    {kItemNames, kBanknoteColumns},
    {kItemNames, kPrintedColumns},
    {kItemNames, kStampColumns},
    {kItemNames, kPrintedColumns},
    {kItemNames, {}},
    {kItemNames, {}}, // Collection: the kind's set
    {EntryType::Currency, kCurrencyColumns},
    {EntryType::Country, kCountryColumns},
    {EntryType::QualityLevel, kQualityColumns},
    {kItemNames, kStatisticsColumns},
    {EntryType::Country, kByCountryColumns},
    {kItemNames, kByYearColumns},
    {EntryType::QualityLevel, kByQualityColumns},
    {kItemNames, kByNominalColumns},
    {EntryType::Currency, kByCurrencyColumns},
    {kItemNames, kByCenturyColumns},
    {kItemNames, kByStorageColumns},
    {kItemNames, {}}, // Items without year: the kind's set
    {kItemNames, kByIncomeYearColumns},
    {kItemNames, kByDonatorColumns},
    {kItemNames, kByAuthorColumns},
    {kItemNames, kByIllustratorColumns},
    {kItemNames, kByLanguageColumns},
    {kItemNames, kByPrinterColumns},
    {kItemNames, kByPublisherColumns},
    {kItemNames, kSearchColumns},
    {kItemNames, {}}, // Gallery
    {kItemNames, {}}, // Want list: the kind's set
    {kItemNames, {}}, // Deleted: no columns
    {kItemNames, {}}, // Duplicates: the kind's set
    {kItemNames, kByMaterialColumns},
    {kItemNames, kByMintColumns},
    {kItemNames, kByRegionColumns},
    {EntryType::Contact, kContactColumns},
    {kItemNames, kCoinColumns},
    {kItemNames, kByContinentColumns},
}};

// Added to a view's value: view 5, By Country, has set 11, and view 30, By Continent, has set 36.
// The order of kSets and the names of saved layouts both depend on this sum.
constexpr int kSetOfFirstView = 6;
// Four bytes each for width and order, one for visibility and three zero bytes of filling.
constexpr int kRecordSize = 12;
// Four bytes for the sort column and one for its direction.
constexpr int kHeaderSize = 5;

QString LayoutName(int set) {
    // The set number is part of the stored name, so renumbering sets would attach saved layouts to
    // the wrong ones.
    return QStringLiteral("LCM2-%1").arg(set);
}

ColumnSpec SpecOf(const SColumnDef& def) {
    const SColumnKind& kind = ColumnKindOf(def.id);
    ColumnSpec spec{def.id, QString::fromLatin1(kind.title)};
    // Current and default values start equal; the layout methods change the current ones and leave
    // the defaults as they are.
    spec.defaultWidth = spec.width = kind.width;
    spec.minWidth = kind.minWidth;
    spec.maxWidth = kind.maxWidth;
    spec.defaultOrder = spec.order = def.order;
    spec.defaultVisible = spec.visible = !def.hidden;
    spec.rightAligned = kind.rightAligned;
    spec.numeric = kind.numeric;
    return spec;
}

void AppendInt(QByteArray& bytes, std::int32_t value) {
    char raw[4];
    // The byte order is fixed whatever the machine uses, so IntAt reads back the same number.
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

std::int32_t IntAt(const QByteArray& bytes, qsizetype offset) {
    // The caller must make sure that four bytes are present at offset. They need no alignment,
    // which matters because the first record starts at byte 5.
    return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
}

} // namespace

std::span<const SColumnKind> ColumnCatalogue() {
    return kCatalogue;
}

const SColumnKind& ColumnKindOf(ColumnId id) {
    // The search result is dereferenced directly, so the id must be in the catalogue.
    return *std::find_if(kCatalogue.begin(), kCatalogue.end(),
                         [id](const SColumnKind& kind) { return kind.id == id; });
}

bool StartsColumnGroup(ColumnId id) {
    // In catalogue order these ids open new runs: Url begins the web, e-mail and phone columns,
    // Custom1 the five custom fields, and Comments stands alone at the end.
    switch (id) {
    case Nominal:
    case Statistics:
    case Items:
    case Url:
    case Images:
    case Custom1:
    case Comments:
        return true;
    default:
        return false;
    }
}

std::optional<int> CustomFieldOf(ColumnId id) {
    // Custom1 gives 0 and Custom3 gives 2, which requires the custom ids to have consecutive
    // values. Ids below Custom1 come out negative and are turned away.
    const int field = static_cast<int>(id) - static_cast<int>(Custom1);
    if (field < 0 || field >= CCustomFieldValues::kCount)
        return std::nullopt;
    return field;
}

ColumnSet::ColumnSet(FieldNames fieldNames, std::vector<ColumnSpec> columns)
    : m_columns(std::move(columns)), m_fieldNames(fieldNames) {}

std::optional<int> ColumnSet::Find(ColumnId id) const {
    // The result is a data index, not a display position.
    for (int i = 0; i < Count(); ++i)
        if (Column(i).id == id)
            return i;
    return std::nullopt;
}

std::vector<int> ColumnSet::DisplayOrder() const {
    std::vector<int> order(m_columns.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so columns with equal orders stay in data index order. The default coin
    // set gives 1, 2, 3, 4, 0, 5 and so on: # first, Country fifth. Hidden columns are included.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return Column(a).order < Column(b).order; });
    return order;
}

std::optional<int> ColumnSet::SortColumn() const {
    if (m_sortColumn < 0)
        return std::nullopt;
    return m_sortColumn;
}

void ColumnSet::SetSort(int column, bool ascending) {
    // A column outside the set, negative or too large, means no sorting and is kept as -1, which
    // SortColumn reports as no value. The direction is stored all the same.
    m_sortColumn = column >= 0 && column < Count() ? column : -1;
    m_sortAscending = ascending;
}

void ColumnSet::SetWidth(int dataIndex, int width) {
    ColumnSpec& column = m_columns[static_cast<size_t>(dataIndex)];
    // Year is limited to 20..200, so a width of 10 becomes 20. The data index itself is not
    // checked, here or in the two methods below.
    column.width = std::clamp(width, column.minWidth, column.maxWidth);
}

void ColumnSet::SetVisible(int dataIndex, bool visible) {
    m_columns[static_cast<size_t>(dataIndex)].visible = visible;
}

void ColumnSet::SetDisplayOrder(std::span<const int> dataIndexes) {
    int position = 0;
    // Position in the list becomes the order: {2, 0, 1} puts column 2 first. Columns left out keep
    // their old order and may now tie with a listed one.
    for (const int dataIndex : dataIndexes)
        m_columns[static_cast<size_t>(dataIndex)].order = position++;
    // Resolves such ties. With three columns in orders 0, 1, 2, passing just {2} gives columns 0
    // and 2 the same order 0; the result is 0, 2, 1.
    NormaliseOrders();
}

void ColumnSet::Retitle(const CCollection& collection) {
    const CCustomFieldNames& names =
        m_fieldNames ? collection.Entries(*m_fieldNames).Names() : collection.Items().Names();
    for (ColumnSpec& column : m_columns) {
        // The count column is headed with the kind's plural noun, such as "Coins", so it has to be
        // set anew when the kind changes. Columns that are neither this nor custom keep the
        // catalogue's title.
        if (column.id == Items)
            column.title = KindName(static_cast<int>(collection.Kind()), true, true);
        else if (const std::optional<int> field = CustomFieldOf(column.id))
            column.title = names.GetCustomField(*field);
    }
}

QByteArray ColumnSet::StoredLayout() const {
    QByteArray bytes;
    // The exact final size: 26 coin columns take 5 + 12 * 26 = 317 bytes.
    bytes.reserve(kHeaderSize + kRecordSize * Count());
    AppendInt(bytes, m_sortColumn);
    bytes.append(char(m_sortAscending ? 1 : 0));
    // Records follow the data index and carry no column id, so LoadStoredLayout can match them by
    // place alone.
    for (const ColumnSpec& column : m_columns) {
        AppendInt(bytes, column.width);
        AppendInt(bytes, column.order);
        bytes.append(char(column.visible ? 1 : 0));
        bytes.append(3, '\0');
    }
    return bytes;
}

void ColumnSet::LoadStoredLayout(const QByteArray& value) {
    // A value too short for the header, an empty one included, leaves the whole layout as it was.
    if (value.size() < kHeaderSize)
        return;
    // SetSort also drops a stored column that this set does not have.
    SetSort(IntAt(value, 0), value[4] != 0);
    // Division discards an incomplete record at the end: 30 bytes give (30 - 5) / 12 = 2 records.
    // This also keeps the reads below within the value.
    const qsizetype records = (value.size() - kHeaderSize) / kRecordSize;
    // Surplus records are ignored, and columns without a record keep their present layout.
    const qsizetype count = std::min<qsizetype>(records, Count());
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype offset = kHeaderSize + kRecordSize * i;
        ColumnSpec& column = m_columns[static_cast<size_t>(i)];
        // Only a negative width is adjusted, to 0; the limits that SetWidth applies are not used
        // for stored values.
        column.width = std::max(0, IntAt(value, offset));
        column.order = IntAt(value, offset + 4);
        column.visible = value[offset + 8] != 0;
    }
    // Stored orders may repeat, be negative or clash with columns that had no record; this makes
    // them 0 to Count() - 1 again.
    NormaliseOrders();
}

void ColumnSet::NormaliseOrders() {
    // The sequence is taken in full before the first order is overwritten, as it is computed from
    // those orders. Orders 5, 5, 9 become 0, 1, 2.
    const std::vector<int> order = DisplayOrder();
    for (int position = 0; position < Count(); ++position)
        m_columns[static_cast<size_t>(order[static_cast<size_t>(position)])].order = position;
}

ColumnSets DefaultColumnSets() {
    ColumnSets sets;
    sets.reserve(kSets.size());
    // Sets without columns are added too, so that the index in the result equals the set number.
    for (const SSetDef& def : kSets) {
        std::vector<ColumnSpec> columns;
        columns.reserve(def.columns.size());
        for (const SColumnDef& column : def.columns)
            columns.push_back(SpecOf(column));
        sets.emplace_back(def.fieldNames, std::move(columns));
    }
    return sets;
}

std::optional<int> ColumnSetOfView(ViewKind view, CollectibleKind kind) {
    switch (ColumnsOfView(view)) {
    case ViewColumns::OfKind:
        // Collection, Items without year and Duplicates thus share one layout per kind: a width
        // changed in one applies to the others.
        return static_cast<int>(kind);
    case ViewColumns::Commemorative:
        return kCommemorativeColumnSet;
    case ViewColumns::Kept:
        // No number tells the caller to leave the columns shown before in place.
        return std::nullopt;
    case ViewColumns::OfView:
        break;
    }
    return static_cast<int>(view) + kSetOfFirstView;
}

const SLayoutStore& MainListLayouts() {
    static const SLayoutStore store{QStringLiteral("List.1.36"), kColumnSetCount};
    return store;
}

const SLayoutStore& ImportListLayouts() {
    // Covers just the kinds' sets, numbered from 0. The layout names are the same as for the main
    // list, so the separate section is what keeps the two apart.
    static const SLayoutStore store{QStringLiteral("List.Import"), kCollectibleKindCount};
    return store;
}

void ReadLayouts(ColumnSets& sets, const SLayoutStore& store) {
    // The smaller count wins, so neither the store's range nor the vector is exceeded; sets beyond
    // it stay untouched.
    const int count = std::min(store.sets, static_cast<int>(sets.size()));
    for (int set = 0; set < count; ++set)
        sets[static_cast<size_t>(set)].LoadStoredLayout(
            CAppSettings::ReadBinary(store.section, LayoutName(set)));
}

bool HasOwnLayout(int set, const SLayoutStore& store) {
    if (set < 0 || set >= std::min(store.sets, kColumnSetCount))
        return false;
    const QByteArray stored = CAppSettings::ReadBinary(store.section, LayoutName(set));
    if (stored.size() < kHeaderSize)
        return false;
    // A layout saved as the defaults were is none of the user's own.
    ColumnSet defaults = DefaultColumnSets()[static_cast<size_t>(set)];
    ColumnSet loaded = defaults;
    loaded.LoadStoredLayout(stored);
    return loaded.StoredLayout() != defaults.StoredLayout();
}

void SaveLayouts(const ColumnSets& sets, const SLayoutStore& store) {
    const int count = std::min(store.sets, static_cast<int>(sets.size()));
    // Writes the same set numbers that ReadLayouts reads, including sets without columns, which
    // come to a bare header.
    for (int set = 0; set < count; ++set)
        CAppSettings::WriteBinary(store.section, LayoutName(set),
                                  sets[static_cast<size_t>(set)].StoredLayout());
}
