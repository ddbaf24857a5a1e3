#pragma once

#include "core/ColumnId.h"
#include "core/ExportField.h"
#include "core/FieldEdit.h"
#include "core/Placeholders.h"
#include "core/Types.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

class CEntryBase;

// How a field takes part in the search of its record.
enum class FieldSearch : std::uint8_t {
    None,
    Contains, // the field's text contains the keyword
    Equals,   // the field's text is the keyword
};

// The functions that reach one field; they are called with a record of the class
// that holds the field.
struct SFieldAccess {
    // The value of the export cell (kind and value; the table adds name and column).
    SExportField (*value)(const CEntryBase& record) = nullptr;
    // What the list, the templates and the groupings show.
    QString (*text)(const CEntryBase& record) = nullptr;
    // Takes an imported text.
    void (*read)(CEntryBase& record, const QString& text) = nullptr;
    // The search's tests; each field offers those of its type.
    bool (*contains)(const CEntryBase& record, const QString& keyword, bool matchCase) = nullptr;
    bool (*equals)(const CEntryBase& record, const QString& keyword) = nullptr;
    // What an edit sheet reads and writes; empty for a field no sheet edits.
    SFieldEdit edit = {};
};

// Export cells, SQL columns and template placeholders each keep an order of their
// own that older files, scripts and templates rely on. A field gives its place in
// each as a rank: the part of the record it belongs to plus its position there.
namespace CellRank {
inline constexpr int kCommon = 0;
inline constexpr int kFamily = 100;
inline constexpr int kOwn = 200;
// Cells added after the first readers: they follow all others, so that a reader of
// older files finds every cell where it was.
inline constexpr int kAddedCommon = 300;
inline constexpr int kAddedFamily = 400;
} // namespace CellRank

// The common placeholders come first, then the entries' (country_ and the like), then
// the kind's.
namespace PlaceholderRank {
inline constexpr int kCommon = 0;
inline constexpr int kFamily = 100;
inline constexpr int kOwn = 200;
} // namespace PlaceholderRank

// The export cell: XML tag, XLS header and (lower-cased) import tag.
struct SFieldCell {
    QLatin1StringView tag = {}; // empty: no cell
    int rank = 0;
};

struct SFieldSqlColumn {
    QLatin1StringView name = {}; // without the kind's prefix; empty: no column
    int rank = 0;                // see SqlRank
    // Kinds without a currency list keep the cell but have no column.
    bool onlyWithCurrencies = false;
};

struct SFieldPlaceholder {
    QLatin1StringView name = {}; // lower case, brackets included; empty: none
    int rank = 0;
    // Line breaks of the value become <br>.
    bool breaksAsHtml = false;
};

// One field of a record kind with everything that names it: its export cell, SQL
// column, template placeholder, list column, grouping view and search.
struct SRecordField {
    SFieldCell cell = {};
    SFieldSqlColumn sql = {};
    SFieldPlaceholder placeholder = {};
    std::optional<ColumnId> column = {};
    // The text grouping view or the entry grouping that counts items by this field.
    std::optional<ViewKind> grouping = {};
    FieldSearch search = FieldSearch::None;
    SFieldAccess access = {};
    // The list's text, where it differs from access.text.
    QString (*listText)(const CEntryBase& record) = nullptr;

    QString ListText(const CEntryBase& record) const {
        return listText ? listText(record) : access.text(record);
    }
    bool Matches(const CEntryBase& record, const QString& keyword, bool matchCase) const;
};

using RecordFields = std::span<const SRecordField>;

// The fields of one record kind, joined from the parts of its class tree (the first
// part is what every kind shares), with the orders and lookups that the exports, the
// import, the templates and the list need.
class CFieldTable {
public:
    CFieldTable(std::initializer_list<RecordFields> parts);
    // The lookups point into the table.
    CFieldTable(const CFieldTable&) = delete;
    CFieldTable& operator=(const CFieldTable&) = delete;

    RecordFields Fields() const { return m_fields; }
    // The fields after the shared part: what the kind adds.
    RecordFields KindFields() const { return Fields().subspan(m_sharedCount); }
    // The fields with an export cell or SQL column, in cell order.
    std::span<const SRecordField* const> Exported() const { return m_exported; }
    // The template placeholders in replacement order: the common ones, then the kind's.
    PlaceholderTable CommonPlaceholders() const { return m_commonPlaceholders; }
    PlaceholderTable KindPlaceholders() const { return m_kindPlaceholders; }

    const SRecordField* OfColumn(ColumnId column) const { return m_ofColumn[ColumnSlot(column)]; }
    const SRecordField* OfGrouping(ViewKind view) const {
        return m_ofGrouping[static_cast<std::size_t>(view)];
    }
    // The field whose cell tag is the lower-cased tag, when it reads imports.
    const SRecordField* OfImportTag(QStringView lowerTag) const;
    // The field with this cell tag (exact case); nullptr when none has it.
    const SRecordField* OfCell(QLatin1StringView tag) const;

    // Whether any searched field matches.
    bool AnyMatches(const CEntryBase& record, const QString& keyword, bool matchCase) const;

private:
    std::vector<SRecordField> m_fields;
    std::size_t m_sharedCount = 0;
    std::vector<const SRecordField*> m_exported;
    std::vector<const SRecordField*> m_searched;
    std::vector<SPlaceholder> m_commonPlaceholders;
    std::vector<SPlaceholder> m_kindPlaceholders;
    std::array<const SRecordField*, kColumnIdCount> m_ofColumn{};
    std::array<const SRecordField*, kViewKindCount> m_ofGrouping{};
};
