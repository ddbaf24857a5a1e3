#pragma once

#include "exchange/FileImport.h"
#include "exchange/ImportMapping.h"

#include <QDialog>

#include <map>
#include <memory>
#include <optional>
#include <vector>

class CItemList;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QWidget;

// The field mapping of an import, between choosing the file and the preview: one row
// per field of the collection's kind (by the edit sheet's label, the internal name
// beside it in small type) with the column that fills it, a sample value and a warning
// in words under it, and for a date the order of its day and month; below, the columns
// no field takes, each left out, added to the comments, taken as the pictures' file
// names or put into a custom field; then which rows come in by their status
// (OpenNumismat) and the countries read by another name ("did you mean"). For a text
// table the separator, the encoding and the header row can be changed, for a
// spreadsheet the sheet, which reads the file again. The choices are remembered per set
// of column names.
class CImportMappingDialog : public QDialog {
    Q_OBJECT
public:
    // The source and the list (kind, custom field names) outlive the dialog.
    CImportMappingDialog(const CItemList& items, SImportSource& source, QString path,
                         QStringList knownCountries = {}, QWidget* parent = nullptr);
    ~CImportMappingDialog() override;

    const CImportMapping& Mapping() const { return *m_mapping; }

public slots:
    void accept() override;

private:
    void BuildFormatRow();
    // The sheets of a spreadsheet of more than one.
    void BuildSheetRow();
    // Reads the text table again with the format or the sheet chosen above the list.
    void ReadAgain();
    // A mapping for the current table: remembered choices, or matched by name.
    void StartMapping();
    void BuildTargets();
    void BuildUnused();
    void BuildRowChoice();
    void BuildCountries();
    void AssignFromRow(int target, int comboIndex);
    void ChooseForUnused(int column, int comboIndex);
    // Brings the rows and the list of unused columns in line with the mapping.
    void Refresh();
    QString WarningOf(int target);

    const CItemList& m_items;
    SImportSource& m_source;
    QString m_path;
    std::unique_ptr<CImportMapping> m_mapping;
    QLabel* m_notes;
    QComboBox* m_separator = nullptr;
    QComboBox* m_encoding = nullptr;
    QCheckBox* m_header = nullptr;
    QComboBox* m_sheet = nullptr;
    QWidget* m_targetsPage;
    QGridLayout* m_targets = nullptr;
    QWidget* m_unusedPage;
    QGridLayout* m_unused = nullptr;
    QWidget* m_rowChoicePage;
    QLabel* m_leftOut = nullptr;
    QWidget* m_countriesPage;
    QStringList m_knownCountries;
    std::vector<QComboBox*> m_columnBoxes;
    std::vector<QLabel*> m_samples;
    std::vector<QLabel*> m_warnings;
    std::vector<QComboBox*> m_dateOrders;
    // The warning of each target for the column it was computed for: a long column is
    // read again only when its pair changes.
    std::map<int, std::pair<int, QString>> m_warningCache;
};
