#include "ui/dialogs/settings/DocumentSettingsPage.h"

#include "core/AppSettings.h"
#include "ui/dialogs/settings/SettingsWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kMostKept = 10000;

} // namespace

CDocumentSettingsPage::CDocumentSettingsPage(QWidget* parent)
    : CSettingsPage(parent),
      m_skipDialog(BoundCheck(tr("Don't open \"New/Open Document\" dialog at start-up:"),
                              Settings::SkipStartupDialog)),
      m_startupKind(new QComboBox), m_undoSteps(new QSpinBox), m_backups(new QSpinBox) {
    // In the order of the stored index.
    m_startupKind->addItems({tr("Auto-create Banknotes Collection"),
                             tr("Auto-create Books Collection"), tr("Auto-create Coins Collection"),
                             tr("Auto-create Posters Collection"),
                             tr("Auto-create Stamps Collection")});
    m_startupKind->setObjectName(SettingObjectName(Settings::StartupKindIndex));
    m_startupKind->setAccessibleName(tr("Collection created at start-up"));
    auto* startup = new QVBoxLayout;
    startup->addWidget(m_skipDialog);
    auto* kindRow = new QHBoxLayout;
    kindRow->addSpacing(24);
    kindRow->addWidget(m_startupKind, 1);
    startup->addLayout(kindRow);
    AddToPage(startup);
    connect(m_skipDialog, &QCheckBox::toggled, m_startupKind, &QWidget::setEnabled);

    QVBoxLayout* created = AddGroup(tr("New Document:"));
    created->addWidget(BoundCheck(tr("Add list of countries"), Settings::NewLoadCountries));
    created->addWidget(BoundCheck(tr("Add list of currencies"), Settings::NewLoadCurrencies));
    created->addWidget(BoundCheck(tr("Add list of quality levels"), Settings::NewLoadQuality));
    QVBoxLayout* opened = AddGroup(tr("Open Existing Document:"));
    opened->addWidget(BoundCheck(tr("Update list of countries"), Settings::OpenAddCountries));
    opened->addWidget(BoundCheck(tr("Update list of currencies"), Settings::OpenAddCurrencies));
    opened->addWidget(
        BoundCheck(tr("Update country's information"), Settings::OpenUpdateCountries));
    opened->addWidget(
        BoundCheck(tr("Update currency's information"), Settings::OpenUpdateCurrencies));
    opened->addWidget(
        BoundCheck(tr("Append contact list using donators"), Settings::OpenAppendContactList));

    QFormLayout* kept = AddFormGroup(tr("Undo and Backups:"));
    m_undoSteps->setObjectName(SettingObjectName(Settings::UndoLimit));
    m_undoSteps->setRange(1, kMostKept);
    AddRow(*kept, tr("&Undo steps kept:"), m_undoSteps);
    m_backups->setObjectName(SettingObjectName(Settings::BackupCount));
    m_backups->setRange(0, kMostKept);
    m_backups->setSpecialValueText(tr("none"));
    AddRow(*kept, tr("&Backups kept of each collection:"), m_backups);
}

void CDocumentSettingsPage::Read() {
    CSettingsPage::Read();
    m_undoSteps->setValue(CAppSettings::Read(Settings::UndoLimit));
    m_backups->setValue(CAppSettings::Read(Settings::BackupCount));
    m_startupKind->setCurrentIndex(CAppSettings::Read(Settings::StartupKindIndex));
    m_startupKind->setEnabled(m_skipDialog->isChecked());
}

void CDocumentSettingsPage::Write(CSettingsWriter& writer) const {
    CSettingsPage::Write(writer);
    writer.Write(Settings::StartupKindIndex, m_startupKind->currentIndex());
    writer.Write(Settings::UndoLimit, m_undoSteps->value());
    writer.Write(Settings::BackupCount, m_backups->value());
}
