/*
 * Builds a page from a table of rows, each binding an editor to a record field, a stored setting,
 * an option or a summary value. AddRows() makes the editors, Load() fills them from the targets,
 * Problem() checks them and WriteBack() stores what changed and returns a list of the changes.
 * With several records selected, a field shows a value only when they all share it, and a write
 * goes to each record that differs. A row may carry a check box that enables its field.
 */
#include "ui/sheets/BoundPage.h"

#include "core/AppSettings.h"
#include "core/ColDoc.h"
#include "ui/dialogs/OptionPageSummary.h"
#include "ui/dialogs/settings/SettingsWriter.h"
#include "ui/sheets/SheetContext.h"
#include "ui/sheets/SheetFields.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Values of two types compare by the first one's type: a whole number typed in a
// line is the same as the count it was loaded from.
bool SameValue(const QVariant& stored, const QVariant& shown) {
    // The second value is converted to the first one's type, so a stored 5 equals a typed "5".
    // Types that cannot convert are compared as they are.
    if (stored.metaType() == shown.metaType() || !shown.canConvert(stored.metaType()))
        return stored == shown;
    QVariant converted = shown;
    converted.convert(stored.metaType());
    return stored == converted;
}

// "&Weight:" names the field "Weight".
QString LabelName(const QString& label) {
    return QString(label).remove(u'&').remove(u':').trimmed();
}

// The records of one list, visited in order.
template <class Visit> void ForEachRecord(const SPageTargets& targets, Visit visit) {
    // Entries win when both lists are set; with neither, nothing is visited.
    if (targets.entries)
        for (int i = 0; i < targets.entries->Count(); ++i)
            visit(*targets.entries->At(i));
    else if (targets.items)
        for (int i = 0; i < targets.items->Count(); ++i)
            visit(*targets.items->At(i));
}

// A row's object name; a stored value's row is named "Section/Name" when it names
// itself nothing else.
QString RowName(const SPageRow& row) {
    if (row.objectName)
        return QString::fromLatin1(row.objectName);
    if (row.bind.number)
        return QLatin1String(row.bind.number->section) + u'/' +
               QLatin1String(row.bind.number->name);
    if (row.bind.text)
        return QLatin1String(row.bind.text->section) + u'/' + QLatin1String(row.bind.text->name);
    // A row bound to a record field, option or summary value has no name unless its table gives
    // one, and cannot then be told apart by FieldOf() and the like.
    return QString();
}

// A setting as the store holds it, before any reader made it up for showing.
QVariant StoredSetting(const SRowBinding& binding) {
    // The binding must hold a number or a text setting: without a number, the text pointer is
    // followed unchecked.
    if (binding.number)
        return CAppSettings::Read(*binding.number);
    return CAppSettings::Read(*binding.text);
}

} // namespace

// One row of the table with the widgets made for it. Each is allocated on its own, so its address
// holds while m_rows grows; the check box's connection relies on that.
struct CBoundPage::SBoundRow {
    const SPageRow* row;
    const SFieldEdit* field;
    const SFieldEdit* checkField;
    std::unique_ptr<CFieldEditor> editor;
    std::unique_ptr<CFieldEditor> check;
    QString name;
    QFormLayout* form = nullptr;
    QLabel* label = nullptr;
    // The page hides the row: it is neither checked nor written.
    bool shown = true;

    // The value counts: the page did not take its row away and no cleared known flag
    // guards it. A row hidden from the start still holds a value that is written.
    bool ValueCounts() const {
        if (!shown)
            return false;
        // Only a box that is clearly unticked rules the value out; a partly ticked one lets it
        // through. Check boxes in other roles enable the field but never keep its value from being
        // written.
        return !check || row->check != CheckRole::Known ||
               static_cast<const QCheckBox*>(check->Widget())->checkState() != Qt::Unchecked;
    }
};

// Besides the selected records, the whole list they belong to is passed on, since ValuesInUse()
// collects from all of it.
SPageTargets SheetTargets(const SSheetContext& context) {
    SPageTargets targets;
    targets.records = context.records;
    if (context.list)
        targets.entries = &context.doc.Entries(*context.list);
    else
        targets.items = &context.doc.Items();
    return targets;
}

CBoundPage::CBoundPage(const QString& title, const QString& iconName, const SSheetContext& context)
    : CBoundPage(title, iconName, SheetTargets(context), &context) {}

CBoundPage::CBoundPage(const QString& title, const QString& iconName, SPageTargets targets,
                       const SSheetContext* sheet, QWidget* parent)
    : CSheetPage(title, iconName, parent), m_targets(std::move(targets)),
      m_layout(new QVBoxLayout(this)) {
    // This stretch must remain the last item of the layout: FormFor() and FillHeight() find their
    // places by counting back from it.
    m_layout->addStretch(1);
    // The class name is looked up at each call, so texts are translated in the derived page's
    // context. While this constructor runs it would still be CBoundPage, so rows belong in the
    // derived constructor or later.
    m_context.translate = [this](const char* text) {
        return QCoreApplication::translate(metaObject()->className(), text);
    };
    if (sheet) {
        m_context.doc = &sheet->doc;
        m_context.icons = &sheet->icons;
        m_context.newRecord = sheet->unlisted == CEntryCombo::Unlisted::Fallback;
    }
    m_context.valuesInUse = [this](const SPageRow& row) { return ValuesInUse(row); };
}

CBoundPage::~CBoundPage() = default;

// Finds the record field behind a binding. A field named directly wins; a cell is looked up in the
// first selected record, whose answer then serves for all of them. Null means no record field, no
// records, or a cell without a getter.
const SFieldEdit* CBoundPage::Resolve(const SRowBinding& binding) const {
    if (binding.field || binding.cell.isEmpty())
        return binding.field;
    if (m_targets.records.empty())
        return nullptr;
    const SRecordField* field = m_targets.records.front()->Fields().OfCell(binding.cell);
    return field && field->access.edit.get ? &field->access.edit : nullptr;
}

// Each bound row keeps a pointer to its table row, so the table must outlive the page.
void CBoundPage::AddRows(PageRows rows) {
    for (const SPageRow& row : rows) {
        auto bound = std::make_unique<SBoundRow>();
        bound->row = &row;
        bound->field = Resolve(row.bind);
        bound->checkField = Resolve(row.checkBind);
        // A row for a field the records don't have is left out altogether, widgets included.
        if (row.bind.IsRecordField() && !bound->field)
            continue;
        bound->name = RowName(row);
        bound->editor = MakeEditor(row, bound->name, m_context);
        // Without a name of its own the check box takes the row's: "Weight" gives "WeightKnown".
        if (row.check != CheckRole::None)
            bound->check = MakeCheckEditor(m_context.translate(row.label),
                                           row.checkName ? QString::fromLatin1(row.checkName)
                                                         : bound->name + QStringLiteral("Known"));
        bound->editor->SetReadOnly(row.readOnly);
        AddRow(FormFor(row), *bound);
        m_rows.push_back(std::move(bound));
    }
}

// Only the latest form is reused, so rows of a group must stand together in the table: groups A,
// B, A make three boxes, not two.
QFormLayout& CBoundPage::FormFor(const SPageRow& row) {
    if (m_form && m_formGroup == row.group)
        return *m_form;
    m_form = new QFormLayout;
    m_formGroup = row.group;
    // Before the stretch that keeps the rows at the top.
    const int position = m_layout->count() - 1;
    if (!row.group) {
        m_layout->insertLayout(position, m_form);
        return *m_form;
    }
    auto* group = new QGroupBox(m_context.translate(row.group));
    group->setLayout(m_form);
    m_layout->insertWidget(position, group);
    return *m_form;
}

void CBoundPage::AddRow(QFormLayout& form, SBoundRow& bound) {
    const SPageRow& row = *bound.row;
    bound.form = &form;
    QWidget* field = bound.editor->Widget();
    QWidget* holder = bound.editor->Holder();
    QWidget* trailing = Trailing(row, field);
    // Called only when there is a trailing widget, to put it right of the editor on one line.
    auto fieldPart = [&]() -> QLayout* {
        auto* line = new QHBoxLayout;
        line->addWidget(holder, 1);
        line->addWidget(trailing);
        return line;
    };
    const QString label = LabelText(row);
    if (bound.check) {
        // Here the check box takes the label's place, so no buddy label names the field for screen
        // readers.
        field->setAccessibleName(LabelName(label));
        auto* check = static_cast<QCheckBox*>(bound.check->Widget());
        if (trailing)
            form.addRow(check, fieldPart());
        else
            form.addRow(check, holder);
        // A click by the user may move the focus into the field, unlike the call from Load().
        connect(check, &QCheckBox::stateChanged, this,
                [this, &bound] { UpdateEnabling(bound, true); });
    } else if (row.editor == EditorKind::Check || row.editor == EditorKind::RadioGroup ||
               label.isEmpty()) {
        // The editor takes the full width, and bound.label stays null, which SetRowShown() allows
        // for.
        form.addRow(holder);
    } else {
        auto* caption = new QLabel(label);
        bound.label = caption;
        caption->setBuddy(field);
        if (trailing)
            form.addRow(caption, fieldPart());
        else
            form.addRow(caption, holder);
    }
    // Only the form's row is hidden. bound.shown stays true, which SetRowShown() would clear.
    if (row.hidden)
        form.setRowVisible(holder, false);
}

QString CBoundPage::LabelText(const SPageRow& row) const {
    return row.label ? m_context.translate(row.label) : QString();
}

QWidget* CBoundPage::Trailing(const SPageRow&, QWidget*) {
    return nullptr;
}

// Moves the spare height from the closing stretch to the forms and groups. Call it after
// AddRows(), because items inserted later get no stretch.
void CBoundPage::FillHeight() {
    m_layout->setStretch(m_layout->count() - 1, 0);
    for (int i = 0; i < m_layout->count() - 1; ++i)
        m_layout->setStretch(i, 1);
}

QWidget* CBoundPage::FieldOf(const QString& objectName) const {
    for (const auto& bound : m_rows)
        if (bound->name == objectName)
            return bound->editor->Widget();
    return nullptr;
}

// Null for an unknown name and also for a row without a caption label, such as one led by a check
// box.
QLabel* CBoundPage::LabelOf(const QString& objectName) const {
    for (const auto& bound : m_rows)
        if (bound->name == objectName)
            return bound->label;
    return nullptr;
}

QFormLayout* CBoundPage::FormOf(const QString& objectName) const {
    for (const auto& bound : m_rows)
        if (bound->name == objectName)
            return bound->form;
    return nullptr;
}

// Collects from every record of the list, not just the selected ones, and prefers a field's text
// function to its raw value. Contact titles are added only when the row asks for them and a
// document is set.
QStringList CBoundPage::ValuesInUse(const SPageRow& row) const {
    CDistinctValues values(row.values != ValueList::Field);
    if (const SFieldEdit* field = Resolve(row.bind)) {
        if (field->text)
            ForEachRecord(m_targets,
                          [&](const CEntryBase& record) { values.Add(field->text(record)); });
        else
            ForEachRecord(m_targets, [&](const CEntryBase& record) {
                values.Add(field->get(record).toString());
            });
    }
    if (row.values == ValueList::DonatorsAndContacts && m_context.doc) {
        const CEntryList& contacts = m_context.doc->Contacts();
        for (int i = 0; i < contacts.Count(); ++i)
            values.Add(contacts.At(i)->GetTitle());
    }
    return values.Values();
}

// The value a binding shows. No value at all means the selected records differ: 3, 3 and 5 give
// nullopt, and Load() then calls LoadSeveral(). An invalid QVariant means there is nothing to
// read, as with an empty selection.
std::optional<QVariant> CBoundPage::Shared(const SRowBinding& binding,
                                           const SFieldEdit* field) const {
    if (field) {
        const std::vector<CEntryBase*>& records = m_targets.records;
        if (records.empty())
            return QVariant();
        const QVariant first = field->get(*records.front());
        for (std::size_t i = 1; i < records.size(); ++i)
            if (!SameValue(first, field->get(*records[i])))
                return std::nullopt;
        return first;
    }
    if (binding.number)
        return CAppSettings::Read(*binding.number);
    // readText may reshape the setting for showing, so this can differ from StoredSetting(), which
    // WriteBack() compares with.
    if (binding.text)
        return binding.readText ? binding.readText(*binding.text)
                                : CAppSettings::Read(*binding.text);
    if (binding.option)
        return m_targets.options->*binding.option;
    if (binding.summary)
        return m_targets.summary->*binding.summary;
    return QVariant();
}

void CBoundPage::Load() {
    for (const auto& bound : m_rows) {
        // The value and its check box load in the same way; the second editor is null for a row
        // without a check.
        for (const auto& [editor, binding, field] :
             {std::tuple{bound->editor.get(), &bound->row->bind, bound->field},
              std::tuple{bound->check.get(), &bound->row->checkBind, bound->checkField}}) {
            if (!editor)
                continue;
            if (const std::optional<QVariant> value = Shared(*binding, field))
                editor->Load(*value);
            else
                editor->LoadSeveral();
        }
        // Comes after both are loaded, since it reads the check box's new state, and leaves the
        // focus where it is.
        UpdateEnabling(*bound, false);
    }
    Loaded();
}

// Enables the field unless its box is unticked, so a partly ticked box leaves it open for typing.
// The focus moves only for a known flag.
void CBoundPage::UpdateEnabling(const SBoundRow& bound, bool focus) {
    if (!bound.check)
        return;
    const auto* check = static_cast<const QCheckBox*>(bound.check->Widget());
    const bool enabled = check->checkState() != Qt::Unchecked;
    QWidget* field = bound.editor->Widget();
    field->setEnabled(enabled);
    if (focus && enabled && bound.row->check == CheckRole::Known)
        field->setFocus();
}

// Hiding a row here also takes it out of Problem() and WriteBack(), so a wrong value in it cannot
// hold up the page. Every row of that name is changed, not just the first.
void CBoundPage::SetRowShown(const QString& objectName, bool shown) {
    for (const auto& bound : m_rows) {
        if (bound->name != objectName)
            continue;
        bound->shown = shown;
        QWidget* holder = bound->editor->Holder();
        bound->form->setRowVisible(holder, shown);
        holder->setEnabled(shown);
        if (bound->label)
            bound->label->setEnabled(shown);
    }
}

// Stops at the first problem in table order and returns the field with it, so the caller can point
// to the field.
std::optional<SFieldProblem> CBoundPage::Problem() const {
    for (const auto& bound : m_rows) {
        QWidget* field = bound->editor->Widget();
        if (!bound->ValueCounts())
            continue;
        if (std::optional<QString> message =
                bound->editor->Problem(LabelName(LabelText(*bound->row))))
            return SFieldProblem{field, *message};
    }
    return std::nullopt;
}

// Returns one entry for each value that really changed, with the values before and after.
PageChanges CBoundPage::WriteBack() {
    PageChanges changes;
    for (const auto& bound : m_rows) {
        const SPageRow& row = *bound->row;
        if (row.readOnly || !bound->shown)
            continue;
        // A check first: a known flag goes before the value it guards.
        if (bound->check && bound->check->Edited())
            Write(row.checkBind, bound->checkField, bound->check->Widget()->objectName(),
                  bound->check->Value(), changes);
        // ValueCounts() looks at the box as it is now, so unticking a known flag writes the flag
        // and leaves the guarded value alone.
        if (bound->ValueCounts() && WantsWrite(row.bind, *bound->editor))
            Write(row.bind, bound->field, bound->name, bound->editor->Value(), changes);
    }
    return changes;
}

// A stored value is written wherever the field shows another, edited or not: a
// pattern shown with its placeholders made lower case is stored so.
bool CBoundPage::WantsWrite(const SRowBinding& binding, const CFieldEditor& editor) const {
    if (editor.Edited())
        return true;
    // A record field is written only when edited. This protects a selection with differing values:
    // a field left untouched must not level them.
    if (!binding.text && !binding.number)
        return false;
    const QVariant shown = editor.Value();
    // An invalid value means the editor has nothing to store.
    return shown.isValid() && !SameValue(StoredSetting(binding), shown);
}

// Writes to whichever target the binding names and notes only real changes. With records holding
// 3, 3 and 7, writing 7 sets the first two and adds entries for records 0 and 1.
void CBoundPage::Write(const SRowBinding& binding, const SFieldEdit* field, const QString& name,
                       const QVariant& value, PageChanges& changes) {
    const auto note = [&](std::size_t record, const QVariant& before) {
        changes.push_back({name, field, record, before, value});
    };
    if (field) {
        for (std::size_t i = 0; i < m_targets.records.size(); ++i) {
            CEntryBase& record = *m_targets.records[i];
            // Read before set(), as the old value goes into the change entry.
            const QVariant before = field->get(record);
            if (SameValue(before, value))
                continue;
            field->set(record, value);
            note(i, before);
        }
        return;
    }
    // Settings are compared in their raw stored form, not as readText shows them, or a value
    // reshaped for showing would look unchanged and not be written.
    const std::optional<QVariant> before =
        binding.text || binding.number ? StoredSetting(binding) : Shared(binding, nullptr);
    if (before && SameValue(*before, value))
        return;
    // A summary value falls through to the return: it is only shown, so nothing is written or
    // noted.
    if (binding.number)
        m_targets.settings->Write(*binding.number, value.toInt());
    else if (binding.text)
        m_targets.settings->Write(*binding.text, value.toString());
    else if (binding.option)
        m_targets.options->*binding.option = value.toString();
    else
        return;
    // Settings and options belong to no record, so their entries use index 0.
    note(0, before.value_or(QVariant()));
}
