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
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Section of the settings store that keeps the choices per set of column names.
constexpr auto kRememberedSection = "ImportMapping"_L1;
// Values quoted in a warning before "…".
constexpr int kWarningExamples = 3;
// Level 0 is the field a column declares itself, 1 the export tag, 2 the list title or custom
// field name, 3 the peer names. KnownNames has to cover a level added here.
constexpr int kMatchLevels = 4;

// Names of columns of pictures, normalised, with or without a number after them.
constexpr std::array<QStringView, 14> kPictureNames{
    u"photo", u"photos", u"picture", u"pictures", u"image", u"images",    u"foto",
    u"fotos", u"bild",   u"bilder",  u"scan",     u"scans", u"imagefile", u"photofile"};
constexpr std::array<QStringView, 8> kPictureExtensions{u".jpg", u".jpeg", u".png", u".gif",
                                                        u".bmp", u".webp", u".tif", u".tiff"};

bool IsPictureName(QString name) {
    while (!name.isEmpty() && name.back().isDigit())
        name.chop(1);
    return std::find(kPictureNames.begin(), kPictureNames.end(), name) != kPictureNames.end();
}

bool NamesPictureFile(QStringView cell) {
    return std::any_of(
        kPictureExtensions.begin(), kPictureExtensions.end(),
        [&](QStringView extension) { return cell.contains(extension, Qt::CaseInsensitive); });
}

using ImportFieldNames::Normalized;

// Quotes a value for a warning, each value once, one more than are shown for the "…".
void AddExample(QStringList& examples, QStringView cell) {
    const QString quoted = u'\'' + cell.trimmed().toString() + u'\'';
    if (examples.size() <= kWarningExamples && !examples.contains(quoted))
        examples << quoted;
}

// The examples of a warning, the one past those shown written as "…".
QString ExampleText(QStringList examples) {
    if (examples.size() > kWarningExamples) {
        examples.removeLast();
        examples << u"…"_s;
    }
    return examples.join(u", "_s);
}

} // namespace

CImportMapping::CImportMapping(const CItemList& items, const CImportTable& table)
    : m_kind(items.Kind()), m_table(&table) {
    const std::unique_ptr<CCollectible> sample = CItemList::CreateItem(m_kind);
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
            m_targets.push_back(
                {field, QString(field->cell.tag), *type, std::nullopt, std::nullopt});
    }
    for (int i = 0; i < CCustomFieldValues::kCount; ++i)
        m_customNames << items.Names().GetCustomField(i);
    m_toComments.resize(static_cast<std::size_t>(table.ColumnCount()));
    m_toPictures.resize(m_toComments.size());
    for (int c = 0; c < table.ColumnCount(); ++c)
        m_toComments[static_cast<std::size_t>(c)] = table.Columns()[c].toComments;
    if (RowChoiceColumn()) {
        // Rows that name no value come in: an older file knows no such column's values.
        m_keptValues.insert(QString());
        for (const QString& value : table.KeptValues())
            m_keptValues.insert(value);
    }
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
        for (const QStringView name : ImportFieldNames::PeerNames(target.field->cell.tag))
            names << name.toString();
        break;
    default:
        break;
    }
    for (QString& name : names)
        name = Normalized(name);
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
    const std::optional<int> nominal = NominalTarget();
    const std::optional<int> currency = CurrencyTarget();
    const auto shares = [&](int a, int b) {
        return nominal && currency &&
               ((a == *nominal && b == *currency) || (a == *currency && b == *nominal));
    };
    if (column)
        for (STarget& other : m_targets)
            if (other.column == column && !shares(target, TargetIndex(other)))
                other.column.reset();
    m_targets[static_cast<std::size_t>(target)].column = column;
    m_targets[static_cast<std::size_t>(target)].dateOrder.reset();
    if (column)
        SetToPictures(*column, false);
    MatchCountries();
}

std::optional<int> CImportMapping::NominalTarget() const {
    for (const STarget& target : m_targets)
        if (target.field->column == ColumnId::Nominal)
            return TargetIndex(target);
    return std::nullopt;
}

std::optional<int> CImportMapping::CurrencyTarget() const {
    for (const STarget& target : m_targets)
        if (target.field->column == ColumnId::Currency)
            return TargetIndex(target);
    return std::nullopt;
}

bool CImportMapping::CurrencyFromNominal() const {
    const std::optional<int> nominal = NominalTarget();
    const std::optional<int> currency = CurrencyTarget();
    return nominal && currency && m_targets[static_cast<std::size_t>(*nominal)].column &&
           m_targets[static_cast<std::size_t>(*nominal)].column ==
               m_targets[static_cast<std::size_t>(*currency)].column;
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
    if (column < 0 || column >= m_table->ColumnCount())
        return;
    m_toComments[static_cast<std::size_t>(column)] = on;
    if (on)
        m_toPictures[static_cast<std::size_t>(column)] = false;
}

bool CImportMapping::ToPictures(int column) const {
    return column >= 0 && column < m_table->ColumnCount() &&
           m_toPictures[static_cast<std::size_t>(column)];
}

void CImportMapping::SetToPictures(int column, bool on) {
    if (column < 0 || column >= m_table->ColumnCount())
        return;
    m_toPictures[static_cast<std::size_t>(column)] = on;
    if (on) {
        m_toComments[static_cast<std::size_t>(column)] = false;
        for (STarget& target : m_targets)
            if (target.column == column)
                target.column.reset();
    }
}

DateOrder CImportMapping::DateOrderOf(int target) const {
    const STarget& t = m_targets.at(static_cast<std::size_t>(target));
    if (t.dateOrder)
        return *t.dateOrder;
    if (!t.column)
        return DateOrder::DayMonth;
    const int column = *t.column;
    return ImportValues::DateOrderOf(m_table->RowCount(),
                                     [&](int row) { return m_table->Cell(row, column); });
}

void CImportMapping::SetDateOrder(int target, DateOrder order) {
    if (target >= 0 && target < static_cast<int>(m_targets.size()))
        m_targets[static_cast<std::size_t>(target)].dateOrder = order;
}

std::optional<int> CImportMapping::RowChoiceColumn() const {
    const std::optional<int> column = m_table->RowChoiceColumn();
    if (column && *column >= 0 && *column < m_table->ColumnCount())
        return column;
    return std::nullopt;
}

std::vector<std::pair<QString, int>> CImportMapping::RowChoiceValues() const {
    std::vector<std::pair<QString, int>> values;
    const std::optional<int> column = RowChoiceColumn();
    if (!column)
        return values;
    QHash<QString, std::size_t> indexOf;
    for (int row = 0; row < m_table->RowCount(); ++row) {
        const QString value = m_table->Cell(row, *column).trimmed().toString();
        const auto found = indexOf.constFind(value);
        if (found != indexOf.cend()) {
            ++values[*found].second;
            continue;
        }
        indexOf.insert(value, values.size());
        values.emplace_back(value, 1);
    }
    return values;
}

bool CImportMapping::Keeps(const QString& value) const {
    return m_keptValues.contains(value);
}

void CImportMapping::SetKept(const QString& value, bool on) {
    if (on)
        m_keptValues.insert(value);
    else
        m_keptValues.remove(value);
}

bool CImportMapping::KeepsRow(int row) const {
    const std::optional<int> column = RowChoiceColumn();
    return !column || Keeps(m_table->Cell(row, *column).trimmed().toString());
}

int CImportMapping::LeftOutRows() const {
    int leftOut = 0;
    for (const auto& [value, count] : RowChoiceValues())
        if (!Keeps(value))
            leftOut += count;
    return leftOut;
}

void CImportMapping::SetKnownCountries(QStringList countries) {
    m_knownCountries = std::move(countries);
    MatchCountries();
}

void CImportMapping::MatchCountries() {
    m_countryMatches.clear();
    if (m_knownCountries.isEmpty() || m_ownExport)
        return;
    std::optional<int> column;
    for (const STarget& target : m_targets)
        if (target.field->column == ColumnId::Country)
            column = target.column;
    if (!column)
        return;
    QSet<QString> seen;
    const CCountryNames& names = CCountryNames::Shared();
    for (int row = 0; row < m_table->RowCount(); ++row) {
        const QString name = m_table->Cell(row, *column).trimmed().toString();
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        if (std::optional<SCountryMatch> match = MatchCountry(name, m_knownCountries, names))
            m_countryMatches.push_back(std::move(*match));
    }
}

bool CImportMapping::Accepts(const SCountryMatch& match) const {
    return m_countryChoices.value(match.name, match.otherName);
}

void CImportMapping::SetAccepted(const QString& name, bool on) {
    m_countryChoices.insert(name, on);
}

QString CImportMapping::CountryOf(QStringView cell) const {
    const QStringView name = cell.trimmed();
    for (const SCountryMatch& match : m_countryMatches)
        if (match.name == name && Accepts(match))
            return match.listed;
    return cell.toString();
}

void CImportMapping::MatchByName() {
    for (STarget& target : m_targets)
        target.column.reset();
    m_ownExport = false;
    const std::vector<CImportTable::SColumn>& columns = m_table->Columns();
    // Export writes its cells in target order and no header: a table without names
    // of exactly that width is taken cell for cell.
    const bool unnamed =
        std::all_of(columns.begin(), columns.end(),
                    [](const CImportTable::SColumn& c) { return c.name.isEmpty(); });
    if (unnamed && columns.size() == m_targets.size()) {
        for (std::size_t t = 0; t < m_targets.size(); ++t)
            m_targets[t].column = static_cast<int>(t);
        // Vellumark's own export names its countries as it meant them.
        m_ownExport = true;
        MatchCountries();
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
                for (int c = 0; c < m_table->ColumnCount() && !target.column; ++c)
                    if (!taken[static_cast<std::size_t>(c)] &&
                        (names[c] == known || titles[c] == known))
                        take(target, c);
                if (target.column)
                    break;
            }
        }
        // Every field named by its tag or its list title, every column taken: the table
        // is Vellumark's own export with a header, whose values are meant as they stand.
        if (level == 2)
            m_ownExport = !m_targets.empty() &&
                          std::all_of(m_targets.begin(), m_targets.end(),
                                      [](const STarget& target) { return target.column; }) &&
                          std::all_of(taken.begin(), taken.end(), [](bool t) { return t; });
    }
    if (!m_ownExport)
        MatchPicturesAndUnits();
    MatchCountries();
}

void CImportMapping::MatchPicturesAndUnits() {
    for (const int c : UnusedColumns()) {
        if (!IsPictureName(Normalized(m_table->Columns()[c].Title())) &&
            !IsPictureName(Normalized(m_table->Columns()[c].name)))
            continue;
        for (int row = 0; row < m_table->RowCount(); ++row)
            if (NamesPictureFile(m_table->Cell(row, c))) {
                SetToPictures(c, true);
                break;
            }
    }
    const std::optional<int> nominal = NominalTarget();
    const std::optional<int> currency = CurrencyTarget();
    if (!nominal || !currency || m_targets[static_cast<std::size_t>(*currency)].column)
        return;
    const std::optional<int> column = m_targets[static_cast<std::size_t>(*nominal)].column;
    if (!column)
        return;
    // Most of the nominal's values name their unit: "10 Groschen".
    int values = 0;
    int units = 0;
    for (int row = 0; row < m_table->RowCount(); ++row) {
        const QStringView cell = m_table->Cell(row, *column);
        if (cell.trimmed().isEmpty())
            continue;
        ++values;
        units += ImportValues::UnitAfterNumber(cell).isEmpty() ? 0 : 1;
    }
    if (units * 2 > values)
        m_targets[static_cast<std::size_t>(*currency)].column = column;
}

CCellReader CImportMapping::ReaderFor(int target) const {
    const STarget& t = m_targets[static_cast<std::size_t>(target)];
    bool decimalComma = false;
    if (t.column && (t.type == ImportValueType::Number || t.type == ImportValueType::Count)) {
        const int column = *t.column;
        decimalComma = ImportValues::UsesDecimalComma(
            m_table->RowCount(), [&](int row) { return m_table->Cell(row, column); });
    }
    CCellReader reader(m_kind, *t.field, t.type, decimalComma);
    if (t.type == ImportValueType::Date)
        reader.SetDateOrder(DateOrderOf(target));
    return reader;
}

QString CImportMapping::Sample(int target) const {
    const STarget& t = m_targets[static_cast<std::size_t>(target)];
    if (!t.column)
        return {};
    // Blank or not does not depend on the column's decimal sign.
    const CCellReader reader(m_kind, *t.field, t.type, false);
    // The currency that shares the nominal's column shows the unit it takes.
    const bool unit = CurrencyFromNominal() && CurrencyTarget() == target;
    for (int row = 0; row < m_table->RowCount(); ++row)
        if (const QStringView cell = m_table->Cell(row, *t.column); !reader.IsBlank(cell))
            return unit ? ImportValues::UnitAfterNumber(cell) : cell.toString();
    return {};
}

// What one pass over a target's column finds: the values that are no value of its
// type, and those read from approximate or partial texts.
struct CImportMapping::STally {
    int values = 0;
    int wrong = 0;
    int approximate = 0;
    QStringList wrongExamples;
    QStringList approximateExamples;
};

CImportMapping::STally CImportMapping::Tally(int target) const {
    STally tally;
    const STarget& t = m_targets[static_cast<std::size_t>(target)];
    if (!t.column || t.type == ImportValueType::Text)
        return tally;
    const CCellReader reader = ReaderFor(target);
    for (int row = 0; row < m_table->RowCount(); ++row) {
        const QStringView cell = m_table->Cell(row, *t.column);
        if (reader.IsBlank(cell))
            continue;
        ++tally.values;
        bool approximated = false;
        if (!reader.Read(cell, &approximated)) {
            ++tally.wrong;
            AddExample(tally.wrongExamples, cell);
        } else if (approximated) {
            ++tally.approximate;
            AddExample(tally.approximateExamples, cell);
        }
    }
    return tally;
}

std::optional<QString> CImportMapping::Warning(int target) const {
    return WarningOf(target, Tally(target));
}

std::optional<QString> CImportMapping::Approximations(int target) const {
    return ApproximationsOf(target, Tally(target));
}

std::optional<QString> CImportMapping::WarningOf(int target, const STally& tally) const {
    if (tally.wrong == 0)
        return std::nullopt;
    const STarget& t = m_targets[static_cast<std::size_t>(target)];
    return u"%1 of %2 values in %3 are not %4 and go into the comments: %5"_s.arg(tally.wrong)
        .arg(tally.values)
        .arg(m_table->Columns()[*t.column].Title(), ReaderFor(target).Expected(),
             ExampleText(tally.wrongExamples));
}

std::optional<QString> CImportMapping::ApproximationsOf(int target, const STally& tally) const {
    const STarget& t = m_targets[static_cast<std::size_t>(target)];
    if (tally.approximate == 0 ||
        (t.type != ImportValueType::Year && t.type != ImportValueType::Date))
        return std::nullopt;
    const QString title = m_table->Columns()[*t.column].Title();
    const QString examples = ExampleText(tally.approximateExamples);
    if (t.type == ImportValueType::Year)
        return u"%1 of %2 values in %3 are approximate years: %4; the year is read and the "
               u"text as written goes into the comments"_s.arg(tally.approximate)
                   .arg(tally.values)
                   .arg(title, examples);
    return u"%1 of %2 values in %3 name a month or a year only: %4; each is read as the first "
           u"day of its period and the text as written goes into the comments"_s
               .arg(tally.approximate)
               .arg(tally.values)
               .arg(title, examples);
}

QStringList CImportMapping::Warnings() const {
    QStringList warnings;
    for (int target = 0; target < static_cast<int>(m_targets.size()); ++target) {
        const STally tally = Tally(target);
        if (std::optional<QString> warning = WarningOf(target, tally))
            warnings << *warning;
        if (std::optional<QString> approximations = ApproximationsOf(target, tally))
            warnings << *approximations;
    }
    if (const int leftOut = LeftOutRows(); leftOut > 0)
        warnings << (leftOut == 1 ? u"1 row is left out by its %2."_s
                                  : u"%1 rows are left out by their %2."_s.arg(leftOut))
                        .arg(m_table->Columns()[*RowChoiceColumn()].Title());
    for (const SCountryMatch& match : m_countryMatches)
        if (Accepts(match))
            warnings << u"The country '%1' is read as '%2'."_s.arg(match.name, match.listed);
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
    QJsonArray pictures;
    for (int c = 0; c < m_table->ColumnCount(); ++c)
        if (ToPictures(c))
            pictures.append(m_table->Columns()[c].name);
    const QJsonObject stored{
        {u"fields"_s, fields}, {u"comments"_s, comments}, {u"pictures"_s, pictures}};
    CAppSettings::WriteString(
        kRememberedSection, RememberedKey(),
        QString::fromUtf8(QJsonDocument(stored).toJson(QJsonDocument::Compact)));
}

bool CImportMapping::Restore() {
    const QString text = CAppSettings::ReadString(kRememberedSection, RememberedKey(), {});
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
    for (STarget& target : m_targets)
        target.column = fields[target.name].isString() ? columnNamed(fields[target.name].toString())
                                                       : std::nullopt;
    const QJsonArray comments = stored[u"comments"_s].toArray();
    const QJsonArray pictures = stored[u"pictures"_s].toArray();
    for (int c = 0; c < m_table->ColumnCount(); ++c) {
        m_toComments[static_cast<std::size_t>(c)] =
            comments.contains(QJsonValue(m_table->Columns()[c].name));
        m_toPictures[static_cast<std::size_t>(c)] =
            pictures.contains(QJsonValue(m_table->Columns()[c].name));
    }
    MatchCountries();
    return true;
}
