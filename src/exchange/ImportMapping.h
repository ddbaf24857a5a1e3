#pragma once

#include "core/Types.h"
#include "exchange/CountryNames.h"
#include "exchange/ImportTable.h"
#include "exchange/ImportValues.h"

#include <QHash>
#include <QSet>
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
// column. A column fills one field, except that one column can give the number to the
// nominal and its unit to the currency ("10 Groschen"). A column no field takes goes
// into the comments, into the pictures (file names) or is not imported.
class CImportMapping {
public:
    struct STarget {
        const SRecordField* field = nullptr;
        // The export tag: what the user reads and --map names.
        QString name;
        ImportValueType type = ImportValueType::Text;
        std::optional<int> column;
        // The order of a date column's numbers, when the user chose it.
        std::optional<DateOrder> dateOrder;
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

    // A column fills one field at most: it leaves the one it filled before, except
    // that the nominal and the currency share one.
    void Assign(int target, std::optional<int> column);
    // The nominal's and the currency's targets, when the kind has them.
    std::optional<int> NominalTarget() const;
    std::optional<int> CurrencyTarget() const;
    // Whether the currency takes the unit after the nominal's number in their column.
    bool CurrencyFromNominal() const;
    // The target a column fills, if any.
    std::optional<int> TargetOf(int column) const;
    // Columns that fill no field, in table order, and whether each goes into the comments.
    std::vector<int> UnusedColumns() const;
    bool ToComments(int column) const;
    void SetToComments(int column, bool on);
    // Whether a column names the item's pictures: file names or paths relative to the
    // file's folder, several separated by ";". Off the comments when on.
    bool ToPictures(int column) const;
    void SetToPictures(int column, bool on);

    // The order of a date target's numbers: the user's choice, or found from its values.
    DateOrder DateOrderOf(int target) const;
    void SetDateOrder(int target, DateOrder order);

    // The column that chooses which rows come in, if the table has one, its values
    // with their counts in the order met, and whether the rows of a value come in.
    std::optional<int> RowChoiceColumn() const;
    std::vector<std::pair<QString, int>> RowChoiceValues() const;
    bool Keeps(const QString& value) const;
    void SetKept(const QString& value, bool on);
    bool KeepsRow(int row) const;
    // The rows left out by the choice.
    int LeftOutRows() const;

    // The countries the collection knows: names of the country column that are none of
    // them are matched by their other names or guessed. Accepted matches replace the
    // file's names: those by another name from the start, guesses when the user says so.
    void SetKnownCountries(QStringList countries);
    const std::vector<SCountryMatch>& CountryMatches() const { return m_countryMatches; }
    bool Accepts(const SCountryMatch& match) const;
    void SetAccepted(const QString& name, bool on);
    // The country a cell of the country column is read as.
    QString CountryOf(QStringView cell) const;

    // Pairs every target with the first free column of a name it is known by: the
    // column a reader made for it, then its tag, its list title or custom name, then the
    // peers' names. A table without column names as wide as the targets (Export's CSV)
    // is taken cell for cell. Assignments made before are dropped.
    void MatchByName();

    // The first value of the target's column that is not blank (the unit, for a
    // currency taken from the nominal's column).
    QString Sample(int target) const;
    // In words, when some values of the target's column are no value of its type:
    // "3 of 120 values in Year are not a year: 'circa 1900', …".
    std::optional<QString> Warning(int target) const;
    // The warnings of all targets, in target order.
    QStringList Warnings() const;
    // In words, what of the target's column is kept as written in the comments besides
    // the value read: approximate years ("ca. 1858") and partial dates ("12/2006").
    std::optional<QString> Approximations(int target) const;
    // Reads the cells of a target's column.
    CCellReader ReaderFor(int target) const;

    // The choices are kept per set of column names and kind in the settings store.
    void Remember() const;
    // False, changing nothing, when none were kept for this set.
    bool Restore();

private:
    struct STally;
    STally Tally(int target) const;
    std::optional<QString> WarningOf(int target, const STally& tally) const;
    std::optional<QString> ApproximationsOf(int target, const STally& tally) const;
    int TargetIndex(const STarget& target) const;
    QString RememberedKey() const;
    // The names a target is known by at a level of preference (0 reader's own, 1 tag,
    // 2 list title or custom name, 3 peers' names), normalised.
    QStringList KnownNames(const STarget& target, int level) const;

    CollectibleKind m_kind;
    const CImportTable* m_table;
    std::vector<STarget> m_targets;
    // Picture columns are found by their names, the currency by the units of the
    // nominal's column when no column is named for it.
    void MatchPicturesAndUnits();
    void MatchCountries();

    std::vector<bool> m_toComments;
    std::vector<bool> m_toPictures;
    QStringList m_customNames;
    QStringList m_knownCountries;
    bool m_ownExport = false;
    std::vector<SCountryMatch> m_countryMatches;
    QHash<QString, bool> m_countryChoices; // the user's answers by the file's name
    QSet<QString> m_keptValues;
};
