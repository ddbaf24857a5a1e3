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

// Cells as spreadsheets, other programs and people write them, read into the form the
// fields' own readers take (the C form of a number, seconds since 1970, "Yes").
namespace ImportValues {

// The type a field is read as; nothing for what no cell fills (pictures, SQL-only flags).
std::optional<ImportValueType> TypeOf(ExportKind kind);

// "1,234.5", "1.234,5", "1 234,5", "12,50 €", "$3", "-2", "5 g": the C form ("1234.5").
// A single comma or point followed by exactly three digits is the decimal sign only
// when decimalComma says which one the column uses.
std::optional<QString> Number(QStringView cell, bool decimalComma);
// "1898", "-44", "44 BC", "AD 1066".
std::optional<std::int32_t> Year(QStringView cell);
// ISO dates and times, Unix seconds (what Vellumark's CSV export writes), a bare year,
// the dates the system's locale writes and the usual English forms; local time.
std::optional<std::int64_t> Date(QStringView cell);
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
    // Empty, or the text Vellumark writes for "none" (the unknown year, the free price):
    // such a cell leaves the field as it is, except a text field, which takes it.
    bool IsBlank(QStringView cell) const;
    std::optional<QString> Read(QStringView cell) const;
    // What a cell should have been, for the warnings ("a year", "a number").
    QString Expected() const;

private:
    const SRecordField* m_field;
    ImportValueType m_type;
    bool m_decimalComma;
    QString m_emptyYear;
    QString m_emptyPrice;
    // A record to try a choice on: the label it then shows tells whether it was known.
    std::unique_ptr<CCollectible> m_scratch;
};
