#pragma once

#include "core/SettingKeys.h"

#include <QString>
#include <QStringList>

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

    static const CFileFilters& SaveView();
    static const CFileFilters& Export();

private:
    CFileFilters(const char* const* filters, int count, const SIntSetting& lastChoice)
        : m_filters(filters), m_count(count), m_lastChoice(lastChoice) {}

    const char* const* m_filters;
    int m_count;
    const SIntSetting& m_lastChoice;
};
