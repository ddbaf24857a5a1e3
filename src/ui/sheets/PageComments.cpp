/*
 * Shows comments in one large text field, either editable for the sheet's own records or read-only
 * for another record. Both constructors end in Build(), which sets the mode that WriteBack() later
 * obeys.
 */
#include "ui/sheets/PageComments.h"

#include "core/FieldAccess.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

constexpr SPageRow kRows[] = {
    {nullptr, "comments", EditorKind::MultiLineText, Field(FieldAccess::kComments.edit)},
};

} // namespace

CPageComments::CPageComments(const SSheetContext& context)
    : CBoundPage(tr("Comments"), QStringLiteral("tab-comments"), context) {
    Build(true);
}

// The base class receives a pointer to the record, so the record must outlive the page's use of
// it.
CPageComments::CPageComments(const QString& title, CEntryBase& shown)
    : CBoundPage(title, QStringLiteral("tab-comments"), SPageTargets{.records = {&shown}}) {
    Build(false);
}

void CPageComments::Build(bool editable) {
    m_editable = editable;
    AddRows(kRows);
    auto* text = static_cast<QPlainTextEdit*>(FieldOf("comments"));
    text->setReadOnly(!editable);
    // The row has no label, so the page title gives screen readers a name for the field.
    text->setAccessibleName(Title());
    FillHeight();
    if (editable) {
        auto* hint = new QLabel(tr("You can use custom fields as well to make additional notes."));
        hint->setWordWrap(true);
        PageLayout().addWidget(hint);
    }
    Load();
}

PageChanges CPageComments::WriteBack() {
    // A read-only page reports no changes and leaves the shown record alone.
    return m_editable ? CBoundPage::WriteBack() : PageChanges();
}
