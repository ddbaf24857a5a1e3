#include "ui/dialogs/settings/DatabaseSettingsPage.h"

#include "browse/BrowseDatabases.h"
#include "browse/ContinentsDb.h"
#include "browse/DataFolders.h"
#include "core/AppSettings.h"
#include "ui/dialogs/settings/SettingsWriter.h"

#include <QComboBox>
#include <QFormLayout>

namespace {

QComboBox* DatabaseList(const SStringSetting& key) {
    auto* list = new QComboBox;
    list->setObjectName(SettingObjectName(key));
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list;
}

void Fill(QComboBox& list, const QString& folder, const QString& nameFilter,
          const QString& stored) {
    QStringList names = DataFileNames(folder, nameFilter);
    names.sort(Qt::CaseInsensitive);
    list.clear();
    list.addItems(names);
    list.setCurrentIndex(list.findText(stored, Qt::MatchFixedString));
}

} // namespace

CDatabaseSettingsPage::CDatabaseSettingsPage(QWidget* parent)
    : CSettingsPage(parent), m_flags(DatabaseList(Settings::DatabaseFlags)),
      m_continents(DatabaseList(Settings::DatabaseContinents)) {
    QFormLayout* files = AddFormGroup(tr("Files of Database:"));
    files->setRowWrapPolicy(QFormLayout::WrapAllRows);
    AddRow(*files, tr("&Country flags database file:"), m_flags);
    AddRow(*files, tr("Co&ntinent database file:"), m_continents);
}

void CDatabaseSettingsPage::Read() {
    Fill(*m_flags, QStringLiteral("Flags"), QStringLiteral("*.ini"),
         CAppSettings::Read(Settings::DatabaseFlags));
    Fill(*m_continents, QStringLiteral("Continents"), QStringLiteral("*.dat"),
         CAppSettings::Read(Settings::DatabaseContinents));
}

// Without a choice (no file installed, or the stored one is gone) the stored name stays.
void CDatabaseSettingsPage::Write(CSettingsWriter& writer) const {
    if (m_continents->currentIndex() >= 0) {
        const QString continents = m_continents->currentText();
        if (continents != CAppSettings::Read(Settings::DatabaseContinents)) {
            SharedContinentsDb().Clear();
            writer.Write(Settings::DatabaseContinents, continents);
        }
    }
    if (m_flags->currentIndex() >= 0)
        writer.Write(Settings::DatabaseFlags, m_flags->currentText());
}
