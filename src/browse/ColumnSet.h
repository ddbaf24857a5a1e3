#pragma once

#include "core/ColumnId.h"
#include "core/EntryList.h"
#include "core/Types.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <vector>

class CCollection;

// One entry of the column catalogue.
struct SColumnKind {
    ColumnId id;
    const char* menuText;
    // Empty for the columns titled from the document (Items, custom fields).
    const char* title;
    int width;
    int minWidth;
    int maxWidth;
    bool rightAligned;
    bool numeric;
};

// Every column kind, in the order of the column menu.
std::span<const SColumnKind> ColumnCatalogue();
const SColumnKind& ColumnKindOf(ColumnId id);
// Where the column menu starts a new group of entries.
bool StartsColumnGroup(ColumnId id);
// 0..4 for the custom field columns; none for the others.
std::optional<int> CustomFieldOf(ColumnId id);

// One column of a column set.
struct ColumnSpec {
    ColumnId id;
    QString title;
    int defaultWidth = 0;
    // Kept while the column is hidden, so that showing it restores the width.
    int width = 0;
    int minWidth = 0;
    int maxWidth = 0;
    int order = 0;
    int defaultOrder = 0;
    bool visible = true;
    bool defaultVisible = true;
    bool rightAligned = false;
    // Sorts shorter texts first.
    bool numeric = false;

    // Hidden columns are shown with width 0.
    int ShownWidth() const { return visible ? width : 0; }
};

// The columns of one view (in data order) with its sort column and direction.
class ColumnSet {
public:
    // The entry list whose custom field names title the custom columns; nothing for
    // the items' names.
    using FieldNames = std::optional<EntryType>;

    ColumnSet() = default;
    ColumnSet(FieldNames fieldNames, std::vector<ColumnSpec> columns);

    int Count() const { return static_cast<int>(m_columns.size()); }
    FieldNames FieldNameList() const { return m_fieldNames; }
    const ColumnSpec& Column(int dataIndex) const {
        return m_columns[static_cast<size_t>(dataIndex)];
    }
    // Data index of the first column of a kind; nothing when the set has none.
    std::optional<int> Find(ColumnId id) const;
    // Data indexes in display order.
    std::vector<int> DisplayOrder() const;

    // The data column the rows are sorted by; none while unsorted.
    std::optional<int> SortColumn() const;
    bool SortAscending() const { return m_sortAscending; }
    // A column outside the set clears the sort.
    void SetSort(int column, bool ascending);
    void ClearSort() { m_sortColumn = -1; }

    // What the user changes in the list header. A width keeps within the column's
    // limits; the display order lists every data index once.
    void SetWidth(int dataIndex, int width);
    void SetVisible(int dataIndex, bool visible);
    void SetDisplayOrder(std::span<const int> dataIndexes);

    // Titles the Items columns with the plural kind name and the custom columns with
    // the names of the list the set shows.
    void Retitle(const CCollection& collection);

    // The stored layout: sort column (int32), ascending byte, then per column in data
    // order its width (int32), display order (int32), visible byte and 3 padding bytes.
    QByteArray StoredLayout() const;
    // Applies a stored layout: nothing for a value shorter than 5 bytes, and whole
    // records only, as far as the set has columns.
    void LoadStoredLayout(const QByteArray& value);

private:
    // Display orders become 0..n-1 again, keeping their sequence.
    void NormaliseOrders();

    std::vector<ColumnSpec> m_columns;
    FieldNames m_fieldNames;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
};

using ColumnSets = std::vector<ColumnSet>;

constexpr int kColumnSetCount = 37;
// The coin set's copy that the commemorative view keeps its own layout in.
constexpr int kCommemorativeColumnSet = 35;

// The 37 sets with their default columns, titled for no document yet.
ColumnSets DefaultColumnSets();
// The set a view shows in a document of a kind; nothing for Gallery, which keeps the
// set shown before.
std::optional<int> ColumnSetOfView(ViewKind view, CollectibleKind kind);

// Where a list keeps its layouts ("LCM2-<set>"): a section and the sets it stores,
// counted from the first.
struct SLayoutStore {
    QString section;
    int sets;
};
// The main list: "List.1.36", every set.
const SLayoutStore& MainListLayouts();
// The import preview: "List.Import", the item sets of the five kinds.
const SLayoutStore& ImportListLayouts();

void ReadLayouts(ColumnSets& sets, const SLayoutStore& store = MainListLayouts());
// Whether the settings hold a layout of the set other than its default one.
bool HasOwnLayout(int set, const SLayoutStore& store = MainListLayouts());
void SaveLayouts(const ColumnSets& sets, const SLayoutStore& store = MainListLayouts());
