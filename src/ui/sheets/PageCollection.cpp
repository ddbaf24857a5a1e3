/*
 * Declares an item's place in the collection as a table of rows and has the base class build and
 * load the fields.
 */
#include "ui/sheets/PageCollection.h"

#include <QCoreApplication>

namespace {

// Labels, object names and cells can differ: "Income from" is the field "donator" on the cell
// "Donator", and "Income date" is bound to "Income". Storage and donator each name the source of
// their drop-down list through their values member.
constexpr SPageRow kRows[] = {
    {QT_TRANSLATE_NOOP("CPageCollection", "&Index:"), "index", EditorKind::WholeNumber,
     Cell("Index")},
    {.label = QT_TRANSLATE_NOOP("CPageCollection", "&Storage:"),
     .objectName = "storage",
     .editor = EditorKind::ValueCombo,
     .bind = Cell("Storage"),
     .values = ValueList::FieldNotEmpty},
    {QT_TRANSLATE_NOOP("CPageCollection", "E&xternal number:"), "externalIndex", EditorKind::Text,
     Cell("ExternalIndex")},
    {QT_TRANSLATE_NOOP("CPageCollection", "Income &date:"), "incomeDate", EditorKind::Date,
     Cell("Income")},
    {.label = QT_TRANSLATE_NOOP("CPageCollection", "Income &from:"),
     .objectName = "donator",
     .editor = EditorKind::ValueCombo,
     .bind = Cell("Donator"),
     .values = ValueList::DonatorsAndContacts},
    {QT_TRANSLATE_NOOP("CPageCollection", "D&uplicates:"), "duplicates", EditorKind::Counter,
     Cell("Duplicates")},
};

} // namespace

CPageCollection::CPageCollection(const SSheetContext& context)
    : CBoundPage(tr("Collection"), QStringLiteral("tab-collection"), context) {
    AddRows(kRows);
    Load();
}
