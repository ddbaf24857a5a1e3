#include "ui/dialogs/settings/DocumentSettingsPage.h"

#include "core/Backups.h"
#include "ui/dialogs/settings/SettingsPorts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>

namespace {

// In the order of the stored index.
constexpr SChoice kStartupKinds[] = {
    {QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Auto-create Banknotes Collection")},
    {QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Auto-create Books Collection")},
    {QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Auto-create Coins Collection")},
    {QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Auto-create Posters Collection")},
    {QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Auto-create Stamps Collection")},
};

constexpr const char* kNewDocument = QT_TRANSLATE_NOOP("CDocumentSettingsPage", "New Document:");
constexpr const char* kOpenDocument =
    QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Open Existing Document:");
constexpr const char* kPictures = QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Pictures:");

// In the order of the stored index: keep, then the sides of SIntakeRules::kSides.
constexpr SChoice kLargestSides[] = {
    {QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Keep the original")},
    {QT_TRANSLATE_NOOP("CDocumentSettingsPage", "1024 px")},
    {QT_TRANSLATE_NOOP("CDocumentSettingsPage", "1600 px")},
    {QT_TRANSLATE_NOOP("CDocumentSettingsPage", "2400 px")},
};

// In the order of ScanFormat.
constexpr SChoice kScanFormats[] = {
    {QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Keep TIFF or BMP")},
    {QT_TRANSLATE_NOOP("CDocumentSettingsPage", "PNG")},
    {QT_TRANSLATE_NOOP("CDocumentSettingsPage", "JPEG")},
};

constexpr const char* kUndoAndBackups =
    QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Undo and Backups:");

// The kind list keeps its selection while the box is cleared, and OK still writes it.
constexpr SPageRow kRows[] = {
    SettingCheck(QT_TRANSLATE_NOOP("CDocumentSettingsPage",
                                   "Don't open \"New/Open Document\" dialog at start-up:"),
                 Settings::SkipStartupDialog),
    {.label = nullptr,
     .objectName = nullptr,
     .editor = EditorKind::Choice,
     .bind = Setting(Settings::StartupKindIndex),
     .choices = kStartupKinds},
    SettingCheck(QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Add list of countries"),
                 Settings::NewLoadCountries, kNewDocument),
    SettingCheck(QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Add list of currencies"),
                 Settings::NewLoadCurrencies, kNewDocument),
    SettingCheck(QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Add list of quality levels"),
                 Settings::NewLoadQuality, kNewDocument),
    SettingCheck(QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Update list of countries"),
                 Settings::OpenAddCountries, kOpenDocument),
    SettingCheck(QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Update list of currencies"),
                 Settings::OpenAddCurrencies, kOpenDocument),
    SettingCheck(QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Update country's information"),
                 Settings::OpenUpdateCountries, kOpenDocument),
    SettingCheck(QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Update currency's information"),
                 Settings::OpenUpdateCurrencies, kOpenDocument),
    SettingCheck(QT_TRANSLATE_NOOP("CDocumentSettingsPage", "Append contact list using donators"),
                 Settings::OpenAppendContactList, kOpenDocument),
    {.label = QT_TRANSLATE_NOOP("CDocumentSettingsPage", "&Largest side of added pictures:"),
     .objectName = nullptr,
     .editor = EditorKind::Choice,
     .bind = Setting(Settings::AddedPictureSide),
     .choices = kLargestSides,
     .group = kPictures},
    {.label = QT_TRANSLATE_NOOP("CDocumentSettingsPage", "&Store TIFF and BMP scans as:"),
     .objectName = nullptr,
     .editor = EditorKind::Choice,
     .bind = Setting(Settings::AddedScanFormat),
     .choices = kScanFormats,
     .group = kPictures},
    SettingNumber(QT_TRANSLATE_NOOP("CDocumentSettingsPage", "&Undo steps kept:"),
                  Settings::UndoLimit, kUndoAndBackups),
    // 0 keeps no backups.
    SettingNumber(QT_TRANSLATE_NOOP("CDocumentSettingsPage", "&Backups kept of each collection:"),
                  Settings::BackupCount, kUndoAndBackups),
    SettingNumber(QT_TRANSLATE_NOOP("CDocumentSettingsPage",
                                    "Backups of each collection take at most (&GB):"),
                  Settings::BackupSizeGb, kUndoAndBackups),
};

} // namespace

CDocumentSettingsPage::CDocumentSettingsPage(const SSettingsPageArgs& args) : CSettingsPage(args) {
    AddRows(kRows);
    QWidget* kinds = FieldOf("Settings/SNDASUID");
    kinds->setAccessibleName(tr("Collection created at start-up"));
    connect(static_cast<QCheckBox*>(FieldOf("Settings/SNDASU")), &QCheckBox::toggled, kinds,
            &QWidget::setEnabled);
    AddBackupSpace(args.ports.documentPath());
    Load();
}

void CDocumentSettingsPage::AddBackupSpace(const QString& documentPath) {
    auto* space = new QLabel(this);
    space->setObjectName(QStringLiteral("backupSpace"));
    space->setWordWrap(true);
    if (documentPath.isEmpty()) {
        space->setText(tr("This collection has no backups yet: it was never saved."));
    } else {
        const QString name = Backups::CollectionName(documentPath);
        const std::size_t count = Backups::List(name).size();
        space->setText(tr("The %n backup(s) of \"%1\" take %2.", nullptr, static_cast<int>(count))
                           .arg(name, QLocale().formattedDataSize(Backups::SpaceTaken(name))));
    }
    FormOf(SettingObjectName(Settings::BackupSizeGb))->addRow(space);
}

// toggled() fires only on a change. A box that was clear before loading and is clear afterwards
// sends nothing, and the list would stay enabled, so the state is copied here directly.
void CDocumentSettingsPage::Loaded() {
    FieldOf("Settings/SNDASUID")
        ->setEnabled(static_cast<QCheckBox*>(FieldOf("Settings/SNDASU"))->isChecked());
}
