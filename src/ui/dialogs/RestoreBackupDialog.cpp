/*
 * Lets the user pick a collection and one of its backups, and hands the chosen path to the caller
 * through ChosenFile; opening the copy is not done here. The combo box drives the list: a new
 * collection name refills it through ShowBackupsOf, and the list's current row decides whether
 * Open is enabled.
 */
#include "ui/dialogs/RestoreBackupDialog.h"

#include "core/Backups.h"
#include "core/DisplayFormats.h"
#include "ui/dialogs/OptionPageSummary.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// kColumnCount has to stay last, as its value is the number of columns.
enum BackupColumn { kDate, kSize, kItems, kColumnCount };

} // namespace

CRestoreBackupDialog::CRestoreBackupDialog(const QString& collectionName, QWidget* parent)
    : QDialog(parent), m_collections(new QComboBox), m_backups(new QTreeWidget),
      m_open(new QPushButton(tr("&Open"))) {
    setObjectName(QStringLiteral("restoreBackupDialog"));
    setWindowTitle(tr("Restore from Backup"));
    m_collections->setObjectName(QStringLiteral("backupCollections"));
    // The combo box selects its first entry by itself here. The signal is not connected yet, so
    // the list is filled at the end of the constructor instead.
    m_collections->addItems(Backups::Collections());
    m_backups->setObjectName(QStringLiteral("backups"));
    m_backups->setAccessibleName(tr("Backups"));
    m_backups->setColumnCount(kColumnCount);
    m_backups->setHeaderLabels({tr("Date"), tr("Size"), tr("Items")});
    m_backups->setRootIsDecorated(false);
    // The size and the count are read whole; the date takes the rest.
    m_backups->header()->setStretchLastSection(false);
    m_backups->header()->setSectionResizeMode(kDate, QHeaderView::Stretch);
    m_backups->header()->setSectionResizeMode(kSize, QHeaderView::ResizeToContents);
    m_backups->header()->setSectionResizeMode(kItems, QHeaderView::ResizeToContents);
    m_open->setObjectName(QStringLiteral("openBackup"));

    auto* form = new QFormLayout;
    auto* label = new QLabel(tr("&Collection:"));
    label->setBuddy(m_collections);
    form->addRow(label, m_collections);
    auto* note = new QLabel(tr("The copy opens as a new untitled collection; the file it was "
                               "kept from stays as it is."));
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    // The accept role makes a click on Open arrive as the button box's accepted signal.
    buttons->addButton(m_open, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_backups, 1);
    layout->addWidget(note);
    layout->addWidget(buttons);
    resize(720, 380);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_collections, &QComboBox::currentTextChanged, this,
            &CRestoreBackupDialog::ShowBackupsOf);
    connect(m_backups, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { m_open->setEnabled(current != nullptr); });
    // Activating a row, such as by a double click or Enter, does the same as Open.
    connect(m_backups, &QTreeWidget::itemActivated, this, &QDialog::accept);
    const int start = m_collections->findText(collectionName);
    // findText gives -1 for an unknown name, which leaves the first entry selected; index 0 is
    // selected already.
    if (start > 0)
        m_collections->setCurrentIndex(start);
    // Needed as setCurrentIndex may not have run, and without a change of the text no signal would
    // fill the list.
    ShowBackupsOf(m_collections->currentText());
}

// Empty when no row is current, as with a collection that has no backups.
QString CRestoreBackupDialog::ChosenFile() const {
    const QTreeWidgetItem* current = m_backups->currentItem();
    return current ? current->data(kDate, Qt::UserRole).toString() : QString();
}

void CRestoreBackupDialog::ShowBackupsOf(const QString& collectionName) {
    m_backups->clear();
    for (const SBackup& backup : Backups::List(collectionName)) {
        auto* row = new QTreeWidgetItem(m_backups);
        row->setText(kDate, DisplayFormats::Date(backup.time.toSecsSinceEpoch()) + u' ' +
                                backup.time.time().toString(QStringLiteral("HH:mm:ss")));
        // The path travels with the row, hidden in the date column, where ChosenFile looks for it.
        row->setData(kDate, Qt::UserRole, backup.path);
        row->setText(kSize, FileSizeText(backup.size));
        // The count is optional: a backup without one is still listed, marked as unreadable.
        row->setText(kItems, backup.items ? QString::number(*backup.items) : tr("unreadable"));
        row->setTextAlignment(kItems, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Preselects the first row; with an empty list topLevelItem gives null, which leaves no
    // current row.
    m_backups->setCurrentItem(m_backups->topLevelItem(0));
    // Set directly as well, because a list that was empty and stays empty sends no change signal
    // that would disable the button.
    m_open->setEnabled(m_backups->currentItem() != nullptr);
}
