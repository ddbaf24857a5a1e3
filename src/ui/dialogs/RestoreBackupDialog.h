#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QTreeWidget;

// Restore from Backup: the kept copies of a collection, newest first, with their
// date, size and number of items; another collection's copies are one choice away.
class CRestoreBackupDialog : public QDialog {
    Q_OBJECT
public:
    // Starts with the copies of the collection name, or the first that has any.
    explicit CRestoreBackupDialog(const QString& collectionName, QWidget* parent = nullptr);

    // The file of the chosen copy; empty when none is chosen.
    QString ChosenFile() const;

private:
    void ShowBackupsOf(const QString& collectionName);

    QComboBox* m_collections;
    QTreeWidget* m_backups;
    QPushButton* m_open;
};
