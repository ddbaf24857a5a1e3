#include "exchange/FileFilters.h"

#include "core/AppSettings.h"

#include <cstring>

namespace {

// After the described types, so that a remembered choice keeps its place.
constexpr const char* kWorkbookFilter = "Excel workbook (*.xlsx)";
constexpr const char* kSheetCsvFilter = "CSV for spreadsheets (*.csv)";

constexpr const char* kSaveViewFilters[] = {
    "Styled Web Page, HTML (*.html)",
    "Simple Web Page, HTM (*.htm)",
    "Rich Text Format, RTF (*.rtf)",
    "ASCII Text file (*.txt)",
    "XML Table (*.xml)",
    "MS Excel file (*.xls)",
    "CSV (semicolon divider) (*.csv)",
    kWorkbookFilter,
    kSheetCsvFilter,
};

constexpr const char* kExportFilters[] = {
    "ASCII Text file (*.txt)", "XML Table (*.xml)",
    "MS Excel file (*.xls)",   "CSV (semicolon divider) (*.csv)",
    "SQL-Scripts (*.sql)",     kWorkbookFilter,
    kSheetCsvFilter,
};

} // namespace

QStringList CFileFilters::Filters() const {
    QStringList filters;
    for (const char* filter : m_filters)
        filters << QString::fromLatin1(filter);
    return filters;
}

int CFileFilters::LastChoice() const {
    const int stored = CAppSettings::Read(m_lastChoice);
    // Negative is tested first because the cast would make it huge; with seven filters, 7 or -1
    // gives 0.
    return stored >= 0 && static_cast<size_t>(stored) < m_filters.size() ? stored : 0;
}

bool CFileFilters::IsSheetCsv(int filter) const {
    return filter >= 0 && static_cast<size_t>(filter) < m_filters.size() &&
           std::strcmp(m_filters[static_cast<size_t>(filter)], kSheetCsvFilter) == 0;
}

void CFileFilters::RememberChoice(int filter) const {
    CAppSettings::Write(m_lastChoice, filter);
}

const CFileFilters& CFileFilters::SaveView() {
    static const CFileFilters filters(kSaveViewFilters, Settings::SaveViewLastSelection);
    return filters;
}

const CFileFilters& CFileFilters::Export() {
    static const CFileFilters filters(kExportFilters, Settings::ExportLastSelection);
    return filters;
}
