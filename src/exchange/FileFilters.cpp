#include "exchange/FileFilters.h"

#include "core/AppSettings.h"

#include <iterator>

namespace {

constexpr const char* kSaveViewFilters[] = {
    "Styled Web Page, HTML (*.html)",
    "Simple Web Page, HTM (*.htm)",
    "Rich Text Format, RTF (*.rtf)",
    "ASCII Text file (*.txt)",
    "XML Table (*.xml)",
    "MS Excel file (*.xls)",
    "CSV (semicolon divider) (*.csv)",
};

constexpr const char* kExportFilters[] = {
    "ASCII Text file (*.txt)",         "XML Table (*.xml)",   "MS Excel file (*.xls)",
    "CSV (semicolon divider) (*.csv)", "SQL-Scripts (*.sql)",
};

} // namespace

QStringList CFileFilters::Filters() const {
    QStringList filters;
    for (int i = 0; i < m_count; ++i)
        filters << QString::fromLatin1(m_filters[i]);
    return filters;
}

int CFileFilters::LastChoice() const {
    const int stored = CAppSettings::Read(m_lastChoice);
    return stored >= 0 && stored < m_count ? stored : 0;
}

void CFileFilters::RememberChoice(int filter) const {
    CAppSettings::Write(m_lastChoice, filter);
}

const CFileFilters& CFileFilters::SaveView() {
    static const CFileFilters filters(kSaveViewFilters,
                                      static_cast<int>(std::size(kSaveViewFilters)),
                                      Settings::SaveViewLastSelection);
    return filters;
}

const CFileFilters& CFileFilters::Export() {
    static const CFileFilters filters(kExportFilters, static_cast<int>(std::size(kExportFilters)),
                                      Settings::ExportLastSelection);
    return filters;
}
