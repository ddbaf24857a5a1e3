#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

// How an item's value goes into the export files: the cell it fills in the XML,
// XLS, TXT and CSV rows, and its SQL column type and value form.
enum class ExportKind : std::uint8_t {
    Text,        // text cell; longtext column, quoted text or NULL
    Integer,     // integer cell; unsigned int(11) column, the number
    Time,        // integer cell; bigint column, seconds since 1970 (before it too)
    Year,        // integer cell; signed int(11) column (years before the common era)
    UnknownYear, // text cell with the year text; the Year column, the number
    Real,        // "%f" cell; double column, "%f"
    Nominal,     // "%f" cell; double column, the number text quoted
    Size,        // "%f" cell; float column, the number text quoted
    Flag,        // text cell with the label; int(2) column, 0 or 1
    Choice,      // text cell with the label; int(4) column, the number
    SqlFlag,     // no cell; int(2) column, 0 or 1
    Images,      // the pictures' block of the XML form; nothing elsewhere
};

// SQL columns come in a different order than the cells: the kind's own first,
// then those its family shares, then the common ones. A rank orders them.
namespace SqlRank {
inline constexpr int kOwn = 0;
inline constexpr int kFamily = 100;
inline constexpr int kCommon = 200;
} // namespace SqlRank

// One value of an item, in export order.
struct SExportField {
    QLatin1StringView name;    // XML tag and XLS header; empty for SQL-only values
    QLatin1StringView sqlName; // column without the kind's prefix; empty when not in SQL
    int sqlRank = 0;
    ExportKind kind = ExportKind::Text;
    QString text;             // Text, LongText; the label of UnknownYear, Flag and Choice
    float number = 0;         // Real, Nominal, Size
    std::int64_t integer = 0; // Integer, UnknownYear, Flag, Choice, SqlFlag
};

// Builders that keep the record code to one line per column.
inline SExportField TextField(QLatin1StringView name, QLatin1StringView sqlName, int sqlRank,
                              const QString& text, ExportKind kind = ExportKind::Text) {
    return {name, sqlName, sqlRank, kind, text, 0, 0};
}
inline SExportField NumberField(QLatin1StringView name, QLatin1StringView sqlName, int sqlRank,
                                float number, ExportKind kind = ExportKind::Real) {
    return {name, sqlName, sqlRank, kind, {}, number, 0};
}
inline SExportField IntegerField(QLatin1StringView name, QLatin1StringView sqlName, int sqlRank,
                                 std::int64_t integer, ExportKind kind = ExportKind::Integer) {
    return {name, sqlName, sqlRank, kind, {}, 0, integer};
}
// A value shown by its label and stored by its number (flags, coin type, unknown year).
inline SExportField LabelledField(QLatin1StringView name, QLatin1StringView sqlName, int sqlRank,
                                  const QString& label, std::int64_t integer, ExportKind kind) {
    return {name, sqlName, sqlRank, kind, label, 0, integer};
}

using ExportFieldList = std::vector<SExportField>;

// Reading imported texts as the old importer did: a number is taken from the start
// of the text up to the first character that does not belong to it; none gives 0.
namespace ImportText {
std::int64_t Integer(QStringView text);
// A number outside the range of float reads as 0.
float Number(QStringView text);
// "yes" in any letter case.
bool IsYes(QStringView text);
} // namespace ImportText
