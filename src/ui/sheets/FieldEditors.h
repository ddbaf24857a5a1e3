#pragma once

#include "ui/sheets/PageRow.h"

#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class CColDoc;
class CRowIcons;
class QWidget;

// The one contract every field of a bound page speaks: it shows a value (or that the
// records differ), tells whether the user changed it and gives the value back.
class CFieldEditor {
public:
    virtual ~CFieldEditor() = default;

    // The widget the label names and the focus goes to.
    virtual QWidget* Widget() const = 0;
    // What the page lays out: the widget, or a box that holds it and its helpers.
    virtual QWidget* Holder() const { return Widget(); }
    // Shows a value; "changed" is measured against it from now on.
    virtual void Load(const QVariant& value) = 0;
    // Shows that the records hold different values: an empty field saying so.
    virtual void LoadSeveral() = 0;
    // The user changed what was loaded.
    virtual bool Edited() const = 0;
    virtual QVariant Value() const = 0;
    // What is wrong with a value the user typed; nothing when it is fine.
    virtual std::optional<QString> Problem(const QString& fieldName) const;
    virtual void SetReadOnly(bool readOnly);
};

// What the editors of a page need beyond their row.
struct SEditorContext {
    // Translates a text of the page's rows.
    std::function<QString(const char*)> translate;
    // The document and its icons, for the entry lists; null on pages without records.
    const CColDoc* doc = nullptr;
    CRowIcons* icons = nullptr;
    // A new record shows the fallback entry for a value that names none.
    bool newRecord = false;
    // The entries of a drop-down list of values in use.
    std::function<QStringList(const SPageRow&)> valuesInUse;
};

// The field of a row, under its object name.
std::unique_ptr<CFieldEditor> MakeEditor(const SPageRow& row, const QString& name,
                                         const SEditorContext& context);
// A check box standing in a row's label.
std::unique_ptr<CFieldEditor> MakeCheckEditor(const QString& text, const QString& objectName);
