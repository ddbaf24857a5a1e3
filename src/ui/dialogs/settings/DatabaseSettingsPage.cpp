/*
 * Lets the user pick the flag and continent files from those found in the data folders. The rows
 * are created first, then their lists are filled, and the stored choices are loaded last, when
 * there are entries to select. Writing back also drops the shared continent data if its file was
 * changed.
 */
#include "ui/dialogs/settings/DatabaseSettingsPage.h"

#include "browse/BrowseDatabases.h"
#include "browse/ContinentsDb.h"
#include "browse/DataFolders.h"

#include <QComboBox>
#include <QFormLayout>

namespace {

constexpr const char* kFiles = QT_TRANSLATE_NOOP("CDatabaseSettingsPage", "Files of Database:");

// Without a choice (no file installed, or the stored one is gone) the stored name stays.
constexpr SPageRow kRows[] = {
    {.label = QT_TRANSLATE_NOOP("CDatabaseSettingsPage", "&Country flags database file:"),
     .objectName = nullptr,
     .editor = EditorKind::Choice,
     .bind = Setting(Settings::DatabaseFlags),
     .group = kFiles},
    {.label = QT_TRANSLATE_NOOP("CDatabaseSettingsPage", "Co&ntinent database file:"),
     .objectName = nullptr,
     .editor = EditorKind::Choice,
     .bind = Setting(Settings::DatabaseContinents),
     .group = kFiles},
};

// The installed files of a folder, by name.
void Fill(QWidget* field, const QString& folder, const QString& nameFilter) {
    // The cast relies on the row being declared as EditorKind::Choice. Each name is added both as
    // the visible text and as the item's data.
    auto* list = static_cast<QComboBox*>(field);
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QStringList names = DataFileNames(folder, nameFilter);
    names.sort(Qt::CaseInsensitive);
    for (const QString& name : names)
        list->addItem(name, name);
}

} // namespace

CDatabaseSettingsPage::CDatabaseSettingsPage(const SSettingsPageArgs& args) : CSettingsPage(args) {
    AddRows(kRows);
    // Wrapping puts the label above its field, which leaves the full width for long file names.
    FormOf("Database/Flags")->setRowWrapPolicy(QFormLayout::WrapAllRows);
    Fill(FieldOf("Database/Flags"), QStringLiteral("Flags"), QStringLiteral("*.ini"));
    Fill(FieldOf("Database/Continents"), QStringLiteral("Continents"), QStringLiteral("*.dat"));
    Load();
}

// The base writes the settings first, so data read after Clear() comes from the new file. A change
// of the flags file alone leaves the continent data in place.
PageChanges CDatabaseSettingsPage::WriteBack() {
    const PageChanges changes = CSettingsPage::WriteBack();
    for (const SPageChange& change : changes)
        if (change.name == QLatin1String("Database/Continents"))
            SharedContinentsDb().Clear();
    return changes;
}
