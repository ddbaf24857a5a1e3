#pragma once

#include "ui/sheets/FieldEditors.h"
#include "ui/sheets/PageRow.h"
#include "ui/sheets/SheetPage.h"

#include <memory>
#include <vector>

class CEntryBase;
class CSettingsWriter;
class QFormLayout;
class QLabel;
class QVBoxLayout;
struct SSheetContext;

// What a bound page edits, and the records its lists of values come from.
struct SPageTargets {
    // One record, or the many a sheet edits at once.
    std::vector<CEntryBase*> records;
    // Every record of the same list: the document's items or the entries of one type.
    const CItemList* items = nullptr;
    const CEntryList* entries = nullptr;
    DocOptions* options = nullptr;
    const SDocSummary* summary = nullptr;
    CSettingsWriter* settings = nullptr;
};

// The targets of a page of an edit sheet: its records, and their list for the values in use.
SPageTargets SheetTargets(const SSheetContext& context);

// A page made of rows: it builds a field per row, shows the values the rows are
// bound to, points out a field that holds nothing it can take, and writes back the
// fields the user changed, each only where the value differs.
class CBoundPage : public CSheetPage {
    Q_OBJECT
public:
    // A page of an edit sheet: the sheet's records, their list and the document.
    CBoundPage(const QString& title, const QString& iconName, const SSheetContext& context);
    // sheet: the document and its icons, for pages that edit records.
    CBoundPage(const QString& title, const QString& iconName, SPageTargets targets,
               const SSheetContext* sheet = nullptr, QWidget* parent = nullptr);
    ~CBoundPage() override;

    std::optional<SFieldProblem> Problem() const override;
    PageChanges WriteBack() override;
    // Shows the bound values; the fields then count as unchanged.
    void Load();

protected:
    // Builds the rows below what the page holds, their texts translated in the context
    // of the page's own class. A row bound to a cell the records' kind lacks is left out.
    void AddRows(PageRows rows);
    // The field of a row and the form it sits in; null for a row left out.
    QWidget* FieldOf(const QString& objectName) const;
    QFormLayout* FormOf(const QString& objectName) const;
    // The label of a row; null for a row without one.
    QLabel* LabelOf(const QString& objectName) const;
    QVBoxLayout& PageLayout() const { return *m_layout; }
    // Shows or hides a row; a hidden row is neither checked nor written.
    void SetRowShown(const QString& objectName, bool shown);
    const SPageTargets& Targets() const { return m_targets; }

    // A row's label; the row's own text unless the page names its fields itself.
    virtual QString LabelText(const SPageRow& row) const;
    // A widget the page shows after a row's field (a sign, an address's button).
    virtual QWidget* Trailing(const SPageRow& row, QWidget* field);
    // The rows take the height of the page (a page of one long text).
    void FillHeight();
    // After every Load: the page's own displays that follow its fields.
    virtual void Loaded() {}

private:
    struct SBoundRow;

    std::optional<QVariant> Shared(const SRowBinding& binding, const SFieldEdit* field) const;
    void Write(const SRowBinding& binding, const SFieldEdit* field, const QString& name,
               const QVariant& value, PageChanges& changes);
    const SFieldEdit* Resolve(const SRowBinding& binding) const;
    bool WantsWrite(const SRowBinding& binding, const CFieldEditor& editor) const;
    QStringList ValuesInUse(const SPageRow& row) const;
    QFormLayout& FormFor(const SPageRow& row);
    void AddRow(QFormLayout& form, SBoundRow& bound);
    void UpdateEnabling(const SBoundRow& bound, bool focus);

    SPageTargets m_targets;
    SEditorContext m_context;
    QVBoxLayout* m_layout;
    std::vector<std::unique_ptr<SBoundRow>> m_rows;
    // The form the last row went into, and the group it belongs to.
    QFormLayout* m_form = nullptr;
    const char* m_formGroup = nullptr;
};
