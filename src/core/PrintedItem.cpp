/*
 * Gives the kinds built on it their information lines, their field table and the archive block of
 * the printed fields. The table drives search, exports, templates and list through the accessors
 * named in it, while SerializePrinted moves the same members to or from the archive in a fixed
 * order of its own. A new member therefore needs a place in both, and in HasPrintedFields.
 */
#include "core/PrintedItem.h"

#include "core/DisplayFormats.h"
#include "core/DocArchive.h"
#include "core/FieldAccess.h"
#include "core/ReferenceEntry.h"

#include <utility>

using namespace Qt::StringLiterals;

void CPrintedItem::GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup*) const {
    ReferenceEntry::AppendLine(lines, maxCount, GetFullTitle());
    // Pointers avoid copying the strings; they are used only within this call.
    const std::pair<QLatin1StringView, const QString*> labelled[] = {
        {"Publisher: "_L1, &m_publisher},
        {"Illustrator: "_L1, &m_illustrator},
        {"Printer: "_L1, &m_printer},
    };
    // An empty value gives no line, so the label never stands alone.
    for (const auto& [label, value] : labelled)
        if (!value->isEmpty())
            ReferenceEntry::AppendLine(lines, maxCount, label + *value);
    AppendCommonInfoTail(lines, maxCount);
}

// The table is built on the first call and shared by all records afterwards; the record itself
// reaches an accessor only as an argument.
const CFieldTable& CPrintedItem::Fields() const {
    using namespace FieldAccess;
    using enum FieldSearch;
    // The order here is that of Fields() and of the search, while the ranks order cells, columns
    // and placeholders separately. Publisher stands second but has rank kFamily + 5, so its cell
    // comes after Printer at kFamily + 4. A field without a search mode, such as the signature, is
    // not searched.
    static constexpr SRecordField kPrintedFields[] = {
        {.cell = {"Author"_L1, CellRank::kFamily + 0},
         .sql = {"AUTHOR"_L1, SqlRank::kFamily + 0},
         .placeholder = {"[author]"_L1, PlaceholderRank::kFamily + 0},
         .column = ColumnId::Author,
         .grouping = ViewKind::ByAuthor,
         .search = Contains,
         .access = Text<&CPrintedItem::m_author>()},
        {.cell = {"Publisher"_L1, CellRank::kFamily + 5},
         .sql = {"PUBLISHER"_L1, SqlRank::kFamily + 5},
         .placeholder = {"[publisher]"_L1, PlaceholderRank::kFamily + 5},
         .column = ColumnId::Publisher,
         .grouping = ViewKind::ByPublisher,
         .search = Contains,
         .access = Text<&CPrintedItem::m_publisher>()},
        {.cell = {"Illustrator"_L1, CellRank::kFamily + 1},
         .sql = {"ILLUSTRATOR"_L1, SqlRank::kFamily + 1},
         .placeholder = {"[illustrator]"_L1, PlaceholderRank::kFamily + 1},
         .column = ColumnId::Illustrator,
         .grouping = ViewKind::ByIllustrator,
         .search = Contains,
         .access = Text<&CPrintedItem::m_illustrator>()},
        {.cell = {"Printer"_L1, CellRank::kFamily + 4},
         .sql = {"PRINTER"_L1, SqlRank::kFamily + 4},
         .placeholder = {"[printer]"_L1, PlaceholderRank::kFamily + 4},
         .column = ColumnId::Printer,
         .grouping = ViewKind::ByPrinter,
         .search = Contains,
         .access = Text<&CPrintedItem::m_printer>()},
        {.cell = {"Language"_L1, CellRank::kFamily + 3},
         .sql = {"LANGUAGE"_L1, SqlRank::kFamily + 3},
         .placeholder = {"[language]"_L1, PlaceholderRank::kFamily + 3},
         .column = ColumnId::Language,
         .grouping = ViewKind::ByLanguage,
         .search = Contains,
         .access = Text<&CPrintedItem::m_language>()},
        {.cell = {"ISBN"_L1, CellRank::kFamily + 2},
         .sql = {"ISBN"_L1, SqlRank::kFamily + 2},
         .placeholder = {"[isbn]"_L1, PlaceholderRank::kFamily + 2},
         .search = Contains,
         .access = Text<&CPrintedItem::m_isbn>()},
        {.cell = {"AuthorSignature"_L1, CellRank::kFamily + 6},
         .sql = {"AUTHOR_SIGNATURE"_L1, SqlRank::kFamily + 6},
         .placeholder = {"[authorsignature]"_L1, PlaceholderRank::kFamily + 6},
         .access = Flag<&CPrintedItem::m_authorSignature>()},
    };
    // The common fields must be the first part, because CFieldTable takes the size of that part as
    // the start of KindFields().
    static const CFieldTable table{CommonFields(), kPrintedFields};
    return table;
}

bool CPrintedItem::SerializePrinted(CDocArchive& ar) {
    if (!IoFixedVersion(ar, 1))
        return false;
    // One loop serves both directions, so this order is the file format; swapping two fields would
    // put old texts into the wrong members.
    for (QString* field : {&m_author, &m_publisher, &m_illustrator, &m_printer, &m_language})
        ar.Io(*field);
    ar.Io(m_authorSignature);
    // The ISBN comes after the signature, unlike in the member list.
    ar.Io(m_isbn);
    return true;
}

// CPoster::Serialize picks its version by this test. A field left out here would be lost when it
// is the only one filled in, since version 1 writes no printed block.
bool CPrintedItem::HasPrintedFields() const {
    return !m_author.isEmpty() || !m_publisher.isEmpty() || !m_illustrator.isEmpty() ||
           !m_printer.isEmpty() || !m_language.isEmpty() || !m_isbn.isEmpty() ||
           m_authorSignature != 0;
}
