/*
 * Declares the main data of a book as a table of rows, each tying a label and an editor to a
 * stored value; the constructor adds the rows and then loads them.
 */
#include "ui/sheets/PageBook.h"

#include "ui/sheets/SheetFields.h"

#include <QCoreApplication>

namespace {

// The nine labels use nine different accelerator letters, with R for Printer because Publisher has
// P; a repeated letter would make Alt plus that letter ambiguous. The year takes two bindings: the
// number goes to its cell, and whether it is known goes through kYearKnown.
constexpr SPageRow kRows[] = {
    {QT_TRANSLATE_NOOP("CPageBook", "&Title:"), "title", EditorKind::Text, Cell("Title")},
    {QT_TRANSLATE_NOOP("CPageBook", "&Author:"), "author", EditorKind::ValueCombo, Cell("Author")},
    {QT_TRANSLATE_NOOP("CPageBook", "&Publisher:"), "publisher", EditorKind::ValueCombo,
     Cell("Publisher")},
    {QT_TRANSLATE_NOOP("CPageBook", "&Illustrator:"), "illustrator", EditorKind::ValueCombo,
     Cell("Illustrator")},
    {QT_TRANSLATE_NOOP("CPageBook", "P&rinter:"), "printer", EditorKind::ValueCombo,
     Cell("Printer")},
    {QT_TRANSLATE_NOOP("CPageBook", "&Language:"), "language", EditorKind::ValueCombo,
     Cell("Language")},
    {.label = QT_TRANSLATE_NOOP("CPageBook", "&Country:"),
     .objectName = "country",
     .editor = EditorKind::EntryCombo,
     .bind = Cell("Country"),
     .entries = EntryType::Country},
    {.label = QT_TRANSLATE_NOOP("CPageBook", "&Year:"),
     .objectName = "year",
     .editor = EditorKind::WholeNumber,
     .bind = Cell("Year"),
     .check = CheckRole::Known,
     .checkBind = Field(kYearKnown)},
    {QT_TRANSLATE_NOOP("CPageBook", "with author &signature?"), "authorSignature",
     EditorKind::Check, Cell("AuthorSignature")},
};

} // namespace

CPageBook::CPageBook(const SSheetContext& context)
    : CBoundPage(tr("Main"), QStringLiteral("tab-item"), context) {
    AddRows(kRows);
    Load();
}
