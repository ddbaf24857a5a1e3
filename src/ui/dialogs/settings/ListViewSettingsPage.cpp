/*
 * Sets the list's background and its two row colours, each shown in a swatch and chosen with a
 * button. Two check boxes decide which swatches and labels look active, and UpdateEnabling()
 * derives that state afresh after a load, a toggle or a reset. A swatch and its button share the
 * setting's name: findChild() picks the swatch by type, while FieldOf() gives the button.
 */
#include "ui/dialogs/settings/ListViewSettingsPage.h"

#include "ui/dialogs/settings/ColourSwatch.h"
#include "ui/view/StoredColour.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The swatches' captions.
constexpr SChoice kListCaption[] = {{QT_TRANSLATE_NOOP("CListViewSettingsPage", "List")}};
constexpr SChoice kRow1Caption[] = {{QT_TRANSLATE_NOOP("CListViewSettingsPage", "Row 1")}};
constexpr SChoice kRow2Caption[] = {{QT_TRANSLATE_NOOP("CListViewSettingsPage", "Row 2")}};

// Builds a colour row whose single choice serves as the swatch's caption. The span does not own
// the text, so the caption arrays are kept at namespace scope.
constexpr SPageRow Colour(const char* label, const SIntSetting& key,
                          std::span<const SChoice> caption) {
    return {.label = label,
            .objectName = nullptr,
            .editor = EditorKind::Colour,
            .bind = Setting(key),
            .choices = caption};
}

constexpr SPageRow kRows[] = {
    SettingCheck(QT_TRANSLATE_NOOP("CListViewSettingsPage", "&Use Colors In List"),
                 Settings::UseListBkColor),
    Colour(QT_TRANSLATE_NOOP("CListViewSettingsPage", "&Background Color:"), Settings::ListBkColor,
           kListCaption),
    SettingCheck(QT_TRANSLATE_NOOP("CListViewSettingsPage", "Use Colors in &Rows"),
                 Settings::UseListRowColors),
    Colour(QT_TRANSLATE_NOOP("CListViewSettingsPage", "Background Color, Row &1:"),
           Settings::ListItemBkColor1, kRow1Caption),
    Colour(QT_TRANSLATE_NOOP("CListViewSettingsPage", "Background Color, Row &2:"),
           Settings::ListItemBkColor2, kRow2Caption),
    SettingCheck(QT_TRANSLATE_NOOP("CListViewSettingsPage",
                                   "Auto-open generated file when List View is saved"),
                 Settings::OpenSaveViewFile),
};

// The list's background, then the two row colours, with what their buttons do.
constexpr const SIntSetting* kColours[] = {&Settings::ListBkColor, &Settings::ListItemBkColor1,
                                           &Settings::ListItemBkColor2};
// Runs parallel to kColours: the constructor pairs the two by index, so an entry added to one
// needs its partner in the other.
constexpr const char* kChooseNames[] = {
    QT_TRANSLATE_NOOP("CListViewSettingsPage", "Select list background color"),
    QT_TRANSLATE_NOOP("CListViewSettingsPage", "Select background color of row 1"),
    QT_TRANSLATE_NOOP("CListViewSettingsPage", "Select background color of row 2")};

} // namespace

CListViewSettingsPage::CListViewSettingsPage(const SSettingsPageArgs& args) : CSettingsPage(args) {
    AddRows(kRows);
    auto* defaults = new QPushButton(tr("Set &default"));
    defaults->setObjectName(QStringLiteral("setDefault"));
    QFormLayout* form = FormOf("Settings/OpenSaveViewFile");
    int row = 0;
    // Finds the row of the last check box; inserting at that index pushes the box down and places
    // the button just above it.
    form->getWidgetPosition(FieldOf("Settings/OpenSaveViewFile"), &row, nullptr);
    form->insertRow(row, QString(), defaults);
    form->setAlignment(defaults, Qt::AlignRight);
    for (size_t i = 0; i < std::size(kColours); ++i)
        FieldOf(SettingObjectName(*kColours[i]))->setAccessibleName(tr(kChooseNames[i]));
    // Connected before Load(), so toggles caused by loading are followed as well.
    for (const char* check : {"Settings/UseListBkColor", "Settings/UseListRowColors"})
        connect(static_cast<QCheckBox*>(FieldOf(check)), &QCheckBox::toggled, this,
                &CListViewSettingsPage::UpdateEnabling);
    connect(defaults, &QPushButton::clicked, this, &CListViewSettingsPage::SetDefaults);
    Load();
}

void CListViewSettingsPage::Loaded() {
    UpdateEnabling();
}

// The row buttons stay enabled: a row colour can be chosen before the rows use it.
void CListViewSettingsPage::UpdateEnabling() {
    const bool list = static_cast<QCheckBox*>(FieldOf("Settings/UseListBkColor"))->isChecked();
    const bool rows = static_cast<QCheckBox*>(FieldOf("Settings/UseListRowColors"))->isChecked();
    for (const SIntSetting* key : kColours) {
        const QString name = SettingObjectName(*key);
        // Compares addresses, not colour values: the first entry follows the list's check box and
        // the other two follow the rows' one. With the list on and the rows off, the list swatch
        // is active and both row swatches are greyed.
        const bool enabled = key == kColours[0] ? list : rows;
        findChild<CColourSwatch*>(name)->setEnabled(enabled);
        LabelOf(name)->setEnabled(enabled);
        if (key == kColours[0])
            FieldOf(name)->setEnabled(list);
    }
}

// Changes the fields on the page and writes no setting. Both check boxes are turned on too, so the
// default colours show as in use.
void CListViewSettingsPage::SetDefaults() {
    for (const char* check : {"Settings/UseListBkColor", "Settings/UseListRowColors"})
        static_cast<QCheckBox*>(FieldOf(check))->setChecked(true);
    for (const SIntSetting* key : kColours) {
        // The default is kept as an integer, so StoredColour() turns it into a colour for the
        // swatch.
        findChild<CColourSwatch*>(SettingObjectName(*key))
            ->SetColour(StoredColour(key->defaultValue));
        FieldOf(SettingObjectName(*key))->setEnabled(true);
    }
    // Boxes that were already checked send no toggled(), so the enabling is brought up to date
    // explicitly.
    UpdateEnabling();
}
