#pragma once

#include "core/Types.h"
#include "exchange/ImportTable.h"
#include "exchange/ImportValues.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

class CCustomFieldNames;
class CItemList;
struct SRecordField;

// Which column of an import table fills which field of the collection's kind: one
// target per field that an import can set, in export order, each with at most one
// column. A column no field takes goes into the comments or is not imported.
class CImportMapping {
public:
    struct STarget {
        const SRecordField* field = nullptr;
        // The export tag: what the user reads and --map names.
        QString name;
        ImportValueType type = ImportValueType::Text;
        std::optional<int> column;
    };

    // The targets of the list's kind; the table must outlive the mapping.
    CImportMapping(const CItemList& items, const CImportTable& table);

    CollectibleKind Kind() const { return m_kind; }
    const CImportTable& Table() const { return *m_table; }
    const std::vector<STarget>& Targets() const { return m_targets; }

    // A target by its tag or list title, a column by its name, title or number from 1;
    // letter case, blanks and punctuation do not count.
    std::optional<int> FindTarget(QStringView name) const;
    std::optional<int> FindColumn(QStringView name) const;

    // A column fills one field at most: it leaves the one it filled before.
    void Assign(int target, std::optional<int> column);
    // The target a column fills, if any.
    std::optional<int> TargetOf(int column) const;
    // Columns that fill no field, in table order, and whether each goes into the comments.
    std::vector<int> UnusedColumns() const;
    bool ToComments(int column) const;
    void SetToComments(int column, bool on);

    // Pairs every target with the first free column of a name it is known by: the
    // column a reader made for it, then its tag, its list title or custom name, then the
    // peers' names. A table without column names as wide as the targets (Export's CSV)
    // is taken cell for cell. Assignments made before are dropped.
    void MatchByName();

    // The first value of the target's column that is not blank.
    QString Sample(int target) const;
    // In words, when some values of the target's column are no value of its type:
    // "3 of 120 values in Year are not a year: 'circa 1900', …".
    std::optional<QString> Warning(int target) const;
    // The warnings of all targets, in target order.
    QStringList Warnings() const;
    // Reads the cells of a target's column.
    CCellReader ReaderFor(int target) const;

    // The choices are kept per set of column names and kind in the settings store.
    void Remember() const;
    // False, changing nothing, when none were kept for this set.
    bool Restore();

private:
    int TargetIndex(const STarget& target) const;
    QString RememberedKey() const;
    // The names a target is known by at a level of preference (0 reader's own, 1 tag,
    // 2 list title or custom name, 3 peers' names), normalised.
    QStringList KnownNames(const STarget& target, int level) const;

    CollectibleKind m_kind;
    const CImportTable* m_table;
    std::vector<STarget> m_targets;
    std::vector<bool> m_toComments;
    QStringList m_customNames;
};
