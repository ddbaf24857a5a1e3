/*
 * Builds a MariaDB script in a string: WriteTable appends the comment block and the statements
 * that drop and create one kind's table, and WriteInsert appends one row. WriteTable has to come
 * first in the script, since the rows need its table and its SET NAMES line. Both take the table
 * from TableOf and the columns from Columns, so the field lists given to the two must agree in
 * names and kinds.
 */
#include "exchange/SqlScript.h"

#include "core/DisplayFormats.h"
#include "exchange/ExportText.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace SqlScript {

namespace {

struct STable {
    QLatin1StringView name;
    QLatin1StringView prefix;
};

// The kind's value is the index, so the rows must keep the order of CollectibleKind, and the kind
// has to be below kCollectibleKindCount.
STable TableOf(CollectibleKind kind) {
    static constexpr std::array<STable, kCollectibleKindCount> kTables{{
        {"vm_coins"_L1, "CS_"_L1},
        {"vm_banknotes"_L1, "BS_"_L1},
        {"vm_posters"_L1, "PS_"_L1},
        {"vm_stamps"_L1, "ST_"_L1},
        {"vm_books"_L1, "BS_"_L1},
    }};
    return kTables[static_cast<std::size_t>(kind)];
}

QLatin1StringView Definition(ExportKind kind) {
    switch (kind) {
    case ExportKind::Text:
        // A field holds what the user typed, of any length: "varchar(255)" stops the
        // whole script at a longer value, "text" at 64 KB.
        return "longtext"_L1;
    case ExportKind::Integer:
        return "int(11) unsigned NOT NULL default '0'"_L1;
    case ExportKind::Time:
        return "bigint(20) NOT NULL default '0'"_L1;
    // Year columns are signed, unlike Integer ones, so they can take a negative number.
    case ExportKind::Year:
    case ExportKind::UnknownYear:
        return "int(11) NOT NULL default '0'"_L1;
    case ExportKind::Real:
    case ExportKind::Nominal:
        return "double NOT NULL default '0'"_L1;
    case ExportKind::Size:
        return "float default NULL"_L1;
    case ExportKind::Flag:
    case ExportKind::SqlFlag:
        return "int(2) unsigned default '0'"_L1;
    case ExportKind::Choice:
        return "int(4) unsigned default '0'"_L1;
    // Images has no column type here and no value in AppendValue. Such a field must therefore have
    // an empty sqlName, which makes Columns drop it; otherwise CREATE TABLE would name a column
    // without a type and VALUES would hold a gap such as "1,,2".
    case ExportKind::Images:
        break;
    }
    return {};
}

void AppendValue(QString& out, const SExportField& field) {
    switch (field.kind) {
    case ExportKind::Text:
        ExportText::AppendSql(out, field.text);
        break;
    case ExportKind::Real:
        ExportText::AppendFixed(out, field.number);
        break;
    case ExportKind::Nominal:
    case ExportKind::Size:
        ExportText::AppendSql(out, DisplayFormats::Number(field.number));
        break;
    case ExportKind::Integer:
    case ExportKind::Time:
    case ExportKind::Year:
    case ExportKind::UnknownYear:
    case ExportKind::Flag:
    case ExportKind::Choice:
    case ExportKind::SqlFlag:
        ExportText::AppendInteger(out, field.integer);
        break;
    case ExportKind::Images:
        break;
    }
}

// The fields that have a column, in column order.
std::vector<const SExportField*> Columns(const ExportFieldList& fields) {
    std::vector<const SExportField*> columns;
    for (const SExportField& field : fields)
        if (!field.sqlName.isEmpty())
            columns.push_back(&field);
    // Stable, so fields of equal rank stay in list order: ranks 2, 1, 2 come out as the second
    // field, the first, the third. The pointers lead into the caller's list, which must outlive
    // them.
    std::stable_sort(
        columns.begin(), columns.end(),
        [](const SExportField* a, const SExportField* b) { return a->sqlRank < b->sqlRank; });
    return columns;
}

// A title with a line break would end the comment line and start a statement.
QString OneCommentLine(QString text) {
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return text;
}

} // namespace

void WriteTable(QString& out, CollectibleKind kind, const ExportFieldList& fields,
                const QString& collectionTitle) {
    const STable table = TableOf(kind);
    out += "SET NAMES utf8mb4;\r\n"
           "# Vellumark 1.36\r\n"
           "#\r\n"
           "# Collection: "_L1;
    out += OneCommentLine(collectionTitle);
    out += "\r\n#\r\n\r\n\r\n#\r\n# Table structure for table '"_L1 + table.name +
           "'\r\n#\r\n\r\nDROP TABLE IF EXISTS "_L1 + table.name + ";\r\n\r\nCREATE TABLE "_L1 +
           table.name + " (\r\n  "_L1 + table.prefix +
           "ID int(11) unsigned NOT NULL auto_increment,\r\n"_L1;
    // Every column line may end in a comma because the PRIMARY KEY line always follows, even when
    // no field has a column.
    for (const SExportField* column : Columns(fields))
        out +=
            "  "_L1 + table.prefix + column->sqlName + u' ' + Definition(column->kind) + ",\r\n"_L1;
    out += "  PRIMARY KEY  ("_L1 + table.prefix + "ID),\r\n  UNIQUE KEY "_L1 + table.prefix +
           "ID ("_L1 + table.prefix + "ID)\r\n"_L1;
    // The table holds UTF-8 whatever the server's default character set is.
    out +=
        ") ENGINE=MyISAM DEFAULT CHARSET=utf8mb4;\r\n\r\n\r\n#\r\n# Dumping data for table '"_L1 +
        table.name + "'\r\n#\r\n\r\n"_L1;
}

void WriteInsert(QString& out, CollectibleKind kind, const ExportFieldList& fields) {
    const STable table = TableOf(kind);
    // One list serves both loops, which keeps the names and the values in step. The ID column is
    // left out, so auto_increment numbers the rows.
    const std::vector<const SExportField*> columns = Columns(fields);
    ExportText::AppendAll(out, "INSERT INTO "_L1, table.name, " ("_L1);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out += u',';
        ExportText::AppendAll(out, table.prefix, columns[i]->sqlName);
    }
    out += ") VALUES("_L1;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            out += u',';
        AppendValue(out, *columns[i]);
    }
    out += ");\r\n"_L1;
}

} // namespace SqlScript
