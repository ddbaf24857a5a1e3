/*
 * Decides which column of an import table fills which field of a collection. The constructor lists
 * the fields that can be filled; MatchByName, Assign and Restore set their columns, and ReaderFor,
 * Warnings and UnusedColumns serve the building of items from the result. The class keeps only a
 * pointer to the table, which must outlive it and keep its columns. A column that no field uses
 * may go to the comments instead. Remember and Restore keep the choices in the settings under a
 * key made from the kind and the column names.
 */
#include "exchange/ImportMapping.h"

#include "browse/ColumnSet.h"
#include "core/AppSettings.h"
#include "core/Collectible.h"
#include "core/DisplayFormats.h"
#include "core/ItemList.h"
#include "core/RecordField.h"
#include "exchange/ImportFieldNames.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Section of the settings store that keeps the choices per set of column names.
constexpr auto kRememberedSection = "ImportMapping"_L1;
// Values quoted in a warning before "…".
constexpr int kWarningExamples = 3;
// Level 0 is the field a column declares itself, 1 the export tag, 2 the list title or custom
// field name, 3 the peer names. KnownNames has to cover a level added here.
constexpr int kMatchLevels = 4;

using ImportFieldNames::Normalized;

} // namespace

CImportMapping::CImportMapping(const CItemList& items, const CImportTable& table)
    : m_kind(items.Kind()), m_table(&table) {
    // Serves only to ask each field for a value, whose kind tells how its cells are to be read.
    const std::unique_ptr<CCollectible> sample = CItemList::CreateItem(m_kind);
    // The order of Exported becomes the order of the targets, which MatchByName relies on for
    // tables without names.
    for (const SRecordField* field : items.Fields().Exported()) {
        if (field->cell.tag.isEmpty() || !field->access.read)
            continue;
        const SExportField value = field->access.value(*sample);
        std::optional<ImportValueType> type = ImportValues::TypeOf(value.kind);
        // A flag shown by labels of its own (a banknote's orientation) takes those.
        if (type == ImportValueType::Flag && value.text != DisplayFormats::Flag(true) &&
            value.text != DisplayFormats::Flag(false))
            type = ImportValueType::Choice;
        if (type)
            m_targets.push_back({field, QString(field->cell.tag), *type, std::nullopt});
    }
    // A copy, so custom fields renamed in the list later do not change what is matched here.
    for (int i = 0; i < CCustomFieldValues::kCount; ++i)
        m_customNames << items.Names().GetCustomField(i);
    m_toComments.resize(static_cast<std::size_t>(table.ColumnCount()));
    for (int c = 0; c < table.ColumnCount(); ++c)
        m_toComments[static_cast<std::size_t>(c)] = table.Columns()[c].toComments;
}

// Works by address, so target must be a reference into m_targets; a copy would give a meaningless
// number.
int CImportMapping::TargetIndex(const STarget& target) const {
    return static_cast<int>(&target - m_targets.data());
}

QStringList CImportMapping::KnownNames(const STarget& target, int level) const {
    QStringList names;
    switch (level) {
    case 1:
        names << target.name;
        break;
    case 2:
        if (target.field->column) {
            if (const std::optional<int> custom = CustomFieldOf(*target.field->column))
                names << m_customNames.value(*custom);
            else
                names << QString::fromUtf8(ColumnKindOf(*target.field->column).title);
        }
        break;
    case 3:
        for (const QLatin1StringView name : ImportFieldNames::PeerNames(target.field->cell.tag))
            names << name;
        break;
    default:
        break;
    }
    for (QString& name : names)
        name = Normalized(name);
    // An unnamed column normalises to an empty string as well and would match an empty name.
    names.removeAll(QString());
    return names;
}

// The tags of all fields are tried before any title. Peer names are not consulted: "real price"
// finds RealPrice by its tag, but "market value" needs a title or custom field of that name.
std::optional<int> CImportMapping::FindTarget(QStringView name) const {
    const QString wanted = Normalized(name);
    for (const int level : {1, 2})
        for (const STarget& target : m_targets)
            if (KnownNames(target, level).contains(wanted))
                return TargetIndex(target);
    return std::nullopt;
}

std::optional<int> CImportMapping::FindColumn(QStringView name) const {
    const QString wanted = Normalized(name);
    const std::vector<CImportTable::SColumn>& columns = m_table->Columns();
    for (int c = 0; c < m_table->ColumnCount(); ++c)
        if (Normalized(columns[c].name) == wanted)
            return c;
    for (int c = 0; c < m_table->ColumnCount(); ++c)
        if (Normalized(columns[c].Title()) == wanted)
            return c;
    // Last comes a position counted from 1: "3" gives index 2, unless a column is called 3. 0 or a
    // number beyond the last column finds nothing.
    bool number = false;
    const int position = name.trimmed().toInt(&number);
    if (number && position >= 1 && position <= m_table->ColumnCount())
        return position - 1;
    return std::nullopt;
}

void CImportMapping::Assign(int target, std::optional<int> column) {
    if (target < 0 || target >= static_cast<int>(m_targets.size()))
        return;
    if (column && (*column < 0 || *column >= m_table->ColumnCount()))
        return;
    // One column fills one field at most, so its present holder loses it first. An argument out of
    // range has already returned with nothing changed.
    if (column)
        for (STarget& other : m_targets)
            if (other.column == column)
                other.column.reset();
    m_targets[static_cast<std::size_t>(target)].column = column;
}

std::optional<int> CImportMapping::TargetOf(int column) const {
    for (const STarget& target : m_targets)
        if (target.column == column)
            return TargetIndex(target);
    return std::nullopt;
}

std::vector<int> CImportMapping::UnusedColumns() const {
    std::vector<int> unused;
    for (int c = 0; c < m_table->ColumnCount(); ++c)
        if (!TargetOf(c))
            unused.push_back(c);
    return unused;
}

// The flag is independent of assignments; Build asks for it only for columns that no field uses.
bool CImportMapping::ToComments(int column) const {
    return column >= 0 && column < m_table->ColumnCount() &&
           m_toComments[static_cast<std::size_t>(column)];
}

void CImportMapping::SetToComments(int column, bool on) {
    if (column >= 0 && column < m_table->ColumnCount())
        m_toComments[static_cast<std::size_t>(column)] = on;
}

void CImportMapping::MatchByName() {
    // Starts from nothing, so pairs and manual choices have to be applied after this call.
    for (STarget& target : m_targets)
        target.column.reset();
    const std::vector<CImportTable::SColumn>& columns = m_table->Columns();
    // Export writes its cells in target order and no header: a table without names
    // of exactly that width is taken cell for cell.
    const bool unnamed =
        std::all_of(columns.begin(), columns.end(),
                    [](const CImportTable::SColumn& c) { return c.name.isEmpty(); });
    // With 30 fields and 30 unnamed columns, column 0 fills the first field and column 29 the
    // last. Any other width goes on to the levels below.
    if (unnamed && columns.size() == m_targets.size()) {
        for (std::size_t t = 0; t < m_targets.size(); ++t)
            m_targets[t].column = static_cast<int>(t);
        return;
    }
    std::vector<bool> taken(columns.size());
    QStringList names;
    QStringList titles;
    for (const CImportTable::SColumn& column : columns) {
        names << Normalized(column.name);
        titles << Normalized(column.Title());
    }
    const auto take = [&](STarget& target, int c) {
        target.column = c;
        taken[static_cast<std::size_t>(c)] = true;
    };
    // Levels form the outer loop so that a strong match of one field comes before a weak one of
    // another: a column taken by its tag is gone when peer names are tried.
    for (int level = 0; level < kMatchLevels; ++level) {
        for (STarget& target : m_targets) {
            if (target.column)
                continue;
            if (level == 0) {
                for (int c = 0; c < m_table->ColumnCount() && !target.column; ++c)
                    if (!taken[static_cast<std::size_t>(c)] && columns[c].field == target.name)
                        take(target, c);
                continue;
            }
            // In the order of the known names, so that the preferred one wins.
            for (const QString& known : KnownNames(target, level)) {
                // For columns Condition and Grade in that order, Quality takes Grade at level 3,
                // because its list puts grade first.
                for (int c = 0; c < m_table->ColumnCount() && !target.column; ++c)
                    if (!taken[static_cast<std::size_t>(c)] &&
                        (names[c] == known || titles[c] == known))
                        take(target, c);
                if (target.column)
                    break;
            }
        }
    }
}

CCellReader CImportMapping::ReaderFor(int target) const {
    const STarget& t = m_targets[static_cast<std::size_t>(target)];
    bool decimalComma = false;
    if (t.column && (t.type == ImportValueType::Number || t.type == ImportValueType::Count)) {
        // The sign is settled from the whole column, since a cell such as 1,234 could be read
        // either way on its own.
        const int column = *t.column;
        decimalComma = ImportValues::UsesDecimalComma(
            m_table->RowCount(), [&](int row) { return m_table->Cell(row, column); });
    }
    return CCellReader(m_kind, *t.field, t.type, decimalComma);
}

QString CImportMapping::Sample(int target) const {
    const STarget& t = m_targets[static_cast<std::size_t>(target)];
    if (!t.column)
        return {};
    // Blank or not does not depend on the column's decimal sign.
    const CCellReader reader(m_kind, *t.field, t.type, false);
    for (int row = 0; row < m_table->RowCount(); ++row)
        if (const QStringView cell = m_table->Cell(row, *t.column); !reader.IsBlank(cell))
            return cell.toString();
    return {};
}

std::optional<QString> CImportMapping::Warning(int target) const {
    const STarget& t = m_targets[static_cast<std::size_t>(target)];
    if (!t.column || t.type == ImportValueType::Text)
        return std::nullopt;
    const CCellReader reader = ReaderFor(target);
    int values = 0;
    int wrong = 0;
    QStringList examples;
    for (int row = 0; row < m_table->RowCount(); ++row) {
        const QStringView cell = m_table->Cell(row, *t.column);
        if (reader.IsBlank(cell))
            continue;
        // Blank cells are left out of both counts: 10 rows with 2 blank and 4 unreadable give "4
        // of 8 values".
        ++values;
        if (reader.Read(cell))
            continue;
        ++wrong;
        // Collects one example more than is shown, only to learn whether there are more; the
        // fourth is then replaced by "…".
        if (examples.size() <= kWarningExamples)
            examples << u'\'' + cell.trimmed().toString() + u'\'';
    }
    if (wrong == 0)
        return std::nullopt;
    if (examples.size() > kWarningExamples) {
        examples.removeLast();
        examples << u"…"_s;
    }
    // The three texts go in with a single arg call, so a "%4" inside a title or cell is not taken
    // for a placeholder.
    return u"%1 of %2 values in %3 are not %4: %5"_s.arg(wrong).arg(values).arg(
        m_table->Columns()[*t.column].Title(), reader.Expected(), examples.join(u", "_s));
}

QStringList CImportMapping::Warnings() const {
    QStringList warnings;
    for (int target = 0; target < static_cast<int>(m_targets.size()); ++target)
        if (std::optional<QString> warning = Warning(target))
            warnings << *warning;
    return warnings;
}

QString CImportMapping::RememberedKey() const {
    QStringList names{QString::number(static_cast<int>(m_kind))};
    for (const CImportTable::SColumn& column : m_table->Columns())
        names << column.name;
    // The hash gives a key of 40 hex digits however many columns there are. With the kind in it,
    // coins and banknotes keep separate choices for equal columns.
    return QString::fromLatin1(
        QCryptographicHash::hash(names.join(u'\n').toUtf8(), QCryptographicHash::Sha1).toHex());
}

void CImportMapping::Remember() const {
    QJsonObject fields;
    for (const STarget& target : m_targets)
        fields[target.name] =
            target.column ? QJsonValue(m_table->Columns()[*target.column].name) : QJsonValue();
    QJsonArray comments;
    for (int c = 0; c < m_table->ColumnCount(); ++c)
        if (ToComments(c))
            comments.append(m_table->Columns()[c].name);
    const QJsonObject stored{{u"fields"_s, fields}, {u"comments"_s, comments}};
    CAppSettings::WriteString(
        kRememberedSection, RememberedKey(),
        QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
}

bool CImportMapping::Restore() {
    const QString text = CAppSettings::ReadString(kRememberedSection, RememberedKey(), {});
    // Empty or malformed text parses to an empty object, and the method returns false before
    // touching any assignment.
    const QJsonObject stored = QJsonDocument::fromJson(text.toUtf8()).object();
    if (stored.isEmpty())
        return false;
    // Names rather than positions: a column that moved is still found.
    const auto columnNamed = [this](const QString& name) -> std::optional<int> {
        for (int c = 0; c < m_table->ColumnCount(); ++c)
            if (m_table->Columns()[c].name == name)
                return c;
        return std::nullopt;
    };
    const QJsonObject fields = stored[u"fields"_s].toObject();
    // Replaces every assignment: a field that is absent, stored as null or tied to a column name
    // not found ends without a column.
    for (STarget& target : m_targets)
        target.column = fields[target.name].isString() ? columnNamed(fields[target.name].toString())
                                                       : std::nullopt;
    const QJsonArray comments = stored[u"comments"_s].toArray();
    for (int c = 0; c < m_table->ColumnCount(); ++c)
        m_toComments[static_cast<std::size_t>(c)] =
            comments.contains(QJsonValue(m_table->Columns()[c].name));
    return true;
}
