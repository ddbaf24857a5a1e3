#include "ui/sheets/FieldEditors.h"

#include "core/ColDoc.h"
#include "core/QualityLevel.h"
#include "ui/dialogs/settings/ColourSwatch.h"
#include "ui/dialogs/settings/WholeNumberField.h"
#include "ui/sheets/EntryCombo.h"
#include "ui/sheets/SheetFields.h"
#include "ui/view/StoredColour.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <limits>

using namespace Qt::StringLiterals;

// The translation is looked up under "CBoundPage", like the messages further down; changing the
// context or the text here detaches it from its translation.
QString SeveralValuesText() {
    return QCoreApplication::translate("CBoundPage", "(several values)");
}

// By default whatever the widget holds is acceptable; the editors where a number is typed override
// this.
std::optional<QString> CFieldEditor::Problem(const QString&) const {
    return std::nullopt;
}

// Disabling also reaches child widgets, so a radio group's buttons are blocked through their box.
// Text lines override this to stay readable and selectable.
void CFieldEditor::SetReadOnly(bool readOnly) {
    Widget()->setEnabled(!readOnly);
}

namespace {

// A field whose text is its value: a line, a drop-down list with a line, or several lines.
template <class Field> class CTextEditor : public CFieldEditor {
public:
    explicit CTextEditor(Field* widget) : m_widget(widget) {}

    QWidget* Widget() const override { return m_widget; }
    void Load(const QVariant& value) override {
        SetText(value.toString());
        // Compared with the text as shown, so line ends the box rewrote are no change.
        m_loaded = Text();
        m_several = false;
    }
    void LoadSeveral() override {
        SetText(QString());
        m_loaded.clear();
        m_several = true;
        // An editable drop-down list shows its typed text in an inner line, so the hint has to go
        // there and not on the list itself.
        if constexpr (std::is_same_v<Field, CValueCombo>)
            m_widget->lineEdit()->setPlaceholderText(SeveralValuesText());
        else
            m_widget->setPlaceholderText(SeveralValuesText());
    }
    // For several records an empty field means "leave them alone": typing "Oslo" is an edit,
    // deleting it again is none. For one record, emptying a filled field is an edit.
    bool Edited() const override { return m_several ? !Text().isEmpty() : Text() != m_loaded; }
    QVariant Value() const override { return Text(); }
    void SetReadOnly(bool readOnly) override {
        // A drop-down list has no read-only state of its own, so it is disabled as a whole.
        if constexpr (std::is_same_v<Field, CValueCombo>)
            m_widget->setEnabled(!readOnly);
        else
            m_widget->setReadOnly(readOnly);
    }

protected:
    QString Text() const {
        if constexpr (std::is_same_v<Field, QPlainTextEdit>)
            return m_widget->toPlainText();
        else if constexpr (std::is_same_v<Field, CValueCombo>)
            return m_widget->currentText();
        else
            return m_widget->text();
    }
    void SetText(const QString& text) {
        if constexpr (std::is_same_v<Field, QPlainTextEdit>)
            m_widget->setPlainText(text);
        else if constexpr (std::is_same_v<Field, CValueCombo>)
            m_widget->setEditText(text);
        else {
            m_widget->setText(text);
            // A long text shows its start.
            m_widget->setCursorPosition(0);
        }
    }

    Field* m_widget;
    QString m_loaded;
    bool m_several = false;
};

// Offers the values handed over at creation as suggestions. They are kept so that each load can
// fill the list again; values that come into use later do not appear in an existing editor.
class CValueComboEditor : public CTextEditor<CValueCombo> {
public:
    CValueComboEditor(CValueCombo* combo, QStringList values)
        : CTextEditor(combo), m_values(std::move(values)) {}

    void Load(const QVariant& value) override {
        m_widget->Fill(m_values, value.toString());
        // Read back after filling, so the text the box really shows is the base for Edited.
        m_loaded = Text();
        m_several = false;
    }
    void LoadSeveral() override {
        m_widget->Fill(m_values, QString());
        // The base call must come after Fill, as it sets the text, the note and the flag that
        // Edited goes by.
        CTextEditor::LoadSeveral();
    }

private:
    QStringList m_values;
};

// A number typed into a line; the text loaded counts as unchanged even where it
// shows the value rounded.
class CNumberEditor : public CTextEditor<CNumberEdit> {
public:
    explicit CNumberEditor(CNumberEdit* edit, CNumberEdit::Kind kind)
        : CTextEditor(edit), m_kind(kind) {}

    void Load(const QVariant& value) override {
        if (m_kind == CNumberEdit::Kind::Whole)
            m_widget->SetWhole(value.toLongLong());
        else
            m_widget->SetDecimal(value.toFloat());
        m_loaded = Text();
        m_several = false;
    }
    QVariant Value() const override {
        return m_kind == CNumberEdit::Kind::Whole ? QVariant(qlonglong(m_widget->Whole()))
                                                  : QVariant(m_widget->Decimal());
    }
    std::optional<QString> Problem(const QString& fieldName) const override {
        using TypedNumber::Problem;
        const Problem problem = m_widget->Problem();
        if (!Edited() || problem == Problem::None)
            return std::nullopt;
        const auto text = [](const char* message) {
            return QCoreApplication::translate("CBoundPage", message);
        };
        if (problem == Problem::Ambiguous)
            return text("\"%1\" could be read in two ways: please enter the number for \"%2\" "
                        "without a thousands separator.")
                .arg(m_widget->text().trimmed(), fieldName);
        if (problem == Problem::WrongDecimalSign) {
            const QString sign = TypedNumber::OtherDecimalSign(QLocale());
            if (sign.isEmpty())
                return text("Please enter a number for \"%1\" with the decimal point \".\".")
                    .arg(fieldName);
            return text("Please enter a number for \"%1\" with the decimal sign \"%2\" or \".\".")
                .arg(fieldName, sign);
        }
        return m_kind == CNumberEdit::Kind::Whole
                   ? text("Please enter a whole number for \"%1\".").arg(fieldName)
                   : text("Please enter a number for \"%1\".").arg(fieldName);
    }

private:
    CNumberEdit::Kind m_kind;
};

// A widget with one value of its own (a check state, a date, a position).
template <class Field> class CValueEditor : public CFieldEditor {
public:
    explicit CValueEditor(Field* widget) : m_widget(widget) {}
    QWidget* Widget() const override { return m_widget; }
    // Both sides are in the form Current returns, which may differ from what Value returns.
    // LoadSeveral notes its neutral state the same way, so a user who returns to that state has
    // made no edit.
    bool Edited() const override { return Current() != m_loaded; }

protected:
    virtual QVariant Current() const = 0;

    Field* m_widget;
    QVariant m_loaded;
};

class CCheckEditor : public CValueEditor<QCheckBox> {
public:
    using CValueEditor::CValueEditor;

    void Load(const QVariant& value) override {
        // Leaving the three-state mode first drops a partial check from an earlier LoadSeveral, so
        // the box is plainly on or off when its state is noted.
        m_widget->setTristate(false);
        m_widget->setChecked(value.toBool());
        m_loaded = Current();
    }
    // Partly checked until the user decides.
    void LoadSeveral() override {
        m_widget->setTristate(true);
        m_widget->setCheckState(Qt::PartiallyChecked);
        m_loaded = Current();
    }
    // A partial check would read as false here, but that state equals the note made by LoadSeveral
    // and so is not an edit.
    QVariant Value() const override { return m_widget->checkState() == Qt::Checked; }

private:
    // The state is compared as a number: 0 unchecked, 1 partly, 2 checked. From a noted 1, both 0
    // and 2 are edits, whereas a bool could not tell 0 from 1.
    QVariant Current() const override { return static_cast<int>(m_widget->checkState()); }
};

// A date and its "Date unknown" box: checked, the date box is off and the value is
// no date, which the record stores as its unknown time.
class CDateEditor : public CFieldEditor {
public:
    CDateEditor(QWidget* holder, QDateEdit* date, QCheckBox* unknown)
        : m_holder(holder), m_date(date), m_unknown(unknown) {
        QObject::connect(unknown, &QCheckBox::toggled, date, [date, unknown](bool isUnknown) {
            // A read-only field has its box off too.
            date->setEnabled(!isUnknown && unknown->isEnabled());
            // Unknown, the box shows nothing; known again, it starts from today.
            if (isUnknown) {
                date->setSpecialValueText(u" "_s);
                date->setDate(date->minimumDate());
            } else if (date->date() == date->minimumDate()) {
                date->setSpecialValueText(QString());
                date->setDate(QDate::currentDate());
            }
        });
    }

    QWidget* Widget() const override { return m_date; }
    QWidget* Holder() const override { return m_holder; }
    void Load(const QVariant& value) override {
        const QDate date = value.toDate();
        m_unknown->setChecked(!date.isValid());
        if (date.isValid()) {
            m_date->setSpecialValueText(QString());
            m_date->setDate(date);
        }
        m_loaded = Current();
    }
    // The earliest date stands for "several values" until another is chosen.
    void LoadSeveral() override {
        m_unknown->setChecked(false);
        m_date->setSpecialValueText(SeveralValuesText());
        m_date->setDate(m_date->minimumDate());
        m_loaded = Current();
    }
    bool Edited() const override { return Current() != m_loaded; }
    QVariant Value() const override { return Current(); }
    void SetReadOnly(bool readOnly) override {
        m_unknown->setEnabled(!readOnly);
        m_date->setEnabled(!readOnly && !m_unknown->isChecked());
    }

private:
    QVariant Current() const { return m_unknown->isChecked() ? QDate() : m_date->date(); }

    QWidget* m_holder;
    QDateEdit* m_date;
    QCheckBox* m_unknown;
    QVariant m_loaded;
};

class CCounterEditor : public CValueEditor<QSpinBox> {
public:
    using CValueEditor::CValueEditor;

    void Load(const QVariant& value) override {
        // Takes back the -1 that LoadSeveral allows, so a single record's counter cannot go below
        // 0.
        m_widget->setMinimum(0);
        m_widget->setSpecialValueText(QString());
        m_widget->setValue(static_cast<int>(value.toUInt()));
        m_loaded = Current();
    }
    // One below the least value stands for "several values".
    void LoadSeveral() override {
        // The minimum must be lowered before setValue, or -1 would be clamped to 0 and the special
        // text, shown at the minimum, would stand for a real count of 0.
        m_widget->setMinimum(-1);
        m_widget->setSpecialValueText(SeveralValuesText());
        m_widget->setValue(-1);
        m_loaded = Current();
    }
    QVariant Value() const override {
        // For the neutral -1 this would give 4294967295, which is why Value must be read only
        // after Edited has returned true; at -1 it returns false.
        return QVariant::fromValue(std::uint32_t(m_widget->value()));
    }

private:
    QVariant Current() const override { return m_widget->value(); }
};

class CSpinNumberEditor : public CValueEditor<CWholeNumberField> {
public:
    using CValueEditor::CValueEditor;

    void Load(const QVariant& value) override {
        m_widget->SetValue(value.toInt());
        m_loaded = Current();
    }
    // There is no separate state for several values here: the missing value converts to 0, and 0
    // is shown and noted as unchanged.
    void LoadSeveral() override { Load(QVariant()); }
    QVariant Value() const override { return m_widget->Value().value_or(0); }
    std::optional<QString> Problem(const QString& fieldName) const override {
        // Checked whether edited or not, unlike in CNumberEditor. It must pass before Value is
        // used, since Value turns text that is no number into 0.
        if (m_widget->Value())
            return std::nullopt;
        return QCoreApplication::translate("CBoundPage", "Please enter a whole number for \"%1\".")
            .arg(fieldName);
    }

private:
    // The text is compared because Value gives 0 for text that is no number: clearing a loaded 0
    // would otherwise look unchanged.
    QVariant Current() const override { return m_widget->text(); }
};

// The entries of a list; the value is an entry's data. A stored value the list does
// not offer shows no entry, or the first where the row asks so, and then counts as
// changed: OK writes what is shown.
class CChoiceEditor : public CFieldEditor {
public:
    CChoiceEditor(QComboBox* combo, bool firstWhenUnlisted)
        : m_combo(combo), m_firstWhenUnlisted(firstWhenUnlisted) {}

    QWidget* Widget() const override { return m_combo; }
    void Load(const QVariant& value) override {
        // MatchFixedString compares the values as text, so a stored number is found even if its
        // integer type differs from the int that MakeChoice attaches to an entry.
        int index = m_combo->findData(value, Qt::UserRole, Qt::MatchFixedString);
        if (index < 0 && m_firstWhenUnlisted)
            index = 0;
        m_combo->setCurrentIndex(index);
        // The stored value is noted, not the shown one. With entries 0 to 2 and a stored 7,
        // firstWhenUnlisted shows entry 0, and as 0 differs from 7 it is an edit; without the flag
        // no entry is selected and Edited is false.
        m_loaded = value;
    }
    void LoadSeveral() override {
        m_combo->setPlaceholderText(SeveralValuesText());
        m_combo->setCurrentIndex(-1);
        // An invalid note makes whichever entry the user picks an edit, even when some of the
        // records already have that value.
        m_loaded = QVariant();
    }
    // Without a choice nothing is written.
    bool Edited() const override {
        return m_combo->currentIndex() >= 0 && (!m_loaded.isValid() || Value() != m_loaded);
    }
    QVariant Value() const override { return m_combo->currentData(); }

private:
    QComboBox* m_combo;
    bool m_firstWhenUnlisted;
    QVariant m_loaded;
};

class CRadioGroupEditor : public CValueEditor<QGroupBox> {
public:
    CRadioGroupEditor(QGroupBox* group, QButtonGroup* buttons)
        : CValueEditor(group), m_buttons(buttons) {}

    void Load(const QVariant& value) override {
        // An id without a button changes nothing; as the note is read back from the group, the
        // stored value then stays unless the user picks a button.
        if (QAbstractButton* button = m_buttons->button(value.toInt()))
            button->setChecked(true);
        m_loaded = Current();
    }
    // No button is on until the user picks one.
    void LoadSeveral() override {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for the loop and restored after it.
        m_buttons->setExclusive(false);
        for (QAbstractButton* button : m_buttons->buttons())
            button->setChecked(false);
        m_buttons->setExclusive(true);
        m_loaded = Current();
    }
    QVariant Value() const override { return m_buttons->checkedId(); }

private:
    // Without a checked button the id is -1, so after LoadSeveral a pick of any button, id 0
    // included, is an edit.
    QVariant Current() const override { return m_buttons->checkedId(); }

    QButtonGroup* m_buttons;
};

class CEntryComboEditor : public CFieldEditor {
public:
    CEntryComboEditor(CEntryCombo* combo, const SEditorContext& context)
        : m_combo(combo), m_context(context) {}

    QWidget* Widget() const override { return m_combo; }
    void Load(const QVariant& value) override {
        Fill(value.toString(),
             m_context.newRecord ? CEntryCombo::Unlisted::Fallback : CEntryCombo::Unlisted::Keep);
        // The record's own value is noted, not the entry shown. If a new record has no country and
        // the fallback shows "France", the two differ and France is written; with Keep, an
        // unlisted value comes back from Value unchanged and is no edit.
        m_loaded = value.toString();
        m_several = false;
    }
    void LoadSeveral() override {
        Fill(QString(), CEntryCombo::Unlisted::Keep);
        // Filling may have selected an entry, so the selection is cleared; from then on a selected
        // row can only come from a choice made afterwards.
        m_combo->setCurrentIndex(-1);
        m_combo->setPlaceholderText(SeveralValuesText());
        m_several = true;
    }
    // A new record's fallback entry counts as a change: it is what the record gets.
    bool Edited() const override {
        return m_several ? m_combo->currentIndex() >= 0 : m_combo->Value() != m_loaded;
    }
    QVariant Value() const override { return m_combo->Value(); }

private:
    void Fill(const QString& value, CEntryCombo::Unlisted unlisted) {
        // Needed before each fill, because filling appends and takes list positions for rows.
        m_combo->clear();
        if (auto* countries = qobject_cast<CCountryCombo*>(m_combo))
            countries->Fill(value, unlisted, *m_context.doc, *m_context.icons);
        else if (auto* currencies = qobject_cast<CCurrencyCombo*>(m_combo))
            currencies->Fill(value, unlisted, *m_context.doc, *m_context.icons);
    }

    CEntryCombo* m_combo;
    // Held by reference, as are the document and icons it points to: the context must outlive this
    // editor, which uses it again at each load.
    const SEditorContext& m_context;
    QString m_loaded;
    bool m_several = false;
};

// The quality levels by their display names; the value is the chosen level's title.
class CEntryListEditor : public CFieldEditor {
public:
    // Row i stands for level i of the list, which is also kept by reference. The level list must
    // outlive the editor and keep its order, and the widget must not be sorted, or a row would
    // yield another level's title.
    CEntryListEditor(QListWidget* list, const CEntryList& levels) : m_list(list), m_levels(levels) {
        for (int i = 0; i < levels.Count(); ++i)
            m_list->addItem(static_cast<const CQualityLevel&>(*levels.At(i)).GetDisplayName());
    }

    QWidget* Widget() const override { return m_list; }
    void Load(const QVariant& value) override {
        m_loaded = value.toString();
        m_several = false;
        int selected = -1;
        // Titles are compared, not the display names on show. The first match wins; a title that
        // is not listed selects no row.
        for (int i = 0; i < m_levels.Count() && selected < 0; ++i)
            if (m_levels.At(i)->GetTitle() == m_loaded)
                selected = i;
        m_list->setCurrentRow(selected);
    }
    void LoadSeveral() override {
        m_several = true;
        m_list->setCurrentRow(-1);
    }
    bool Edited() const override {
        // Without a selection the row is -1, and the code counts on At returning null for it. An
        // unlisted title is thus no edit, and Value hands it back as loaded.
        const CEntryBase* level = m_levels.At(m_list->currentRow());
        return level && (m_several || level->GetTitle() != m_loaded);
    }
    QVariant Value() const override {
        const CEntryBase* level = m_levels.At(m_list->currentRow());
        return level ? level->GetTitle() : m_loaded;
    }

private:
    QListWidget* m_list;
    const CEntryList& m_levels;
    QString m_loaded;
    bool m_several = false;
};

// A swatch and its "..." button; the label names the button.
class CColourEditor : public CFieldEditor {
public:
    CColourEditor(QWidget* holder, CColourSwatch* swatch, QPushButton* choose)
        : m_holder(holder), m_swatch(swatch), m_choose(choose) {
        // The handler captures the widgets and not the editor, so it does not depend on the
        // editor's lifetime; with the swatch as context Qt drops the connection when the swatch
        // goes.
        QObject::connect(choose, &QPushButton::clicked, swatch, [swatch, choose] {
            const QColor chosen =
                QColorDialog::getColor(swatch->Colour(), choose->window(),
                                       QCoreApplication::translate("CBoundPage", "Select color"));
            // A cancelled dialog returns an invalid colour, which leaves the swatch as it was.
            if (chosen.isValid())
                swatch->SetColour(chosen);
        });
    }

    // The inherited SetReadOnly acts on this widget, so it disables the button while the swatch
    // keeps showing the colour. Holder is the widget that contains both.
    QWidget* Widget() const override { return m_choose; }
    QWidget* Holder() const override { return m_holder; }
    void Load(const QVariant& value) override {
        m_swatch->SetColour(StoredColour(value.toInt()));
        // Read back through the same conversion that Edited uses, so a stored number that does not
        // survive the trip through a colour unchanged is still no edit.
        m_loaded = Value();
    }
    void LoadSeveral() override { Load(QVariant()); }
    bool Edited() const override { return Value() != m_loaded; }
    QVariant Value() const override { return StoredColourValue(m_swatch->Colour()); }

private:
    QWidget* m_holder;
    CColourSwatch* m_swatch;
    QPushButton* m_choose;
    QVariant m_loaded;
};

std::unique_ptr<CFieldEditor> MakeColourEditor(const SPageRow& row, const QString& name,
                                               const SEditorContext& context) {
    // The row must have at least one choice, since the swatch takes its text from the first.
    auto* swatch = new CColourSwatch(context.translate(row.choices.front().text));
    swatch->setObjectName(name);
    auto* choose = new QPushButton(QStringLiteral("..."));
    choose->setObjectName(name + QStringLiteral("/choose"));
    choose->setToolTip(QCoreApplication::translate("CBoundPage", "Select color"));
    choose->setFixedWidth(choose->fontMetrics().horizontalAdvance(u'M') * 3);
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the holder the parent of both widgets, so the caller only has to place the
    // holder. The stretch of 1 gives the swatch the spare width.
    layout->addWidget(swatch, 1);
    layout->addWidget(choose);
    return std::make_unique<CColourEditor>(holder, swatch, choose);
}

std::unique_ptr<CFieldEditor> MakeRadioGroup(const SPageRow& row, const QString& name,
                                             const SEditorContext& context) {
    auto* group = new QGroupBox(context.translate(row.label));
    group->setObjectName(name);
    auto* buttons = new QButtonGroup(group);
    auto* layout = new QHBoxLayout(group);
    for (int id = 0; id < static_cast<int>(row.choices.size()); ++id) {
        const SChoice& choice = row.choices[static_cast<size_t>(id)];
        auto* button = new QRadioButton(context.translate(choice.text));
        button->setObjectName(QString::fromLatin1(choice.objectName));
        // The id is the position in the row's choices and is what the editor reads and writes: the
        // third choice stands for 2. Reordering the choices would change the meaning of stored
        // values.
        buttons->addButton(button, id);
        layout->addWidget(button);
    }
    return std::make_unique<CRadioGroupEditor>(group, buttons);
}

std::unique_ptr<CFieldEditor> MakeChoice(const SPageRow& row, const QString& name,
                                         const SEditorContext& context) {
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    for (int i = 0; i < static_cast<int>(row.choices.size()); ++i)
        combo->addItem(context.translate(row.choices[static_cast<size_t>(i)].text), i);
    return std::make_unique<CChoiceEditor>(combo, row.firstWhenUnlisted);
}

std::unique_ptr<CFieldEditor> MakeEntryCombo(const SPageRow& row, const QString& name,
                                             const SEditorContext& context) {
    CEntryCombo* combo = nullptr;
    // A row of any entry type other than Currency gets the list of countries.
    if (row.entries == EntryType::Currency)
        combo = new CCurrencyCombo;
    else
        combo = new CCountryCombo;
    // Replaces the fixed name that the list's constructor has set.
    combo->setObjectName(name);
    return std::make_unique<CEntryComboEditor>(combo, context);
}

} // namespace

std::unique_ptr<CFieldEditor> MakeEditor(const SPageRow& row, const QString& name,
                                         const SEditorContext& context) {
    switch (row.editor) {
    case EditorKind::Text: {
        auto* edit = new QLineEdit;
        edit->setObjectName(name);
        return std::make_unique<CTextEditor<QLineEdit>>(edit);
    }
    case EditorKind::MultiLineText: {
        auto* edit = new QPlainTextEdit;
        edit->setObjectName(name);
        return std::make_unique<CTextEditor<QPlainTextEdit>>(edit);
    }
    case EditorKind::ValueCombo:
        return std::make_unique<CValueComboEditor>(new CValueCombo(name), context.valuesInUse(row));
    case EditorKind::Number:
    case EditorKind::WholeNumber: {
        const auto kind = row.editor == EditorKind::Number ? CNumberEdit::Kind::Decimal
                                                           : CNumberEdit::Kind::Whole;
        return std::make_unique<CNumberEditor>(new CNumberEdit(kind, name), kind);
    }
    case EditorKind::Counter: {
        auto* spin = new QSpinBox;
        spin->setObjectName(name);
        spin->setRange(0, std::numeric_limits<int>::max());
        return std::make_unique<CCounterEditor>(spin);
    }
    case EditorKind::SpinNumber: {
        auto* field = new CWholeNumberField;
        field->setObjectName(name);
        return std::make_unique<CSpinNumberEditor>(field);
    }
    case EditorKind::EntryCombo:
        return MakeEntryCombo(row, name, context);
    case EditorKind::EntryList: {
        auto* list = new QListWidget;
        list->setObjectName(name);
        return std::make_unique<CEntryListEditor>(list, context.doc->Entries(row.entries));
    }
    case EditorKind::Date: {
        auto* date = new QDateEdit;
        date->setObjectName(name);
        date->setCalendarPopup(true);
        date->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
        auto* unknown = new QCheckBox(QCoreApplication::translate("CBoundPage", "Date un&known"));
        unknown->setObjectName(name + QStringLiteral("Unknown"));
        auto* holder = new QWidget;
        auto* layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(date, 1);
        layout->addWidget(unknown);
        return std::make_unique<CDateEditor>(holder, date, unknown);
    }
    case EditorKind::Check:
        return MakeCheckEditor(context.translate(row.label), name);
    case EditorKind::RadioGroup:
        return MakeRadioGroup(row, name, context);
    case EditorKind::Choice:
        return MakeChoice(row, name, context);
    case EditorKind::Colour:
        return MakeColourEditor(row, name, context);
    }
    return nullptr;
}

std::unique_ptr<CFieldEditor> MakeCheckEditor(const QString& text, const QString& objectName) {
    auto* check = new QCheckBox(text);
    check->setObjectName(objectName);
    return std::make_unique<CCheckEditor>(check);
}
