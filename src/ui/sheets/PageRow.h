#pragma once

#include "core/Collection.h"
#include "core/FieldEdit.h"
#include "core/SettingKeys.h"

#include <QLatin1StringView>
#include <QString>

#include <span>

struct SDocSummary;

// The kinds of field a page row shows.
enum class EditorKind {
    Text,          // one line
    MultiLineText, // several lines
    ValueCombo,    // one line with a drop-down list of the values in use
    Number,        // a decimal number
    WholeNumber,   // a whole number typed into a line
    Counter,       // a whole number from 0 with up and down arrows
    SpinNumber,    // a whole number with arrows that keeps what is typed (settings)
    EntryCombo,    // the countries or the currencies of the document
    EntryList,     // the quality levels of the document, in a list
    Date,
    Check,
    RadioGroup, // one of the row's choices, as radio buttons in a group box
    Choice,     // one of a drop-down list's entries
    Colour,     // a colour swatch with a button that opens the colour dialog
};

// Where the value of a row lives. One of these is set.
struct SRowBinding {
    // A field of the edited records, named by its cell in their kind's field table...
    QLatin1StringView cell = {};
    // ...or reached through the records' accessors where the field has no cell.
    const SFieldEdit* field = nullptr;
    // A stored setting, read through readText when it is given.
    const SIntSetting* number = nullptr;
    const SStringSetting* text = nullptr;
    QString (*readText)(const SStringSetting& key) = nullptr;
    // A document option, or a fact about the document.
    QString DocOptions::*option = nullptr;
    QString SDocSummary::*summary = nullptr;

    bool IsRecordField() const { return !cell.isEmpty() || field; }
    bool IsSet() const { return IsRecordField() || number || text || option || summary; }
};

constexpr SRowBinding Cell(const char* tag) {
    return {.cell = QLatin1StringView(tag)};
}
constexpr SRowBinding Field(const SFieldEdit& field) {
    return {.field = &field};
}
constexpr SRowBinding Setting(const SIntSetting& key) {
    return {.number = &key};
}
constexpr SRowBinding Setting(const SStringSetting& key,
                              QString (*readText)(const SStringSetting&) = nullptr) {
    return {.text = &key, .readText = readText};
}
constexpr SRowBinding Option(QString DocOptions::*option) {
    return {.option = option};
}
constexpr SRowBinding Summary(QString SDocSummary::*summary) {
    return {.summary = summary};
}

// What a check box that takes the place of a row's label does to its field.
enum class CheckRole {
    None,
    Known,   // the field's value counts only while checked; unchecked keeps it
    Enables, // the field is enabled while checked; both are written on their own
};

// Where a drop-down list of values in use takes its entries from.
enum class ValueList {
    Field,               // the field's values over the records of the list
    FieldNotEmpty,       // the same without the empty value
    DonatorsAndContacts, // the items' donators, then the contacts' names
};

// One entry of a radio group or of a drop-down list.
struct SChoice {
    const char* text; // translated in the page's context
    const char* objectName = nullptr;
};

// One row of a page: its label with the mnemonic, the object name of its field,
// the kind of field and what it edits. Labels are translated in the context of the
// page class that holds the rows.
struct SPageRow {
    const char* label;
    // A stored value's field is named "Section/Name" when no name is given.
    const char* objectName;
    EditorKind editor;
    SRowBinding bind;
    // A check box in the label's place: the label is its text.
    CheckRole check = CheckRole::None;
    SRowBinding checkBind = {};
    // The check box's object name; the field's name and "Known" when not given.
    const char* checkName = nullptr;
    std::span<const SChoice> choices = {};
    ValueList values = ValueList::Field;
    // The list of an entry combo or entry list.
    EntryType entries = EntryType::Country;
    // A group box the row sits in, with the rows around it that name the same title.
    const char* group = nullptr;
    bool readOnly = false;
    // Not shown, yet its value is read and written like the others'.
    bool hidden = false;
    // A choice whose stored value is not offered shows the first entry.
    bool firstWhenUnlisted = false;
};

using PageRows = std::span<const SPageRow>;

// The text shown in a field whose records hold different values.
QString SeveralValuesText();
