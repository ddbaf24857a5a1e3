#pragma once

#include "core/ExportField.h"
#include "core/Types.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class CCollectible;
struct SRecordField;

// What a field takes from a cell, after the cell kind of its export column.
enum class ImportValueType : std::uint8_t {
    Text,
    Count,  // a whole number from 0 on (index, duplicates)
    Number, // measures, nominal, prices
    Year,   // negative or "BC" before the common era
    Date,   // seconds since 1970
    Flag,   // yes or no
    Choice, // one of the labels the field shows
};

// Which part of a date of numbers alone ("03/04/2001") comes first.
enum class DateOrder : std::uint8_t { DayMonth, MonthDay };

// A date cell read: a partial date ("12/2006", "March 2001", "2001") stands for the
// first day of its period.
struct SDateValue {
    std::int64_t seconds = 0;
    bool partial = false;
};

// A year cell read: an approximate form ("ca. 1858", "1896?", "um 1900") gives its year.
struct SYearValue {
    std::int32_t year = 0;
    bool approximate = false;
};

// Cells as spreadsheets, other programs and people write them, read into the form the
// fields' own readers take (the C form of a number, seconds since 1970, "Yes").
namespace ImportValues {

// The type a field is read as; nothing for what no cell fills (pictures, SQL-only flags).
std::optional<ImportValueType> TypeOf(ExportKind kind);

// "1,234.5", "1.234,5", "1 234,5", "12,50 €", "$3", "-2", "5 g": the C form ("1234.5").
// A single comma or point followed by exactly three digits is the decimal sign only
// when decimalComma says which one the column uses.
std::optional<QString> Number(QStringView cell, bool decimalComma);
// The text of a cell after its number, as a unit or a currency ("10 Groschen" gives
// "Groschen"); empty when the cell does not start with a number or has no unit.
QString UnitAfterNumber(QStringView cell);
// "1898", "-44", "44 BC", "AD 1066", and approximate: "ca. 1858", "1896?", "um 1900".
std::optional<SYearValue> ReadYear(QStringView cell);
std::optional<std::int32_t> Year(QStringView cell);
// ISO dates and times, Unix seconds (what Vellumark's CSV export writes), dates of
// numbers in the given order ("11/23/1986", "23.11.86"), months and years alone, the
// dates the system's locale writes and the usual English, German and French forms;
// local time.
std::optional<SDateValue> ReadDate(QStringView cell, DateOrder order);
std::optional<std::int64_t> Date(QStringView cell, DateOrder order = DateOrder::DayMonth);

// The order of a column's dates of numbers: a first part above 12 is a day, a second
// part above 12 is a day too; the more frequent wins, day first when none tells.
DateOrder DateOrderOf(int count, const std::function<QStringView(int)>& cellAt);
// "yes", "no", "true", "false", "1", "0", "x" and the like.
std::optional<bool> Flag(QStringView cell);

// Whether a column's numbers use the decimal comma: more of its cells show a comma
// than a point in a place only a decimal sign can be. cellAt gives the cells in turn.
bool UsesDecimalComma(int count, const std::function<QStringView(int)>& cellAt);

} // namespace ImportValues

// Reads the cells of one column for one field: the text the field's reader takes, or
// nothing for a cell that is no value of its type.
class CCellReader {
public:
    CCellReader(CollectibleKind kind, const SRecordField& field, ImportValueType type,
                bool decimalComma);
    ~CCellReader();
    CCellReader(CCellReader&&) noexcept;
    CCellReader& operator=(CCellReader&&) noexcept;

    ImportValueType Type() const { return m_type; }
    void SetDateOrder(DateOrder order) { m_dateOrder = order; }
    // Empty, or the text Vellumark writes for "none" (the unknown year, the free price):
    // such a cell leaves the field as it is, except a text field, which takes it.
    bool IsBlank(QStringView cell) const;
    // The value; approximate, when given, tells whether it was read from a form that
    // says less than the field keeps (an approximate year, a partial date), whose text
    // as written is worth keeping.
    std::optional<QString> Read(QStringView cell, bool* approximate = nullptr) const;
    // What a cell should have been, for the warnings ("a year", "a number").
    QString Expected() const;

private:
    const SRecordField* m_field;
    ImportValueType m_type;
    bool m_decimalComma;
    DateOrder m_dateOrder = DateOrder::DayMonth;
    QString m_emptyYear;
    QString m_emptyPrice;
    // A record to try a choice on: the label it then shows tells whether it was known.
    std::unique_ptr<CCollectible> m_scratch;
};
