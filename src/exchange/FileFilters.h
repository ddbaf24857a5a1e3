#pragma once

#include "core/SettingKeys.h"

#include <QString>
#include <QStringList>

#include <span>

// The file types a save dialog offers, and the one chosen last, which the dialog
// preselects next time.
class CFileFilters {
public:
    // "Styled Web Page, HTML (*.html)" and so on.
    QStringList Filters() const;
    // The remembered choice; a stored value outside the list gives the first.
    int LastChoice() const;
    // After a confirmed dialog.
    void RememberChoice(int filter) const;
    // The filter is "CSV for spreadsheets", which shares ".csv" with the semicolon list.
    bool IsSheetCsv(int filter) const;

    static const CFileFilters& SaveView();
    static const CFileFilters& Export();

private:
    CFileFilters(std::span<const char* const> filters, const SIntSetting& lastChoice)
        : m_filters(filters), m_lastChoice(lastChoice) {}

    std::span<const char* const> m_filters;
    const SIntSetting& m_lastChoice;
};
